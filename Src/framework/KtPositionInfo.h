// A window's default placement: the anchor point it is placed by, whether it stays anchored,
// the anchor offset, and the size to give it (-1 keeps the current value).
#pragma once

#include "KtObject.h"
#include "KtPoint.h"

class KWINDOW_API KtPositionInfo : public KtObject {
    DECLARE_CLASS(KtPositionInfo, KtObject, 0, KWindow)
public:
    KtPositionInfo() = default;
    // A record made through the object system with all six values.
    static KtPositionInfo* Create(INT relativePoint, INT anchored, INT offsetX, INT offsetY, INT width, INT height);
    void Set(INT relativePoint, INT anchored, INT offsetX, INT offsetY, INT width, INT height);

    void SetRelativePoint(INT point) { m_nRelativePoint = point; }
    void SetAnchored(INT anchored) { m_bAnchored = anchored; }
    void SetOffset(INT x, INT y) { m_ptOffset = KtPoint(x, y); }
    void SetWidth(INT width) { m_nWidth = width; }
    void SetHeight(INT height) { m_nHeight = height; }

    INT GetRelativePoint() const { return m_nRelativePoint; }
    INT GetAnchored() const { return m_bAnchored; }
    void GetOffset(KtPoint& out) const { out = m_ptOffset; }
    INT GetWidth() const { return m_nWidth; }
    INT GetHeight() const { return m_nHeight; }

private:
    INT m_nRelativePoint = 0;
    INT m_bAnchored = 0;
    KtPoint m_ptOffset;
    INT m_nWidth = -1;
    INT m_nHeight = -1;
};
