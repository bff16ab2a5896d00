// The messenger client as its sessions see it: what they read of it and what they report to
// it. The client facade (Msn) implements it; a session holds a pointer to its owner and never
// frees it. A session that needs more of its client adds the operation here, named as the
// client's own, and the client implements it.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "MsnFriend.h"
#include "MsnGroup.h"
#include "MsnServerAddress.h"
#include "Win32Types.h"

class FriendLists;
class SwitchboardSession;

class KWINDOW_API ProcessOwner {
public:
    virtual ~ProcessOwner() = default;

    // A numeric error line of a server (its three-digit code) or a failure of the client's
    // own ("930" for a connect that could not start, "911" for a refused sign-in).
    virtual void NotifyError(const FString& code) = 0;

    // The window that the sessions' socket notices (the connect's outcome, arriving data and
    // the close) are posted to: the game's window.
    virtual HWND GetNoticeWindow() const = 0;
    // A UI event of the messenger for the interface's scripts (the own status change, 571).
    virtual void RaiseUIEvent(INT eventId, const FString& param) = 0;

    // The sign-in: the account and password given to the client's login, the status the
    // notification session sets once its lists are current, and the contact store.
    virtual FString GetAccount() const = 0;
    virtual FString GetPassword() const = 0;
    virtual FString GetInitialStatus() const = 0;
    virtual FriendLists* GetFriendLists() = 0;
    // The dispatch session's XFR NS: the client makes and connects the notification session.
    virtual void ConnectNotificationServer(const MsnServerAddress& address) = 0;
    // The signed-in user's own record (account and nickname of the USR OK line).
    virtual void NotifyLogin(const MsnFriend& own) = 0;
    // The reply to CHG.
    virtual void NotifyStatusChanged() = 0;
    // The dispatch server closed its connection: the client frees the dispatch session.
    virtual void NotifyDispatchProcessEnd() = 0;
    // The notification server closed its connection (empty reason) or sent OUT (its reason).
    virtual void NotifyNotificationProcessEnd(const FString& reason) = 0;
    // The user's own record as the client keeps it (an empty record for an owner without one).
    virtual MsnFriend GetMyFriendRecord() const { return MsnFriend(); }
    // Replies to the contact, group and nickname requests.
    virtual void NotifyChangeNickname(const MsnFriend& /*own*/) {}
    virtual void NotifyChangeNicknameFailed(const FString& /*command*/) {}
    virtual void NotifyAddFriend(const MsnFriend& /*contact*/) {}
    virtual void NotifyRemoveFriend(const FString& /*account*/) {}
    virtual void NotifyAddGroup(const MsnGroup& /*group*/) {}
    virtual void NotifyRefresh() {}
    // Notices of the notification server.
    virtual void NotifyInitialStatus(const MsnFriend& /*contact*/) {}
    virtual void NotifyOnline(const MsnFriend& /*contact*/) {}
    virtual void NotifyOffline(const MsnFriend& /*contact*/) {}
    virtual void NotifyAddedByUser(const MsnFriend& /*contact*/) {}
    virtual void NotifyRemovedByUser(const FString& /*account*/) {}
    virtual void NotifyNewMail(const FString& /*sender*/) {}
    // Conversations: a session made for a server address and session id (null for an owner
    // that keeps none), then connected and mapped by the owner, which owns it from then on.
    virtual SwitchboardSession* CreateSwitchboardSession(const MsnServerAddress& /*address*/,
                                                         const FString& /*sessionId*/)
    {
        return nullptr;
    }
    virtual void RegisterSwitchboardSession(SwitchboardSession* /*session*/) {}
};
