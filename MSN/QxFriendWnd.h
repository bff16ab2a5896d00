// The game-friend page of the messenger main window: the player's friends in the game itself,
// whose presence and lines come from the game server through the console. It keeps their
// records, shows them in a tree with an online and an offline group, opens one conversation
// window per friend on a double click or when a friend's line arrives, keeps a task bar of the
// open conversations and sends the player's lines to the game server.
#pragma once

#include "KtWnd.h"
#include "QxChatOwner.h"
#include "TMap.h"

class QxChatWnd;
class QxFriend;
class QxFriendList;
class QxFriendTreeCtrl;
class QxTaskWnd;
class UTexture;

class KWINDOW_API QxFriendWnd : public KtWnd, public QxChatOwner {
    DECLARE_CLASS(QxFriendWnd, KtWnd, 0, KWindow)
public:
    // The item kind of a friend in the friend tree.
    enum : INT { FriendItemKind = 3 };

    QxFriendWnd();
    ~QxFriendWnd() override;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;

    // The main window's forwarding of the console's friend events.
    void AddFriend(QxFriend qxFriend);
    void UpdateFriend(QxFriend qxFriend);
    void RemoveFriend(QxFriend qxFriend);
    void RefreshFriendList();
    void ReceiveMessage(INT kind, const TCHAR* friendName, const TCHAR* text);

    // The conversation windows' requests.
    void SendMessage(const FString& friendName, const FString& text) override;
    QxFriend* FindFriend(const FString& friendName) override;
    void OnChatWndClosed(QxChatWnd* window) override;

    void OpenChatWnd(FString friendName);
    void OpenChatWndForMessage(INT kind, const TCHAR* friendName, const TCHAR* text);
    void ShowTaskWnd();
    QxChatWnd* FindFreeChatWnd() const;

    QxFriendList* GetFriendList() const { return m_pFriendList; }
    QxFriendTreeCtrl* GetTreeCtrl() const { return m_pTreeCtrl; }
    QxTaskWnd* GetTaskWnd() const { return m_pTaskWnd; }
    const TMap<FString, QxChatWnd*>& GetChatWnds() const { return m_ChatWnds; }
    const TMap<QxChatWnd*, QxChatWnd*>& GetChatWndPool() const { return m_ChatWndPool; }
    // The most conversation windows the page makes: a line from a friend beyond them while all
    // are in use is refused with a log line, so that no stream of senders fills the window table.
    static constexpr INT MaxChatWnds = 40;
    INT GetChatWndCount() const { return m_nChatWndCount; }

private:
    // A free pooled window or a new one (none beyond MaxChatWnds), entered under the friend's
    // name; null when none can be had.
    QxChatWnd* AssignChatWnd(const FString& friendName);
    void FlashTask(const FString& friendName, INT flash);

    QxFriendList* m_pFriendList = nullptr;
    TMap<FString, QxChatWnd*> m_ChatWnds;
    TMap<QxChatWnd*, QxChatWnd*> m_ChatWndPool;
    QxFriendTreeCtrl* m_pTreeCtrl = nullptr;
    QxTaskWnd* m_pTaskWnd = nullptr;
    UTexture* m_pBackTex = nullptr;
    INT m_nChatWndCount = 0;
};
