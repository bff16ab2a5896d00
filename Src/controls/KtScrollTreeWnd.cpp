/*
 * Turns arrow, wheel and thumb input into a new scroll offset, stores it with SetScrollOffsetTo
 * and passes the returned change to MoveTreeBy.
 */
#include "KtScrollTreeWnd.h"

#include "KtTreeScroll.h"

IMPLEMENT_CLASS(KtScrollTreeWnd)

void KtScrollTreeWnd::ScrollTreeTo(INT offset, INT moveSlider) { MoveTreeBy(SetScrollOffsetTo(offset, moveSlider)); }

INT KtScrollTreeWnd::OnUpBtnClick() {
    const KtTreeScroll step = KtTreeScroll::Up(m_nScrollOffset, m_nLineStep);
    if (step.moved) ScrollTreeTo(step.offset, 1);
    return 1;
}

INT KtScrollTreeWnd::OnDownBtnClick() {
    const KtTreeScroll step = KtTreeScroll::Down(m_nScrollOffset, m_nMinOffset, m_nLineStep);
    if (step.moved) ScrollTreeTo(step.offset, 1);
    return 1;
}

INT KtScrollTreeWnd::OnScrollMove(INT position) {
    // Slider positions count up from 0 while offsets run from 0 downwards, hence the sign; the
    // thumb is already in place and is not moved again.
    ScrollTreeTo(-position, 0);
    return 1;
}

INT KtScrollTreeWnd::OnMouseWheel(WPARAM wParam, LPARAM) {
    const KtTreeScroll step = KtTreeScroll::Wheel(m_nScrollOffset, m_nMinOffset, m_nLineStep, wParam);
    if (step.moved) ScrollTreeTo(step.offset, 1);
    return 1;
}
