// The script handle of a list control: the list-control natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives shared with UUIAPI_LISTCTRL, in the order of the binding manifest.
#define KW_LISTCTRL_NATIVES(X)                                                                      \
    X(InsertRecord) X(ModifyRecord) X(DeleteRecord) X(DeleteAllItem) X(GetRecord) X(GetSelectedRecord) \
        X(GetRecordCount) X(GetSelectedIndex) X(SetSelectedIndex) X(ShowScrollBar)

class KWINDOW_API UListCtrlHandle : public UWindowHandle {
    DECLARE_CLASS(UListCtrlHandle, UWindowHandle, 0, KWindow)
public:
    KW_LISTCTRL_NATIVES(KW_DECLARE_NATIVE)
};
