// The messenger page's conversations: it opens a window when the user asks for one, binds a
// conversation session to a window when the session starts or its first message arrives, routes
// every later event of the session to that window, pools closed windows for reuse and closes
// them.
#include "MsnWnd.h"

#include "AlarmWnd.h"
#include "ChatWnd.h"
#include "EngineGlobals.h"
#include "FriendList.h"
#include "FriendLists.h"
#include "KConsoleServices.h"
#include "KtConsole.h"
#include "KtTVItem.h"
#include "Msn.h"
#include "MsnTree.h"
#include "MsnTreeCtrl.h"
#include "SwitchboardSession.h"
#include "Task.h"
#include "TaskWnd.h"

namespace {
// The item kind of a contact in the contact tree.
constexpr INT ContactItemKind = 3;
}  // namespace

// ---- Containers ----

ChatWnd* MsnWnd::SessionWnd(SwitchboardSession* session) const {
    return session ? m_SessionWnds.FindRef(session->GetSessionId()) : nullptr;
}

ChatWnd* MsnWnd::FindChatWnd(const FString& account) const {
    TArray<ChatWnd*> windows;
    m_ChatWnds.MultiFind(account, windows);
    for (ChatWnd* window : windows)
        if (window && !window->IsGroup()) return window;
    return nullptr;
}

ChatWnd* MsnWnd::GetIdleChatWnd() const {
    for (ChatWnd* window : m_IdleChatWnds)
        if (window && !window->IsInUse()) return window;
    return nullptr;
}

ChatWnd* MsnWnd::MakeChatWnd(const FString& account, SwitchboardSession* session) {
    guard(MsnWnd::MakeChatWnd);
    KtWnd* root = KConsoleServices::GetRoot();
    if (!root) return nullptr;
    if (m_nChatWndCount >= MaxChatWnds) {
        GWarn->Logf(NAME_Warning, u"MsnWnd: the conversation with %s is refused: %d conversations are open", *account,
                    m_nChatWndCount);
        return nullptr;
    }
    const INT x = 200 + appRand() % 200, y = 150 + appRand() % 150;
    const KtChildPlace place{0, x, y, 256, 401, 0x2002};
    ChatWnd* window = session ? root->MakeChild<ChatWnd>(place, this, m_pMsn, session, m_MyFriend)
                              : root->MakeChild<ChatWnd>(place, this, m_pMsn, account, m_MyFriend);
    if (window) ++m_nChatWndCount;
    return window;
    unguard;
}

void MsnWnd::ShowTaskWnd() {
    guard(MsnWnd::ShowTaskWnd);
    if (!m_pTaskWnd) {
        KtWnd* root = KConsoleServices::GetRoot();
        if (root) m_pTaskWnd = root->MakeChild<TaskWnd>(KtChildPlace{0, GJovScreenX - 172, GJovScreenY - 282, 172, 132, 0x4002});
    }
    if (m_pTaskWnd) m_pTaskWnd->ShowWindow();
    unguard;
}

void MsnWnd::HideTaskWndMember() {
    if (m_pTaskWnd) m_pTaskWnd->HideWindow();
}

void MsnWnd::FlashTask(ChatWnd* window, INT flash) {
    // The window's own task: a window without a session yet, or any more, has one too.
    if (!m_pTaskWnd || !window) return;
    if (Task* task = m_pTaskWnd->FindTask(window)) task->SetFlash(flash);
}

void MsnWnd::PutAwayChatWnds(bool hideTaskWnd) {
    TArray<ChatWnd*> windows;
    m_ChatWnds.GenerateValueArray(windows);
    for (ChatWnd* window : windows) {
        if (!window) continue;
        window->Clear();
        m_IdleChatWnds.AddUniqueItem(window);
        window->HideWindow();
    }
    m_ChatWnds.Empty();
    m_SessionWnds.Empty();
    if (m_pTaskWnd) {
        m_pTaskWnd->Clear();
        if (hideTaskWnd) m_pTaskWnd->HideWindow();
    }
}

void MsnWnd::ShowOpenChatWnds() {
    for (const auto& pair : m_ChatWnds)
        if (pair.Value && !pair.Value->IsHidden()) pair.Value->ShowWindow();
    if (m_pTaskWnd && m_pTaskWnd->GetTaskCount() > 0) m_pTaskWnd->ShowWindow();
}

void MsnWnd::HideOpenChatWnds() {
    for (const auto& pair : m_ChatWnds)
        if (pair.Value) pair.Value->HideWindow();
}

void MsnWnd::HideIdleChatWnds() {
    for (ChatWnd* window : m_IdleChatWnds)
        if (window) window->HideWindow();
}

void MsnWnd::UnregisterChatWnds() {
    KtWnd* root = KConsoleServices::GetRoot();
    if (!root) return;
    TArray<ChatWnd*> windows;
    m_ChatWnds.GenerateValueArray(windows);
    // A window the root has destroyed already (it lets its children go one by one) is skipped.
    for (ChatWnd* window : windows)
        if (window && UObject::IsValidObject(window) && window->GetHandle()) root->UnRegisterChildWindow(window->GetHandle());
}

void MsnWnd::RefreshChatWndsWith(const FString& account) {
    for (const auto& pair : m_ChatWnds)
        if (pair.Value && pair.Value->HasFriend(account)) pair.Value->RefreshFriends();
}

void MsnWnd::ForgetSession(ChatWnd* window, SwitchboardSession* session) {
    if (window) window->ForgetSession();
    // The window's task keeps no pointer to the session that goes.
    if (window && m_pTaskWnd) m_pTaskWnd->SetTaskSession(nullptr, window);
    if (session) m_SessionWnds.Remove(session->GetSessionId());
}

// ---- Opening and closing ----

void MsnWnd::OpenChatWnd(MsnFriend contact) {
    guard(MsnWnd::OpenChatWnd);
    ShowTaskWnd();
    const FString& account = contact.GetAccount();
    const FString title = contact.GetDecodedNickname();
    if (ChatWnd* window = FindChatWnd(account)) {
        window->SetWindowTitle(*title);
        window->SetAccount(account);
        window->SetInUse(1);
        window->ShowWindow();
        window->SetFocus();
        FlashTask(window, 0);
        return;
    }
    ChatWnd* window = GetIdleChatWnd();
    if (!window) window = MakeChatWnd(account, nullptr);
    if (!window) return;
    m_ChatWnds.Add(account, window);
    window->SetWindowTitle(*title);
    window->SetAccount(account);
    window->SetInUse(1);
    window->ShowWindow();
    window->SetFocus();
    // The contact's join binds the coming session to this window; the lines typed meanwhile
    // wait for it (one conversation server per window).
    if (m_pMsn) {
        m_pMsn->RequestSwitchboard(account);
        window->NoteSessionRequested();
    }
    unguard;
}

INT MsnWnd::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) {
    guard(MsnWnd::OnLButtonDblClick);
    MsnTree* tree = m_pTreeCtrl ? m_pTreeCtrl->GetMsnTree() : nullptr;
    KtTVItem* item = tree ? tree->FindItemAt((INT)(SWORD)wParam, (INT)(SWORD)lParam, tree->GetRoot()) : nullptr;
    if (!item || item->m_nOwnerKind != ContactItemKind || !m_pMsn) return 1;
    MsnFriend* contact = m_pMsn->FindFriend(FString(item->m_szText3));
    if (contact && !contact->GetStatus().Equals(u"FLN")) OpenChatWnd(*contact);
    return 1;
    unguard;
}

void MsnWnd::CloseChatWnd(ChatWnd* window) {
    guard(MsnWnd::CloseChatWnd);
    if (!window) return;
    if (SwitchboardSession* session = window->GetSession()) {
        m_SessionWnds.Remove(session->GetSessionId());
        if (m_pMsn) m_pMsn->CloseSwitchboardSession(session);
    }
    m_ChatWnds.RemovePair(window->GetAccount(), window);
    if (m_pTaskWnd) {
        m_pTaskWnd->RemoveTask(window);
        if (m_pTaskWnd->GetTaskCount() == 0) m_pTaskWnd->HideWindow();
    }
    window->Clear();
    m_IdleChatWnds.AddUniqueItem(window);
    unguard;
}

void MsnWnd::SetInvisible() {
    guard(MsnWnd::SetInvisible);
    if (m_pMsn) m_pMsn->ChangeStatus(u"HDN");
    // The sessions stay open: a later message finds no window and opens one again.
    PutAwayChatWnds(true);
    unguard;
}

// ---- Session events ----

void MsnWnd::DeliverMessage(ChatWnd* window, const MsnFriend& contact, const MsnMessage& message) {
    if (message.GetType() == MSG_TEXT)
        window->ReceiveInstantMessage(contact, message);
    else if (message.GetType() == MSG_INVITE)
        window->ReceiveInvitation(contact, message);
}

void MsnWnd::OpenChatWndForMessage(SwitchboardSession* session, MsnFriend contact, MsnMessage message) {
    guard(MsnWnd::OpenChatWndForMessage);
    if (!session) return;
    ShowTaskWnd();
    const FString& account = contact.GetAccount();
    const FString title = contact.GetDecodedNickname();
    ChatWnd* window = FindChatWnd(account);
    if (window && session->GetParticipantCount() <= 1) {
        window->SetWindowTitle(*title);
        window->SetAccount(account);
        window->SetInUse(1);
        window->SetSession(session);
        if (m_pTaskWnd) m_pTaskWnd->SetTaskSession(session, window);
        if (!window->IsShowWindow(0)) FlashTask(window, 1);
    } else {
        window = GetIdleChatWnd();
        if (window) {
            window->SetSession(session);
        } else if ((window = MakeChatWnd(account, session)) != nullptr) {
            window->SendWarningMessage();
        }
        if (!window) {
            // No window for it: the conversation is refused, not left open without one.
            if (m_pMsn) m_pMsn->CloseSwitchboardSession(session);
            return;
        }
        m_ChatWnds.Add(account, window);
        window->SetWindowTitle(*title);
        window->SetAccount(account);
        window->SetInUse(1);
        window->SetRoster();
        // The window waits in the task bar.
        window->HideWindow();
        if (m_pTaskWnd) m_pTaskWnd->AddTask(session, window, 1);
        if (GMsnMessageAlarm && m_pAlarmWnd) {
            m_pAlarmWnd->SetMessageAlarm(contact, message, window);
            m_pAlarmWnd->ShowWindow();
        }
    }
    m_SessionWnds.Set(session->GetSessionId(), window);
    DeliverMessage(window, contact, message);
    unguard;
}

void MsnWnd::NotifyMessage(SwitchboardSession* session, MsnFriend sender, MsnMessage message) {
    guard(MsnWnd::NotifyMessage);
    FDelivery delivery(*this);
    if (!session) return;
    ChatWnd* window = SessionWnd(session);
    if (!window) {
        OpenChatWndForMessage(session, sender, message);
        return;
    }
    DeliverMessage(window, sender, message);
    if (!window->IsShowWindow(0)) FlashTask(window, 1);
    unguard;
}

void MsnWnd::NotifyInvitation(SwitchboardSession* session, MsnFriend sender, MsnMessage message) {
    // Invitations travel the message path: the message's type picks the window's operation.
    NotifyMessage(session, sender, message);
}

void MsnWnd::NotifyTyping(SwitchboardSession* session, MsnFriend sender) {
    FDelivery delivery(*this);
    if (ChatWnd* window = SessionWnd(session)) window->ShowTyping(sender);
}

void MsnWnd::NotifySessionReady(SwitchboardSession*) {
    // A window is bound to a session by the first join or the first message.
}

void MsnWnd::NotifyJoin(SwitchboardSession* session, MsnFriend contact) {
    guard(MsnWnd::NotifyJoin);
    FDelivery delivery(*this);
    if (!session) return;
    if (ChatWnd* window = SessionWnd(session)) {
        window->AddJoinNotice(contact);
        window->SetRoster();
        if (m_pTaskWnd) m_pTaskWnd->AddTask(session, window, 0);
        window->SendWarningMessage();
        return;
    }
    // The invited contact answered a session that this side asked for.
    ChatWnd* window = FindChatWnd(contact.GetAccount());
    if (!window) return;
    m_SessionWnds.Set(session->GetSessionId(), window);
    window->SetSession(session);
    window->SetRoster();
    if (m_pTaskWnd) {
        m_pTaskWnd->SetTaskSession(session, window);
        m_pTaskWnd->AddTask(session, window, 0);
    }
    unguard;
}

void MsnWnd::NotifyLeave(SwitchboardSession* session, MsnFriend contact) {
    guard(MsnWnd::NotifyLeave);
    FDelivery delivery(*this);
    ChatWnd* window = SessionWnd(session);
    if (!window) return;
    const TArray<MsnFriend> remaining = session->GetParticipants();
    if (remaining.Num() == 0) {
        // The window stays open under its account.
        ForgetSession(window, session);
        return;
    }
    if (window->GetAccount() == contact.GetAccount()) {
        m_ChatWnds.RemovePair(window->GetAccount(), window);
        m_ChatWnds.Add(remaining(0).GetAccount(), window);
        window->SetAccount(remaining(0).GetAccount());
    }
    window->AddLeaveNotice(contact);
    window->SetRoster();
    if (m_pTaskWnd) m_pTaskWnd->AddTask(session, window, 0);
    unguard;
}

void MsnWnd::NotifySessionEnd(SwitchboardSession* session) {
    FDelivery delivery(*this);
    if (ChatWnd* window = SessionWnd(session)) ForgetSession(window, session);
}
