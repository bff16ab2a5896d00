// Export marker of the module library: classes and functions that the engine, the host and
// the tests reach from outside libKWindow.so.
#pragma once

#include "Core.h"

#define KWINDOW_API DLL_EXPORT
