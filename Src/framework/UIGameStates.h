// The predefined UI states: each adds its own steps to entering and leaving.
#pragma once

#include "UIGameState.h"

class KWINDOW_API UILoginState : public UIGameState {
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
};

class KWINDOW_API UIReplayState : public UIGameState {
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
    void OnExit() override;
};

class KWINDOW_API UIGamingState : public UIGameState {
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
    void OnExit() override;
    void ShowUI() override;
    void HideUI() override;
};

class KWINDOW_API UICharacterSelectState : public UIGameState {
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
};

class KWINDOW_API UIEventMatchObserverState : public UIGameState {
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
    void OnExit() override;
};

class KWINDOW_API UIOlympiadObserverState : public UIGameState {
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
    void OnExit() override;
};

// The developer viewers' states: their viewer windows are filled and shown where the viewers
// are built into the module.
class KWINDOW_API UIPawnViewerState : public UIGameState {
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
};

class KWINDOW_API UINpcViewerState : public UIGameState {
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
};

class KWINDOW_API UIMSViewerState : public UIGameState {
public:
    using UIGameState::UIGameState;
    void OnEnter() override;
};
