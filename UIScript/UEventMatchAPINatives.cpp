// The event-match natives: scores, names, member counts and member records of the match that
// the client game data holds, and the mark on the member whom the observer selects.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "AActor.h"
#include "KtDataManager.h"
#include "KtEventMatchData.h"
#include "ScriptStructs.h"
#include "UFeatureAPIClasses.h"
#include "User.h"

using namespace FeatureNatives;

namespace {
KtEventMatchData* MatchData() {
    KtDataManager* store = Store();
    return store ? store->GetEventMatchData() : nullptr;
}

// The pawn effect that marks the selected member of each team.
constexpr INT TeamEffect[KtEventMatchData::TeamCount] = {0x20, 0x10};
}  // namespace

void UEventMatchAPI::execGetScore(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Team);
    P_FINISH;
    KtEventMatchData* data = MatchData();
    *(INT*)Result = data ? data->GetScore(Team) : 0;
}

void UEventMatchAPI::execGetTeamName(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Team);
    P_FINISH;
    KtEventMatchData* data = MatchData();
    *(FString*)Result = data ? data->GetTeamName(Team) : FString();
}

void UEventMatchAPI::execGetPartyMemberCount(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Team);
    P_FINISH;
    KtEventMatchData* data = MatchData();
    *(INT*)Result = data ? data->GetPartyMemberCount(Team) : 0;
}

void UEventMatchAPI::execGetEventMatchData(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT_REF(FEventMatchData, Data);
    P_FINISH;
    KtEventMatchData* data = MatchData();
    if (data) Data = data->GetEventMatchData();
    *(UBOOL*)Result = data ? 1 : 0;
}

void UEventMatchAPI::execGetUserData(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Team);
    P_GET_INT(Slot);
    P_GET_STRUCT_REF(FEventMatchUserData, Member);
    P_FINISH;
    KtEventMatchData* data = MatchData();
    const FEventMatchUserData* member = data ? data->GetUserData(Team, Slot) : nullptr;
    if (member) Member = *member;
    *(UBOOL*)Result = member ? 1 : 0;
}

// Marks the chosen member of the team and unmarks the team's others; a slot outside 0-8
// unmarks the whole team. The other team keeps its marks.
void UEventMatchAPI::execSetSelectedUser(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Team);
    P_GET_INT(Slot);
    P_FINISH;
    KConsoleWnd* console = Console();
    KtEventMatchData* data = MatchData();
    if (!data || !KtEventMatchData::IsValidTeamID(Team)) return;
    for (INT i = 0; i < KtEventMatchData::MemberCount; ++i) {
        const FEventMatchUserData* member = data->GetUserData(Team, i);
        if (!member || member->UserID == -1) continue;
        const User* user = console->GetUserInfo(member->UserID);
        APawn* pawn = user ? user->Pawn : nullptr;
        if (!pawn) continue;
        if (i == Slot) {
            pawn->MatchMarkFlags |= 1;
            pawn->AddAppendixEffect(TeamEffect[Team]);
        } else {
            pawn->MatchMarkFlags &= ~1u;
            pawn->DeleteAppendixEffect(TeamEffect[Team]);
        }
    }
}
