// The system's millisecond clock, from the core's clock (so tests that fix appSeconds fix it
// too), and Sleep, which returns at once: nothing here waits.
#pragma once

#include "Win32Types.h"

// Milliseconds of appSeconds, wrapping at 32 bits.
WIN32_API DWORD GetTickCount();
WIN32_API void Sleep(DWORD milliseconds);
