// Helpers of the script tests: where the built libraries are.
#pragma once

#include "Core.h"

// The folder of libCore.so, where every library of the build is written.
FString BuiltLibraryPath(const char* fileName);
