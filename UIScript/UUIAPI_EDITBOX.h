// The edit-box natives by window name: the natives of UEditBoxHandle with the name first (the
// maximum length is reached only through the handle).
#pragma once

#include "UEditBoxHandle.h"
#include "UUIAPI_WINDOW.h"

class KWINDOW_API UUIAPI_EDITBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_EDITBOX, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_EDITBOX_NATIVES(KW_DECLARE_NATIVE)
};
