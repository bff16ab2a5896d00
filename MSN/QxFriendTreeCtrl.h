// The scrolling tree of the game-friend page: the online and the offline group with the
// friends of the page's list, rebuilt whole after the page sorts its list and refreshed group by
// group after single changes. The control does not own the list. A double click goes up to the
// page.
#pragma once

#include "MsnItemTreeCtrl.h"
#include "QxFriend.h"

class KtTVItem;
class QxFriendList;
class QxFriendTree;

class KWINDOW_API QxFriendTreeCtrl : public MsnItemTreeCtrl {
    DECLARE_CLASS(QxFriendTreeCtrl, MsnItemTreeCtrl, 0, KWindow)
public:
    enum : INT { TreeID = 0xA01 };
    // The system strings that caption the two groups.
    enum : INT { OnlineCaption = 1006, OfflineCaption = 1007 };

    // The root, the two groups, then every friend of the list in its order; the root expanded,
    // the groups collapsed.
    void Rebuild();
    // Each group's friend items deleted and added again from the list.
    void RefreshGroups();
    // The group of a status (1 online, 0 offline), or null.
    KtTVItem* FindGroupItem(INT status) const;
    // A friend whose status has no group is not shown.
    void AddFriendItem(QxFriend record);
    void AddGroupItems();
    void InsertRootItem();

    void SetFriendList(QxFriendList* list) { m_pFriends = list; }
    QxFriendList* GetFriendList() const { return m_pFriends; }
    QxFriendTree* GetFriendTree() const;

protected:
    MsnItemTree* MakeTree() override;
    INT GetTreeID() const override { return TreeID; }

private:
    QxFriendList* m_pFriends = nullptr;
};
