// KConsoleWnd: input routing. The engine offers every window message of the game window and
// every mouse-button and wheel event; the console keeps some keys for the engine, tries the
// key bindings, shuts down on the destroy, close and quit messages and hands the rest to the
// window-manager root. 1 means consumed, 0 leaves the input to the engine.
#include "KConsoleWnd.h"

#include "AActor.h"
#include "EngineGlobals.h"
#include "KModuleState.h"
#include "KeyState.h"
#include "KtConsole.h"
#include "KtDataManager.h"
#include "KtGaraDialogBox.h"
#include "KtLobbyWnd.h"
#include "KtMessageWnd.h"
#include "KtPawnSelectWnd.h"
#include "KtParam.h"
#include "KtShortcutItemManager.h"
#include "KtShortcutManager.h"
#include "KtVirtualWndMain.h"
#include "KtWnd.h"
#include "MsnSocketNoticeTarget.h"
#include "UViewport.h"
#include "XMLUIManager.h"

namespace {
// Engine input-key codes and input states used by MasterConsoleEventProcess.
enum : INT {
    IK_LeftMouse = 1,
    IK_RightMouse = 2,
    IK_MouseWheelAxis = 0xE7,
    IK_MouseWheelUp = 0xEC,
    IK_MouseWheelDown = 0xED,
    IST_Press = 1,
    IST_Release = 3,
};

// The first key code of the range that only the engine sends, and the last.
const INT EngineKeyFirst = 200;
const INT EngineKeyLast = 215;

UBOOL IsKeyHeld(INT vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

// Keys that type into a text field: every key except F1 to F12, Tab, Escape and Num Lock.
UBOOL IsTypingKey(INT key) {
    return !(key >= VK_F1 && key <= VK_F1 + 11) && key != VK_TAB && key != VK_ESCAPE && key != VK_NUMLOCK;
}
}  // namespace

KtWnd* KConsoleWnd::GetFocusedWindow() {
    KtWndHandle* handle = KModule().FocusedHandle;
    KtWnd* window = handle ? handle->window : nullptr;
    return (window && UObject::IsValidObject(window)) ? window : nullptr;
}

INT KConsoleWnd::DispatchWndMsg(UINT Message, WPARAM WParam, LPARAM LParam) {
    return DispatchWndMsgX(Message, WParam, LParam);
}

INT KConsoleWnd::DispatchWndMsgX(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KConsoleWnd::DispatchWndMsgX);
    if (!m_bInitialized || !m_pVirtualWndMain) return 0;
    const UBOOL modal = m_pVirtualWndMain->GetModalWindowCount() > 0;
    KtWnd* focused = GetFocusedWindow();
    const UBOOL textFocus = focused && focused->IsTextInputWnd();
    const UBOOL shownTextFocus = textFocus && focused->IsShowWindow(0);

    // Keys that stay with the engine.
    if (!modal && (message == WM_KEYDOWN || message == WM_KEYUP)) {
        const INT key = (INT)wParam;
        if (key == VK_PRIOR || key == VK_NEXT || key == VK_INSERT || key == VK_SNAPSHOT) return 0;
        if (key == VK_SHIFT && !textFocus) return 0;
        if (((key >= VK_LEFT && key <= VK_DOWN) || (key >= EngineKeyFirst && key <= EngineKeyLast)) && !shownTextFocus)
            return 0;
    }

    // Key bindings: never in replay mode or under a modal window, always in console-only mode.
    if (GIsOnlyQxConsole || (!GQxReplayMode && !modal))
        if (HookShortCutKey(message, wParam, lParam)) return 1;

    switch (message) {
    case WM_DESTROY:
    case WM_CLOSE:
    case WM_QUIT:
        Finalize();
        return 0;
    case WM_PAINT:
        // Painting happens only in ConsolePostRender.
        return 0;
    default:
        break;
    }

    const INT result = m_pVirtualWndMain->DispatchWndMsg(message, wParam, lParam);
    switch (GetState()) {
    case 2:
        // Login: a right click that no window took is still the interface's.
        if (!result && message == WM_RBUTTONDOWN) return 1;
        return result;
    case 4:
        // Lobby with the account's characters.
        if (result) return 1;
        if (message == WM_LBUTTONDOWN) {
            // A click on one of the lobby's characters selects it; the click is the interface's
            // either way.
            OnLobbyClick();
            return 1;
        }
        if (message == WM_KEYDOWN) {
            if (wParam != VK_RETURN) return 0;
            if (KtLobbyWnd* lobby = GetLobbyWnd()) lobby->GameStart();
            return 1;
        }
        return message == WM_RBUTTONDOWN ? 1 : 0;
    default:
        return result;
    }
    unguard;
}

void KConsoleWnd::OnLobbyClick() {
    guard(KConsoleWnd::OnLobbyClick);
    APawn* pawn = GetTargetedActor(0);
    if (!pawn) return;
    if (m_pConsole)
        if (KtMessageWnd* message = m_pConsole->GetMessageWnd()) message->Clear();
    KtLobbyWnd* lobby = GetLobbyWnd();
    if (lobby && lobby->GetDialogBox()) lobby->GetDialogBox()->HideWindow();
    if (!(pawn->CharacterFlags & 1) || !lobby || !lobby->GetSelectWnd()) return;
    KtPawnSelectWnd* select = lobby->GetSelectWnd();
    const INT before = select->GetSelectedIndex();
    select->SelectCharacter(pawn->CharacterIndex);
    // A second click on the selected character plays its action.
    if (before != pawn->CharacterIndex)
        SelectedCharacterNum(pawn->CharacterIndex);
    else
        pawn->PlayLobbyAction(0, pawn->LobbyActionValues[0], pawn->LobbyActionValues[1], 0.3f, 0, 1);
    unguard;
}

INT KConsoleWnd::HookShortCutKey(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KConsoleWnd::HookShortCutKey);
    // F10 arrives as a system key; its high word tells a plain press or release.
    if ((message == WM_SYSKEYDOWN || message == WM_SYSKEYUP) && wParam == VK_F10) {
        const WORD high = HIWORD(lParam);
        if (high == 0x0044 || high == 0x4044) message = WM_KEYDOWN;
        else if (high == 0xC044) message = WM_KEYUP;
    }
    switch (message) {
    case WM_KEYDOWN: {
        // A key that no binding takes stops the running macros.
        const UBOOL macroRunning = m_pDataManager && m_pDataManager->MacroIsAnyOn();
        if (HandleKeyboardInput((INT)wParam, lParam)) return 1;
        if (macroRunning) StopAllMacros();
        return 0;
    }
    case WM_KEYUP:
        return wParam == 0xC0 ? 1 : 0;
    case WM_SYSKEYDOWN:
        return HandleKeyboardInput((INT)wParam, lParam);
    case WM_LBUTTONDOWN:
        StopAllMacros();
        return 0;
    default:
        return 0;
    }
    unguard;
}

INT KConsoleWnd::HandleKeyboardInput(INT key, LPARAM lParam) {
    guard(KConsoleWnd::HandleKeyboardInput);
    if (key == VK_MENU || key == VK_SHIFT || key == VK_CONTROL) return 0;
    INT subkey1 = 0, subkey2 = 0;
    const FString state = GetUIState();
    if (IsKeyHeld(VK_MENU)) {
        subkey1 = VK_MENU;
    } else if (IsTypingKey(key)) {
        KtWnd* focused = GetFocusedWindow();
        const UBOOL shown = focused && focused->IsShowWindow(0);
        if (state == u"GAMINGSTATE" || state == u"OLYMPIADOBSERVERSTATE") {
            if (shown && (focused->IsTextInputWnd() || (focused->GetWindowStyle() & KWS_HOOKKEYINPUT))) return 0;
            if (!GIsEnterChatting) {
                // The scripts move the focus to the chat input, which then gets the key.
                XMLUIManager::RaiseUIEvent(570);
                return 0;
            }
        } else if (state == u"LOGINSTATE") {
            if (shown && focused->IsTextInputWnd()) return 0;
            // The focus moves to the login window's account field once that window is part of
            // the module; the bindings are tried either way.
        }
    }
    if (IsKeyHeld(VK_SHIFT)) {
        if (!subkey1) subkey1 = VK_SHIFT;
        else subkey2 = VK_SHIFT;
    }
    if (IsKeyHeld(VK_CONTROL)) {
        if (!subkey1) subkey1 = VK_CONTROL;
        else if (!subkey2) subkey2 = VK_CONTROL;
    }
    // The builder key (Tab with Shift, then Ctrl) shows and focuses the debug console for a
    // player with builder authority; the bindings are tried after it.
    if (key == VK_TAB && subkey1 == VK_SHIFT && subkey2 == VK_CONTROL && GetBuilderAuthority() != 0)
        if (KtWnd* debug = m_pConsole ? m_pConsole->GetDebugConsole() : nullptr) {
            debug->ShowWindow();
            debug->SetFocus();
        }
    KtShortcutCommand command = FindShortcutCommand(key, subkey1, subkey2, state);
    if (!command.Command.IsEmpty() && ExecuteShortcutCommand(command)) return 1;
    command = FindShortcutCommand(key, subkey1, subkey2, FString());
    if (!command.Command.IsEmpty() && ExecuteShortcutCommand(command)) return 1;
    return 0;
    unguard;
}

KtShortcutCommand KConsoleWnd::FindShortcutCommand(INT key, INT subkey1, INT subkey2, const FString& state) const {
    return m_pShortcutManager ? m_pShortcutManager->GetCommand(key, subkey1, subkey2, state) : KtShortcutCommand();
}

INT KConsoleWnd::MasterConsoleEventProcess(INT Key, INT Action, FLOAT Delta) {
    guard(KConsoleWnd::MasterConsoleEventProcess);
    INT x = 0, y = 0;
    KtVirtualWndMain::GetMousePosition(x, y);
    const LPARAM position = MAKELPARAM(x, y);
    switch (Key) {
    case IK_LeftMouse:
        return DispatchWndMsgX(Action == IST_Press ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, position);
    case IK_RightMouse:
        return DispatchWndMsgX(Action == IST_Press ? WM_RBUTTONDOWN : WM_RBUTTONUP, 0, position);
    case IK_MouseWheelAxis:
        m_nWheelDelta = (INT)Delta;
        return 0;
    case IK_MouseWheelUp:
    case IK_MouseWheelDown:
        if (Action == IST_Press) {
            if (!DispatchWndMsgX(WM_MOUSEWHEEL, (WPARAM)(PTRINT)m_nWheelDelta, position)) return 0;
            m_bWheelConsumed = 1;
            return 1;
        }
        if (Action == IST_Release && m_bWheelConsumed) {
            // The release of a consumed wheel press is the interface's too.
            m_bWheelConsumed = 0;
            return 1;
        }
        return 0;
    default:
        return 0;
    }
    unguard;
}

INT KConsoleWnd::IsInterfaceFocused(INT X, INT Y) {
    return m_pVirtualWndMain ? (m_pVirtualWndMain->IsInterfaceFocused(X, Y) ? 1 : 0) : 0;
}

INT KConsoleWnd::DispatchSocketMsg(HWND, UINT Message, WPARAM WParam, LPARAM LParam) {
    guard(KConsoleWnd::DispatchSocketMsg);
    // The messenger's socket notices go to the client that registered itself: 0x50B the
    // connect's outcome, 0x50C data and closing. Any other message, or no client, is ignored.
    MsnSocketNoticeTarget* client = KModule().Messenger;
    if (!client) return 0;
    if (Message == KWM_SOCKET) return client->OnSocketConnect((SOCKET)WParam, LParam);
    if (Message == KWM_SOCKETDATA) return client->OnSocketEvent((SOCKET)WParam, LParam);
    return 0;
    unguard;
}

void KConsoleWnd::UseJoyPadShortcut(INT Slot) { UseShortcutOfPage(Slot); }

void KConsoleWnd::JoypadShortcutUpDown(INT Direction) {
    if (!m_pShortcutItemManager) return;
    if (Direction == 0) m_pShortcutItemManager->ShortcutPageDown();
    else if (Direction == 1) m_pShortcutItemManager->ShortcutPageUp();
}
