/*
 * Turns the page's friend list into tree items: a root, one group for each of the two statuses,
 * and the friends beneath them. Rebuild starts from nothing, while RefreshGroups keeps the root
 * and groups and replaces only the friends. Both walk the list in its present order, so the caller
 * sorts it first.
 */
#include "QxFriendTreeCtrl.h"

#include "KtTVItem.h"
#include "MsnGameText.h"
#include "QxFriendList.h"
#include "QxFriendTree.h"

IMPLEMENT_CLASS(QxFriendTreeCtrl)

MsnItemTree* QxFriendTreeCtrl::MakeTree() { return ConstructObject<QxFriendTree>(); }

QxFriendTree* QxFriendTreeCtrl::GetFriendTree() const { return Cast<QxFriendTree>(m_pTree); }

void QxFriendTreeCtrl::InsertRootItem() {
    const KtTVItemInfo empty;
    if (m_pTree) m_pTree->InsertItem(&empty, nullptr);
}

void QxFriendTreeCtrl::AddGroupItems() {
    KtTVItem* root = m_pTree ? m_pTree->GetRoot() : nullptr;
    if (!root) return;
    // The online group is inserted first. The status given to the item is what FindGroupItem later
    // looks for in m_nValues[0].
    for (INT status : {1, 0}) {
        const KtTVItemInfo data =
            MsnItemTree::GroupItemData(status, MsnGameText::SystemString(status ? OnlineCaption : OfflineCaption));
        m_pTree->InsertItem(&data, root);
    }
}

KtTVItem* QxFriendTreeCtrl::FindGroupItem(INT status) const {
    KtTVItem* root = m_pTree ? m_pTree->GetRoot() : nullptr;
    if (!root) return nullptr;
    for (KtTVItem* group : root->m_Children)
        if (group->m_nValues[0] == status) return group;
    return nullptr;
}

// A group can only be found in an existing tree, so m_pTree needs no test of its own after this.
void QxFriendTreeCtrl::AddFriendItem(QxFriend record) {
    KtTVItem* group = FindGroupItem(record.GetStatus());
    if (!group) return;
    const KtTVItemInfo data = MsnItemTree::MemberItemData(record.GetDBId(), record.GetName(), 0, 15);
    m_pTree->InsertItem(&data, group);
}

void QxFriendTreeCtrl::Rebuild() {
    guard(QxFriendTreeCtrl::Rebuild);
    if (!m_pTree) return;
    // The order matters: the groups need the root as their parent, and each friend needs its
    // group, or the insertion is skipped.
    Clear();
    InsertRootItem();
    AddGroupItems();
    if (m_pFriends)
        for (INT i = 0; i < m_pFriends->Num(); ++i) AddFriendItem(*m_pFriends->GetFriend(i));
    if (KtTVItem* root = m_pTree->GetRoot()) root->Expand();
    unguard;
}

// Does nothing until a root exists, so the first filling has to come from Rebuild.
void QxFriendTreeCtrl::RefreshGroups() {
    guard(QxFriendTreeCtrl::RefreshGroups);
    KtTVItem* root = m_pTree ? m_pTree->GetRoot() : nullptr;
    if (!root) return;
    for (KtTVItem* group : root->m_Children) {
        // The first child is taken each time because the array shrinks; the loop ends only if
        // DeleteItem takes the child out of m_Children.
        while (group->m_Children.Num() > 0) {
            KtTVItem* child = group->m_Children(0);
            m_pTree->DeleteItem(child);
        }
        if (m_pFriends)
            for (INT i = 0; i < m_pFriends->Num(); ++i) {
                QxFriend* f = m_pFriends->GetFriend(i);
                // Each pass adds just the friends of the group being refilled, so nobody is added
                // twice.
                if (FindGroupItem(f->GetStatus()) == group) AddFriendItem(*f);
            }
    }
    unguard;
}
