/*
 * Drives window timers by passing chosen frame times to the console's tick, then reads what was
 * delivered from the journal that all probe windows share. Because the journal accumulates, a test
 * clears it before measuring again. The cases cover when a timer is due, the order of script and
 * message, and what happens to records that are killed, orphaned or ownerless.
 */
#include "FrameworkWorld.h"

namespace {
class UITimerTest : public FrameworkTest {
protected:
    // Number of frames of dt after which the timer first fired, or -1.
    INT FramesUntilFire(INT intervalMs, FLOAT dt, INT maxFrames) {
        // Any journal entry counts as the firing, so the journal must be empty on entry and no
        // earlier timer may still be running.
        KtProbeWnd* w = MakeWnd("T", 0, 0, 10, 10, KWS_VISIBLE);
        w->SetTimer(1, intervalMs);
        for (INT f = 1; f <= maxFrames; ++f) {
            Console->Tick(dt);
            if (!KtProbeWnd::Journal().empty()) return f;
        }
        return -1;
    }
};

TEST_F(UITimerTest, FiresAtMostOncePerFrameScriptFirstThenMessage) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 10, 10, KWS_VISIBLE);
    w->Script = MakeScript();
    EXPECT_EQ(w->SetTimer(7, 100), 7);
    Console->Tick(0.05f);
    EXPECT_TRUE(KtProbeWnd::Journal().empty());
    // The handler writes to the same journal as the window's message, which makes their relative
    // order visible.
    UTestScript::SetHandler(TEXT("OnTimer"), [](UObject*, const TArray<FScriptValue>&) {
        KtProbeWnd::Journal().push_back("script OnTimer");
    });
    Console->Tick(1.0f);  // a long frame: still one firing
    EXPECT_EQ(JournalText(), "script OnTimer; W timer 7");
    ASSERT_EQ(UTestScript::Calls().Num(), 1);
    EXPECT_TRUE(UTestScript::Calls()(0).Event.Equals(TEXT("OnTimer")));
    EXPECT_EQ(UTestScript::Calls()(0).Args(0).IntValue, 7);
    // The remainder (0.95 s) makes it fire again on each of the next frames.
    KtProbeWnd::Journal().clear();
    Console->Tick(0.01f);
    Console->Tick(0.01f);
    EXPECT_EQ(JournalText(), "script OnTimer; W timer 7; script OnTimer; W timer 7");
    EXPECT_FLOAT_EQ(Console->GetDeltaTime(), 0.01f);
}

TEST_F(UITimerTest, DueOnlyWhenElapsedIsStrictlyGreater) {
    // Three frames reach only 0.9 s; the fourth reaches 1.2 s.
    EXPECT_EQ(FramesUntilFire(1000, 0.3f, 10), 4);
    KModule().Console->ClearUITimers();
    KtProbeWnd::Journal().clear();
    // Four frames total exactly 1.0 s, which is not yet due; the fifth reaches 1.25 s and leaves
    // 0.25 s over.
    EXPECT_EQ(FramesUntilFire(1000, 0.25f, 10), 5);
    EXPECT_NEAR(Console->GetUITimers()(Console->GetUITimers().Num() - 1).Elapsed, 0.25f, 1e-5);
}

TEST_F(UITimerTest, KillStopsTheFirstMatchingRecordOnly) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 10, 10, KWS_VISIBLE);
    // Equal ids on one window make two records, and interval 0 is due on any frame of positive
    // length.
    w->SetTimer(3, 0);
    w->SetTimer(3, 0);
    EXPECT_EQ(Console->KKillTimer(3, w), 1);
    EXPECT_EQ(Console->KKillTimer(4, w), 0);
    EXPECT_EQ(Console->GetUITimers().Num(), 2);  // removed on the next tick
    Console->Tick(0.016f);
    EXPECT_EQ(Console->GetUITimers().Num(), 1);
    EXPECT_EQ(JournalText(), "W timer 3");
}

TEST_F(UITimerTest, DestroyedWindowGetsNoFurtherTimer) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* b = MakeWnd("B", 0, 0, 10, 10, KWS_VISIBLE);
    a->Script = MakeScript();
    a->SetTimer(1, 0);
    b->SetTimer(2, 0);
    // A's script destroys B during the delivery of the same frame: B's delivery is dropped.
    KtWndHandle* bh = b->GetHandle();
    UTestScript::SetHandler(TEXT("OnTimer"), [&](UObject*, const TArray<FScriptValue>&) {
        // The handler runs again on the second tick, when B is already gone; this check prevents a
        // second delete.
        if (!Root->IsRegistered(bh)) return;
        RootWnd->UnRegisterChildWindow(bh);
        delete b;
    });
    Console->Tick(0.016f);
    EXPECT_EQ(JournalText(), "A timer 1");
    KtProbeWnd::Journal().clear();
    Console->Tick(0.016f);
    EXPECT_EQ(JournalText(), "A timer 1");
    EXPECT_EQ(Console->GetUITimers().Num(), 1);  // B's record was killed and removed
}

TEST_F(UITimerTest, TimerWithoutOwnerIsNotDelivered) {
    // Already due on the next tick, so only the null owner holds back delivery; the record itself
    // stays.
    Console->KSetTimer(9, 0, nullptr);
    Console->Tick(0.5f);
    EXPECT_TRUE(KtProbeWnd::Journal().empty());
    EXPECT_EQ(Console->GetUITimers().Num(), 1);
}
}  // namespace
