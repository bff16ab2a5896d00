// The scrolling tree of the messenger tab window: groups and contacts of the signed-in user,
// rebuilt from the contact model when the tab window asks and refreshed group by group on
// presence changes. The control does not own the model: the tab window points it at the lists
// of the client's contact store (which live as long as the client) before every rebuild. Items
// keep the contact's account and status as texts, never a pointer into a record. A double
// click goes up to the tab window.
#pragma once

#include "MsnFriend.h"
#include "MsnItemTreeCtrl.h"

class FriendList;
class GroupList;
class KtTVItem;
class MsnGroup;
class MsnTree;

class KWINDOW_API MsnTreeCtrl : public MsnItemTreeCtrl {
    DECLARE_CLASS(MsnTreeCtrl, MsnItemTreeCtrl, 0, KWindow)
public:
    enum : INT { TreeID = 0xA00 };

    MsnTreeCtrl();

    // Rebuilds the tree from the group list and the forward list: the groups in the list's
    // order, each placed by name, then every contact under its group; the root expanded, the
    // groups collapsed.
    void Rebuild();
    // Deletes the group's contact items and adds again every forward-list contact of it.
    void RefreshGroup(KtTVItem* group);
    // After a presence change of the contact: when its group shows it once, only its item takes
    // the new data and moves to its place (the same item, so a selected or hovered item stays
    // so), among contacts that sort equal to it where their forward-list order puts it; otherwise
    // (or when that order cannot be told) RefreshGroup.
    void RefreshFriend(const MsnFriend& contact);
    // Deletes the first contact item of the account (letter case ignored).
    void RemoveFriend(const FString& account);
    KtTVItem* FindGroupItem(INT groupId) const;
    // Depth first from the item: the first item whose account is the one given (exact letters).
    static KtTVItem* FindFriendItem(const FString& account, KtTVItem* item);
    void AddGroupItem(MsnGroup group);
    // A contact whose group has no item is not shown.
    void AddFriendItem(MsnFriend contact);

    // The model the tree is built from (set by the tab window before each rebuild).
    void SetMyFriend(const MsnFriend& own) { m_MyFriend = own; }
    void SetLists(GroupList* groups, FriendList* forward, FriendList* blocked) {
        m_pGroups = groups;
        m_pForward = forward;
        m_pBlocked = blocked;
    }
    const MsnFriend& GetMyFriend() const { return m_MyFriend; }
    MsnTree* GetMsnTree() const;

protected:
    MsnItemTree* MakeTree() override;
    INT GetTreeID() const override { return TreeID; }

private:
    MsnFriend m_MyFriend;
    GroupList* m_pGroups = nullptr;
    FriendList* m_pForward = nullptr;
    FriendList* m_pBlocked = nullptr;
};
