// Scripts drive any window by its window name through this class: each native takes the name
// first, looks the window up afresh (a dotted path; "mismatched window name : %s" for a name
// that finds nothing) and then acts as its handle twin does, or as its own rule says.
#pragma once

#include "UUIEventManager.h"

// The natives of the class that are built, in the order of the binding manifest.
#define KW_UIAPI_WINDOW_NATIVES(X)                                                                            \
    X(ShowWindow) X(HideWindow) X(EnableWindow) X(DisableWindow) X(IsEnableWindow) X(SetFocus)                \
    X(SetTooltipType) X(SetTooltipText) X(GetTooltipText) X(GetRect) X(SetWindowSize) X(SetWindowSizeRel)     \
    X(SetWindowSizeRel43) X(SetFrameSize) X(SetResizeFrameSize) X(MoveTo) X(MoveEx) X(MoveShake) X(SetAnchor) \
    X(ClearAnchor) X(IsShowWindow) X(IsFocused) X(IsMinimizedWindow) X(NotifyAlarm) X(SetAlpha) X(Move)       \
    X(SetUITimer) X(KillUITimer) X(SetWindowTitle) X(SetWindowTitleByText) X(Clear) X(SetAlwaysOnTop)         \
    X(Iconize) X(SetTabOrder) X(GetSelectedRadioButtonName)

class KWINDOW_API UUIAPI_WINDOW : public UUIEventManager {
    DECLARE_CLASS(UUIAPI_WINDOW, UUIEventManager, 0, KWindow)
public:
    KW_UIAPI_WINDOW_NATIVES(KW_DECLARE_NATIVE)
};
