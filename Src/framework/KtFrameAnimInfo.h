// How a frame window shows or hides: the time of the animation and its direction.
#pragma once

#include "Core.h"

struct KtFrameAnimInfo {
    FLOAT seconds = 0.0f;
    INT direction = 0;
};
