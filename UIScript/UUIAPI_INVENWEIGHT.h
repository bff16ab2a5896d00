// The natives of the inventory weight bar, by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_INVENWEIGHT_NATIVES(X, ...) X(AddWeight, __VA_ARGS__) X(ReduceWeight, __VA_ARGS__) X(ZeroWeight, __VA_ARGS__)

class KWINDOW_API UUIAPI_INVENWEIGHT : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_INVENWEIGHT, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_INVENWEIGHT_NATIVES(KW_DECLARE_NATIVE)
};
