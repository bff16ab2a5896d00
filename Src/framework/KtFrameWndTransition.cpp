// KtFrameWnd fades (kind 3) and slides to and from an edge of the parent (kind 4). A fade or
// slide of hiding hides the window when it ends; meanwhile the window counts as hidden.
#include "KtFrameWnd.h"

namespace {
// The seconds of a slide over distance pixels when crossing the window's own extent takes
// infoTime seconds; a window without extent moves at once.
FLOAT SlideTime(INT distance, FLOAT infoTime, FLOAT extent) {
    if (extent == 0.f) return 0.f;
    return (FLOAT)Abs(distance) * infoTime / extent;
}
}  // namespace

void KtFrameWnd::ShowWindow_AlphaTransition() {
    KtWnd::ShowWindow();
    if (!m_pShowAnimInfo) return;
    const FLOAT time = m_pShowAnimInfo->seconds;
    SetAlpha(0, 0.0f, 1);
    SetAlpha(255, time, 1);
    SetShowHideTransitionState(time != 0.0f ? 1 : 0);
}

void KtFrameWnd::HideWindow_AlphaTransition() {
    if (!m_pHideAnimInfo) return;
    const FLOAT time = m_pHideAnimInfo->seconds;
    SetAlpha(255, 0.0f, 1);
    SetAlpha(0, time, 1);
    if (time == 0.0f) {
        SetShowHideTransitionState(0);
        KtWnd::HideWindow();
    } else {
        SetShowHideTransitionState(2);
    }
}

void KtFrameWnd::FinishTransition(INT animType) {
    if (m_nTransitionState == 1 && m_nShowAnimType == animType) {
        SetShowHideTransitionState(0);
    } else if (m_nTransitionState == 2 && m_nHideAnimType == animType) {
        KtWnd::HideWindow();
        SetShowHideTransitionState(0);
    }
}

void KtFrameWnd::AlphaTransitionFinished() { FinishTransition(FRAMEANIM_ALPHA); }

UBOOL KtFrameWnd::GetSlide(const KtFrameAnimInfo& info, INT showing, INT& tx, INT& ty, FLOAT& moveTime) {
    KtWnd* parent = GetParentWnd();
    if (!parent) return 0;
    const KtRect& p = parent->GetRect();
    const FLOAT w = m_rect.width, h = m_rect.height;
    tx = m_rect.position.x;
    ty = m_rect.position.y;
    // Showing stops at the edge it comes in by; hiding ends just past the edge it leaves by.
    switch (info.direction) {
    case 1: tx = showing ? appTrunc(p.width - w) : appTrunc(-w); break;
    case 2: tx = showing ? 0 : appTrunc(p.width); break;
    case 3: ty = showing ? appTrunc(p.height - h) : appTrunc(-h); break;
    case 4: ty = showing ? 0 : appTrunc(p.height); break;
    default: return 0;
    }
    moveTime = (info.direction <= 2) ? SlideTime(tx - m_rect.position.x, info.seconds, w)
                                     : SlideTime(ty - m_rect.position.y, info.seconds, h);
    return 1;
}

void KtFrameWnd::ShowWindow_PositionTransition() {
    guard(KtFrameWnd::ShowWindow_PositionTransition);
    KtWnd::ShowWindow();
    INT tx = 0, ty = 0;
    FLOAT moveTime = 0.f;
    if (!m_pShowAnimInfo || !GetSlide(*m_pShowAnimInfo, 1, tx, ty, moveTime)) return;
    ClearAnchor();
    MoveWindowAbs(tx, ty, moveTime);
    SetShowHideTransitionState(m_pShowAnimInfo->seconds != 0.0f ? 1 : 0);
    unguard;
}

void KtFrameWnd::HideWindow_PositionTransition() {
    guard(KtFrameWnd::HideWindow_PositionTransition);
    INT tx = 0, ty = 0;
    FLOAT moveTime = 0.f;
    if (!m_pHideAnimInfo || !GetSlide(*m_pHideAnimInfo, 0, tx, ty, moveTime)) return;
    ClearAnchor();
    MoveWindowAbs(tx, ty, moveTime);
    if (m_pHideAnimInfo->seconds == 0.0f) {
        SetShowHideTransitionState(0);
        KtWnd::HideWindow();
    } else {
        SetShowHideTransitionState(2);
    }
    unguard;
}

void KtFrameWnd::PositionTransitionFinished() { FinishTransition(FRAMEANIM_POSITION); }
