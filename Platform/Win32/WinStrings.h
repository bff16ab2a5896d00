// The system's small string helpers that the program calls by name.
#pragma once

#include "Win32Types.h"

// Compares without regard to the case of ASCII letters: below 0, 0 or above 0. A null text
// sorts before every other.
WIN32_API INT lstrcmpiA(LPCSTR a, LPCSTR b);
