#include "FrameworkWorld.h"

namespace {
class RoutingTest : public FrameworkTest {};

TEST_F(RoutingTest, DropGoesToTheWindowUnderTheMouseThenToTheSource) {
    KtProbeWnd* source = MakeWnd("Source", 0, 0, 50, 50, KWS_VISIBLE);
    KtProbeWnd* target = MakeWnd("Target", 100, 0, 50, 50, KWS_VISIBLE);
    KtProbeWnd::Watched() = {KWM_DRAGOVER, KWM_DROP, KWM_DROPSOURCE};
    target->WatchedAnswer = 1;
    Console->SetDragDropState(1, nullptr, nullptr, source);
    // A move with the button held over the target offers the drag.
    EXPECT_EQ(Dispatch(WM_MOUSEMOVE, MK_LBUTTON, At(110, 10)), 0);
    const std::string over = "Target msg 503 0 " + std::to_string((long long)(PTRINT)source);
    EXPECT_EQ(JournalText(), over);
    KtProbeWnd::Journal().clear();
    Console->SetDropTargetWnd(target);
    Dispatch(WM_LBUTTONUP, 0, At(110, 10));
    const std::string dropAt = std::to_string((long long)MAKELPARAM(110, 10));
    EXPECT_EQ(JournalText(), "Target msg 505 0 " + dropAt + "; Source msg 506 0 " +
                                 std::to_string((long long)(PTRINT)target));
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
}

TEST_F(RoutingTest, DropOnNoWindowGoesToTheSourceWithTheNativeRootWindow) {
    KtProbeWnd* source = MakeWnd("Source", 0, 0, 50, 50, KWS_VISIBLE);
    KtProbeWnd::Watched() = {KWM_DROP, KWM_DROPSOURCE};
    Console->SetDragDropState(1, nullptr, nullptr, source);
    Dispatch(WM_LBUTTONUP, 0, At(900, 700));
    EXPECT_EQ(JournalText(), "Source msg 506 0 " + std::to_string((long long)(PTRINT)RootWnd));
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), 0);
    EXPECT_FALSE(KtObject::IsQxCursorLocked());
}

TEST_F(RoutingTest, LanguageChangeReachesEveryWindowChildrenFirst) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 50, 50, 0);  // hidden windows hear it too
    MakeWnd("A1", 0, 0, 5, 5, KWS_VISIBLE, a);
    MakeWnd("B", 0, 0, 50, 50, KWS_VISIBLE);
    MakeTopWnd("Top", 0, 0, 5, 5, KWS_VISIBLE);
    KtProbeWnd::Watched() = {KWM_LANGCHANGED};
    EXPECT_EQ(Dispatch(KWM_LANGCHANGED, 0, 0), 0);
    EXPECT_EQ(JournalText(), "A1 msg 511 0 0; A msg 511 0 0; B msg 511 0 0; Top msg 511 0 0");
}

TEST_F(RoutingTest, InputMethodMessagesGoToTheLanguageImesOfTheFocusedField) {
    KtProbeWnd* field = MakeWnd("Field", 0, 0, 50, 20, KWS_VISIBLE);
    field->TextInput = 1;
    KtProbeWnd* manager = MakeWnd("Manager", 0, 0, 1, 1, 0, field);
    manager->ImeManager = 1;
    KtProbeWnd* korean = MakeWnd("Korean", 0, 0, 1, 1, 0, manager);
    MakeWnd("NotIme", 0, 0, 1, 1, 0, field);
    korean->WatchedAnswer = 1;
    KtProbeWnd::Watched() = {WM_IME_COMPOSITION, WM_IME_NOTIFY, WM_INPUTLANGCHANGE};
    field->SetFocus();
    EXPECT_EQ(Dispatch(WM_IME_COMPOSITION, 0x41, 0x1B8), 1);
    EXPECT_EQ(JournalText(), "Korean msg 10F 65 440");
    KtProbeWnd::Journal().clear();
    field->EnglishOnly = 1;
    Dispatch(WM_IME_NOTIFY, 5, 7);
    EXPECT_EQ(JournalText(), "Korean msg 282 5 4294967295");
    // A focused window that takes no text gets the message itself.
    KtProbeWnd* plain = MakeWnd("Plain", 0, 0, 50, 20, KWS_VISIBLE);
    plain->SetFocus();
    KtProbeWnd::Journal().clear();
    EXPECT_EQ(Dispatch(WM_INPUTLANGCHANGE, 0, 0), 0);
    EXPECT_EQ(JournalText(), "Plain msg 51 0 0");
}

TEST_F(RoutingTest, HoverSuspendedSkipsMouseMoves) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 50, 50, KWS_VISIBLE);
    KtProbeWnd::Watched() = {WM_MOUSEMOVE};
    World->Controller->PlayerFlags = 0x2;
    World->Viewport->Actor = World->Controller;
    EXPECT_EQ(Dispatch(WM_MOUSEMOVE, 0, At(10, 10)), 0);
    EXPECT_EQ(JournalText(), "");
    World->Controller->PlayerFlags = 0;
    Dispatch(WM_MOUSEMOVE, 0, At(10, 10));
    EXPECT_EQ(JournalText(), "W msg 200 0 " + std::to_string((long long)MAKELPARAM(10, 10)));
    (void)w;
}
}  // namespace
