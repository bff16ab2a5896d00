// The item grid natives by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_ITEMWINDOW_NATIVES(X) X(GetItemNum) X(GetSelectedNum) X(ClearSelect) X(AddItem) X(DeleteItem) X(SetItem) X(GetSelectedItem) X(GetItem) X(Clear) X(GetSelectedItemID) X(FindItemWithServerID) X(FindItemWithClassID) X(SetFaded) X(ShowScrollBar)

class KWINDOW_API UUIAPI_ITEMWINDOW : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_ITEMWINDOW, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_ITEMWINDOW_NATIVES(KW_DECLARE_NATIVE)
};
