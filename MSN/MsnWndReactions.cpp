// The messenger page's reactions to the client's events: sign-in, errors, sign-out by the
// service, the own nickname, the contact tree and the alarms of presence and e-mail.
#include "MsnWnd.h"

#include "AlarmWnd.h"
#include "ChatWnd.h"
#include "LoadingWnd.h"
#include "LoginWnd.h"
#include "VersionWnd.h"
#include "EngineGlobals.h"
#include "FriendLists.h"
#include "KtTVItem.h"
#include "MessengerWnd.h"
#include "Msn.h"
#include "MsnContactDialogs.h"
#include "MsnGameText.h"
#include "MsnTree.h"
#include "MsnTreeCtrl.h"

MessengerWnd* MsnWnd::GetMainWnd() const { return Cast<MessengerWnd>(GetParentWnd()); }

// Asked before a status change refreshes the tree. A page without a tree control, a control
// without a tree and a tree without a root all count as "no root".
bool MsnWnd::HasFriendTreeRoot() const {
    MsnTree* tree = m_pTreeCtrl ? m_pTreeCtrl->GetMsnTree() : nullptr;
    return tree && tree->GetRoot();
}

// The signed-in controls are shown before the own record is stored. The paint change is noted
// last, so the next painting finds the new record.
void MsnWnd::NotifyLogin(MsnFriend own) {
    guard(MsnWnd::NotifyLogin);
    FDelivery delivery(*this);
    ShowSignedInMembers();
    m_MyFriend = own;
    NotePaintChange();
    unguard;
}

void MsnWnd::NotifyError(FString code) {
    guard(MsnWnd::NotifyError);
    FDelivery delivery(*this);
    // Service codes that have a message of their own. BackToLogin marks the failures that end a
    // sign-in: 911 and 930 are also the codes the notification session reports for a refused
    // ticket and an unreachable server.
    static const struct {
        const TCHAR* Code;
        INT Message;
        bool BackToLogin;
    } errors[] = {
        {u"201", 1341, false}, {u"205", 1341, false}, {u"207", 1342, false},
        {u"911", 1343, true},  {u"930", 1344, true},
    };
    for (const auto& error : errors) {
        // A code outside the table passes through the loop without dialog or page change. Code
        // 207, for example, shows message 1342 and leaves the page as it is, while 911 shows 1343
        // and then goes back to the login page.
        if (!code.Equals(error.Code)) continue;
        ShowMessageDialog(error.Message);
        if (error.BackToLogin) BackToLoginWnd();
        return;
    }
    unguard;
}

void MsnWnd::NotifyLogout(FString reason) {
    guard(MsnWnd::NotifyLogout);
    FDelivery delivery(*this);
    Clear();
    MessengerWnd* main = GetMainWnd();
    // With the mini icon enabled, only the icon changes here. The pages are switched only when the
    // main window is shown instead.
    if (main && main->IsMiniIconEnabled()) {
        main->SetMiniIcon(u"QxUI_Tz3.Msn.msnminiicon5");
    } else if (main && main->IsShowWindow(0)) {
        if (m_pVersionWnd) m_pVersionWnd->HideWindow();
        if (m_pLoadingWnd) m_pLoadingWnd->HideWindow();
        if (m_pTreeCtrl) m_pTreeCtrl->HideWindow();
        HideTaskWndMember();
        for (MsnContactDialog* dialog : m_pDialogs)
            if (dialog) dialog->HideWindow();
        // Hidden together with the other pages first; the reason check below may show it again, so
        // that check has to stay after this block.
        if (m_pAlarmWnd) m_pAlarmWnd->HideWindow();
        HideButtons();
        if (m_pLoginWnd) m_pLoginWnd->ShowWindow();
    }
    if (!m_pAlarmWnd) return;
    // Only these two reasons raise an alarm. With any other reason, such as an empty one, the
    // sign-out stays silent.
    if (reason.Equals(u"OTH")) {
        m_pAlarmWnd->SetKind(AlarmWnd::ALARM_SignedInElsewhere);
        m_pAlarmWnd->ShowWindow();
    } else if (reason.Equals(u"SSD")) {
        m_pAlarmWnd->SetKind(AlarmWnd::ALARM_ServerDown);
        m_pAlarmWnd->ShowWindow();
    }
    unguard;
}

void MsnWnd::NotifyChangeNickname(MsnFriend own) {
    FDelivery delivery(*this);
    m_MyFriend = own;
    NotePaintChange();
}

void MsnWnd::RefreshFriendTree() {
    guard(MsnWnd::RefreshFriendTree);
    FDelivery delivery(*this);
    if (!m_pTreeCtrl || !m_pMsn) return;
    FriendLists* lists = m_pMsn->GetFriendLists();
    // The own record and the lists go in before Rebuild, which makes the items from them.
    m_pTreeCtrl->SetMyFriend(m_pMsn->GetMyFriend());
    m_pTreeCtrl->SetLists(lists->GetGroups(), lists->GetFL(), lists->GetBL());
    m_pTreeCtrl->Rebuild();
    unguard;
}

void MsnWnd::NotifyAddFriend(MsnFriend contact) {
    FDelivery delivery(*this);
    if (m_pTreeCtrl) m_pTreeCtrl->AddFriendItem(contact);
}

void MsnWnd::NotifyRemoveFriend(FString account) {
    FDelivery delivery(*this);
    if (m_pTreeCtrl) m_pTreeCtrl->RemoveFriend(account);
}

void MsnWnd::NotifyAddGroup(MsnGroup group) {
    FDelivery delivery(*this);
    if (m_pTreeCtrl) m_pTreeCtrl->AddGroupItem(group);
}

void MsnWnd::RefreshGroupOf(const MsnFriend& contact) {
    if (!m_pTreeCtrl) return;
    m_pTreeCtrl->RefreshFriend(contact);
}

void MsnWnd::NotifyInitialStatus(MsnFriend contact) {
    FDelivery delivery(*this);
    RefreshGroupOf(contact);
}

void MsnWnd::NotifyOnline(MsnFriend contact) {
    guard(MsnWnd::NotifyOnline);
    FDelivery delivery(*this);
    MsnTree* tree = m_pTreeCtrl ? m_pTreeCtrl->GetMsnTree() : nullptr;
    // Looked up before the group is rebuilt: a contact new to the tree announces itself.
    KtTVItem* item = tree ? MsnTreeCtrl::FindFriendItem(contact.GetAccount(), tree->GetRoot()) : nullptr;
    RefreshGroupOf(contact);
    // Only a real arrival raises the alarm: a contact without an item in the tree, or one whose
    // previous status was FLN. A listed contact going from AWY to NLN refreshes its group and chat
    // windows but shows nothing. The item is merely tested for null here, because the refresh
    // above may have replaced it.
    if ((!item || contact.GetPrevStatus().Equals(u"FLN")) && GMsnLoginAlarm && m_pAlarmWnd) {
        m_pAlarmWnd->SetLoginAlarm(contact);
        m_pAlarmWnd->ShowWindow();
    }
    RefreshChatWndsWith(contact.GetAccount());
    unguard;
}

void MsnWnd::NotifyOffline(MsnFriend contact) {
    FDelivery delivery(*this);
    RefreshGroupOf(contact);
    RefreshChatWndsWith(contact.GetAccount());
}

void MsnWnd::NotifyAddedByUser(MsnFriend contact) {
    FDelivery delivery(*this);
    // While the user is not to be disturbed or is not signed in, the notice is dropped; this
    // method keeps nothing to ask later.
    if (!GMsnDontDisturb && IsSignedIn()) ShowAddedConfirmDialog(contact);
}

void MsnWnd::NotifyNewMail(FString sender) {
    FDelivery delivery(*this);
    if (!GMsnNewEMailAlarm || !m_pAlarmWnd) return;
    m_pAlarmWnd->SetNewEMailAlarm(sender);
    m_pAlarmWnd->ShowWindow();
}
