/*
 * Shows the licence and sends the player on according to the button, the language type and the
 * notice value. ShowWindow starts a timer whose ticks release the lock set by RequestServerList;
 * HideWindow stops it and empties the page, so the text has to be handed over again through
 * AddEula. The notice value is not touched by hiding and decides where OK leads.
 */
#include "KtEulaWnd.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KGameText.h"
#include "KtAnnounceWnd.h"
#include "KtAuthWnd.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtConsole.h"
#include "KtEditBox.h"
#include "KtNoticeInfoWnd.h"
#include "KtRouteTable.h"
#include "KtWindowPaint.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtEulaWnd)

namespace {
KtWnd* MakePanel(KtWnd& owner, const KtChildRow& row) { return owner.MakeChild<KtNoticeInfoWnd>(row.Place()); }
}  // namespace

void KtEulaWnd::AddEula(const TCHAR* text) {
    // A null or empty text leaves the page as it is.
    if (text && *text && m_pPanel) m_pPanel->SetText(text);
}

void KtEulaWnd::RequestServerList() {
    if (m_bRequestLock) return;
    if (KConsoleServices* console = KConsoleServices::Get()) console->RequestServerList();
    // The lock holds until the next tick of the timer started in ShowWindow, or until the window
    // is hidden, not for a time counted from the request.
    m_bRequestLock = 1;
}

INT KtEulaWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtEulaWnd;
    static const KtRoute<W> routes[] = {
        {OKButtonID,     KtRoute<W>::AnyEvent, &W::OnOkBtnClick},
        {CancelButtonID, KtRoute<W>::AnyEvent, &W::OnCancelBtnClick},
    };
    // Both buttons are routed for any event they send.
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtEulaWnd::OnTimer(INT timerId) {
    if (timerId == LockTimerID) m_bRequestLock = 0;
    return 1;
}

void KtEulaWnd::StopLockTimer() {
    if (!m_nLockTimer) return;
    KillTimer(LockTimerID);
    m_nLockTimer = 0;
}

void KtEulaWnd::ShowWindow() {
    KtWnd::ShowWindow();
    // Stopping first keeps a repeated ShowWindow from starting a second timer.
    StopLockTimer();
    m_nLockTimer = SetTimer(LockTimerID, LockInterval);
}

void KtEulaWnd::HideWindow() {
    KtWnd::HideWindow();
    StopLockTimer();
    // With the timer gone no tick would release the lock, so it is released here.
    m_bRequestLock = 0;
    Clear();
}

void KtEulaWnd::Clear() {
    if (m_pPanel) m_pPanel->Clear();
    m_bSecondPage = 0;
}

INT KtEulaWnd::OnCreate() {
    guard(KtEulaWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_tz3.LobbyWnd.lobby3_back", 1);
    using W = KtEulaWnd;
#define KT_NOTICE_BUTTON {u"QxUI_tz3.button.btn1_normal", u"QxUI_tz3.button.btn1_normalon"}
    static const KtChildRow children[] = {
        // kind            id              x    y    w    h    textures          caption  keep
        {&MakePanel,      0,              6,   6,   536, 375, {},               -1,      KtKeep<&W::m_pPanel>},
        {KtChild::Button, OKButtonID,     196, 396, 76,  23,  KT_NOTICE_BUTTON, 599,     KtKeep<&W::m_pOKButton>},
        {KtChild::Button, CancelButtonID, 276, 396, 76,  23,  KT_NOTICE_BUTTON, 600,     KtKeep<&W::m_pCancelButton>},
    };
#undef KT_NOTICE_BUTTON
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtEulaWnd::OnDestroy() {
    // The pointers are dropped before the base class runs, so that AddEula and Clear, which test
    // the panel, leave it alone afterwards.
    m_pPanel = nullptr;
    m_pOKButton = m_pCancelButton = nullptr;
    return KtWnd::OnDestroy();
}

INT KtEulaWnd::OnPaint(KtGDevice* device) {
    KtWindowPaint paint(*this, device);
    paint.Background(m_pBackTex);
    return 1;
}

INT KtEulaWnd::OnOkBtnClick() {
    guard(KtEulaWnd::OnOkBtnClick);
    KConsoleServices* console = KConsoleServices::Get();
    if (GLanguageType == 4) {
        // The first OK swaps in the second page and stays in this window; the next one leaves.
        if (!m_bSecondPage) {
            AddEula(KGameText::Named(u"Eula2"));
            m_bSecondPage = 1;
            return 1;
        }
        if (console) console->SetUIState(u"ChinaWarnMsgState");
        KtConsole* root = console ? console->GetConsoleWnd() : nullptr;
        // The announcement needs the notice value to decide its own way on, and m_nNotice survives
        // the state change even if that hides this window.
        if (KtAnnounceWnd* announce = root ? root->GetAnnounceWnd() : nullptr) announce->SetNoticeValue(m_nNotice);
        m_bSecondPage = 0;
        return 1;
    }
    // Bit 0 alone decides: a notice of 3 opens the warning, one of 2 asks for the server list.
    if (m_nNotice & 1) {
        if (console) console->GotoWarnMsgState();
    } else {
        RequestServerList();
    }
    return 1;
    unguard;
}

INT KtEulaWnd::OnCancelBtnClick() {
    guard(KtEulaWnd::OnCancelBtnClick);
    KConsoleServices* console = KConsoleServices::Get();
    if (!console) return 1;
    // The logout goes out before the change to the login screen.
    console->SendLogOut();
    console->SetUIState(u"LoginState");
    console->SetState(2);
    // With the XML interface off, the account field takes the focus so that typing can start at
    // once; a missing window along the way just leaves the focus alone.
    if (!GIsUseXMLUI)
        if (KtConsole* root = console->GetConsoleWnd())
            if (KtAuthWnd* auth = root->GetAuthWnd())
                if (KtEditBox* account = auth->GetAccountEdit()) account->SetFocus();
    return 1;
    unguard;
}
