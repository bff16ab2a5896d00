// The hot-key commands of key bindings: the state check, whole-word keywords, the fallback event
// 90, the windows and events each keyword reaches, the quick-slot keywords and the joypad's
// quick-slot entries, target cancel, the option switch and the camera values; and the fog
// bands that the options update.
#include "ConsoleScriptedTest.h"
#include "KtParam.h"

#include "ConsoleSlotRecords.h"

#include "AActor.h"
#include "EngineGlobals.h"
#include "FCanvasCall.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KtDataManager.h"
#include "KtFrameCtrl.h"
#include "KtTabControl.h"
#include "KtMacro.h"
#include "KtOptionManager.h"
#include "KtShortcutItemManager.h"
#include "User.h"

namespace {

class ConsoleHotKeyTest : public ConsoleScriptedTest {
protected:
    INT Run(const TCHAR* state, const TCHAR* command) {
        KtShortcutCommand record;
        record.State = state;
        record.Command = command;
        return Console->KConsoleWnd::ExecuteShortcutCommand(record);
    }
    INT Run(const TCHAR* command) { return Run(u"", command); }
    KtShortcutItemManager& Slots() { return *Console->GetShortcutItemManager(); }
    // An action (type 3) into a quick slot, as the server's registration packet brings it.
    void RegisterAction(INT slot, INT action) {
        QxParamStack stack;
        for (INT v : {3, slot, action, 1}) stack.PushBack(v);
        Console->AddShortCutItem(stack);
    }
    // The player's pawn and record, with its builder level.
    void BecomePlayer(INT builderLevel) {
        Player.Name = u"Wren";
        Player.BuilderLevel = builderLevel;
        if (!Console->GetPlayerPawn()) World->SpawnPlayerPawn(7);
        Network->Net.AddUser(7, u"Wren", &Player);
    }
};

TEST_F(ConsoleHotKeyTest, CommandsOfAnotherStateTakeTheKeyAndUnknownTextsGoToTheScripts) {
    Listen({90});
    // A binding of another state than the current one is taken and does nothing.
    EXPECT_EQ(Run(u"GAMINGSTATE", u"SetGamingState"), 1);
    EXPECT_TRUE(Console->GetUIState().Equals(u"LOGINSTATE"));
    EXPECT_EQ(Run(u"GAMINGSTATE", u"OpenBag"), 1);
    EXPECT_TRUE(TakeEvents().empty());

    // Unknown texts, and keywords followed directly by letters, reach event 90 whole, with
    // -1 for a missing value.
    EXPECT_EQ(Run(u"OpenBag nParam2=3"), 1);
    EXPECT_EQ(Run(u"ShowWindowX"), 1);
    EXPECT_EQ(Run(u"UseShortcutItemNum=2 nParam1=4"), 1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
                                "OnEvent(90, \"Command=\x7FOpenBag nParam2=3\x7F Param1=-1 Param2=3\")",
                                "OnEvent(90, \"Command=\x7FShowWindowX\x7F Param1=-1 Param2=-1\")",
                                "OnEvent(90, \"Command=\x7FUseShortcutItemNum=2 nParam1=4\x7F Param1=4 Param2=-1\")",
                            }));

    // The keyword is matched without regard to case, and a matching state runs it.
    EXPECT_EQ(Run(u"LOGINSTATE", u"setgamingstate"), 1);
    EXPECT_TRUE(Console->GetUIState().Equals(u"GAMINGSTATE"));
}

// A binding's command text comes from the key-binding file: its wrap characters cannot end its
// value, so the scripts read the console's own Param1 and Param2, not the ones inside it.
TEST_F(ConsoleHotKeyTest, ACommandTextWithWrapCharactersCannotForgeTheParameters) {
    Listen({90});
    EXPECT_EQ(Run(u"OpenBag\x7F Param2=77 Param1=\x7F" u"5"), 1);
    const std::vector<std::string> events = TakeEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"OnEvent(90, \"Command=\x7FOpenBag  Param2=77 Param1= 5\x7F Param1=-1 Param2=-1\")"}));
    ASSERT_EQ(events.size(), 1u);
    const std::string text = events[0].substr(13, events[0].size() - 15);
    const KtParam param(FString::FromUtf8(text.c_str()));
    INT param1 = 0, param2 = 0;
    EXPECT_TRUE(param.GetValue(u"Param1", param1));
    EXPECT_TRUE(param.GetValue(u"Param2", param2));
    EXPECT_EQ(param1, -1);
    EXPECT_EQ(param2, -1);
}

TEST_F(ConsoleHotKeyTest, TabLeavesTheFocusToATabOrderOnlyInGameAndElseOpensTheInventory) {
    Listen({2631});
    KtConsoleProbeWnd* first = MakeWnd("First", 0, 0, 50, 20, KWS_VISIBLE);
    KtConsoleProbeWnd* second = MakeWnd("Second", 0, 30, 50, 20, KWS_VISIBLE);
    first->SetTabOrder(second->GetHandle(), nullptr);
    first->SetFocus();
    EXPECT_EQ(Run(u"TabShowInventoryWindow"), 1);  // not in game: taken, nothing opens
    EXPECT_TRUE(TakeEvents().empty());
    Console->SetState(5);
    EXPECT_EQ(Run(u"TabShowInventoryWindow"), 0);  // Tab moves the focus
    EXPECT_TRUE(TakeEvents().empty());
    second->SetFocus();
    EXPECT_EQ(Run(u"TabShowInventoryWindow"), 1);  // no Tab order: the inventory opens
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"OnEvent(2631, \"\")"});
}

TEST_F(ConsoleHotKeyTest, KeywordsOfScriptWindowsRaiseTheirEvents) {
    Listen({140, 510, 690, 1000, 1190, 1230, 1283, 2280, 2631});
    struct Case {
        const TCHAR* Command;
        std::vector<std::string> Events;
    } cases[] = {
        {u"ShowInventoryWindow", {"OnEvent(2631, \"\")"}},
        {u"ShowBoardWindow", {"OnEvent(1190, \"Init=1\")"}},
        {u"ShowMacroListWindow", {"OnEvent(1230, \"\")"}},
        {u"ShowShortcutWnd", {"OnEvent(690, \"\")"}},
        // The event carries the flag before the switch.
        {u"ShowPartyBuff", {"OnEvent(1000, \"Show=\x7F" "0\x7F\")"}},
        {u"ShowPartyBuff", {"OnEvent(1000, \"Show=\x7F" "1\x7F\")"}},
        // The pre-game OK buttons are not part of the module: taken, nothing happens. The GM
        // petition window opens for a game master only and raises no event.
        {u"EulaWndOKButton", {}},
        {u"ChinaWarnMsgOKButton", {}},
        {u"ServerSelectOKButton", {}},
        {u"ShowGMPetitionWindow", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Command).ToUtf8());
        EXPECT_EQ(Run(c.Command), 1);
        EXPECT_EQ(TakeEvents(), c.Events);
    }
    EXPECT_EQ(Console->GetDataManager()->IsShowPartyBuff(), 0);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ConsoleHotKeyTest, TheGMWindowOpensForBuilderLevelsOneToSixOrInConsoleOnlyMode) {
    Listen({2280});
    struct Case {
        INT Level;
        INT ConsoleOnly;
        bool Opens;
    } cases[] = {{0, 0, false}, {1, 0, true}, {6, 0, true}, {7, 0, false}, {7, 1, true}, {0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        BecomePlayer(c.Level);
        GIsOnlyQxConsole = c.ConsoleOnly;
        EXPECT_EQ(Run(u"ShowGMWindow"), 1);
        EXPECT_EQ(TakeEvents(), c.Opens ? std::vector<std::string>{"OnEvent(2280, \"\")"} : std::vector<std::string>{});
    }
    GIsOnlyQxConsole = 0;
}

TEST_F(ConsoleHotKeyTest, WindowTogglesFindTheirWindowsByName) {
    Listen({140});
    KtConsoleProbeWnd* menu = MakeWnd("SystemMenuWnd", 0, 0, 50, 20, 0);
    KtConsoleProbeWnd* option = MakeWnd("OptionWnd", 0, 0, 50, 20, 0);
    KtConsoleProbeWnd* quest = MakeWnd("QuestTreeWnd", 0, 0, 50, 20, 0);
    KtConsoleProbeWnd* main = MakeWnd("MainWnd", 0, 0, 50, 20, 0);
    KtConsoleProbeWnd* bag = MakeWnd("BagWnd", 0, 0, 50, 20, 0);
    struct Case {
        const TCHAR* Command;
        KtWnd* Window;
        bool Shown;
        std::string Sound;
    } cases[] = {
        {u"ShowSystemMenuWindow", menu, true, SoundLine(17)}, {u"ShowSystemMenuWindow", menu, false, SoundLine(18)},
        {u"ShowOptionWindow", option, true, SoundLine(17)},   {u"ShowOptionWindow", option, false, SoundLine(18)},
        {u"ShowTestWindow", quest, true, ""},                 {u"ShowTestWindow", quest, false, ""},
        // Without "Tab=", or with a tab of no name, the main window is only toggled.
        {u"ShowMainWindow", main, true, SoundLine(11)},       {u"ShowMainWindow Tab=Inventory", main, false, SoundLine(12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Command).ToUtf8());
        EXPECT_EQ(Run(c.Command), 1);
        EXPECT_EQ(c.Window->IsShowWindow(0) != 0, c.Shown);
        if (c.Shown) {
            EXPECT_EQ(KConsoleWnd::GetFocusedWindow(), c.Window);
        }
        EXPECT_EQ(TakeEngineLines(), c.Sound);
    }

    // "ShowWindow" first raises the test screen message, then toggles the window it names.
    EXPECT_EQ(Run(u"ShowWindow BagWnd"), 1);
    EXPECT_TRUE(bag->IsShowWindow(0));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{
                                "OnEvent(140, \"MsgType=1 MsgNo=1 WindowType=1 FontSize=10 FontType=1 MsgColor=1 "
                                "ShadowType=1 BackgroundType=1 LifeTime=1 AnimationType=1 Msg=\x7Fhahaha\x7F\")"});
    EXPECT_EQ(Run(u"ShowWindow BagWnd"), 1);
    EXPECT_FALSE(bag->IsShowWindow(0));
    TakeEvents();
    // A name that no window has raises the message and toggles nothing.
    Log->ExpectLine(u"mismatched window name : NoSuchWnd");
    EXPECT_EQ(Run(u"ShowWindow NoSuchWnd"), 1);
    EXPECT_EQ(TakeEvents().size(), 1u);
}

// "ShowMainWindow Tab=..." and the engine's default entry bring a page of the main window's tab
// control to the top with its title; asking again for the page on top closes the window.
TEST_F(ConsoleHotKeyTest, ShowMainWindowBringsTheNamedTabToTheTopWithItsTitle) {
    auto* main = MakeWnd("MainWnd", 0, 0, 300, 200, KWS_FRAME);
    main->HideWindow();
    KtFrameCtrl* frame = Cast<KtFrameCtrl>(main->GetFrameCtrl());
    ASSERT_NE(frame, nullptr);
    // Without its tab control a tab request changes nothing.
    Log->ExpectLine(u"mismatched window name : MainTabCtrl");
    EXPECT_EQ(Run(u"ShowMainWindow Tab=SKILL"), 1);
    EXPECT_FALSE(main->IsShowWindow(0));
    EXPECT_EQ(TakeEngineLines(), "");

    KtTabControl* tabs = KtProbeWnd::PlaceTestWnd(ConstructObject<KtTabControl>(), "MainTabCtrl", 0, 20, 300, 20,
                                                   KWS_VISIBLE, main);
    for (const char* page : {"StatusPage", "SkillPage", "ActionPage", "ClanPage", "QuestPage"})
        tabs->AddTabControl(*FString::FromUtf8(page), KtProbeWnd::Make(page, 0, 40, 300, 160, KWS_VISIBLE, main),
                            50, 20, u"Test.Tab", u"Test.Tab_down", 0, -1);
    ASSERT_EQ(tabs->GetTabCount(), 5);
    struct Case {
        const char* Step;
        bool Shown;
        INT Top, Title;
        std::string Sound;
    };
    const Case cases[] = {
        {"ShowMainWindow Tab=SKILL", true, 1, 119, SoundLine(11)},
        // The page on top of the shown window: the window closes.
        {"ShowMainWindow Tab=skill", false, 1, 119, SoundLine(12)},
        {"ShowMainWindow Tab=QUEST", true, 4, 118, SoundLine(11)},
        {"ShowMainWindow Tab=PLEDGE", true, 3, 439, SoundLine(11)},
        {"ShowMainWindow Tab=ACTION", true, 2, 127, SoundLine(11)},
        {"ShowMainWindow Tab=STATUS", true, 0, 433, SoundLine(11)},
        {"ShowMainWindow Tab=ACTION", true, 2, 127, SoundLine(11)},
        // The engine's entry asks for the status page without keeping the window open.
        {"engine default", true, 0, 433, SoundLine(11)},
        {"engine default", false, 0, 433, SoundLine(12)},
        {"engine default", true, 0, 433, SoundLine(11)},
        // Kept open: the page on top stays shown and the opening sound plays again.
        {"keep open", true, 0, 433, SoundLine(11)},
        // Another tab name only toggles the window.
        {"ShowMainWindow Tab=BAG", false, 0, 433, SoundLine(12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Step);
        const std::string step = c.Step;
        if (step == "engine default")
            Console->ShowMainWndDefault();
        else if (step == "keep open")
            Console->GetConsoleWnd()->ShowMainWnd(0, true);
        else
            EXPECT_EQ(Run(*FString::FromUtf8(c.Step)), 1);
        EXPECT_EQ(main->IsShowWindow(0) != 0, c.Shown);
        if (c.Shown) {
            EXPECT_EQ(KConsoleWnd::GetFocusedWindow(), main);
        }
        EXPECT_EQ(tabs->GetTopIndex(), c.Top);
        EXPECT_EQ(frame->GetTitleID(), c.Title);
        EXPECT_EQ(TakeEngineLines(), c.Sound);
    }
}

TEST_F(ConsoleHotKeyTest, HideAllWindowTogglesTheRootWindowsState) {
    KtWnd* root = Console->GetRootWnd();
    ASSERT_TRUE(root->IsCurrentState());
    EXPECT_EQ(Run(u"HideAllWindow"), 1);
    EXPECT_FALSE(root->IsCurrentState());
    EXPECT_EQ(Run(u"HideAllWindow"), 1);
    EXPECT_TRUE(root->IsCurrentState());
}

TEST_F(ConsoleHotKeyTest, FocusChatWindowAsksTheScriptsOnlyWhileChattingAndNotTyping) {
    Listen({570});
    EXPECT_EQ(Run(u"FocusChatWindow"), 1);
    EXPECT_TRUE(TakeEvents().empty());
    GIsEnterChatting = 1;
    EXPECT_EQ(Run(u"FocusChatWindow"), 1);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"OnEvent(570, \"\")"});
    GIsEnterChatting = 0;
}

TEST_F(ConsoleHotKeyTest, QuickSlotKeywordsUseTheCurrentPageAndStopTheMacros) {
    Listen({640});
    RegisterAction(2, 41);   // page 0, position 2
    RegisterAction(26, 42);  // page 2, position 2
    RegisterAction(23, 43);  // page 1, position 11
    TakeEvents();
    EXPECT_EQ(Run(u"UseShortcutItem Num=2"), 1);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"RequestActionUse((41, 0, 0))"});

    EXPECT_EQ(Run(u"SetShortcutPage Num=2"), 1);
    EXPECT_EQ(Slots().GetShortcutPage(), 2);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"OnEvent(640, \"ShortcutPage=2\")"});
    EXPECT_EQ(Run(u"UseShortcutItem Num=2"), 1);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"RequestActionUse((42, 0, 0))"});

    // Without "Num=" neither the page changes nor a slot is used: the position -1 of page 2
    // would be the last slot of page 1, which holds an action.
    EXPECT_EQ(Run(u"SetShortcutPage"), 1);
    EXPECT_EQ(Slots().GetShortcutPage(), 2);
    EXPECT_EQ(Run(u"UseShortcutItem"), 1);
    EXPECT_EQ(Run(u"UseShortcutItem Num=12"), 1);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(TakeEvents().empty());

    // A use, even of an empty slot, stops the running macros.
    Console->GetDataManager()->MacroAdd(FMacroRecord())->SetUsed(1);
    ASSERT_TRUE(Console->GetDataManager()->MacroIsAnyOn());
    EXPECT_EQ(Run(u"UseShortcutItem Num=7"), 1);
    EXPECT_FALSE(Console->GetDataManager()->MacroIsAnyOn());
}

TEST_F(ConsoleHotKeyTest, TheJoypadUsesTheCurrentPageAndTurnsItDownOrUp) {
    Listen({640});
    RegisterAction(13, 44);  // page 1, position 1
    TakeEvents();
    struct Case {
        INT Direction;
        INT Page;
        std::vector<std::string> Events;
    } cases[] = {
        {0, 1, {"OnEvent(640, \"ShortcutPage=1\")"}},
        {1, 0, {"OnEvent(640, \"ShortcutPage=0\")"}},
        {1, 9, {"OnEvent(640, \"ShortcutPage=9\")"}},
        {0, 0, {"OnEvent(640, \"ShortcutPage=0\")"}},
        {2, 0, {}},
        {-1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Direction);
        Console->JoypadShortcutUpDown(c.Direction);
        EXPECT_EQ(Slots().GetShortcutPage(), c.Page);
        EXPECT_EQ(TakeEvents(), c.Events);
    }
    Console->JoypadShortcutUpDown(0);
    Console->UseJoyPadShortcut(1);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"RequestActionUse((44, 0, 0))"});
    Console->UseJoyPadShortcut(-11);  // would be slot 1 of page 0
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ConsoleHotKeyTest, TargetCancelEndsALocationChoiceOrAsksTheServer) {
    World->SpawnPlayerPawn(7);
    APawn* pawn = Console->GetPlayerPawn();
    ASSERT_NE(pawn, nullptr);
    // A pending location choice is cancelled on the spot.
    pawn->ActionState = 6;
    EXPECT_EQ(Run(u"TargetCancel"), 1);
    EXPECT_EQ(pawn->ActionState, 0);
    EXPECT_TRUE(TakeSent().empty());
    // While the controller's flag bit 0 is set nothing happens.
    World->Controller->PlayerFlags = 1;
    EXPECT_EQ(Run(u"TargetCancel"), 1);
    EXPECT_TRUE(TakeSent().empty());
    World->Controller->PlayerFlags = 2;
    EXPECT_EQ(Run(u"TargetCancel"), 1);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"RequestTargetCancel((0))"});
}

TEST_F(ConsoleHotKeyTest, TheMinimapRequestAndTheEventMatchNamesReachTheEngine) {
    EXPECT_EQ(Run(u"RequestOpenMinimap"), 1);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"RequestOpenMinimap(())"});
    World->Canvas->ClearCalls();
    EXPECT_EQ(Run(u"EventMatchToggleTargetName"), 1);
    ASSERT_EQ(World->Canvas->Calls.Num(), 1);
    EXPECT_EQ(World->Canvas->Calls[0].Op, CANVAS_ToggleTargetName);
}

TEST_F(ConsoleHotKeyTest, ApplyMinFrameSwitchesTheOptionWithItsNotice) {
    Listen({510, 580});
    FGameDataBuilder(*GQxGameData)
        .SystemMsg(1283, u"The minimum frame rate is kept.")
        .SystemMsg(1284, u"The minimum frame rate is no longer kept.");
    KtOptionManager* options = Console->GetOptionManager();
    options->SetOptionBool(u"Video", u"ISKEEPMINFRAMERATE", 0);
    TakeEvents();
    struct Case {
        INT Message;
        UBOOL After;
    } cases[] = {{1283, 1}, {1284, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        EXPECT_EQ(Run(u"ApplyMinFrame"), 1);
        UBOOL on = 7;
        EXPECT_TRUE(options->GetOptionBool(u"Video", u"ISKEEPMINFRAMERATE", on));
        EXPECT_EQ(on, c.After);
        EXPECT_EQ(GQxKeepMinFrameRate, (INT)c.After);
        EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"OnEvent(580, \"Index=" + std::to_string(c.Message) + "\")",
                                                          "OnEvent(510, \"\")"}));
    }
}

TEST_F(ConsoleHotKeyTest, CameraKeywordsMoveTheControllersValues) {
    ATalvarPlayerController* controller = World->Controller;
    controller->ViewValues[0] = 1.0f;
    controller->ViewValues[1] = 3.0f;
    controller->ViewValues[2] = -2.0f;
    // A view value that lands exactly on 0 becomes 5.
    EXPECT_EQ(Run(u"Perspective SPEED=-1"), 1);
    EXPECT_FLOAT_EQ(controller->ViewValues[0], 5.0f);
    EXPECT_FLOAT_EQ(controller->ViewValues[1], 2.0f);
    EXPECT_FLOAT_EQ(controller->ViewValues[2], -3.0f);
    EXPECT_EQ(Run(u"Perspective"), 1);  // 1.0 when missing
    EXPECT_FLOAT_EQ(controller->ViewValues[0], 6.0f);
    EXPECT_FLOAT_EQ(controller->ViewValues[2], -2.0f);
    struct Case {
        const TCHAR* Command;
        FLOAT Speed, Height;
    } cases[] = {
        {u"CameraSpeed SPEED=1.5", 1.5f, 0.0f},
        {u"CameraSpeed", 1.5f, 0.0f},  // 0 when missing
        {u"CAMERAVIEWHEIGHTADJUST SPEED=-0.5", 1.5f, -0.5f},
        {u"CameraViewHeightAdjust", 1.5f, 1.5f},  // 2 when missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Command).ToUtf8());
        EXPECT_EQ(Run(c.Command), 1);
        EXPECT_FLOAT_EQ(controller->CameraSpeed, c.Speed);
        EXPECT_FLOAT_EQ(controller->CameraViewHeight, c.Height);
    }
}

TEST_F(ConsoleHotKeyTest, AKeyThatNoBindingTakesStopsTheMacrosAndSoDoesALeftClick) {
    KtDataManager* store = Console->GetDataManager();
    KtMacro* macro = store->MacroAdd(FMacroRecord());
    auto start = [&] { macro->SetUsed(1); };
    start();
    Console->Bind("", VK_F6, 0, 0, "SetGamingState");
    Console->RunCommands = 1;
    Log->ExpectLine(u"script not found ,event id");
    EXPECT_EQ(Console->HookShortCutKey(WM_KEYDOWN, VK_F6, 0), 1);  // a binding: the macro goes on
    EXPECT_TRUE(store->MacroIsAnyOn());
    EXPECT_EQ(Console->HookShortCutKey(WM_KEYDOWN, VK_F7, 0), 0);
    EXPECT_FALSE(store->MacroIsAnyOn());
    start();
    EXPECT_EQ(Console->HookShortCutKey(WM_LBUTTONDOWN, 0, 0), 0);
    EXPECT_FALSE(store->MacroIsAnyOn());
}

TEST_F(ConsoleHotKeyTest, TheFogFollowsTheTerrainRangeBands) {
    WriteGameFile("System/env.int", "[FOG]\r\nStartRange2=1.25\r\nEndRange5=9.5\r\n");
    struct Case {
        FLOAT Range;
        INT KeepMinFrameRate;
        FLOAT Start, End;
    } cases[] = {
        {4.9f, 0, 0.5f, 3.5f}, {5.0f, 0, 1.25f, 4.5f}, {5.9f, 0, 1.25f, 4.5f}, {6.0f, 0, 1.5f, 5.5f},
        {7.9f, 0, 2.0f, 6.5f}, {8.0f, 0, 2.5f, 9.5f},  {8.0f, 1, 0.5f, 3.5f},  {-1.0f, 0, 0.5f, 3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Range);
        GQxOriginTerrainCR = c.Range;
        GQxKeepMinFrameRate = c.KeepMinFrameRate;
        Console->UpdateFog();
        EXPECT_FLOAT_EQ(GQxFogStart, c.Start);
        EXPECT_FLOAT_EQ(GQxFogEnd, c.End);
    }
}

}  // namespace
