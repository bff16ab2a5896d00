// The messenger-service page: its members in place, what it shows before and after sign-in, its
// header, its sign-out with the loading panel and its timer, the contact buttons and the rule of
// the dialog openers.
#include "AlarmWnd.h"
#include "FriendList.h"
#include "FriendLists.h"
#include "KtTVItem.h"
#include "LoadingWnd.h"
#include "LoginWnd.h"
#include "MsnContactDialogs.h"
#include "MsnPageWorld.h"
#include "MsnTree.h"
#include "MsnTreeCtrl.h"
#include "OptionWnd.h"
#include "StatusWnd.h"
#include "TaskWnd.h"
#include "VersionWnd.h"

namespace {

// Drives the messenger page as a user would, by button notifications, mouse clicks on the tree and
// timed frames, and then checks which windows show and what the page paints. Most tests begin with
// SignIn, because the page offers little without it; those that need contacts then call FillTree
// and select an item with Click. The dialogs and the option and alarm windows belong to the root
// window and not to the page, so the page has to hide them itself, and several tests check that it
// does.
class MsnPageWndTest : public MsnPageTest {
protected:
    // The contact tree with one group and its contacts, as the client's lists hold them.
    void FillTree() {
        FriendLists* lists = Client->GetFriendLists();
        lists->GetGroups()->AddGroup(MsnGroup(u"Friends", 0));
        lists->GetFL()->AddFriend(Contact("kim@mail.example", "Kim", "NLN", 0));
        lists->GetFL()->AddFriend(Contact("lee@mail.example", "Lee", "NLN", 0));
        // Lee is on the forward and the block list at once, which makes him a blocked contact; Kim
        // is on the forward list only.
        lists->GetBL()->AddFriend(Contact("lee@mail.example", "Lee", "NLN", 0));
        // The lists are filled directly, behind the page's back, so the tree has to be rebuilt
        // from them.
        Page->RefreshFriendTree();
    }
    // Clicks the shown tree item with the first text, as the user does (which also toggles it).
    void Click(const char* label) {
        // Painting comes first so that the label rectangles read below match what is on the
        // screen.
        PaintAll();
        MsnTree* tree = Page->GetTreeCtrl()->GetMsnTree();
        for (KtTVItem* item = tree->GetRoot(); item; item = KtTVItem::GetNextItem(item))
            if (FString(item->m_szLabel).ToUtf8() == label) {
                const KtRect& r = tree->GetRect();
                // Label rectangles are relative to the tree, so the tree's own corner is added;
                // two pixels more put the point inside the label and not on its edge.
                tree->OnLButtonDown(0, MAKELPARAM(r.position.x + item->m_rcLabel.position.x + 2,
                                                  r.position.y + item->m_rcLabel.position.y + 2));
                // Another item lying at that point would be selected instead; this reports it here
                // and not later as a wrong dialog.
                ASSERT_EQ(tree->GetSelectedItem(), item) << label;
                return;
            }
        FAIL() << label;
    }
    // Names the visible dialogs in index order, not in the order they were opened, so expected
    // lists must follow the dialog table.
    std::vector<std::string> ShownDialogs() const {
        std::vector<std::string> out;
        for (INT i = 0; i < MsnWnd::DialogCount; ++i)
            if (Shown(Page->GetDialog(i))) out.push_back(ClassName(Page->GetDialog(i)));
        return out;
    }
};

// Children of the page are compared by their position inside it, free-standing windows by their
// screen position. The expected values of the latter are computed from the screen size, so the
// test holds at any resolution.
TEST_F(MsnPageWndTest, TheMembersStandWhereThePageTableSays) {
    const INT SW = GJovScreenX, SH = GJovScreenY;
    auto at = [](KtWnd* w) {
        const KtRect& r = w->GetRect();
        return std::to_string(r.position.x) + "," + std::to_string(r.position.y) + " " + std::to_string(appTrunc(r.width)) +
               "x" + std::to_string(appTrunc(r.height));
    };
    auto rel = [this](KtWnd* w) { return ChildRow(w, Page); };
    EXPECT_EQ(rel(Page->GetLoginWnd()), "LoginWnd -1 0,0 256x353");
    EXPECT_EQ(rel(Page->GetVersionWnd()), "VersionWnd -1 0,0 256x353");
    EXPECT_EQ(rel(Page->GetLoadingWnd()), "LoadingWnd -1 0,0 256x353");
    EXPECT_EQ(rel(Page->GetTreeCtrl()), "MsnTreeCtrl -1 8,45 240x270");
    EXPECT_EQ(rel(Page->GetStatusWnd()), "StatusWnd -1 9,45 150x144");
    // The free-standing windows belong to the native root window.
    EXPECT_EQ(Page->GetOptionWnd()->GetParentWnd(), Root);
    // Half the width of 256 is taken from the middle of the screen: on a screen 1024 wide the
    // window starts at 512 - 128 = 384.
    EXPECT_EQ(at(Page->GetOptionWnd()), std::to_string(SW / 2 - 128) + "," + std::to_string(SH / 2 - 150) + " 256x318");
    // The alarm window touches the right edge, and its top lies exactly at the bottom edge of the
    // screen, so at rest nothing of it is visible.
    EXPECT_EQ(at(Page->GetAlarmWnd()), std::to_string(SW - 172) + "," + std::to_string(SH) + " 172x106");
    // The order is that of the dialog indices, which other tests rely on: 0 is AddFriendDialog and
    // 2 is MoveGroupDialog.
    const std::vector<std::string> dialogs = {
        "AddFriendDialog 256x108",   "RemoveFriendDialog 312x145", "MoveGroupDialog 256x108",
        "AddedConfirmDialog 420x168", "OfflineConfirmDialog 256x108", "AddGroupDialog 256x108",
        "RenameGroupDialog 256x108", "RemoveGroupDialog 256x108",  "MessageDialog 256x108",
    };
    for (INT i = 0; i < MsnWnd::DialogCount; ++i) {
        KtWnd* d = Page->GetDialog(i);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetParentWnd(), Root);
        EXPECT_EQ(ClassName(d) + " " + std::to_string(appTrunc(d->GetRect().width)) + "x" +
                      std::to_string(appTrunc(d->GetRect().height)),
                  dialogs[(size_t)i]);
        EXPECT_FALSE(Shown(d));
    }
    std::vector<std::string> buttons;
    for (INT i = 0; i < MsnWnd::ButtonCount; ++i) buttons.push_back(rel(Page->GetButton(i)));
    EXPECT_EQ(buttons, (std::vector<std::string>{"KtButton 2642 36,27 11x11 -1", "KtButton 2564 11,324 49x23 654",
                                                 "KtButton 2565 64,324 49x23 425", "KtButton 2566 117,324 49x23 993",
                                                 "KtButton 2567 171,324 76x23 994", "KtButton 2568 184,20 66x21 998"}));
}

TEST_F(MsnPageWndTest, BeforeSignInOnlyTheSignInPanelShowsAndThePageDrawsNothing) {
    // The tree and the version panel are asked for before the page is shown, to prove that they
    // still end up hidden while signed out.
    Page->GetTreeCtrl()->ShowWindow();
    Page->GetVersionWnd()->ShowWindow();
    Main->ShowWindow();
    EXPECT_TRUE(Shown(Page));
    EXPECT_TRUE(Shown(Page->GetLoginWnd()));
    // The casts give the list one element type; the members are of different window classes.
    for (KtWnd* w : {(KtWnd*)Page->GetVersionWnd(), (KtWnd*)Page->GetLoadingWnd(), (KtWnd*)Page->GetTreeCtrl(),
                     (KtWnd*)Page->GetStatusWnd()})
        EXPECT_FALSE(Shown(w)) << ClassName(w);
    for (INT i = 0; i < MsnWnd::ButtonCount; ++i) EXPECT_FALSE(Shown(Page->GetButton(i))) << i;
    EXPECT_EQ(PaintOf(Page).find("Text"), std::string::npos);
    EXPECT_EQ(PaintOf(Page).find("Texture"), std::string::npos);
}

// The nickname arrives escaped as "Sunny%20Day" and is decoded for drawing.
TEST_F(MsnPageWndTest, SignInShowsTheTreeAndButtonsAndTheHeaderDrawsStatusAndName) {
    SignIn("me@home.example", "Sunny%20Day");
    EXPECT_TRUE(Page->IsSignedIn());
    EXPECT_FALSE(Shown(Page->GetLoginWnd()));
    EXPECT_TRUE(Shown(Page->GetTreeCtrl()));
    for (INT i = 0; i < MsnWnd::ButtonCount; ++i) EXPECT_TRUE(Shown(Page->GetButton(i))) << i;
    EXPECT_EQ(Page->GetMyFriend().GetAccount().ToUtf8(), "me@home.example");
    // No notification session yet: no status, so neither icon nor label; the name is drawn.
    const std::string paint = PaintOf(Page);
    EXPECT_NE(paint.find("Sunny Day"), std::string::npos) << paint;
    // The status labels have the numbers 1015 to 1021, so this start of a label text would match
    // any of them.
    EXPECT_EQ(paint.find("(S10"), std::string::npos) << paint;
}

// Nine codes share four icons and seven labels: IDL and AWY both read 1018, and HDN looks like FLN
// with 1021, so the user sees the invisible state as offline.
TEST_F(MsnPageWndTest, TheStatusCodesPickTheHeaderIconAndLabel) {
    struct FCase {
        const TCHAR* Status;
        const char* Icon;
        INT Label;
    } cases[] = {
        {u"NLN", "msnbigicon1", 1015}, {u"BRB", "msnbigicon2", 1017}, {u"IDL", "msnbigicon2", 1018},
        {u"AWY", "msnbigicon2", 1018}, {u"LUN", "msnbigicon2", 1020}, {u"BSY", "msnbigicon3", 1016},
        {u"PHN", "msnbigicon3", 1019}, {u"FLN", "msnbigicon4", 1021}, {u"HDN", "msnbigicon4", 1021},
    };
    for (const FCase& c : cases) {
        const TCHAR* icon = nullptr;
        INT label = 0;
        ASSERT_TRUE(MsnWnd::GetStatusLook(c.Status, icon, label));
        // Only a part of the icon's name is compared, as the string may hold more than that.
        EXPECT_NE(FString(icon).ToUtf8().find(c.Icon), std::string::npos);
        EXPECT_EQ(label, c.Label);
    }
    const TCHAR* icon = nullptr;
    INT label = 0;
    // An empty or unknown code gives false, and the header then draws neither icon nor label. The
    // codes are case-sensitive, so "nln" is unknown.
    EXPECT_FALSE(MsnWnd::GetStatusLook(u"", icon, label));
    EXPECT_FALSE(MsnWnd::GetStatusLook(u"nln", icon, label));
}

TEST_F(MsnPageWndTest, ALongOwnNameIsCutWithAnEllipsis) {
    // 30 characters of 6 pixels are wider than 128 pixels: cut to 116 and ended with "...".
    SignIn("me@home.example", "abcdefghijklmnopqrstuvwxyz0123");
    const std::string paint = PaintOf(Page);
    // The 30 characters take 180 pixels. Of the 116 allowed, 19 characters use 114 and a 20th
    // would need 120, so the cut falls after "s".
    EXPECT_NE(paint.find("abcdefghijklmnopqrs..."), std::string::npos) << paint;
    EXPECT_EQ(paint.find("abcdefghijklmnopqrst"), std::string::npos) << paint;
}

TEST_F(MsnPageWndTest, SignOutShowsTheLoadingPanelForFiveSecondsThenTheSignInPanelInTheGame) {
    SignIn();
    // The game state decides what follows the loading panel: in the game the sign-in panel returns
    // by itself, while outside it the page stays empty, as the next test shows.
    Console->SetState(MsnWnd::GameStartedState);
    Page->DispatchWndMsg(KWM_NOTIFY, MsnWnd::LogoutButtonID, 0);
    EXPECT_FALSE(Page->IsSignedIn());
    EXPECT_TRUE(Shown(Page->GetLoadingWnd()));
    EXPECT_EQ(Page->GetLoadingWnd()->GetMode(), 0);
    EXPECT_FALSE(Shown(Page->GetTreeCtrl()));
    for (INT i = 0; i < MsnWnd::ButtonCount; ++i) EXPECT_FALSE(Shown(Page->GetButton(i))) << i;
    EXPECT_NE(Page->GetLogoutTimer(), 0);
    // 49 frames of 0.1 are 4.9 seconds, just short of the end. The two frames after that reach
    // 5.1, which leaves room for rounding in the summed frame times.
    Frames(49, 0.1f);
    EXPECT_TRUE(Shown(Page->GetLoadingWnd()));
    Frames(2, 0.1f);
    EXPECT_FALSE(Shown(Page->GetLoadingWnd()));
    EXPECT_TRUE(Shown(Page->GetLoginWnd()));
    // The timer id must be 0 again, since that is how the page says no sign-out is running.
    EXPECT_EQ(Page->GetLogoutTimer(), 0);
}

// A reset within the five seconds starts them again; the timer then fires once.
TEST_F(MsnPageWndTest, AResetDuringTheSignOutRestartsTheFiveSeconds) {
    Main->ShowWindow();
    Root->ResetMessenger();
    EXPECT_TRUE(Shown(Page->GetLoadingWnd()));
    Frames(30, 0.1f);
    Root->ResetMessenger();
    // Six seconds have now passed since the first reset but only three since the second, so the
    // panel still shows only if the first timer was replaced.
    Frames(30, 0.1f);
    EXPECT_TRUE(Shown(Page->GetLoadingWnd()));
    // Brings the time since the second reset to 5.1 seconds.
    Frames(21, 0.1f);
    EXPECT_FALSE(Shown(Page->GetLoadingWnd()));
    // Outside the game the tab stays empty until it is shown again.
    EXPECT_FALSE(Shown(Page->GetLoginWnd()));
    Main->ShowWindow();
    EXPECT_TRUE(Shown(Page->GetLoginWnd()));
}

// Each row presses one button and expects exactly one dialog. Without a selected contact the
// buttons answer with a message, and a selected group does not count as a contact. The old-version
// flag comes first: even with Kim selected, removing gives M1309.
TEST_F(MsnPageWndTest, TheContactButtonsFollowTheSignInTheOldVersionAndTheSelection) {
    // Signed out: nothing at all.
    Page->DispatchWndMsg(KWM_NOTIFY, MsnWnd::RemoveFriendButtonID, 0);
    EXPECT_TRUE(ShownDialogs().empty());
    SignIn();
    FillTree();
    struct FCase {
        const char* Selected;  // what is clicked first: null nothing (the cases without a selection come first)
        INT Button;
        INT Old;
        const char* Dialog;
        const char* Message;
    } cases[] = {
        {nullptr, MsnWnd::AddFriendButtonID, 0, "AddFriendDialog", ""},
        {nullptr, MsnWnd::AddFriendButtonID, 1, "MessageDialog", "M1309"},
        {nullptr, MsnWnd::RemoveFriendButtonID, 0, "MessageDialog", "M1362"},
        {nullptr, MsnWnd::BlockButtonID, 0, "MessageDialog", "M1318"},
        {nullptr, MsnWnd::MoveGroupButtonID, 0, "MessageDialog", "M1319"},
        {"Friends", MsnWnd::RemoveFriendButtonID, 0, "MessageDialog", "M1362"},
        {"Friends", MsnWnd::BlockButtonID, 0, "MessageDialog", "M1318"},
        {"Kim", MsnWnd::RemoveFriendButtonID, 0, "RemoveFriendDialog", ""},
        {"Kim", MsnWnd::RemoveFriendButtonID, 1, "MessageDialog", "M1309"},
        {"Kim", MsnWnd::MoveGroupButtonID, 0, "MoveGroupDialog", ""},
    };
    bool opened = false;
    for (const FCase& c : cases) {
        GMsnOldVersion = c.Old;
        // The group's first click opens and selects it; the contact then shows under it.
        if (c.Selected && !opened) {
            Click("Friends");
            opened = true;
        }
        if (c.Selected && std::string(c.Selected) == "Kim") Click("Kim");
        // Clears the dialog of the previous row, so that the one found afterwards was opened by
        // this button.
        for (INT i = 0; i < MsnWnd::DialogCount; ++i) Page->GetDialog(i)->HideWindow();
        Page->DispatchWndMsg(KWM_NOTIFY, c.Button, 0);
        EXPECT_EQ(ShownDialogs(), std::vector<std::string>{c.Dialog}) << c.Button << " " << (c.Selected ? c.Selected : "-");
        if (*c.Message) {
            EXPECT_EQ(Page->GetMessageDialog()->GetText().ToUtf8(), c.Message);
        }
    }
    // The flag is global and would otherwise stay with the value of the last row for whatever runs
    // next.
    GMsnOldVersion = 0;
    // The last row opened the dialog with Kim selected, and the page must have handed that contact
    // over.
    EXPECT_EQ(Cast<MoveGroupDialog>(Page->GetDialog(2))->GetFriend().GetAccount().ToUtf8(), "kim@mail.example");
}

// AddedConfirmDialog asks about someone who has added the user, so it waits for its answer while
// the other dialogs replace one another.
TEST_F(MsnPageWndTest, OpeningADialogHidesTheOthersButNotTheAddedConfirmDialog) {
    SignIn();
    Page->ShowAddedConfirmDialog(Contact("new@mail.example", "New", "NLN"));
    Page->ShowAddFriendDialog();
    Page->ShowAddGroupDialog();
    EXPECT_EQ(ShownDialogs(), (std::vector<std::string>{"AddedConfirmDialog", "AddGroupDialog"}));
    Page->ShowMessageDialog(u"Nothing to do.");
    EXPECT_EQ(ShownDialogs(), (std::vector<std::string>{"AddedConfirmDialog", "MessageDialog"}));
    Page->ShowOfflineConfirmDialog();
    EXPECT_EQ(ShownDialogs(), (std::vector<std::string>{"AddedConfirmDialog", "OfflineConfirmDialog"}));
}

// Every opener checks the sign-in first, except the one for messages, which must also work while
// signed out.
TEST_F(MsnPageWndTest, SignedOutTheOpenersDoNothingButTheMessageDialogShows) {
    // The page itself is shown, so a dialog that stays hidden does so because of the missing
    // sign-in.
    Main->ShowWindow();
    Page->ShowAddFriendDialog();
    Page->ShowRemoveFriendDialog();
    Page->ShowMoveGroupDialog(Contact("kim@mail.example", "Kim", "NLN"));
    Page->ShowAddedConfirmDialog(Contact("kim@mail.example", "Kim", "NLN"));
    Page->ShowOfflineConfirmDialog();
    Page->ShowAddGroupDialog();
    Page->ShowRenameGroupDialog();
    Page->ShowRemoveGroupDialog();
    EXPECT_TRUE(ShownDialogs().empty());
    // This form takes the number of a text and looks it up; the call with a string, used above,
    // shows the string as it is.
    Page->ShowMessageDialog(1343);
    EXPECT_EQ(ShownDialogs(), std::vector<std::string>{"MessageDialog"});
    EXPECT_EQ(Page->GetMessageDialog()->GetText().ToUtf8(), "M1343");
}

TEST_F(MsnPageWndTest, TheStatusButtonTogglesTheStatusMenu) {
    SignIn();
    Page->DispatchWndMsg(KWM_NOTIFY, MsnWnd::StatusButtonID, 0);
    EXPECT_TRUE(Shown(Page->GetStatusWnd()));
    // The menu takes the focus when it opens.
    EXPECT_TRUE(Page->GetStatusWnd()->IsFocused());
    Page->DispatchWndMsg(KWM_NOTIFY, MsnWnd::StatusButtonID, 0);
    EXPECT_FALSE(Shown(Page->GetStatusWnd()));
}

TEST_F(MsnPageWndTest, HidingThePageHidesTheFreeWindowsAndWithHideAllTheTaskBar) {
    SignIn();
    Page->ShowOptionWnd();
    Page->ShowAddFriendDialog();
    Page->ShowTaskWnd();
    Page->HideWindow();
    EXPECT_FALSE(Shown(Page->GetOptionWnd()));
    EXPECT_FALSE(Shown(Page->GetDialog(0)));
    // The task bar outlasts the page as long as GMsnHideAll is 0.
    EXPECT_TRUE(Shown(Page->GetTaskWnd()));
    GMsnHideAll = 1;
    // The page is shown again so that the second hiding starts from a visible page, this time with
    // the flag set.
    Page->ShowWindow();
    Page->HideWindow();
    EXPECT_FALSE(Shown(Page->GetTaskWnd()));
}

}  // namespace
