/*
 * Holds the four contact lists and the groups of one sign-in and finds a list by its protocol
 * name.
 */
#include "FriendLists.h"

FriendLists::FriendLists()
    : m_FL(FriendList::BIT_FL), m_AL(FriendList::BIT_AL), m_BL(FriendList::BIT_BL), m_RL(FriendList::BIT_RL)
{
}

// The pointer leads to a member, so it stays good for the life of this store, even after the lists
// are emptied.
FriendList* FriendLists::GetList(const FString& name)
{
    if (name == u"FL") return &m_FL;
    if (name == u"AL") return &m_AL;
    if (name == u"BL") return &m_BL;
    if (name == u"RL") return &m_RL;
    return nullptr;
}

bool FriendLists::IsInAnyList(const FString& account) const
{
    return m_FL.FindFriend(account) || m_AL.FindFriend(account) || m_BL.FindFriend(account) ||
           m_RL.FindFriend(account);
}

void FriendLists::Clear()
{
    ClearLists();
    m_Groups.Clear();
}

void FriendLists::ClearLists()
{
    m_FL.Clear();
    m_AL.Clear();
    m_BL.Clear();
    m_RL.Clear();
}
