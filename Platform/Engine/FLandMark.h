// The engine's land mark: the marker that a click on the ground leaves where the player walks
// to. A recorder: each removal is noted in Log.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FEngineCallLog.h"

class ENGINE_API FLandMark {
public:
    FEngineCallLog Log;

    virtual ~FLandMark() = default;
    // Removes the mark (the argument is the engine's own mode value).
    virtual void DeleteLandMark(INT mode);
};
