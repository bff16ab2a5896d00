// Packet operations that only tell the scripts: the SSQ status, the extra joypad switches and
// the town map.
#include "KConsoleWnd.h"

#include "KtParam.h"
#include "XMLUIManager.h"

namespace {
// The keys of the SSQ status, one per value of the packet, in packet order.
const TCHAR* const GSSQStatusKeys[] = {
    u"SSQStatus",        u"Period",           u"MsgNum1",          u"MsgNum2",
    u"SSQTeam",          u"SelectedSeal",     u"Contribution",     u"SealStoneAdena",
    u"Team1HuntingMark", u"Team1MainEventMark", u"Team2HuntingMark", u"Team2MainEventMark",
    u"Team1Per",         u"Team2Per",         u"Team1TotalMark",   u"Team2TotalMark",
};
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
    param.AddParam(u"TownMapName", name);
    param.AddParam(u"UserPosX", x);
    param.AddParam(u"UserPosY", y);
    XMLUIManager::RaiseUIEvent(1770, param.GetString());
    unguard;
}
