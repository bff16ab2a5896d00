#include "KtPushButton.h"

IMPLEMENT_CLASS(KtPushButton)

KtPushButton* KtPushButton::Make(const FString& normal, const FString& pushed) {
    KtPushButton* button = ConstructObject<KtPushButton>();
    if (!button) return nullptr;
    button->SetForeground(normal);
    button->SetBackground(pushed);
    if (!(button->m_dwButtonFlags & BF_NoHighlight) && normal.Len())
        button->m_pHighlightTex = LoadOptionalTexture(FString::Printf(u"%s_over", *normal));
    return button;
}

// No hit test and no capture: the press itself is the first notification.
INT KtPushButton::OnLButtonDown(WPARAM, LPARAM) {
    SetState(BS_Pushed);
    m_bHeld = 1;
    PlayClickSound();
    SendEventMessage(m_nEventCode);
    if (m_bRepeat) SetTimer(RepeatTimerID, m_nAutoHitTime);
    return 1;
}

INT KtPushButton::OnTimer(INT timerId) {
    if (timerId == RepeatTimerID && m_bHeld) SendEventMessage(0);
    return 1;
}

INT KtPushButton::OnLButtonUp(WPARAM, LPARAM) {
    SetState(BS_Normal);
    m_bHeld = 0;
    if (m_bRepeat) KillTimer(RepeatTimerID);
    PassFocusToParent();
    return 1;
}

// Moving off the held button stops the repeated notifications (the timer runs on until the
// release); moving back onto it while it has the focus starts them again.
INT KtPushButton::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    const INT x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    if (IsFocused() && HitTest(x, y)) {
        if (wParam & MK_LBUTTON) {
            m_bHeld = 1;
            SetState(BS_Pushed);
            ReleaseCapture();
        } else {
            m_bHeld = 0;
            SetState(BS_Highlight);
            SetCapture();
        }
        return 1;
    }
    m_bHeld = 0;
    SettleAt(x, y);
    return 1;
}

INT KtPushButton::OnDestroy() { return KtButton::OnDestroy(); }
