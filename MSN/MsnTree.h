// The messenger contact tree: under its root the group items in name order, under each group
// its contacts, online first and then by name. A contact shows the icon of its status (the
// blocked icon when the block list holds it), a group its name with the counts of online and
// all contacts. The tree control hands it the group list, the forward list and the block list
// after every rebuild; the contact items carry their account, so no item points into a record.
#pragma once

#include <unordered_map>

#include "MsnItemTree.h"

class FriendList;
class GroupList;
class KtTVItemInfo;

class KWINDOW_API MsnTree : public MsnItemTree {
    DECLARE_CLASS(MsnTree, MsnItemTree, 0, KWindow)
public:
    INT OnPostPaint(KtGDevice* device) override;
    UTexture* GetItemIcon(const KtTVItem& item) const override;
    FString GetGroupCaption(const KtTVItem& group) const override;

    // A group item under the root (only when there is a root), before the first group whose
    // name does not sort before it; answers it or null.
    KtTVItem* InsertGroupItem(const KtTVItemInfo& data);
    // A contact item under the group, before the first contact that does not sort before it.
    KtTVItem* InsertFriendItem(const KtTVItemInfo& data, KtTVItem* group);
    // The index the new item goes to among the parent's children; -1 to append.
    static INT GetGroupInsertIndex(const KtTVItemInfo& data, const KtTVItem* parent);
    static INT GetFriendInsertIndex(const KtTVItemInfo& data, const KtTVItem* group);
    // GetFriendInsertIndex with the children's lowered names kept from earlier look-ups.
    INT FindFriendIndex(const KtTVItemInfo& data, const KtTVItem* group) const;
    // The contact order between the data and a contact item: below 0 when the data goes first.
    INT CompareFriend(const KtTVItemInfo& data, const KtTVItem* contact) const;
    // Drops what the tree keeps of an item about to be deleted.
    void ForgetItem(const KtTVItem* item) { m_SortKeys.erase(item); }
    void ForgetAllItems() { m_SortKeys.clear(); }

    // The icon of a status code (exact letters), or null for a code with none.
    static UTexture* GetStatusIcon(const FString& status);

    void SetLists(GroupList* groups, FriendList* forward, FriendList* blocked) {
        m_pGroups = groups;
        m_pForward = forward;
        m_pBlocked = blocked;
    }

private:
    KtTVItem* InsertAt(const KtTVItemInfo& data, KtTVItem* parent, INT index);
    // The item's first text in lower case, lowered once per text: the entry remembers the text
    // it was made from, so a changed label (or an address reused by a new item) is lowered again.
    const FString& SortKey(const KtTVItem* item) const;

    struct FSortKey {
        FString Label;
        FString Lowered;
    };
    mutable std::unordered_map<const KtTVItem*, FSortKey> m_SortKeys;

    GroupList* m_pGroups = nullptr;
    FriendList* m_pForward = nullptr;
    FriendList* m_pBlocked = nullptr;
};
