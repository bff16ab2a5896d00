// The window world of the framework tests: an engine world, the test console with its root and
// native root window, and probe windows that note their paints (filling their rectangles),
// timers, key presses and wheel turns.
#pragma once

#include "EngineTestWorld.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWindowWorldTest.h"
#include "KtGDevice.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"
#include "TestScript.h"
#include "UUIScript.h"

#include <string>
#include <vector>

class FrameworkTest : public KWindowWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A probe window named name at (x, y) of size w x h (relative to the parent), registered
    // under parent (the native root window when null) with the style, and created.
    KtProbeWnd* MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style, KtWnd* parent = nullptr);
    // A top-level probe registered directly with the root.
    KtProbeWnd* MakeTopWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style);
    // Names of a window's children from the head of the list.
    std::string ChildOrder(KtWnd* parent) const;
    INT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) { return Root->DispatchWndMsg(msg, wParam, lParam); }
    static LPARAM At(INT x, INT y) { return MAKELPARAM(x, y); }
    std::string JournalText() const { return KtProbeWnd::JournalText(); }

    KTestConsole* Console = nullptr;
};
