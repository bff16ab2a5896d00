#include "ConsoleWorld.h"

#include "EngineGlobals.h"
#include "KeyState.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

namespace {
class ConsoleInputTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        StartWithoutInterface();
        Win32ResetKeyState();
    }
    void TearDown() override {
        Win32ResetKeyState();
        ConsoleTest::TearDown();
    }
    // Gives the window the keyboard focus the way a click would.
    void Focus(KtWnd* window) { window->SetFocus(); }
    KtProbeWnd* MakeModal() {
        KtProbeWnd* modal = MakeWnd("Modal", 0, 0, 50, 50, KWS_VISIBLE);
        Console->GetWndMain()->AddModalWindow(modal->GetHandle());
        return modal;
    }
};

TEST_F(ConsoleInputTest, NothingIsConsumedBeforeInitialisation) {
    KtProbeWnd* edit = MakeWnd("Edit", 0, 0, 50, 20, KWS_VISIBLE);
    edit->TextInput = 1;
    edit->ConsumesKeys = 1;
    Focus(edit);
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, 'A', 0), 1);
    Console->Finalize();
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, 'A', 0), 0);
    EXPECT_EQ(Console->MasterConsoleEventProcess(1, 1, 0.f), 0);
}

// (modal window open, focus, key) -> consumed by the interface (1) or left to the engine (0).
// The focused window takes every key it gets, so 1 means the key reached the windows.
TEST_F(ConsoleInputTest, KeysThatStayWithTheEngine) {
    enum EFocus { None, Plain, ShownText, HiddenText };
    struct Case {
        UBOOL Modal;
        EFocus Focus;
        INT Key;
        UINT Message;
        INT Expected;
    };
    const Case cases[] = {
        // Page keys, Insert and Print Screen: always the engine's without a modal window.
        {0, None, VK_PRIOR, WM_KEYDOWN, 0},
        {0, ShownText, VK_PRIOR, WM_KEYDOWN, 0},
        {0, ShownText, VK_NEXT, WM_KEYUP, 0},
        {0, ShownText, VK_INSERT, WM_KEYDOWN, 0},
        {0, ShownText, VK_SNAPSHOT, WM_KEYDOWN, 0},
        {1, None, VK_PRIOR, WM_KEYDOWN, 1},
        {1, ShownText, VK_SNAPSHOT, WM_KEYDOWN, 1},
        // Shift: the interface's only with text focus (shown or not).
        {0, None, VK_SHIFT, WM_KEYDOWN, 0},
        {0, Plain, VK_SHIFT, WM_KEYDOWN, 0},
        {0, ShownText, VK_SHIFT, WM_KEYDOWN, 1},
        {1, None, VK_SHIFT, WM_KEYDOWN, 1},
        // Arrows and the engine's codes 200 to 215: only with shown text focus.
        {0, Plain, VK_LEFT, WM_KEYDOWN, 0},
        {0, HiddenText, VK_UP, WM_KEYDOWN, 0},
        {0, ShownText, VK_DOWN, WM_KEYDOWN, 1},
        {0, ShownText, VK_RIGHT, WM_KEYUP, 1},
        {0, Plain, 200, WM_KEYDOWN, 0},
        {0, Plain, 215, WM_KEYUP, 0},
        {0, ShownText, 215, WM_KEYDOWN, 1},
        {0, Plain, 216, WM_KEYDOWN, 1},
        {1, Plain, VK_LEFT, WM_KEYDOWN, 1},
        {1, None, 200, WM_KEYDOWN, 1},
        // Other keys go to the windows.
        {0, Plain, 'A', WM_KEYDOWN, 1},
        {0, None, 'A', WM_KEYDOWN, 0},
    };
    KtProbeWnd* plain = MakeWnd("Plain", 0, 0, 50, 20, KWS_VISIBLE);
    KtProbeWnd* text = MakeWnd("Text", 0, 30, 50, 20, KWS_VISIBLE);
    KtProbeWnd* hidden = MakeWnd("Hidden", 0, 60, 50, 20, 0);
    for (KtProbeWnd* w : {plain, text, hidden}) w->ConsumesKeys = 1;
    text->TextInput = hidden->TextInput = 1;
    for (const Case& c : cases) {
        KModule().FocusedHandle = nullptr;
        for (KtProbeWnd* w : {plain, text, hidden}) w->ReleaseFocus();
        KtProbeWnd* modal = c.Modal ? MakeModal() : nullptr;
        if (c.Focus == Plain) Focus(plain);
        if (c.Focus == ShownText) Focus(text);
        // The focus handle of a hidden field (the engine keys never reach the root then).
        if (c.Focus == HiddenText) KModule().FocusedHandle = hidden->GetHandle();
        EXPECT_EQ(Console->DispatchWndMsg(c.Message, (WPARAM)c.Key, 0), c.Expected)
            << "modal " << c.Modal << " focus " << c.Focus << " key " << c.Key << " message " << c.Message;
        if (modal) {
            Console->GetWndMain()->DeleteModalWindow(modal->GetHandle());
            Console->GetRootWnd()->UnRegisterChildWindow(modal->GetHandle());
            delete modal;
        }
    }
}

TEST_F(ConsoleInputTest, KeyBindingsTakeModifiersAndTheStateFirst) {
    Console->SetUIState(u"CharacterSelectState");
    Console->Bind("CharacterSelectState", VK_F1, 0, 0, "StateCommand");
    Console->Bind("", VK_F1, 0, 0, "AnyStateCommand");
    Console->Bind("", 'A', VK_MENU, VK_SHIFT, "AltShiftA");
    Console->Bind("", 'B', VK_SHIFT, VK_CONTROL, "ShiftCtrlB");
    Console->Accepted = {"StateCommand", "AltShiftA", "ShiftCtrlB"};

    // The binding of the state wins.
    Console->Journal.clear();
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, VK_F1, 0), 1);
    EXPECT_EQ(Console->Journal, (std::vector<std::string>{"run StateCommand|CHARACTERSELECTSTATE"}));

    // A command that the executor refuses falls back to the binding of every state; refused
    // too, the key goes on to the windows.
    Console->Accepted = {"AltShiftA", "ShiftCtrlB"};
    Console->Journal.clear();
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, VK_F1, 0), 0);
    EXPECT_EQ(Console->Journal,
              (std::vector<std::string>{"run StateCommand|CHARACTERSELECTSTATE", "run AnyStateCommand|"}));

    // Modifiers in the order Alt, Shift, Ctrl, however they were pressed; a third is dropped.
    Win32SetKeyDown(VK_SHIFT, 1);
    Win32SetKeyDown(VK_MENU, 1);
    EXPECT_EQ(Console->DispatchWndMsg(WM_SYSKEYDOWN, 'A', 0), 1);
    Win32SetKeyDown(VK_CONTROL, 1);
    Console->Journal.clear();
    EXPECT_EQ(Console->DispatchWndMsg(WM_SYSKEYDOWN, 'A', 0), 1);
    EXPECT_EQ(Console->Journal, (std::vector<std::string>{"run AltShiftA|"}));
    Win32SetKeyDown(VK_MENU, 0);
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, 'B', 0), 1);

    // The modifier keys themselves are no bindings.
    Console->Journal.clear();
    Win32ResetKeyState();
    EXPECT_EQ(Console->HandleKeyboardInput(VK_CONTROL, 0), 0);
    EXPECT_EQ(Console->HandleKeyboardInput(VK_MENU, 0), 0);
    EXPECT_TRUE(Console->Journal.empty());

    // No binding runs under a modal window or in replay mode; console-only mode runs them anyway.
    Console->Accepted = {"StateCommand"};
    KtProbeWnd* modal = MakeModal();
    Console->Journal.clear();
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, VK_F1, 0), 1);  // the modal window's key
    EXPECT_TRUE(Console->Journal.empty());
    GIsOnlyQxConsole = 1;
    Console->DispatchWndMsg(WM_KEYDOWN, VK_F1, 0);
    EXPECT_EQ(Console->Journal, (std::vector<std::string>{"run StateCommand|CHARACTERSELECTSTATE"}));
    GIsOnlyQxConsole = 0;
    Console->GetWndMain()->DeleteModalWindow(modal->GetHandle());
    GQxReplayMode = 1;
    Console->Journal.clear();
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, VK_F1, 0), 0);
    EXPECT_TRUE(Console->Journal.empty());
    GQxReplayMode = 0;
}

TEST_F(ConsoleInputTest, SystemF10BecomesAPlainKey) {
    Console->Bind("", VK_F10, 0, 0, "F10");
    Console->Bind("", VK_F10, VK_MENU, 0, "AltF10");
    Console->Accepted = {"F10", "AltF10"};
    struct Case {
        UINT Message;
        DWORD High;
        INT Expected;
        const char* Run;  // the command run, or "" for none
    };
    const Case cases[] = {
        {WM_SYSKEYDOWN, 0x0044, 1, "run F10|"},     // first press
        {WM_SYSKEYDOWN, 0x4044, 1, "run F10|"},     // repeat
        {WM_SYSKEYUP, 0xC044, 0, ""},               // release: a key-up
        {WM_SYSKEYDOWN, 0x2044, 1, "run AltF10|"},  // with Alt: stays a system key
    };
    for (const Case& c : cases) {
        Win32SetKeyDown(VK_MENU, c.High == 0x2044);
        Console->Journal.clear();
        EXPECT_EQ(Console->DispatchWndMsg(c.Message, VK_F10, (LPARAM)(c.High << 16)), c.Expected) << std::hex << c.High;
        if (*c.Run) {
            ASSERT_FALSE(Console->Journal.empty()) << std::hex << c.High;
            EXPECT_EQ(Console->Journal[0], c.Run);
        } else {
            EXPECT_TRUE(Console->Journal.empty()) << std::hex << c.High;
        }
    }
    // The grave-accent key's release is the interface's.
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYUP, 0xC0, 0), 1);
}

TEST_F(ConsoleInputTest, TypingInTheGameMovesTheFocusToChatUnlessAFieldHasIt) {
    Log->ExpectLine(u"script not found ,event id : 150");
    Log->ExpectLine(u"script not found ,event id : 1500");
    Console->SetUIState(u"GamingState");
    // Refused bindings of F2 and A show that the bindings were looked up, in the state and
    // without.
    Console->Bind("GamingState", VK_F2, 0, 0, "StateF2");
    Console->Bind("", VK_F2, 0, 0, "AnyF2");
    Console->Bind("GamingState", 'A', 0, 0, "StateA");
    Console->Bind("", 'A', 0, 0, "AnyA");
    Log->ExpectLine(u"script not found ,event id : 570");
    // Nothing focused: event 570, and the key is not consumed.
    Console->Journal.clear();
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, 'A', 0), 0);
    EXPECT_EQ(Log->Count(u"script not found ,event id : 570"), 1);
    EXPECT_TRUE(Console->Journal.empty());  // no binding looked up
    // F-keys are no typing keys: bindings only.
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, VK_F2, 0), 0);
    EXPECT_EQ(Log->Count(u"script not found ,event id : 570"), 1);
    EXPECT_EQ(Console->Journal.size(), 2u);
    // A focused text field takes the key without the event.
    KtProbeWnd* edit = MakeWnd("Edit", 0, 0, 50, 20, KWS_VISIBLE);
    edit->TextInput = 1;
    edit->ConsumesKeys = 1;
    Focus(edit);
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, 'A', 0), 1);
    EXPECT_EQ(Log->Count(u"script not found ,event id : 570"), 1);
    // A window that keeps typing keys counts as a field.
    edit->TextInput = 0;
    edit->AddWindowStyle(KWS_HOOKKEYINPUT);
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, 'A', 0), 1);
    EXPECT_EQ(Log->Count(u"script not found ,event id : 570"), 1);
    // While entering chat, a key with no field focused goes to the bindings.
    KModule().FocusedHandle = nullptr;
    edit->ReleaseFocus();
    GIsEnterChatting = 1;
    Console->Journal.clear();
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, 'A', 0), 0);
    EXPECT_EQ(Log->Count(u"script not found ,event id : 570"), 1);
    EXPECT_EQ(Console->Journal.size(), 2u);
    GIsEnterChatting = 0;
}

TEST_F(ConsoleInputTest, ConsoleStatesDecideWhatTheWindowsLeave) {
    struct Case {
        INT State;
        UINT Message;
        WPARAM WParam;
        INT Expected;
    };
    const Case cases[] = {
        {2, WM_RBUTTONDOWN, 0, 1},  {2, WM_LBUTTONDOWN, 0, 0}, {2, WM_KEYDOWN, VK_RETURN, 0},
        {4, WM_LBUTTONDOWN, 0, 1},  {4, WM_RBUTTONDOWN, 0, 1}, {4, WM_KEYDOWN, VK_RETURN, 1},
        {4, WM_KEYDOWN, 'A', 0},    {4, WM_LBUTTONUP, 0, 0},   {5, WM_RBUTTONDOWN, 0, 0},
        {5, WM_LBUTTONDOWN, 0, 0},
    };
    for (const Case& c : cases) {
        Console->SetState(c.State);
        EXPECT_EQ(Console->DispatchWndMsg(c.Message, c.WParam, MAKELPARAM(500, 500)), c.Expected)
            << "state " << c.State << " message " << c.Message;
    }
}

TEST_F(ConsoleInputTest, MouseButtonsAndTheWheelComeAsWindowMessagesAtTheCursor) {
    KtProbeWnd* wnd = MakeWnd("Wheel", 100, 100, 50, 50, KWS_VISIBLE);
    World->Viewport->MouseX = 120;
    World->Viewport->MouseY = 130;
    // A left press on the window focuses it.
    Console->MasterConsoleEventProcess(1, 1, 0.f);
    EXPECT_EQ(wnd->IsFocused(), 1);
    Console->MasterConsoleEventProcess(1, 3, 0.f);

    // The axis gives the delta, the press carries it.
    EXPECT_EQ(Console->MasterConsoleEventProcess(0xE7, 0, 120.f), 0);
    EXPECT_EQ(Console->GetLastWheelDelta(), 120);
    KtProbeWnd::Journal().clear();
    EXPECT_EQ(Console->MasterConsoleEventProcess(0xEC, 1, 0.f), 0);  // the window leaves it
    EXPECT_EQ(JournalText(), "Wheel wheel 120");
    EXPECT_EQ(Console->IsWheelConsumed(), 0);
    EXPECT_EQ(Console->MasterConsoleEventProcess(0xEC, 3, 0.f), 0);

    wnd->TakesWheel = 1;
    EXPECT_EQ(Console->MasterConsoleEventProcess(0xE7, 0, -240.f), 0);
    EXPECT_EQ(Console->MasterConsoleEventProcess(0xED, 1, 0.f), 1);
    EXPECT_EQ(Console->IsWheelConsumed(), 1);
    EXPECT_EQ(Console->MasterConsoleEventProcess(0xED, 3, 0.f), 1);  // its release too
    EXPECT_EQ(Console->IsWheelConsumed(), 0);
    EXPECT_EQ(Console->MasterConsoleEventProcess(0xED, 3, 0.f), 0);
    EXPECT_EQ(Console->MasterConsoleEventProcess(0xED, 2, 0.f), 0);
    EXPECT_EQ(Console->MasterConsoleEventProcess(77, 1, 0.f), 0);

    // The question whether a window lies under a point.
    EXPECT_EQ(Console->IsInterfaceFocused(120, 130), 1);
    EXPECT_EQ(Console->IsInterfaceFocused(10, 10), 0);
}
}  // namespace

namespace {
class ConsoleJoypadTest : public ConsoleTest {};

TEST_F(ConsoleJoypadTest, JoypadStatusTellsTheScriptsWhetherTheJoystickIsInUse) {
    StartWithoutInterface();
    UClass* cls = UTestScript::RegisterScriptClass(u"ConsoleJoypadScript", UUIScript::StaticClass());
    UUIScript* script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
    ASSERT_NE(script, nullptr);
    script->AddToRoot();
    XMLUIManager::GetInstance()->RegisterUIEvent(660, script);
    struct Case {
        INT Can, Using;
        const TCHAR* Expected;
    };
    const Case cases[] = {{0, 0, u"OnEvent(660, \"OnOff=0\")"},
                          {1, 0, u"OnEvent(660, \"OnOff=0\")"},
                          {0, 1, u"OnEvent(660, \"OnOff=0\")"},
                          {1, 1, u"OnEvent(660, \"OnOff=1\")"}};
    for (const Case& c : cases) {
        GQxCanUseJoystick = c.Can;
        GQxUsingJoystick = c.Using;
        UTestScript::Reset();
        Console->UpdateJoypadStatus();
        const TArray<FString> calls = UTestScript::CallTexts();
        ASSERT_EQ(calls.Num(), 1);
        EXPECT_EQ(calls(0), FString(c.Expected)) << c.Can << c.Using;
    }
    XMLUIManager::GetInstance()->UnregisterUIEvent(script);
    script->RemoveFromRoot();
}
}  // namespace
