#include "FrameworkWorld.h"

#include "UWindowHandle.h"

namespace {
class DispatchTest : public FrameworkTest {
protected:
    // Script calls of one event, in order.
    TArray<FScriptEventRecord> Events(const TCHAR* name) const {
        TArray<FScriptEventRecord> out;
        for (const FScriptEventRecord& r : UTestScript::Calls())
            if (r.Event.Equals(name)) out.AddItem(r);
        return out;
    }
};

TEST_F(DispatchTest, PressOnControlInDraggableFrameFocusesItAndDragsTheFrame) {
    KtProbeWnd* frame = MakeWnd("Frame", 100, 100, 200, 150, KWS_VISIBLE | KWS_DRAGGABLE);
    frame->Script = MakeScript();
    KtProbeWnd* control = MakeWnd("Button", 20, 30, 50, 20, KWS_VISIBLE, frame);
    MakeWnd("Other", 0, 0, 10, 10, KWS_VISIBLE);  // above the frame, elsewhere

    EXPECT_EQ(Dispatch(WM_LBUTTONDOWN, MK_LBUTTON, At(130, 140)), 1);
    EXPECT_TRUE(control->IsFocused());
    EXPECT_EQ(KModule().FocusedHandle, control->GetHandle());
    EXPECT_EQ(ChildOrder(RootWnd), "Frame,Other");  // the focused window's frame came to the top

    TArray<FScriptEventRecord> downs = Events(TEXT("OnLButtonDown"));
    ASSERT_EQ(downs.Num(), 2);
    // The frame hears of the press on itself first (the drag step), then of the control.
    EXPECT_EQ(downs(0).Args(0).ObjectValue, frame->GetScriptHandle());
    EXPECT_EQ(downs(1).Object, frame->Script);
    EXPECT_EQ(downs(1).Args(0).ObjectValue, control->GetScriptHandle());
    EXPECT_EQ(downs(1).Args(1).IntValue, 130);
    EXPECT_EQ(downs(1).Args(2).IntValue, 140);
    EXPECT_EQ(Cast<UWindowHandle>(control->GetScriptHandle())->GetTargetWnd(), control);

    // Moves with the button held move the frame by exactly the mouse delta, children along.
    const INT moves[][2] = {{133, 138}, {150, 160}, {149, 160}};
    KtPoint expected(100, 100);
    INT lastX = 130, lastY = 140;
    for (const auto& m : moves) {
        EXPECT_EQ(Dispatch(WM_MOUSEMOVE, MK_LBUTTON, At(m[0], m[1])), 0);
        expected.x += m[0] - lastX;
        expected.y += m[1] - lastY;
        lastX = m[0];
        lastY = m[1];
        EXPECT_EQ(frame->GetRect().position, expected);
        EXPECT_EQ(control->GetRect().position, KtPoint(expected.x + 20, expected.y + 30));
    }
    EXPECT_TRUE(KtObject::IsQxCursorLocked());

    // The release ends the drag; a draggable window's script gets no OnLButtonUp.
    Dispatch(WM_LBUTTONUP, 0, At(149, 160));
    EXPECT_FALSE(frame->IsLButtonDown());
    EXPECT_FALSE(KtObject::IsQxCursorLocked());
    EXPECT_EQ(Events(TEXT("OnLButtonUp")).Num(), 0);
    Dispatch(WM_MOUSEMOVE, 0, At(170, 170));
    EXPECT_EQ(frame->GetRect().position, expected);
}

TEST_F(DispatchTest, ModalDialogTakesTheKeysOfEveryone) {
    KtProbeWnd* main = MakeWnd("Main", 0, 0, 300, 300, KWS_VISIBLE);
    KtProbeWnd* field = MakeWnd("Field", 10, 10, 50, 20, KWS_VISIBLE, main);
    KtProbeWnd* dialog = MakeWnd("Dialog", 400, 100, 200, 100, KWS_VISIBLE);
    KtProbeWnd* ok = MakeWnd("OK", 10, 10, 40, 20, KWS_VISIBLE, dialog);
    field->SetFocus();
    EXPECT_EQ(Dispatch(WM_KEYDOWN, 'A', 0), 0);  // the field ignores keys: the engine keeps them
    EXPECT_EQ(JournalText(), "Field key 65");

    dialog->AddModalWindow(dialog->GetHandle());
    KtProbeWnd::Journal().clear();
    EXPECT_EQ(Dispatch(WM_KEYDOWN, 'B', 0), 1);  // answered though the field has the focus
    EXPECT_EQ(JournalText(), "");
    // A press inside the dialog focuses its control; keys then reach only that control.
    EXPECT_EQ(Dispatch(WM_LBUTTONDOWN, MK_LBUTTON, At(415, 115)), 1);
    Dispatch(WM_LBUTTONUP, 0, At(415, 115));
    EXPECT_TRUE(ok->IsFocused());
    EXPECT_EQ(Dispatch(WM_KEYDOWN, 'C', 0), 1);
    EXPECT_EQ(JournalText(), "OK key 67");
    // A press outside the dialog reaches nobody.
    EXPECT_EQ(Dispatch(WM_LBUTTONDOWN, MK_LBUTTON, At(20, 20)), 1);
    EXPECT_TRUE(ok->IsFocused());
    // Paint still reaches every window.
    Root->SetGDevice(World->Canvas);
    KtProbeWnd::Journal().clear();
    Dispatch(WM_PAINT, 0, 0);
    Root->ReleaseGDevice();
    EXPECT_EQ(JournalText(), "Main paint; Field paint; Dialog paint; OK paint");
    dialog->DeleteModalWindow(dialog->GetHandle());
}

TEST_F(DispatchTest, FilterControlKeyAndDoubleClick) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 100, 100, KWS_VISIBLE);
    w->SetFocus();
    struct Case {
        UINT msg;
        WPARAM wParam;
        INT answer;
        const char* journal;
    } cases[] = {
        {0x0400, 0, 0, ""},              // outside the filter
        {WM_KEYDOWN, VK_CONTROL, 0, ""},  // Ctrl down stays with the engine
        {WM_KEYUP, VK_CONTROL, 0, ""},    // key up is dispatched (the window ignores it)
        {WM_KEYDOWN, VK_F1, 0, "W key 112"},
        {WM_TIMER, 1, 0, ""},            // in the filter, but not dispatched by the root
    };
    for (const Case& c : cases) {
        KtProbeWnd::Journal().clear();
        EXPECT_EQ(Dispatch(c.msg, c.wParam, 0), c.answer) << c.msg;
        EXPECT_EQ(JournalText(), c.journal) << c.msg;
    }
    EXPECT_EQ(Dispatch(WM_LBUTTONDBLCLK, MK_LBUTTON, At(5, 5)), 1);
    EXPECT_TRUE(Root->IsDoubleClickPending());
    EXPECT_EQ(Dispatch(WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5)), 1);  // swallowed
    Dispatch(WM_LBUTTONUP, 0, At(5, 5));
    EXPECT_FALSE(Root->IsDoubleClickPending());
}

TEST_F(DispatchTest, PressOnNothingRemovesTheFocus) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 100, 100, KWS_VISIBLE);
    w->SetFocus();
    EXPECT_EQ(Dispatch(WM_RBUTTONDOWN, 0, At(500, 500)), 0);
    EXPECT_EQ(KModule().FocusedHandle, nullptr);
    EXPECT_FALSE(w->IsFocused());
}

TEST_F(DispatchTest, SameMousePositionTwiceReachesNoWindow) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 100, 100, KWS_VISIBLE);
    w->SetCapture();
    Dispatch(WM_MOUSEMOVE, 0, At(10, 10));
    EXPECT_TRUE(Root->IsPointerOverInterface());
    INT x = 0, y = 0;
    Root->GetLastMousePosition(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(Dispatch(WM_MOUSEMOVE, 0, At(10, 10)), 0);
    Dispatch(WM_MOUSEMOVE, 0, At(900, 700));
    EXPECT_FALSE(Root->IsPointerOverInterface());
}

TEST_F(DispatchTest, WheelGoesDepthFirstThenBubblesUp) {
    KtProbeWnd* frame = MakeWnd("Frame", 0, 0, 300, 300, KWS_VISIBLE);
    KtProbeWnd* list = MakeWnd("List", 0, 0, 100, 100, KWS_VISIBLE, frame);
    MakeWnd("Row", 0, 0, 10, 10, KWS_VISIBLE, list);
    KtProbeWnd* scroll = MakeWnd("Scroll", 0, 0, 100, 100, KWS_VISIBLE, frame);
    frame->SetFocus();
    ASSERT_TRUE(frame->IsFocused());
    scroll->TakesWheel = 1;
    EXPECT_EQ(Dispatch(WM_MOUSEWHEEL, 120 << 16, At(5, 5)), 1);
    // Depth first from the head: List and its Row come before Scroll.
    EXPECT_EQ(JournalText(), "Frame wheel; List wheel; Row wheel; Scroll wheel");

    scroll->TakesWheel = 0;
    KtProbeWnd::Journal().clear();
    list->SetFocus();
    EXPECT_EQ(Dispatch(WM_MOUSEWHEEL, 120 << 16, At(5, 5)), 0);
    EXPECT_EQ(JournalText(), "List wheel; Row wheel; Frame wheel");
}

TEST_F(DispatchTest, HandlerThatDestroysWindowsDoesNotBreakTheLoop) {
    // A's subtree holds the focus; the key's script handler destroys B, which the root's walk
    // over the native root window's children has already collected.
    KtProbeWnd* a = MakeWnd("A", 0, 0, 100, 100, KWS_VISIBLE);
    a->Script = MakeScript();
    KtProbeWnd* f = MakeWnd("F", 0, 0, 10, 10, KWS_VISIBLE, a);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 100, 100, KWS_VISIBLE);
    MakeWnd("BChild", 0, 0, 10, 10, KWS_VISIBLE, b);
    KtWndHandle* bh = b->GetHandle();
    b->SetCapture();
    f->SetFocus();
    ASSERT_EQ(ChildOrder(RootWnd), "A,B");
    UTestScript::SetHandler(TEXT("OnKeyDown"), [&](UObject*, const TArray<FScriptValue>&) {
        if (!Root->IsRegistered(bh)) return;
        RootWnd->UnRegisterChildWindow(bh);
        delete b;
    });
    EXPECT_EQ(Dispatch(WM_KEYDOWN, 'K', 0), 0);
    EXPECT_FALSE(Root->IsRegistered(bh));
    EXPECT_EQ(JournalText(), "F key 75");
    EXPECT_EQ(ChildOrder(RootWnd), "A");
    EXPECT_EQ(Root->GetCapturedWindows().Num(), 0);
    // The same holds for a move that the destroyed window had captured.
    EXPECT_EQ(Dispatch(WM_MOUSEMOVE, 0, At(3, 3)), 0);
}
}  // namespace

namespace {
TEST_F(DispatchTest, ScriptInitializeMakesTheEventNamesInTableOrder) {
    UUIScript* script = MakeScript();
    script->Initialize();
    EXPECT_TRUE(UUIScript::GetEventName(0).ToString().Equals(TEXT("OnLoad")));
    EXPECT_TRUE(UUIScript::GetEventName(5).ToString().Equals(TEXT("OnTimer")));
    EXPECT_TRUE(UUIScript::GetEventName(45).ToString().Equals(TEXT("OnModifyCurrentTickSliderCtrl")));
    EXPECT_TRUE(UUIScript::GetEventName(46).IsNone());
}
}  // namespace

namespace {
TEST_F(DispatchTest, KeyHandlerThatChangesTheTreeLeavesTheSearchOnTheWindowsAsTheyStood) {
    // The native root window's children are A, B, C; A1 has the focus. A1's key handler destroys
    // its sibling A2, hands the focus to B1 and brings C to the head; B1's hands it to C1. The
    // search goes on over what it had still to visit when each handler ran (A2, then B and C):
    // each newly focused window is asked in turn.
    KtProbeWnd* a = MakeWnd("A", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* a1 = MakeWnd("A1", 0, 0, 10, 10, KWS_VISIBLE, a);
    KtProbeWnd* a2 = MakeWnd("A2", 20, 0, 10, 10, KWS_VISIBLE, a);
    MakeWnd("A2Child", 0, 0, 5, 5, KWS_VISIBLE, a2);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* b1 = MakeWnd("B1", 0, 0, 10, 10, KWS_VISIBLE, b);
    KtProbeWnd* c = MakeWnd("C", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* c1 = MakeWnd("C1", 0, 0, 10, 10, KWS_VISIBLE, c);
    a1->SetFocus();
    ASSERT_EQ(ChildOrder(RootWnd), "A,B,C");
    ASSERT_EQ(ChildOrder(a), "A1,A2");
    KtWndHandle* a2h = a2->GetHandle();
    KtProbeWnd::MessageHook = [&](KtProbeWnd& probe, UINT message, WPARAM, LPARAM) -> std::optional<INT> {
        if (message != WM_KEYDOWN) return std::nullopt;
        probe.Note("key");
        if (&probe == a1 && Root->IsRegistered(a2h)) {
            a->UnRegisterChildWindow(a2h);
            delete a2;
            b1->SetFocus();
            RootWnd->SetHeadWindow(c->GetHandle());
        } else if (&probe == b1) {
            c1->SetFocus();
        }
        return 0;
    };
    EXPECT_EQ(Dispatch(WM_KEYDOWN, 'K', 0), 0);
    EXPECT_EQ(JournalText(), "A1 key; B1 key; C1 key");
    EXPECT_EQ(ChildOrder(RootWnd), "C,B,A");
    EXPECT_FALSE(Root->IsRegistered(a2h));

    // The next key finds C1 at the head; C1 taking it ends the search.
    KtProbeWnd::Journal().clear();
    KtProbeWnd::MessageHook = [&](KtProbeWnd& probe, UINT message, WPARAM, LPARAM) -> std::optional<INT> {
        if (message != WM_KEYDOWN) return std::nullopt;
        probe.Note("key");
        return 1;
    };
    EXPECT_EQ(Dispatch(WM_KEYDOWN, 'L', 0), 1);
    EXPECT_EQ(JournalText(), "C1 key");
}
}  // namespace
