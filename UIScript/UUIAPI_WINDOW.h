// Scripts drive any window by its window name through this class: each native takes the name
// first, looks the window up afresh (a dotted path; "mismatched window name : %s" for a name
// that finds nothing) and then acts as its handle twin does, or as its own rule says.
#pragma once

#include "UUIEventManager.h"

// The natives of the class that are built, in the order of the binding manifest.
#define KW_UIAPI_WINDOW_NATIVES(X, ...)                                                                                                                                                                  \
    X(ShowWindow, __VA_ARGS__) X(HideWindow, __VA_ARGS__) X(EnableWindow, __VA_ARGS__) X(DisableWindow, __VA_ARGS__) X(IsEnableWindow, __VA_ARGS__) X(SetFocus, __VA_ARGS__)                             \
    X(SetTooltipType, __VA_ARGS__) X(SetTooltipText, __VA_ARGS__) X(GetTooltipText, __VA_ARGS__) X(GetRect, __VA_ARGS__) X(SetWindowSize, __VA_ARGS__) X(SetWindowSizeRel, __VA_ARGS__)                  \
    X(SetWindowSizeRel43, __VA_ARGS__) X(SetFrameSize, __VA_ARGS__) X(SetResizeFrameSize, __VA_ARGS__) X(MoveTo, __VA_ARGS__) X(MoveEx, __VA_ARGS__) X(MoveShake, __VA_ARGS__) X(SetAnchor, __VA_ARGS__) \
    X(ClearAnchor, __VA_ARGS__) X(IsShowWindow, __VA_ARGS__) X(IsFocused, __VA_ARGS__) X(IsMinimizedWindow, __VA_ARGS__) X(NotifyAlarm, __VA_ARGS__) X(SetAlpha, __VA_ARGS__) X(Move, __VA_ARGS__)       \
    X(SetUITimer, __VA_ARGS__) X(KillUITimer, __VA_ARGS__) X(SetWindowTitle, __VA_ARGS__) X(SetWindowTitleByText, __VA_ARGS__) X(Clear, __VA_ARGS__) X(SetAlwaysOnTop, __VA_ARGS__)                      \
    X(Iconize, __VA_ARGS__) X(SetTabOrder, __VA_ARGS__) X(GetSelectedRadioButtonName, __VA_ARGS__)

class KWINDOW_API UUIAPI_WINDOW : public UUIEventManager {
    DECLARE_CLASS(UUIAPI_WINDOW, UUIEventManager, 0, KWindow)
public:
    KW_UIAPI_WINDOW_NATIVES(KW_DECLARE_NATIVE)
};
