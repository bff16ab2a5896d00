// A window rectangle: an integer position and a floating-point size. Whole-pixel extents
// truncate the size toward zero.
#pragma once

#include "KtPoint.h"

struct KWINDOW_API KtRect {
    KtPoint position;
    FLOAT width = 0.f;
    FLOAT height = 0.f;

    KtRect() = default;
    KtRect(INT x, INT y, FLOAT w, FLOAT h) : position(x, y), width(w), height(h) {}

    INT X() const { return position.x; }
    INT Y() const { return position.y; }

    // Exact comparison: sizes that differ by any fraction are unequal.
    bool operator==(const KtRect& o) const {
        return position == o.position && width == o.width && height == o.height;
    }
    bool operator!=(const KtRect& o) const { return !(*this == o); }

    // x, y, width, height, each as 4 bytes.
    friend FArchive& operator<<(FArchive& ar, KtRect& r) { return ar << r.position.x << r.position.y << r.width << r.height; }

    // Edges count as inside; compared in floating point.
    INT PtInRect(INT px, INT py) const;
    // True when a corner of the given rectangle lies inside this one (a rectangle that covers
    // this one without a corner inside does not count).
    INT Intersects(INT x, INT y, FLOAT w, FLOAT h) const;
};
