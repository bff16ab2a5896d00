// The script handle of an HTML viewer: the HTML control natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives shared with UUIAPI_HTMLCTRL, in the order of the binding manifest.
#define KW_HTMLCTRL_NATIVES(X, ...)                                                               \
    X(LoadHtml, __VA_ARGS__) X(LoadHtmlFromString, __VA_ARGS__) X(Clear, __VA_ARGS__)             \
        X(GetFrameMaxHeight, __VA_ARGS__) X(ControllerExecution, __VA_ARGS__)                    \
            X(SetHtmlBuffData, __VA_ARGS__) X(SetPageLock, __VA_ARGS__) X(IsPageLock, __VA_ARGS__)

class KWINDOW_API UHtmlHandle : public UWindowHandle {
    DECLARE_CLASS(UHtmlHandle, UWindowHandle, 0, KWindow)
public:
    KW_HTMLCTRL_NATIVES(KW_DECLARE_NATIVE)
};
