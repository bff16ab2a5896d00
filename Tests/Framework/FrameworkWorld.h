// The window world of the framework tests: an engine world, the console with its root and
// native root window, and window classes that record what they receive.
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

// A window script that records its events through the test script's recorder.
class UFrameworkTestScript : public UUIScript {
    DECLARE_CLASS(UFrameworkTestScript, UUIScript, 0, KWindowTests)
};

// A window that keeps a log of the messages it handled and may own a script.
class KtProbeWnd : public KtWnd {
    DECLARE_CLASS(KtProbeWnd, KtWnd, 0, KWindowTests)
public:
    // Every probe writes "<name> <what>" lines here, in order.
    static std::vector<std::string>& Journal();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT ReservedQuery() override { return ImeManager; }
    INT IsEnglishIMEOnly() override { return EnglishOnly; }
    UUIScript* GetUIScript() override { return Script ? Script : KtWnd::GetUIScript(); }
    INT OnPaint(KtGDevice* device) override;
    INT OnTimer(INT id) override;
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    INT IsTextInputWnd() override { return TextInput; }

    UUIScript* Script = nullptr;
    INT TextInput = 0;
    INT TakesWheel = 0;
    INT ImeManager = 0;
    INT EnglishOnly = 0;
    // Answer given to the watched messages (see Watched).
    INT WatchedAnswer = 0;
    // Messages every probe notes as "msg <number> <wParam> <lParam>" before handling them.
    static std::vector<UINT>& Watched();
    // With a base clip set here, the paint handler narrows the clip of its subtree.
    INT SetsBaseClip = 0;
    // When set, every paint note carries the device's final alpha for 255.
    static INT NoteAlpha;

private:
    void Note(const char* what);
};

// Console that also keeps the order of the windows it was told about.
class KFrameworkTestConsole : public KConsoleWnd {
    DECLARE_CLASS(KFrameworkTestConsole, KConsoleWnd, 0, KWindowTests)
public:
    void OnDestroyWnd(KtWnd* Window) override {
        Destroyed.AddItem(Window);
        KConsoleWnd::OnDestroyWnd(Window);
    }
    TArray<KtWnd*> Destroyed;
};

class FrameworkTest : public KWindowWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A probe window named name at (x, y) of size w x h (relative to the parent), registered
    // under parent (the native root window when null) with the style, and created.
    KtProbeWnd* MakeWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style, KtWnd* parent = nullptr);
    // A top-level probe registered directly with the root.
    KtProbeWnd* MakeTopWnd(const char* name, INT x, INT y, FLOAT w, FLOAT h, DWORD style);
    // A script object for a window.
    UFrameworkTestScript* MakeScript();
    // Names of a window's children from the head of the list.
    std::string ChildOrder(KtWnd* parent) const;
    INT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) { return Root->DispatchWndMsg(msg, wParam, lParam); }
    static LPARAM At(INT x, INT y) { return MAKELPARAM(x, y); }
    std::string JournalText() const;

    KFrameworkTestConsole* Console = nullptr;
};
