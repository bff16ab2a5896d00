// The script-side handle of a window: every window makes one when it is created, and scripts
// reach the window or control through it. Its natives work on any window.
#pragma once

#include "UUIEventManager.h"

class KtWnd;

// The natives of the class that are built, in the order of the binding manifest.
#define KW_WINDOWHANDLE_NATIVES(X)                                                                          \
    X(ShowWindow) X(HideWindow) X(IsShowWindow) X(IsMinimizedWindow) X(EnableWindow) X(DisableWindow)       \
    X(IsEnableWindow) X(SetFocus) X(ReleaseFocus) X(IsFocused) X(GetWindowName) X(GetParentWindowName)      \
    X(GetParentWindowHandle) X(IsChildOf) X(GetScript) X(SetWindowTitle) X(NotifyAlarm) X(GetRect)          \
    X(GetWindowSize) X(SetWindowSize) X(SetWindowSizeRel) X(SetWindowSizeRel43) X(SetFrameSize)             \
    X(SetResizeFrameSize) X(MoveTo) X(MoveEx) X(Move) X(MoveShake) X(SetAnchor) X(ClearAnchor)              \
    X(IsAnchored) X(IsDraggable) X(SetDraggable) X(SetSettledWnd) X(SetScrollPosition) X(GetAlpha)         \
    X(SetAlpha) X(SetTimer)                                                                                 \
    X(KillTimer) X(SetTooltipText) X(GetTooltipText) X(SetTooltipType) X(SetTooltipCustomType)           \
    X(GetTooltipCustomType)

class KWINDOW_API UWindowHandle : public UUIEventManager {
    DECLARE_CLASS(UWindowHandle, UUIEventManager, 0, KWindow)
public:
    ~UWindowHandle() override;

    // Set once, by the window's script-handle creation, with the window itself.
    void SetTargetWnd(KtWnd* window) { m_pTargetWnd = window; }
    KtWnd* GetTargetWnd() const { return m_pTargetWnd; }

    // Called when the handle's window goes away. Scripts may still hold the handle, so it is not
    // freed: it loses its window (every native then gives its no-window answer), stays in the
    // root set and is handed to the module state, which frees it when the module is reset.
    void DetachFromWindow();
    UBOOL IsDetached() const { return m_bDetached; }
    // The handle's place on the module's list of detached handles (-1 while on none), so that
    // it leaves the list without a search.
    INT DetachedIndex = -1;

    KW_WINDOWHANDLE_NATIVES(KW_DECLARE_NATIVE)

private:
    KtWnd* m_pTargetWnd = nullptr;
    UBOOL m_bDetached = 0;
};
