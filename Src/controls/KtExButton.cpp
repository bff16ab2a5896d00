#include "KtExButton.h"

IMPLEMENT_CLASS(KtExButton)

KtExButton* KtExButton::Make(const FString& normal, const FString& pushed, INT flags) {
    KtExButton* button = ConstructObject<KtExButton>();
    if (button) button->Initialize(normal, pushed, FString(), FString(), flags);
    return button;
}

// No sound and no capture; the press is reported even off the button.
INT KtExButton::OnLButtonDown(WPARAM, LPARAM lParam) {
    if (HitTest(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) SetState(BS_Pushed);
    SendEventMessage(1);
    return 1;
}

INT KtExButton::OnLButtonUp(WPARAM, LPARAM) {
    SendEventMessage(0);
    SetState(BS_Normal);
    return 1;
}
