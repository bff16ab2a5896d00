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
