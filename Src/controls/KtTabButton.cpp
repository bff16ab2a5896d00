#include "KtTabButton.h"

#include "KtTabControl.h"

IMPLEMENT_CLASS(KtTabButton)

KtTabButton* KtTabButton::Make(const FString& normal, const FString& pushed, INT flags) {
    KtTabButton* button = ConstructObject<KtTabButton>();
    if (button) button->Initialize(normal, pushed, FString(), FString(), flags);
    return button;
}

void KtTabButton::SetForeGround(INT front) {
    m_bBackground = front == 0;
    SetState(m_bBackground ? BS_Pushed : BS_Normal);
}

INT KtTabButton::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    KControl::OnMouseMove(wParam, lParam);
    if (!IsEnable()) return 1;
    const INT x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    if (IsTopWindowAt(x, y)) {
        SetState(m_bBackground ? BS_Pushed : BS_Highlight);
        SetCapture();
    } else {
        SetState(m_bBackground ? BS_Pushed : BS_Normal);
        ReleaseCapture();
    }
    m_bHover = m_rect.PtInRect(x, y);
    return 1;
}

INT KtTabButton::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    KControl::OnLButtonDown(wParam, lParam);
    if (!IsEnable()) return 1;
    if (HitTest(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
        SetState(BS_Pushed);
        SetCapture();
        PlayClickSound();
    }
    if (KtTabControl* control = Cast<KtTabControl>(GetParentWnd())) control->OnTabClick(m_nArrayNum, 1);
    return 1;
}

INT KtTabButton::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    KControl::OnLButtonUp(wParam, lParam);
    if (!IsEnable()) return 1;
    if (KtTabControl* control = Cast<KtTabControl>(GetParentWnd())) control->OnTabRelease(m_nArrayNum);
    return 1;
}

INT KtTabButton::OnMove(WPARAM wParam, LPARAM lParam) {
    KControl::OnMove(wParam, lParam);
    if (KtTabControl* control = Cast<KtTabControl>(GetParentWnd()))
        control->OnTabMove(m_nArrayNum, (SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam));
    return 1;
}

void KtTabButton::MoveToOrgPosition(INT* a_pX, INT* a_pY) {
    check(a_pX);
    check(a_pY);
    const KtPoint before = m_rect.position;
    SetAnchor(1, 1, GetParentWnd(), m_nDefaultOffsetX, m_nDefaultOffsetY);
    SetAnchor(0, 0, 0);
    *a_pX = m_rect.position.x - before.x;
    *a_pY = m_rect.position.y - before.y;
}

INT KtTabButton::GetOriginalRect(KtRect* out) {
    KtWnd* parent = GetParentWnd();
    if (!out || !Cast<KtTabControl>(parent)) return 0;
    const KtRect& place = parent->GetRect();
    out->position = KtPoint(place.X() + m_nDefaultOffsetX, place.Y() + m_nDefaultOffsetY);
    out->width = m_rect.width;
    out->height = m_rect.height;
    return 1;
}
