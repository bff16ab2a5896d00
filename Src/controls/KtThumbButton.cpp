#include "KtThumbButton.h"

IMPLEMENT_CLASS(KtThumbButton)

KtThumbButton* KtThumbButton::Make(const FString& normal, const FString& pushed, INT flags) {
    KtThumbButton* button = ConstructObject<KtThumbButton>();
    if (button) button->Initialize(normal, pushed, FString(), FString(), flags);
    return button;
}

INT KtThumbButton::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    if (!IsEnable()) return 1;
    KControl::OnLButtonDown(wParam, lParam);
    SetState(BS_Pushed);
    return 1;
}

// The x travels as the low 16 bits of the message, unsigned.
INT KtThumbButton::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    if (!IsEnable()) return 1;
    if (wParam & MK_LBUTTON) SendEventMessage((INT)LOWORD(lParam));
    return 1;
}

INT KtThumbButton::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    if (!IsEnable()) return 1;
    KControl::OnLButtonUp(wParam, lParam);
    SetState(BS_Normal);
    return 1;
}
