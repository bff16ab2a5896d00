// The automatic shots (the shot items that quick slots use by themselves, fitted to the grade of
// the equipped weapon) and the packets that follow them in the console's interface: the PC cafe
// points, the compass zone code, the raid boss record, the adventurer guide book, the screen
// message and the command channel's routing type, each of which only raises its event.
#include "KConsoleWnd.h"

#include "FQxGameData.h"
#include "GameDataItemRecord.h"
#include "ItemPacketData.h"
#include "KPacketList.h"
#include "KtInventoryManager.h"
#include "KtParam.h"
#include "KtShortCutItem.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

#include <vector>

namespace {

enum : INT { GradeCount = 6, SlotCount = 120 };

// Shots of the grade-match mode: each class id with the weapon grade it fits.
const struct {
    INT ClassID;
    INT Grade;
} GradeMatch[] = {{1835, 0}, {5789, 0}, {1463, 1}, {1464, 2}, {1465, 3}, {1466, 4}, {1467, 5}};

// Shots of the other mode, by weapon grade, in order of preference (0 ends a list).
const INT Preference[GradeCount][3] = {{2509, 3947, 5790}, {2510, 3948, 0}, {2511, 3949, 0},
                                       {2512, 3950, 0},    {2513, 3951, 0}, {2514, 3952, 0}};

UBOOL FitsGrade(INT classID, INT grade) {
    for (const auto& shot : GradeMatch)
        if (shot.ClassID == classID && shot.Grade == grade) return 1;
    return 0;
}

}  // namespace

void KConsoleWnd::EquipAutoSpirit(INT Mode) {
    guard(KConsoleWnd::EquipAutoSpirit);
    if (!m_pConsole || !m_pInventoryManager) return;
    // The first worn weapon gives the grade.
    ItemPacketData weapon;
    UBOOL found = 0;
    for (INT i = 0; i < m_pInventoryManager->GetEquipItemCount() && !found; ++i)
        found = m_pInventoryManager->GetEquipItem(i, weapon) && weapon.ItemType == 0;
    if (!found) return;
    const GameDataItemRecord* record = GQxGameData ? GQxGameData->GetItemRecord(weapon.ClassId) : nullptr;
    const INT grade = record ? record->GetCrystalType() : -1;
    // The automatic slots' items, in slot order.
    std::vector<INT> classIDs, serverIDs;
    for (INT slot = 0; slot < SlotCount; ++slot) {
        const KtShortCutItem* item = GetShortcutItem(slot);
        if (!item || !item->IsAutoUse()) continue;
        classIDs.push_back(item->ClassID);
        serverIDs.push_back(item->ServerID);
    }
    if (Mode == 0) {
        for (size_t i = 0; i < classIDs.size(); ++i)
            if (FitsGrade(classIDs[i], grade)) RequestUseItem(serverIDs[i]);
        return;
    }
    if (grade < 0 || grade >= GradeCount) return;
    for (INT wanted : Preference[grade]) {
        if (!wanted) break;
        for (size_t i = 0; i < classIDs.size(); ++i) {
            if (classIDs[i] != wanted) continue;
            RequestUseItem(serverIDs[i]);
            return;
        }
    }
    unguard;
}

void KConsoleWnd::OnExPCCafePointInfo(QxParamStack& Stack) {
    KPacketReader in(Stack, u"OnExPCCafePointInfo");
    const INT total = in.Int(), added = in.Int(), period = in.Byte(), remain = in.Int(), type = in.Byte();
    KPacketList::RaiseInts(1910, {{u"TotalPoint", total},
                                  {u"AddPoint", added},
                                  {u"PeriodType", period},
                                  {u"RemainTime", remain},
                                  {u"PointType", type}});
}

void KConsoleWnd::OnExSetCompassZoneCode(QxParamStack& Stack) {
    KPacketList::RaiseInts(110, {{u"ZoneCode", Stack.TopInt()}});
}

void KConsoleWnd::OnExGetBossRecord(QxParamStack& Stack) {
    guard(KConsoleWnd::OnExGetBossRecord);
    KPacketReader in(Stack, u"OnExGetBossRecord");
    const INT rank = in.Int(), season = in.Int();
    const INT count = in.Count(in.Int(), 3, KPacketReader::ListLimit);
    KtParam param;
    param.AddParam(u"RaidRank", rank);
    param.AddParam(u"SeasonPoint", season);
    param.AddParam(u"Count", count);
    for (INT i = 0; i < count; ++i) {
        param.AddParam(FString::Printf(u"MonsterID%d", i), in.Int());
        param.AddParam(FString::Printf(u"CurrentPoint%d", i), in.Int());
        param.AddParam(FString::Printf(u"TotalPoint%d", i), in.Int());
    }
    XMLUIManager::RaiseUIEvent(120, param.GetString());
    unguard;
}

void KConsoleWnd::OnExShowAdventurerGuideBook(INT /*Value*/) { XMLUIManager::RaiseUIEvent(130); }

void KConsoleWnd::OnExShowScreenMessage(QxParamStack& Stack) {
    guard(KConsoleWnd::OnExShowScreenMessage);
    static const TCHAR* const keys[] = {u"MsgType",   u"MsgNo",          u"WindowType", u"FontSize",
                                        u"FontType",  u"MsgColor",       u"ShadowType", u"BackgroundType",
                                        u"LifeTime",  u"AnimationType"};
    KPacketReader in(Stack, u"OnExShowScreenMessage");
    INT values[sizeof(keys) / sizeof(keys[0])];
    for (INT& value : values) value = in.Int();
    const FString message = in.Text(KPacketReader::MessageLength);
    KtParam param;
    for (INT i = 0; i < (INT)(sizeof(keys) / sizeof(keys[0])); ++i) param.AddParam(keys[i], values[i]);
    param.AddOutsideText(u"Msg", message);
    XMLUIManager::RaiseUIEvent(140, param.GetString());
    unguard;
}

void KConsoleWnd::OnExSetMpccRouting(QxParamStack& Stack) {
    Stack.Restart();
    KPacketList::RaiseInts(1400, {{u"RoutingType", Stack.TopInt()}});
}
