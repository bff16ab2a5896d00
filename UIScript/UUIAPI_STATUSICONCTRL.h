// The status icon natives by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

// The rows of KW_STATUSICONHANDLE_NATIVES without SetItem and SetIconSize. The two lists are
// separate macros, so a change to one does not reach the other.
#define KW_UIAPI_STATUSICONCTRL_NATIVES(X, ...) X(AddRow, __VA_ARGS__) X(InsertRow, __VA_ARGS__) X(AddCol, __VA_ARGS__) X(InsertCol, __VA_ARGS__) X(GetRowCount, __VA_ARGS__) X(GetColCount, __VA_ARGS__) X(GetItem, __VA_ARGS__) X(DelItem, __VA_ARGS__) X(Clear, __VA_ARGS__)

class KWINDOW_API UUIAPI_STATUSICONCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_STATUSICONCTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_STATUSICONCTRL_NATIVES(KW_DECLARE_NATIVE)
};
