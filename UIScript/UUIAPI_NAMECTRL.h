// The name control natives by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_NAMECTRL_NATIVES(X, ...) X(SetName, __VA_ARGS__) X(SetNameWithColor, __VA_ARGS__) X(GetName, __VA_ARGS__)

class KWINDOW_API UUIAPI_NAMECTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_NAMECTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_NAMECTRL_NATIVES(KW_DECLARE_NATIVE)
};
