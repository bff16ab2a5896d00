// Packet operations that describe skills to the scripts, each skill given by the server only as
// an id and a level and completed from the skill look-ups: the status effects on the player (the
// main list also kept as the client's buff list) and the olympiad's effects on a player; the
// player's skill list (which also refreshes skills in the quick slots) and the GM's view of
// another player's; and the skill training windows.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "KPacketList.h"
#include "KtDataManager.h"
#include "KtItemInfo.h"
#include "KtMagicSkillWnd.h"
#include "KtParam.h"
#include "KtShortcutItemManager.h"
#include "KtStatusIconItem.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {

const FQxMagicSkillData* SkillRecord(INT id, INT level) { return GQxGameData ? GQxGameData->GetMSData(id, level) : nullptr; }

// The six keys of status effect i: id, level, remaining time, then the looked-up texts.
void AddEffectKeys(KtParam& param, INT i, INT id, INT level, INT remain) {
    param.AddParam(FString::Printf(u"SkillID_%d", i), id);
    param.AddParam(FString::Printf(u"SkillLevel_%d", i), level);
    param.AddParam(FString::Printf(u"RemainTime_%d", i), remain);
    param.AddParam(FString::Printf(u"Name_%d", i), KConsoleWnd::GetMSName(id, level));
    param.AddParam(FString::Printf(u"IconName_%d", i), KConsoleWnd::GetMSIcon(id, level));
    param.AddParam(FString::Printf(u"Description_%d", i), KConsoleWnd::GetMSItemDescription(id, level));
}

// A status list that is only shown: rewound, a count, then per effect id, level and (when timed)
// the remaining time; an untimed effect's remaining time is -1.
void RaiseStatusList(QxParamStack& stack, INT eventId, UBOOL timed, const TCHAR* operation) {
    stack.Restart();
    KPacketReader in(stack, operation);
    const INT count = in.Count(in.Int(), timed ? 3 : 2, KPacketReader::ListLimit);
    KtParam param;
    param.AddParam(u"Max", count);
    for (INT i = 0; i < count; ++i) {
        const INT id = in.Int(), level = in.Int(), remain = timed ? in.Int() : -1;
        AddEffectKeys(param, i, id, level, remain);
    }
    XMLUIManager::RaiseUIEvent(eventId, param.GetString());
}

// One entry of a skill list as the record the quick slots take, and its event; false for a
// level of 0 or below, which shows nothing.
UBOOL RaiseSkillEntry(QxParamStack& stack, INT eventId, KtItemInfo& info) {
    KPacketReader in(stack, u"skill list");
    info.ItemType = in.Int();
    info.Level = in.Int();
    info.ClassID = in.Int();
    info.Lock = in.Int() ? 1 : 0;
    if (info.Level <= 0) return 0;
    KtCopyItemText(info.IconName, KConsoleWnd::GetMSIcon(info.ClassID, info.Level));
    KtCopyItemText(info.Name, KConsoleWnd::GetMSName(info.ClassID, info.Level));
    KtCopyItemText(info.Description, KConsoleWnd::GetMSItemDescription(info.ClassID, info.Level));
    const FQxMagicSkillData* record = SkillRecord(info.ClassID, info.Level);
    if (record && record->IsEnchant) KtCopyItemText(info.AdditionalName, *record->EnchantName);
    KtParam param;
    param.AddParam(u"Type", info.ItemType);
    param.AddParam(u"ClassID", info.ClassID);
    param.AddParam(u"Level", info.Level);
    param.AddParam(u"Name", info.Name);
    param.AddParam(u"IconName", info.IconName);
    param.AddParam(u"Description", info.Description);
    param.AddParam(u"EnchantName", info.AdditionalName);
    param.AddParam(u"Lock", info.Lock);
    if (info.ItemType == 0) {
        // The chat command that uses the skill: "/", the command word, a blank and the name.
        const TCHAR* word = GQxGameData ? GQxGameData->GetSystemString(3025) : nullptr;
        param.AddParam(u"Command", FString::Printf(u"%s%s %s", u"/", word ? word : u"", info.Name));
    }
    XMLUIManager::RaiseUIEvent(eventId, param.GetString());
    return 1;
}

}  // namespace

void KConsoleWnd::ReceiveAbnormalStatusList(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveAbnormalStatusList);
    if (GetUIState() == FString(u"OlympiadObserverState")) return;
    if (m_pDataManager) m_pDataManager->BuffClearList();
    Stack.Restart();
    KPacketReader in(Stack, u"ReceiveAbnormalStatusList");
    const INT count = in.Count(in.Int(), 3, KPacketReader::ListLimit);
    KtParam param;
    param.AddParam(u"Max", count);
    for (INT i = 0; i < count; ++i) {
        KtStatusIconItem* item = ConstructObjectWith<KtStatusIconItem>();
        item->ClassID = in.Int();
        item->Level = in.Int();
        item->RemainTime = in.Int();
        item->Reserved = item->RemainTime;
        KtCopyItemText(item->Name, GetMSName(item->ClassID, item->Level));
        KtCopyItemText(item->IconName, GetMSIcon(item->ClassID, item->Level));
        KtCopyItemText(item->Description, GetMSItemDescription(item->ClassID, item->Level));
        AddEffectKeys(param, i, item->ClassID, item->Level, item->RemainTime);
        if (m_pDataManager) {
            m_pDataManager->BuffAddList(item);
        } else {
            item->Clear();
            delete item;
        }
    }
    XMLUIManager::RaiseUIEvent(950, param.GetString());
    unguard;
}

void KConsoleWnd::ReceiveTimedAbnormalStatusList(QxParamStack& Stack) {
    RaiseStatusList(Stack, 970, 1, u"ReceiveTimedAbnormalStatusList");
}

void KConsoleWnd::ReceiveUntimedAbnormalStatusList(QxParamStack& Stack) {
    RaiseStatusList(Stack, 960, 0, u"ReceiveUntimedAbnormalStatusList");
}

void KConsoleWnd::SkillListPacket(QxParamStack& Stack) {
    guard(KConsoleWnd::SkillListPacket);
    KtItemInfo info;
    if (!RaiseSkillEntry(Stack, 1290, info)) return;
    if (m_pShortcutItemManager) m_pShortcutItemManager->UpdateSkill(info);
    // The native skill windows standing in the interface show the skill too.
    for (TObjectIterator<KtMagicSkillWnd> it; it; ++it)
        if (it->GetHandle()) it->AddSkill(info);
    unguard;
}

void KConsoleWnd::ShowTrainInfoWnd(QxParamStack& Stack) {
    guard(KConsoleWnd::ShowTrainInfoWnd);
    KPacketReader in(Stack, u"ShowTrainInfoWnd");
    const UBOOL enchant = in.Int() != 0;
    const INT id = in.Int(), level = in.Int(), sp = in.Int();
    SQWORD exp = 0;
    INT percent = 0;
    if (enchant) {
        exp = (SQWORD)in.Int();
        percent = in.Int();
    }
    const INT type = in.Int();
    FString description;
    GetNewLineString(GetMSItemDescription(id, level), description);
    KtParam param;
    param.AddParam(u"Type", type);
    param.AddParam(u"iID", id);
    param.AddParam(u"iLevel", level);
    param.AddParam(u"iSPConsume", sp);
    param.AddParam(u"iEXPConsume", exp);
    param.AddParam(u"strIconName", GetMSIcon(id, level));
    param.AddParam(u"strName", GetMSName(id, level));
    param.AddParam(u"strDescription", description);
    param.AddParam(u"strOperateType", GetMSOperateType(id, level));
    param.AddParam(u"iMPConsume", GetMSMpConsume(id, level));
    param.AddParam(u"iCastRange", GetMSCastRange(id, level));
    param.AddParam(u"iPercent", percent);
    if (const FQxMagicSkillData* record = enchant ? SkillRecord(id, level) : nullptr) {
        param.AddParam(u"strEnchantName", record->EnchantName);
        param.AddParam(u"strEnchantDesc", record->Text2);
    }
    XMLUIManager::RaiseUIEvent(2040, param.GetString());
    unguard;
}

void KConsoleWnd::AddAcquireSkillInfo(QxParamStack& Stack) {
    guard(KConsoleWnd::AddAcquireSkillInfo);
    KPacketReader in(Stack, u"AddAcquireSkillInfo");
    const UBOOL enchant = in.Int() != 0;
    const INT id = in.Int(), level = in.Int();
    INT maxLevel = 0, sp = 0, itemConsume = 0;
    SQWORD exp = 0;
    if (enchant) {
        sp = in.Int();
        exp = (SQWORD)in.Int();
    } else {
        maxLevel = in.Int();
        sp = in.Int();
        itemConsume = in.Int();
    }
    const INT type = in.Int();
    KtParam param;
    param.AddParam(u"iID", id);
    param.AddParam(u"iLevel", level);
    if (enchant) {
        if (const FQxMagicSkillData* record = SkillRecord(id, level)) param.AddParam(u"strEnchantName", record->EnchantName);
    } else {
        param.AddParam(u"iMaxLevel", maxLevel);
    }
    param.AddParam(u"iSPConsume", sp);
    if (enchant) param.AddParam(u"iEXPConsume", exp);
    else param.AddParam(u"bItemConsume", itemConsume);
    param.AddParam(u"iType", type);
    param.AddParam(u"strName", GetMSName(id, level));
    param.AddParam(u"strDescription", GetMSItemDescription(id, level));
    param.AddParam(u"strOperateType", GetMSOperateType(id, level));
    param.AddParam(u"strIconName", GetMSIcon(id, level));
    XMLUIManager::RaiseUIEvent(2030, param.GetString());
    unguard;
}

void KConsoleWnd::AddAcquireSkillExtendedInfo(QxParamStack& Stack) {
    guard(KConsoleWnd::AddAcquireSkillExtendedInfo);
    KPacketReader in(Stack, u"AddAcquireSkillExtendedInfo");
    const INT itemType = in.Int(), classID = in.Int(), count = in.Int(), slotBits = in.Int();
    const KtItemInfo info = GetKtItemInfo(itemType, classID, count, slotBits);
    KtParam param;
    param.AddParam(u"strIconName", info.IconName);
    param.AddParam(u"strName", info.Name);
    param.AddParam(u"iNumOfItem", info.ItemNum);
    XMLUIManager::RaiseUIEvent(2060, param.GetString());
    unguard;
}

void KConsoleWnd::OnOlympiadSpelledInfo(QxParamStack& Stack) {
    guard(KConsoleWnd::OnOlympiadSpelledInfo);
    if (!m_pConsole) return;
    Stack.Restart();
    KPacketReader in(Stack, u"OnOlympiadSpelledInfo");
    const INT player = in.Int();
    const INT count = in.Count(in.Int(), 3, KPacketReader::ListLimit);
    KtParam param;
    param.AddParam(u"PlayerID", player);
    param.AddParam(u"Max", count);
    for (INT i = 0; i < count; ++i) {
        const INT id = in.Int(), level = in.Word(), remain = in.Int();
        AddEffectKeys(param, i, id, level, remain);
    }
    XMLUIManager::RaiseUIEvent(940, param.GetString());
    unguard;
}

void KConsoleWnd::GMViewSkillListPacket(QxParamStack& Stack) {
    KtItemInfo info;
    RaiseSkillEntry(Stack, 2310, info);
}

void KConsoleWnd::GMViewMagicListPacket(QxParamStack& Stack) {
    // The GM view has no window for it: the skill's texts are looked up and nothing is shown.
    KPacketReader in(Stack, u"GMViewMagicListPacket");
    const INT id = in.Int(), level = in.Int();
    GetMSIcon(id, level);
    GetMSName(id, level);
    GetMSItemDescription(id, level);
}
