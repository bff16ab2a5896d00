/*
 * Holds the watched match's teams and fills them from packets that arrive in a start, entry, end
 * order. A start call chooses the target and sets how many entries may follow. Each accepted entry
 * writes to that target and lowers the number, so entries without an open target or beyond the
 * count are dropped. Single-member updates skip this state and find their slot by user id.
 */
#include "KtEventMatchData.h"

IMPLEMENT_CLASS(KtEventMatchData)

namespace {
// The ten values of a member slot in the order the server sends them.
INT FEventMatchUserData::* const GMemberValues[KtEventMatchData::ValueCount] = {
    &FEventMatchUserData::Value1, &FEventMatchUserData::Value2, &FEventMatchUserData::Value3,
    &FEventMatchUserData::Value4, &FEventMatchUserData::Value5, &FEventMatchUserData::Value6,
    &FEventMatchUserData::Value7, &FEventMatchUserData::Value8, &FEventMatchUserData::Value9,
    &FEventMatchUserData::Value10,
};
}  // namespace

void KtEventMatchData::SetScore(INT team, INT score) {
    if (IsValidTeamID(team)) m_Data.TeamData[team].Score = score;
}

INT KtEventMatchData::GetScore(INT team) const { return IsValidTeamID(team) ? m_Data.TeamData[team].Score : 0; }

void KtEventMatchData::SetTeamName(INT team, const FString& name) {
    if (IsValidTeamID(team)) m_Data.TeamData[team].TeamName = name;
}

FString KtEventMatchData::GetTeamName(INT team) const {
    return IsValidTeamID(team) ? m_Data.TeamData[team].TeamName : FString();
}

INT KtEventMatchData::GetPartyMemberCount(INT team) const {
    return IsValidTeamID(team) ? m_Data.TeamData[team].PartyMemberCount : 0;
}

// The pointer leads into m_Data itself, so a write through it changes the stored member.
FEventMatchUserData* KtEventMatchData::GetUserData(INT team, INT slot) {
    return (IsValidTeamID(team) && IsValidUserID(slot)) ? &m_Data.TeamData[team].UserList[slot] : nullptr;
}

FEventMatchUserData* KtEventMatchData::GetUserDataWithClassID(INT userID, INT* team, INT* slot) {
    for (INT t = 0; t < TeamCount; ++t) {
        for (INT s = 0; s < MemberCount; ++s) {
            FEventMatchUserData& member = m_Data.TeamData[t].UserList[s];
            if (member.UserID != userID) continue;
            if (team) *team = t;
            if (slot) *slot = s;
            return &member;
        }
    }
    if (team) *team = -1;
    if (slot) *slot = -1;
    return nullptr;
}

// The count is stored as the team's party size and also limits the entries: with a count of 2, a
// third UpdateTeamInfo call is dropped.
void KtEventMatchData::UpdateTeamInfoStart(INT matchID, INT team, INT count) {
    if (matchID != m_nMatchID || !IsValidTeamID(team)) return;
    m_nUpdatingTeam = team;
    m_Data.TeamData[team].PartyMemberCount = count;
    m_nMembersRemaining = count;
    // All slots are blanked, not just the first count, because entries name their own slot and an
    // unsent one would otherwise keep its former member.
    for (FEventMatchUserData& member : m_Data.TeamData[team].UserList) {
        member.UserID = -1;
        member.Name = FString();
        for (INT FEventMatchUserData::* value : GMemberValues) member.*value = 0;
    }
}

void KtEventMatchData::UpdateTeamInfo(INT slot, INT userID, const FString& name, const INT (&values)[ValueCount]) {
    // An entry with an invalid slot returns before the decrement, so it does not use up one of the
    // expected members.
    if (m_nUpdatingTeam == -1 || m_nMembersRemaining < 1 || !IsValidUserID(slot)) return;
    FEventMatchUserData& member = m_Data.TeamData[m_nUpdatingTeam].UserList[slot];
    member.UserID = userID;
    member.Name = name;
    for (INT i = 0; i < ValueCount; ++i) member.*GMemberValues[i] = values[i];
    --m_nMembersRemaining;
}

void KtEventMatchData::UpdateUserInfo(INT userID, const FString& name, const INT (&values)[UpdateValueCount],
                                      INT* team, INT* slot) {
    FEventMatchUserData* member = GetUserDataWithClassID(userID, team, slot);
    if (!member) return;
    member->Name = name;
    // Value9 and Value10 are not part of this update and keep what the team list gave them.
    for (INT i = 0; i < UpdateValueCount; ++i) member->*GMemberValues[i] = values[i];
}

void KtEventMatchData::UpdateBuffInfoStart(INT matchID, INT userID, INT count) {
    if (matchID != m_nMatchID) return;
    // The search writes straight into the receiving target. An unknown user leaves both at -1,
    // which makes UpdateBuffInfo drop the entries that follow.
    FEventMatchUserData* member = GetUserDataWithClassID(userID, &m_nUpdatingBuffTeam, &m_nUpdatingBuffUser);
    if (!member) return;
    member->BuffList1.Empty();
    member->BuffList2.Empty();
    // The server's count bounds the list; the list itself never grows beyond MaxBuffs.
    if (count > MaxBuffs) GWarn->Logf(NAME_Warning, u"UpdateBuffInfoStart: a buff list of %d entries is cut to %d", count, MaxBuffs);
    // A count of 300 becomes 256 and a count of -5 becomes 0.
    m_nBuffsRemaining = Clamp(count, 0, (INT)MaxBuffs);
}

void KtEventMatchData::UpdateBuffInfo(INT /*a*/, INT b, INT /*c*/, INT d) {
    // The target starts out as team 0, slot 0, so before the first start it is the remaining count
    // of 0 that turns entries away.
    if (m_nUpdatingBuffTeam == -1 || m_nUpdatingBuffUser == -1 || m_nBuffsRemaining < 1) return;
    FEventMatchUserData* member = GetUserData(m_nUpdatingBuffTeam, m_nUpdatingBuffUser);
    if (!member) return;
    // The two lists grow together, so the same index in both belongs to one buff.
    member->BuffList1.AddItem(b);
    member->BuffList2.AddItem(d);
    --m_nBuffsRemaining;
}

void KtEventMatchData::UpdateBuffInfoEnd() {
    m_nUpdatingBuffTeam = -1;
    m_nUpdatingBuffUser = -1;
    m_nBuffsRemaining = 0;
}
