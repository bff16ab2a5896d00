// The UI states and special modes of the console: the "SetState" console command, the
// developer viewers, replay and camera modes, registration with states and UI events, the
// clean-up of a destroyed window, the option window, the language reset, the exit dialog and
// the inventory question.
#include "ConsoleScriptedTest.h"

#include "AppExit.h"
#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "ItemPacketData.h"
#include "KtGaraDialogBox.h"
#include "KtInventoryManager.h"
#include "KtShortcutItemManager.h"
#include "KtTooltipManager.h"
#include "KtWndDefs.h"

namespace {

// The tests here change globals that outlive a single test: the script handler, the watched
// message list, the game data, the two mode flags and the exit request. TearDown resets them
// rather than the test bodies, because a failed ASSERT returns from the body early and would skip
// any clean-up written at its end.
class ConsoleModesTest : public ConsoleScriptedTest {
protected:
    void TearDown() override {
        // The language test installs its own handler for this event, and a null one takes it out
        // again.
        UTestScript::SetHandler(u"OnEvent", nullptr);
        KtProbeWnd::Watched().clear();
        GQxGameData->Empty();
        GIsOnlyQxConsole = 0;
        GQxReplayMode = 0;
        appResetExitRequests();
        ConsoleScriptedTest::TearDown();
    }
    // The UI states switched to since the last call, in order.
    std::vector<std::string> TakeSwitches() {
        std::vector<std::string> out;
        // Journal lines look like "SetUIState LoginState root=1 xml=1 init=0". The prefix is 11
        // characters long, so the name starts at index 11 and runs to the next space, here
        // "LoginState".
        for (const std::string& line : Console->Journal)
            if (line.rfind("SetUIState ", 0) == 0) out.push_back(line.substr(11, line.find(' ', 11) - 11));
        // Entries of other kinds are dropped too, so the next call reports only what happened
        // after this one.
        Console->Journal.clear();
        return out;
    }
    // The console reports its state in capitals, while the journal keeps the spelling passed to
    // SetUIState. Comparisons through State() therefore need "GAMINGSTATE" where TakeSwitches()
    // gives "GamingState".
    std::string State() { return Console->GetUIState().ToUtf8(); }
};

// The rows run in order on one console. The second leaves LOADINGSTATE behind, and each row
// answering 0 must find it untouched. The command word matches in any letter case but needs a
// space after it, so "SetStateGamingState" is refused.
TEST_F(ConsoleModesTest, TheSetStateCommandSwitchesTheUIState) {
    Console->Journal.clear();
    struct Case {
        const TCHAR* Command;
        INT Answer;
        const char* State;
    } cases[] = {
        {u"SetState GamingState", 1, "GAMINGSTATE"},
        {u"setstate Loading", 1, "LOADINGSTATE"},
        {u"SetStateGamingState", 0, "LOADINGSTATE"},
        {u"Stat fps", 0, "LOADINGSTATE"},
        {u"", 0, "LOADINGSTATE"},
        {nullptr, 0, "LOADINGSTATE"},
    };
    for (const Case& c : cases) {
        // The last row has a null command, which gets a label of its own instead of being
        // converted to a string.
        SCOPED_TRACE(c.Command ? FString(c.Command).ToUtf8() : "null");
        EXPECT_EQ(Console->ExecutionConsole(c.Command), c.Answer);
        EXPECT_EQ(State(), c.State);
    }
}

// Codes 0, 3 and 5 pass through "None" into a viewer state, codes 1, 4 and 6 stop at "None", and
// codes outside these sets switch nothing.
TEST_F(ConsoleModesTest, TheViewersEnterTheirStatesThroughNone) {
    KtProbeWnd* viewer = MakeWnd("PawnPanel", 0, 0, 20, 20, KWS_SHOWINSTATE);
    Console->RegisterUIState(viewer, u"PawnViewerState");
    Console->Journal.clear();
    struct Case {
        INT Code;
        std::vector<std::string> Switches;
    } cases[] = {
        {0, {"None", "PawnViewerState"}}, {3, {"None", "NpcViewerState"}}, {5, {"None", "MSViewerState"}},
        {1, {"None"}},  {4, {"None"}},    {6, {"None"}},
        {2, {}},        {7, {}},          {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Console->PawnViewerFunction(c.Code);
        EXPECT_EQ(TakeSwitches(), c.Switches);
    }
    // Entering the pawn viewer while it is current hides and shows its windows again.
    Console->PawnViewerFunction(0);
    ASSERT_TRUE(viewer->IsShowWindow(0));
    // Hiding the window by hand makes the next call prove something: the state name is the same
    // before and after, so only a real re-entry can bring the window back.
    viewer->HideWindow();
    Console->PawnViewerFunction(0);
    EXPECT_TRUE(viewer->IsShowWindow(0));
    EXPECT_EQ(State(), "PAWNVIEWERSTATE");
}

TEST_F(ConsoleModesTest, PawnViewerAndReplayStartWithTheConsolesInit) {
    // A null engine answers 0 and leaves the console state at 2; only the call with an engine
    // moves it to 7.
    EXPECT_EQ(Console->InitForPawnViewer(nullptr), 0);
    EXPECT_EQ(Console->GetState(), 2);  // the login state of the start
    EXPECT_EQ(Console->InitForPawnViewer(World->Engine), 1);
    EXPECT_EQ(Console->GetState(), 7);
    EXPECT_EQ(Console->InitReplayMode(nullptr), 0);
    EXPECT_EQ(Console->InitReplayMode(World->Engine), 1);
}

// Each row starts from the state the previous one left. The special camera is entered from
// REPLAYSELECTSTATE, yet finishing it gives GAMINGSTATE, so the finish calls do not restore the
// earlier state.
TEST_F(ConsoleModesTest, ReplayListAndCameraModesSwitchTheirStates) {
    struct Case {
        void (KConsoleWnd::*Run)();
        const char* State;
    } cases[] = {
        {&KConsoleWnd::ShowReplayListWindow, "REPLAYSELECTSTATE"},
        {&KConsoleWnd::StartSpecialCameraMode, "SPECIALCAMERASTATE"},
        {&KConsoleWnd::FinishSpecialCameraMode, "GAMINGSTATE"},
        {&KConsoleWnd::StartGMCameraMode, "GMCAMERASTATE"},
        {&KConsoleWnd::FinishGMCameraMode, "GAMINGSTATE"},
    };
    for (const Case& c : cases) {
        (Console->*c.Run)();
        EXPECT_EQ(State(), c.State);
    }
}

TEST_F(ConsoleModesTest, WindowsRegisterWithStatesByPointerOrName) {
    KtProbeWnd* bag = MakeWnd("BagWnd", 0, 0, 20, 20, KWS_SHOWINSTATE);
    KtProbeWnd* map = MakeWnd("MapWnd", 0, 0, 20, 20, KWS_SHOWINSTATE);
    // It has the same style as the other two windows, so its staying hidden comes down to the
    // registration alone.
    KtProbeWnd* idle = MakeWnd("IdleWnd", 0, 0, 20, 20, KWS_SHOWINSTATE);
    Console->RegisterUIState(bag, u"GamingState");
    Console->RegisterUIState(FString(u"MapWnd"), FString(u"GamingState"));
    Console->RegisterUIState(idle, u"");  // registers nothing
    Console->SetUIState(u"GamingState");
    EXPECT_TRUE(bag->IsShowWindow(0));
    EXPECT_TRUE(map->IsShowWindow(0));
    EXPECT_FALSE(idle->IsShowWindow(0));
    Console->SetUIState(u"LoginState");
    EXPECT_FALSE(bag->IsShowWindow(0));
    EXPECT_FALSE(map->IsShowWindow(0));
}

TEST_F(ConsoleModesTest, AScriptRegisteredForAnEventHearsIt) {
    Console->RegisterUIEvent(4321, Script);
    // The event is raised through the manager, not the console, so this also shows that a
    // registration made on the console reaches the manager.
    XMLUIManager::RaiseUIEvent(4321, u"Key=5");
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"OnEvent(4321, \"Key=5\")"});
}

TEST_F(ConsoleModesTest, ADestroyedWindowLeavesTheDragAndItsTimersNeverFire) {
    KtProbeWnd* dragged = MakeWnd("Dragged", 0, 0, 10, 10, KWS_VISIBLE);
    KtProbeWnd* other = MakeWnd("Other", 0, 0, 10, 10, KWS_VISIBLE);
    dragged->SetTimer(5, 100);
    other->SetTimer(6, 100);
    Console->RegisterUIState(dragged, u"GamingState");
    Console->SetCurrentDraggingWnd(dragged);
    KtProbeWnd::Journal().clear();
    // The window is taken out of the root's children before the test deletes it.
    Console->GetRootWnd()->UnRegisterChildWindow(dragged->GetHandle());
    delete dragged;
    EXPECT_EQ(Console->GetCurrentDraggingWnd(), nullptr);
    // Each tick is 200 ms against timers of 100 ms, yet a timer fires once per tick and does not
    // catch up: two ticks give two "Other timer 6" entries, not four.
    Console->Tick(0.2f);
    Console->Tick(0.2f);
    EXPECT_EQ(JournalText(), "Other timer 6; Other timer 6");
    // Nothing is checked after this; the switch only has to get through without touching the
    // deleted window.
    Console->SetUIState(u"GamingState");  // the state no longer reaches it
}

TEST_F(ConsoleModesTest, TheOptionButtonTogglesTheOptionWindowWithItsSounds) {
    // Without the window nothing happens.
    Log->ExpectLine(u"mismatched window name : OptionWnd");
    Console->ShowOptionWnd();
    EXPECT_EQ(TakeEngineLines(), "");
    // Style 0 leaves the window hidden at first, so the first call opens it and the second closes
    // it.
    KtProbeWnd* option = MakeWnd("OptionWnd", 0, 0, 20, 20, 0);
    Console->ShowOptionWnd();
    EXPECT_TRUE(option->IsShowWindow(0));
    EXPECT_EQ(KConsoleWnd::GetFocusedWindow(), option);
    EXPECT_EQ(TakeEngineLines(), SoundLine(5));
    Console->ShowOptionWnd();
    EXPECT_FALSE(option->IsShowWindow(0));
    EXPECT_EQ(TakeEngineLines(), SoundLine(6));
}

TEST_F(ConsoleModesTest, ALanguageChangeTellsTheScriptsTheWindowsTheQuickSlotsAndTheTooltips) {
    // One journal holds the events and the windows' messages in their order.
    UTestScript::SetHandler(u"OnEvent", [](UObject*, const TArray<FScriptValue>& args) {
        KtProbeWnd::Journal().push_back("event " + std::to_string(args(0).IntValue));
    });
    Listen({1900, 630});
    KtProbeWnd::Watched().push_back(KWM_LANGCHANGED);
    MakeWnd("Bag", 0, 0, 10, 10, KWS_VISIBLE);
    FGameDataBuilder(*GQxGameData).Skill(101, 1, u"Ember Lance");
    QxParamStack stack;
    // The 101 and 1 in these values match the skill defined above.
    for (INT v : {2, 14, 101, 1, 0, 1}) stack.PushBack(v);
    Console->AddShortCutItem(stack);
    KtTooltipManager* tooltips = Console->GetTooltipManager();
    ASSERT_NE(tooltips, nullptr);
    // Read beforehand because only the step of one matters, not the absolute version.
    const INT version = tooltips->GetLanguageVer();
    // Clearing comes after the set-up, so entries made while creating the window or adding the
    // shortcut cannot mix with those of the reset.
    KtProbeWnd::Journal().clear();
    Console->ResetConsoleLanguage();
    EXPECT_EQ(JournalText(), "event 1900; Bag msg 511 0 0; event 630");
    EXPECT_EQ(tooltips->GetLanguageVer(), version + 1);
}

TEST_F(ConsoleModesTest, TheExitDialogLogsOutOrEndsTheProgramInConsoleOnlyAndReplayModes) {
    FGameDataBuilder(*GQxGameData).SystemMsg(125, u"Leave the game?");
    KtGaraDialogBox* box = Console->GetSystemDialogBox(1);
    ASSERT_NE(box, nullptr);
    struct Case {
        INT ConsoleOnly, Replay;
        std::vector<std::string> Sent;
        bool Exit;
    } cases[] = {{0, 0, {"RequestLogOut()"}, false}, {1, 0, {}, true}, {0, 1, {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ConsoleOnly * 10 + c.Replay);
        GIsOnlyQxConsole = c.ConsoleOnly;
        GQxReplayMode = c.Replay;
        // Without this, the exit request of the console-only case would still stand and the replay
        // case would pass without asking for one.
        appResetExitRequests();
        // Discards calls recorded before the dialog opens, so they are not counted as the answer
        // to its OK button.
        TakeSent();
        Console->ShowExitDialog();
        ASSERT_TRUE(box->IsShowWindow(0));
        EXPECT_EQ(box->GetKind(), 28);
        EXPECT_EQ(box->GetMessage().ToUtf8(), "Leave the game?");
        EXPECT_EQ(box->IsEditShown(), 0);
        // The OK button is simulated by sending its notification straight to the box, with no
        // mouse input involved.
        box->DispatchWndMsg(KWM_NOTIFY, (WPARAM)KtGaraDialogBox::OKButtonID, 0);
        std::vector<std::string> sent;
        for (const std::string& call : TakeSent())
            if (call.rfind("Get", 0) != 0) sent.push_back(call);  // not the look-ups
        EXPECT_EQ(sent, c.Sent);
        EXPECT_EQ(appIsRequestingExit() != 0, c.Exit);
        EXPECT_FALSE(box->IsShowWindow(0));
    }
}

TEST_F(ConsoleModesTest, AnInventoryItemIsFoundInAnyOfTheThreeLists) {
    KtInventoryManager* inventory = Console->GetInventoryManager();
    ASSERT_NE(inventory, nullptr);
    auto item = [](INT serverID, INT classID) {
        ItemPacketData data;
        data.ServerId = serverID;
        data.ClassId = classID;
        data.Count = 1;
        return data;
    };
    inventory->AddInvenItem(item(11, 57));
    inventory->AddEquipItem(item(12, 2369));
    inventory->AddQuestItem(item(13, 4401));
    // The look-up goes by class ID, not server ID: the first item is found as 57, not as 11. Each
    // ID sits in a different list, so a search that skipped one list would fail on exactly one of
    // them.
    for (INT classID : {57, 2369, 4401}) EXPECT_EQ(Console->HasInventoryItem(classID), 1) << classID;
    EXPECT_EQ(Console->HasInventoryItem(58), 0);
    EXPECT_EQ(Console->LoadOption(), 0);
}

}  // namespace
