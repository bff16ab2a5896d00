#include "MessengerWnd.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtFrameCtrl.h"
#include "KtIcon.h"
#include "KtTabControl.h"
#include "LoginWnd.h"
#include "Msn.h"
#include "MsnGameText.h"
#include "MsnPanelPaint.h"
#include "MsnUtil.h"
#include "MsnWnd.h"
#include "QxFriend.h"
#include "QxFriendWnd.h"

IMPLEMENT_CLASS(MessengerWnd)

INT MessengerWnd::OnCreate() {
    guard(MessengerWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.Msn.msn_back", 1);
    using W = MessengerWnd;
    static const KtChildRow children[] = {
        // kind                          id            x   y   w    h    textures caption keep                        values
        {KtChild::FrameCtrl,             TitleBarID,   0,  0,  256, 20,  {},      -1,     KtKeep<&W::m_pTitleBar>,    {1, 0, 0}},
        {KtChild::Window<MsnWnd>,        0,            0,  48, 256, 353, {},      -1,     KtKeep<&W::m_pMsnWnd>},
        {KtChild::Window<QxFriendWnd>,   0,            0,  48, 256, 353, {},      -1,     KtKeep<&W::m_pQxFriendWnd>},
        {KtChild::Window<KtTabControl>,  TabControlID, 12, 25, 224, 41,  {},      -1,     KtKeep<&W::m_pTabControl>},
    };
    KtMakeChildren(*this, children);
    m_pFrameCtrl = m_pTitleBar;
    if (m_pTitleBar) m_nFrameCtrlID = TitleBarID;
    if (m_pTabControl) {
        const KtWnd* pages[2] = {m_pMsnWnd, m_pQxFriendWnd};
        const INT captions[2] = {996, 997};
        for (INT i = 0; i < 2; ++i)
            m_pTabControl->AddTabControl(*MsnGameText::SystemString(captions[i]), const_cast<KtWnd*>(pages[i]), 114, 23,
                                         u"QxUI_Tz3.Msn.msn_tab2", u"QxUI_Tz3.Msn.msn_tab1", 1, -1);
    }
    return 1;
    unguard;
}

INT MessengerWnd::OnDestroy() {
    // The window tree destroys the pages and the tab control.
    m_pMsnWnd = nullptr;
    m_pQxFriendWnd = nullptr;
    m_pTabControl = nullptr;
    m_pTitleBar = nullptr;
    return KtWnd::OnDestroy();
}

bool MessengerWnd::IsOlderVersion(const FString& version, const FString& than) {
    auto fields = [](const FString& text, QWORD out[4]) {
        const TCHAR* p = *text;
        for (INT i = 0; i < 4; ++i) {
            out[i] = 0;
            // Digits up to the next point; the value stops growing at a bound no version reaches.
            while (p && *p && *p != '.') {
                if (*p >= '0' && *p <= '9' && out[i] < 0xFFFFFFFFull) out[i] = out[i] * 10 + (QWORD)(*p - '0');
                ++p;
            }
            if (p && *p == '.') ++p;
        }
    };
    QWORD a[4], b[4];
    fields(version, a);
    fields(than, b);
    for (INT i = 0; i < 4; ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    return false;
}

void MessengerWnd::CheckMessengerVersion() {
    FString installed;
    Util::GetInstalledMessengerVersion(installed);
    GMsnOldVersion = IsOlderVersion(installed, RequiredVersion()) ? 1 : 0;
}

void MessengerWnd::ShowWindow() {
    guard(MessengerWnd::ShowWindow);
    CheckMessengerVersion();
    // Whether the window comes back from its icon, asked before the window's own showing hides
    // the icon.
    KtWnd* icon = UObject::IsValidObject(m_pIcon) ? m_pIcon : nullptr;
    const bool fromIcon = icon && icon->IsShowWindow(0);
    KtWnd::ShowWindow();
    if (m_pTabControl) m_pTabControl->RefreshTabWindows();
    // Shown again from its icon: the window stands where the icon stood, at its own size.
    if (fromIcon && TakeIconPlace()) icon->HideWindow();
    unguard;
}

void MessengerWnd::MaximizeWindow() {
    if (KConsoleServices* console = KConsoleServices::Get()) console->PlayInterfaceSound(5);
    ShowWindow();
    SetFocus();
}

const TCHAR* MessengerWnd::MiniIconOf(const FString& status) {
    static const struct {
        const TCHAR* Status;
        const TCHAR* Icon;
    } icons[] = {
        {u"NLN", u"QxUI_Tz3.Msn.msnminimumicon1"}, {u"BRB", u"QxUI_Tz3.Msn.msnminimumicon3"},
        {u"IDL", u"QxUI_Tz3.Msn.msnminimumicon3"}, {u"AWY", u"QxUI_Tz3.Msn.msnminimumicon3"},
        {u"LUN", u"QxUI_Tz3.Msn.msnminimumicon3"}, {u"BSY", u"QxUI_Tz3.Msn.msnminimumicon2"},
        {u"PHN", u"QxUI_Tz3.Msn.msnminimumicon2"}, {u"FLN", u"QxUI_Tz3.Msn.msnminimumicon4"},
        {u"HDN", u"QxUI_Tz3.Msn.msnminimumicon4"}, {u"", u"QxUI_Tz3.Msn.msnminiicon5"},
    };
    for (const auto& row : icons)
        if (status.Equals(row.Status)) return row.Icon;
    return nullptr;
}

void MessengerWnd::MinimizeWindow() {
    guard(MessengerWnd::MinimizeWindow);
    KtWnd::HideWindow();
    Msn* client = m_pMsnWnd ? m_pMsnWnd->GetMsn() : nullptr;
    const FString status = client ? client->GetStatus() : FString();
    KtIcon* icon = Cast<KtIcon>(UObject::IsValidObject(m_pIcon) ? m_pIcon : nullptr);
    if (!icon) return;
    if (const TCHAR* picture = MiniIconOf(status)) icon->SetIconEnable(picture, *MsnGameText::SystemString(999), 0);
    // A window hanging off the left edge keeps its icon on the screen.
    if (m_rect.position.x < 0) icon->MoveWindowEX(-m_rect.position.x, 0);
    icon->ShowWindow();
    icon->SetFocus();
    unguard;
}

bool MessengerWnd::IsMiniIconEnabled() const {
    const KtIcon* icon = Cast<KtIcon>(UObject::IsValidObject(m_pIcon) ? m_pIcon : nullptr);
    return icon && icon->IsTitleAbove() != 0;
}

void MessengerWnd::SetMiniIcon(const TCHAR* texture) {
    if (KtIcon* icon = Cast<KtIcon>(UObject::IsValidObject(m_pIcon) ? m_pIcon : nullptr))
        icon->SetIconEnable(texture, *MsnGameText::SystemString(999), 0);
}

INT MessengerWnd::OnPaint(KtGDevice* device) {
    guard(MessengerWnd::OnPaint);
    MsnPanelPaint::Clip(*this, device);
    if (m_pBackTex) device->DrawTexture(0, 20, 276, 28, 0, 0, 276, 28, m_pBackTex, 255, 1);
    if (IsMiniIconEnabled()) {
        Msn* client = m_pMsnWnd ? m_pMsnWnd->GetMsn() : nullptr;
        if (const TCHAR* picture = MiniIconOf(client ? client->GetStatus() : FString())) SetMiniIcon(picture);
    }
    MsnPanelPaint::End(device);
    return 1;
    unguard;
}

void MessengerWnd::SetFocus() {
    KtWnd::SetFocus();
    LoginWnd* login = m_pMsnWnd ? m_pMsnWnd->GetLoginWnd() : nullptr;
    if (login && login->IsShowWindow(0) && login->GetAccountEdit()) login->GetAccountEdit()->SetFocus();
}

void MessengerWnd::ResetMsnWnd() {
    if (m_pMsnWnd) m_pMsnWnd->Logout();
}

void MessengerWnd::AddQxFriend(QxFriend qxFriend) {
    if (m_pQxFriendWnd) m_pQxFriendWnd->AddFriend(qxFriend);
}

void MessengerWnd::UpdateQxFriend(QxFriend qxFriend) {
    if (m_pQxFriendWnd) m_pQxFriendWnd->UpdateFriend(qxFriend);
}

void MessengerWnd::RemoveQxFriend(QxFriend qxFriend) {
    if (m_pQxFriendWnd) m_pQxFriendWnd->RemoveFriend(qxFriend);
}

void MessengerWnd::ClearQxFriendWnd() {
    if (m_pQxFriendWnd) m_pQxFriendWnd->Clear();
}

void MessengerWnd::RefreshQxFriendList() {
    if (m_pQxFriendWnd) m_pQxFriendWnd->RefreshFriendList();
}

void MessengerWnd::ReceiveQxFriendMessage(INT kind, const TCHAR* friendName, const TCHAR* text) {
    if (m_pQxFriendWnd && friendName && text) m_pQxFriendWnd->ReceiveMessage(kind, friendName, text);
}
