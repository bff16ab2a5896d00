// The script handle of an HTML viewer: the HTML control natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives shared with UUIAPI_HTMLCTRL, in the order of the binding manifest.
#define KW_HTMLCTRL_NATIVES(X)                                                                   \
    X(LoadHtml) X(LoadHtmlFromString) X(Clear) X(GetFrameMaxHeight) X(ControllerExecution)       \
        X(SetHtmlBuffData) X(SetPageLock) X(IsPageLock)

class KWINDOW_API UHtmlHandle : public UWindowHandle {
    DECLARE_CLASS(UHtmlHandle, UWindowHandle, 0, KWindow)
public:
    KW_HTMLCTRL_NATIVES(KW_DECLARE_NATIVE)
};
