/*
 * Owns the UI states and switches between them. States are kept and found under a proper name, in
 * capitals and ending in STATE; nine are made at construction and others when a window is
 * registered under a new name or a switch asks for one. A switch exits the old state, raises the
 * exit events, enters the new state and only then records its name, which registration uses to
 * decide whether a window is shown or hidden at once.
 */
#include "UIGameStateManager.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtFrameWnd.h"
#include "FName.h"
#include "UIGameState.h"
#include "UIGameStates.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

UIGameStateManager::UIGameStateManager() {
    CreatePreState();
    // No state is current until the first SetState.
    m_pCurrentState = nullptr;
}

UIGameStateManager::~UIGameStateManager() { DestroyState(); }

// An empty name stays empty. "Gaming" becomes GAMINGSTATE and "LoginState" becomes LOGINSTATE
// without a second suffix, so applying this twice changes nothing.
FString UIGameStateManager::MakeProperStateName(const FString& name) {
    if (name.IsEmpty()) return FString();
    FString proper = name.Caps();
    if (!proper.EndsWith(u"STATE")) proper += u"STATE";
    return proper;
}

// Both sides are made proper before comparing, so "login" counts as predefined. The names here
// match those in CreatePreState.
UBOOL UIGameStateManager::IsPredefinedState(const FString& name) {
    static const TCHAR* const names[] = {u"LoginState",         u"ReplayState",           u"GamingState",
                                         u"CharacterSelectState", u"EventMatchObserverState", u"OlympiadObserverState",
                                         u"PawnViewerState",    u"NpcViewerState",        u"MSViewerState"};
    const FString proper = MakeProperStateName(name);
    for (const TCHAR* n : names)
        if (!proper.IsEmpty() && proper == MakeProperStateName(n)) return 1;
    return 0;
}

void UIGameStateManager::CreatePreState() {
    guard(UIGameStateManager::CreatePreState);
    m_States.AddItem(new UILoginState(this, MakeProperStateName(u"LoginState")));
    m_States.AddItem(new UIReplayState(this, MakeProperStateName(u"ReplayState")));
    m_States.AddItem(new UIGamingState(this, MakeProperStateName(u"GamingState")));
    m_States.AddItem(new UICharacterSelectState(this, MakeProperStateName(u"CharacterSelectState")));
    m_States.AddItem(new UIEventMatchObserverState(this, MakeProperStateName(u"EventMatchObserverState")));
    m_States.AddItem(new UIOlympiadObserverState(this, MakeProperStateName(u"OlympiadObserverState")));
    m_States.AddItem(new UIPawnViewerState(this, MakeProperStateName(u"PawnViewerState")));
    m_States.AddItem(new UINpcViewerState(this, MakeProperStateName(u"NpcViewerState")));
    m_States.AddItem(new UIMSViewerState(this, MakeProperStateName(u"MSViewerState")));
    unguard;
}

// The search compares exact text, which works because states are stored under proper names; an
// empty name finds nothing.
UIGameState* UIGameStateManager::FindState(const FString& name) const {
    const FString proper = MakeProperStateName(name);
    if (proper.IsEmpty()) return nullptr;
    for (INT i = 0; i < m_States.Num(); ++i)
        if (m_States[i]->GetStateName() == proper) return m_States[i];
    return nullptr;
}

// Asking for a name twice gives the same state, as "Gaming" finds GAMINGSTATE, so no second state
// is made under one name.
UIGameState* UIGameStateManager::CreateNewState(const FString& name) {
    if (name.IsEmpty()) return nullptr;
    if (UIGameState* existing = FindState(name)) return existing;
    UIGameState* state = new UIGameState(this, MakeProperStateName(name));
    m_States.AddItem(state);
    return state;
}

void UIGameStateManager::RegisterUIState(KtWnd* window, const FString& stateName) {
    if (stateName.IsEmpty() || !window) return;
    // RegisterState ignores an unknown state, so the state must exist first.
    CreateNewState(stateName);
    RegisterState(window, stateName);
}

void UIGameStateManager::RegisterUIState(const FString& windowName, const FString& stateName) {
    guard(UIGameStateManager::RegisterUIState);
    KConsoleServices* console = KConsoleServices::Get();
    KtWnd* window = (windowName.IsEmpty() || !console) ? nullptr : console->FindXMLControl(windowName);
    RegisterUIState(window, stateName);
    unguard;
}

void UIGameStateManager::RegisterState(KtWnd* window, const FString& stateName) {
    guard(UIGameStateManager::RegisterState);
    if (!window) return;
    UIGameState* state = FindState(stateName);
    if (!state) return;
    state->AddWindow(window);
    // The name as given is compared with the current (proper) name: a window registered with
    // "Gaming" while in GAMINGSTATE is hidden, as the switch would not have shown it either.
    if (stateName != m_strCurrentName) window->HideWindow();
    else ShowUI(window);
    unguard;
}

void UIGameStateManager::UnregisterUIState(KtWnd* window) {
    for (INT i = 0; i < m_States.Num(); ++i) m_States[i]->RemoveWindow(window);
}

// A window with style bit 0x4000000 is shown. One without it is hidden if IsXMLWnd holds, and is
// otherwise left as it is.
void UIGameStateManager::ShowUI(KtWnd* window) {
    if (!window) return;
    if (window->GetWindowStyle() & 0x4000000) window->ShowWindow();
    else if (window->IsXMLWnd()) window->HideWindow();
}

void UIGameStateManager::SetState(const FString& name) {
    guard(UIGameStateManager::SetState);
    // No state can be made for an empty name; refuse it before the current state is left.
    if (name.IsEmpty()) {
        GWarn->Logf(u"UI state change refused: empty state name");
        return;
    }
    // The current name is in proper form, so "gamingstate" while in GAMINGSTATE returns without
    // leaving or entering anything.
    if (name.Caps() == m_strCurrentName) return;
    UIGameState* oldState = FindState(m_strCurrentName);
    if (oldState) {
        m_strPreviousName = m_strCurrentName;
        m_strNextName = name;
        oldState->OnExit();
        // The exit events come after the windows were hidden and cleared. The list is copied
        // because a handler may change the members.
        const TArray<KtWnd*> members = oldState->GetWindows();
        for (INT i = 0; i < members.Num(); ++i)
            if (IsLiveWindow(members[i])) RaiseStateEvent(members[i], 0, m_strNextName);
    } else {
        // On the first switch the current name is empty and finds no state, so all the states are
        // exited, which hides and clears their live windows.
        const TArray<UIGameState*> states = m_States;
        for (INT i = 0; i < states.Num(); ++i) states[i]->OnExit();
    }
    UIGameState* newState = FindState(name);
    if (!newState) newState = CreateNewState(name);
    if (oldState) m_strPreviousName = oldState->GetStateName();
    m_pCurrentState = newState;
    newState->OnEnter();
    // Written after OnEnter, so while the enter handlers run m_strCurrentName still holds the old
    // state's name.
    m_strCurrentName = newState->GetStateName();
    m_strNextName = u"None";
    unguard;
}

UBOOL UIGameStateManager::IsWindowInCurrentState(KtWnd* window) {
    if (!m_pCurrentState) {
        XMLUIManager::PrintErrorMsg(u"IsWindowInCurrentState failed because current state is not defined!!");
        return 0;
    }
    return m_pCurrentState->IsWindowInState(window);
}

void UIGameStateManager::DestroyState() {
    m_pCurrentState = nullptr;
    for (INT i = 0; i < m_States.Num(); ++i) {
        m_States[i]->EmptyWindows();
        delete m_States[i];
    }
    m_States.Empty();
    m_strCurrentName.Empty();
}

UBOOL UIGameStateManager::IsLiveWindow(KtWnd* window) {
    return window && UObject::IsValidObject(window);
}

// Gives null unless the window is live and a frame window, and with definitionOnly also made from
// a definition. Life is tested first, as the other tests read the window.
UUIScript* UIGameStateManager::GetStateScript(KtWnd* window, INT definitionOnly) {
    if (!IsLiveWindow(window) || (definitionOnly && !window->IsXMLWnd())) return nullptr;
    if (!Cast<KtFrameWnd>(window)) return nullptr;
    return window->GetUIScript();
}

void UIGameStateManager::RaiseStateEvent(KtWnd* window, INT enter, const FString& stateName) {
    // Leaving reaches the frame windows made from definitions; entering every frame window.
    UUIScript* script = GetStateScript(window, enter ? 0 : 1);
    if (!script) return;
    if (enter) script->eventOnEnterState(FName(*stateName));
    else script->eventOnExitState(FName(*stateName));
}
