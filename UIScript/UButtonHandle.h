// The script handle of a button (KtButton and its variants): the button natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives of the class, in the order of the binding manifest.
#define KW_BUTTONHANDLE_NATIVES(X, ...) X(SetButtonName, __VA_ARGS__) X(GetButtonName, __VA_ARGS__) X(SetTexture, __VA_ARGS__)

class KWINDOW_API UButtonHandle : public UWindowHandle {
    DECLARE_CLASS(UButtonHandle, UWindowHandle, 0, KWindow)
public:
    KW_BUTTONHANDLE_NATIVES(KW_DECLARE_NATIVE)
};
