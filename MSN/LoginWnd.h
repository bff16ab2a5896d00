// The messenger's sign-in panel: the account and password boxes, the sign-in, clear and version
// buttons. A sign-in hands both texts to the messenger tab window and empties the boxes; the
// panel keeps no copy of the password.
#pragma once

#include "KtWnd.h"

class KtButton;
class KtEditBox;
class MsnWnd;
class UTexture;

class KWINDOW_API LoginWnd : public KtWnd {
    DECLARE_CLASS(LoginWnd, KtWnd, 0, KWindow)
public:
    enum : INT { PasswordEditID = 2646, LoginButtonID = 2569, ClearButtonID = 2570, VersionButtonID = 2571 };
    enum : INT { AccountLimit = 100, PasswordLimit = 16 };

    LoginWnd() = default;
    explicit LoginWnd(MsnWnd* owner) : m_pOwner(owner) {}

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    // Both boxes holding text: MsnWnd::Login with them. The boxes are emptied in every case.
    virtual INT OnLoginClick();
    virtual INT OnClearClick();
    virtual INT OnVersionClick();
    // Enter (event 1) signs in; the box's other events are taken and ignored.
    virtual INT OnPasswordEvent(INT event);

    KtEditBox* GetAccountEdit() const { return m_pAccountEdit; }
    KtEditBox* GetPasswordEdit() const { return m_pPasswordEdit; }

private:
    KtEditBox* m_pAccountEdit = nullptr;
    KtEditBox* m_pPasswordEdit = nullptr;
    KtButton* m_pLoginButton = nullptr;
    KtButton* m_pClearButton = nullptr;
    KtButton* m_pVersionButton = nullptr;
    MsnWnd* m_pOwner = nullptr;
    UTexture* m_pBackTex = nullptr;
    UTexture* m_pLogoTex = nullptr;
};
