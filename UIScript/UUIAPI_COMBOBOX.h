// The combo-box natives by window name: those of UComboBoxHandle with the name first, and the
// entry count.
#pragma once

#include "UComboBoxHandle.h"
#include "UUIAPI_WINDOW.h"

class KWINDOW_API UUIAPI_COMBOBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_COMBOBOX, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_COMBOBOX_NATIVES(KW_DECLARE_NATIVE)
    KW_DECLARE_NATIVE(GetNumOfItems)
};
