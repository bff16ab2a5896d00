// The script handle of a name control.
#pragma once

#include "UWindowHandle.h"

#define KW_NAMECTRLHANDLE_NATIVES(X, ...) X(SetName, __VA_ARGS__) X(SetNameWithColor, __VA_ARGS__) X(GetName, __VA_ARGS__)

class KWINDOW_API UNameCtrlHandle : public UWindowHandle {
    DECLARE_CLASS(UNameCtrlHandle, UWindowHandle, 0, KWindow)
public:
    KW_NAMECTRLHANDLE_NATIVES(KW_DECLARE_NATIVE)
};
