// The script handle of a bar gauge.
#pragma once

#include "UWindowHandle.h"

#define KW_BARHANDLE_NATIVES(X) X(SetValue) X(GetValue) X(Clear)

class KWINDOW_API UBarHandle : public UWindowHandle {
    DECLARE_CLASS(UBarHandle, UWindowHandle, 0, KWindow)
public:
    KW_BARHANDLE_NATIVES(KW_DECLARE_NATIVE)
};
