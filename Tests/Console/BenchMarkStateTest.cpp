// The benchmark's UI state: chosen from the replay manager's state in the replay mode only, the
// chat window shown in the play state of a replay with chat, and the result window's OK going
// back to the benchmark menu.
#include "ConsoleScriptedTest.h"

#include "EngineGlobals.h"
#include "FQxReplayManager.h"
#include "KtBenchMarkResultWnd.h"
#include "KtConsole.h"
#include "UEngine.h"

#include <string>

namespace {

class BenchMarkStateTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        Root = Console->GetConsoleWnd();
        ASSERT_NE(Root, nullptr);
        ASSERT_NE(Root->GetChatWnd(), nullptr);
        World->Engine->ReplayManager = &Replay;
        GQxReplayMode = 1;
        Console->SetUIState(u"LoginState");
    }
    void TearDown() override {
        GQxReplayMode = 0;
        GIsBenchmarking = 0;
        World->Engine->ReplayManager = nullptr;
        ConsoleScriptedTest::TearDown();
    }
    std::string State() { return Console->GetUIState().ToUtf8(); }

    FQxReplayManager Replay;
    KtConsole* Root = nullptr;
};

TEST_F(BenchMarkStateTest, TheReplayManagersStateNamesTheBenchmarkScreen) {
    const struct {
        INT ReplayState;
        UBOOL ChatData;
        const char* UIState;
        bool ChatShown;
    } cases[] = {
        {1, 1, "BENCHMARKMENUSTATE", false},
        {5, 1, "BENCHMARKRESULTSTATE", false},
        {2, 1, "BENCHMARKPLAYSTATE", true},
        {3, 0, "BENCHMARKPLAYSTATE", false},
        {0, 1, "BENCHMARKPLAYSTATE", true},
    };
    for (const auto& c : cases) {
        Console->SetUIState(u"LoginState");
        Root->GetChatWnd()->HideWindow();
        Replay.State = c.ReplayState;
        Replay.ChatData = c.ChatData;
        Console->UpdateBenchMarkUIState();
        EXPECT_EQ(State(), c.UIState) << c.ReplayState;
        EXPECT_EQ(Root->GetChatWnd()->IsShowWindow(0) != 0, c.ChatShown) << c.ReplayState;
    }
}

TEST_F(BenchMarkStateTest, OutsideTheReplayModeOrWithoutAReplayManagerNothingChanges) {
    Replay.State = 5;
    GQxReplayMode = 0;
    Console->UpdateBenchMarkUIState();
    EXPECT_EQ(State(), "LOGINSTATE");
    GQxReplayMode = 1;
    World->Engine->ReplayManager = nullptr;
    Console->UpdateBenchMarkUIState();
    EXPECT_EQ(State(), "LOGINSTATE");
}

TEST_F(BenchMarkStateTest, TheResultWindowsOkReturnsToTheBenchmarkMenu) {
    Replay.State = 5;
    Console->UpdateBenchMarkUIState();
    ASSERT_EQ(State(), "BENCHMARKRESULTSTATE");
    KtBenchMarkResultWnd* result = Root->GetBenchMarkResultWnd();
    ASSERT_NE(result, nullptr);
    GIsBenchmarking = 1;
    result->DispatchWndMsg(KWM_NOTIFY, (WPARAM)KtBenchMarkResultWnd::OKButtonID, 0);
    EXPECT_EQ(GIsBenchmarking, 0);
    EXPECT_EQ(Replay.GetState(), 1);
    EXPECT_EQ(State(), "BENCHMARKMENUSTATE");
}

}  // namespace
