// The script handle of a bar gauge.
#pragma once

#include "UWindowHandle.h"

#define KW_BARHANDLE_NATIVES(X, ...) X(SetValue, __VA_ARGS__) X(GetValue, __VA_ARGS__) X(Clear, __VA_ARGS__)

class KWINDOW_API UBarHandle : public UWindowHandle {
    DECLARE_CLASS(UBarHandle, UWindowHandle, 0, KWindow)
public:
    KW_BARHANDLE_NATIVES(KW_DECLARE_NATIVE)
};
