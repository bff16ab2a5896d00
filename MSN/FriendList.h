// One protocol list of contacts (forward, allow, block or reverse list), kept in contact order
// and indexed by account (letter case ignored). The list owns its records: a removal or a
// clear frees them, so a pointer handed out stays valid only until then.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "MsnFriend.h"
#include "TArray.h"
#include "TMap.h"

class KWINDOW_API FriendList {
public:
    enum : INT { BIT_FL = 1, BIT_AL = 2, BIT_BL = 4, BIT_RL = 8 };

    explicit FriendList(INT listBit) : m_ListBit(listBit) {}
    ~FriendList() { Clear(); }
    FriendList(const FriendList&) = delete;
    FriendList& operator=(const FriendList&) = delete;

    // A known account takes the new nickname and status and keeps its group and place; an
    // unknown one is copied in before the first contact that does not sort before it. Answers
    // the record's position.
    INT AddFriend(const MsnFriend& contact);
    // Frees and removes the contact of the account; nothing for an unknown account.
    void RemoveFriend(const FString& account);
    MsnFriend* FindFriend(const FString& account) const;
    void Sort();
    void Clear();

    INT GetListBit() const { return m_ListBit; }
    INT Num() const { return m_Friends.Num(); }
    MsnFriend* GetFriend(INT i) const { return m_Friends.IsValidIndex(i) ? m_Friends(i) : nullptr; }

    static bool IsFL(INT bits) { return (bits & BIT_FL) != 0; }
    static bool IsAL(INT bits) { return (bits & BIT_AL) == BIT_AL; }
    static bool IsBL(INT bits) { return (bits & BIT_BL) == BIT_BL; }
    static bool IsRL(INT bits) { return (bits & BIT_RL) == BIT_RL; }

private:
    INT m_ListBit;
    TArray<MsnFriend*> m_Friends;
    TMap<FString, MsnFriend*> m_Index;
};
