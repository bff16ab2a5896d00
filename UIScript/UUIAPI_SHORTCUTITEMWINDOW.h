// The quick-slot button natives by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_SHORTCUTITEMWINDOW_NATIVES(X, ...) X(UpdateShortcut, __VA_ARGS__) X(Clear, __VA_ARGS__)

class KWINDOW_API UUIAPI_SHORTCUTITEMWINDOW : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_SHORTCUTITEMWINDOW, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_SHORTCUTITEMWINDOW_NATIVES(KW_DECLARE_NATIVE)
};
