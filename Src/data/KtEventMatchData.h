// The event match the player watches: two teams (0 and 1) of at most nine members each, their
// names and scores, each member's values and buffs. The event-match packets fill it through two
// receiving protocols (a team's member list, a member's buff list) and single member updates;
// the event-match natives read it.
#pragma once

#include "KWindowApi.h"
#include "ScriptStructs.h"
#include "UObject.h"

class KWINDOW_API KtEventMatchData : public UObject {
    DECLARE_CLASS(KtEventMatchData, UObject, 0, KWindow)
public:
    enum : INT { TeamCount = 2, MemberCount = FEventMatchTeamData::MemberCount, ValueCount = 10, UpdateValueCount = 8 };

    static UBOOL IsValidTeamID(INT team) { return team >= 0 && team < TeamCount; }
    static UBOOL IsValidUserID(INT slot) { return slot >= 0 && slot < MemberCount; }

    void SetMatchID(INT id) { m_nMatchID = id; }
    INT GetMatchID() const { return m_nMatchID; }
    // An invalid team is ignored, and reads as 0, "" and 0.
    void SetScore(INT team, INT score);
    INT GetScore(INT team) const;
    void SetTeamName(INT team, const FString& name);
    FString GetTeamName(INT team) const;
    INT GetPartyMemberCount(INT team) const;
    // The member slot, or null when either number is invalid.
    FEventMatchUserData* GetUserData(INT team, INT slot);
    // Searches team 0, then team 1; the outputs (each optional) are -1 when none holds the id.
    FEventMatchUserData* GetUserDataWithClassID(INT userID, INT* team, INT* slot);
    FEventMatchData& GetEventMatchData() { return m_Data; }

    INT GetUpdatingTeamID() const { return m_nUpdatingTeam; }
    INT GetUpdatingBuffTeamID() const { return m_nUpdatingBuffTeam; }
    INT GetUpdatingBuffUserID() const { return m_nUpdatingBuffUser; }

    // A team's member list: the start (for the stored match id and a valid team) blanks the
    // team's nine slots and expects count members; each entry fills one slot while members are
    // expected; the end closes the list.
    void UpdateTeamInfoStart(INT matchID, INT team, INT count);
    void UpdateTeamInfo(INT slot, INT userID, const FString& name, const INT (&values)[ValueCount]);
    void UpdateTeamInfoEnd() { m_nUpdatingTeam = -1; }

    // One member by user id: the name and the first eight values; team and slot -1 when none.
    void UpdateUserInfo(INT userID, const FString& name, const INT (&values)[UpdateValueCount], INT* team, INT* slot);

    // A member's buff list: the start (for the stored match id) finds the member and empties its
    // buffs; each entry keeps its second and fourth value while buffs are expected.
    // At most MaxBuffs buffs of a member are kept.
    enum : INT { MaxBuffs = 256 };
    void UpdateBuffInfoStart(INT matchID, INT userID, INT count);
    void UpdateBuffInfo(INT a, INT b, INT c, INT d);
    void UpdateBuffInfoEnd();

private:
    INT m_nMatchID = 0;
    INT m_nUpdatingTeam = -1;
    INT m_nMembersRemaining = -1;
    INT m_nUpdatingBuffTeam = 0;
    INT m_nUpdatingBuffUser = 0;
    INT m_nBuffsRemaining = 0;
    FEventMatchData m_Data;
};
