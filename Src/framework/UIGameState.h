// A UI state: a named set of windows (the login screen's, the game's, ...). Exactly one state is
// current; switching hides and clears the old state's windows and shows the new state's.
#pragma once

#include "KWindowApi.h"

class KtWnd;
class UIGameStateManager;

class KWINDOW_API UIGameState {
public:
    // The name is made proper by the manager before it reaches here.
    UIGameState(UIGameStateManager* manager, const FString& properName);
    // States are deleted through this class by the manager; a virtual destructor keeps that
    // sound for the subclasses.
    virtual ~UIGameState();

    FString GetStateName() const { return m_strName; }
    // The proper form of the name equals this state's name.
    UBOOL IsState(const FString& name) const;
    UBOOL IsWindowInState(KtWnd* window) const;

    // Operations in slot order.
    virtual void OnEnter();
    virtual void OnReserved() {}
    virtual void OnExit();
    virtual void ShowUI();
    virtual void HideUI();
    virtual void ClearUI();

    // Members, in registration order (the same window may stand twice).
    void AddWindow(KtWnd* window) { m_Windows.AddItem(window); }
    void RemoveWindow(KtWnd* window) { m_Windows.RemoveItem(window); }
    void EmptyWindows() { m_Windows.Empty(); }
    const TArray<KtWnd*>& GetWindows() const { return m_Windows; }
    UIGameStateManager* GetManager() const { return m_pManager; }

protected:
    TArray<KtWnd*> m_Windows;
    FString m_strName;
    UIGameStateManager* m_pManager;
};
