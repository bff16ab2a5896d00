// The natives of the multisell shop's needed items, by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_MULTISELLNEEDEDITEM_NATIVES(X, ...) X(AddData, __VA_ARGS__) X(Clear, __VA_ARGS__)

class KWINDOW_API UUIAPI_MULTISELLNEEDEDITEM : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_MULTISELLNEEDEDITEM, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_MULTISELLNEEDEDITEM_NATIVES(KW_DECLARE_NATIVE)
};
