// The announcement picture of language type 4 ("ChinaWarnMsgState") with its OK button, which
// goes on to the warning or the server list as the notice asks.
#pragma once

#include "KtWnd.h"

class KtButton;
class UTexture;

class KWINDOW_API KtAnnounceWnd : public KtWnd {
    DECLARE_CLASS(KtAnnounceWnd, KtWnd, 0, KWindow)
public:
    enum : INT { OKButtonID = 0xa000fc };

    void SetNoticeValue(INT value) { m_nNotice = value; }
    INT GetNoticeValue() const { return m_nNotice; }

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;

    virtual INT OnOkBtnClick();

private:
    UTexture* m_pBackTex = nullptr;
    KtButton* m_pOKButton = nullptr;
    INT m_nNotice = 0;
};
