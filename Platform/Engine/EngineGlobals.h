// The engine globals that the module reads and writes, in one place with a reset.
#pragma once

#include "Core.h"
#include "EngineApi.h"

// Puts every engine global back to its start value.
ENGINE_API void ResetEngineGlobals();
