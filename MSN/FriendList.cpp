/*
 * Keeps each contact as one heap record that both the ordered array and the account index point
 * to, so adding, removing and clearing have to change both. Lookups go through the index,
 * positions through the array.
 */
#include "FriendList.h"

#include <algorithm>

INT FriendList::AddFriend(const MsnFriend& contact)
{
    guard(FriendList::AddFriend);
    if (MsnFriend* known = FindFriend(contact.GetAccount())) {
        known->SetNickname(contact.GetNickname());
        known->SetStatus(contact.GetStatus());
        // The record stays where it is, whatever its new nickname or status; only Sort moves
        // records.
        const INT nIndex = m_Friends.FindItemIndex(known);
        check(-1 != nIndex);
        return nIndex;
    }
    MsnFriend* copy = new MsnFriend(contact);
    m_Index.Set(copy->GetAccount(), copy);
    // A binary search over the kept sort keys: the first contact that does not sort before it.
    const auto at = std::lower_bound(m_Friends.begin(), m_Friends.end(), copy,
                                     [](const MsnFriend* a, const MsnFriend* b) { return CompareFriendKeys(*a, *b) < 0; });
    const INT index = (INT)(at - m_Friends.begin());
    // With three contacts that all sort before the new one the search ends at 3, which equals Num,
    // so the record is appended.
    if (index == m_Friends.Num()) return m_Friends.AddItem(copy);
    m_Friends.InsertItem(copy, index);
    return index;
    unguard;
}

void FriendList::RemoveFriend(const FString& account)
{
    for (INT i = 0; i < m_Friends.Num(); ++i)
        if (m_Friends(i)->GetAccount() == account) {
            delete m_Friends(i);
            m_Friends.Remove(i);
            break;
        }
    m_Index.Remove(account);
}

MsnFriend* FriendList::FindFriend(const FString& account) const
{
    MsnFriend* const* found = m_Index.Find(account);
    return found ? *found : nullptr;
}

void FriendList::Sort()
{
    // Stable, so contacts that compare equal keep their present order.
    std::stable_sort(m_Friends.begin(), m_Friends.end(),
              [](MsnFriend* a, MsnFriend* b) { return CompareFriend(*a, *b) < 0; });
}

void FriendList::Clear()
{
    for (MsnFriend* f : m_Friends) delete f;
    m_Friends.Empty();
    m_Index.Empty();
}
