#include "Win32Handles.h"

namespace {
// Handle values start high enough not to look like small integers or resource ids.
const UPTRINT FirstHandleValue = 0x10000;
UPTRINT GNextHandleValue = FirstHandleValue;
}

UPTRINT Win32NextHandleValue()
{
    UPTRINT h = GNextHandleValue;
    GNextHandleValue += 4;
    return h;
}

void Win32ResetHandleValues()
{
    GNextHandleValue = FirstHandleValue;
}
