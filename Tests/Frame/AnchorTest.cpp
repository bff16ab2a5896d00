/*
 * Pins down how a window is placed from one of its nine points, a point of its parent or another
 * window, and an offset. Most tests build windows with MakeWnd, set an anchor, move or resize the
 * target and compare the resulting rectangle. An anchor given by window name is placed against the
 * parent first and switches to the named window when KWM_LOAD is dispatched, so the name tests
 * must send that message before they check the final position. The later tests cover one-shot
 * anchors, refused and mutual anchors, deleted windows and an anchor that leads back to its own
 * window.
 */
#include "FrameWorld.h"

namespace {
// An empty subclass: it gives these tests their own suite name and adds no state to FrameTest.
class AnchorTest : public FrameTest {};

TEST_F(AnchorTest, TheNinePointsOfARectangle) {
    KtProbeWnd* w = MakeWnd("W", 10, 20, 101, 51);
    // Entry 0 is a filler so that the point code indexes the table directly. Centres use integer
    // halves: 10 + 101/2 = 60 and 20 + 51/2 = 45, while right and bottom edges are position plus
    // size, 111 and 71.
    const KtPoint expected[10] = {{0, 0},   {10, 20}, {60, 20}, {111, 20}, {10, 45},
                                  {60, 45}, {111, 45}, {10, 71}, {60, 71}, {111, 71}};
    for (INT code = 1; code <= 9; ++code) {
        KtPoint p;
        EXPECT_EQ(w->GetAnchorPoint(code, &p), 1);
        EXPECT_EQ(p, expected[code]) << code;
    }
    KtPoint p;
    // Codes outside 1 to 9 and a null output pointer are answered with 0.
    EXPECT_EQ(w->GetAnchorPoint(0, &p), 0);
    EXPECT_EQ(w->GetAnchorPoint(10, &p), 0);
    EXPECT_EQ(w->GetAnchorPoint(5, nullptr), 0);
}

TEST_F(AnchorTest, AnchoredToTheParentFollowsItAndIgnoresItsOwnMoves) {
    KtProbeWnd* parent = MakeWnd("P", 50, 50, 200, 100);
    KtProbeWnd* w = MakeWnd("W", 0, 0, 30, 20, KWS_VISIBLE, parent);
    // The short form uses point 9 for both windows. The parent's corner (250, 150) less 10 each
    // way gives (240, 140), and taking off the size 30 by 20 gives the position.
    w->SetAnchor(9, -10, -10);
    EXPECT_EQ(w->GetRect(), KtRect(210, 120, 30, 20));  // bottom-right corner at (240, 140)
    parent->MoveWindow(5, 5, 0.f);
    EXPECT_EQ(w->GetRect().position, KtPoint(215, 125));
    w->MoveWindow(30, 0, 0.f);
    EXPECT_EQ(w->GetRect().position, KtPoint(215, 125));
    // A resize of the parent places it again.
    parent->SetWindowSize(300.f, 100.f);
    // The parent's right edge is now 55 + 300 = 355; less the offset 10 and the width 30 that is
    // 315.
    EXPECT_EQ(w->GetRect().position, KtPoint(315, 125));
    // Point 0 drops the anchor and leaves the window where it is.
    w->SetAnchor(0, 0, 0);
    EXPECT_FALSE(w->IsAnchored());
    w->MoveWindow(30, 0, 0.f);
    EXPECT_EQ(w->GetRect().position, KtPoint(345, 125));
}

TEST_F(AnchorTest, TopRightByNameFollowsTheOtherWindowAfterTheLoad) {
    KtProbeWnd* other = MakeWnd("Other", 100, 100, 200, 100);
    KtProbeWnd* w = MakeWnd("W", 0, 0, 50, 40);
    // The window's own point comes first, the target's second: top-left here goes to the top-right
    // of Other, 5 pixels further right.
    w->SetAnchor(1, 3, FString(u"Other"), 5, 0, 0);
    // Before the load it is placed against its parent (the screen's top-right corner).
    EXPECT_EQ(w->GetRect().position, KtPoint(1029, 0));
    w->DispatchWndMsg(KWM_LOAD, 0, 0);
    EXPECT_EQ(w->GetRect().position, KtPoint(305, 100));
    // The name is emptied once it has been resolved; from then on the window is held in the
    // target's list of anchor children.
    EXPECT_TRUE(w->GetAnchorRelativeTo().IsEmpty());
    ASSERT_EQ(other->GetAnchorChildren().Num(), 1);
    other->MoveWindow(-50, 20, 0.f);
    EXPECT_EQ(w->GetRect().position, KtPoint(255, 120));
    other->SetWindowSize(100.f, 100.f);
    EXPECT_EQ(w->GetRect().position, KtPoint(155, 120));
}

TEST_F(AnchorTest, UnknownRelativeToIsLoggedAndStaysWithTheParent) {
    KtProbeWnd* parent = MakeWnd("P", 100, 100, 200, 100);
    KtProbeWnd* w = MakeWnd("W", 0, 0, 50, 40, KWS_VISIBLE, parent);
    w->SetAnchor(1, 1, FString(u"Nowhere.Child"), 10, 10, 0);
    Log->ExpectLine(u"XMLUI ERROR - mismatched window name : Nowhere.Child");
    Log->ExpectLine(u"XMLUI ERROR - Anchor RelativeTo window(name=Nowhere.Child) not found!!");
    // The load is sent to the parent and reaches the child, whose name look-up then fails.
    parent->DispatchWndMsg(KWM_LOAD, 0, 0);
    EXPECT_EQ(Log->Count(u"Anchor RelativeTo window(name=Nowhere.Child) not found!!"), 1);
    EXPECT_TRUE(w->GetAnchorRelativeTo() == u"Nowhere.Child");
    parent->MoveWindow(10, 0, 0.f);
    // The parent's new left edge 110 plus the offset 10 gives 120, so the anchor to the parent is
    // still live.
    EXPECT_EQ(w->GetRect().position, KtPoint(120, 110));
}

TEST_F(AnchorTest, OneShotAnchorOnlyPlaces) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 100, 100);
    w->SetAnchor(5, 5, FString(), 0, 0, 1);
    EXPECT_FALSE(w->IsAnchored());
    EXPECT_FALSE(w->IsOneShotAnchor());
    // Centred on the 1024 by 768 screen: (1024 - 100)/2 = 462 and (768 - 100)/2 = 334.
    EXPECT_EQ(w->GetRect().position, KtPoint(462, 334));
    // With a name, the one-shot anchor places once at the load and is dropped.
    KtProbeWnd* other = MakeWnd("Other", 10, 10, 100, 100);
    KtProbeWnd* v = MakeWnd("V", 0, 0, 10, 10);
    v->SetAnchor(1, 7, FString(u"Other"), 0, 0, 1);
    v->DispatchWndMsg(KWM_LOAD, 0, 0);
    EXPECT_EQ(v->GetRect().position, KtPoint(10, 110));
    EXPECT_FALSE(v->IsAnchored());
    other->MoveWindow(50, 0, 0.f);
    EXPECT_EQ(v->GetRect().position, KtPoint(10, 110));
    EXPECT_EQ(other->GetAnchorChildren().Num(), 0);
}

TEST_F(AnchorTest, DefinitionFormRefusesAWindowThatStillWaitsForItsTarget) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 50, 40);
    w->SetAnchor(1, 3, FString(u"Other"), 5, 0, 0);
    Log->ExpectLine(u"Assertion failed: m_AnchorRelativeTo.Len() == 0");
    // The failed assertion arrives as an exception, so the test can go on to check that the first
    // name is still pending.
    try {
        w->SetAnchor(1, 1, FString(u"Else"), 0, 0, 0);
        ADD_FAILURE() << "a second RelativeTo name was taken";
    } catch (const FAssertionFailed& failure) {
        EXPECT_EQ(failure.Expression, FString(u"m_AnchorRelativeTo.Len() == 0"));
    }
    EXPECT_EQ(Log->Count(u"Assertion failed: m_AnchorRelativeTo.Len() == 0"), 1);
    EXPECT_TRUE(w->GetAnchorRelativeTo() == u"Other");
}

TEST_F(AnchorTest, ScriptFormPointsAndMutualAnchors) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 10, 10);
    KtProbeWnd* b = MakeWnd("B", 100, 100, 10, 10);
    // An own point of 0 takes over the relative point, 7 here. The bottom-left of B is (100, 110),
    // less A's height 10 gives (100, 100).
    a->SetAnchor(0, 7, b, 0, 0);
    EXPECT_EQ(a->GetAnchorPointCode(), 7);
    EXPECT_EQ(a->GetRelativePointCode(), 7);
    EXPECT_EQ(a->GetRect().position, KtPoint(100, 100));
    // Anchoring B to A clears A's anchor first: two windows are never anchored to each other.
    b->SetAnchor(1, 3, a, 0, 0);
    EXPECT_FALSE(a->IsAnchored());
    EXPECT_EQ(b->GetAnchorTarget(), a);
    EXPECT_EQ(b->GetRect().position, KtPoint(110, 100));
    EXPECT_EQ(b->GetAnchorChildren().Num(), 0);
    // Without a target the parent serves.
    KtProbeWnd* c = MakeWnd("C", 0, 0, 10, 10);
    c->SetAnchor(9, 9, nullptr, 0, 0);
    EXPECT_EQ(c->GetAnchorTarget(), RootWnd);
    EXPECT_EQ(c->GetRect().position, KtPoint(1014, 758));
}

TEST_F(AnchorTest, DestroyedWindowsLeaveTheAnchorLists) {
    KtProbeWnd* target = MakeWnd("T", 100, 100, 50, 50);
    KtProbeWnd* w = MakeWnd("W", 0, 0, 10, 10);
    KtProbeWnd* v = MakeWnd("V", 0, 0, 10, 10);
    w->SetAnchor(3, 3, target, 0, 0);
    v->SetAnchor(1, 1, target, 0, 0);
    ASSERT_EQ(target->GetAnchorChildren().Num(), 2);
    // The window is unregistered by its handle while it still exists, and then deleted.
    RootWnd->UnRegisterChildWindow(w->GetHandle());
    delete w;
    ASSERT_EQ(target->GetAnchorChildren().Num(), 1);
    EXPECT_EQ(target->GetAnchorChildren()(0), v);
    target->MoveWindow(10, 10, 0.f);
    EXPECT_EQ(v->GetRect().position, KtPoint(110, 110));
    // A window anchored to one that goes stays where it is, no longer anchored.
    RootWnd->UnRegisterChildWindow(target->GetHandle());
    delete target;
    EXPECT_FALSE(v->IsAnchored());
    // With its target gone, the window reports its parent as the anchor target, though it is not
    // anchored.
    EXPECT_EQ(v->GetAnchorTarget(), RootWnd);
    v->MoveWindow(5, 0, 0.f);
    EXPECT_EQ(v->GetRect().position, KtPoint(115, 110));
}

TEST_F(AnchorTest, AnchorThatLeadsBackIsPlacedOncePerMove) {
    KtProbeWnd* parent = MakeWnd("P", 0, 0, 100, 100);
    KtProbeWnd* child = MakeWnd("C", 10, 10, 20, 20, KWS_VISIBLE, parent);
    // The parent hangs on its own child: moving it moves the child, which places the parent again.
    parent->SetAnchor(1, 1, child, -10, -10);
    parent->MoveWindow(5, 0, 0.f);
    // Both positions satisfy the anchor: the child's (10, 10) less 10 each way is (0, 0). The move
    // by 5 therefore has no net effect, and the mutual placing has to end instead of recursing.
    EXPECT_EQ(parent->GetRect().position, KtPoint(0, 0));
    EXPECT_EQ(child->GetRect().position, KtPoint(10, 10));
}
}  // namespace
