// The world of the console tests: an engine world, the sample interface definitions converted
// into the game folder's Interface.xdat, and a console that the engine would make, with a
// journal of the steps it takes. Windows of the tests are probes that note what they receive.
#pragma once

#include "EngineTestWorld.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWindowTestEnv.h"
#include "KtConsole.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"

#include <map>
#include <string>
#include <vector>

// A console that notes the steps of its life that tests look at, and answers key bindings from
// a table of the test (the module has no key-binding manager of its own yet).
class KConsoleTestConsole : public KConsoleWnd {
    DECLARE_CLASS(KConsoleTestConsole, KConsoleWnd, 0, KWindowTests)
public:
    void SetUIState(const FString& StateName) override;
    void UpdateJoypadStatus() override;
    void DefaultPosition() override;

    // "<key>+<subkey1>+<subkey2>|<state>" -> command.
    std::map<std::string, std::string> Bindings;
    // Commands that the executor accepts.
    std::vector<std::string> Accepted;
    std::vector<std::string> Journal;

protected:
    FString FindShortcutCommand(INT key, INT subkey1, INT subkey2, const FString& state) override;
    INT ExecuteShortcutCommand(const FString& state, const FString& command) override;

private:
    // "<what> root=<0|1> xml=<0|1> init=<0|1>": what already stands when the step runs.
    void Note(const std::string& what);
};

// A window that notes the messages it gets and can consume keys, the wheel, and take text.
class KtConsoleProbeWnd : public KtWnd {
    DECLARE_CLASS(KtConsoleProbeWnd, KtWnd, 0, KWindowTests)
public:
    static std::vector<std::string>& Journal();
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT IsTextInputWnd() override { return TextInput; }
    INT OnTimer(INT id) override;
    INT OnPaint(KtGDevice* device) override;

    INT TextInput = 0;
    INT ConsumesKeys = 0;
    INT ConsumesWheel = 0;
    // A window the timer handler deletes (unregistered from its parent first).
    KtWnd* DeleteOnTimer = nullptr;
    // A timer id of this window that the timer handler kills (0 for none).
    INT KillOnTimer = 0;
};

class ConsoleTest : public KWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies the sample schema and definitions into the game folder and converts them.
    void InstallInterface();
    // Init with the engine world; the lines that every start logs are announced.
    void Start();
    // Init without definitions in the game folder: the failed load is announced too.
    void StartWithoutInterface();
    // A probe registered under the native root window and created.
    KtConsoleProbeWnd* MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style);
    std::string JournalText() const;
    static std::string SourceDir();

    FEngineTestWorld* World = nullptr;
    KConsoleTestConsole* Console = nullptr;
};
