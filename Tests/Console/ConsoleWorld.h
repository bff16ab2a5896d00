// The world of the console tests: an engine world, the sample interface definitions converted
// into the game folder's Interface.xdat, and the test console, made as the engine would make it,
// with a journal of the steps it takes. Windows of the tests are probes that note their paints,
// timers, keys, wheel turns, notifications and drag ends.
#pragma once

#include "EngineTestWorld.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KTestConsole.h"
#include "KWindowTestEnv.h"
#include "KtConsole.h"
#include "KtProbeWnd.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"

#include <map>
#include <string>
#include <vector>

// The names earlier tests of this area use for the shared doubles.
using KConsoleTestConsole = KTestConsole;
using KtConsoleProbeWnd = KtProbeWnd;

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
    KtProbeWnd* MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style);
    std::string JournalText() const { return KtProbeWnd::JournalText(); }
    static std::string SourceDir();
    // The lines the chat window handed to the scripts (UI event 540, received by test scripts
    // registered for it), oldest first, each "text|FFRRGGBB|type|system type".
    static std::vector<std::string> ChatWindowLines();

    FEngineTestWorld* World = nullptr;
    KTestConsole* Console = nullptr;
};
