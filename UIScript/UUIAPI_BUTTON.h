// The button natives by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_BUTTON_NATIVES(X, ...) X(SetButtonName, __VA_ARGS__)

class KWINDOW_API UUIAPI_BUTTON : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_BUTTON, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_BUTTON_NATIVES(KW_DECLARE_NATIVE)
};
