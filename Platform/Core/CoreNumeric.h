// Conversions and ranges that keep the arithmetic on numbers from outside defined.
//
// Float-to-integer conversions saturate: a value beyond the 32-bit range gives the nearest end
// and NaN gives 0, where a plain cast is undefined. Coordinates and sizes read from files
// (definitions, saved window positions) are clamped to plus or minus COORD_LIMIT = 2^24
// (16,777,216): every integer of that range is exact as a FLOAT, and the sums and differences of
// up to 64 of them cannot leave 32 bits, which is all that placement, anchors, rectangles and
// drawing do with them.
#pragma once

#include <cmath>
#include <cstdint>

constexpr int32_t COORD_LIMIT = 1 << 24;

// Toward zero, saturating; NaN gives 0.
inline int32_t appSaturateInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return (int32_t)v;
}

// A coordinate or size clamped to the coordinate range.
inline int32_t appClampCoord(int64_t v) { return v > COORD_LIMIT ? COORD_LIMIT : v < -COORD_LIMIT ? -COORD_LIMIT : (int32_t)v; }
inline int32_t appClampCoord(double v) {
    if (std::isnan(v)) return 0;
    return v >= COORD_LIMIT ? COORD_LIMIT : v <= -COORD_LIMIT ? -COORD_LIMIT : (int32_t)v;
}
// The same range for a FLOAT kept as a FLOAT (a rate, a texel position); NaN gives 0.
inline float appClampCoordFloat(double v) {
    if (std::isnan(v)) return 0.f;
    return v >= COORD_LIMIT ? (float)COORD_LIMIT : v <= -COORD_LIMIT ? -(float)COORD_LIMIT : (float)v;
}
