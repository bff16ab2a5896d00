// The radar natives by window name.
#pragma once

#include "UUIScript.h"

#define KW_UIAPI_RADAR_NATIVES(X, ...) \
    X(AddTarget, __VA_ARGS__) X(DeleteTarget, __VA_ARGS__) X(DeleteAllTarget, __VA_ARGS__) X(SetRadarColor, __VA_ARGS__)

// Derives from UUIScript directly, not from UUIAPI_WINDOW as the other controls' classes do, so
// only these natives are declared here.
class KWINDOW_API UUIAPI_RADAR : public UUIScript {
    DECLARE_CLASS(UUIAPI_RADAR, UUIScript, 0, KWindow)
public:
    KW_UIAPI_RADAR_NATIVES(KW_DECLARE_NATIVE)
};
