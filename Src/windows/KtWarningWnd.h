// The warning shown before the server list ("WarnMsgState"): the warning text in a scrolling
// panel and an OK button that asks for the server list.
#pragma once

#include "KtWnd.h"

class KtButton;
class KtNoticeInfoWnd;
class UTexture;

class KWINDOW_API KtWarningWnd : public KtWnd {
    DECLARE_CLASS(KtWarningWnd, KtWnd, 0, KWindow)
public:
    enum : INT { OKButtonID = 0xf8 };

    // Hands a non-empty text to the panel.
    void AddWarning(const TCHAR* text);
    void Clear() override;
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    // Enter asks for the server list with the click sound; every key then goes to the window.
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;

    virtual INT OnOkBtnClick();

    KtNoticeInfoWnd* GetPanel() const { return m_pPanel; }

private:
    UTexture* m_pBackTex = nullptr;
    KtNoticeInfoWnd* m_pPanel = nullptr;
    KtButton* m_pOKButton = nullptr;
};
