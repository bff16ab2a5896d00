// The multi-line edit natives by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

class KWINDOW_API UUIAPI_MULTIEDITBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_MULTIEDITBOX, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_DECLARE_NATIVE(GetString)
    KW_DECLARE_NATIVE(SetString)
};
