// The text box natives by window name: those of UTextBoxHandle but GetTextColor, with the name
// first.
#pragma once

#include "UTextBoxHandle.h"
#include "UUIAPI_WINDOW.h"

class KWINDOW_API UUIAPI_TEXTBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_TEXTBOX, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_TEXTBOX_TWIN_NATIVES(KW_DECLARE_NATIVE)
};
