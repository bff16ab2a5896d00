// The item grid natives by window name.
#pragma once

#include "UUIAPI_WINDOW.h"

// Each row hands one native's name to X, followed by whatever extra arguments the expansion was
// given. The class below passes KW_DECLARE_NATIVE, so a row only declares its native; the
// definition is written separately.
#define KW_UIAPI_ITEMWINDOW_NATIVES(X, ...) X(GetItemNum, __VA_ARGS__) X(GetSelectedNum, __VA_ARGS__) X(ClearSelect, __VA_ARGS__) X(AddItem, __VA_ARGS__) X(DeleteItem, __VA_ARGS__) X(SetItem, __VA_ARGS__) X(GetSelectedItem, __VA_ARGS__) X(GetItem, __VA_ARGS__) X(Clear, __VA_ARGS__) X(GetSelectedItemID, __VA_ARGS__) X(FindItemWithServerID, __VA_ARGS__) X(FindItemWithClassID, __VA_ARGS__) X(SetFaded, __VA_ARGS__) X(ShowScrollBar, __VA_ARGS__)

class KWINDOW_API UUIAPI_ITEMWINDOW : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_ITEMWINDOW, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_UIAPI_ITEMWINDOW_NATIVES(KW_DECLARE_NATIVE)
};
