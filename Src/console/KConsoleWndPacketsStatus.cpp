// Packet operations that only tell the scripts: the SSQ status with its nested lists, the extra
// joypad switches, the town map, the observer mode, the petition feedback switch and a
// regeneration status.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "KPacketFields.h"
#include "KPacketList.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {
// The keys of the SSQ status, one per value of the packet, in packet order.
const TCHAR* const GSSQStatusKeys[] = {
    u"SSQStatus",        u"Period",           u"MsgNum1",          u"MsgNum2",
    u"SSQTeam",          u"SelectedSeal",     u"Contribution",     u"SealStoneAdena",
    u"Team1HuntingMark", u"Team1MainEventMark", u"Team2HuntingMark", u"Team2MainEventMark",
    u"Team1Per",         u"Team2Per",         u"Team1TotalMark",   u"Team2TotalMark",
};

using F = FPacketField;
// The most entries of an SSQ list (rooms, seals, events, a team's members) one packet may carry.
const INT GSSQListLimit = 256;
const FPacketField GPreRoomEntry[] = {{u"SealNum_%d", F::Int}, {u"Winner_%d", F::Int}, {u"Msg_%d", F::Int}};
const FPacketField GSealEntry[] = {
    {u"SealID_%d", F::Int}, {u"OwnerTeamID_%d", F::Int}, {u"Team2Mark_%d", F::Int}, {u"Team1Mark_%d", F::Int}};

// A count of the main event's nested lists, bounded by the limit and by what the stack still
// holds for entries of at least minValues values each.
INT NestedCount(QxParamStack& stack, INT minValues) {
    return KPacketList::BoundCount(stack, stack.TopInt(), minValues, GSSQListLimit, u"SetSSQMainEvent");
}

// One team of a room: its member count and names ("Team2Num_0_1", "Team2MemberName_0_1_0", ...).
void AddSSQTeam(QxParamStack& stack, KtParam& param, const TCHAR* team, INT event, INT room) {
    const INT members = NestedCount(stack, 1);
    param.AddParam(FString::Printf(u"%sNum_%d_%d", team, event, room), members);
    for (INT k = 0; k < members; ++k)
        param.AddOutsideText(FString::Printf(u"%sMemberName_%d_%d_%d", team, event, room, k), KPacketFields::PopText(stack));
}
}  // namespace

void KConsoleWnd::SetSSQStatus(QxParamStack& Stack) {
    guard(KConsoleWnd::SetSSQStatus);
    KtParam param;
    for (const TCHAR* key : GSSQStatusKeys) param.AddParam(key, Stack.TopInt());
    XMLUIManager::RaiseUIEvent(740, param.GetString());
    unguard;
}

void KConsoleWnd::SetJoyPadEx1On(BYTE On) { XMLUIManager::RaiseUIEvent(On ? 590 : 600); }

void KConsoleWnd::SetJoyPadEx2On(BYTE On) { XMLUIManager::RaiseUIEvent(On ? 610 : 620); }

void KConsoleWnd::ReceiveShowTownMapPacket(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveShowTownMapPacket);
    const FString name(Stack.TopString());
    const INT x = Stack.TopInt();
    const INT y = Stack.TopInt();
    KtParam param;
    param.AddOutsideText(u"TownMapName", name);
    param.AddParam(u"UserPosX", x);
    param.AddParam(u"UserPosY", y);
    XMLUIManager::RaiseUIEvent(1770, param.GetString());
    unguard;
}

void KConsoleWnd::SetSSQPreStatus(QxParamStack& Stack) {
    guard(KConsoleWnd::SetSSQPreStatus);
    Stack.Top();
    KtParam param;
    param.AddParam(u"Winner", Stack.TopInt());
    KPacketFields::PopList(Stack, Stack.TopInt(), u"RoomNum", GPreRoomEntry, GSSQListLimit, u"SetSSQPreStatus", param);
    XMLUIManager::RaiseUIEvent(770, param.GetString());
    unguard;
}

// The events, their rooms and each room's two teams (team 2 first) in one pass.
void KConsoleWnd::SetSSQMainEvent(QxParamStack& Stack) {
    guard(KConsoleWnd::SetSSQMainEvent);
    KtParam param;
    param.AddParam(u"SSQStatus", Stack.TopInt());
    const INT events = NestedCount(Stack, 2);
    param.AddParam(u"EventNum", events);
    for (INT i = 0; i < events; ++i) {
        param.AddParam(FString::Printf(u"EventType_%d", i), Stack.TopInt());
        const INT rooms = NestedCount(Stack, 6);
        param.AddParam(FString::Printf(u"RoomNum_%d", i), rooms);
        for (INT j = 0; j < rooms; ++j) {
            param.AddParam(FString::Printf(u"EventNo_%d_%d", i, j), Stack.TopInt());
            param.AddParam(FString::Printf(u"WinPoint_%d_%d", i, j), Stack.TopInt());
            param.AddParam(FString::Printf(u"Team2Score_%d_%d", i, j), Stack.TopInt());
            AddSSQTeam(Stack, param, u"Team2", i, j);
            param.AddParam(FString::Printf(u"Team1Score_%d_%d", i, j), Stack.TopInt());
            AddSSQTeam(Stack, param, u"Team1", i, j);
        }
    }
    XMLUIManager::RaiseUIEvent(750, param.GetString());
    unguard;
}

void KConsoleWnd::SetSSQSealStatus(QxParamStack& Stack) {
    guard(KConsoleWnd::SetSSQSealStatus);
    KtParam param;
    param.AddParam(u"SSQStatus", Stack.TopInt());
    param.AddParam(u"NeedPoint1", Stack.TopInt());
    param.AddParam(u"NeedPoint2", Stack.TopInt());
    KPacketFields::PopList(Stack, Stack.TopInt(), u"SealNum", GSealEntry, GSSQListLimit, u"SetSSQSealStatus", param);
    XMLUIManager::RaiseUIEvent(760, param.GetString());
    unguard;
}

// The mark flag is kept and cleared only when an observer window heard of the mode.
void KConsoleWnd::ReceiveObserverModeOnPacket() {
    if (XMLUIManager::RaiseUIEvent(2450)) SetPrevQxMark(GIsQxMark);
}

void KConsoleWnd::ReceiveObserverModeOffPacket() {
    if (XMLUIManager::RaiseUIEvent(2460)) RestorePrevQxMark();
}

void KConsoleWnd::SetPetitionFeedBackEnable() { XMLUIManager::RaiseUIEvent(1940, FString(u"Enable=1")); }

void KConsoleWnd::RegenStatus(INT Type, INT Duration, INT Ticks, DOUBLE Amount) {
    if (!GIsUseXMLUI) return;
    KtParam param;
    param.AddParam(u"Type", Type);
    param.AddParam(u"Duration", Duration);
    param.AddParam(u"Ticks", Ticks);
    param.AddParam(u"Amount", (FLOAT)Amount);
    XMLUIManager::RaiseUIEvent(70, param.GetString());
}
