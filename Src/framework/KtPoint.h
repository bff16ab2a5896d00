// An integer point in screen pixels.
#pragma once

#include "KWindowApi.h"

#include "FArchive.h"

struct KWINDOW_API KtPoint {
    INT x = 0;
    INT y = 0;

    KtPoint() = default;
    KtPoint(INT ax, INT ay) : x(ax), y(ay) {}
    bool operator==(const KtPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const KtPoint& o) const { return !(*this == o); }

    // x, then y, each as 4 bytes.
    friend FArchive& operator<<(FArchive& ar, KtPoint& p) { return ar << p.x << p.y; }
};
