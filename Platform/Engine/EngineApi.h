// Export marker of the engine game layer.
#pragma once

#include "CoreTypes.h"

#define ENGINE_API DLL_EXPORT
