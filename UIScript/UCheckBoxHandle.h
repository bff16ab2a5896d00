// The script handle of a check box (radio buttons included): the check-box natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives shared with UUIAPI_CHECKBOX, in the order of the binding manifest.
#define KW_CHECKBOX_NATIVES(X, ...) X(SetTitle, __VA_ARGS__) X(SetCheck, __VA_ARGS__) X(IsChecked, __VA_ARGS__) X(SetDisable, __VA_ARGS__) X(IsDisable, __VA_ARGS__) X(ToggleDisable, __VA_ARGS__)

class KWINDOW_API UCheckBoxHandle : public UWindowHandle {
    DECLARE_CLASS(UCheckBoxHandle, UWindowHandle, 0, KWindow)
public:
    KW_CHECKBOX_NATIVES(KW_DECLARE_NATIVE)
};
