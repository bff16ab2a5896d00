// The login window of the login screen: account name, password and (when the one-time password
// is used) the one-time password, with the help, login and quit buttons. It turns what the
// player typed into the account login request, or, once the server asked for it, into the
// card-key answer. Errors go to the message bar.
#pragma once

#include "KtWnd.h"

class KtButton;
class KtEditBox;
class KtWndPaintKey;
struct FQxSystemMsgData;
class UTexture;

class KWINDOW_API KtAuthWnd : public KtWnd {
    DECLARE_CLASS(KtAuthWnd, KtWnd, 0, KWindow)
public:
    enum : INT {
        AccountEditID = 0x1502,
        PasswordEditID = 0x1503,
        OneTimePasswordEditID = 0x112211f1,
        HelpButtonID = 0x112211f0,
        LoginButtonID = 0x1006,
        QuitButtonID = 0x1007,
        UnlockTimerID = (INT)0xaff12013,
        UnlockInterval = 5000,
        // The system message of the card-key prompt; its one number is the card-key number.
        CardKeyPromptMessage = 1237,
    };
    enum : DWORD { TextColor = 0xFFDCDCDC };
    // The help page of the one-time password, raised with UI event 1210.
    static const TCHAR* HelpPagePath() { return u"..\\Qxtext\\help_OTP.html"; }

    // After the window's own dispatch, the children's notifications go to their handlers.
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    // Empties the password and one-time-password boxes; the account stays.
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // What the paint reads, for the paint cache (KtWndPaintCache).
    UBOOL AddPaintKey(KtWndPaintKey& key);
    // The unlock timer releases the request lock; answers 1 for every id.
    INT OnTimer(INT timerId) override;

    virtual INT OnOneTimePasswordHelpBtnClick();
    virtual INT OnLoginBtnClick();
    virtual INT OnQuitBtnClick();
    virtual INT OnPasswordDone(INT event);
    virtual INT OnOneTimePasswordDone(INT event);

    // The server asks for the card-key answer to the prompt with that number: only the password
    // box stays, emptied and focused, for the answer.
    void SetCardKeyMode(INT cardKeyID, INT cardKeyNumber);
    // Back to the account step; both card-key values 0.
    void ClearCardKeyMode();
    // The card-key answer sent for a typed text: its decimal value when it is exactly four
    // digits, else -1.
    static INT CardKeyAnswer(const TCHAR* text);

    INT GetLoginStep() const { return m_nLoginStep; }
    INT GetCardKeyNumber() const { return m_nCardKeyNumber; }
    INT GetCardKeyID() const { return m_nCardKeyID; }
    INT IsRequestLocked() const { return m_bRequestLock; }
    KtEditBox* GetAccountEdit() const { return m_pAccountEdit; }
    KtEditBox* GetPasswordEdit() const { return m_pPasswordEdit; }
    KtEditBox* GetOneTimePasswordEdit() const { return m_pOneTimePasswordEdit; }

private:
    // Shows a system message in the message bar.
    static void ShowMessage(INT number);
    // Hides the one-time-password box and its help button when the one-time password is not used.
    void HideOneTimePasswordForm();
    // The labels the account step shows left of its boxes: two, or three with the one-time password.
    static INT LabelCount();
    // The card-key prompt's record in the system-message table, null when the table lacks it.
    static const FQxSystemMsgData* CardKeyPrompt();

    INT m_nLoginStep = 0;
    INT m_nCardKeyNumber = 0;
    INT m_nCardKeyID = 0;
    // The card-key steps begun, and the one in which the prompt was last asked for: the system
    // messages post a notice for a message they lack, so a missing prompt is asked for once a step.
    INT m_nCardKeySteps = 0;
    INT m_nPromptAskedIn = 0;
    UTexture* m_pBackTex = nullptr;
    KtEditBox* m_pAccountEdit = nullptr;
    KtEditBox* m_pPasswordEdit = nullptr;
    KtEditBox* m_pOneTimePasswordEdit = nullptr;
    KtButton* m_pHelpButton = nullptr;
    KtButton* m_pLoginButton = nullptr;
    KtButton* m_pQuitButton = nullptr;
    INT m_nUnlockTimer = 0;
    INT m_bRequestLock = 0;
};
