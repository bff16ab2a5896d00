// The script handle of a status icon control.
#pragma once

#include "UWindowHandle.h"

#define KW_STATUSICONHANDLE_NATIVES(X) X(AddRow) X(InsertRow) X(AddCol) X(InsertCol) X(GetRowCount) X(GetColCount) X(GetItem) X(SetItem) X(DelItem) X(Clear) X(SetIconSize)

class KWINDOW_API UStatusIconHandle : public UWindowHandle {
    DECLARE_CLASS(UStatusIconHandle, UWindowHandle, 0, KWindow)
public:
    KW_STATUSICONHANDLE_NATIVES(KW_DECLARE_NATIVE)
};
