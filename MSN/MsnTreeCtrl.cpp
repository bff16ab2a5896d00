#include "MsnTreeCtrl.h"

#include "FriendList.h"
#include "GroupList.h"
#include "KtTVItem.h"
#include "MsnGroup.h"
#include "MsnTree.h"

#include <string>
#include <unordered_map>
#include <vector>

IMPLEMENT_CLASS(MsnTreeCtrl)

namespace {
KtTVItemInfo ContactData(MsnFriend& contact) {
    KtTVItemInfo data = MsnItemTree::MemberItemData(contact.GetGroupId(), contact.GetDecodedNickname(), 14, 14);
    KtTVItemInfo::CopyText(data.m_szText3, KtTVItemInfo::TextSize, *contact.GetAccount());
    KtTVItemInfo::CopyText(data.m_szText4, KtTVItemInfo::TextSize, *contact.GetStatus());
    data.m_pIcon = KtObject::LoadTexture(u"QxUI_Tz3.Msn.msnicon4", 1);
    return data;
}

// The place among the group's contacts that sort equal to the moved one (from first, the first of
// them, to its end), where a refresh of the group would put it: a refresh adds the forward list's
// contacts in list order, each before the ones it sorts equal to, so such contacts stand in the
// reverse of their list order. -1 when that order cannot be told from the list (a contact missing
// from it, or equal contacts that are not in that order), for a refresh to settle.
INT PlaceAmongEqual(const MsnTree& tree, const KtTVItem& group, const KtTVItemInfo& data, INT first, const FriendList& forward,
                    const MsnFriend* moved, const MsnTreeCtrl& ctrl) {
    INT end = first;
    while (end < group.m_Children.Num() && tree.CompareFriend(data, group.m_Children(end)) == 0) ++end;
    std::unordered_map<std::u16string, INT> equal;
    for (INT i = first; i < end; ++i) equal.emplace(std::u16string(group.m_Children(i)->m_szText3), i - first);
    std::vector<INT> listed((size_t)(end - first), -1);
    INT movedAt = -1;
    for (INT i = 0; i < forward.Num(); ++i) {
        const MsnFriend* contact = forward.GetFriend(i);
        if (!contact) continue;
        const auto found = contact == moved ? equal.end() : equal.find(std::u16string(*contact->GetAccount()));
        if (contact != moved && found == equal.end()) continue;
        if (ctrl.FindGroupItem(contact->GetGroupId()) != &group) continue;
        if (contact == moved)
            movedAt = i;
        else
            listed[(size_t)found->second] = i;
    }
    if (movedAt < 0) return -1;
    for (size_t i = 0; i < listed.size(); ++i)
        if (listed[i] < 0 || (i > 0 && listed[i] > listed[i - 1])) return -1;
    INT place = first;
    while (place < end && listed[(size_t)(place - first)] > movedAt) ++place;
    return place;
}
}  // namespace

MsnTreeCtrl::MsnTreeCtrl() { SetScrollBarSize(16); }

MsnItemTree* MsnTreeCtrl::MakeTree() { return ConstructObject<MsnTree>(); }

MsnTree* MsnTreeCtrl::GetMsnTree() const { return Cast<MsnTree>(m_pTree); }

void MsnTreeCtrl::Rebuild() {
    guard(MsnTreeCtrl::Rebuild);
    MsnTree* tree = GetMsnTree();
    if (!tree) return;
    Clear();
    tree->ForgetAllItems();
    const KtTVItemInfo empty;
    KtTVItem* root = tree->InsertItem(&empty, nullptr);
    if (m_pGroups)
        for (INT i = 0; i < m_pGroups->Num(); ++i) AddGroupItem(*m_pGroups->GetGroup(i));
    if (m_pForward)
        for (INT i = 0; i < m_pForward->Num(); ++i) AddFriendItem(*m_pForward->GetFriend(i));
    if (root) root->Expand();
    tree->SetLists(m_pGroups, m_pForward, m_pBlocked);
    unguard;
}

void MsnTreeCtrl::RefreshGroup(KtTVItem* group) {
    guard(MsnTreeCtrl::RefreshGroup);
    MsnTree* tree = GetMsnTree();
    if (!tree || !group) return;
    // The old items go in one step: deleting them one by one from the front moved the rest of
    // the group each time.
    for (const KtTVItem* child : group->m_Children) tree->ForgetItem(child);
    tree->DeleteChildItems(group);
    if (m_pForward)
        for (INT i = 0; i < m_pForward->Num(); ++i) {
            MsnFriend* contact = m_pForward->GetFriend(i);
            if (FindGroupItem(contact->GetGroupId()) == group) AddFriendItem(*contact);
        }
    unguard;
}

void MsnTreeCtrl::RefreshFriend(const MsnFriend& contact) {
    guard(MsnTreeCtrl::RefreshFriend);
    MsnTree* tree = GetMsnTree();
    KtTVItem* group = FindGroupItem(contact.GetGroupId());
    if (!tree || !group) return;
    MsnFriend* record = m_pForward ? m_pForward->FindFriend(contact.GetAccount()) : nullptr;
    INT at = -1;
    if (record && record->GetGroupId() == group->m_nValues[0])
        for (INT i = 0; i < group->m_Children.Num(); ++i)
            if (appStrcmp(group->m_Children(i)->m_szText3, *record->GetAccount()) == 0) {
                if (at >= 0) {
                    at = -1;
                    break;
                }
                at = i;
            }
    if (at < 0) {
        RefreshGroup(group);
        return;
    }
    MsnFriend copy = *record;
    const KtTVItemInfo data = ContactData(copy);
    KtTVItem* item = group->m_Children(at);
    group->m_Children.Remove(at);
    INT index = tree->FindFriendIndex(data, group);
    // Contacts that sort equal stand in the reverse of their list order after a refresh.
    const bool tie = index >= 0 && tree->CompareFriend(data, group->m_Children(index)) == 0;
    if (tie) index = PlaceAmongEqual(*tree, *group, data, index, *m_pForward, record, *this);
    // The item itself moves, so a selected item stays selected and the one under the mouse stays
    // the tree's hovered item.
    static_cast<KtTVItemInfo&>(*item) = data;
    item->m_bExpanded = 0;
    item->m_bShown = 1;
    group->AddChildItem(item, tie && index < 0 ? -1 : index);
    if (tie && index < 0) RefreshGroup(group);
    unguard;
}

void MsnTreeCtrl::RemoveFriend(const FString& account) {
    guard(MsnTreeCtrl::RemoveFriend);
    MsnTree* tree = GetMsnTree();
    KtTVItem* root = tree ? tree->GetRoot() : nullptr;
    if (!root) return;
    for (KtTVItem* pGroupItem : root->m_Children) {
        check(pGroupItem);
        for (KtTVItem* pFriendItem : pGroupItem->m_Children) {
            check(pFriendItem);
            if (FString(pFriendItem->m_szText3) == account) {
                tree->ForgetItem(pFriendItem);
                tree->DeleteItem(pFriendItem);
                return;
            }
        }
    }
    unguard;
}

KtTVItem* MsnTreeCtrl::FindGroupItem(INT groupId) const {
    KtTree* tree = m_pTree;
    KtTVItem* root = tree ? tree->GetRoot() : nullptr;
    if (!root) return nullptr;
    for (KtTVItem* group : root->m_Children)
        if (group->m_nValues[0] == groupId) return group;
    return nullptr;
}

KtTVItem* MsnTreeCtrl::FindFriendItem(const FString& account, KtTVItem* item) {
    if (!item) return nullptr;
    if (appStrcmp(item->m_szText3, *account) == 0) return item;
    for (KtTVItem* child : item->m_Children)
        if (KtTVItem* found = FindFriendItem(account, child)) return found;
    return nullptr;
}

void MsnTreeCtrl::AddGroupItem(MsnGroup group) {
    if (MsnTree* tree = GetMsnTree()) tree->InsertGroupItem(MsnItemTree::GroupItemData(group.GetId(), group.GetName()));
}

void MsnTreeCtrl::AddFriendItem(MsnFriend contact) {
    MsnTree* tree = GetMsnTree();
    KtTVItem* group = FindGroupItem(contact.GetGroupId());
    if (tree && group) tree->InsertFriendItem(ContactData(contact), group);
}
