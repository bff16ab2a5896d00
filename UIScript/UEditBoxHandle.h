// The script handle of an edit box: the edit-box natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives shared with UUIAPI_EDITBOX, in the order of the binding manifest.
#define KW_EDITBOX_NATIVES(X) X(GetString) X(SetString) X(AddString) X(Clear) X(SetEditType) X(SetHighLight) X(SimulateBackspace)

class KWINDOW_API UEditBoxHandle : public UWindowHandle {
    DECLARE_CLASS(UEditBoxHandle, UWindowHandle, 0, KWindow)
public:
    KW_EDITBOX_NATIVES(KW_DECLARE_NATIVE)
    KW_DECLARE_NATIVE(SetMaxLength)
    KW_DECLARE_NATIVE(GetMaxLength)
};
