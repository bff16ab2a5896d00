// The script handle of an edit box: scripts reach the box through it. Its natives come with
// the script bridge; the box only needs its class to make the handle.
#pragma once

#include "UWindowHandle.h"

class KWINDOW_API UEditBoxHandle : public UWindowHandle {
    DECLARE_CLASS(UEditBoxHandle, UWindowHandle, 0, KWindow)
};
