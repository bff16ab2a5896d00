// Where a definition places its window: anchor and relative points (0 undefined, 1 top-left to
// 9 bottom-right), the window it is relative to and the offset.
#pragma once

#include "KtPoint.h"
#include "Core.h"
#include "XMLFieldRun.h"
#include "XMLRecordString.h"

struct XMLUIPosition {
    INT AnchorPoint = 0;
    INT RelativePoint = 0;
    XMLRecordString RelativeTo;  // "undefined"
    KtPoint Offset{-9999, -9999};

    XMLUIPosition() = default;
    XMLUIPosition(INT anchorPoint, INT relativePoint, const FString& relativeTo, INT offsetX, INT offsetY)
        : AnchorPoint(anchorPoint), RelativePoint(relativePoint), RelativeTo(relativeTo), Offset(offsetX, offsetY) {}

    friend FArchive& operator<<(FArchive& ar, XMLUIPosition& p) {
        XMLSerializeFieldRun(ar, p.AnchorPoint, p.RelativePoint);
        ar << p.RelativeTo;
        XMLSerializeFieldRun(ar, p.Offset.x, p.Offset.y);
        return ar;
    }
};
