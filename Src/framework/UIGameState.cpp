/*
 * Shows, hides and clears a set of registered windows as the manager enters and leaves the state.
 * The set holds plain pointers and owns no window, so the loops walk a copy of the list, which
 * handlers may then change, and test each window for life just before using it.
 */
#include "UIGameState.h"

#include "KtWnd.h"
#include "UIGameStateManager.h"

UIGameState::UIGameState(UIGameStateManager* manager, const FString& properName) : m_strName(properName), m_pManager(manager) {}

UIGameState::~UIGameState() {}

UBOOL UIGameState::IsState(const FString& name) const {
    // The stored name is already proper, so "Gaming" and "gamingstate" both match GAMINGSTATE.
    return UIGameStateManager::MakeProperStateName(name) == m_strName;
}

UBOOL UIGameState::IsWindowInState(KtWnd* window) const {
    return m_Windows.FindItemIndex(window) != INDEX_NONE;
}

void UIGameState::OnEnter() {
    guard(UIGameState::OnEnter);
    ShowUI();
    // The members are taken now: a handler may register or unregister windows.
    const TArray<KtWnd*> members = m_Windows;
    const FString leaving = m_pManager ? m_pManager->GetCurrentStateName() : FString();
    for (INT i = 0; i < members.Num(); ++i) {
        KtWnd* w = members[i];
        if (!UIGameStateManager::IsLiveWindow(w)) continue;
        w->DispatchWndMsg(0x514, 0, 0);
        // The message just sent may have deleted the window, so it is tested again before its
        // script event.
        if (UIGameStateManager::IsLiveWindow(w)) UIGameStateManager::RaiseStateEvent(w, 1, leaving);
    }
    unguard;
}

void UIGameState::OnExit() {
    HideUI();
    ClearUI();
}

void UIGameState::ShowUI() {
    const TArray<KtWnd*> members = m_Windows;
    for (INT i = 0; i < members.Num(); ++i)
        if (UIGameStateManager::IsLiveWindow(members[i]) && m_pManager) m_pManager->ShowUI(members[i]);
}

void UIGameState::HideUI() {
    const TArray<KtWnd*> members = m_Windows;
    for (INT i = 0; i < members.Num(); ++i)
        if (UIGameStateManager::IsLiveWindow(members[i])) members[i]->HideWindow();
}

void UIGameState::ClearUI() {
    const TArray<KtWnd*> members = m_Windows;
    for (INT i = 0; i < members.Num(); ++i)
        if (UIGameStateManager::IsLiveWindow(members[i])) members[i]->Clear();
}
