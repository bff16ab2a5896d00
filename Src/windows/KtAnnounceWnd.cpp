/*
 * Paints a background picture with one OK button and leaves for the next screen on a click or on
 * Return. Both ways out test bit 0 of m_nNotice: set, the console goes to its warning state;
 * clear, it is asked for the server list. The notice value has to be set before the player
 * answers, since it is read at that moment and starts at 0.
 */
#include "KtAnnounceWnd.h"

#include "KConsoleServices.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtRouteTable.h"
#include "KtWindowPaint.h"
#include "UMaterial.h"
#include "VirtualKeys.h"

IMPLEMENT_CLASS(KtAnnounceWnd)

INT KtAnnounceWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class sees each message first, and one it handles does not reach the route table.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtAnnounceWnd;
    static const KtRoute<W> routes[] = {
        {OKButtonID, KtRoute<W>::AnyEvent, &W::OnOkBtnClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtAnnounceWnd::OnCreate() {
    guard(KtAnnounceWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_tz3.LobbyWnd.Announce_cn", 1);
    using W = KtAnnounceWnd;
    // Half the window's width less half the button's 76 centres the button: a window 800 wide
    // gives x = 362.
    const KtChildRow children[] = {
        // kind            id          x                                      y    w   h   textures                                                            caption  keep
        {KtChild::Button, OKButtonID, appTrunc(m_rect.width * 0.5f - 38.f), 396, 76, 23, {u"QxUI_tz3.button.btn1_normal", u"QxUI_tz3.button.btn1_normalon"}, 140,     KtKeep<&W::m_pOKButton>},
    };
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtAnnounceWnd::OnDestroy() {
    m_pOKButton = nullptr;
    return KtWnd::OnDestroy();
}

INT KtAnnounceWnd::OnPaint(KtGDevice* device) {
    KtWindowPaint paint(*this, device);
    paint.Background(m_pBackTex);
    return 1;
}

INT KtAnnounceWnd::OnOkBtnClick() {
    // Without a console the click is still answered with 1, and nothing else happens.
    if (KConsoleServices* console = KConsoleServices::Get()) {
        if (m_nNotice & 1)
            console->GotoWarnMsgState();
        else
            console->RequestServerList();
    }
    return 1;
}

INT KtAnnounceWnd::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    if (wParam != VK_RETURN) return KtWnd::OnKeyDown(wParam, lParam);
    KConsoleServices* console = KConsoleServices::Get();
    // Return with bit 0 clear ends here; with the bit set the key also goes on to the base class
    // below.
    if (!(m_nNotice & 1)) {
        // The server list is asked for without the sound and without the window's key handling.
        if (console) console->RequestServerList();
        return 1;
    }
    if (console) {
        console->GotoWarnMsgState();
        console->PlayInterfaceSound(0);
    }
    return KtWnd::OnKeyDown(wParam, lParam);
}
