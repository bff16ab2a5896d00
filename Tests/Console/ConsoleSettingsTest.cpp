// The console's managers at work on the sample definitions: a start that only imports
// Interface.xdat has the sample's key binding, constant and default position, and a typed key
// runs its bound command.
#include "ConsoleWorld.h"

#include "EngineGlobals.h"
#include "KeyState.h"
#include "KtConstantManager.h"
#include "KtPositionInfo.h"
#include "KtShortcutManager.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

#include <fstream>
#include <sstream>

namespace {
class ConsoleSettingsTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        std::ifstream in(SourceDir() + "/Data/Sample/Interface/SampleSettings.xml", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        ASSERT_FALSE(bytes.str().empty());
        WriteGameFile("Interface/SampleSettings.xml", bytes.str());
        InstallInterface();
        Win32ResetKeyState();
    }
};

TEST_F(ConsoleSettingsTest, TheSampleBindingConstantAndDefaultPositionSurviveTheImport) {
    Log->ExpectLine(u"script not found ,event id : 150");
    Log->ExpectLine(u"script not found ,event id : 1500");
    Start();
    ASSERT_NE(Console->GetShortcutManager(), nullptr);
    ASSERT_NE(Console->GetOptionManager(), nullptr);
    INT value = 0;
    EXPECT_TRUE(Console->GetConstantManager()->GetConstantInt(1, value));
    EXPECT_EQ(value, 12);
    KtWnd* status = XMLUIManager::GetInstance()->FindControl(u"Status", nullptr);
    ASSERT_NE(status, nullptr);
    ASSERT_NE(status->GetDefaultPositionInfo(), nullptr);
    EXPECT_EQ(status->GetDefaultPositionInfo()->GetRelativePoint(), 9);

    // The sample binds F2 in the game; a binding of the login state typed there runs its
    // command (the gaming state), and is not found in the gaming state.
    EXPECT_TRUE(Console->GetShortcutManager()->GetCommand(VK_F2, 0, 0, u"GamingState").Command.Equals(u"ShowWindow GameMenu"));
    EXPECT_TRUE(Console->GetUIState().Equals(u"LOGINSTATE"));
    Console->Bind("LoginState", VK_F4, 0, 0, "SetGamingState");
    Console->RunCommands = 1;
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, VK_F4, 0), 1);
    EXPECT_TRUE(Console->GetUIState().Equals(u"GAMINGSTATE"));
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, VK_F4, 0), 0);

    // A command that names no keyword goes to the scripts as event 90.
    Log->ExpectLine(u"script not found ,event id : 90");
    Console->GetShortcutManager()->SetCommand(u"", VK_F3, 0, 0, u"OpenSomething nParam2=3");
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, VK_F3, 0), 1);
    EXPECT_EQ(Log->Count(u"event id : 90"), 1);
}
}  // namespace

namespace {
class ConsoleHotKeyTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        StartWithoutInterface();
    }
    INT Run(const TCHAR* state, const TCHAR* command) {
        KtShortcutCommand record;
        record.State = state;
        record.Command = command;
        return Console->KConsoleWnd::ExecuteShortcutCommand(record);
    }
};

TEST_F(ConsoleHotKeyTest, CommandsOfAnotherStateTakeTheKeyAndUnknownTextsGoToTheScripts) {
    // A binding of another state than the current one is taken and does nothing.
    EXPECT_EQ(Run(u"GAMINGSTATE", u"SetGamingState"), 1);
    EXPECT_TRUE(Console->GetUIState().Equals(u"LOGINSTATE"));

    // Unknown texts, and keywords followed directly by letters, reach event 90 whole.
    UClass* cls = UTestScript::RegisterScriptClass(u"HotKeyScript", UUIScript::StaticClass());
    UUIScript* script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
    script->Initialize();
    XMLUIManager::GetInstance()->RegisterUIEvent(90, script);
    EXPECT_EQ(Run(u"", u"OpenBag nParam2=3"), 1);
    EXPECT_EQ(Run(u"", u"ShowWindowX"), 1);
    ASSERT_EQ(UTestScript::Calls().Num(), 2);
    EXPECT_EQ(UTestScript::Calls()(0).ToString().ToUtf8(),
              "OnEvent(90, \"Command=\x7FOpenBag nParam2=3\x7F Param1=-1 Param2=3\")");
    EXPECT_EQ(UTestScript::Calls()(1).ToString().ToUtf8(), "OnEvent(90, \"Command=\x7FShowWindowX\x7F Param1=-1 Param2=-1\")");

    // A keyword whose window is not part of the module yet takes the key and raises nothing.
    EXPECT_EQ(Run(u"", u"ShowInventoryWindow"), 1);
    EXPECT_EQ(UTestScript::Calls().Num(), 2);

    // The keyword is matched without regard to case; the gaming state is entered.
    Log->ExpectLine(u"script not found ,event id : 150");
    Log->ExpectLine(u"script not found ,event id : 1500");
    EXPECT_EQ(Run(u"LOGINSTATE", u"setgamingstate"), 1);
    EXPECT_TRUE(Console->GetUIState().Equals(u"GAMINGSTATE"));
    XMLUIManager::GetInstance()->UnregisterUIEvent(script);
    delete script;
}

TEST_F(ConsoleHotKeyTest, TabLeavesTheFocusToATabOrderOnlyInGame) {
    KtConsoleProbeWnd* first = MakeWnd("First", 0, 0, 50, 20, KWS_VISIBLE);
    KtConsoleProbeWnd* second = MakeWnd("Second", 0, 30, 50, 20, KWS_VISIBLE);
    first->SetTabOrder(second->GetHandle(), nullptr);
    first->SetFocus();
    EXPECT_EQ(Run(u"", u"TabShowInventoryWindow"), 1);  // not in game: taken
    Console->SetState(5);
    EXPECT_EQ(Run(u"", u"TabShowInventoryWindow"), 0);  // Tab moves the focus
    second->SetFocus();
    EXPECT_EQ(Run(u"", u"TabShowInventoryWindow"), 1);  // no Tab order: the inventory's
}

TEST_F(ConsoleHotKeyTest, TheFogFollowsTheTerrainRangeBands) {
    WriteGameFile("System/env.int", "[FOG]\r\nStartRange2=1.25\r\n");
    struct Case {
        FLOAT Range;
        INT KeepMinFrameRate;
        FLOAT Start, End;
    } cases[] = {
        {4.9f, 0, 0.5f, 3.5f}, {5.0f, 0, 1.25f, 4.5f}, {6.0f, 0, 1.5f, 5.5f},
        {7.9f, 0, 2.0f, 6.5f}, {8.0f, 0, 2.5f, 7.5f}, {8.0f, 1, 0.5f, 3.5f},
    };
    for (const Case& c : cases) {
        GQxOriginTerrainCR = c.Range;
        GQxKeepMinFrameRate = c.KeepMinFrameRate;
        Console->UpdateFog();
        EXPECT_FLOAT_EQ(GQxFogStart, c.Start) << c.Range;
        EXPECT_FLOAT_EQ(GQxFogEnd, c.End) << c.Range;
    }
}
}  // namespace
