// What a game-friend conversation window asks of the game-friend page that owns it: the friend
// record of a name (null for none), the sending of a line through the game server, and the
// closing of the window.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class QxChatWnd;
class QxFriend;

class KWINDOW_API QxChatOwner {
public:
    virtual ~QxChatOwner() = default;
    virtual QxFriend* FindFriend(const FString& name) = 0;
    virtual void SendMessage(const FString& name, const FString& text) = 0;
    virtual void OnChatWndClosed(QxChatWnd* window) = 0;
};
