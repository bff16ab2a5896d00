// The list natives by window name: the list control's (those of UListCtrlHandle with the name
// first), the list box's AddString, and the text list box's AddString and Clear.
#pragma once

#include "UListCtrlHandle.h"
#include "UTextListBoxHandle.h"
#include "UUIAPI_WINDOW.h"

class KWINDOW_API UUIAPI_LISTCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_LISTCTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_LISTCTRL_NATIVES(KW_DECLARE_NATIVE)
};

class KWINDOW_API UUIAPI_LISTBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_LISTBOX, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_DECLARE_NATIVE(AddString)
};

class KWINDOW_API UUIAPI_TEXTLISTBOX : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_TEXTLISTBOX, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_TEXTLISTBOX_NATIVES(KW_DECLARE_NATIVE)
};
