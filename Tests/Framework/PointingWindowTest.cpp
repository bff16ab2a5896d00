// The search for the window under a point (FindPointingWindow), as the mouse, the post-paint
// tooltip and the drop use it: the deepest window under the point, children from the top of the
// z-order, pass-through and forwarding windows, hidden and switched-out subtrees, and minimised
// windows answered by their icon.
#include "FrameworkWorld.h"

#include "KtWndHandle.h"

namespace {
class PointingWindowTest : public FrameworkTest {
protected:
    // The name of the window found under (x, y) in the native root window's subtree, "-" for none.
    std::string Found(INT x, INT y, UBOOL acceptSelf = 1) {
        KtWndHandle* h = Root->FindPointingWindow(RootWnd->GetHandle(), x, y, acceptSelf);
        return (h && h->window) ? h->window->GetWindowName().ToUtf8() : std::string("-");
    }
};

TEST_F(PointingWindowTest, DeepestShownWindowUnderThePointFromTheTopOfTheZOrder) {
    KtProbeWnd* frame = MakeWnd("Frame", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* panel = MakeWnd("Panel", 10, 10, 50, 50, KWS_VISIBLE, frame);
    MakeWnd("Button", 5, 5, 10, 10, KWS_VISIBLE, panel);
    MakeWnd("Under", 0, 0, 40, 40, KWS_VISIBLE, frame);
    MakeWnd("Over", 0, 0, 40, 40, KWS_VISIBLE, frame);
    // Panel, Under and Over overlap; a child made first stands at the head of the list (the top
    // of the z-order), so Panel's subtree is searched first.
    ASSERT_EQ(ChildOrder(frame), "Panel,Under,Over");
    const struct {
        INT x, y;
        const char* expected;
    } cases[] = {
        {17, 17, "Button"},  // Button inside Panel, over Under and Over
        {12, 12, "Panel"},   // inside Panel, beside its Button
        {5, 5, "Under"},     // outside Panel: the next child of the list, not the last one made
        {90, 90, "Frame"},   // inside Frame only
        {150, 150, "-"},     // outside every window (the native root window passes the mouse through)
    };
    for (const auto& c : cases) EXPECT_EQ(Found(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(PointingWindowTest, PassThroughHiddenAndSwitchedOutWindows) {
    // A pass-through window is never the answer, but its children are, even outside it.
    KtProbeWnd* glass = MakeWnd("Glass", 0, 0, 50, 50, KWS_VISIBLE | KWS_PASSTHROUGH);
    MakeWnd("InGlass", 10, 10, 10, 10, KWS_VISIBLE, glass);
    MakeWnd("OutsideGlass", 60, 0, 10, 10, KWS_VISIBLE, glass);
    // A window that does not forward hides children that lie outside it.
    KtProbeWnd* box = MakeWnd("Box", 100, 0, 20, 20, KWS_VISIBLE);
    MakeWnd("OutsideBox", 30, 0, 10, 10, KWS_VISIBLE, box);
    // A forwarding window (as a combo box's ancestors are) searches children outside it.
    KtProbeWnd* combo = MakeWnd("Combo", 200, 0, 20, 20, KWS_VISIBLE | KWS_FORCEDISPATCH);
    MakeWnd("OpenList", 0, 30, 20, 40, KWS_VISIBLE, combo);
    // A hidden window's shown children answer nothing, forwarding or not.
    KtProbeWnd* hidden = MakeWnd("Hidden", 300, 0, 50, 50, 0);
    MakeWnd("ShownInHidden", 0, 0, 10, 10, KWS_VISIBLE, hidden);
    KtProbeWnd* hiddenFwd = MakeWnd("HiddenForwarding", 400, 0, 50, 50, KWS_FORCEDISPATCH);
    MakeWnd("ShownInHiddenForwarding", 0, 0, 10, 10, KWS_VISIBLE, hiddenFwd);
    // A switched-out window answers nothing of its subtree.
    KtProbeWnd* away = MakeWnd("Away", 500, 0, 50, 50, KWS_VISIBLE);
    MakeWnd("InAway", 0, 0, 10, 10, KWS_VISIBLE, away);
    away->ExitState();
    // Under the switched-out window lies a plain one.
    MakeWnd("BelowAway", 500, 0, 50, 50, KWS_VISIBLE);
    EXPECT_EQ(Found(15, 15), "InGlass");
    EXPECT_EQ(Found(65, 5), "OutsideGlass");
    EXPECT_EQ(Found(40, 40), "-");  // only the glass there
    EXPECT_EQ(Found(135, 5), "-");
    EXPECT_EQ(Found(110, 10), "Box");
    EXPECT_EQ(Found(210, 50), "OpenList");
    EXPECT_EQ(Found(305, 5), "-");
    EXPECT_EQ(Found(405, 5), "-");
    EXPECT_EQ(Found(505, 5), "BelowAway");
    away->EnterState();
    EXPECT_EQ(Found(505, 5), "InAway");
    // Without acceptSelf only a minimised window's icon can answer.
    EXPECT_EQ(Found(110, 10, 0), "-");
}

TEST_F(PointingWindowTest, MinimisedWindowAnswersThroughItsIconEvenInAHiddenForwardingWindow) {
    KtProbeWnd* holder = MakeWnd("Holder", 0, 0, 200, 200, KWS_FORCEDISPATCH);
    KtProbeWnd* tool = MakeWnd("Tool", 100, 100, 60, 60, KWS_VISIBLE | KWS_ICONABLE, holder);
    ASSERT_NE(tool->GetIcon(), nullptr);
    tool->GetIcon()->SetWindowName(u"ToolIcon");
    tool->GetIcon()->SetPosition(10, 10, 32, 32, 0, 0, 0);
    const KtRect icon = tool->GetIcon()->GetRect();
    const INT ix = icon.position.x + 4, iy = icon.position.y + 4;
    // Not minimised: the holder is hidden, so nothing in it answers.
    EXPECT_EQ(Found(ix, iy), Found(ix, iy, 0));
    EXPECT_NE(Found(ix, iy), "Tool");
    tool->MinimizeWindow();
    ASSERT_TRUE(tool->IsMinimizedWindow());
    // The icon is searched as a window of its own (accepting itself) wherever its owner lies.
    EXPECT_EQ(Found(ix, iy), "ToolIcon");
    EXPECT_EQ(Found(ix, iy, 0), "ToolIcon");
    // Beside the icon the minimised (hidden) window answers nothing.
    EXPECT_NE(Found(icon.position.x + 40, icon.position.y + 40), "Tool");
    tool->MaximizeWindow();
    EXPECT_NE(Found(ix, iy), "ToolIcon");
}
}  // namespace
