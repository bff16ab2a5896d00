// The script handle of an item grid.
#pragma once

#include "UWindowHandle.h"

// One list of names, applied through whatever macro is passed as X; further arguments follow the
// name in each call, so declarations and exports can share it.
#define KW_ITEMWINDOWHANDLE_NATIVES(X, ...) X(GetItemNum, __VA_ARGS__) X(GetSelectedNum, __VA_ARGS__) X(ClearSelect, __VA_ARGS__) X(AddItem, __VA_ARGS__) X(DeleteItem, __VA_ARGS__) X(SetItem, __VA_ARGS__) X(GetSelectedItem, __VA_ARGS__) X(GetItem, __VA_ARGS__) X(Clear, __VA_ARGS__) X(GetSelectedItemID, __VA_ARGS__) X(FindItemWithServerID, __VA_ARGS__) X(FindItemWithClassID, __VA_ARGS__) X(SetFaded, __VA_ARGS__) X(ShowScrollBar, __VA_ARGS__) X(SwapItems, __VA_ARGS__) X(GetIndexAt, __VA_ARGS__) X(SetDisableTex, __VA_ARGS__) X(SetRow, __VA_ARGS__) X(SetCol, __VA_ARGS__)

class KWINDOW_API UItemWindowHandle : public UWindowHandle {
    DECLARE_CLASS(UItemWindowHandle, UWindowHandle, 0, KWindow)
public:
    // Expands the list without extra arguments; a name added there is declared here too.
    KW_ITEMWINDOWHANDLE_NATIVES(KW_DECLARE_NATIVE)
};
