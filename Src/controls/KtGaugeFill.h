// The filled width of a gauge: part x width / whole, truncated toward zero, computed in floating
// point. 0 for a whole of 0; a result beyond the range of INT is held at its end, so that a value
// far above the maximum draws past the control's edge (where the clip cuts it) and never wraps.
#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <limits>

inline INT GaugeFill(DOUBLE part, DOUBLE whole, INT width) {
    if (whole == 0.0) return 0;
    const DOUBLE fill = std::trunc(part * (DOUBLE)width / whole);
    if (!(fill == fill)) return 0;
    if (fill >= (DOUBLE)std::numeric_limits<INT>::max()) return std::numeric_limits<INT>::max();
    if (fill <= (DOUBLE)std::numeric_limits<INT>::min()) return std::numeric_limits<INT>::min();
    return (INT)fill;
}
