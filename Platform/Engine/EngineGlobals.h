// The engine globals that the module reads and writes, in one place with a reset.
// The list itself is EngineGlobals.def.
#pragma once

#include "Core.h"
#include "EngineApi.h"

class UQxConsoleWnd;
class URenderDevice;

#define ENGINE_GLOBAL(type, name, init) ENGINE_API extern type name;
#include "EngineGlobals.def"
#undef ENGINE_GLOBAL

// The engine's console object (the module's console registers itself here).
ENGINE_API extern UQxConsoleWnd* GQxConsole;
// The render device of the engine object in use (null without an engine).
ENGINE_API extern URenderDevice* GRenDev;

// Puts every engine global back to its start value, clears the console and device pointers and
// forgets the missing textures counted so far.
ENGINE_API void ResetEngineGlobals();
