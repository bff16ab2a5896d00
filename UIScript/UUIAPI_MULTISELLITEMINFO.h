// The natives of the multisell shop's item information, by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_MULTISELLITEMINFO_NATIVES(X, ...) X(SetItemInfo, __VA_ARGS__) X(Clear, __VA_ARGS__)

class KWINDOW_API UUIAPI_MULTISELLITEMINFO : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_MULTISELLITEMINFO, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_MULTISELLITEMINFO_NATIVES(KW_DECLARE_NATIVE)
};
