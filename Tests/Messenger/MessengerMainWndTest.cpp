// The messenger main window: its place in the native root window, its title bar and tabs, its
// icon while minimised, and the console's ways to it (the toggle, the restart that signs the
// messenger out, the game friend packets).
#include "KtDialogBoxInfo.h"
#include "KtFrameCtrl.h"
#include "KtGaraDialogBox.h"
#include "KtIcon.h"
#include "KtTabControl.h"
#include "LoadingWnd.h"
#include "MsnPageWorld.h"
#include "NativeCall.h"
#include "QxFriendWnd.h"
#include "UUIScript.h"

namespace {

class MessengerMainWndTest : public MsnPageTest {
protected:
    KtIcon* Icon() const { return Cast<KtIcon>(Main->GetIcon()); }
};

TEST_F(MessengerMainWndTest, TheNativeRootWindowMakesItHiddenWithItsPagesAndTabs) {
    EXPECT_EQ(Main->GetParentWnd(), Root);
    EXPECT_EQ(ChildRow(Main, Root), "MessengerWnd -1 384,180 256x401");
    EXPECT_FALSE(Shown(Main));
    EXPECT_EQ(Main->GetWindowStyle() & 0x3001u, 0x3001u);
    EXPECT_EQ(Main->GetSavePosition(), 1);
    // The icon of its minimised form comes first, made by the window itself for its style.
    EXPECT_EQ(ChildRows(Main), (std::vector<std::string>{"KtIcon 15 0,0 32x32", "KtFrameCtrl 2563 0,0 256x20", "MsnWnd -1 0,48 256x353",
                                                         "QxFriendWnd -1 0,48 256x353", "KtTabControl 2562 12,25 224x41"}));
    EXPECT_EQ(Main->GetFrameCtrl(), ChildById(Main, MessengerWnd::TitleBarID));
    EXPECT_EQ(Cast<KtFrameCtrl>(Main->GetFrameCtrl())->GetDrawnTitle().ToUtf8(), "S999");
    KtTabControl* tabs = Main->GetTabControl();
    ASSERT_EQ(tabs->GetTabCount(), 2);
    EXPECT_EQ(tabs->GetTarget(0), Page);
    EXPECT_EQ(tabs->GetTarget(1), Main->GetQxFriendWnd());
    // Shown, the selected page shows and the other hides.
    Main->ShowWindow();
    EXPECT_TRUE(Shown(Page));
    EXPECT_FALSE(Shown(Main->GetQxFriendWnd()));
    tabs->SetTopOrder(1, false);
    EXPECT_FALSE(Shown(Page));
    EXPECT_TRUE(Shown(Main->GetQxFriendWnd()));
}

TEST_F(MessengerMainWndTest, TheToggleShowsAndHidesIt) {
    Root->ToggleMessengerWnd();
    EXPECT_TRUE(Shown(Main));
    FScriptCall call;
    UUIScript* script = ConstructObject<UUIScript>();
    EXPECT_TRUE(CallNative(script, u"ToggleMsnWindow", call).ConsumedAll());
    EXPECT_FALSE(Shown(Main));
}

// Minimised, the window becomes its icon with the picture of the own status; shown again, it
// stands where the icon stood.
TEST_F(MessengerMainWndTest, MinimisedItBecomesAnIconThatFollowsTheStatus) {
    Main->ShowWindow();
    ASSERT_NE(Icon(), nullptr);
    Main->MinimizeWindow();
    EXPECT_FALSE(Shown(Main));
    EXPECT_TRUE(Shown(Icon()));
    EXPECT_EQ(Icon()->GetTitle().ToUtf8(), "S999");
    EXPECT_EQ(Icon()->IsTitleAbove(), 0);
    EXPECT_FALSE(Main->IsMiniIconEnabled());
    // Back from the icon (dragged elsewhere meanwhile): at the icon's place, at full size.
    Icon()->SetPosition(216, 320, 0, 0, 0, 0, 0);
    ASSERT_EQ(Icon()->GetRect().position.x, 600);
    Main->MaximizeWindow();
    EXPECT_TRUE(Shown(Main));
    EXPECT_FALSE(Shown(Icon()));
    EXPECT_EQ(Main->GetRect().position.x, 600);
    EXPECT_EQ(Main->GetRect().position.y, 500);
    EXPECT_EQ(appTrunc(Main->GetRect().width), 256);
    EXPECT_EQ(appTrunc(Main->GetRect().height), 401);
    // A plain show afterwards leaves it where it is.
    Main->HideWindow();
    Main->ShowWindow();
    EXPECT_EQ(Main->GetRect().position.x, 600);
    EXPECT_EQ(Main->GetRect().position.y, 500);
    struct FCase {
        const TCHAR* Status;
        const char* Picture;  // null: outside the table
    } cases[] = {{u"NLN", "msnminimumicon1"}, {u"AWY", "msnminimumicon3"}, {u"PHN", "msnminimumicon2"},
                 {u"HDN", "msnminimumicon4"}, {u"", "msnminiicon5"},       {u"XYZ", nullptr}};
    for (const FCase& c : cases) {
        const TCHAR* picture = MessengerWnd::MiniIconOf(c.Status);
        if (!c.Picture)
            EXPECT_EQ(picture, nullptr);
        else
            EXPECT_NE(FString(picture).ToUtf8().find(c.Picture), std::string::npos) << c.Picture;
    }
}

TEST_F(MessengerMainWndTest, MinimisedOffTheLeftEdgeTheIconStaysOnTheScreen) {
    Main->ShowWindow();
    Main->SetPosition(-40, 100, 0, 0, 0, 0, 0);
    Icon()->SetPosition(0, 300, 0, 0, 0, 0, 0);
    ASSERT_EQ(Icon()->GetRect().position.x, -40);
    Main->MinimizeWindow();
    EXPECT_EQ(Icon()->GetRect().position.x, 0);
}

// The restart (the script native and the system dialog's kind 27) signs the messenger out and
// hides its window.
TEST_F(MessengerMainWndTest, ARestartSignsTheMessengerOutAndHidesIt) {
    SignIn();
    Console->RestartGame();
    EXPECT_FALSE(Page->IsSignedIn());
    EXPECT_FALSE(Shown(Main));
    EXPECT_EQ(Page->GetLoadingWnd()->GetMode(), 0);
    EXPECT_NE(Page->GetLogoutTimer(), 0);
    EXPECT_EQ(Sent(), std::vector<std::string>{"RequestRestart(())"});
    // The dialog's OK does the same.
    SignIn();
    KtDialogBoxInfo info;
    info.Kind = 27;
    info.SetMessage(u"Restart?");
    Console->ShowDialogBox(info);
    KtGaraDialogBox* box = Root->GetDialogBox(1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetKind(), 27);
    // The restart also hides the system menu, which this world has none of.
    Log->ExpectLine(u"mismatched window name : SystemMenuWnd");
    box->OnOKBtnClick();
    EXPECT_FALSE(Page->IsSignedIn());
    EXPECT_FALSE(Shown(Main));
}

}  // namespace
