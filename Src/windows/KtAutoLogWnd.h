// A full-screen black window that logs in without the login screen: at its creation it reads an
// account, a password and a character slot from "AutoLog.txt" (section "AutoLogOn"), and from the
// first frame it is drawn it sends the account login. A login that the network interface refuses
// is tried again after a delay that doubles each time, up to a number of tries; both are settings
// of the same section ("RetryDelay" in seconds, "RetryLimit"). Without an account or a password in
// the file there is no auto-login. The password is kept only in memory and never shown or logged.
// The module makes no such window itself; it is made through its class.
#pragma once

#include "KtWnd.h"

class UTexture;

class KWINDOW_API KtAutoLogWnd : public KtWnd {
    DECLARE_CLASS(KtAutoLogWnd, KtWnd, 0, KWindow)
public:
    enum : INT { FieldLimit = 64, DefaultRetryLimit = 5 };
    enum : DWORD { TextColor = 0xFFDCDCDC };
    static const TCHAR* FileName() { return u"AutoLog.txt"; }
    // The first delay between two tries, in seconds, unless the file sets another.
    static constexpr FLOAT DefaultRetryDelay = 2.f;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    // The settings the file gave (module-wide, as the login flow reads them).
    static const FString& GetAccount() { return Settings().Account; }
    static INT HasPassword() { return !Settings().Password.IsEmpty(); }
    static INT GetSlot() { return Settings().Slot; }

    INT IsRequested() const { return m_bRequested; }
    INT GetStep() const { return m_nStep; }
    INT GetTries() const { return m_nTries; }
    INT GetTextX() const { return m_TextX; }
    INT GetTextY() const { return m_TextY; }
    // Seconds to wait after the given number of refused tries.
    FLOAT RetryDelayAfter(INT tries) const;

private:
    struct FSettings {
        FString Account;
        FString Password;
        INT Slot = 0;
    };
    static FSettings& Settings();
    // Sends the login when it is due; counts a refused try.
    void TryLogin();

    UTexture* m_pBackTex = nullptr;
    INT m_bRequested = 0;
    [[maybe_unused]] INT m_nSpare = 0;
    INT m_nStep = 0;
    INT m_TextX = 0;
    INT m_TextY = 0;
    INT m_nTries = 0;
    INT m_nRetryLimit = DefaultRetryLimit;
    FLOAT m_fRetryDelay = DefaultRetryDelay;
    DOUBLE m_fNextTry = 0.0;
};
