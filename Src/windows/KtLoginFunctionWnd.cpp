/*
 * Builds the column of buttons on the login screen and turns each click into a call on the console
 * services: a message, a window or a change of state. OnCreate fills m_pButtons from a table,
 * DispatchWndMsg routes a notification by control id, and the handlers answer 1 even without a
 * console. AddPaintKey names the data the picture depends on, so the paint cache can tell when
 * OnPaint has to run again.
 */
#include "KtLoginFunctionWnd.h"

#include "KConsoleServices.h"
#include "KGameText.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtConsole.h"
#include "KtCreditWnd.h"
#include "KtGDevice.h"
#include "KtWindowPaint.h"
#include "KtWndPaintCache.h"
#include "KtRouteTable.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtLoginFunctionWnd)

namespace {
// This object exists for its constructor, which registers the class's paint key at program start;
// no code refers to it by name.
const TRegisterPaintKey<KtLoginFunctionWnd> GPaintKey;
}  // namespace

INT KtLoginFunctionWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtLoginFunctionWnd;
    static const KtRoute<W> routes[] = {
        // control id       event                 handler
        {NewAccountButtonID, KtRoute<W>::AnyEvent, &W::OnNewAccountBtnClick},
        {MessageButtonID,    KtRoute<W>::AnyEvent, &W::OnMessageBtnClick},
        {OptionButtonID,     KtRoute<W>::AnyEvent, &W::OnOptionBtnClick},
        {CreditButtonID,     KtRoute<W>::AnyEvent, &W::OnCreditBtnClick},
        {ReplayButtonID,     KtRoute<W>::AnyEvent, &W::OnReplayBtnClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtLoginFunctionWnd::OnCreate() {
    guard(KtLoginFunctionWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.LobbyWnd.lobby_menuback", 1);
    using W = KtLoginFunctionWnd;
#define KT_BIG_BUTTON {u"QxUI_Tz3.Button.BigButton", u"QxUI_Tz3.Button.BigButton_down"}
    // The index in KtKeepAt fixes the order GetButton uses: 0 is new account and 4 is replay.
    // Reordering rows on screen does not change it unless the indices change too.
    static const KtChildRow children[] = {
        // kind            id                  x   y    w   h   textures       caption  keep
        {KtChild::Button, NewAccountButtonID, 13, 8,   96, 23, KT_BIG_BUTTON, 154,     KtKeepAt<&W::m_pButtons, 0>},
        {KtChild::Button, MessageButtonID,    13, 33,  96, 23, KT_BIG_BUTTON, 155,     KtKeepAt<&W::m_pButtons, 1>},
        {KtChild::Button, OptionButtonID,     13, 58,  96, 23, KT_BIG_BUTTON, 156,     KtKeepAt<&W::m_pButtons, 2>},
        {KtChild::Button, CreditButtonID,     13, 83,  96, 23, KT_BIG_BUTTON, 805,     KtKeepAt<&W::m_pButtons, 3>},
        {KtChild::Button, ReplayButtonID,     13, 107, 96, 23, KT_BIG_BUTTON, 1251,    KtKeepAt<&W::m_pButtons, 4>},
    };
#undef KT_BIG_BUTTON
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtLoginFunctionWnd::OnDestroy() {
    // The loop variable is a reference to the pointer, so the array itself is cleared; a copy
    // would leave the elements set.
    for (KtButton*& button : m_pButtons) button = nullptr;
    return KtWnd::OnDestroy();
}

INT KtLoginFunctionWnd::OnPaint(KtGDevice* device) {
    guard(KtLoginFunctionWnd::OnPaint);
    KtWindowPaint paint(*this, device);
    paint.Background(m_pBackTex, 120, 138);
    return 1;
    unguard;
}

UBOOL KtLoginFunctionWnd::AddPaintKey(KtWndPaintKey& key) {
    // Whatever OnPaint comes to read besides this texture must be added here as well, or the cache
    // could keep showing an old picture.
    key.AddPointer(m_pBackTex);
    return 1;
}

INT KtLoginFunctionWnd::OnNewAccountBtnClick() {
    if (KConsoleServices* console = KConsoleServices::Get()) console->ShowMessageWndText(KGameText::SystemMessage(1186));
    return 1;
}

INT KtLoginFunctionWnd::OnMessageBtnClick() {
    if (KConsoleServices* console = KConsoleServices::Get()) console->ShowMessageWndText(KGameText::SystemMessage(1187));
    return 1;
}

INT KtLoginFunctionWnd::OnOptionBtnClick() {
    if (KConsoleServices* console = KConsoleServices::Get()) console->ShowOptionWnd();
    return 1;
}

INT KtLoginFunctionWnd::OnCreditBtnClick() {
    guard(KtLoginFunctionWnd::OnCreditBtnClick);
    KConsoleServices* console = KConsoleServices::Get();
    KtConsole* root = console ? console->GetConsoleWnd() : nullptr;
    KtCreditWnd* credits = root ? Cast<KtCreditWnd>(root->GetCreditWnd()) : nullptr;
    // All lookups must succeed before any state changes, so a missing credit window leaves the
    // login screen and its music as they were. The test also covers console, since credits can
    // only be set when console is.
    if (!credits) return 1;
    console->SetUIState(u"CreditState");
    console->StopIntroMusic();
    credits->StartCredit();
    // Focus moves last, once the credits are running, so that keys go to them and not to the login
    // screen.
    credits->SetFocus();
    return 1;
    unguard;
}

INT KtLoginFunctionWnd::OnReplayBtnClick() {
    if (KConsoleServices* console = KConsoleServices::Get()) console->ShowReplayListWindow();
    return 1;
}
