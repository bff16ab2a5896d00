// What the messenger client reports to the messenger tab window: one operation per protocol
// event that concerns the interface. The tab window implements it; every record comes as the
// window's own copy. The conversation events name the conversation session they concern; a
// session given to the window stays valid until the window receives NotifySessionEnd for it
// (and through that call).
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "MsnFriend.h"
#include "MsnGroup.h"
#include "MsnMessage.h"

class SwitchboardSession;

class KWINDOW_API MsnWndEvents {
public:
    virtual ~MsnWndEvents() = default;

    // Whether the contact tree has a root item (the status change refreshes the tree only
    // while it has none).
    virtual bool HasFriendTreeRoot() const { return false; }

    virtual void NotifyLogin(MsnFriend /*own*/) {}
    virtual void NotifyLogout(FString /*reason*/) {}
    virtual void NotifyChangeNickname(MsnFriend /*own*/) {}
    virtual void NotifyError(FString /*code*/) {}
    virtual void NotifyAddFriend(MsnFriend /*contact*/) {}
    virtual void NotifyRemoveFriend(FString /*account*/) {}
    virtual void NotifyAddGroup(MsnGroup /*group*/) {}
    virtual void RefreshFriendTree() {}
    virtual void NotifyInitialStatus(MsnFriend /*contact*/) {}
    virtual void NotifyOnline(MsnFriend /*contact*/) {}
    virtual void NotifyOffline(MsnFriend /*contact*/) {}
    virtual void NotifyAddedByUser(MsnFriend /*contact*/) {}
    virtual void NotifyNewMail(FString /*sender*/) {}

    virtual void NotifySessionReady(SwitchboardSession* /*session*/) {}
    virtual void NotifyJoin(SwitchboardSession* /*session*/, MsnFriend /*contact*/) {}
    virtual void NotifyLeave(SwitchboardSession* /*session*/, MsnFriend /*contact*/) {}
    virtual void NotifyMessage(SwitchboardSession* /*session*/, MsnFriend /*sender*/, MsnMessage /*message*/) {}
    virtual void NotifyTyping(SwitchboardSession* /*session*/, MsnFriend /*sender*/) {}
    virtual void NotifyInvitation(SwitchboardSession* /*session*/, MsnFriend /*sender*/, MsnMessage /*message*/) {}
    // The conversation ended; the client deletes the session after this call returns.
    virtual void NotifySessionEnd(SwitchboardSession* /*session*/) {}
};
