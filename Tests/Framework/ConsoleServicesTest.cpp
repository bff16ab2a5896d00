/*
 * Checks the console's class registration, its tick and its two separate records of dragging: the
 * drag and drop state with source and target, and the current dragging window. Both records refer
 * to windows they do not own, so the tests destroy such a window and check that the console has
 * let go of it.
 */
#include "FrameworkWorld.h"

#include "UClass.h"

namespace {
class ConsoleServicesTest : public FrameworkTest {};

TEST_F(ConsoleServicesTest, RegisteredAsConsoleWndAndTicksTheEngineBaseFirst) {
    UClass* cls = UObject::StaticLoadClass(UQxConsoleWnd::StaticClass(), nullptr, TEXT("KWindow.ConsoleWnd"));
    EXPECT_EQ(cls, KConsoleWnd::StaticClass());
    const INT ticks = Console->TickCount;
    Console->Tick(0.5f);
    EXPECT_EQ(Console->TickCount, ticks + 1);
    EXPECT_FLOAT_EQ(Console->LastDeltaTime, 0.5f);
    EXPECT_FLOAT_EQ(Console->GetDeltaTime(), 0.5f);
}

TEST_F(ConsoleServicesTest, DragStateLocksTheCursorAndEndsWithItsSource) {
    Root->LoadCursors();
    KtProbeWnd* source = MakeWnd("Source", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* other = MakeWnd("Other", 0, 0, 10, 10, KWS_VISIBLE);
    KtWnd* src = nullptr;
    Console->SetDropTargetWnd(other);  // only while a drag is under way
    EXPECT_EQ(Console->GetDropTargetWnd(), nullptr);
    Console->SetDragDropState(1, nullptr, nullptr, source);
    EXPECT_EQ(Console->GetDragDropState(nullptr, &src), 1);
    EXPECT_EQ(src, source);
    EXPECT_TRUE(KtObject::IsQxCursorLocked());
    // Starting the drag selects cursor 4 and locks it, so requests made through KtObject cannot
    // change it until the drag ends.
    EXPECT_EQ(Root->GetCurrentCursor(), 4);
    Console->SetDropTargetWnd(other);
    EXPECT_EQ(Console->GetDropTargetWnd(), other);
    // The dragged window being destroyed ends the drag.
    RootWnd->UnRegisterChildWindow(source->GetHandle());
    delete source;
    EXPECT_EQ(Console->GetDragDropState(nullptr, &src), 0);
    EXPECT_EQ(src, nullptr);
    // The target window is still alive; it is dropped because a target has no meaning without a
    // source.
    EXPECT_EQ(Console->GetDropTargetWnd(), nullptr);
    EXPECT_FALSE(KtObject::IsQxCursorLocked());
}

TEST_F(ConsoleServicesTest, CurrentDraggingWindowHearsWhenReplaced) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd::Watched() = {KWM_DRAGEND};
    Console->SetCurrentDraggingWnd(a);
    EXPECT_EQ(JournalText(), "");
    Console->SetCurrentDraggingWnd(b);
    // Only the replaced window is told. The first call had no predecessor, hence the empty journal
    // above.
    EXPECT_EQ(JournalText(), "A msg 504 0 0");
    EXPECT_EQ(Console->GetCurrentDraggingWnd(), b);
    RootWnd->UnRegisterChildWindow(b->GetHandle());
    delete b;
    EXPECT_EQ(Console->GetCurrentDraggingWnd(), nullptr);
}
}  // namespace
