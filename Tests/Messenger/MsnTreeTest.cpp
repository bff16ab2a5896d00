// The contact tree and the game-friend tree: groups by name and contacts online first, the
// group captions with their counts, the status and blocked icons, refreshing one group and
// removing a contact, long names cut with "...", the double click that reaches the owner with
// the point relative to the tree; the game-friend list's keys and order and its two groups.
#include "FriendLists.h"
#include "KtTVItem.h"
#include "MsnTree.h"
#include "MsnTreeCtrl.h"
#include "MsnUtil.h"
#include "MsnWindowsTest.h"
#include "QxFriendList.h"
#include "QxFriendTree.h"
#include "QxFriendTreeCtrl.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

MsnFriend Contact(const TCHAR* account, const TCHAR* nickname, const TCHAR* status, INT group) {
    MsnFriend c(account, nickname);
    c.SetStatus(status);
    c.SetGroupId(group);
    return c;
}

// Item texts of the tree from the item down, depth first, each indented by its depth.
void Outline(const KtTVItem* item, int depth, std::vector<std::string>& out) {
    if (!item) return;
    if (depth > 0) out.push_back(std::string((size_t)(depth - 1) * 2, ' ') + FString(item->m_szLabel).ToUtf8());
    for (const KtTVItem* child : item->m_Children) Outline(child, depth + 1, out);
}

class MsnTreeTest : public MsnWindowsTest {
protected:
    void SetUp() override {
        MsnWindowsTest::SetUp();
        Lists.GetGroups()->AddGroup(MsnGroup(u"work", 2));
        Lists.GetGroups()->AddGroup(MsnGroup(u"Family", 1));
        Lists.GetGroups()->AddGroup(MsnGroup(u"empty", 3));
        Lists.GetGroups()->AddGroup(MsnGroup(u"9 lives", 4));
        for (const MsnFriend& c : {Contact(u"zed@x.test", u"Zed", u"NLN", 1), Contact(u"amy@x.test", u"Amy", u"FLN", 1),
                                   Contact(u"bob@x.test", u"Bob", u"HDN", 1), Contact(u"cy@x.test", u"Cy%20Two", u"BSY", 1),
                                   Contact(u"dan@x.test", u"Dan", u"AWY", 2), Contact(u"eve@x.test", u"Eve", u"NLN", 2),
                                   Contact(u"lost@x.test", u"Lost", u"NLN", 9)})
            Lists.GetFL()->AddFriend(c);
        Lists.GetBL()->AddFriend(MsnFriend(u"EVE@x.test"));
        Ctrl = Place(ConstructObject<MsnTreeCtrl>(), 20, 30, 240, 300);
        Ctrl->SetLists(Lists.GetGroups(), Lists.GetFL(), Lists.GetBL());
    }
    MsnTree* Tree() const { return Ctrl->GetMsnTree(); }
    std::vector<std::string> Items() const {
        std::vector<std::string> out;
        Outline(Tree()->GetRoot(), 0, out);
        return out;
    }
    void ExpandAll() {
        for (KtTVItem* group : Tree()->GetRoot()->m_Children) group->Expand();
    }

    FriendLists Lists;
    MsnTreeCtrl* Ctrl = nullptr;
};

TEST_F(MsnTreeTest, GroupsStandByNameAndContactsOnlineFirstWithTheirCaptionsAndIcons) {
    ASSERT_NE(Tree(), nullptr);
    EXPECT_EQ(Tree()->GetControlID(), MsnTreeCtrl::TreeID);
    EXPECT_EQ(Tree()->GetRect().width, 224.f);
    EXPECT_EQ(Ctrl->GetScrollBarSize(), 16);
    Ctrl->Rebuild();
    // A digit sorts before letters, letter case does not count; the contact of group 9 has no group.
    // Hidden sorts among the online contacts.
    EXPECT_EQ(Items(), (std::vector<std::string>{"9 lives", "empty", "Family", "  Bob", "  Cy Two", "  Zed", "  Amy",
                                                 "work", "  Dan", "  Eve"}));
    const KtTVItem* family = Ctrl->FindGroupItem(1);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->m_nOwnerKind, MsnItemTree::GroupKind);
    EXPECT_FALSE(family->m_bExpanded);
    EXPECT_TRUE(Tree()->GetRoot()->m_bExpanded);
    const KtTVItem* bob = MsnTreeCtrl::FindFriendItem(u"bob@x.test", Tree()->GetRoot());
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(MsnTreeCtrl::FindFriendItem(u"BOB@x.test", Tree()->GetRoot()), nullptr);
    EXPECT_EQ(bob->m_nOwnerKind, MsnItemTree::MemberKind);
    EXPECT_EQ(FString(bob->m_szText4).ToUtf8(), "HDN");

    ExpandAll();
    const std::vector<std::string> texts = Paint(CANVAS_Text);
    // Hidden counts as offline in the caption; a group without contacts shows (0/0).
    for (const char* caption : {"\"9 lives (0/0)\"", "\"empty (0/0)\"", "\"Family (2/4)\"", "\"work (2/2)\""})
        EXPECT_TRUE(Holds(texts, caption)) << caption;
    const std::vector<std::string> tiles = Paint(CANVAS_Tile);
    std::string icons;
    for (const std::string& t : tiles)
        for (const char* name : {"msnicon1", "msnicon2", "msnicon3", "msnicon4", "msnicon5"})
            if (t.find(name) != std::string::npos) icons += std::string(icons.empty() ? "" : " ") + name;
    // Bob hidden (the offline icon), Cy busy, Zed online, Amy offline, Dan away, Eve blocked.
    EXPECT_EQ(icons, "msnicon4 msnicon3 msnicon1 msnicon4 msnicon2 msnicon5") << ::testing::PrintToString(tiles);
}

// The tree places a contact whose status is "FLN" in any letter case among the offline ones, by
// a rebuild and by a presence change alike; the group caption counts only the exact codes "FLN"
// and "HDN" as not online.
TEST_F(MsnTreeTest, AnOfflineStatusInAnyLetterCaseSortsOfflineWhileTheCaptionCountsExactCodes) {
    Lists.GetFL()->AddFriend(Contact(u"al@x.test", u"Al", u"fln", 2));
    Lists.GetFL()->AddFriend(Contact(u"bo@x.test", u"Bo", u"NLN", 2));
    Ctrl->Rebuild();
    EXPECT_EQ(Items(), (std::vector<std::string>{"9 lives", "empty", "Family", "  Bob", "  Cy Two", "  Zed", "  Amy",
                                                 "work", "  Bo", "  Dan", "  Eve", "  Al"}));
    MsnFriend* dan = Lists.GetFL()->FindFriend(u"dan@x.test");
    dan->SetStatus(u"Fln");
    Ctrl->RefreshFriend(*dan);
    EXPECT_EQ(Items(), (std::vector<std::string>{"9 lives", "empty", "Family", "  Bob", "  Cy Two", "  Zed", "  Amy",
                                                 "work", "  Bo", "  Eve", "  Al", "  Dan"}));
    Ctrl->FindGroupItem(2)->Expand();
    EXPECT_TRUE(Holds(Paint(CANVAS_Text), "\"work (4/4)\"")) << ::testing::PrintToString(Paint(CANVAS_Text));
}

TEST_F(MsnTreeTest, AGroupRefreshedAfterAStatusChangeAndARemovedContactFollowTheList) {
    Ctrl->Rebuild();
    Lists.GetFL()->FindFriend(u"amy@x.test")->SetStatus(u"NLN");
    Lists.GetFL()->Sort();
    KtTVItem* family = Ctrl->FindGroupItem(1);
    Ctrl->RefreshGroup(family);
    EXPECT_EQ(Items(), (std::vector<std::string>{"9 lives", "empty", "Family", "  Amy", "  Bob", "  Cy Two", "  Zed",
                                                 "work", "  Dan", "  Eve"}));
    Ctrl->RemoveFriend(u"ZED@X.TEST");
    Ctrl->RemoveFriend(u"nobody@x.test");
    EXPECT_EQ(Items(), (std::vector<std::string>{"9 lives", "empty", "Family", "  Amy", "  Bob", "  Cy Two", "work",
                                                 "  Dan", "  Eve"}));
    Ctrl->Clear();
    Ctrl->RemoveFriend(u"amy@x.test");
    EXPECT_EQ(Tree()->GetRoot(), nullptr);
}

// A presence change in a large group moves the one item (every other item stays, in its order)
// to where a full refresh of the group puts it; a change that meets a contact of an equal name
// and state gives the full refresh's order too.
TEST_F(MsnTreeTest, APresenceChangeInALargeGroupMovesOnlyThatContactToItsPlace) {
    constexpr int Count = 3000;
    auto account = [](int i) { return FString::Printf(u"m%d@x.test", i); };
    for (int i = 0; i < Count; ++i) {
        Lists.GetFL()->AddFriend(
            Contact(*account(i), *FString::Printf(u"N%d", (i * 7919) % Count), i % 2 ? u"FLN" : u"NLN", 2));
    }
    // The list holds twin1 before twin2, so a full refresh shows twin2 first once both are online.
    Lists.GetFL()->AddFriend(Contact(u"twin2@x.test", u"twin", u"FLN", 2));
    Lists.GetFL()->AddFriend(Contact(u"twin1@x.test", u"Twin", u"FLN", 2));
    Lists.GetFL()->FindFriend(u"twin2@x.test")->SetStatus(u"NLN");
    struct FChange {
        FString Account;
        const TCHAR* Status;
        bool OnlyItMoves;
    };
    for (const FChange& change : {FChange{account(17), u"NLN", true}, FChange{account(20), u"FLN", true},
                                  FChange{account(20), u"AWY", true}, FChange{u"twin1@x.test", u"NLN", false}}) {
        SCOPED_TRACE(change.Account.ToUtf8() + " " + FString(change.Status).ToUtf8());
        Ctrl->Rebuild();
        KtTVItem* work = Ctrl->FindGroupItem(2);
        ASSERT_NE(work, nullptr);
        ASSERT_EQ(work->m_Children.Num(), Count + 4);
        const std::vector<KtTVItem*> before(work->m_Children.begin(), work->m_Children.end());
        KtTVItem* moved = MsnTreeCtrl::FindFriendItem(change.Account, work);
        ASSERT_NE(moved, nullptr);
        MsnFriend* record = Lists.GetFL()->FindFriend(change.Account);
        record->SetStatus(change.Status);
        Ctrl->RefreshFriend(*record);
        const std::vector<KtTVItem*> after(work->m_Children.begin(), work->m_Children.end());
        if (change.OnlyItMoves) {
            EXPECT_NE(std::find(after.begin(), after.end(), moved) - after.begin(),
                      std::find(before.begin(), before.end(), moved) - before.begin());
            std::vector<KtTVItem*> others = before, othersAfter = after;
            std::erase(others, moved);
            std::erase(othersAfter, moved);
            EXPECT_EQ(othersAfter, others);
            EXPECT_EQ(FString(moved->m_szText4).ToUtf8(), FString(change.Status).ToUtf8());
        }
        for (size_t i = 1; i < after.size(); ++i) {
            const KtTVItem* a = after[i - 1];
            const KtTVItem* b = after[i];
            EXPECT_LE(Util::MsnCompareFriend(FString(a->m_szLabel), !FString(a->m_szText4).Equals(u"FLN"),
                                             FString(b->m_szLabel), !FString(b->m_szText4).Equals(u"FLN")),
                      0);
        }
        const std::vector<std::string> shown = Items();
        Ctrl->RefreshGroup(work);
        EXPECT_EQ(shown, Items());
    }
}

// The item of a presence change moves itself: a selected contact and the contact under the
// mouse stay selected and hovered through a change of theirs or of another contact of their
// group, also one that comes to sort equal to a third, and the group's order is the one a full
// refresh gives.
TEST_F(MsnTreeTest, ASelectedAndAHoveredContactStaySoThroughAPresenceChangeInTheirGroup) {
    constexpr int Count = 300;
    auto account = [](int i) { return FString::Printf(u"s%d@x.test", i); };
    for (int i = 0; i < Count; ++i)
        Lists.GetFL()->AddFriend(Contact(*account(i), *FString::Printf(u"P%03d", (i * 37) % Count), i % 3 ? u"FLN" : u"NLN", 2));
    // Two contacts of one name in two letter cases: once both are online they sort equal, and
    // their order is the reverse of the list's (the list holds twin-a first).
    Lists.GetFL()->AddFriend(Contact(u"twin-a@x.test", u"Twin", u"NLN", 2));
    Lists.GetFL()->AddFriend(Contact(u"twin-b@x.test", u"twin", u"FLN", 2));
    enum EWho { Selected, Hovered, Other, Equal };
    for (const EWho who : {Selected, Hovered, Other, Equal}) {
        SCOPED_TRACE(who);
        Ctrl->Rebuild();
        KtTVItem* work = Ctrl->FindGroupItem(2);
        ASSERT_NE(work, nullptr);
        work->Expand();
        Paint(CANVAS_Text);
        MsnTree* tree = Tree();
        auto point = [tree](const KtTVItem* item) {
            return MAKELPARAM(tree->GetRect().X() + item->m_rcLabel.X() + 2, tree->GetRect().Y() + item->m_rcLabel.Y() + 2);
        };
        KtTVItem* selected = work->m_Children(1);
        KtTVItem* hovered = work->m_Children(3);
        tree->DispatchWndMsg(WM_LBUTTONDOWN, 0, point(selected));
        tree->DispatchWndMsg(WM_MOUSEMOVE, 0, point(hovered));
        ASSERT_EQ(tree->GetSelectedItem(), selected);
        ASSERT_EQ(tree->GetHoverItem(), hovered);
        KtTVItem* changed = who == Selected  ? selected
                            : who == Hovered ? hovered
                            : who == Other   ? work->m_Children(2)
                                             : MsnTreeCtrl::FindFriendItem(u"twin-b@x.test", work);
        ASSERT_NE(changed, nullptr);
        MsnFriend* record = Lists.GetFL()->FindFriend(FString(changed->m_szText3));
        ASSERT_NE(record, nullptr);
        record->SetStatus(who == Equal ? u"NLN" : record->IsOnline() ? u"FLN" : u"BSY");
        const std::vector<KtTVItem*> before(work->m_Children.begin(), work->m_Children.end());
        Ctrl->RefreshFriend(*record);
        const std::vector<KtTVItem*> after(work->m_Children.begin(), work->m_Children.end());
        EXPECT_NE(std::find(after.begin(), after.end(), changed) - after.begin(),
                  std::find(before.begin(), before.end(), changed) - before.begin());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(tree->GetSelectedItem(), selected);
        EXPECT_TRUE(selected->m_bSelected);
        EXPECT_EQ(tree->GetHoverItem(), hovered);
        EXPECT_EQ(FString(changed->m_szText4).ToUtf8(), FString(record->GetStatus()).ToUtf8());
        if (who == Equal) {
            const auto twinB = std::find(after.begin(), after.end(), changed);
            ASSERT_NE(twinB, after.end());
            ASSERT_NE(twinB + 1, after.end());
            EXPECT_EQ(FString((*(twinB + 1))->m_szText3).ToUtf8(), "twin-a@x.test");
        }
        const std::vector<std::string> shown = Items();
        Ctrl->RefreshGroup(work);
        EXPECT_EQ(shown, Items());
        // The rebuild's items are new: what was selected and hovered is forgotten with the old ones.
        EXPECT_EQ(tree->GetSelectedItem(), nullptr);
        EXPECT_EQ(tree->GetHoverItem(), nullptr);
    }
}

TEST_F(MsnTreeTest, ALongNicknameIsCutAndADoubleClickReachesTheOwnerRelativeToTheTree) {
    Lists.GetFL()->AddFriend(Contact(u"long@x.test", u"A%20very%20long%20nickname%20that%20goes%20on", u"NLN", 2));
    KtProbeWnd* owner = KtProbeWnd::Make("Owner", 100, 100, 300, 400, KWS_VISIBLE, RootWnd);
    MsnTreeCtrl* ctrl = KtProbeWnd::PlaceTestWnd(ConstructObject<MsnTreeCtrl>(), "Tree", 10, 20, 240, 300, KWS_VISIBLE, owner);
    ctrl->SetLists(Lists.GetGroups(), Lists.GetFL(), Lists.GetBL());
    ctrl->Rebuild();
    ctrl->FindGroupItem(2)->Expand();
    const std::vector<std::string> texts = Paint(CANVAS_Text);
    // Contacts stand at x 21: 218 - 14 - 21 = 183 pixels, 12 of them kept for "...": 28 characters of 6.
    EXPECT_TRUE(Holds(texts, "\"A very long nickname that go...\"")) << ::testing::PrintToString(texts);

    KtProbeWnd::Watched().push_back(WM_LBUTTONDBLCLK);
    MsnTree* tree = ctrl->GetMsnTree();
    tree->DispatchWndMsg(WM_LBUTTONDBLCLK, 0, MAKELPARAM(tree->GetRect().X() + 40, tree->GetRect().Y() + 25));
    EXPECT_EQ(KtProbeWnd::JournalText(), "Owner msg 203 40 25");
}

TEST(QxFriendListTest, NamesKeyWithoutLetterCaseAndSortPutsOnlineFirstByCodeUnits) {
    auto make = [](const TCHAR* name, INT status, INT id) {
        QxFriend f;
        f.SetName(name);
        f.SetStatus(status);
        f.SetDBId(id);
        f.SetServerId(id + 100);
        return f;
    };
    QxFriendList list;
    for (const QxFriend& f : {make(u"bera", 0, 1), make(u"Aldo", 1, 2), make(u"aldo2", 1, 3), make(u"Cato", 0, 4)})
        list.AddFriend(f);
    list.AddFriend(make(u"BERA", 1, 11));
    list.UpdateFriend(make(u"cato", 1, 14));
    list.UpdateFriend(make(u"nobody", 1, 15));
    list.RemoveFriend(make(u"ALDO2", 0, 0));
    list.RemoveFriend(make(u"nobody", 0, 0));
    ASSERT_EQ(list.Num(), 3);
    EXPECT_EQ(list.FindFriend(u"bera")->GetDBId(), 11);
    EXPECT_EQ(list.FindFriend(u"bera")->GetServerId(), 111);
    EXPECT_EQ(list.FindFriend(u"bera")->GetName().ToUtf8(), "bera");
    EXPECT_EQ(list.FindFriend(u"aldo2"), nullptr);
    list.AddFriend(make(u"Dora", 0, 5));
    list.AddFriend(make(u"aldo", 1, 6));  // known: updated
    list.AddFriend(make(u"Zeta", 1, 7));
    list.Sort();
    std::string order;
    for (INT i = 0; i < list.Num(); ++i) order += list.GetFriend(i)->GetName().ToUtf8() + " ";
    // Capitals before small letters: code units decide.
    EXPECT_EQ(order, "Aldo Cato Zeta bera Dora ");
}

TEST_F(MsnWindowsTest, TheGameFriendTreeShowsOnlineAndOfflineGroupsWithCountsAndFollowsChanges) {
    QxFriendList list;
    auto add = [&](const TCHAR* name, INT status) {
        QxFriend f;
        f.SetName(name);
        f.SetStatus(status);
        f.SetDBId(status * 10);
        list.AddFriend(f);
    };
    add(u"Oren", 1);
    add(u"Pia", 0);
    add(u"Quill", 2);  // neither status: not shown
    add(u"Rhea", 1);
    list.Sort();
    QxFriendTreeCtrl* ctrl = Place(ConstructObject<QxFriendTreeCtrl>(), 20, 30, 240, 300);
    EXPECT_EQ(ctrl->GetScrollBarSize(), 15);
    ASSERT_NE(ctrl->GetFriendTree(), nullptr);
    EXPECT_EQ(ctrl->GetFriendTree()->GetControlID(), QxFriendTreeCtrl::TreeID);
    ctrl->SetFriendList(&list);
    ctrl->Rebuild();
    auto items = [&] {
        std::vector<std::string> out;
        Outline(ctrl->GetFriendTree()->GetRoot(), 0, out);
        return out;
    };
    EXPECT_EQ(items(), (std::vector<std::string>{"Online", "  Oren", "  Rhea", "Offline", "  Pia"}));
    for (KtTVItem* group : ctrl->GetFriendTree()->GetRoot()->m_Children) group->Expand();
    std::vector<std::string> texts = Paint(CANVAS_Text);
    EXPECT_TRUE(Holds(texts, "\"Online (2)\"")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(Holds(texts, "\"Offline (1)\""));
    // A friend item has no icon: its name starts 3 pixels after its place (the tree at 23, the
    // group 3 and the friend 18 further).
    EXPECT_TRUE(Holds(texts, "Text 44,55 color=FFDCDCDC \"Oren\""));

    QxFriend oren;
    oren.SetName(u"OREN");
    oren.SetStatus(0);
    list.UpdateFriend(oren);
    QxFriend pia;
    pia.SetName(u"pia");
    list.RemoveFriend(pia);
    ctrl->RefreshGroups();
    EXPECT_EQ(items(), (std::vector<std::string>{"Online", "  Rhea", "Offline", "  Oren"}));
    list.Clear();
    ctrl->RefreshGroups();
    texts = Paint(CANVAS_Text);
    EXPECT_TRUE(Holds(texts, "\"Online (0)\""));
}

}  // namespace
