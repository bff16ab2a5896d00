/*
 * Builds the lobby's menu of three buttons and hands each click to the parent lobby window, which
 * holds the actual logic. OnCreate makes the buttons from a table and keeps them in the members. A
 * button's notification then reaches DispatchWndMsg, is matched to a handler by control id, and
 * the handler calls the lobby.
 */
#include "KtLobbyFunctionWnd.h"

#include "KtButton.h"
#include "KtChild.h"
#include "KtLobbyCommon.h"
#include "KtLobbyWnd.h"
#include "KtRouteTable.h"

IMPLEMENT_CLASS(KtLobbyFunctionWnd)

INT KtLobbyFunctionWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class sees each message first; the table is tried only for what it left unhandled.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtLobbyFunctionWnd;
    static const KtRoute<W> routes[] = {
        // control id          event                 handler
        {BackButtonID,         KtRoute<W>::AnyEvent, &W::OnGameCancelBtnClick},
        {NewCharacterButtonID, KtRoute<W>::AnyEvent, &W::OnNewCharacterBtnClick},
        {DeleteButtonID,       KtRoute<W>::AnyEvent, &W::OnDelCharacterBtnClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtLobbyFunctionWnd::OnCreate() {
    guard(KtLobbyFunctionWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.LobbyWnd.lobby_menuback", 1);
    using W = KtLobbyFunctionWnd;
#define KT_BIG_BUTTON {u"QxUI_Tz3.Button.BigButton", u"QxUI_Tz3.Button.BigButton_down"}
    static const KtChildRow children[] = {
        // kind           id                    x   y   w   h   textures       caption  keep
        {KtChild::Button, NewCharacterButtonID, 13, 20, 96, 23, KT_BIG_BUTTON, 158,     KtKeep<&W::m_pNewCharacterButton>},
        {KtChild::Button, DeleteButtonID,       13, 45, 96, 23, KT_BIG_BUTTON, 159,     KtKeep<&W::m_pDeleteButton>},
        {KtChild::Button, BackButtonID,         13, 95, 96, 23, KT_BIG_BUTTON, 884,     KtKeep<&W::m_pBackButton>},
    };
#undef KT_BIG_BUTTON
    KtMakeChildren(*this, children);
    // Delete starts disabled, and KtLobbyWnd::EnableSelectButtons switches it later.
    if (m_pDeleteButton) m_pDeleteButton->SetEnable(0);
    return 1;
    unguard;
}

// The texel size equals the 120 x 138 the lobby gives this panel, so the background is not
// stretched.
INT KtLobbyFunctionWnd::OnPaint(KtGDevice* device) { return KtLobbyCommon::PaintPanel(device, m_rect, m_pBackTex, 120, 138); }

namespace {
// The cast gives null when the parent is not a KtLobbyWnd, and the handlers then answer 0.
KtLobbyWnd* Lobby(KtWnd& panel) { return Cast<KtLobbyWnd>(panel.GetParentWnd()); }
}  // namespace

INT KtLobbyFunctionWnd::OnGameCancelBtnClick() {
    KtLobbyWnd* lobby = Lobby(*this);
    return lobby ? lobby->GameCancel() : 0;
}

INT KtLobbyFunctionWnd::OnNewCharacterBtnClick() {
    KtLobbyWnd* lobby = Lobby(*this);
    return lobby ? lobby->NewCharacter() : 0;
}

INT KtLobbyFunctionWnd::OnDelCharacterBtnClick() {
    KtLobbyWnd* lobby = Lobby(*this);
    return lobby ? lobby->DelCharacter() : 0;
}
