/*
 * Reads login settings when the window is created and then drives the login from its own painting.
 * OnCreate fills the shared settings and limits the retry values; each OnPaint draws the progress
 * lines and then calls TryLogin, which sends a request when one is due. An accepted request ends
 * the attempts through m_bRequested, and a refused one sets the time of the next. When the tries
 * are used up, m_nStep becomes 3 and the next paint shows the failure text.
 */
#include "KtAutoLogWnd.h"

#include "AppTime.h"
#include "FConfigCache.h"
#include "KConsoleServices.h"
#include "KtWindowPaint.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtAutoLogWnd)

KtAutoLogWnd::FSettings& KtAutoLogWnd::Settings() {
    // One static object serves all windows of this class, so the static getters work without a
    // window.
    static FSettings settings;
    return settings;
}

INT KtAutoLogWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtWnd::DispatchWndMsg(message, wParam, lParam) ? 1 : 0;
}

INT KtAutoLogWnd::OnCreate() {
    guard(KtAutoLogWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"Default.BlackTexture", 1);
    m_TextX = appTrunc(m_rect.width * 4.f / 10.f);
    m_TextY = appTrunc(m_rect.height / 4.f);
    FSettings& settings = Settings();
    // Settings left by an earlier window are cleared first, so they cannot stand in for entries
    // the file lacks.
    settings = FSettings();
    if (GConfig) {
        GConfig->GetString(u"AutoLogOn", u"QxID", settings.Account, FileName());
        GConfig->GetString(u"AutoLogOn", u"QxPasswd", settings.Password, FileName());
        GConfig->GetInt(u"AutoLogOn", u"QxSlot", settings.Slot, FileName());
        GConfig->GetFloat(u"AutoLogOn", u"RetryDelay", m_fRetryDelay, FileName());
        GConfig->GetInt(u"AutoLogOn", u"RetryLimit", m_nRetryLimit, FileName());
    }
    settings.Account = settings.Account.Left(FieldLimit);
    settings.Password = settings.Password.Left(FieldLimit);
    if (m_fRetryDelay < 0.f) m_fRetryDelay = 0.f;
    // At least one try is allowed whatever the file says.
    if (m_nRetryLimit < 1) m_nRetryLimit = 1;
    if (settings.Account.IsEmpty() || settings.Password.IsEmpty())
        if (GLog) GLog->Logf(u"AutoLogOn: %s names no account and password; no automatic login", FileName());
    return 1;
    unguard;
}

INT KtAutoLogWnd::OnDestroy() {
    KtWnd::OnDestroy();
    return 1;
}

FLOAT KtAutoLogWnd::RetryDelayAfter(INT tries) const {
    FLOAT delay = m_fRetryDelay;
    // A first delay of 2 gives 2, 4 and 8 seconds after one, two and three refusals. Doubling
    // stops once the delay reaches 3600, so this series ends at 4096.
    for (INT i = 1; i < tries && delay < 3600.f; ++i) delay *= 2.f;
    return delay;
}

void KtAutoLogWnd::TryLogin() {
    const FSettings& settings = Settings();
    if (m_bRequested || settings.Account.IsEmpty() || settings.Password.IsEmpty() || m_nTries >= m_nRetryLimit) return;
    const DOUBLE now = appSeconds();
    // The first try does not wait; later ones start with the first paint at or after m_fNextTry.
    if (m_nTries > 0 && now < m_fNextTry) return;
    KConsoleServices* console = KConsoleServices::Get();
    if (console && console->RequestAuthLogin(*settings.Account, *settings.Password, 0)) {
        m_bRequested = 1;
        return;
    }
    ++m_nTries;
    m_fNextTry = now + RetryDelayAfter(m_nTries);
    if (m_nTries >= m_nRetryLimit) {
        // The tries are used up: the window says it cannot reach the server.
        m_nStep = 3;
        if (GLog) GLog->Logf(u"AutoLogOn: the login was refused %d times; no further try", m_nTries);
    }
}

INT KtAutoLogWnd::OnPaint(KtGDevice* device) {
    guard(KtAutoLogWnd::OnPaint);
    {
        // The inner block ends the paint object's life before TryLogin runs.
        KtWindowPaint paint(*this, device);
        if (m_pBackTex) paint.Background(m_pBackTex);
        static const TCHAR* const lines[] = {u"1.Authorizing....", u"2.Send infomations of character to server..",
                                             u"3.Loading World......"};
        // The lines up to the current step are drawn 12 apart, so step 2 shows three of them at
        // offsets 0, 12 and 24.
        if (m_nStep < 3)
            for (INT line = 0; line <= m_nStep; ++line)
                device->DrawTextW(m_TextX, m_TextY + 12 * line, TextColor, lines[line]);
        else if (m_nStep == 3)
            device->DrawTextW(m_TextX, m_TextY, TextColor, u"Can not connect to server");
    }
    TryLogin();
    return 1;
    unguard;
}
