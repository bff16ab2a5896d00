// The script handle of a text list box (the chat window's included): AddString and Clear.
#pragma once

#include "UWindowHandle.h"

// The natives shared with UUIAPI_TEXTLISTBOX, in the order of the binding manifest.
#define KW_TEXTLISTBOX_NATIVES(X, ...) X(AddString, __VA_ARGS__) X(Clear, __VA_ARGS__)

class KWINDOW_API UTextListBoxHandle : public UWindowHandle {
    DECLARE_CLASS(UTextListBoxHandle, UWindowHandle, 0, KWindow)
public:
    KW_TEXTLISTBOX_NATIVES(KW_DECLARE_NATIVE)
};
