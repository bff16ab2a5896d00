#include "FrameworkWorld.h"

#include "KtFrameWnd.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {
class PaintTest : public FrameworkTest {
protected:
    std::string Paint() {
        World->Canvas->ClearCalls();
        KtProbeWnd::Journal().clear();
        Root->SetGDevice(World->Canvas);
        EXPECT_EQ(Dispatch(WM_PAINT, 0, 0), 0);
        Root->ReleaseGDevice();
        return JournalText();
    }
    std::string Calls(ECanvasOp op) const {
        std::string s;
        for (const FString& line : World->Canvas->Describe(op)) s += (s.empty() ? "" : "; ") + line.ToUtf8();
        return s;
    }
};

TEST_F(PaintTest, ParentsFirstChildrenBottomToTopBaseClipRestored) {
    KtProbeWnd* p1 = MakeWnd("P1", 100, 100, 200, 200, KWS_VISIBLE);
    KtProbeWnd* c1 = MakeWnd("C1", 100, 100, 60, 60, KWS_VISIBLE, p1);
    KtProbeWnd* c2 = MakeWnd("C2", 10, 10, 50, 50, KWS_VISIBLE, p1);
    MakeWnd("G", 40, 40, 30, 30, KWS_VISIBLE, c2);
    MakeWnd("P2", 0, 0, 50, 50, KWS_VISIBLE);
    KtProbeWnd* t2 = MakeTopWnd("T2", 600, 0, 100, 100, KWS_VISIBLE);
    MakeWnd("T2C", 5, 5, 10, 10, KWS_VISIBLE, t2);
    MakeTopWnd("Hidden", 0, 0, 100, 100, 0);
    c2->SetsBaseClip = 1;
    (void)c1;

    EXPECT_EQ(Paint(), "P2 paint; P1 paint; C2 paint; G paint; C1 paint; T2 paint; T2C paint");
    // G is clipped to C2's base clip; C1, painted after C2, has its whole rectangle again.
    EXPECT_EQ(Calls(CANVAS_Clip),
              "Clip 0,0 50x50; Clip 100,100 200x200; Clip 110,110 50x50; Clip 150,150 10x10; "
              "Clip 200,200 60x60; Clip 600,0 100x100; Clip 605,5 10x10");
    KtRect r;
    EXPECT_FALSE(Root->GetGDevice()->IsUseBaseClip(r));
    EXPECT_EQ(World->Canvas->Count(CANVAS_FillRect), 7);
}

TEST_F(PaintTest, WindowsGoneSinceTheLastPassAreNotPaintedAgain) {
    // Each pass checks every window; a window deleted (still registered) or unregistered
    // after one pass is skipped by the next, however recently it was found alive.
    KtProbeWnd* p = MakeWnd("P", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* gone = MakeWnd("Gone", 0, 0, 10, 10, KWS_VISIBLE, p);
    MakeWnd("Kept", 20, 0, 10, 10, KWS_VISIBLE, p);
    KtProbeWnd* left = MakeWnd("Left", 40, 0, 10, 10, KWS_VISIBLE, p);
    EXPECT_EQ(Paint(), "P paint; Left paint; Kept paint; Gone paint");
    EXPECT_EQ(Paint(), "P paint; Left paint; Kept paint; Gone paint");

    delete gone;
    EXPECT_EQ(Paint(), "P paint; Left paint; Kept paint");

    KtWndHandle* lh = left->GetHandle();
    p->UnRegisterChildWindow(lh);
    EXPECT_FALSE(Root->IsRegistered(lh));
    delete left;
    EXPECT_EQ(Paint(), "P paint; Kept paint");
}

TEST_F(PaintTest, HiddenAndSwitchedOutWindowsPaintNothing) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 50, 50, 0);
    MakeWnd("AChild", 0, 0, 10, 10, KWS_VISIBLE, a);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 50, 50, KWS_VISIBLE);
    EXPECT_EQ(Paint(), "B paint");
    b->ExitState();
    EXPECT_EQ(Paint(), "");
    b->EnterState();
    RootWnd->ExitState();
    EXPECT_EQ(Paint(), "");
    // A paint message to a hidden window is answered without painting.
    EXPECT_EQ(a->DispatchWndMsg(WM_PAINT, (WPARAM)Root->GetGDevice(), 0), 1);
    EXPECT_TRUE(KtProbeWnd::Journal().empty());
}

TEST_F(PaintTest, TransparencyHalvesAllButTheHeadAndFullAlphaWindows) {
    GIsTransparencyMode = 1;
    MakeWnd("Head", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* second = MakeWnd("Second", 0, 0, 10, 10, KWS_VISIBLE);
    MakeWnd("Full", 0, 0, 10, 10, KWS_VISIBLE | KWS_ALWAYSFULLALPHA);
    second->SetAlpha(200, 0.f, 1);
    KtProbeWnd::NoteAlpha = 1;
    EXPECT_EQ(Paint(), "Full paint 255; Second paint 100; Head paint 255");
    KtGDevice* d = Root->GetGDevice();
    EXPECT_EQ(d->GetFinalAlpha(255), 255);  // restored after the pass
    EXPECT_FALSE(d->GetTransparency());
    EXPECT_EQ(d->GetFinalAlpha(128), 128);
    GIsTransparencyMode = 0;
}

TEST_F(PaintTest, DebugBoxesAndNames) {
    KtProbeWnd* a = MakeWnd("Named", 10, 20, 30, 40, KWS_VISIBLE);
    MakeWnd("", 0, 0, 5, 5, KWS_VISIBLE);
    GQxShowWindowBox = 1;
    GQxShowWindowName = 2;
    a->SetFocus();
    Paint();
    EXPECT_EQ(World->Canvas->Count(CANVAS_Line), 8);  // two boxes of four lines
    const std::string lines = Calls(CANVAS_Line);
    EXPECT_NE(lines.find("Line 10,20 -> 40,20 color=FFFF0000"), std::string::npos) << lines;
    const std::string texts = Calls(CANVAS_Text);
    EXPECT_NE(texts.find("Text 10,20 color=FFFF0000 \"Named(10,20,30.000000,40.000000)\""), std::string::npos)
        << texts;
    GQxShowWindowBox = 0;
    GQxShowWindowName = 0;
}

// The names and boxes of the debug display cover the whole screen: each is drawn inside the clip
// that is in effect when it is drawn, whatever clip the last painted window (or a base clip) left.
TEST_F(PaintTest, EveryDebugNameAndBoxIsDrawnInsideTheClip) {
    KtProbeWnd* outer = MakeWnd("Outer", 0, 0, 200, 200, KWS_VISIBLE);
    KtProbeWnd* clipper = MakeWnd("Clipper", 10, 10, 40, 40, KWS_VISIBLE, outer);
    MakeWnd("Inside", 5, 5, 10, 10, KWS_VISIBLE, clipper);
    MakeWnd("Far", 600, 500, 50, 50, KWS_VISIBLE);
    KtProbeWnd* top = MakeTopWnd("Top", 800, 10, 100, 100, KWS_VISIBLE);
    MakeWnd("TopChild", 10, 10, 20, 20, KWS_VISIBLE, top);
    clipper->SetsBaseClip = 1;
    GQxShowWindowName = 1;
    GQxShowWindowBox = 1;
    Paint();
    std::vector<std::string> shown;
    int boxesInside = 0, lines = 0;
    INT cx = 0, cy = 0, cw = 0, ch = 0;
    auto inside = [&](INT x, INT y) { return x >= cx && y >= cy && x < cx + cw && y < cy + ch; };
    for (const FCanvasCall& c : World->Canvas->Calls) {
        if (c.Op == CANVAS_Clip) cx = c.X, cy = c.Y, cw = c.W, ch = c.H;
        if (c.Op == CANVAS_Text && inside(c.X, c.Y)) shown.push_back(c.Text.ToUtf8());
        if (c.Op == CANVAS_Line) ++lines, boxesInside += inside(c.X, c.Y) ? 1 : 0;
    }
    std::sort(shown.begin(), shown.end());
    // The root's own children and the second top-level window's child; the top-level windows
    // themselves are the walks' starting points.
    EXPECT_EQ(shown, (std::vector<std::string>{"Clipper", "Far", "Inside", "Outer", "TopChild"}));
    EXPECT_EQ(lines, 20);
    EXPECT_EQ(boxesInside, lines);
    // The base clip of the painted windows is as it was before the pass.
    KtRect r;
    EXPECT_FALSE(Root->GetGDevice()->IsUseBaseClip(r));
    GQxShowWindowBox = 0;
    GQxShowWindowName = 0;
}
}  // namespace

// After each paint pass the tooltip of the window under the mouse draws (the post-paint message
// goes to the nearest window with the tooltip style at or above it). The window is found again
// after anything that can change which one it is, whether or not the mouse moved.
TEST_F(PaintTest, TheTooltipPostPaintFollowsTheWindowUnderTheMouseThroughEveryChange) {
    KtProbeWnd* left = MakeWnd("Left", 0, 0, 100, 100, KWS_VISIBLE | KWS_TOOLTIP);
    // Without the style of its own: the tooltip shown over it is its parent's.
    KtProbeWnd* inner = MakeWnd("Inner", 10, 10, 20, 20, KWS_VISIBLE, left);
    KtProbeWnd* right = MakeWnd("Right", 200, 0, 100, 100, KWS_VISIBLE | KWS_TOOLTIP);
    KtFrameWnd* frame = KtProbeWnd::PlaceTestWnd(ConstructObject<KtFrameWnd>(), "Frame", 400, 0, 100, 100,
                                                 KWS_VISIBLE, RootWnd);
    MakeWnd("InFrame", 10, 10, 50, 50, KWS_VISIBLE | KWS_TOOLTIP, frame);
    KtProbeWnd* icon = MakeWnd("Icon", 700, 0, 10, 10, KWS_VISIBLE | KWS_TOOLTIP);
    KtProbeWnd* made = nullptr;
    // Only the tooltips are noted.
    KtProbeWnd::Notes = 0;
    KtProbeWnd::MessageHook = [](KtProbeWnd& probe, UINT message, WPARAM, LPARAM) -> std::optional<INT> {
        if (message != KWM_POSTPAINT) return std::nullopt;
        probe.Note("tooltip");
        return 1;
    };
    const auto mouse = [this](INT x, INT y) {
        World->Viewport->MouseX = (FLOAT)x;
        World->Viewport->MouseY = (FLOAT)y;
    };
    const struct {
        const char* change;
        std::function<void()> act;
        const char* tooltip;
    } steps[] = {
        {"the mouse over the left window's child", [&] { mouse(15, 15); }, "Left tooltip"},
        {"nothing", [] {}, "Left tooltip"},
        {"the mouse over the right window", [&] { mouse(250, 50); }, "Right tooltip"},
        {"the right window moved from under the mouse", [&] { right->MoveWindow(-200, 0, 0.f); }, ""},
        // The two windows now lie on each other; the one made first is at the top of the z-order.
        {"the mouse after it", [&] { mouse(50, 50); }, "Left tooltip"},
        {"the right window brought to the top", [&] { RootWnd->SetHeadWindow(right->GetHandle()); }, "Right tooltip"},
        {"the right window hidden", [&] { right->HideWindow(); }, "Left tooltip"},
        {"and shown", [&] { right->ShowWindow(); }, "Right tooltip"},
        {"the right window lets the mouse through", [&] { right->AddWindowStyle(KWS_PASSTHROUGH); }, "Left tooltip"},
        {"and no longer", [&] { right->RemoveWindowStyle(KWS_PASSTHROUGH); }, "Right tooltip"},
        {"the right window switched out", [&] { right->ExitState(); }, "Left tooltip"},
        {"and in again", [&] { right->EnterState(); }, "Right tooltip"},
        // A window made last stands at the bottom of the z-order.
        {"a window made under both", [&] { made = MakeWnd("Made", 40, 40, 20, 20, KWS_VISIBLE | KWS_TOOLTIP); },
         "Right tooltip"},
        {"that window brought to the top", [&] { RootWnd->SetHeadWindow(made->GetHandle()); }, "Made tooltip"},
        {"that window destroyed", [&] { delete made; }, "Right tooltip"},
        {"the right window moved back", [&] { right->MoveWindow(200, 0, 0.f); }, "Left tooltip"},
        {"the left window's child took the style", [&] { inner->AddWindowStyle(KWS_TOOLTIP); }, "Left tooltip"},
        {"the mouse over that child", [&] { mouse(15, 15); }, "Inner tooltip"},
        // A minimised window answers through its icon, or itself, but never its children.
        {"the left window made iconable", [&] { left->AddWindowStyle(KWS_ICONABLE); }, "Inner tooltip"},
        {"the left window minimised (its icon shown elsewhere)", [&] { left->SetIcon(icon); }, "Left tooltip"},
        {"its icon taken away", [&] { left->SetIcon(nullptr); }, "Inner tooltip"},
        {"the mouse over the frame window's child", [&] { mouse(450, 50); }, "InFrame tooltip"},
        // A frame window counts as hidden while its hiding transition runs.
        {"the frame window's hiding transition", [&] { frame->SetShowHideTransitionState(2); }, ""},
        {"the transition over", [&] { frame->SetShowHideTransitionState(0); }, "InFrame tooltip"},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(Paint(), step.tooltip) << step.change;
    }
    KtProbeWnd::MessageHook = nullptr;
}
