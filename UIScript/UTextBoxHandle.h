// The script handle of a text box: the text box natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives both classes have, in the order of the binding manifest.
#define KW_TEXTBOX_TWIN_NATIVES(X, ...) X(SetText, __VA_ARGS__) X(SetInt, __VA_ARGS__) X(GetText, __VA_ARGS__) X(SetTextColor, __VA_ARGS__) X(SetAlign, __VA_ARGS__) X(SetTooltipString, __VA_ARGS__)
// The natives of the handle class, in the order of the binding manifest.
#define KW_TEXTBOXHANDLE_NATIVES(X, ...)                                                                                                                                                       \
    X(SetText, __VA_ARGS__) X(SetInt, __VA_ARGS__) X(GetText, __VA_ARGS__) X(SetTextColor, __VA_ARGS__) X(GetTextColor, __VA_ARGS__) X(SetAlign, __VA_ARGS__) X(SetTooltipString, __VA_ARGS__)

class KWINDOW_API UTextBoxHandle : public UWindowHandle {
    DECLARE_CLASS(UTextBoxHandle, UWindowHandle, 0, KWindow)
public:
    KW_TEXTBOXHANDLE_NATIVES(KW_DECLARE_NATIVE)
};
