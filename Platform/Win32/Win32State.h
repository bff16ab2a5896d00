// Reset of every piece of state the operating-system stand-in keeps (windows, input
// contexts, key state, cursors, settings, recorders), so that each test starts clean.
#pragma once

#include "Win32Types.h"

WIN32_API void Win32ResetState();
