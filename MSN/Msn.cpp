#include "Msn.h"

#include "DispatchProcess.h"
#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "MsnWndEvents.h"
#include "NotificationProcess.h"
#include "OutputDevice.h"
#include "SwitchboardSession.h"
#include "XMLUIManager.h"

namespace {

const TCHAR* const AlarmSounds[] = {u"MessengerSound.online", u"MessengerSound.type", u"MessengerSound.newemail"};

} // namespace

Msn::Msn(MsnWndEvents* window)
    : m_pWindow(window), m_InitialStatus(u"NLN"), m_pFriendLists(new FriendLists), m_pMyFriend(new MsnFriend)
{
    KModule().Messenger = this;
}

Msn::~Msn()
{
    if (KModule().Messenger == this) KModule().Messenger = nullptr;
    // The sessions go without a word to the servers: the sockets close.
    TArray<SwitchboardSession*> sessions;
    m_Switchboards.GenerateValueArray(sessions);
    m_Switchboards.Empty();
    for (SwitchboardSession* s : sessions) Process::Destroy(s);
    if (m_pDispatch) Process::Destroy(m_pDispatch);
    if (m_pNotification) Process::Destroy(m_pNotification);
    m_pDispatch = nullptr;
    m_pNotification = nullptr;
    delete m_pFriendLists;
    delete m_pMyFriend;
    m_pWindow = nullptr;
}

INT Msn::OnSocketConnect(SOCKET socket, LPARAM event)
{
    guard(Msn::OnSocketConnect);
    return Deliver([&]() -> INT {
        if (m_pDispatch && m_pDispatch->GetSocket() == socket) return m_pDispatch->OnConnectNotice(socket, event);
        if (m_pNotification && m_pNotification->GetSocket() == socket)
            return m_pNotification->OnConnectNotice(socket, event);
        if (SwitchboardSession* s = FindSwitchboardSession(socket)) return s->OnConnectNotice(socket, event);
        return 0;
    });
    unguard;
}

INT Msn::OnSocketEvent(SOCKET socket, LPARAM event)
{
    guard(Msn::OnSocketEvent);
    return Deliver([&]() -> INT {
        if (m_pDispatch && m_pDispatch->GetSocket() == socket) return m_pDispatch->OnReadNotice(socket, event);
        if (m_pNotification && m_pNotification->GetSocket() == socket)
            return m_pNotification->OnReadNotice(socket, event);
        if (SwitchboardSession* s = FindSwitchboardSession(socket)) return s->OnReadNotice(socket, event);
        return 0;
    });
    unguard;
}

INT Msn::Deliver(const std::function<INT()>& handle)
{
    ++m_nDelivering;
    INT result = 0;
    try {
        result = handle();
    } catch (...) {
        --m_nDelivering;
        throw;
    }
    // A client that its window let go of during the delivery goes now that nothing of it runs.
    if (--m_nDelivering == 0 && m_bDestroyPending) delete this;
    return result;
}

void Msn::Destroy(Msn* client)
{
    if (!client) return;
    if (client->m_nDelivering == 0) {
        delete client;
        return;
    }
    client->m_pWindow = nullptr;
    client->m_bDestroyPending = 1;
}

SwitchboardSession* Msn::FindSwitchboardSession(SOCKET socket) const
{
    if (socket == 0) return nullptr;
    SwitchboardSession* const* found = m_Switchboards.Find(socket);
    return found ? *found : nullptr;
}

MsnFriend* Msn::FindFriend(const FString& account) const { return m_pFriendLists->GetFL()->FindFriend(account); }

void Msn::Login(const FString& account, const FString& password)
{
    m_Account = account;
    m_Password = password;
    ConnectDispatchServer();
}

void Msn::Logout()
{
    if (m_pNotification) m_pNotification->Logout();
    m_SignedIn = 0;
}

FString Msn::GetStatus() const { return m_pNotification ? m_pNotification->GetStatus() : FString(); }

void Msn::ChangeStatus(const FString& status)
{
    if (m_pNotification) m_pNotification->ChangeStatus(status);
}

void Msn::ChangeNickname(const FString& nickname)
{
    if (m_pNotification) m_pNotification->ChangeNickname(nickname);
}

void Msn::AddFriend(const FString& account, INT allow)
{
    if (m_pNotification) m_pNotification->AddFriend(account, allow);
}

void Msn::SetBlock(const FString& account, INT block)
{
    if (m_pNotification) m_pNotification->SetBlock(account, block);
}

void Msn::RemoveFriend(const FString& account, INT block)
{
    if (m_pNotification) m_pNotification->RemoveFriend(account, block);
}

void Msn::MoveGroup(const MsnFriend& contact, INT oldGroup, INT newGroup)
{
    if (m_pNotification) m_pNotification->MoveGroup(contact, oldGroup, newGroup);
}

void Msn::AddGroup(const FString& name)
{
    if (m_pNotification) m_pNotification->AddGroup(name);
}

void Msn::RemoveGroup(INT groupId)
{
    if (m_pNotification) m_pNotification->RemoveGroup(groupId);
}

void Msn::RenameGroup(INT groupId, const FString& name)
{
    if (m_pNotification) m_pNotification->RenameGroup(groupId, name);
}

void Msn::RequestSwitchboard(const FString& account)
{
    if (m_pNotification) m_pNotification->RequestSwitchboard(account);
}

void Msn::CloseSwitchboardSession(SwitchboardSession* session)
{
    if (session) session->Close();
}

void Msn::PlayAlarmSound(INT kind)
{
    if (!GMsnSoundAlarm || kind < 0 || kind >= (INT)ARRAY_COUNT(AlarmSounds)) return;
    if (KConsoleServices::Get()) KConsoleServices::Get()->PlayConsoleSound(AlarmSounds[kind]);
}

void Msn::ConnectDispatchServer()
{
    guard(Msn::ConnectDispatchServer);
    // A session left from an earlier attempt (its connect failed, or it never got as far as its
    // redirect) makes way for the new one.
    if (m_pDispatch) Process::Destroy(m_pDispatch);
    m_pDispatch = new DispatchProcess(this, MsnServerAddress(), 1);
    if (!m_pDispatch->ConnectToServer()) NotifyError(u"930");
    unguard;
}

void Msn::ConnectNotificationServer(const MsnServerAddress& address)
{
    guard(Msn::ConnectNotificationServer);
    if (m_pNotification) Process::Destroy(m_pNotification);
    m_pNotification = new NotificationProcess(this, address, 1);
    if (!m_pNotification->ConnectToServer()) NotifyError(u"930");
    unguard;
}

void Msn::NotifyDispatchProcessEnd()
{
    if (m_pDispatch) Process::Destroy(m_pDispatch);
    m_pDispatch = nullptr;
}

void Msn::NotifyNotificationProcessEnd(const FString& reason)
{
    guard(Msn::NotifyNotificationProcessEnd);
    NotifySwitchboardSessionEnd();
    if (!m_pNotification) return;
    Process::Destroy(m_pNotification);
    m_pNotification = nullptr;
    m_SignedIn = 0;
    if (m_pWindow) m_pWindow->NotifyLogout(reason);
    unguard;
}

SwitchboardSession* Msn::CreateSwitchboardSession(const MsnServerAddress& address, const FString& sessionId)
{
    return new SwitchboardSession(this, address, sessionId);
}

void Msn::RegisterSwitchboardSession(SwitchboardSession* session)
{
    guard(Msn::RegisterSwitchboardSession);
    if (!session) return;
    if (!session->ConnectToServer()) {
        // A connect that cannot start leaves no socket to map: the session is freed at once.
        GWarn->Logf(u"Messenger: the conversation server %s:%d cannot be reached", *session->GetServerAddress().Host,
                    session->GetServerAddress().Port);
        Process::Destroy(session);
        return;
    }
    m_Switchboards.Set(session->GetSocket(), session);
    unguard;
}

void Msn::EndSwitchboardSession(SwitchboardSession* session)
{
    if (m_pWindow) m_pWindow->NotifySessionEnd(session);
    Process::Destroy(session);
}

void Msn::NotifySessionClosed(SOCKET socket)
{
    guard(Msn::NotifySessionClosed);
    SwitchboardSession* session = FindSwitchboardSession(socket);
    if (!session) return;
    m_Switchboards.Remove(socket);
    EndSwitchboardSession(session);
    unguard;
}

void Msn::NotifySessionFailed(SwitchboardSession* session)
{
    guard(Msn::NotifySessionFailed);
    NotifyError(u"930");
    for (auto it = TMap<SOCKET, SwitchboardSession*>::TIterator(m_Switchboards); it; ++it)
        if (it.Value() == session) {
            it.RemoveCurrent();
            EndSwitchboardSession(session);
            return;
        }
    unguard;
}

void Msn::NotifySwitchboardSessionEnd()
{
    guard(Msn::NotifySwitchboardSessionEnd);
    TArray<SwitchboardSession*> sessions;
    m_Switchboards.GenerateValueArray(sessions);
    m_Switchboards.Empty();
    for (SwitchboardSession* s : sessions) EndSwitchboardSession(s);
    unguard;
}

void Msn::NotifyLogin(const MsnFriend& own)
{
    *m_pMyFriend = own;
    m_SignedIn = 1;
    if (m_pWindow) m_pWindow->NotifyLogin(own);
}

void Msn::NotifyChangeNickname(const MsnFriend& own)
{
    *m_pMyFriend = own;
    if (m_pWindow) m_pWindow->NotifyChangeNickname(own);
}

void Msn::NotifyChangeNicknameFailed(const FString& /*command*/) {}

// The sessions' socket notices go to the game's window, where the game window's handler hands
// them back to this client.
HWND Msn::GetNoticeWindow() const { return KModule().GameWindow; }

void Msn::RaiseUIEvent(INT eventId, const FString& param) { XMLUIManager::RaiseUIEvent(eventId, param); }

void Msn::NotifyError(const FString& code)
{
    if (m_pWindow) m_pWindow->NotifyError(code);
}

void Msn::NotifyAddFriend(const MsnFriend& contact)
{
    if (m_pWindow) m_pWindow->NotifyAddFriend(contact);
}

void Msn::NotifyRemoveFriend(const FString& account)
{
    if (m_pWindow) m_pWindow->NotifyRemoveFriend(account);
}

void Msn::NotifyAddGroup(const MsnGroup& group)
{
    if (m_pWindow) m_pWindow->NotifyAddGroup(group);
}

void Msn::NotifyRefresh()
{
    m_pFriendLists->GetFL()->Sort();
    if (m_pWindow) m_pWindow->RefreshFriendTree();
}

void Msn::NotifyStatusChanged()
{
    if (m_pWindow && m_pWindow->HasFriendTreeRoot()) return;
    m_pFriendLists->GetFL()->Sort();
    if (m_pWindow) m_pWindow->RefreshFriendTree();
}

void Msn::NotifyInitialStatus(const MsnFriend& contact)
{
    m_pFriendLists->GetFL()->Sort();
    if (m_pWindow) m_pWindow->NotifyInitialStatus(contact);
}

void Msn::NotifyOnline(const MsnFriend& contact)
{
    m_pFriendLists->GetFL()->Sort();
    if (m_pWindow) m_pWindow->NotifyOnline(contact);
}

void Msn::NotifyOffline(const MsnFriend& contact)
{
    m_pFriendLists->GetFL()->Sort();
    if (m_pWindow) m_pWindow->NotifyOffline(contact);
}

void Msn::NotifyAddedByUser(const MsnFriend& contact)
{
    if (m_pWindow) m_pWindow->NotifyAddedByUser(contact);
}

void Msn::NotifyRemovedByUser(const FString& /*account*/) {}

void Msn::NotifyNewMail(const FString& sender)
{
    if (m_pWindow) m_pWindow->NotifyNewMail(sender);
}

TArray<SwitchboardSession*> Msn::SessionsOf(const FString& sessionId) const
{
    TArray<SwitchboardSession*> out;
    for (const auto& pair : m_Switchboards)
        if (pair.Value->GetSessionId() == sessionId) out.AddItem(pair.Value);
    return out;
}

void Msn::RaiseForSessions(const FString& sessionId, const std::function<void(SwitchboardSession*)>& raise)
{
    // The sessions of the id as they were when the report arrived, each only while it is still
    // mapped when its turn comes (a window's handler may end a session).
    for (SwitchboardSession* s : SessionsOf(sessionId))
        if (m_pWindow && m_Switchboards.FindKey(s)) raise(s);
}

void Msn::NotifySessionReady(const FString& sessionId)
{
    RaiseForSessions(sessionId, [&](SwitchboardSession* s) { m_pWindow->NotifySessionReady(s); });
}

void Msn::NotifyJoin(const FString& sessionId, const MsnFriend& contact)
{
    RaiseForSessions(sessionId, [&](SwitchboardSession* s) { m_pWindow->NotifyJoin(s, contact); });
}

void Msn::NotifyLeave(const FString& sessionId, const MsnFriend& contact)
{
    RaiseForSessions(sessionId, [&](SwitchboardSession* s) { m_pWindow->NotifyLeave(s, contact); });
}

void Msn::NotifyMessage(const FString& sessionId, const MsnFriend& sender, const MsnMessage& message)
{
    RaiseForSessions(sessionId, [&](SwitchboardSession* s) { m_pWindow->NotifyMessage(s, sender, message); });
}

void Msn::NotifyTyping(const FString& sessionId, const MsnFriend& sender)
{
    RaiseForSessions(sessionId, [&](SwitchboardSession* s) { m_pWindow->NotifyTyping(s, sender); });
}

void Msn::NotifyInvitation(const FString& sessionId, const MsnFriend& sender, const MsnMessage& message)
{
    RaiseForSessions(sessionId, [&](SwitchboardSession* s) { m_pWindow->NotifyInvitation(s, sender, message); });
}
