#include "OptionWnd.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KtButton.h"
#include "KtCheckBox.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtFrameCtrl.h"
#include "KtOptionManager.h"
#include "KtRouteTable.h"
#include "Msn.h"
#include "MsnGameText.h"
#include "MsnPanelPaint.h"
#include "MsnWnd.h"

IMPLEMENT_CLASS(OptionWnd)

namespace {
const TCHAR* const GOptionSection = u"Msn";
const TCHAR* GOptionFile = KtOptionManager::FileName();
}  // namespace

const OptionWnd::FOption* OptionWnd::GetOptions() {
    static const FOption options[OptionCount] = {
        {u"LoginAlarm", &GMsnLoginAlarm, 987},   {u"MessageAlarm", &GMsnMessageAlarm, 988},
        {u"NewEMailAlarm", &GMsnNewEMailAlarm, 989}, {u"SoundAlarm", &GMsnSoundAlarm, 990},
        {u"DontDisturb", &GMsnDontDisturb, 991}, {u"HideAll", &GMsnHideAll, 992},
    };
    return options;
}

void OptionWnd::LoadSavedOptions() {
    if (!GConfig) return;
    const FOption* options = GetOptions();
    for (INT i = 0; i < OptionCount; ++i) {
        INT value = 0;
        if (GConfig->GetInt(GOptionSection, options[i].Key, value, GOptionFile)) *options[i].Global = value != 0 ? 1 : 0;
    }
}

INT OptionWnd::OnCreate() {
    guard(OptionWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.Msn.msn_optionback2", 1);
    using W = OptionWnd;
    static const KtChildRow children[] = {
        // kind              id                   x   y    w    h   textures                                                                   caption  keep                                 values
        {KtChild::FrameCtrl, TitleBarID,          0,  0,   256, 20, {},                                                                        -1,      KtKeep<&W::m_pTitleBar>,            {1, 0, 0}},
        {KtChild::EditBox,   NicknameEditID,      18, 52,  220, 16, {},                                                                        -1,      KtKeep<&W::m_pNicknameEdit>,        {0, 1, 264, 0, 0}},
        {KtChild::Button,    AddGroupButtonID,    16, 103, 76,  23, {u"QxUI_tz3.button.btn1_normal", u"QxUI_tz3.button.btn1_normalon"},   984,     KtKeep<&W::m_pAddGroupButton>},
        {KtChild::Button,    RenameGroupButtonID, 91, 103, 76,  23, {u"QxUI_tz3.button.btn1_normal", u"QxUI_tz3.button.btn1_normalon"},   985,     KtKeep<&W::m_pRenameGroupButton>},
        {KtChild::Button,    RemoveGroupButtonID, 166, 103, 76, 23, {u"QxUI_tz3.button.btn1_normal", u"QxUI_tz3.button.btn1_normalon"},   986,     KtKeep<&W::m_pRemoveGroupButton>},
        {KtChild::CheckBox,  0,                   20, 156, 250, 20, {},                                                                        987,     KtKeepAt<&W::m_pCheckBoxes, 0>,     {0, 0, 0}},
        {KtChild::CheckBox,  0,                   20, 175, 250, 20, {},                                                                        988,     KtKeepAt<&W::m_pCheckBoxes, 1>,     {0, 0, 0}},
        {KtChild::CheckBox,  0,                   20, 194, 250, 20, {},                                                                        989,     KtKeepAt<&W::m_pCheckBoxes, 2>,     {0, 0, 0}},
        {KtChild::CheckBox,  0,                   20, 213, 250, 20, {},                                                                        990,     KtKeepAt<&W::m_pCheckBoxes, 3>,     {0, 0, 0}},
        {KtChild::CheckBox,  0,                   20, 232, 250, 20, {},                                                                        991,     KtKeepAt<&W::m_pCheckBoxes, 4>,     {0, 0, 0}},
        {KtChild::CheckBox,  0,                   20, 251, 250, 30, {},                                                                        992,     KtKeepAt<&W::m_pCheckBoxes, 5>,     {0, 0, 200}},
        {KtChild::Button,    OKButtonID,          50, 289, 76,  23, {u"QxUI_Tz3.Button.Btn1_Normal", u"QxUI_Tz3.Button.Btn1_NormalOn"},   140,     KtKeep<&W::m_pOKButton>},
        {KtChild::Button,    CancelButtonID,      130, 289, 76, 23, {u"QxUI_Tz3.Button.Btn1_Normal", u"QxUI_Tz3.Button.Btn1_NormalOn"},   141,     KtKeep<&W::m_pCancelButton>},
    };
    KtMakeChildren(*this, children);
    m_pFrameCtrl = m_pTitleBar;
    if (m_pTitleBar) m_nFrameCtrlID = TitleBarID;
    return 1;
    unguard;
}

INT OptionWnd::OnDestroy() {
    m_pTitleBar = nullptr;
    m_pNicknameEdit = nullptr;
    m_pAddGroupButton = m_pRenameGroupButton = m_pRemoveGroupButton = m_pOKButton = m_pCancelButton = nullptr;
    for (KtCheckBox*& box : m_pCheckBoxes) box = nullptr;
    return KtWnd::OnDestroy();
}

INT OptionWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = OptionWnd;
    static const KtRoute<W> routes[] = {
        // control id         event                 handler
        {AddGroupButtonID,    KtRoute<W>::AnyEvent, &W::OnAddGroupBtn},
        {RenameGroupButtonID, KtRoute<W>::AnyEvent, &W::OnRenameGroupBtn},
        {RemoveGroupButtonID, KtRoute<W>::AnyEvent, &W::OnRemoveGroupBtn},
        {OKButtonID,          KtRoute<W>::AnyEvent, &W::SaveOptions},
        {CancelButtonID,      KtRoute<W>::AnyEvent, &W::OnCancelBtn},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT OptionWnd::OnAddGroupBtn() {
    if (m_pOwner) m_pOwner->ShowAddGroupDialog();
    return 1;
}

INT OptionWnd::OnRenameGroupBtn() {
    if (m_pOwner) m_pOwner->ShowRenameGroupDialog();
    return 1;
}

INT OptionWnd::OnRemoveGroupBtn() {
    if (m_pOwner) m_pOwner->ShowRemoveGroupDialog();
    return 1;
}

INT OptionWnd::OnCancelBtn() {
    HideWindow();
    return 1;
}

void OptionWnd::ShowWindow() {
    KtWnd::ShowWindow();
    LoadOptions();
}

void OptionWnd::LoadOptions() {
    guard(OptionWnd::LoadOptions);
    if (m_pNicknameEdit) {
        m_pNicknameEdit->Clear();
        // The own record is set at sign-in; before it the account is empty.
        if (m_pClient && !m_pClient->GetMyFriend().GetAccount().IsEmpty()) {
            MsnFriend own = m_pClient->GetMyFriend();
            m_pNicknameEdit->AddString(*own.GetDecodedNickname(), 0);
        }
    }
    const FOption* options = GetOptions();
    for (INT i = 0; i < OptionCount; ++i)
        if (m_pCheckBoxes[i]) m_pCheckBoxes[i]->SetChecked(*options[i].Global);
    unguard;
}

INT OptionWnd::SaveOptions() {
    guard(OptionWnd::SaveOptions);
    const TCHAR* nickname = m_pNicknameEdit ? m_pNicknameEdit->GetBuffer() : nullptr;
    if (nickname && m_pClient) m_pClient->ChangeNickname(FString(nickname));
    const FOption* options = GetOptions();
    for (INT i = 0; i < OptionCount; ++i)
        if (m_pCheckBoxes[i]) *options[i].Global = m_pCheckBoxes[i]->IsChecked() ? 1 : 0;
    if (GConfig)
        for (INT i = 0; i < OptionCount; ++i) GConfig->SetInt(GOptionSection, options[i].Key, *options[i].Global, GOptionFile);
    HideWindow();
    return 1;
    unguard;
}

INT OptionWnd::OnPaint(KtGDevice* device) {
    guard(OptionWnd::OnPaint);
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    MsnPanelPaint::Begin(*this, device, m_pBackTex, 0, 20, w, h);
    device->DrawTextW(22, 31, MsnPanelPaint::TextColor, *MsnGameText::SystemString(1009));
    device->DrawTextW(22, 82, MsnPanelPaint::TextColor, *MsnGameText::SystemString(1010));
    device->DrawTextW(22, 135, MsnPanelPaint::TextColor, *MsnGameText::SystemString(1011));
    MsnPanelPaint::End(device);
    return 1;
    unguard;
}
