// The status icon natives by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_UIAPI_STATUSICONCTRL_NATIVES(X) X(AddRow) X(InsertRow) X(AddCol) X(InsertCol) X(GetRowCount) X(GetColCount) X(GetItem) X(DelItem) X(Clear)

class KWINDOW_API UUIAPI_STATUSICONCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_STATUSICONCTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_STATUSICONCTRL_NATIVES(KW_DECLARE_NATIVE)
};
