// The HTML control natives by window name: those of UHtmlHandle with the name first.
#pragma once

#include "UHtmlHandle.h"
#include "UUIAPI_WINDOW.h"

class KWINDOW_API UUIAPI_HTMLCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_HTMLCTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_HTMLCTRL_NATIVES(KW_DECLARE_NATIVE)
};
