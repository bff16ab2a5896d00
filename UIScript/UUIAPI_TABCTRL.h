// The tab and slider natives by window name.
#pragma once

#include "UTabHandle.h"
#include "UUIAPI_WINDOW.h"

// The rows come from UTabHandle.h, so one added there is declared here too; MergeTab stands
// outside that list and stays with the handle.
class KWINDOW_API UUIAPI_TABCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_TABCTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_TABCTRL_NATIVES(KW_DECLARE_NATIVE)
};

class KWINDOW_API UUIAPI_SLIDERCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_SLIDERCTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_DECLARE_NATIVE(GetCurrentTick)
    KW_DECLARE_NATIVE(SetCurrentTick)
};
