// The script handle of an edit box: the edit-box natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives shared with UUIAPI_EDITBOX, in the order of the binding manifest.
#define KW_EDITBOX_NATIVES(X, ...) X(GetString, __VA_ARGS__) X(SetString, __VA_ARGS__) X(AddString, __VA_ARGS__) X(Clear, __VA_ARGS__) X(SetEditType, __VA_ARGS__) X(SetHighLight, __VA_ARGS__) X(SimulateBackspace, __VA_ARGS__)

class KWINDOW_API UEditBoxHandle : public UWindowHandle {
    DECLARE_CLASS(UEditBoxHandle, UWindowHandle, 0, KWindow)
public:
    KW_EDITBOX_NATIVES(KW_DECLARE_NATIVE)
    KW_DECLARE_NATIVE(SetMaxLength)
    KW_DECLARE_NATIVE(GetMaxLength)
};
