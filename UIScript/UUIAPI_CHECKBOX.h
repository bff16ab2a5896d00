// The check-box natives by window name: the natives of UCheckBoxHandle with the name first.
#pragma once

#include "UCheckBoxHandle.h"
#include "UUIAPI_WINDOW.h"

class KWINDOW_API UUIAPI_CHECKBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_CHECKBOX, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_CHECKBOX_NATIVES(KW_DECLARE_NATIVE)
};
