/*
 * Builds a panel of two buttons and passes their clicks on to the parent screen. A message goes to
 * the base window first and reaches the route table only if the base leaves it unhandled. The
 * handlers then call the parent, so the panel holds no creation state of its own.
 */
#include "KtPawnCreateFunctionWnd.h"

#include "KtButton.h"
#include "KtChild.h"
#include "KtLobbyCommon.h"
#include "KtPawnCreateWnd.h"
#include "KtRouteTable.h"

IMPLEMENT_CLASS(KtPawnCreateFunctionWnd)

INT KtPawnCreateFunctionWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtPawnCreateFunctionWnd;
    // Routes match on the control id alone, whatever the event.
    static const KtRoute<W> routes[] = {
        // control id    event                 handler
        {CancelButtonID, KtRoute<W>::AnyEvent, &W::OnGameCancelClick},
        {CreateButtonID, KtRoute<W>::AnyEvent, &W::OnAccountClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtPawnCreateFunctionWnd::OnCreate() {
    guard(KtPawnCreateFunctionWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.LobbyWnd.lobby_menuback", 1);
    using W = KtPawnCreateFunctionWnd;
#define KT_BIG_BUTTON {u"QxUI_Tz3.Button.BigButton", u"QxUI_Tz3.Button.BigButton_down"}
    static const KtChildRow children[] = {
        // kind           id              x   y   w   h   textures       caption  keep
        {KtChild::Button, CreateButtonID, 13, 20, 96, 23, KT_BIG_BUTTON, 162,     KtKeep<&W::m_pCreateButton>},
        {KtChild::Button, CancelButtonID, 13, 45, 96, 23, KT_BIG_BUTTON, 161,     KtKeep<&W::m_pCancelButton>},
    };
#undef KT_BIG_BUTTON
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtPawnCreateFunctionWnd::OnPaint(KtGDevice* device) {
    // 120 by 138 is also the size the creation screen's child table gives this panel, so change
    // both together.
    return KtLobbyCommon::PaintPanel(device, m_rect, m_pBackTex, 120, 138);
}

INT KtPawnCreateFunctionWnd::OnGameCancelClick() {
    KtPawnCreateWnd* screen = Cast<KtPawnCreateWnd>(GetParentWnd());
    // Cast yields null when the parent is of another class, and the click then returns 0.
    return screen ? screen->CancelCreate() : 0;
}

INT KtPawnCreateFunctionWnd::OnAccountClick() {
    KtPawnCreateWnd* screen = Cast<KtPawnCreateWnd>(GetParentWnd());
    return screen ? screen->RequestCreate() : 0;
}
