#include "FrameworkWorld.h"

namespace {
class WindowTreeTest : public FrameworkTest {};

TEST_F(WindowTreeTest, ZOrderOfOrdinaryTopAndBackChildren) {
    KtProbeWnd* parent = MakeWnd("P", 0, 0, 100, 100, KWS_VISIBLE);
    const INT before = Root->GetWindowCount();
    MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE, parent);
    MakeWnd("B", 0, 0, 10, 10, KWS_VISIBLE, parent);
    KtProbeWnd* c = MakeWnd("C", 0, 0, 10, 10, KWS_VISIBLE, parent);
    MakeWnd("D", 0, 0, 10, 10, KWS_VISIBLE | KWS_ALWAYSONTOP, parent);
    EXPECT_EQ(ChildOrder(parent), "D,A,B,C");
    parent->SetHeadWindow(c->GetHandle());
    EXPECT_EQ(ChildOrder(parent), "D,C,A,B");
    // An always-on-back child goes to the tail; a later ordinary child lands before it.
    MakeWnd("Z", 0, 0, 10, 10, KWS_VISIBLE | KWS_ALWAYSONBACK, parent);
    MakeWnd("E", 0, 0, 10, 10, KWS_VISIBLE, parent);
    EXPECT_EQ(ChildOrder(parent), "D,C,A,B,E,Z");
    // A second always-on-top child raised goes to the very head.
    KtProbeWnd* t = MakeWnd("T", 0, 0, 10, 10, KWS_VISIBLE | KWS_ALWAYSONTOP, parent);
    EXPECT_EQ(ChildOrder(parent), "T,D,C,A,B,E,Z");
    parent->SetHeadWindow(c->GetHandle());
    EXPECT_EQ(ChildOrder(parent), "T,D,C,A,B,E,Z");
    parent->SetHeadWindow(t->GetHandle());
    EXPECT_EQ(Root->GetWindowCount(), before + 7);

    // Destroying the parent returns the count to what it was before it, and the console hears
    // of every window of the subtree.
    const INT beforeParent = before - 1;
    Console->Destroyed.Empty();
    KtWndHandle* ph = parent->GetHandle();
    RootWnd->UnRegisterChildWindow(ph);
    delete parent;
    EXPECT_EQ(Root->GetWindowCount(), beforeParent);
    EXPECT_EQ(Console->Destroyed.Num(), 8);
    EXPECT_EQ(RootWnd->GetChildHead(), nullptr);
}

// An ordinary child goes before the first always-on-back child of the list, whichever way that
// child got its style or its place: given the style after it was linked, raised to the head, or
// losing the style again.
TEST_F(WindowTreeTest, AnOrdinaryChildGoesBeforeTheFirstBackChildWhereverItStands) {
    KtProbeWnd* parent = MakeWnd("P", 0, 0, 100, 100, KWS_VISIBLE);
    MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE, parent);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 10, 10, KWS_VISIBLE, parent);
    EXPECT_EQ(ChildOrder(parent), "A,B");
    b->AddWindowStyle(KWS_ALWAYSONBACK);
    MakeWnd("C", 0, 0, 10, 10, KWS_VISIBLE, parent);
    EXPECT_EQ(ChildOrder(parent), "A,C,B");
    parent->SetHeadWindow(b->GetHandle());
    EXPECT_EQ(ChildOrder(parent), "B,A,C");
    MakeWnd("D", 0, 0, 10, 10, KWS_VISIBLE, parent);
    EXPECT_EQ(ChildOrder(parent), "D,B,A,C");
    b->RemoveWindowStyle(KWS_ALWAYSONBACK);
    MakeWnd("E", 0, 0, 10, 10, KWS_VISIBLE, parent);
    EXPECT_EQ(ChildOrder(parent), "D,B,A,C,E");

    // A back child of another list leaves this one's order alone, and one that goes takes its
    // place with it.
    KtProbeWnd* other = MakeWnd("Q", 0, 0, 100, 100, KWS_VISIBLE);
    MakeWnd("QZ", 0, 0, 10, 10, KWS_VISIBLE | KWS_ALWAYSONBACK, other);
    MakeWnd("F", 0, 0, 10, 10, KWS_VISIBLE, parent);
    EXPECT_EQ(ChildOrder(parent), "D,B,A,C,E,F");
    KtProbeWnd* z = MakeWnd("Z", 0, 0, 10, 10, KWS_VISIBLE | KWS_ALWAYSONBACK, parent);
    MakeWnd("G", 0, 0, 10, 10, KWS_VISIBLE, parent);
    EXPECT_EQ(ChildOrder(parent), "D,B,A,C,E,F,G,Z");
    parent->UnRegisterChildWindow(z->GetHandle());
    delete z;
    MakeWnd("H", 0, 0, 10, 10, KWS_VISIBLE, parent);
    EXPECT_EQ(ChildOrder(parent), "D,B,A,C,E,F,G,H");
    b->AddWindowStyle(KWS_ALWAYSONBACK);
    MakeWnd("I", 0, 0, 10, 10, KWS_VISIBLE, parent);
    EXPECT_EQ(ChildOrder(parent), "D,I,B,A,C,E,F,G,H");
}

TEST_F(WindowTreeTest, RaisingGoesUpThroughParentsUnlessAlwaysOnBack) {
    KtProbeWnd* first = MakeWnd("First", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* second = MakeWnd("Second", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* x = MakeWnd("X", 0, 0, 10, 10, KWS_VISIBLE, second);
    MakeWnd("Y", 0, 0, 10, 10, KWS_VISIBLE, second);
    KtProbeWnd* y2 = MakeWnd("Y2", 0, 0, 10, 10, KWS_VISIBLE, second);
    EXPECT_EQ(ChildOrder(RootWnd), "First,Second");
    second->SetHeadWindow(y2->GetHandle());
    EXPECT_EQ(ChildOrder(second), "Y2,X,Y");
    EXPECT_EQ(ChildOrder(RootWnd), "Second,First");

    // Under an always-on-back parent a window is raised only among its siblings.
    KtProbeWnd* back = MakeWnd("Back", 0, 0, 100, 100, KWS_VISIBLE | KWS_ALWAYSONBACK, first);
    KtProbeWnd* b1 = MakeWnd("B1", 0, 0, 10, 10, KWS_VISIBLE, back);
    KtProbeWnd* inner = MakeWnd("Inner", 0, 0, 10, 10, KWS_VISIBLE, b1);
    KtProbeWnd* inner2 = MakeWnd("Inner2", 0, 0, 10, 10, KWS_VISIBLE, b1);
    MakeWnd("B2", 0, 0, 10, 10, KWS_VISIBLE, back);
    b1->SetHeadWindow(inner2->GetHandle());
    EXPECT_EQ(ChildOrder(b1), "Inner2,Inner");
    EXPECT_EQ(ChildOrder(back), "B1,B2");
    EXPECT_EQ(ChildOrder(RootWnd), "Second,First");  // the chain stopped below "Back"
    (void)x;
    (void)inner;
}

TEST_F(WindowTreeTest, ChildNameMapAndLookups) {
    KtProbeWnd* parent = MakeWnd("P", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* a = MakeWnd("Same", 0, 0, 10, 10, KWS_VISIBLE, parent);
    KtProbeWnd* b = MakeWnd("Same", 0, 0, 10, 10, KWS_VISIBLE, parent);
    KtProbeWnd* deep = MakeWnd("Deep", 0, 0, 10, 10, KWS_VISIBLE, a);
    EXPECT_EQ(parent->FindChildWnd(TEXT("Same"), 0), b);
    EXPECT_EQ(parent->FindChildWnd(TEXT("Deep"), 0), nullptr);
    EXPECT_EQ(parent->FindChildWnd(TEXT("Deep"), 1), deep);
    EXPECT_EQ(parent->GetChildWindowWithClassName(TEXT("ProbeWnd"), 0), a);
    EXPECT_EQ(deep->GetParentWnd(), a);
    // Unlinking one of two children of the same name keeps the other findable by it.
    parent->DeleteChild(a->GetHandle());
    EXPECT_EQ(parent->FindChildWnd(TEXT("Same"), 0), b);
    EXPECT_EQ(ChildOrder(parent), "Same");
    parent->AddChild(a->GetHandle());
    EXPECT_EQ(parent->FindChildWnd(TEXT("Same"), 0), a);
    parent->DeleteChild(a->GetHandle());
    EXPECT_EQ(parent->FindChildWnd(TEXT("Same"), 0), b);
    parent->DeleteChild(b->GetHandle());
    EXPECT_EQ(parent->FindChildWnd(TEXT("Same"), 0), nullptr);
    // Back under their parent so that teardown finds them.
    parent->AddChild(a->GetHandle());
    parent->AddChild(b->GetHandle());
}

// A child that leaves through its parent or straight from the root, its handle linked once or
// twice, leaves neither a node nor its name behind in the parent.
TEST_F(WindowTreeTest, AChildLeavingInEitherWayIsUnlinkedWholly) {
    struct FCase {
        const char* parent;
        bool linkedTwice;
        bool fromRoot;
    };
    const FCase cases[] = {{"ThroughParent", false, false},
                           {"FromRoot", false, true},
                           {"TwiceThroughParent", true, false},
                           {"TwiceFromRoot", true, true}};
    for (const FCase& c : cases) {
        SCOPED_TRACE(c.parent);
        KtProbeWnd* parent = MakeWnd(c.parent, 0, 0, 100, 100, KWS_VISIBLE);
        MakeWnd("Other", 0, 0, 10, 10, KWS_VISIBLE, parent);
        KtProbeWnd* child = MakeWnd("Child", 0, 0, 10, 10, KWS_VISIBLE, parent);
        if (c.linkedTwice) parent->AddChild(child->GetHandle());
        EXPECT_EQ(ChildOrder(parent), c.linkedTwice ? "Other,Child,Child" : "Other,Child");
        if (c.fromRoot) Root->UnRegisterKWindow(child->GetHandle());
        else parent->UnRegisterChildWindow(child->GetHandle());
        delete child;
        EXPECT_EQ(ChildOrder(parent), "Other");
        EXPECT_EQ(parent->FindChildWnd(TEXT("Child"), 0), nullptr);
    }
}

TEST_F(WindowTreeTest, VisibilityWithAncestorsAndChildHead) {
    KtProbeWnd* outer = MakeWnd("Outer", 0, 0, 100, 100, 0);
    KtProbeWnd* control = MakeWnd("Ctrl", 0, 0, 10, 10, KWS_VISIBLE, outer);
    EXPECT_TRUE(control->IsShowWindow(0));
    EXPECT_FALSE(control->IsShowWindow(1));
    outer->ShowWindow();
    EXPECT_TRUE(control->IsShowWindow(1));

    KtProbeWnd* hidden = MakeWnd("Hidden", 0, 0, 10, 10, 0, outer);
    outer->ForceSetHeadWindow(hidden->GetHandle());
    EXPECT_EQ(ChildOrder(outer), "Hidden,Ctrl");
    EXPECT_TRUE(outer->IsChildHead(control->GetHandle()));
    EXPECT_FALSE(outer->IsChildHead(nullptr));
}

TEST_F(WindowTreeTest, PositionsBecomeScreenPositionsAtRegistration) {
    KtProbeWnd* parent = MakeWnd("P", 100, 50, 200, 200, KWS_VISIBLE);
    KtProbeWnd* child = MakeWnd("C", 10, 20, 5, 5, KWS_VISIBLE, parent);
    EXPECT_EQ(child->GetRect(), KtRect(110, 70, 5.f, 5.f));
    parent->MoveWindow(3, -4, 0.f);
    EXPECT_EQ(parent->GetRect().position, KtPoint(103, 46));
    EXPECT_EQ(child->GetRect().position, KtPoint(113, 66));
}

TEST_F(WindowTreeTest, SaveIdsAndStyleSideEffects) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 10, 10, 0);
    a->SetSaveWnd(0, 0);
    b->SetSaveWnd(1, 1);
    EXPECT_EQ(a->GetSaveWndID(), 1);
    EXPECT_EQ(b->GetSaveWndID(), 2);
    EXPECT_EQ(Console->GetSavePositionWnds().Num(), 1);
    EXPECT_EQ(Console->GetSaveSizeWnds().Num(), 1);

    // Stuckable: a hidden window leaves the root's list, showing adds it.
    b->SetWindowStyle(KWS_STUCKABLE);
    EXPECT_FALSE(Root->GetStuckableWindows().ContainsItem(b->GetHandle()));
    b->ShowWindow();
    EXPECT_TRUE(Root->GetStuckableWindows().ContainsItem(b->GetHandle()));
    // The frame style fills in the frame direction and size when unset.
    a->SetFrameSize(-1);
    a->SetWindowStyle(KWS_FRAME);
    EXPECT_EQ(a->GetFrameDirection(), 3);
    EXPECT_EQ(a->GetFrameSize(), 0);
    // A destroyed window leaves the console's lists.
    RootWnd->UnRegisterChildWindow(b->GetHandle());
    delete b;
    EXPECT_EQ(Console->GetSavePositionWnds().Num(), 0);
}

TEST_F(WindowTreeTest, WindowWithoutHandleRegistersNothing) {
    KtWnd* loose = ConstructObject<KtWnd>();
    KtWnd* child = ConstructObject<KtWnd>();
    const INT before = Root->GetWindowCount();
    EXPECT_EQ(loose->RegisterChildWindow(child, KWS_VISIBLE), nullptr);
    EXPECT_EQ(Root->GetWindowCount(), before);
    delete child;
    delete loose;
}
}  // namespace

namespace {
TEST_F(WindowTreeTest, TickPassedDownSurvivesAChildDestroyingItsSibling) {
    KtProbeWnd* parent = MakeWnd("P", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* killer = ConstructObject<KtProbeWnd>();
    killer->SetWindowName(TEXT("Killer"));
    killer->SetHandle(parent->RegisterChildWindow(killer, KWS_VISIBLE));
    KtProbeWnd* victim = MakeWnd("Victim", 0, 0, 10, 10, KWS_VISIBLE, parent);
    // The child's tick destroys its next sibling (and passes nothing down).
    KtProbeWnd::MessageHook = [killer, victim](KtProbeWnd& probe, UINT message, WPARAM, LPARAM) mutable -> std::optional<INT> {
        if (message != KWM_TICK || &probe != killer) return std::nullopt;
        if (victim && victim->GetHandle()) {
            victim->GetParentWnd()->UnRegisterChildWindow(victim->GetHandle());
            delete victim;
            victim = nullptr;
        }
        return 1;
    };
    EXPECT_EQ(parent->DispatchWndMsg(KWM_TICK, 0, 0), 1);
    EXPECT_EQ(ChildOrder(parent), "Killer");
}
}  // namespace
