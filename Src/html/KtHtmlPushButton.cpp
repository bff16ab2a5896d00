/*
 * Makes a push button from two texture names, or null when it cannot be constructed, and paints it
 * in its own coordinates under the holder's clip, putting the device's origin back afterwards.
 */
#include "KtHtmlPushButton.h"

#include "KtGDevice.h"
#include "KtHtmlClip.h"

IMPLEMENT_CLASS(KtHtmlPushButton)

KtHtmlPushButton* KtHtmlPushButton::Make(const FString& foreground, const FString& background) {
    KtHtmlPushButton* button = ConstructObject<KtHtmlPushButton>();
    if (!button) return nullptr;
    button->SetForeground(foreground);
    button->SetBackground(background);
    return button;
}

INT KtHtmlPushButton::OnPaint(KtGDevice* device) {
    guard(KtHtmlPushButton::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    KtHtmlClip::ClipToHolder(device, this);
    DrawButton(device);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
