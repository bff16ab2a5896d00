#include "ConsoleWorld.h"

namespace {
class ConsoleTimerTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        StartWithoutInterface();
    }
};

TEST_F(ConsoleTimerTest, AWindowDestroyedByAnEarlierDeliveryGetsNoLaterOneInThatFrame) {
    KtProbeWnd* first = MakeWnd("First", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* second = MakeWnd("Second", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* third = MakeWnd("Third", 0, 0, 10, 10, KWS_VISIBLE);
    first->SetTimer(1, 100);
    second->SetTimer(2, 100);
    third->SetTimer(3, 100);
    third->SetTimer(4, 100);
    first->DeleteOnTimer = second;
    KtProbeWnd::Journal().clear();
    Console->Tick(0.2f);
    EXPECT_EQ(JournalText(), "First timer 1; Third timer 3; Third timer 4");
    // Its records are gone from the next frame on; the others keep firing.
    KtProbeWnd::Journal().clear();
    Console->Tick(0.2f);
    EXPECT_EQ(JournalText(), "First timer 1; Third timer 3; Third timer 4");
    for (const KConsoleWnd::FUITimer& t : Console->GetUITimers()) EXPECT_NE(t.ID, 2);
}

TEST_F(ConsoleTimerTest, ATimerKilledByAnEarlierDeliveryOfTheSameFrameIsStillDelivered) {
    KtProbeWnd* a = MakeWnd("A", 0, 0, 10, 10, KWS_VISIBLE);
    a->SetTimer(1, 100);
    a->SetTimer(2, 100);
    a->KillOnTimer = 2;
    KtProbeWnd::Journal().clear();
    Console->Tick(0.2f);
    EXPECT_EQ(JournalText(), "A timer 1; A timer 2");
    KtProbeWnd::Journal().clear();
    Console->Tick(0.2f);
    EXPECT_EQ(JournalText(), "A timer 1");
}
}  // namespace

namespace {
// A window that sets its timer again and again without killing it keeps at most the console's
// limit of records; killed records make room again at the next frame.
TEST_F(ConsoleTimerTest, TimerRecordsStopAtTheLimit) {
    KtProbeWnd* window = MakeWnd("Busy", 0, 0, 10, 10, KWS_VISIBLE);
    while (Console->GetUITimers().Num() < KConsoleWnd::MaxUITimers) ASSERT_EQ(Console->KSetTimer(7, 100, window), 7);
    Log->ExpectLine(u"UI timer 7 not set: the console keeps 4096 timers already");
    EXPECT_EQ(Console->KSetTimer(7, 100, window), 0);
    EXPECT_EQ(Console->GetUITimers().Num(), KConsoleWnd::MaxUITimers);
    EXPECT_EQ(Log->Count(u"UI timer 7 not set"), 1);
    EXPECT_EQ(Console->KKillTimer(7, window), 1);
    Console->Tick(0.01f);
    EXPECT_EQ(Console->KSetTimer(8, 100, window), 8);
}
}  // namespace
