// The script form of a 64-bit value: two signed 32-bit halves, high first.
#pragma once

#include "KWindowApi.h"

struct FINT64 {
    INT high = 0;
    INT low = 0;
    bool operator==(const FINT64& o) const { return high == o.high && low == o.low; }
    bool operator!=(const FINT64& o) const { return !(*this == o); }
};
