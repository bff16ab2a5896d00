// The script handle of a combo box: the combo-box natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives shared with UUIAPI_COMBOBOX, in the order of the binding manifest.
#define KW_COMBOBOX_NATIVES(X)                                                                       \
    X(AddString) X(SYS_AddString) X(AddStringWithReserved) X(SYS_AddStringWithReserved) X(GetString) \
        X(GetReserved) X(GetSelectedNum) X(SetSelectedNum) X(Clear)

class KWINDOW_API UComboBoxHandle : public UWindowHandle {
    DECLARE_CLASS(UComboBoxHandle, UWindowHandle, 0, KWindow)
public:
    KW_COMBOBOX_NATIVES(KW_DECLARE_NATIVE)
};
