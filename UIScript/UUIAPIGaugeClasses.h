// The name-addressed classes of the gauges: the bar, the timed progress bar and the point and
// experience status bar. Each native takes the window name first and works only on a control of
// its class.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_BARCTRL_NATIVES(X) X(SetValue) X(GetValue) X(Clear)
#define KW_UIAPI_PROGRESSCTRL_NATIVES(X) X(SetProgressTime) X(SetPos) X(Reset) X(Start) X(Resume) X(Stop)
#define KW_UIAPI_STATUSBARCTRL_NATIVES(X) X(SetPoint) X(SetPointPercent) X(SetPointExp) X(SetRegenInfo)

class KWINDOW_API UUIAPI_BARCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_BARCTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_BARCTRL_NATIVES(KW_DECLARE_NATIVE)
};

class KWINDOW_API UUIAPI_PROGRESSCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_PROGRESSCTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_PROGRESSCTRL_NATIVES(KW_DECLARE_NATIVE)
};

class KWINDOW_API UUIAPI_STATUSBARCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_STATUSBARCTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_STATUSBARCTRL_NATIVES(KW_DECLARE_NATIVE)
};
