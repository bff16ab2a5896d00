// The script handle of a status icon control.
#pragma once

#include "UWindowHandle.h"

// The nine natives of UUIAPI_STATUSICONCTRL and two more, SetItem and SetIconSize, which are
// declared only for the handle. A native meant for both classes needs a row in both lists.
#define KW_STATUSICONHANDLE_NATIVES(X, ...) X(AddRow, __VA_ARGS__) X(InsertRow, __VA_ARGS__) X(AddCol, __VA_ARGS__) X(InsertCol, __VA_ARGS__) X(GetRowCount, __VA_ARGS__) X(GetColCount, __VA_ARGS__) X(GetItem, __VA_ARGS__) X(SetItem, __VA_ARGS__) X(DelItem, __VA_ARGS__) X(Clear, __VA_ARGS__) X(SetIconSize, __VA_ARGS__)

class KWINDOW_API UStatusIconHandle : public UWindowHandle {
    DECLARE_CLASS(UStatusIconHandle, UWindowHandle, 0, KWindow)
public:
    KW_STATUSICONHANDLE_NATIVES(KW_DECLARE_NATIVE)
};
