// Shared by the fuzz targets: the log devices are detached once, so that the lines that corrupt
// input rightly produces do not slow the run.
#pragma once

#include "Core.h"

inline void FuzzSilenceLogs() {
    static bool done = [] {
        GWarn->RemoveAll();
        GLog->RemoveAll();
        return true;
    }();
    (void)done;
}
