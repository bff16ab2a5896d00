// Shared by the fuzz targets that keep one engine world for the whole run: what the stand-ins
// recorded of an input (the canvas's draw calls, each engine object's log of calls) is let go
// after it, so that a long run does not grow with the records and an input that keeps nothing
// else is not taken for a leak.
#pragma once

#include "FEngineWorld.h"

inline void FuzzForgetWorldRecords(FEngineWorld& world) {
    if (world.Canvas) world.Canvas->ClearCalls();
    FEngineCallLog* logs[] = {
        world.Engine ? &world.Engine->Log : nullptr,   world.Client ? &world.Client->Log : nullptr,
        world.Viewport ? &world.Viewport->Log : nullptr, world.RenDev ? &world.RenDev->Log : nullptr,
        world.Audio ? &world.Audio->Log : nullptr,     world.Level ? &world.Level->Log : nullptr,
        world.Controller ? &world.Controller->Log : nullptr, world.EnvManager ? &world.EnvManager->Log : nullptr,
        &world.ReplayManager.Log,                      &world.Content.Log,
    };
    for (FEngineCallLog* log : logs)
        if (log) log->Clear();
}
