#include "KtRelativeSize.h"

#include "KtWnd.h"

KtRelativeSize::KtRelativeSize(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset) {
    Init(widthRate, heightRate, widthOffset, heightOffset);
}

KtRelativeSize::~KtRelativeSize() { Init(0.f, 0.f, 0, 0); }

void KtRelativeSize::Init(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset) {
    // Rates and offsets may come from definition files: NaN, infinite or huge ones are brought
    // into the coordinate range, so the sizes made from them stay defined.
    m_fWidthRate = appClampCoordFloat(widthRate);
    m_fHeightRate = appClampCoordFloat(heightRate);
    m_nWidthOffset = appClampCoord((SQWORD)widthOffset);
    m_nHeightOffset = appClampCoord((SQWORD)heightOffset);
}

INT KtRelativeSize::GetWidth(KtWnd* parent) const {
    if (!parent) return 0;
    return appClampCoord((DOUBLE)m_fWidthRate * parent->GetRect().width + m_nWidthOffset);
}

INT KtRelativeSize::GetHeight(KtWnd* parent) const {
    if (!parent) return 0;
    FLOAT height = parent->GetRect().height;
    // A top frame strip is not room for the children.
    if ((parent->GetKWindowStyle() & KWS_FRAME) && parent->GetFrameDirection() == 3) height -= 20.f;
    return appClampCoord((DOUBLE)m_fHeightRate * height + m_nHeightOffset);
}
