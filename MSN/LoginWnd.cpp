#include "LoginWnd.h"

#include "KtButton.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtRouteTable.h"
#include "KtSize.h"
#include "KtTabCycle.h"
#include "MsnGameText.h"
#include "MsnPanelPaint.h"
#include "MsnWnd.h"

IMPLEMENT_CLASS(LoginWnd)

INT LoginWnd::OnCreate() {
    guard(LoginWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(MsnPanelPaint::BackTextureName(), 1);
    m_pLogoTex = LoadTexture(u"QxUI_Tz3.Msn.msnlogo", 1);
    using W = LoginWnd;
    static const KtChildRow children[] = {
        // kind             id               x   y    w    h   textures                                                                     caption  keep                           values
        {KtChild::EditBox, 0,               92, 131, 151, 17, {},                                                                           -1,      KtKeep<&W::m_pAccountEdit>,   {6, 1, 128, 1, 0}},
        {KtChild::EditBox, PasswordEditID,  92, 151, 151, 17, {},                                                                           -1,      KtKeep<&W::m_pPasswordEdit>,  {2, 1, 128, 1, 0}},
        {KtChild::Button,  LoginButtonID,   72, 176, 66,  21, {u"QxUI_Tz3.Button.SmallButton2", u"QxUI_Tz3.Button.SmallButton2_down"},  140,     KtKeep<&W::m_pLoginButton>},
        {KtChild::Button,  ClearButtonID,   142, 176, 66, 21, {u"QxUI_Tz3.Button.SmallButton2", u"QxUI_Tz3.Button.SmallButton2_down"},  141,     KtKeep<&W::m_pClearButton>},
        {KtChild::Button,  VersionButtonID, 72, 204, 134, 23, {u"QxUI_Tz3.Button.bigbutton3", u"QxUI_Tz3.Button.bigbutton3_down"},     995,     KtKeep<&W::m_pVersionButton>},
    };
    KtMakeChildren(*this, children);
    if (m_pAccountEdit) m_pAccountEdit->SetLimitedCharNum(AccountLimit);
    if (m_pPasswordEdit) m_pPasswordEdit->SetLimitedCharNum(PasswordLimit);
    // The version button stands outside the cycle.
    KtSetTabCycle({this, m_pAccountEdit, m_pPasswordEdit, m_pLoginButton, m_pClearButton});
    return 1;
    unguard;
}

INT LoginWnd::OnDestroy() {
    m_pAccountEdit = m_pPasswordEdit = nullptr;
    m_pLoginButton = m_pClearButton = m_pVersionButton = nullptr;
    return KtWnd::OnDestroy();
}

INT LoginWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = LoginWnd;
    static const KtRoute<W> routes[] = {
        // control id     event                 handler
        {LoginButtonID,   KtRoute<W>::AnyEvent, &W::OnLoginClick},
        {PasswordEditID,  KtRoute<W>::AnyEvent, &W::OnPasswordEvent},
        {ClearButtonID,   KtRoute<W>::AnyEvent, &W::OnClearClick},
        {VersionButtonID, KtRoute<W>::AnyEvent, &W::OnVersionClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT LoginWnd::OnPasswordEvent(INT event) {
    if (event == 1) OnLoginClick();
    return 1;
}

INT LoginWnd::OnLoginClick() {
    guard(LoginWnd::OnLoginClick);
    const TCHAR* account = m_pAccountEdit ? m_pAccountEdit->GetBuffer() : nullptr;
    const TCHAR* password = m_pPasswordEdit ? m_pPasswordEdit->GetBuffer() : nullptr;
    // The texts go straight to the tab window; nothing of them stays here once the boxes are
    // emptied.
    if (m_pOwner && account && password) m_pOwner->Login(FString(account), FString(password));
    OnClearClick();
    return 1;
    unguard;
}

INT LoginWnd::OnClearClick() {
    if (m_pAccountEdit) m_pAccountEdit->Clear();
    if (m_pPasswordEdit) m_pPasswordEdit->Clear();
    return 1;
}

INT LoginWnd::OnVersionClick() {
    HideWindow();
    if (m_pOwner) m_pOwner->ShowVersionWnd();
    return 1;
}

INT LoginWnd::OnPaint(KtGDevice* device) {
    guard(LoginWnd::OnPaint);
    MsnPanelPaint::Begin(*this, device, m_pBackTex);
    device->DrawTexture(95, 278, 142, 23, 0, 0, 142, 23, m_pLogoTex, 255, 1);
    const FString title = MsnGameText::SystemString(1003);
    KtSize size;
    KtGDevice::GetTextSize(size, *title);
    device->DrawTextW(appTrunc(m_rect.width) / 2 - size.width / 2, 109, MsnPanelPaint::TextColor, *title);
    device->DrawTextW(16, 134, MsnPanelPaint::TextColor, *MsnGameText::SystemString(1004));
    device->DrawTextW(16, 155, MsnPanelPaint::TextColor, *MsnGameText::SystemString(1005));
    MsnPanelPaint::End(device);
    return 1;
    unguard;
}
