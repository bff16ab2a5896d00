// Packet operations of event matches: observing a match, its messages and scores, the close of
// a team's member list and of a member's buff list, the creation of a match, single member
// updates, a GM test signal and the GM's management view. The client's copy of the match is the
// event-match data of the client game data; without it the steps that use it are skipped.
#include "KConsoleWnd.h"

#include "KPacketFields.h"
#include "KtDataManager.h"
#include "KtEventMatchData.h"
#include "KtParam.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {
// A value the packet carries as one signed byte: its low byte, sign-extended.
INT SignedByte(INT value) { return (INT)(SBYTE)(BYTE)value; }

KtEventMatchData* MatchData(const KtDataManager* store) { return store ? store->GetEventMatchData() : nullptr; }

void RaiseMember(INT eventID, INT team, INT slot) {
    KtParam param;
    param.AddParam(u"TeamID", team);
    param.AddParam(u"UserID", slot);
    XMLUIManager::RaiseUIEvent(eventID, param.GetString());
}
}  // namespace

void KConsoleWnd::OnEventMatchObserver(INT MatchID, SBYTE State, INT, FString Team1Name, FString Team2Name) {
    guard(KConsoleWnd::OnEventMatchObserver);
    if (State == 0) {
        SetUIState(FString(u"GamingState"));
        return;
    }
    if (State != 1) return;
    SetUIState(FString(u"EventMatchObserverState"));
    if (KtEventMatchData* match = MatchData(m_pDataManager)) {
        match->SetMatchID(MatchID);
        match->SetTeamName(0, Team1Name);
        match->SetTeamName(1, Team2Name);
    }
    XMLUIManager::RaiseUIEvent(2220);
    XMLUIManager::RaiseUIEvent(2230);
    unguard;
}

// The message is the server's text: it is written last, through the writer of outside texts.
void KConsoleWnd::OnEventMatchMessage(SBYTE Type, FString Message) {
    KtParam param;
    param.AddParam(u"Type", (INT)Type);
    param.AddOutsideText(u"Message", Message);
    XMLUIManager::RaiseUIEvent(2270, param.GetString());
}

void KConsoleWnd::OnEventMatchScore(INT, INT Team1Score, INT Team2Score) {
    if (KtEventMatchData* match = MatchData(m_pDataManager)) {
        match->SetScore(0, Team1Score);
        match->SetScore(1, Team2Score);
    }
    XMLUIManager::RaiseUIEvent(2240);
}

void KConsoleWnd::OnEventMatchTeamInfoEnd() {
    KtEventMatchData* match = MatchData(m_pDataManager);
    if (!match) return;
    KtParam param;
    param.AddParam(u"TeamID", match->GetUpdatingTeamID());
    XMLUIManager::RaiseUIEvent(2250, param.GetString());
    match->UpdateTeamInfoEnd();
}

void KConsoleWnd::OnEventMatchCreate(INT MatchID) {
    if (KtEventMatchData* match = MatchData(m_pDataManager)) match->SetMatchID(MatchID);
    KtParam param;
    param.AddParam(u"MatchID", MatchID);
    XMLUIManager::RaiseUIEvent(2190, param.GetString());
}

// "UserID" is the member's slot in its team, as the match data reports it.
void KConsoleWnd::OnEventMatchUserInfo(INT UserID, FString Name, INT V1, INT V2, INT V3, INT V4, INT V5, INT V6, INT V7,
                                       INT V8) {
    guard(KConsoleWnd::OnEventMatchUserInfo);
    INT team = -1, slot = -1;
    if (KtEventMatchData* match = MatchData(m_pDataManager)) {
        const INT values[KtEventMatchData::UpdateValueCount] = {V1, V2, V3, V4, V5, V6, V7, V8};
        match->UpdateUserInfo(UserID, Name, values, &team, &slot);
    }
    if (slot != -1) RaiseMember(2260, team, slot);
    unguard;
}

void KConsoleWnd::OnEventMatchSpellInfoEnd() {
    KtEventMatchData* match = MatchData(m_pDataManager);
    if (!match) return;
    const INT team = match->GetUpdatingBuffTeamID();
    const INT slot = match->GetUpdatingBuffUserID();
    if (team != -1 && slot != -1) RaiseMember(2260, team, slot);
    match->UpdateBuffInfoEnd();
}

void KConsoleWnd::OnEventMatchGMTest() { XMLUIManager::RaiseUIEvent(2180); }

// Each team's name and state are read together; both names are written before both states.
void KConsoleWnd::OnExEventMatchManage(QxParamStack& Stack) {
    guard(KConsoleWnd::OnExEventMatchManage);
    const INT matchID = Stack.TopInt();
    const INT matchState = SignedByte(Stack.TopInt());
    const INT fenceState = SignedByte(Stack.TopInt());
    const FString team1Name = KPacketFields::PopText(Stack);
    const INT team1State = SignedByte(Stack.TopInt());
    const FString team2Name = KPacketFields::PopText(Stack);
    const INT team2State = SignedByte(Stack.TopInt());
    KtParam param;
    param.AddParam(u"MatchID", matchID);
    param.AddParam(u"MatchStat", matchState);
    param.AddParam(u"FenceStat", fenceState);
    param.AddParam(u"Team1Name", team1Name);
    param.AddParam(u"Team2Name", team2Name);
    param.AddParam(u"Team1Stat", team1State);
    param.AddParam(u"Team2Stat", team2State);
    XMLUIManager::RaiseUIEvent(2210, param.GetString());
    if (KtEventMatchData* match = MatchData(m_pDataManager)) match->SetMatchID(matchID);
    unguard;
}
