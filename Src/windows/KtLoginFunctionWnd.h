// The column of five large buttons beside the login window: new account, a second message,
// options, credits and replays.
#pragma once

#include "KtWnd.h"

class KtButton;
class KtWndPaintKey;
class UTexture;

class KWINDOW_API KtLoginFunctionWnd : public KtWnd {
    DECLARE_CLASS(KtLoginFunctionWnd, KtWnd, 0, KWindow)
public:
    enum : INT {
        NewAccountButtonID = (INT)0xaff12012,
        MessageButtonID = (INT)0xaff12015,
        OptionButtonID = (INT)0xaff12011,
        CreditButtonID = (INT)0xaff12014,
        ReplayButtonID = (INT)0xaff12016,
    };

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    // What the paint reads, for the paint cache (KtWndPaintCache).
    UBOOL AddPaintKey(KtWndPaintKey& key);

    virtual INT OnNewAccountBtnClick();
    virtual INT OnOptionBtnClick();
    virtual INT OnCreditBtnClick();
    virtual INT OnMessageBtnClick();
    virtual INT OnReplayBtnClick();

    KtButton* GetButton(INT index) const { return index >= 0 && index < 5 ? m_pButtons[index] : nullptr; }

private:
    UTexture* m_pBackTex = nullptr;
    KtButton* m_pButtons[5] = {};
};
