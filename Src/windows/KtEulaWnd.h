// The licence agreement ("EulaMsgState"): the licence text in a scrolling panel with OK and
// Cancel. OK asks for the server list (at most once a second), or opens the warning when the
// notice asks for it; with language type 4 it first shows the second licence page and then the
// announcement. Cancel goes back to the login screen.
#pragma once

#include "KtWnd.h"

class KtButton;
class KtNoticeInfoWnd;
class UTexture;

class KWINDOW_API KtEulaWnd : public KtWnd {
    DECLARE_CLASS(KtEulaWnd, KtWnd, 0, KWindow)
public:
    enum : INT { OKButtonID = 0xa000fa, CancelButtonID = 0xa000fb, LockTimerID = (INT)0xafd32013, LockInterval = 1000 };

    // Hands a non-empty text to the panel.
    void AddEula(const TCHAR* text);
    // Asks for the server list unless a request went out in this timer period.
    void RequestServerList();
    void SetNoticeValue(INT value) { m_nNotice = value; }
    INT GetNoticeValue() const { return m_nNotice; }

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnTimer(INT timerId) override;
    void ShowWindow() override;
    void HideWindow() override;
    // Empties the panel and the second-page flag.
    void Clear() override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT OnOkBtnClick();
    virtual INT OnCancelBtnClick();

    KtNoticeInfoWnd* GetPanel() const { return m_pPanel; }
    INT IsRequestLocked() const { return m_bRequestLock; }
    INT IsSecondPage() const { return m_bSecondPage; }

private:
    void StopLockTimer();

    UTexture* m_pBackTex = nullptr;
    KtNoticeInfoWnd* m_pPanel = nullptr;
    KtButton* m_pOKButton = nullptr;
    KtButton* m_pCancelButton = nullptr;
    INT m_nNotice = 0;
    INT m_bRequestLock = 0;
    INT m_nLockTimer = 0;
    INT m_bSecondPage = 0;
};
