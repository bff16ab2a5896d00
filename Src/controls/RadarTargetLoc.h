// A target location of the radar and the minimap: a world position; x and y are shown, z takes
// part only in matching for removal.
#pragma once

#include "Core.h"

struct RadarTargetLoc {
    INT x = 0;
    INT y = 0;
    INT z = 0;
    bool operator==(const RadarTargetLoc&) const = default;
};

