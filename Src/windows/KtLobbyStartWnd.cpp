/*
 * Shows one start button on a background and passes its click to the parent lobby, which decides
 * whether the game may start. OnCreate makes the button from a table of one row, DispatchWndMsg
 * routes its notification by control id, and OnDestroy drops the pointer before the base class
 * takes its turn.
 */
#include "KtLobbyStartWnd.h"

#include "KtButton.h"
#include "KtChild.h"
#include "KtLobbyCommon.h"
#include "KtLobbyWnd.h"
#include "KtRouteTable.h"

IMPLEMENT_CLASS(KtLobbyStartWnd)

INT KtLobbyStartWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtLobbyStartWnd;
    static const KtRoute<W> routes[] = {
        // control id   event                 handler
        {StartButtonID, KtRoute<W>::AnyEvent, &W::OnGameStartBtnClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtLobbyStartWnd::OnCreate() {
    guard(KtLobbyStartWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.LobbyWnd.lobby_startbtnback", 1);
    using W = KtLobbyStartWnd;
    static const KtChildRow children[] = {
        // kind           id             x   y   w    h   textures                                                                 caption  keep
        {KtChild::Button, StartButtonID, 13, 10, 116, 31, {u"QxUI_Tz3.Button.BigButton2", u"QxUI_Tz3.Button.BigButton2_down"}, 160,     KtKeep<&W::m_pStartButton>},
    };
    KtMakeChildren(*this, children);
    // A start needs a character, so the button is disabled until the lobby calls
    // EnableSelectButtons.
    if (m_pStartButton) m_pStartButton->SetEnable(0);
    return 1;
    unguard;
}

INT KtLobbyStartWnd::OnDestroy() {
    // From here on GetStartButton answers null, which the lobby tests before it touches the
    // button.
    m_pStartButton = nullptr;
    return KtWnd::OnDestroy();
}

INT KtLobbyStartWnd::OnPaint(KtGDevice* device) { return KtLobbyCommon::PaintPanel(device, m_rect, m_pBackTex, 140, 49); }

INT KtLobbyStartWnd::OnGameStartBtnClick() {
    KtLobbyWnd* lobby = Cast<KtLobbyWnd>(GetParentWnd());
    return lobby ? lobby->OnGameStart() : 0;
}
