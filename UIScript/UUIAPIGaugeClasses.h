// The name-addressed classes of the gauges: the bar, the timed progress bar and the point and
// experience status bar. Each native takes the window name first and works only on a control of
// its class.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_BARCTRL_NATIVES(X, ...) X(SetValue, __VA_ARGS__) X(GetValue, __VA_ARGS__) X(Clear, __VA_ARGS__)
#define KW_UIAPI_PROGRESSCTRL_NATIVES(X, ...) X(SetProgressTime, __VA_ARGS__) X(SetPos, __VA_ARGS__) X(Reset, __VA_ARGS__) X(Start, __VA_ARGS__) X(Resume, __VA_ARGS__) X(Stop, __VA_ARGS__)
#define KW_UIAPI_STATUSBARCTRL_NATIVES(X, ...) X(SetPoint, __VA_ARGS__) X(SetPointPercent, __VA_ARGS__) X(SetPointExp, __VA_ARGS__) X(SetRegenInfo, __VA_ARGS__)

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
