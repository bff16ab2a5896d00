// The messenger client: the one object between the messenger windows and the protocol
// sessions. It owns the dispatch, notification and conversation sessions, the contact store
// and the user's own record; it routes the socket notices of the game window to the session
// that owns the socket, forwards the windows' requests to the notification session, and
// passes the sessions' reports on to the messenger tab window (MsnWndEvents).
//
// Sessions report their own end from inside their handlers; the client then frees them
// through Process::Destroy, which waits until the handler has returned.
#pragma once

#include "FString.h"
#include "FriendLists.h"
#include "KWindowApi.h"
#include "MsnFriend.h"
#include "MsnGroup.h"
#include "MsnMessage.h"
#include "MsnServerAddress.h"
#include "MsnSocketNoticeTarget.h"
#include "ProcessOwner.h"
#include "TMap.h"
#include "WinSock.h"

#include <functional>

class DispatchProcess;
class MsnWndEvents;
class NotificationProcess;
class SwitchboardSession;

class KWINDOW_API Msn : public ProcessOwner, public MsnSocketNoticeTarget {
public:
    explicit Msn(MsnWndEvents* window);
    ~Msn() override;
    // Frees the client at once, or, when it is inside one of its socket notices (a window let go
    // of it from an event handler), once the notice has been handled; its window hears nothing
    // more from the moment of the call.
    static void Destroy(Msn* client);
    INT IsDelivering() const { return m_nDelivering; }
    Msn(const Msn&) = delete;
    Msn& operator=(const Msn&) = delete;

    // Message 0x50B and 0x50C of the game window, handed to the session that owns the socket;
    // 0 when none does. The client registers itself for them in the module state while it
    // lives (KModuleState::Messenger).
    INT OnSocketConnect(SOCKET socket, LPARAM event) override;
    INT OnSocketEvent(SOCKET socket, LPARAM event) override;

    // Requests of the windows. All but Login, Logout, GetStatus and CloseSwitchboardSession
    // do nothing while there is no notification session.
    void Login(const FString& account, const FString& password);
    void Logout();
    FString GetStatus() const;
    void ChangeStatus(const FString& status);
    void ChangeNickname(const FString& nickname);
    void AddFriend(const FString& account, INT allow);
    void SetBlock(const FString& account, INT block);
    void RemoveFriend(const FString& account, INT block);
    void MoveGroup(const MsnFriend& contact, INT oldGroup, INT newGroup);
    void AddGroup(const FString& name);
    void RemoveGroup(INT groupId);
    void RenameGroup(INT groupId, const FString& name);
    void RequestSwitchboard(const FString& account);
    void CloseSwitchboardSession(SwitchboardSession* session);

    FriendLists* GetFriendLists() override { return m_pFriendLists; }
    const MsnFriend& GetMyFriend() const { return *m_pMyFriend; }
    MsnFriend GetMyFriendRecord() const override { return *m_pMyFriend; }
    // The forward list's record of the account, or null.
    MsnFriend* FindFriend(const FString& account) const;
    INT IsSignedIn() const { return m_SignedIn; }
    FString GetAccount() const override { return m_Account; }
    FString GetPassword() const override { return m_Password; }
    FString GetInitialStatus() const override { return m_InitialStatus; }
    MsnWndEvents* GetWindow() const { return m_pWindow; }
    DispatchProcess* GetDispatchProcess() const { return m_pDispatch; }
    NotificationProcess* GetNotificationProcess() const { return m_pNotification; }
    // The conversation session of a socket, or null.
    SwitchboardSession* FindSwitchboardSession(SOCKET socket) const;
    INT GetSwitchboardSessionCount() const { return m_Switchboards.Num(); }

    // The messenger sounds while the sound option is on: 0 online, 1 message, 2 new e-mail.
    void PlayAlarmSound(INT kind);

    // Session management.
    void ConnectDispatchServer();
    void ConnectNotificationServer(const MsnServerAddress& address) override;
    void NotifyDispatchProcessEnd() override;
    void NotifyNotificationProcessEnd(const FString& reason) override;
    SwitchboardSession* CreateSwitchboardSession(const MsnServerAddress& address, const FString& sessionId) override;
    void RegisterSwitchboardSession(SwitchboardSession* session) override;
    void NotifySessionClosed(SOCKET socket);
    // A conversation whose connection failed: error "930", then it ends as a closed one.
    void NotifySessionFailed(SwitchboardSession* session);
    void NotifySwitchboardSessionEnd();

    // Reports of the sessions.
    void NotifyLogin(const MsnFriend& own) override;
    void NotifyChangeNickname(const MsnFriend& own) override;
    void NotifyChangeNicknameFailed(const FString& command) override;
    void NotifyError(const FString& code) override;
    HWND GetNoticeWindow() const override;
    void RaiseUIEvent(INT eventId, const FString& param) override;
    void NotifyAddFriend(const MsnFriend& contact) override;
    void NotifyRemoveFriend(const FString& account) override;
    void NotifyAddGroup(const MsnGroup& group) override;
    void NotifyRefresh() override;
    void NotifyStatusChanged() override;
    void NotifyInitialStatus(const MsnFriend& contact) override;
    void NotifyOnline(const MsnFriend& contact) override;
    void NotifyOffline(const MsnFriend& contact) override;
    void NotifyAddedByUser(const MsnFriend& contact) override;
    void NotifyRemovedByUser(const FString& account) override;
    void NotifyNewMail(const FString& sender) override;
    // Conversation reports, raised once for every session of that session id.
    void NotifySessionReady(const FString& sessionId);
    void NotifyJoin(const FString& sessionId, const MsnFriend& contact);
    void NotifyLeave(const FString& sessionId, const MsnFriend& contact);
    void NotifyMessage(const FString& sessionId, const MsnFriend& sender, const MsnMessage& message);
    void NotifyTyping(const FString& sessionId, const MsnFriend& sender);
    void NotifyInvitation(const FString& sessionId, const MsnFriend& sender, const MsnMessage& message);

private:
    // The sessions of a session id, gathered before any event is raised.
    TArray<SwitchboardSession*> SessionsOf(const FString& sessionId) const;
    void RaiseForSessions(const FString& sessionId, const std::function<void(SwitchboardSession*)>& raise);
    void EndSwitchboardSession(SwitchboardSession* session);
    // Runs a socket notice's handling, counting the deliveries under way.
    INT Deliver(const std::function<INT()>& handle);

    MsnWndEvents* m_pWindow;
    DispatchProcess* m_pDispatch = nullptr;
    NotificationProcess* m_pNotification = nullptr;
    TMap<SOCKET, SwitchboardSession*> m_Switchboards;
    FString m_Account;
    FString m_Password;
    FString m_InitialStatus;
    INT m_SignedIn = 0;
    FriendLists* m_pFriendLists;
    MsnFriend* m_pMyFriend;
    INT m_nDelivering = 0;
    INT m_bDestroyPending = 0;
};
