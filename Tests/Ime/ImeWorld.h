// The world of the text-input tests: an engine world, the test console with its root and native
// root window, the game window's messages routed into the root as the console does, a parent
// probe window that notes what its edit controls report, and a script that records events.
#pragma once

#include "EngineTestWorld.h"
#include "ImeDriver.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWindowWorldTest.h"
#include "KtEditBox.h"
#include "KtIMEManager.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "Win32.h"

#include <string>
#include <vector>

// Lines "<what> <wParam> <lParam>" shared by the recording windows, in arrival order.
std::vector<std::string>& ImeJournal();

// The name earlier tests of this area use for the parent window, a probe (the fixture's hook
// notes what it receives).
using KtImeParentWnd = KtProbeWnd;

// An edit box that notes every private input-method message on arrival, with what the IME
// manager's buffers hold at that moment.
class KtRecordingEditBox : public KtEditBox {
    DECLARE_CLASS(KtRecordingEditBox, KtEditBox, 0, KWindowTests)
public:
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class ImeTest : public KWindowWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An edit box of the type under the parent window, with the window's size, created.
    KtEditBox* MakeBox(INT type, INT maxLength = 0, FLOAT width = 200.f, INT englishOnly = 0, INT chatMark = 0);
    // A recording edit box (see KtRecordingEditBox).
    KtRecordingEditBox* MakeRecordingBox(INT type = 0);
    // The messages of the game window, as the engine hands them to the console.
    INT Send(UINT msg, WPARAM wParam, LPARAM lParam) { return (INT)SendMessageW(Game, msg, wParam, lParam); }
    void Key(INT key) { Root->DispatchWndMsg(WM_KEYDOWN, key, 0); }
    void KeyUp(INT key) { Root->DispatchWndMsg(WM_KEYUP, key, 0); }
    void Type(const char16_t* text);
    // The box's whole text (fore + back).
    static std::string Text(KtEditBox* box) { return (box->GetForeString() + box->GetBackString()).ToUtf8(); }
    // One paint pass of the whole interface on the recording canvas (a box learns its text
    // width limit and caret x from it).
    void Paint();
    // How many times UI event 1500 reached the script (registered for it at set-up).
    INT ImeEventCount() const;
    // The notifications "notify <id> <code>" that the parent got.
    std::vector<std::string> Notifications() const;

    KTestConsole* Console = nullptr;
    KtProbeWnd* Parent = nullptr;
    UUIScript* Script = nullptr;
    HWND Game = nullptr;
};
