// KtWnd fades and timed moves: SetAlpha starts a fade, MoveChildWindow with a time starts a
// timed move, and the tick message steps both by the console's frame time.
#include "KtWnd.h"

#include "KtChildSnapshot.h"

void KtWnd::SetAlpha(BYTE alpha, FLOAT time, INT reset) {
    guard(KtWnd::SetAlpha);
    if (time != 0.0f) {
        m_fFadeSpeed = ((FLOAT)alpha - (FLOAT)m_byAlpha) / time;
        m_fFadeTimeLeft = time;
        m_byFadeTarget = alpha;
        UpdateTickList();
        return;
    }
    m_byAlpha = alpha;
    NotePaintChange();
    if (reset) {
        m_fFadeSpeed = m_fFadeTimeLeft = 0.f;
        m_byFadeTarget = 0;
        // A stop can only take the window off the list.
        if (m_nTickListIndex >= 0) UpdateTickList();
    }
    const KtChildSnapshot children(this, KtChildSnapshot::TopDown);
    for (INT i = 0; i < children.Num(); ++i)
        if (KtWnd* c = children.Live(i)) c->SetAlpha(alpha, 0.0f, 1);
    unguard;
}

INT KtWnd::OnTick() {
    guard(KtWnd::OnTick);
    const FLOAT dt = GetDeltaTime();
    // Only a death since the start can have taken this window: the look-up runs only then.
    const QWORD life = UObject::GetLifeGeneration();
    const auto gone = [&] { return UObject::GetLifeGeneration() != life && !UObject::IsValidObject(this); };
    if (m_fFadeTimeLeft > 0.f) {
        m_fFadeTimeLeft -= dt;
        if (m_fFadeTimeLeft <= 0.f) {
            SetAlpha(m_byFadeTarget, 0.0f, 1);
            AlphaTransitionFinished();
        } else {
            const INT value = Clamp(appTrunc((FLOAT)m_byAlpha + m_fFadeSpeed * dt), 0, 255);
            SetAlpha((BYTE)value, 0.0f, 0);
        }
    }
    if (gone()) return 1;
    if (m_fMoveTimeLeft > 0.f) {
        m_fMoveTimeLeft -= dt;
        if (m_fMoveTimeLeft <= 0.f) {
            const INT tx = m_nMoveTargetX, ty = m_nMoveTargetY;
            MoveWindowAbs(tx, ty, 0.0f);
            m_fMoveSpeedX = m_fMoveSpeedY = m_fMoveTimeLeft = 0.f;
            m_fMoveRemainX = m_fMoveRemainY = 0.f;
            m_nMoveTargetX = m_nMoveTargetY = 0;
            PositionTransitionFinished();
        } else {
            m_fMoveRemainX += m_fMoveSpeedX * dt;
            const INT i = appTrunc(m_fMoveRemainX);
            m_fMoveRemainX -= (FLOAT)i;
            m_fMoveRemainY += m_fMoveSpeedY * dt;
            const INT j = appTrunc(m_fMoveRemainY);
            m_fMoveRemainY -= (FLOAT)j;
            MoveWindowAbs(m_rect.position.x + i, m_rect.position.y + j, 0.0f);
        }
    }
    if (gone()) return 1;
    UpdateTickList();
    TickChildren();
    return 1;
    unguard;
}
