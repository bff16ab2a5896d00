/*
 * Makes placement records through the object system and fills all six values in one call.
 */
#include "KtPositionInfo.h"

IMPLEMENT_CLASS(KtPositionInfo)

KtPositionInfo* KtPositionInfo::Create(INT relativePoint, INT anchored, INT offsetX, INT offsetY, INT width, INT height) {
    KtPositionInfo* info = ConstructObject<KtPositionInfo>();
    // A construction that answers null is passed on as null, so the caller must check.
    if (info) info->Set(relativePoint, anchored, offsetX, offsetY, width, height);
    return info;
}

void KtPositionInfo::Set(INT relativePoint, INT anchored, INT offsetX, INT offsetY, INT width, INT height) {
    m_nRelativePoint = relativePoint;
    m_bAnchored = anchored;
    m_ptOffset = KtPoint(offsetX, offsetY);
    m_nWidth = width;
    m_nHeight = height;
}
