// The benchmark's UI state: chosen from the replay manager's state in the replay mode only, the
// chat window shown in the play state of a replay with chat, and the result window's OK going
// back to the benchmark menu.
#include "ConsoleScriptedTest.h"

#include "EngineGlobals.h"
#include "FCanvasCall.h"
#include "FQxReplayManager.h"
#include "KtBenchMarkResultWnd.h"
#include "KtConsole.h"
#include "KtGDevice.h"
#include "KtVirtualWndMain.h"
#include "UEngine.h"

#include <string>
#include <vector>

namespace {

// Lets the console choose its benchmark screen from a replay manager that the fixture owns, and
// checks the result by state name, chat window visibility and canvas calls. SetUp hooks Replay
// into the engine, turns the replay mode on and starts from LoginState, so a benchmark state read
// back later must come from the code under test. Tests then write Replay.State and call
// UpdateBenchMarkUIState, or act on the result window directly. The globals and the engine's
// pointer outlive a test body, so TearDown resets them before the base class ends.
class BenchMarkStateTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        Root = Console->GetConsoleWnd();
        ASSERT_NE(Root, nullptr);
        ASSERT_NE(Root->GetChatWnd(), nullptr);
        // The engine gets the address of a fixture member and no ownership; TearDown must take it
        // back before Replay is destroyed.
        World->Engine->ReplayManager = &Replay;
        GQxReplayMode = 1;
        Console->SetUIState(u"LoginState");
    }
    void TearDown() override {
        GQxReplayMode = 0;
        // Reset here too, since the OK test sets it to 1 and a failed expectation must not leak
        // that into other tests.
        GIsBenchmarking = 0;
        World->Engine->ReplayManager = nullptr;
        ConsoleScriptedTest::TearDown();
    }
    std::string State() { return Console->GetUIState().ToUtf8(); }

    FQxReplayManager Replay;
    KtConsole* Root = nullptr;
};

// States 1 and 5 have screens of their own; 0, 2 and 3 give the play screen. Chat data matters in
// the play state alone: {1, 1} keeps the chat hidden.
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
        // Without both resets, case {3, 0} could pass or fail on the play state and visible chat
        // left by {2, 1}.
        Console->SetUIState(u"LoginState");
        Root->GetChatWnd()->HideWindow();
        Replay.State = c.ReplayState;
        Replay.ChatData = c.ChatData;
        Console->UpdateBenchMarkUIState();
        EXPECT_EQ(State(), c.UIState) << c.ReplayState;
        EXPECT_EQ(Root->GetChatWnd()->IsShowWindow(0) != 0, c.ChatShown) << c.ReplayState;
    }
}

// State 5 would give the result screen, so an unchanged LOGINSTATE shows each missing condition
// stopping the update by itself.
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
    // The button's notification is sent straight to the window; the menu state must follow without
    // another UpdateBenchMarkUIState call here.
    result->DispatchWndMsg(KWM_NOTIFY, (WPARAM)KtBenchMarkResultWnd::OKButtonID, 0);
    EXPECT_EQ(GIsBenchmarking, 0);
    EXPECT_EQ(Replay.GetState(), 1);
    EXPECT_EQ(State(), "BENCHMARKMENUSTATE");
}

// The result's paint: the picture over the window, the mini logo at the corner, the score split
// at " -- " (the first part at (100, 150), the rest from the separator on at (170, 180)) and the
// machine's three lines, all in white.
TEST_F(BenchMarkStateTest, TheResultPaintsTheScoreSplitAtItsSeparatorAndTheMachineLines) {
    KtBenchMarkResultWnd* result = Root->GetBenchMarkResultWnd();
    ASSERT_NE(result, nullptr);
    GMachineOS = u"Hearth OS 3";
    GMachineCPU = u"Ember 8-core";
    GMachineVideo = u"Lumen 900";
    KtGDevice* device = Console->GetWndMain()->GetGDevice();
    // Calls are cleared after ShowWindow and just before OnPaint, so the list holds this paint
    // alone.
    auto paint = [&] {
        result->ShowWindow();
        device->SetCanvas(World->Canvas);
        World->Canvas->ClearCalls();
        result->OnPaint(device);
        device->ReleaseCanvas();
        std::vector<std::string> out;
        for (const FCanvasCall& call : World->Canvas->Calls) {
            if (call.Op == CANVAS_Text)
                out.push_back(std::to_string(call.X) + "," + std::to_string(call.Y) + " " + call.Text.ToUtf8() + " " +
                              (call.Color == 0xFFFFFFFFu ? "white" : "other"));
            else if (call.Op == CANVAS_Tile)
                out.push_back("tile " + std::to_string(call.X) + "," + std::to_string(call.Y) + " " +
                              std::to_string(call.W) + "x" + std::to_string(call.H));
        }
        return out;
    };
    const std::vector<std::string> machine = {"100,230 Hearth OS 3 white", "100,260 Ember 8-core white",
                                              "100,290 Lumen 900 white"};
    // The second part keeps the separator's leading blank, hence two blanks after "170,180".
    // Without a separator there is one text.
    struct Case {
        const TCHAR* Score;
        std::vector<std::string> Texts;
    } cases[] = {
        {u"1234 -- 56 fps", {"100,150 1234 white", "170,180  -- 56 fps white"}},
        {u"987 points", {"100,150 987 points white"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Score).ToUtf8());
        Replay.BMScore = c.Score;
        // Comparing whole vectors fixes the order too: both tiles come before the texts, which
        // would otherwise be covered.
        std::vector<std::string> expected = {"tile 0,0 1024x768", "tile 0,0 232x120"};
        expected.insert(expected.end(), c.Texts.begin(), c.Texts.end());
        expected.insert(expected.end(), machine.begin(), machine.end());
        EXPECT_EQ(paint(), expected);
    }
    GMachineOS = GMachineCPU = GMachineVideo = u"";
}

}  // namespace
