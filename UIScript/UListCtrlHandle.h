// The script handle of a list control: the list-control natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives shared with UUIAPI_LISTCTRL, in the order of the binding manifest.
#define KW_LISTCTRL_NATIVES(X, ...)                                                                                                                                                  \
    X(InsertRecord, __VA_ARGS__) X(ModifyRecord, __VA_ARGS__) X(DeleteRecord, __VA_ARGS__) X(DeleteAllItem, __VA_ARGS__) X(GetRecord, __VA_ARGS__) X(GetSelectedRecord, __VA_ARGS__) \
        X(GetRecordCount, __VA_ARGS__) X(GetSelectedIndex, __VA_ARGS__) X(SetSelectedIndex, __VA_ARGS__) X(ShowScrollBar, __VA_ARGS__)

class KWINDOW_API UListCtrlHandle : public UWindowHandle {
    DECLARE_CLASS(UListCtrlHandle, UWindowHandle, 0, KWindow)
public:
    KW_LISTCTRL_NATIVES(KW_DECLARE_NATIVE)
};
