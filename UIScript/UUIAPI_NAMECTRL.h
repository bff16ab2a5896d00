// The name control natives by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_NAMECTRL_NATIVES(X) X(SetName) X(SetNameWithColor) X(GetName)

class KWINDOW_API UUIAPI_NAMECTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_NAMECTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_NAMECTRL_NATIVES(KW_DECLARE_NATIVE)
};
