// The scroll window: its bar of three parts with ids from one counter, scrolling by arrows, keys,
// the wheel and the thumb, the range from the scrollable height, scroll-area mode that moves and
// clips the children, the mark on the frame window that holds it, and the scroll native.
#include "ControlsWorld.h"

#include "KtButton.h"
#include "KtFrameWnd.h"
#include "KtHtmlViewer.h"
#include "KtPushButton.h"
#include "KtScrollWnd.h"
#include "KtSliderBar.h"
#include "UWindowHandle.h"

namespace {

// The window stands at (10, 10) of the host, which is at (100, 50): screen (110, 60), 100 x 200.
class ScrollWndTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Scroll = Place(ConstructObject<KtScrollWnd>(), "Scroll", 10, 10, 100, 200);
    }
    // Sends the wheel with the delta to the window.
    INT Wheel(INT delta) { return Scroll->DispatchWndMsg(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(SWORD)delta), 0); }
    // The position of a window relative to the scroll window.
    static std::string At(KtWnd* part, KtWnd* owner) {
        KtRect r = part->GetRect(), o = owner->GetRect();
        return std::to_string(r.position.x - o.position.x) + "," + std::to_string(r.position.y - o.position.y) + " " +
               std::to_string(appTrunc(r.width)) + "x" + std::to_string(appTrunc(r.height));
    }
    KtScrollWnd* Scroll = nullptr;
};

TEST_F(ScrollWndTest, EachScrollWindowTakesThreeIdsFromOneCounterForItsBar) {
    EXPECT_EQ(Scroll->GetUpButtonID(), 0x1200);
    EXPECT_EQ(Scroll->GetDownButtonID(), 0x1201);
    EXPECT_EQ(Scroll->GetSliderID(), 0x1202);
    EXPECT_EQ(Scroll->GetUpButton()->GetControlID(), 0x1200);
    EXPECT_EQ(Scroll->GetSlider()->GetControlID(), 0x1202);
    KtScrollWnd* second = Place(ConstructObject<KtScrollWnd>(), "Second", 200, 10, 50, 50);
    EXPECT_EQ(second->GetUpButtonID(), 0x1203);
    EXPECT_EQ(second->GetDownButtonID(), 0x1204);
    EXPECT_EQ(second->GetSliderID(), 0x1205);
    // Windows derived from it count too.
    KtHtmlViewer* viewer = Place(ConstructObject<KtHtmlViewer>(), "Html", 0, 100, 80, 80);
    EXPECT_EQ(viewer->GetUpButtonID(), 0x1206);
    EXPECT_EQ(viewer->GetSliderID(), 0x1208);
}

TEST_F(ScrollWndTest, TheBarStandsOnTheRightEdgeAndFollowsTheSize) {
    EXPECT_EQ(At(Scroll->GetUpButton(), Scroll), "85,0 15x15");
    EXPECT_EQ(At(Scroll->GetDownButton(), Scroll), "85,185 15x15");
    EXPECT_EQ(At(Scroll->GetSlider(), Scroll), "85,15 15x170");
    EXPECT_EQ(Scroll->GetUpButton()->GetParentWnd(), Scroll);
    Scroll->SetWindowSize(60, 120);
    EXPECT_EQ(At(Scroll->GetUpButton(), Scroll), "45,0 15x15");
    EXPECT_EQ(At(Scroll->GetDownButton(), Scroll), "45,105 15x15");
    EXPECT_EQ(At(Scroll->GetSlider(), Scroll), "45,15 15x90");
    // An owner's wider bar (set before the window is created).
    KtScrollWnd* wide = ConstructObject<KtScrollWnd>();
    wide->SetScrollBarSize(16);
    Place(wide, "Wide", 200, 10, 100, 200);
    EXPECT_EQ(At(wide->GetUpButton(), wide), "84,0 16x16");
    EXPECT_EQ(At(wide->GetDownButton(), wide), "84,184 16x16");
    EXPECT_EQ(At(wide->GetSlider(), wide), "84,16 16x168");
    // The repeat time of both arrows.
    Scroll->SetScrollButtonTime(40);
    EXPECT_EQ(Scroll->GetUpButton()->GetAutoHitTime(), 40);
    EXPECT_EQ(Scroll->GetDownButton()->GetAutoHitTime(), 40);
}

TEST_F(ScrollWndTest, TheWheelScrollsThreeLineStepsPerNotch) {
    Scroll->SetMaxHeight(1000);  // minimum offset -800
    ASSERT_EQ(Scroll->GetMinOffset(), -800);
    struct Step {
        INT Delta, Offset, Change;
    } steps[] = {
        {-240, -90, 90},    // six line steps
        {-119, -90, 0},     // below one notch: nothing
        {119, -90, 0},
        {120, -45, -45},
        {360, 0, -45},      // limited to the top
        {240, 0, 0},        // at the top
        {-1200, -450, 450},
        {-2400, -800, 350}, // limited to the bottom
        {-120, -800, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Delta);
        EXPECT_EQ(Wheel(s.Delta), 1);  // always consumed
        EXPECT_EQ(Scroll->GetScrollOffset(), s.Offset);
        EXPECT_EQ(Scroll->GetLastChange(), s.Change);
        EXPECT_EQ(Scroll->GetSlider()->GetCurrentPos(), -s.Offset);
    }
}

TEST_F(ScrollWndTest, KeysScrollByPageAndLineAndStayConsumedAtTheLimits) {
    Scroll->SetMaxHeight(400);  // minimum offset -200
    struct Step {
        INT Key, Answer, Offset;
    } steps[] = {
        {VK_NEXT, 1, -100}, {VK_DOWN, 1, -115}, {VK_NEXT, 1, -200}, {VK_NEXT, 1, -200}, // at the bottom, still consumed
        {VK_DOWN, 1, -200}, {VK_UP, 1, -185},   {VK_HOME, 0, -185}, {VK_END, 0, -185},
        {VK_LEFT, 0, -185}, {VK_RIGHT, 0, -185}, {VK_PRIOR, 1, -85}, {VK_PRIOR, 1, 0},
        {VK_UP, 1, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Key);
        EXPECT_EQ(Scroll->DispatchWndMsg(WM_KEYDOWN, s.Key, 0), s.Answer);
        EXPECT_EQ(Scroll->GetScrollOffset(), s.Offset);
        EXPECT_EQ(Scroll->GetSlider()->GetCurrentPos(), -s.Offset);
    }
}

TEST_F(ScrollWndTest, ArrowButtonsStepOneLineAndTheThumbRoundsUpToWholeLines) {
    Scroll->SetMaxHeight(400);
    const INT up = Scroll->GetUpButtonID(), down = Scroll->GetDownButtonID(), slider = Scroll->GetSliderID();
    struct Step {
        INT Id, Position, Offset, Change;
    } steps[] = {
        {up, 0, 0, 0},          // at the top
        {down, 0, -15, 15},
        {down, 0, -30, 15},
        {slider, 1, -15, -15},  // rounded up to one line step, not 1
        {slider, 15, -15, 0},
        {slider, 16, -30, 15},
        {slider, 200, -200, 170},
        {slider, 500, -200, 0}, // limited to the bottom
        {down, 0, -200, 0},
        {up, 0, -185, -15},
        {slider, 0, 0, -185},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.Id << " " << s.Position);
        EXPECT_EQ(Scroll->DispatchWndMsg(KWM_NOTIFY, s.Id, s.Position), 1);
        EXPECT_EQ(Scroll->GetScrollOffset(), s.Offset);
        EXPECT_EQ(Scroll->GetLastChange(), s.Change);
    }
    // Another control's notification is not the window's.
    EXPECT_EQ(Scroll->DispatchWndMsg(KWM_NOTIFY, 0x55, 3), 0);
    // A held arrow button reaches the window through its own press.
    Scroll->GetDownButton()->OnLButtonDown(MK_LBUTTON, 0);
    Scroll->GetDownButton()->OnLButtonUp(0, 0);
    EXPECT_EQ(Scroll->GetScrollOffset(), -15);
    EXPECT_EQ(Scroll->GetSlider()->GetCurrentPos(), 15);
}

TEST_F(ScrollWndTest, ALineStepOfZeroIsKeptAtOneSoTheThumbNeverDividesByZero) {
    Scroll->SetMaxHeight(400);
    Scroll->SetLineStep(0);
    EXPECT_EQ(Scroll->GetLineStep(), 1);
    Scroll->OnScrollMove(7);
    EXPECT_EQ(Scroll->GetScrollOffset(), -7);
    Scroll->SetLineStep(-4);
    EXPECT_EQ(Scroll->GetLineStep(), 1);
}

TEST_F(ScrollWndTest, ContentThatFitsHidesTheSliderAndNeverScrolls) {
    Scroll->SetMaxHeight(150);
    EXPECT_EQ(Scroll->GetMinOffset(), 0);
    EXPECT_FALSE(Scroll->GetSlider()->IsShowWindow(0));
    EXPECT_TRUE(Scroll->GetUpButton()->IsShowWindow(0));
    EXPECT_TRUE(Scroll->GetDownButton()->IsShowWindow(0));
    Wheel(-240);
    Scroll->DispatchWndMsg(WM_KEYDOWN, VK_NEXT, 0);
    Scroll->DispatchWndMsg(KWM_NOTIFY, Scroll->GetDownButtonID(), 0);
    Scroll->OnScrollMove(30);
    EXPECT_EQ(Scroll->GetScrollOffset(), 0);
}

TEST_F(ScrollWndTest, AHiddenBarStaysHiddenWhenShownButTheSliderComesBackForTallContent) {
    Scroll->ShowScrollBar(0);
    EXPECT_FALSE(Scroll->IsScrollBarShown());
    EXPECT_FALSE(Scroll->GetSlider()->IsShowWindow(0));
    Scroll->HideWindow();
    Scroll->ShowWindow();
    EXPECT_FALSE(Scroll->GetUpButton()->IsShowWindow(0));
    EXPECT_FALSE(Scroll->GetSlider()->IsShowWindow(0));
    Scroll->SetMaxHeight(800);
    EXPECT_TRUE(Scroll->GetSlider()->IsShowWindow(0));
    EXPECT_FALSE(Scroll->GetUpButton()->IsShowWindow(0));
    EXPECT_FALSE(Scroll->GetDownButton()->IsShowWindow(0));
    Scroll->ShowScrollBar(1);
    EXPECT_TRUE(Scroll->GetUpButton()->IsShowWindow(0));
}

TEST_F(ScrollWndTest, SecondMaxHeightGoesBackToTheTopWhenTheThumbEndsLow) {
    Scroll->SetMaxHeight(400);  // thumb 85 on a bar of 170
    Scroll->DispatchWndMsg(WM_KEYDOWN, VK_NEXT, 0);
    Scroll->DispatchWndMsg(WM_KEYDOWN, VK_NEXT, 0);  // the bottom: the thumb ends at 170
    ASSERT_EQ(Scroll->GetScrollOffset(), -200);
    Scroll->SetMaxHeight2(1000);  // 170 is not below 200 - 30: the range is set
    EXPECT_EQ(Scroll->GetSlider()->GetTotal(), 1000);
    Scroll->SetMaxHeight(400);
    Scroll->GetSlider()->SetPosition(200);
    // A smaller window leaves the thumb where it was, now ending below the bar (150 - 30).
    Scroll->SetWindowSize(100, 150);
    Scroll->SetMaxHeight2(1000);
    EXPECT_EQ(Scroll->GetScrollOffset(), 0);
    EXPECT_EQ(Scroll->GetMinOffset(), 0);
    EXPECT_EQ(Scroll->GetSlider()->GetCurrentPos(), 0);
    EXPECT_EQ(Scroll->GetSlider()->GetTotal(), 400);  // no new range
    // With the thumb high the range is set, also for content that fits.
    Scroll->SetMaxHeight2(1000);
    EXPECT_EQ(Scroll->GetMinOffset(), -850);
    EXPECT_EQ(Scroll->GetSlider()->GetTotal(), 1000);
    Scroll->SetMaxHeight2(100);
    EXPECT_EQ(Scroll->GetMinOffset(), 0);
    EXPECT_EQ(Scroll->GetSlider()->GetTotal(), 100);
    EXPECT_EQ(Scroll->GetSlider()->GetVisible(), 150);
}

TEST_F(ScrollWndTest, AScrollAreaMovesItsChildrenByTheSliderChangeAndClipsThem) {
    Scroll->SetMaxHeight(600);
    Scroll->SetBaseClip(1);
    KtProbeWnd* low = KtProbeWnd::Make("Low", 5, 180, 50, 40, KWS_VISIBLE, Scroll);  // across the bottom edge
    KtProbeWnd::Notes = KtProbeWnd::NOTE_Paint | KtProbeWnd::NOTE_PaintFill;
    // The first paint arranges; nothing has scrolled yet, so nothing moves.
    std::string clips = Paint(CANVAS_Clip);
    EXPECT_EQ(At(low, Scroll), "5,180 50x40");
    EXPECT_NE(clips.find("Clip 110,60 100x200"), std::string::npos);  // the window's own clip
    EXPECT_NE(clips.find("Clip 115,240 50x20"), std::string::npos);   // the child cut off at the edge
    Scroll->SetScrollPosition(100);
    EXPECT_EQ(Scroll->GetScrollOffset(), -105);  // 100 rounded up to whole line steps
    EXPECT_EQ(At(low, Scroll), "5,80 50x40");    // moved by the slider's change
    EXPECT_NE(Paint(CANVAS_Clip).find("Clip 115,140 50x40"), std::string::npos);
    EXPECT_EQ(At(Scroll->GetSlider(), Scroll), "85,15 15x170");  // the bar does not move
    Scroll->DispatchWndMsg(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(Scroll->GetSlider()->GetCurrentPos(), 90);
    EXPECT_EQ(At(low, Scroll), "5,90 50x40");
    // Outside scroll-area mode the children stay where they are.
    Scroll->SetBaseClip(0);
    Scroll->DispatchWndMsg(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(At(low, Scroll), "5,90 50x40");
}

TEST_F(ScrollWndTest, TheNearestFrameWindowAboveAScrollWindowIsMarked) {
    KtFrameWnd* frame =
        KtProbeWnd::PlaceTestWnd(ConstructObject<KtFrameWnd>(), "Form", 0, 0, 300, 300, KWS_VISIBLE, RootWnd);
    KtButton* inside = KtProbeWnd::PlaceTestWnd(ConstructObject<KtButton>(), "Panel", 0, 0, 200, 200, KWS_VISIBLE, frame);
    EXPECT_FALSE(frame->GetWindowStyle() & KWS_HASSCROLLWND);
    KtProbeWnd::PlaceTestWnd(ConstructObject<KtScrollWnd>(), "List", 0, 0, 100, 100, KWS_VISIBLE, inside);
    EXPECT_TRUE(frame->GetWindowStyle() & KWS_HASSCROLLWND);
    // A scroll window without a frame window above it marks nothing.
    EXPECT_FALSE(Host->GetWindowStyle() & KWS_HASSCROLLWND);
    EXPECT_FALSE(RootWnd->GetWindowStyle() & KWS_HASSCROLLWND);
    // Another window marks nothing either.
    KtFrameWnd* plain =
        KtProbeWnd::PlaceTestWnd(ConstructObject<KtFrameWnd>(), "Plain", 0, 0, 100, 100, KWS_VISIBLE, RootWnd);
    KtProbeWnd::Make("Child", 0, 0, 10, 10, KWS_VISIBLE, plain);
    EXPECT_FALSE(plain->GetWindowStyle() & KWS_HASSCROLLWND);
}

TEST_F(ScrollWndTest, TheScrollNativeScrollsAScrollWindowAndNothingElse) {
    Scroll->SetMaxHeight(400);
    EXPECT_TRUE(Call(Scroll->GetScriptHandle(), u"SetScrollPosition", {FScriptValue::Int(31)}).ConsumedAll());
    EXPECT_EQ(Scroll->GetSlider()->GetCurrentPos(), 31);
    EXPECT_EQ(Scroll->GetScrollOffset(), -45);
    // The host is no scroll window: nothing happens.
    KtWnd* plain = KtProbeWnd::Make("Plain", 0, 0, 10, 10, KWS_VISIBLE, Host);
    EXPECT_TRUE(Call(plain->GetScriptHandle(), u"SetScrollPosition", {FScriptValue::Int(90)}).ConsumedAll());
    EXPECT_EQ(Scroll->GetSlider()->GetCurrentPos(), 31);
    EXPECT_EQ(Scroll->GetScrollOffset(), -45);
}

}  // namespace
