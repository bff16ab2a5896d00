/*
 * Gives the layout objects what they share: alignment read from the page-wide stacks, placement by
 * that alignment, and the sum of positions up the parent chain.
 */
#include "KtHtmlObject.h"

#include "KtHtmlLayoutState.h"

KtHtmlObject::KtHtmlObject(KtHtmlObject* parent, KtHtmlLayoutHost* host, INT font)
    : m_pParent(parent), m_pHost(host), m_nFont(font) {
    KtHtmlLayoutState::Get().EnsureBottoms();
}

INT KtHtmlObject::GetHAlign() {
    const auto& stack = KtHtmlLayoutState::Get().HAlign;
    return stack.empty() ? 0 : stack.back();
}

INT KtHtmlObject::GetVAlign() {
    const auto& stack = KtHtmlLayoutState::Get().VAlign;
    return stack.empty() ? 0 : stack.back();
}

void KtHtmlObject::SetAlignType() {
    m_nHAlign = GetHAlign();
    m_nVAlign = GetVAlign();
}

// None and left change nothing, and centre relies on the x that the parent's Align has set. Right
// with width 300 and an object 100 wide gives x 200.
void KtHtmlObject::SetHAlignPosition(INT width) {
    if (m_nHAlign == 1) {
        m_nLineStartX = m_nX;
    } else if (m_nHAlign == 3) {
        m_nX = width - m_nWidth;
        m_nLineStartX = m_nX;
    }
}

void KtHtmlObject::GetWndRelativePosition(INT& x, INT& y) const {
    x = 0;
    y = 0;
    for (const KtHtmlObject* o = this; o; o = o->m_pParent) {
        x += o->m_nX;
        y += o->m_nY;
    }
}
