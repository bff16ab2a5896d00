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
