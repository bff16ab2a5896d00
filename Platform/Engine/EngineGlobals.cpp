/*
 * Expands one list twice, to define the globals and later to reassign them, so start and reset
 * values cannot drift apart.
 */
#include "EngineGlobals.h"

#include "FMissingTextures.h"

#define ENGINE_GLOBAL(type, name, init) type name = init;
#include "EngineGlobals.def"
#undef ENGINE_GLOBAL

UQxConsoleWnd* GQxConsole = nullptr;
URenderDevice* GRenDev = nullptr;

void ResetEngineGlobals()
{
#define ENGINE_GLOBAL(type, name, init) name = init;
#include "EngineGlobals.def"
#undef ENGINE_GLOBAL
    GQxConsole = nullptr;
    GRenDev = nullptr;
    FMissingTextures::Reset();
}
