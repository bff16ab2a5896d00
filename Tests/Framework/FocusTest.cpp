#include "FrameworkWorld.h"

// A menu-like window: it hides itself when it loses the focus, which hands the focus on.
class KtHidingProbeWnd : public KtProbeWnd {
    DECLARE_CLASS(KtHidingProbeWnd, KtProbeWnd, 0, KWindowTests)
public:
    void ReleaseFocus() override {
        if (IsShowWindow(0)) HideWindow();
        KtProbeWnd::ReleaseFocus();
    }
};
IMPLEMENT_CLASS(KtHidingProbeWnd)

// A window that never takes text, as a page's links and their zones are.
class KtNeverTextProbeWnd : public KtProbeWnd {
    DECLARE_CLASS(KtNeverTextProbeWnd, KtProbeWnd, 0, KWindowTests)
public:
    KtNeverTextProbeWnd() { SetNeverTextInput(); }
};
IMPLEMENT_CLASS(KtNeverTextProbeWnd)

namespace {
class FocusTest : public FrameworkTest {
protected:
    // The name of the window holding the focus, or empty.
    static std::string Focused() {
        KtWndHandle* h = KModule().FocusedHandle;
        return h && h->window ? h->window->GetWindowName().ToUtf8() : "";
    }
};

TEST_F(FocusTest, FrameWithEditBoxGivesTheFocusToTheEditBoxAndComesToTop) {
    MakeWnd("Other", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* frame = MakeWnd("Frame", 0, 0, 100, 100, KWS_VISIBLE);
    MakeWnd("Label", 0, 0, 10, 10, KWS_VISIBLE, frame);
    KtProbeWnd* hiddenEdit = MakeWnd("HiddenEdit", 0, 0, 10, 10, 0, frame);
    KtProbeWnd* edit = MakeWnd("Edit", 0, 0, 10, 10, KWS_VISIBLE, frame);
    hiddenEdit->TextInput = 1;
    edit->TextInput = 1;
    frame->SetFocus();
    EXPECT_EQ(Focused(), "Edit");
    EXPECT_FALSE(frame->IsFocused());
    EXPECT_TRUE(edit->IsFocused());
    EXPECT_EQ(ChildOrder(RootWnd), "Frame,Other");
    EXPECT_EQ(ChildOrder(frame), "Edit,Label,HiddenEdit");
    // Focusing it again changes nothing; a hidden window cannot take the focus.
    edit->SetFocus();
    hiddenEdit->SetFocus();
    EXPECT_EQ(Focused(), "Edit");
}

// The search for the first text field may pass by windows that never take text, but a field
// beside them or linked below them, at any depth, is still the one that takes the focus.
TEST_F(FocusTest, AFieldBesideOrBelowWindowsThatNeverTakeTextTakesTheFocus) {
    struct FCase {
        const char* frame;
        INT neverAbove;  // windows that never take text between the frame and the field
    };
    const FCase cases[] = {{"Beside", 0}, {"BelowOne", 1}, {"BelowTwo", 2}};
    for (const FCase& c : cases) {
        SCOPED_TRACE(c.frame);
        KtProbeWnd* frame = MakeWnd(c.frame, 0, 0, 100, 100, KWS_VISIBLE);
        const auto never = [](const char* name, KtWnd* parent) {
            return KtProbeWnd::PlaceTestWnd(ConstructObject<KtNeverTextProbeWnd>(), name, 0, 0, 10, 10, KWS_VISIBLE,
                                            parent);
        };
        KtWnd* above = frame;
        KtWnd* link = never("Link", frame);
        if (c.neverAbove >= 1) above = link;
        if (c.neverAbove >= 2) above = never("Zone", link);
        KtProbeWnd* field = MakeWnd("Field", 0, 0, 10, 10, KWS_VISIBLE, above);
        field->TextInput = 1;
        frame->SetFocus();
        EXPECT_EQ(Focused(), "Field");
        EXPECT_TRUE(field->IsFocused());
        EXPECT_FALSE(frame->IsFocused());
    }
}

TEST_F(FocusTest, HidingTheFocusedWindowHandsTheFocusOn) {
    KtProbeWnd* first = MakeWnd("First", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* state = MakeWnd("InState", 0, 0, 10, 10, KWS_VISIBLE | KWS_SHOWINSTATE);
    KtProbeWnd* plain = MakeWnd("Plain", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* parent = MakeWnd("Parent", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* child = MakeWnd("Child", 0, 0, 10, 10, KWS_VISIBLE, parent);
    (void)state;
    (void)plain;
    // Inside a shown parent the parent takes it.
    child->SetFocus();
    child->HideWindow();
    EXPECT_EQ(Focused(), "Parent");
    // A top-level window hands it to the first shown child of the native root window after
    // the head that is not shown by its UI state.
    ASSERT_EQ(ChildOrder(RootWnd), "Parent,First,InState,Plain");
    parent->HideWindow();
    EXPECT_EQ(Focused(), "First");
    // Hiding a window without the focus moves nothing.
    plain->HideWindow();
    EXPECT_EQ(Focused(), "First");
    EXPECT_EQ(ChildOrder(RootWnd), "First,Parent,InState,Plain");
    // With only hidden windows and a window shown by its state after the head, nobody gets it.
    first->HideWindow();
    EXPECT_EQ(Focused(), "");
}

// A window that hides itself as it loses the focus hands the focus to its parent on the way; the
// window taking the focus leaves no other window marked as focused (a press on a button would
// otherwise be released into the parent).
TEST_F(FocusTest, TakingTheFocusFromAWindowThatHandsItOnLeavesOneFocusedWindow) {
    KtProbeWnd* parent = MakeWnd("Parent", 0, 0, 100, 100, KWS_VISIBLE);
    auto* menu = KtProbeWnd::PlaceTestWnd(ConstructObject<KtHidingProbeWnd>(), "Menu", 0, 0, 50, 50, KWS_VISIBLE, parent);
    KtProbeWnd* button = MakeWnd("Button", 60, 0, 20, 20, KWS_VISIBLE, parent);
    menu->SetFocus();
    ASSERT_EQ(Focused(), "Menu");
    button->SetFocus();
    EXPECT_EQ(Focused(), "Button");
    EXPECT_TRUE(button->IsFocused());
    EXPECT_FALSE(menu->IsShowWindow(0));
    EXPECT_FALSE(menu->IsFocused());
    EXPECT_FALSE(parent->IsFocused());
    // A window hidden on the way that hands the focus to the window taking it: that one keeps it.
    menu->ShowWindow();
    menu->SetFocus();
    parent->SetFocus();
    EXPECT_EQ(Focused(), "Parent");
    EXPECT_TRUE(parent->IsFocused());
    EXPECT_FALSE(menu->IsFocused());
}

TEST_F(FocusTest, TabAndShiftTabFollowTheStoredHandles) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* c = MakeWnd("C", 0, 0, 10, 10, KWS_VISIBLE);
    a->Script = MakeScript();
    a->SetTabOrder(b->GetHandle(), c->GetHandle());
    a->SetTabOrder(nullptr, nullptr);  // null arguments keep what is stored
    a->SetFocus();
    Dispatch(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(Focused(), "B");
    a->SetFocus();
    Dispatch(WM_KEYDOWN, VK_SHIFT, 0);
    Dispatch(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(Focused(), "C");
    // Shift released over another window clears the module-wide flag.
    Dispatch(WM_KEYUP, VK_SHIFT, 0);
    EXPECT_EQ(KModule().ReverseTab, 0);
    // Without a next handle or name the focus stays and the script still hears the key.
    UTestScript::Reset();
    b->Script = MakeScript();
    b->SetFocus();
    Dispatch(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(Focused(), "B");
    ASSERT_EQ(UTestScript::Calls().Num(), 1);
    EXPECT_TRUE(UTestScript::Calls()(0).Event.Equals(TEXT("OnKeyDown")));
    EXPECT_EQ(UTestScript::Calls()(0).Args(0).IntValue, VK_TAB);
}

TEST_F(FocusTest, FocusMessagesAndReleaseAll) {
    KtProbeWnd* outer = MakeWnd("Outer", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* inner = MakeWnd("Inner", 0, 0, 10, 10, KWS_VISIBLE, outer);
    inner->SetFocus();
    outer->ReleaseFocusAll();
    EXPECT_EQ(KModule().FocusedHandle, nullptr);
    EXPECT_FALSE(inner->IsFocused());
    inner->SetFocus();
    Root->ClearFocus();
    EXPECT_EQ(KModule().FocusedHandle, nullptr);
}
}  // namespace

#include "XMLUIManager.h"

namespace {
class TabByNameTest : public FrameworkTest {
protected:
    void TearDown() override {
        XMLUIManager::DestroyInstance();
        FrameworkTest::TearDown();
    }
};

TEST_F(TabByNameTest, NamesAreLookedUpFromTheParent) {
    KtProbeWnd* form = MakeWnd("Form", 0, 0, 100, 100, KWS_VISIBLE);
    KtProbeWnd* a = MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE, form);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 10, 10, KWS_VISIBLE, form);
    a->SetTabPostOrderWnd(TEXT("B"));
    b->SetTabPreOrderWnd(TEXT("A"));
    a->SetFocus();
    Dispatch(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_TRUE(b->IsFocused());
    Dispatch(WM_KEYDOWN, VK_SHIFT, 0);
    Dispatch(WM_KEYDOWN, VK_TAB, 0);
    Dispatch(WM_KEYUP, VK_SHIFT, 0);
    EXPECT_TRUE(a->IsFocused());
    // A name that finds nothing leaves the focus where it is.
    a->SetTabPostOrderWnd(TEXT("Missing"));
    Log->ExpectLine(TEXT("mismatched window name : Missing"));
    Dispatch(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_TRUE(a->IsFocused());
}
}  // namespace
