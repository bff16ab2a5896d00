/*
 * Shows a panel with a notice text and one button that leads back to the sign-in panel. Creation
 * loads the background and builds the button from a table; a route table then sends the button's
 * notifications to the handler, which hides this panel and asks the owner for the next one.
 * Painting builds the notice text anew each time.
 */
#include "VersionWnd.h"

#include "KtButton.h"
#include "KtChild.h"
#include "KtRouteTable.h"
#include "MsnGameText.h"
#include "MsnPanelPaint.h"
#include "MsnWnd.h"

IMPLEMENT_CLASS(VersionWnd)

INT VersionWnd::OnCreate() {
    guard(VersionWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(MsnPanelPaint::BackTextureName(), 1);
    using W = VersionWnd;
    static const KtChildRow children[] = {
        // kind            id              x   y    w   h   textures                                                              caption  keep
        {KtChild::Button, ReturnButtonID, 79, 274, 96, 23, {u"QxUI_Tz3.Button.bigbutton", u"QxUI_Tz3.Button.bigbutton_down"}, 1008,    KtKeep<&W::m_pReturnButton>},
    };
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT VersionWnd::OnDestroy() {
    m_pReturnButton = nullptr;
    return KtWnd::OnDestroy();
}

INT VersionWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class goes first, so a message it handles never reaches the routes.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = VersionWnd;
    static const KtRoute<W> routes[] = {
        // control id    event                 handler
        {ReturnButtonID, KtRoute<W>::AnyEvent, &W::OnOKClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT VersionWnd::OnOKClick() {
    HideWindow();
    // A panel made by the default constructor has no owner and is just hidden.
    if (m_pOwner) m_pOwner->ShowLoginWnd();
    return 1;
}

FString VersionWnd::MakeNoticeText() {
    const FString text = MsnGameText::SystemMessage(1310) + u"\r\n\r\n\r\n" + MsnGameText::SystemMessage(1311) +
                         u"\r\n\r\n\r\n" + MsnGameText::SystemMessage(1312);
    return MsnGameText::Fit(text, MsnGameText::LineText);
}

INT VersionWnd::OnPaint(KtGDevice* device) {
    guard(VersionWnd::OnPaint);
    MsnPanelPaint::Begin(*this, device, m_pBackTex);
    // 36 is twice the left offset of 18, which leaves the same margin on the right.
    device->DrawTextW(18, 44, MsnPanelPaint::TextColor, *MakeNoticeText(), appTrunc(m_rect.width) - 36);
    MsnPanelPaint::End(device);
    return 1;
    unguard;
}
