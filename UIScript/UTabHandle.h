// The script handle of a tab control: the tab natives by handle.
#pragma once

#include "UWindowHandle.h"

// The natives shared with UUIAPI_TABCTRL, in the order of the binding manifest.
#define KW_TABCTRL_NATIVES(X, ...) X(InitTabCtrl, __VA_ARGS__) X(SetTopOrder, __VA_ARGS__) X(GetTopIndex, __VA_ARGS__) X(SetDisable, __VA_ARGS__)

class KWINDOW_API UTabHandle : public UWindowHandle {
    DECLARE_CLASS(UTabHandle, UWindowHandle, 0, KWindow)
public:
    KW_TABCTRL_NATIVES(KW_DECLARE_NATIVE)
    KW_DECLARE_NATIVE(MergeTab)
};
