/*
 * Builds a page's button from texture names, draws it under the viewer's clip and, on release,
 * sends its action text to the parent window.
 */
#include "KtHtmlButton.h"

#include "KtGDevice.h"
#include "KtHtmlClip.h"
#include "KtWndDefs.h"

IMPLEMENT_CLASS(KtHtmlButton)

KtHtmlButton* KtHtmlButton::Make(const TCHAR* foreground, const TCHAR* background, const TCHAR* action) {
    KtHtmlButton* button = ConstructObject<KtHtmlButton>();
    if (!button) return nullptr;
    button->Initialize(foreground ? foreground : u"Default.BlackTexture", background ? background : u"Default.WhiteTexture",
                       FString(), FString(), 0);
    button->m_Action = action ? action : u"";
    return button;
}

INT KtHtmlButton::OnPaint(KtGDevice* device) {
    guard(KtHtmlButton::OnPaint);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    KtHtmlClip::ClipToViewer(device, this);
    DrawButton(device);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtHtmlButton::OnLButtonUp(WPARAM, LPARAM lParam) {
    guard(KtHtmlButton::OnLButtonUp);
    // The test uses the point of release, so a press dragged off the button sends nothing. The
    // state goes back to 0 in both cases.
    if (HitTest(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) SendMessageToParent(KWM_NOTIFY, (WPARAM)GetControlID(), (LPARAM)*m_Action);
    SetState(0);
    return 1;
    unguard;
}
