// The script handle of an item grid.
#pragma once

#include "UWindowHandle.h"

#define KW_ITEMWINDOWHANDLE_NATIVES(X) X(GetItemNum) X(GetSelectedNum) X(ClearSelect) X(AddItem) X(DeleteItem) X(SetItem) X(GetSelectedItem) X(GetItem) X(Clear) X(GetSelectedItemID) X(FindItemWithServerID) X(FindItemWithClassID) X(SetFaded) X(ShowScrollBar) X(SwapItems) X(GetIndexAt) X(SetDisableTex) X(SetRow) X(SetCol)

class KWINDOW_API UItemWindowHandle : public UWindowHandle {
    DECLARE_CLASS(UItemWindowHandle, UWindowHandle, 0, KWindow)
public:
    KW_ITEMWINDOWHANDLE_NATIVES(KW_DECLARE_NATIVE)
};
