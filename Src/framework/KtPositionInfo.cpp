#include "KtPositionInfo.h"

IMPLEMENT_CLASS(KtPositionInfo)

KtPositionInfo::KtPositionInfo(INT relativePoint, INT anchored, INT offsetX, INT offsetY, INT width, INT height)
    : m_nRelativePoint(relativePoint), m_bAnchored(anchored), m_ptOffset(offsetX, offsetY), m_nWidth(width), m_nHeight(height) {}
