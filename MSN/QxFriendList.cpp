/*
 * Keeps each friend as one heap record that both an array, for the order, and a map, for look-up
 * by name, point to. Adding and removing must change both, while an update or a sort leaves the
 * map alone. Because known friends are updated in place, pointers from FindFriend survive updates
 * and sorting.
 */
#include "QxFriendList.h"

#include <algorithm>

namespace {
// The name is left as it is, since the map is keyed by it.
void TakeValues(QxFriend& known, const QxFriend& record) {
    known.SetStatus(record.GetStatus());
    known.SetDBId(record.GetDBId());
    known.SetServerId(record.GetServerId());
}

// The names' UTF-16 code units, letter case counting.
bool NameBefore(const FString& a, const FString& b) {
    // The shorter of two names with the same beginning comes first, as its end counts as 0: "Ann"
    // before "Anna". Capitals precede small letters, so "Zed" comes before "adam".
    const TCHAR* pa = *a;
    const TCHAR* pb = *b;
    while (*pa && *pa == *pb) ++pa, ++pb;
    return *pa < *pb;
}
}  // namespace

void QxFriendList::AddFriend(const QxFriend& record) {
    if (QxFriend* known = FindFriend(record.GetName())) {
        TakeValues(*known, record);
        return;
    }
    QxFriend* copy = new QxFriend(record);
    m_Index.Set(copy->GetName(), copy);
    m_Friends.AddItem(copy);
}

void QxFriendList::UpdateFriend(const QxFriend& record) {
    if (QxFriend* known = FindFriend(record.GetName())) TakeValues(*known, record);
}

void QxFriendList::RemoveFriend(const QxFriend& record) {
    for (INT i = 0; i < m_Friends.Num(); ++i)
        if (m_Friends(i)->GetName() == record.GetName()) {
            // The slot goes right after the record is freed, so the array keeps no dangling
            // pointer.
            delete m_Friends(i);
            m_Friends.Remove(i);
            break;
        }
    m_Index.Remove(record.GetName());
}

QxFriend* QxFriendList::FindFriend(const FString& name) const {
    QxFriend* const* found = m_Index.Find(name);
    return found ? *found : nullptr;
}

// Only the pointers in the array move; the records stay where they are.
void QxFriendList::Sort() {
    std::sort(m_Friends.begin(), m_Friends.end(), [](const QxFriend* a, const QxFriend* b) {
        const bool onlineA = a->GetStatus() != 0, onlineB = b->GetStatus() != 0;
        if (onlineA != onlineB) return onlineA;
        return NameBefore(a->GetName(), b->GetName());
    });
}

void QxFriendList::Clear() {
    for (QxFriend* f : m_Friends) delete f;
    m_Friends.Empty();
    m_Index.Empty();
}
