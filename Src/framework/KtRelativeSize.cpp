#include "KtRelativeSize.h"

#include "KtWnd.h"

KtRelativeSize::KtRelativeSize(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset) {
    Init(widthRate, heightRate, widthOffset, heightOffset);
}

KtRelativeSize::~KtRelativeSize() { Init(0.f, 0.f, 0, 0); }

void KtRelativeSize::Init(FLOAT widthRate, FLOAT heightRate, INT widthOffset, INT heightOffset) {
    m_fWidthRate = widthRate;
    m_fHeightRate = heightRate;
    m_nWidthOffset = widthOffset;
    m_nHeightOffset = heightOffset;
}

INT KtRelativeSize::GetWidth(KtWnd* parent) const {
    if (!parent) return 0;
    return appTrunc(m_fWidthRate * parent->GetRect().width + (FLOAT)m_nWidthOffset);
}

INT KtRelativeSize::GetHeight(KtWnd* parent) const {
    if (!parent) return 0;
    FLOAT height = parent->GetRect().height;
    // A top frame strip is not room for the children.
    if ((parent->GetKWindowStyle() & KWS_FRAME) && parent->GetFrameDirection() == 3) height -= 20.f;
    return appTrunc(m_fHeightRate * height + (FLOAT)m_nHeightOffset);
}
