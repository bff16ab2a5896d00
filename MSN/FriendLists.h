// The contact store of one sign-in: the forward (FL), allow (AL), block (BL) and reverse (RL)
// lists and the group list.
#pragma once

#include "FriendList.h"
#include "GroupList.h"
#include "KWindowApi.h"

class KWINDOW_API FriendLists {
public:
    FriendLists();
    FriendLists(const FriendLists&) = delete;
    FriendLists& operator=(const FriendLists&) = delete;

    FriendList* GetFL() { return &m_FL; }
    FriendList* GetAL() { return &m_AL; }
    FriendList* GetBL() { return &m_BL; }
    FriendList* GetRL() { return &m_RL; }
    GroupList* GetGroups() { return &m_Groups; }
    // The list named "FL", "AL", "BL" or "RL" (letter case ignored); null for any other name.
    FriendList* GetList(const FString& name);
    // Whether any of the four lists holds the account.
    bool IsInAnyList(const FString& account) const;
    // Empties the four lists and the group list.
    void Clear();
    // Empties the four lists; the groups stay.
    void ClearLists();

private:
    FriendList m_FL;
    FriendList m_AL;
    FriendList m_BL;
    FriendList m_RL;
    GroupList m_Groups;
};
