#include "FrameworkWorld.h"

namespace {
class RootListsTest : public FrameworkTest {};

TEST_F(RootListsTest, RegistrationStopsAt7000AndResumesAfterOneLeaves) {
    TArray<KtWnd*> windows;
    TArray<KtWndHandle*> handles;
    while (Root->GetWindowCount() < KWND_MAX_WINDOWS) {
        KtWnd* w = ConstructObject<KtWnd>();
        windows.AddItem(w);
        handles.AddItem(Root->RegisterKWindow(w, 0, nullptr));
    }
    KtWnd* extra = ConstructObject<KtWnd>();
    Log->ExpectLine(u"The window table is full");
    EXPECT_EQ(Root->RegisterKWindow(extra, KWS_VISIBLE, nullptr), nullptr);
    EXPECT_EQ(Log->Count(u"The window table is full (7000 windows): a KtWnd is not made"), 1);
    EXPECT_EQ(Root->GetWindowCount(), 7000);
    EXPECT_EQ(extra->GetWindowStyle(), 0u);  // a refused window's style is not set
    // A child registration is refused the same way and links nothing.
    EXPECT_EQ(RootWnd->RegisterChildWindow(extra, KWS_VISIBLE), nullptr);
    EXPECT_EQ(RootWnd->GetChildHead(), nullptr);

    Root->UnRegisterKWindow(handles.Last());
    delete windows.Last();
    EXPECT_EQ(Root->GetWindowCount(), 6999);
    KtWndHandle* h = Root->RegisterKWindow(extra, KWS_VISIBLE, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Root->GetWindowCount(), 7000);
    Root->UnRegisterKWindow(h);
    delete extra;
    for (INT i = 0; i + 1 < windows.Num(); ++i) {
        Root->UnRegisterKWindow(handles(i));
        delete windows(i);
    }
    EXPECT_EQ(Root->GetWindowCount(), 1);  // the native root window
}

TEST_F(RootListsTest, SameWindowTwiceGivesTwoHandles) {
    KtWnd* w = ConstructObject<KtWnd>();
    KtWndHandle* a = Root->RegisterKWindow(w, 0, nullptr);
    KtWndHandle* b = Root->RegisterKWindow(w, 0, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(Root->GetTopWindows().Num(), 3);
    Root->UnRegisterKWindow(a);
    Root->UnRegisterKWindow(b);
    EXPECT_EQ(Root->GetTopWindows().Num(), 1);
    delete w;
}

TEST_F(RootListsTest, CapturedAndModalLists) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 10, 10, KWS_VISIBLE);
    a->SetCapture();
    a->SetCapture();
    EXPECT_EQ(Root->GetCapturedWindows().Num(), 1);
    b->ReleaseCapture();
    EXPECT_EQ(Root->GetCapturedWindows().Num(), 1);

    b->AddModalWindow(b->GetHandle());
    a->AddModalWindow(a->GetHandle());
    a->AddModalWindow(a->GetHandle());
    EXPECT_TRUE(a->GetWindowStyle() & KWS_MODAL);
    a->DeleteModalWindow(a->GetHandle());
    EXPECT_FALSE(a->GetWindowStyle() & KWS_MODAL);
    ASSERT_EQ(Root->GetModalWindowCount(), 1);
    EXPECT_EQ(Root->GetModalWindows()(0), b->GetHandle());
    EXPECT_TRUE(b->IsFocused());  // the window now on top of the stack took the focus
    Root->AddModalWindow(nullptr);
    EXPECT_EQ(Root->GetModalWindowCount(), 1);
}

TEST_F(RootListsTest, DestroyedWindowLeavesNoHandleBehind) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 10, 10, KWS_VISIBLE);
    KtWndHandle* bh = b->GetHandle();
    a->SetTabOrder(bh, bh);
    b->SetCapture();
    b->AddModalWindow(bh);
    b->SetFocus();
    ASSERT_EQ(KModule().FocusedHandle, bh);
    RootWnd->UnRegisterChildWindow(bh);
    delete b;
    EXPECT_EQ(Root->GetModalWindowCount(), 0);
    EXPECT_EQ(Root->GetCapturedWindows().Num(), 0);
    EXPECT_EQ(KModule().FocusedHandle, nullptr);
    EXPECT_EQ(a->GetNextOrder(), nullptr);
    EXPECT_EQ(a->GetPreOrder(), nullptr);
    EXPECT_FALSE(Root->IsRegistered(bh));
}
}  // namespace

namespace {
// Destroying a window clears every Tab link that names it, in top-level windows and children,
// however many links name it and whichever of the two links it is; links to other windows stay.
TEST_F(RootListsTest, TabLinksToADestroyedWindowAreClearedWhereverTheyAre) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* c = MakeWnd("C", 0, 0, 10, 10, KWS_VISIBLE, a);
    KtProbeWnd* f = MakeWnd("F", 0, 0, 10, 10, KWS_VISIBLE, b);
    KtProbeWnd* d = MakeWnd("D", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* e = MakeWnd("E", 0, 0, 10, 10, KWS_VISIBLE);
    KtWndHandle* dh = d->GetHandle();
    KtWndHandle* eh = e->GetHandle();
    a->SetTabOrder(eh, dh);
    b->SetTabOrder(nullptr, dh);
    c->SetTabOrder(dh, dh);
    f->SetTabOrder(dh, eh);
    f->SetTabOrder(eh, nullptr);  // next moves from D to E, previous stays E
    d->SetTabOrder(eh, eh);       // the window that goes names another
    RootWnd->UnRegisterChildWindow(dh);
    delete d;
    struct FLinks {
        KtProbeWnd* Wnd;
        KtWndHandle* Next;
        KtWndHandle* Previous;
    };
    const std::vector<FLinks> left = {{a, eh, nullptr}, {b, nullptr, nullptr}, {c, nullptr, nullptr}, {f, eh, eh}};
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(left[i].Wnd->GetNextOrder(), left[i].Next) << i;
        EXPECT_EQ(left[i].Wnd->GetPreOrder(), left[i].Previous) << i;
    }
    RootWnd->UnRegisterChildWindow(eh);
    delete e;
    for (KtProbeWnd* w : {a, b, c, f}) {
        EXPECT_EQ(w->GetNextOrder(), nullptr);
        EXPECT_EQ(w->GetPreOrder(), nullptr);
    }
}

TEST_F(RootListsTest, WindowDeletedWhileRegisteredIsSkipped) {
    KtProbeWnd* parent = MakeWnd("Parent", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* child = MakeWnd("Child", 0, 0, 10, 10, KWS_VISIBLE, parent);
    KtWndHandle* ch = child->GetHandle();
    child->SetFocus();
    delete child;  // without unregistering it first
    EXPECT_EQ(ch->window, nullptr);
    EXPECT_EQ(ch->valid, 0);
    Root->SetGDevice(World->Canvas);
    KtProbeWnd::Journal().clear();
    Dispatch(WM_PAINT, 0, 0);
    Root->ReleaseGDevice();
    EXPECT_EQ(JournalText(), "Parent paint");
    EXPECT_EQ(Dispatch(WM_KEYDOWN, 'A', 0), 0);
    EXPECT_EQ(Dispatch(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5)), 1);
    EXPECT_TRUE(parent->IsFocused());
    // Unregistering the parent later frees the stale handle with it: both leave the count.
    const INT before = Root->GetWindowCount();
    RootWnd->UnRegisterChildWindow(parent->GetHandle());
    delete parent;
    EXPECT_EQ(Root->GetWindowCount(), before - 2);
}
}  // namespace
