// Owner of the UI states. The console keeps one as a plain member and forwards to it the state
// requests of console commands, builder commands, script natives and the login flow.
#pragma once

#include "KWindowApi.h"

class KtWnd;
class UIGameState;
class UUIScript;

class KWINDOW_API UIGameStateManager {
public:
    UIGameStateManager();
    ~UIGameStateManager();
    UIGameStateManager(const UIGameStateManager&) = delete;
    UIGameStateManager& operator=(const UIGameStateManager&) = delete;

    // Upper-cased, with "STATE" appended unless it already ends so: "Gaming" -> "GAMINGSTATE".
    // The empty name stays empty.
    static FString MakeProperStateName(const FString& name);
    // Whether the name (in any of its spellings, "Gaming" or "GAMINGSTATE") is one of the states
    // that the client makes at its start.
    static UBOOL IsPredefinedState(const FString& name);

    // Creates the nine predefined states, in their fixed order.
    void CreatePreState();
    // Null for an empty name; the existing state of that name; else a new plain state.
    UIGameState* CreateNewState(const FString& name);
    // The state of that (proper) name, or null.
    UIGameState* FindState(const FString& name) const;

    void RegisterUIState(KtWnd* window, const FString& stateName);
    // Looks the window up by name through the console's control lookup.
    void RegisterUIState(const FString& windowName, const FString& stateName);
    void RegisterState(KtWnd* window, const FString& stateName);
    // Removes the window from every state (called when a window is destroyed).
    void UnregisterUIState(KtWnd* window);
    // Style 0x4000000 shows the window; otherwise a definition window is hidden.
    void ShowUI(KtWnd* window);

    void SetState(const FString& name);
    UBOOL IsWindowInCurrentState(KtWnd* window);
    void DestroyState();

    FString GetCurrentStateName() const { return m_strCurrentName; }
    FString GetPreviousStateName() const { return m_strPreviousName; }
    FString GetNextStateName() const { return m_strNextName; }
    UIGameState* GetCurrentState() const { return m_pCurrentState; }
    const TArray<UIGameState*>& GetStates() const { return m_States; }

    // A window pointer that still names a live window object.
    static UBOOL IsLiveWindow(KtWnd* window);
    // The script object (GetUIScript) of a frame window that receives the state events, or
    // null; with definitionOnly, only for a frame window made from a definition.
    static UUIScript* GetStateScript(KtWnd* window, INT definitionOnly);
    // OnEnterState (enter 1) or OnExitState (enter 0) with the name, on the window's state script.
    static void RaiseStateEvent(KtWnd* window, INT enter, const FString& stateName);

private:
    TArray<UIGameState*> m_States;
    FString m_strCurrentName;
    FString m_strPreviousName;
    FString m_strNextName;
    UIGameState* m_pCurrentState = nullptr;
};
