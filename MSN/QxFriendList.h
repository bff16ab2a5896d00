// The player's game friends: records in the order they were added (until Sort), indexed by
// name (letter case ignored). The list owns its records; a pointer handed out stays valid only
// until that friend is removed or the list cleared.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "QxFriend.h"
#include "TArray.h"
#include "TMap.h"

class KWINDOW_API QxFriendList {
public:
    QxFriendList() = default;
    ~QxFriendList() { Clear(); }
    QxFriendList(const QxFriendList&) = delete;
    QxFriendList& operator=(const QxFriendList&) = delete;

    // A known name takes the new status and ids; an unknown one is copied in at the end.
    void AddFriend(const QxFriend& record);
    // A known name takes the new status and ids; an unknown one changes nothing.
    void UpdateFriend(const QxFriend& record);
    // Frees and removes the friend of that name; nothing for an unknown name.
    void RemoveFriend(const QxFriend& record);
    QxFriend* FindFriend(const FString& name) const;
    // Online friends (any status but 0) before offline ones, each part by the names' code units.
    void Sort();
    void Clear();

    INT Num() const { return m_Friends.Num(); }
    QxFriend* GetFriend(INT i) const { return m_Friends.IsValidIndex(i) ? m_Friends(i) : nullptr; }

private:
    TArray<QxFriend*> m_Friends;
    TMap<FString, QxFriend*> m_Index;
};
