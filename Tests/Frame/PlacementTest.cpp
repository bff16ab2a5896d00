/*
 * Pins down how windows are placed, sized, moved, clipped and faded, by comparing exact pixel
 * rectangles and alpha values. MakeWnd and SetPosition take positions relative to the parent while
 * GetRect answers in screen pixels, so many expected values are sums along the parent chain.
 * Placement and sizing take effect at once and are read back directly. Timed moves and fades
 * advance through Tick, which stores the frame time in the console before the window handles its
 * tick message.
 */
#include "FrameWorld.h"

#include "AppTime.h"
#include "EngineGlobals.h"
#include "KtPositionInfo.h"
#include "KtRelativeSize.h"

namespace {
class PlacementTest : public FrameTest {};

KtRect RectOf(KtWnd* w) { return w->GetRect(); }

TEST_F(PlacementTest, PositionIsRelativeToTheParentAndChildrenFollow) {
    KtProbeWnd* parent = MakeWnd("P", 100, 50, 300, 200);
    KtProbeWnd* w = MakeWnd("W", 0, 0, 50, 40, KWS_VISIBLE, parent);
    KtProbeWnd* child = MakeWnd("C", 5, 5, 10, 10, KWS_VISIBLE, w);
    EXPECT_EQ(RectOf(w), KtRect(100, 50, 50, 40));
    // The parent's corner is added: 100 + 10 and 50 + 10 give (110, 60). The child keeps its
    // offset of 5 from w, and the zero width and height leave the size at 50 x 40.
    w->SetPosition(10, 10, 0, 0, 0, 0, 0);
    EXPECT_EQ(RectOf(w), KtRect(110, 60, 50, 40));
    EXPECT_EQ(RectOf(child), KtRect(115, 65, 10, 10));
    // A non-zero size replaces the current one.
    w->SetPosition(10, 10, 70, 0, 0, 0, 0);
    EXPECT_EQ(RectOf(w), KtRect(110, 60, 70, 40));
    KtRect client;
    w->GetClientRect(client);
    EXPECT_EQ(client, KtRect(10, 10, 70, 40));
}

// Remembered codes: what SetPosition stores, and where SetDefaultPosition puts the window after
// the screen changed from 1024 x 768 to 1280 x 1024.
struct FRememberCase {
    INT xCode, yCode, x, y, width, height;
    INT storedX, storedY;  // -1: the axis stores nothing
    INT restoredX, restoredY;
};
// The first row stores the distances 1024 - 1000 = 24 and 768 - 700 = 68, and restores 1280 - 24 =
// 1256 and 1024 - 68 = 956. The second restores 640 - 150 = 490 and 512 - 50 = 462. The centre row
// stores 512 - 500 = 12, restored as 640 - 12 = 628. The near edge has a different code on each
// axis, 0 for x and 3 for y, which is why the last row, with the two swapped, stores nothing.
const FRememberCase GRememberCases[] = {
    {1, 4, 1000, 700, 20, 30, 24, 68, 1256, 956},     // from the right and bottom edges
    {2, 2, 0, 0, 300, 100, 300, 100, 490, 462},       // centred by size: S/2 - size/2
    {0, 3, 40, 60, 10, 10, 40, 60, 40, 60},           // from the left and top
    {5, 5, 500, 300, 10, 10, 12, 84, 628, 428},       // from the centre
    {3, 0, 77, 88, 10, 10, -1, -1, 77, 88},           // codes that store nothing keep the axis
};

TEST_F(PlacementTest, RememberedCodesStoreAndRestoreTheScreenRelativePosition) {
    for (const FRememberCase& c : GRememberCases) {
        SCOPED_TRACE(testing::Message() << "codes " << c.xCode << "," << c.yCode);
        // The case before left the screen globals at 1280 x 1024. They go back here, and the root
        // window goes back at the end of the loop, so each position is stored against 1024 x 768.
        GJovScreenX = 1024;
        GJovScreenY = 768;
        KtProbeWnd* w = MakeWnd("W", 0, 0, 10, 10);
        w->SetPosition(c.x, c.y, (DWORD)c.width, (DWORD)c.height, 1, c.xCode, c.yCode);
        INT xCode, yCode, xValue, yValue;
        w->GetRememberedPosition(xCode, yCode, xValue, yValue);
        EXPECT_TRUE(w->IsPositionRemembered());
        if (c.storedX != -1) {
            EXPECT_EQ(xValue, c.storedX);
        }
        if (c.storedY != -1) {
            EXPECT_EQ(yValue, c.storedY);
        }
        GJovScreenX = 1280;
        GJovScreenY = 1024;
        RootWnd->SetWindowSize(1280.f, 1024.f);
        w->SetDefaultPosition();
        EXPECT_EQ(w->GetRect().position, KtPoint(c.restoredX, c.restoredY));
        RootWnd->SetWindowSize(1024.f, 768.f);
    }
}

TEST_F(PlacementTest, SizesAbsoluteFourThreeAndRelative) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 10, 10);
    // A negative width is stored as 0, not refused.
    w->SetWindowSize(-5.f, 10.f);
    EXPECT_EQ(RectOf(w), KtRect(0, 0, 0, 10));
    // The height comes from the width, three quarters of it: 400 gives 300, and 300 gives 225. The
    // height of 400 passed in shows up in neither result.
    w->SetWindowSize43(400.f, 400.f);
    EXPECT_EQ(RectOf(w), KtRect(0, 0, 400, 300));
    w->SetWindowSize43(300.f, 400.f);
    EXPECT_EQ(RectOf(w), KtRect(0, 0, 300, 225));

    KtProbeWnd* parent = MakeWnd("P", 0, 0, 200, 100);
    KtProbeWnd* child = MakeWnd("C", 0, 0, 5, 5, KWS_VISIBLE, parent);
    // Each side is the parent's side times its rate plus a fixed number of pixels: 200 * 1 + 0
    // wide, 100 * 0 + 20 high.
    child->SetWindowSizeRel(1.f, 0.f, 0, 20);
    EXPECT_EQ(RectOf(child), KtRect(0, 0, 200, 20));
    // Both rates negative drop the relative size and leave the size.
    child->SetWindowSizeRel(-1.f, -1.f, 0, 0);
    EXPECT_EQ(child->GetRelativeSize(), nullptr);
    EXPECT_EQ(RectOf(child), KtRect(0, 0, 200, 20));
    child->SetWindowSize(33.f, 44.f);
    EXPECT_EQ(RectOf(child), KtRect(0, 0, 33, 44));
}

TEST_F(PlacementTest, RelativeSizeFollowsTheParentsResizeAndLeavesOutATopFrame) {
    KtProbeWnd* parent = MakeWnd("P", 0, 0, 200, 100);
    KtProbeWnd* child = MakeWnd("C", 0, 0, 5, 5, KWS_VISIBLE, parent);
    KtProbeWnd* grandchild = MakeWnd("G", 0, 0, 5, 5, KWS_VISIBLE, child);
    child->SetWindowSizeRel(0.5f, 1.f, 10, -10);
    grandchild->SetWindowSizeRel(1.f, 0.5f, 0, 0);
    EXPECT_EQ(RectOf(child), KtRect(0, 0, 110, 90));
    EXPECT_EQ(RectOf(grandchild), KtRect(0, 0, 110, 45));
    // The new size has to travel down in order, because the grandchild is measured against the
    // child's new size: the child becomes 400 / 2 + 10 = 210 by 300 - 10 = 290, and only then is
    // half its height 145.
    parent->SetWindowSize(400.f, 300.f);
    EXPECT_EQ(RectOf(child), KtRect(0, 0, 210, 290));
    EXPECT_EQ(RectOf(grandchild), KtRect(0, 0, 210, 145));
    // A parent with a top frame strip (0x80, direction 3) gives 20 pixels less height.
    KtProbeWnd* framed = MakeWnd("F", 0, 0, 100, 300);
    framed->SetFrameDirection(3);
    framed->AddWindowStyle(KWS_FRAME);
    KtProbeWnd* inner = MakeWnd("I", 0, 0, 5, 5, KWS_VISIBLE, framed);
    inner->SetWindowSizeRel(0.f, 1.f, 0, 0);
    EXPECT_EQ(inner->GetRect().height, 280.f);
    KtRelativeSize size(1.f, 1.f, 0, 0);
    // With a null window there is nothing to take a share of, so both sides are 0 even at a rate
    // of 1.
    EXPECT_EQ(size.GetWidth(nullptr), 0);
    EXPECT_EQ(size.GetHeight(nullptr), 0);
}

TEST_F(PlacementTest, ExpandWindowIsLimitedToItsRange) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 100, 100);
    w->SetResizeFrameDirection(4);
    w->SetResizeMaxValue(100);
    w->SetExpandAmount(90);
    // Without the resize-frame style nothing changes.
    w->ExpandWindow(50);
    EXPECT_EQ(w->GetRect().height, 100.f);
    w->AddWindowStyle(KWS_RESIZEFRAME);
    // The notification ends in the same limited growth as ExpandWindow. The amount stands at 90 of
    // at most 100, so only 10 of the 50 pixels asked for are added.
    w->DispatchWndMsg(KWM_NOTIFY, (WPARAM)KWND_RESIZEFRAME_ID, 50);
    EXPECT_EQ(w->GetRect().height, 110.f);
    EXPECT_EQ(w->GetExpandAmount(), 100);
    // Shrinking stops when the expand amount reaches 0, so 100 of the 200 pixels are taken off,
    // not all of them.
    w->ExpandWindow(-200);
    EXPECT_EQ(w->GetRect().height, 10.f);
    EXPECT_EQ(w->GetExpandAmount(), 0);
    // Growing up (direction 3) moves the window up by the same amount.
    w->SetResizeFrameDirection(3);
    // The bottom edge stays at 10 while the top goes from 0 to -30.
    w->ExpandWindow(30);
    EXPECT_EQ(RectOf(w), KtRect(0, -30, 100, 40));
}

TEST_F(PlacementTest, MovesKeepSettledChildrenAndIgnoreZeroDeltas) {
    KtProbeWnd* parent = MakeWnd("P", 10, 10, 100, 100);
    KtProbeWnd* child = MakeWnd("C", 5, 5, 10, 10, KWS_VISIBLE, parent);
    KtProbeWnd* settled = MakeWnd("S", 5, 5, 10, 10, KWS_VISIBLE | KWS_SETTLED, parent);
    // KWS_SETTLED takes a child out of its parent's shift: C goes from 15 to 35, S stays where it
    // is on the screen.
    parent->MoveWindow(20, 0, 0.f);
    EXPECT_EQ(child->GetRect().position, KtPoint(35, 15));
    EXPECT_EQ(settled->GetRect().position, KtPoint(15, 15));
    // A zero delta starts no move even when a duration is given.
    parent->MoveWindow(0, 0, 1.f);
    EXPECT_FALSE(parent->IsMoving());
    parent->MoveWindowClient(0, 0);
    EXPECT_EQ(parent->GetRect().position, KtPoint(0, 0));
    parent->MoveWindowAbs(300, 200, 0.f);
    EXPECT_EQ(parent->GetRect().position, KtPoint(300, 200));
    // Only x changes: (1024 - 100) / 2 = 462.
    parent->CenterHorizontal();
    EXPECT_EQ(parent->GetRect().position, KtPoint(462, 200));
}

TEST_F(PlacementTest, ClippingToTheParent) {
    KtProbeWnd* parent = MakeWnd("P", 100, 100, 200, 100);
    KtProbeWnd* w = MakeWnd("W", 0, 0, 50, 50, KWS_VISIBLE | KWS_CLIPTOPARENT, parent);
    // Unclipped, the window would cover x 80 to 130 and y 170 to 220. The parent starts at x 100
    // and ends at y 200, which leaves 30 x 30. The clip offset counts only what is cut from the
    // left or top, so x has 20 and y has 0 although both axes lose 20 pixels.
    w->SetPosition(-20, 70, 0, 0, 0, 0, 0);
    EXPECT_EQ(RectOf(w), KtRect(100, 170, 30, 30));
    EXPECT_EQ(w->GetClipOffsetX(), 20);
    EXPECT_EQ(w->GetClipOffsetY(), 0);
    EXPECT_TRUE(w->IsShowWindow(0));
    KtProbeWnd* outside = MakeWnd("O", 0, 0, 50, 50, KWS_VISIBLE | KWS_CLIPTOPARENT, parent);
    // This one ends at x 90, left of the parent's edge at 100. With nothing left to show it is
    // hidden, and its rectangle keeps the full size.
    outside->SetPosition(-60, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(outside->IsShowWindow(0));
    EXPECT_EQ(RectOf(outside), KtRect(40, 100, 50, 50));
}

TEST_F(PlacementTest, OutOfRangeWhenNoCornerIsOnTheScreen) {
    // The test is on corners, not on overlap. The second window counts as on the screen through
    // its corner at (50, 50), while the last covers the whole screen and is still out of range
    // because its four corners lie outside.
    struct {
        INT x, y;
        FLOAT w, h;
        INT out;
    } cases[] = {{10, 10, 100, 100, 0}, {-50, -50, 100, 100, 0}, {2000, 10, 100, 100, 1}, {-10, -10, 2000, 2000, 1}};
    for (const auto& c : cases) {
        KtProbeWnd* w = MakeWnd("W", c.x, c.y, c.w, c.h);
        EXPECT_EQ(w->IsOutOfRange(), c.out) << c.x << "," << c.y << " " << c.w;
    }
}

TEST_F(PlacementTest, TimedMoveCarriesRemaindersAndLandsOnTheTarget) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 10, 10);
    // With a duration the call only starts the move; the position changes in the ticks.
    w->MoveWindow(10, 0, 1.f);
    EXPECT_EQ(w->GetRect().position.x, 0);
    std::vector<INT> xs;
    for (INT i = 0; i < 4; ++i) {
        Tick(w, 0.25f);
        xs.push_back(w->GetRect().position.x);
    }
    // Each tick is worth 2.5 pixels. The halves are carried over, giving 2, 5, 7, 10; dropping
    // them would end at 8.
    EXPECT_EQ(xs, (std::vector<INT>{2, 5, 7, 10}));
    EXPECT_EQ(w->MovesFinished, 1);
    Tick(w, 0.25f);
    EXPECT_EQ(w->MovesFinished, 1);
    EXPECT_EQ(w->GetRect().position.x, 10);
}

TEST_F(PlacementTest, ShakeStepsByPhaseAndBack) {
    // phase -> the new step for amount 3
    const INT steps[8][2] = {{3, 0}, {3, 3}, {-3, 3}, {3, -3}, {-3, -3}, {-3, 0}, {0, 3}, {0, -3}};
    TArray<INT> sequence;
    for (INT i = 0; i < 8; ++i) sequence.AddItem(i + 8);  // remainder by 8 gives the phase
    // One number is used up per shake outwards. The step back must not draw one, or the phases
    // would no longer count up by one.
    appSetRandSequence(sequence);
    KtProbeWnd* w = MakeWnd("W", 100, 100, 10, 10);
    for (INT phase = 0; phase < 8; ++phase) {
        w->MoveWindowShake(3, 0, 0.f);
        EXPECT_EQ(w->GetShakePhase(), phase);
        EXPECT_EQ(w->GetRect().position, KtPoint(100 + steps[phase][0], 100 + steps[phase][1])) << phase;
        w->MoveWindowShake(3, 1, 0.f);
        EXPECT_EQ(w->GetRect().position, KtPoint(100, 100)) << phase;
    }
    // An amount of 0 draws no new phase, so the last one, 7, remains.
    w->MoveWindowShake(0, 0, 0.f);
    EXPECT_EQ(w->GetShakePhase(), 7);
    // The fixed sequence is not tied to the window, so it is emptied for whatever runs next.
    appSetRandSequence(TArray<INT>());
}

TEST_F(PlacementTest, DefaultPositionRecordAnchorsOrOnlyPlacesAndSizes) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 100, 50);
    w->SetDefaultPositionInfo(9, 0, -10, -20, 200, -1);
    // The place is worked out with the old width and the new width set afterwards: x is 1024 - 10
    // - 100 = 914, not 814. The height of -1 keeps 50, so y is 768 - 20 - 50 = 698.
    w->SetDefaultPosition();
    EXPECT_FALSE(w->IsAnchored());
    EXPECT_EQ(RectOf(w), KtRect(914, 698, 200, 50));
    // Anchored: the window stays tied to the bottom-right corner when the screen grows.
    w->SetDefaultPositionInfo(9, 1, -10, -20, -1, -1);
    // Now the width is already 200, so the same offsets give 1024 - 10 - 200 = 814.
    w->SetDefaultPosition();
    EXPECT_TRUE(w->IsAnchored());
    EXPECT_EQ(RectOf(w), KtRect(814, 698, 200, 50));
    RootWnd->SetWindowSize(1280.f, 1024.f);
    EXPECT_EQ(w->GetRect().position, KtPoint(1070, 954));
    KtPositionInfo* info = w->GetDefaultPositionInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetRelativePoint(), 9);
    EXPECT_EQ(info->GetWidth(), -1);
}

TEST_F(PlacementTest, MinimiseToTheIconAndRestore) {
    KtProbeWnd* w = MakeWnd("W", -20, 100, 100, 50, KWS_VISIBLE | KWS_ICONABLE);
    KtProbeWnd* icon = MakeWnd("Icon", 0, 0, 32, 32, KWS_VISIBLE, w);
    w->SetIcon(icon);
    // Hidden first, so that finding it shown later proves MinimizeWindow did it.
    icon->HideWindow();
    w->MinimizeWindow();
    EXPECT_FALSE(w->IsShowWindow(0));
    EXPECT_TRUE(icon->IsShowWindow(0));
    EXPECT_TRUE(w->IsMinimizedWindow());
    EXPECT_EQ(icon->GetRect().position, KtPoint(0, 100));  // kept on the screen
    icon->MoveWindowAbs(300, 300, 0.f);
    // The window returns to where the icon was moved, not to its old place at -20. The icon is a
    // child of the window but is not shifted along with it.
    w->MaximizeWindow();
    EXPECT_TRUE(w->IsShowWindow(0));
    EXPECT_FALSE(icon->IsShowWindow(0));
    EXPECT_EQ(RectOf(w), KtRect(300, 300, 100, 50));
    EXPECT_EQ(icon->GetRect().position, KtPoint(300, 300));
}
}  // namespace

namespace {
class FadeTest : public FrameTest {};

TEST_F(FadeTest, FadeReachesItsTargetOnceAndChildrenFollow) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 10, 10);
    KtProbeWnd* child = MakeWnd("C", 0, 0, 5, 5, KWS_VISIBLE, w);
    child->SetAlpha(10, 5.f, 0);  // the parent's fade stops the child's own
    // The fade runs at 510 units a second, so the first quarter second takes off 127.5 and 127
    // remains of the 255.
    w->SetAlpha(0, 0.5f, 0);
    EXPECT_EQ(w->GetAlpha(), 255);
    EXPECT_TRUE(w->IsFading());
    Tick(w, 0.25f);
    EXPECT_EQ(w->GetAlpha(), 127);
    EXPECT_EQ(child->GetAlpha(), 127);
    EXPECT_FALSE(child->IsFading());
    Tick(w, 0.25f);
    EXPECT_EQ(w->GetAlpha(), 0);
    EXPECT_EQ(w->FadesFinished, 1);
    Tick(w, 0.25f);
    EXPECT_EQ(w->FadesFinished, 1);
    EXPECT_FALSE(w->IsFading());
}

TEST_F(FadeTest, SmallStepsTruncateTowardZero) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 10, 10);
    // 25.5 units a second at 60 frames: under one unit a frame.
    w->SetAlpha(0, 0.f, 1);
    // Unlike the timed move, a fade carries no remainder. A step is 25.5 / 60 = 0.425: going up,
    // 0.425 is cut back to 0 each frame, while going down 254.575 is cut to 254, which makes ten
    // whole units in ten frames.
    w->SetAlpha(255, 10.f, 1);
    for (INT i = 0; i < 10; ++i) Tick(w, 1.f / 60.f);
    EXPECT_EQ(w->GetAlpha(), 0);  // a fade-in does not move
    w->SetAlpha(255, 0.f, 1);
    w->SetAlpha(0, 10.f, 1);
    for (INT i = 0; i < 10; ++i) Tick(w, 1.f / 60.f);
    EXPECT_EQ(w->GetAlpha(), 245);  // a fade-out still loses one a frame
    // This step is worth 255 units with 245 left, and the fade stops on its target. FadesFinished
    // is 1 afterwards: the changes with a duration of 0 and the replaced fade-in are not counted.
    Tick(w, 10.f);
    EXPECT_EQ(w->GetAlpha(), 0);
    EXPECT_EQ(w->FadesFinished, 1);
}
}  // namespace
