// The script handle of a combo box: the combo-box natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives shared with UUIAPI_COMBOBOX, in the order of the binding manifest.
#define KW_COMBOBOX_NATIVES(X, ...)                                                                                                                                   \
    X(AddString, __VA_ARGS__) X(SYS_AddString, __VA_ARGS__) X(AddStringWithReserved, __VA_ARGS__) X(SYS_AddStringWithReserved, __VA_ARGS__) X(GetString, __VA_ARGS__) \
        X(GetReserved, __VA_ARGS__) X(GetSelectedNum, __VA_ARGS__) X(SetSelectedNum, __VA_ARGS__) X(Clear, __VA_ARGS__)

class KWINDOW_API UComboBoxHandle : public UWindowHandle {
    DECLARE_CLASS(UComboBoxHandle, UWindowHandle, 0, KWindow)
public:
    KW_COMBOBOX_NATIVES(KW_DECLARE_NATIVE)
};
