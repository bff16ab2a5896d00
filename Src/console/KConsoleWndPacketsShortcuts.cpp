// Packets of the quick slots and the macros, and the engine's relays to a running macro. The
// quick-slot registration completes the server's few values into a full item record from what
// the client knows and hands it to the quick-slot manager, which raises 630 for the slot.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "ItemPacketData.h"
#include "KtDataManager.h"
#include "KtInventoryManager.h"
#include "KtCooltimeManager.h"
#include "KtShortCutItem.h"
#include "KtShortcutItemManager.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {

void CopyItemFields(KtItemInfo& info, const KtItem& item) {
    if (item.Name[0]) KtCopyItemText(info.Name, item.Name);
    if (item.AdditionalName[0]) KtCopyItemText(info.AdditionalName, item.AdditionalName);
    if (item.IconName[0]) KtCopyItemText(info.IconName, item.IconName);
    info.Enchanted = item.Enchanted;
    info.ConsumeType = item.ConsumeType;
    info.ItemNum = item.ItemNum;
    info.CrystalType = item.CrystalType;
    info.Recipe = item.Recipe;
    info.PopMsgNum = item.PopMsgNum;
    info.ItemType = item.ItemType;
}

void CopyText(TCHAR (&field)[KtItemInfo::IconSize], const TCHAR* text) {
    if (text) KtCopyItemText(field, text);
}
void CopyName(TCHAR (&field)[KtItemInfo::NameSize], const TCHAR* text) {
    if (text) KtCopyItemText(field, text);
}

}  // namespace

void KConsoleWnd::ReceiveShortCutList() {
    if (m_pShortcutItemManager) m_pShortcutItemManager->Clear();
    XMLUIManager::RaiseUIEvent(650, FString());
}

void KConsoleWnd::AddShortCutItem(QxParamStack& Stack) {
    guard(KConsoleWnd::AddShortCutItem);
    KtItemInfo info;
    INT owner = -1;
    // The registration's record starts without an id: a recipe slot keeps its class id at -1.
    info.ClassID = -1;
    info.ItemSubType = Stack.TopInt();
    info.Reserved = Stack.TopInt();
    switch (info.ItemSubType) {
    case KtShortCutItem::TYPE_Item: {
        info.ServerID = Stack.TopInt();
        owner = Stack.TopInt();
        const INT group = Stack.TopInt();
        const INT remaining = Stack.TopInt();
        const INT total = Stack.TopInt();
        info.RefineryOp1 = Stack.TopInt();
        info.RefineryOp2 = Stack.TopInt();
        if (owner == KtShortCutItem::OWNER_Player) {
            KtItem* item = m_pInventoryManager ? m_pInventoryManager->MakeCarriedItem(info.ServerID) : nullptr;
            if (!item) return;
            CopyItemFields(info, *item);
            info.ClassID = item->ClassID;
            info.ReuseDelayShareGroupID = group;
            delete item;
        } else if (owner == KtShortCutItem::OWNER_Pet) {
            const KtItem* item = m_pDataManager ? m_pDataManager->PetInventoryFindItem(info.ServerID) : nullptr;
            if (!item) return;
            info.ClassID = item->ClassID;
            CopyItemFields(info, *item);
        }
        if (m_pShortcutItemManager) m_pShortcutItemManager->AddShortcutItem(info, owner);
        KtCoolTimeIcon* icon = nullptr;
        if (info.ReuseDelayShareGroupID != -1 && remaining != 0 && total != 0 &&
            GetCooltimeManager()->CoolTimeFindItem(info.ClassID, 1, &icon))
            GetCooltimeManager()->CoolTimeStart(info.ClassID, 1, total, remaining);
        return;
    }
    case KtShortCutItem::TYPE_Skill:
        info.ClassID = Stack.TopInt();
        info.Level = Stack.TopInt();
        info.Lock = Stack.TopInt() != 0 ? 1 : 0;
        owner = Stack.TopInt();
        CopyText(info.IconName, GetMSIcon(info.ClassID, info.Level));
        CopyName(info.Name, GetMSName(info.ClassID, info.Level));
        info.MpConsume = GetMSMpConsume(info.ClassID, info.Level);
        break;
    case KtShortCutItem::TYPE_Action:
        info.ClassID = Stack.TopInt();
        owner = Stack.TopInt();
        CopyText(info.IconName, GetActionIcon(info.ClassID));
        CopyName(info.Name, GetActionName(info.ClassID));
        break;
    case KtShortCutItem::TYPE_Macro:
        info.ClassID = Stack.TopInt();
        owner = Stack.TopInt();
        RefreshMacroRecord(info);
        break;
    case KtShortCutItem::TYPE_Recipe: {
        info.ServerID = Stack.TopInt();
        owner = Stack.TopInt();
        if (const FQxRecipeData* recipe = GQxGameData ? GQxGameData->GetRecipeDataByIndex(info.ServerID) : nullptr) {
            CopyName(info.Name, GetItemName(recipe->ClassID));
            CopyText(info.IconName, GetIconName(recipe->ProductID));
        }
        break;
    }
    default: break;
    }
    if (m_pShortcutItemManager) m_pShortcutItemManager->AddShortcutItem(info, owner);
    unguard;
}

// The engine reports a changed item of the player (or the pet) with the item's server id in the
// record's id; the quick slots holding that item refresh from the inventory.
void KConsoleWnd::UpdateShortCutItem(const FShortcutRecord& Shortcut) {
    if (m_pShortcutItemManager) m_pShortcutItemManager->UpdateItem(Shortcut.ID);
}

void KConsoleWnd::UpdatePetShortCutItem(const FShortcutRecord& Shortcut) {
    if (m_pShortcutItemManager) m_pShortcutItemManager->UpdatePetItem(Shortcut.ID);
}

void KConsoleWnd::ReceiveShortCutDelete(INT SlotIndex) {
    // The manager compares the index unsigned: a negative slot clears nothing.
    if (m_pShortcutItemManager) m_pShortcutItemManager->ClearShortcutItem(SlotIndex);
}

void KConsoleWnd::UpdateShortCutMacro(INT A, INT B) {
    if (m_pShortcutItemManager) m_pShortcutItemManager->UpdateMacro(A, B);
}

void KConsoleWnd::OnExAutoSoulShot(QxParamStack& Stack) {
    const INT classID = Stack.TopInt();
    const INT state = Stack.TopInt();
    if (m_pShortcutItemManager) m_pShortcutItemManager->SetAutoSoulShot(classID, state);
}

// One packet per macro: the first packet after a complete list empties the stored macros, and each
// packet stores its macro as it arrives, so scripts and quick slots see the list as it grows.
void KConsoleWnd::ReceiveMacroList(SBYTE Count, SBYTE Value2, const FMacroRecord& Macro, SBYTE ChangeType, INT MacroID) {
    guard(KConsoleWnd::ReceiveMacroList);
    // A packet after a complete list begins a new one: the stored macros go first.
    if (m_bMacroListComplete) {
        m_nReceivedMacroCount = 0;
        if (m_pDataManager) m_pDataManager->MacroClear();
        if (Count == 0 && Value2 == 0) {
            UpdateShortCutMacro(MacroID, ChangeType);
            return;
        }
        m_bMacroListComplete = 0;
    }
    if (m_pDataManager) m_pDataManager->MacroAdd(Macro);
    ++m_nReceivedMacroCount;
    if (m_nReceivedMacroCount >= Count) {
        m_bMacroListComplete = 1;
        UpdateShortCutMacro(MacroID, ChangeType);
        XMLUIManager::RaiseUIEvent(1240, FString());
    } else {
        // The quick slot of the macro just stored shows its icon and name.
        const BYTE* b = Macro.Bytes;
        UpdateShortCutMacro((INT)((DWORD)b[0] | ((DWORD)b[1] << 8) | ((DWORD)b[2] << 16) | ((DWORD)b[3] << 24)), 2);
    }
    unguard;
}

void KConsoleWnd::RelayMacroSetUpHitTime(INT A, INT B) {
    if (m_pDataManager) m_pDataManager->MacroSetUpHitTime(A, B);
}

void KConsoleWnd::RelayMacroSetUpTarget(INT, INT) {
    if (m_pDataManager) m_pDataManager->MacroSetUpTarget();
}

void KConsoleWnd::RelayMacroNotifyToPickUp(INT) {
    if (m_pDataManager) m_pDataManager->MacroNotifyToPickUp();
}
