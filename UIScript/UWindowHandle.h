// The script-side handle of a window: every window makes one when it is created, and scripts
// reach the window or control through it. Its natives work on any window.
#pragma once

#include "UUIEventManager.h"

class KtWnd;

// The natives of the class that are built, in the order of the binding manifest.
#define KW_WINDOWHANDLE_NATIVES(X, ...)                                                                                                                                                   \
    X(ShowWindow, __VA_ARGS__) X(HideWindow, __VA_ARGS__) X(IsShowWindow, __VA_ARGS__) X(IsMinimizedWindow, __VA_ARGS__) X(EnableWindow, __VA_ARGS__) X(DisableWindow, __VA_ARGS__)       \
    X(IsEnableWindow, __VA_ARGS__) X(SetFocus, __VA_ARGS__) X(ReleaseFocus, __VA_ARGS__) X(IsFocused, __VA_ARGS__) X(GetWindowName, __VA_ARGS__) X(GetParentWindowName, __VA_ARGS__)      \
    X(GetParentWindowHandle, __VA_ARGS__) X(IsChildOf, __VA_ARGS__) X(GetScript, __VA_ARGS__) X(SetWindowTitle, __VA_ARGS__) X(NotifyAlarm, __VA_ARGS__) X(GetRect, __VA_ARGS__)          \
    X(GetWindowSize, __VA_ARGS__) X(SetWindowSize, __VA_ARGS__) X(SetWindowSizeRel, __VA_ARGS__) X(SetWindowSizeRel43, __VA_ARGS__) X(SetFrameSize, __VA_ARGS__)                          \
    X(SetResizeFrameSize, __VA_ARGS__) X(MoveTo, __VA_ARGS__) X(MoveEx, __VA_ARGS__) X(Move, __VA_ARGS__) X(MoveShake, __VA_ARGS__) X(SetAnchor, __VA_ARGS__) X(ClearAnchor, __VA_ARGS__) \
    X(IsAnchored, __VA_ARGS__) X(IsDraggable, __VA_ARGS__) X(SetDraggable, __VA_ARGS__) X(SetSettledWnd, __VA_ARGS__) X(SetScrollPosition, __VA_ARGS__) X(GetAlpha, __VA_ARGS__)          \
    X(SetAlpha, __VA_ARGS__) X(SetTimer, __VA_ARGS__)                                                                                                                                     \
    X(KillTimer, __VA_ARGS__) X(SetTooltipText, __VA_ARGS__) X(GetTooltipText, __VA_ARGS__) X(SetTooltipType, __VA_ARGS__) X(SetTooltipCustomType, __VA_ARGS__)                           \
    X(GetTooltipCustomType, __VA_ARGS__)

class KWINDOW_API UWindowHandle : public UUIEventManager {
    DECLARE_CLASS(UWindowHandle, UUIEventManager, 0, KWindow)
public:
    ~UWindowHandle() override;

    // Set once, by the window's script-handle creation, with the window itself.
    void SetTargetWnd(KtWnd* window) { m_pTargetWnd = window; }
    KtWnd* GetTargetWnd() const { return m_pTargetWnd; }

    // Called when the handle's window goes away. A handle that no script object holds is freed
    // here (it leaves the root set and the object system, and its name goes back). One that a
    // script object still holds loses its window (every native then gives its no-window answer),
    // stays in the root set and is handed to the module state; it is freed when its last holder
    // lets go (or when the module is reset). The caller must not touch the handle afterwards.
    void DetachFromWindow();
    UBOOL IsDetached() const { return m_bDetached; }
    // A script object that keeps the handle (a window script keeps its frame's handle) holds it,
    // so that the handle outlives its window while the script can still reach it.
    void AddScriptHold() { ++m_nScriptHolds; }
    // Lets go of one hold; the last hold of a detached handle frees it (the caller must not
    // touch the handle afterwards).
    void ReleaseScriptHold();
    INT GetScriptHolds() const { return m_nScriptHolds; }
    // The handle's place on the module's list of detached handles (-1 while on none), so that
    // it leaves the list without a search.
    INT DetachedIndex = -1;

    KW_WINDOWHANDLE_NATIVES(KW_DECLARE_NATIVE)

private:
    KtWnd* m_pTargetWnd = nullptr;
    UBOOL m_bDetached = 0;
    INT m_nScriptHolds = 0;
};
