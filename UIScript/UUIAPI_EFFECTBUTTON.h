// The effect button natives by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_EFFECTBUTTON_NATIVES(X, ...) X(BeginEffect, __VA_ARGS__)

class KWINDOW_API UUIAPI_EFFECTBUTTON : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_EFFECTBUTTON, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_EFFECTBUTTON_NATIVES(KW_DECLARE_NATIVE)
};
