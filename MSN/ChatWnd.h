// The window of one messenger conversation: a title frame, the participant box, the line box,
// the invite button with its picker and a one-line send box. A line typed by the player goes
// to the conversation session as text (and to the game server); lines received, join and leave
// notices and typing notices are shown. A window opened on a contact before its conversation
// has a session keeps the lines typed meanwhile and sends them when the session comes; a line
// that no session takes in time is shown as not sent.
//
// The window keeps its participants as copies by account and the session as a pointer that the
// owner clears (ForgetSession) when the session ends; it never keeps a pointer into a contact
// record.
#pragma once

#include "KtWnd.h"
#include "MsnFriend.h"
#include "MsnMessage.h"
#include "TArray.h"
#include "TMap.h"

class ChatBox;
class ChatFrameCtrl;
class ChatWndOwner;
class FriendBox;
class InviteWnd;
class KtButton;
class KtEditBox;
class Msn;
class SwitchboardSession;
class UTexture;

// A contact's typing notice on show: the entry's id (the key of the window's entries), the id
// of the timer that ends it and the contact.
struct ChatTypingEntry {
    INT Id = 0;
    INT TimerId = 0;
    MsnFriend Contact;
};

class KWINDOW_API ChatWnd : public KtWnd {
    DECLARE_CLASS(ChatWnd, KtWnd, 0, KWindow)
public:
    enum : INT { InviteBtnID = 0xA0C, FrameID = 0xA0D, SendEditID = 0xA0E };
    // The window's timers; each typing entry has a timer of its own, numbered after both.
    enum : INT { TypingTimerID = 0xA12, QueueTimerID = 0xA14, TypingCounterStart = 0xA14 };
    enum : INT { TypingInterval = 3000, QueueInterval = 8000, TypingShownTime = 5000 };
    enum : INT { LastNotifiedSize = 1040, Width = 256, Height = 401 };
    enum : DWORD { TextColor = 0xFFDCDCDC, NoticeColor = 0xFFE37171, JoinColor = 0xFF8CB48C };
    enum : INT { WarningColor = 8000 };
    enum : INT {
        OldVersionMessage = 1309, WarningMessage = 1313, UndeliveredMessage = 1327, TypingMessage = 1346,
        InvitationMessage = 1347, JoinMessage = 1348, LeaveMessage = 1349
    };
    enum : INT { SessionString = 1012, ParticipantsString = 1013, InviteString = 1014, TypingGroupString = 1025 };

    ChatWnd();
    // A window for a contact, without session.
    ChatWnd(ChatWndOwner* owner, Msn* facade, const FString& account, const MsnFriend& own);
    // A window for a session a contact started.
    ChatWnd(ChatWndOwner* owner, Msn* facade, SwitchboardSession* session, const MsnFriend& own);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void SetWindowTitle(const TCHAR* text) override;
    using KtWnd::SetWindowTitle;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    // For the messenger tab window.
    void SetAccount(const FString& account) { m_Account = account; }
    // Attaches a new session and sends the lines kept for it (nothing for null).
    void SetSession(SwitchboardSession* session);
    // The session ended: the window and its picker forget it.
    void ForgetSession();
    // A conversation server was asked for on the window's behalf (the tab window does so when it
    // opens the window): the window's lines wait for that session instead of asking again.
    void NoteSessionRequested() { m_bSessionRequested = 1; }
    INT IsSessionRequested() const { return m_bSessionRequested; }
    void SetRoster();
    void RefreshFriends();
    INT HasFriend(const FString& account) const;
    void ReceiveInstantMessage(MsnFriend sender, MsnMessage message);
    void ReceiveInvitation(MsnFriend sender, MsnMessage message);
    void ShowTyping(MsnFriend contact);
    void AddJoinNotice(MsnFriend contact);
    void AddLeaveNotice(MsnFriend contact);
    void SendWarningMessage();
    FString GetWarningMsg();

    // The window is given to a conversation (1) or free (0). A window given again after it was
    // cleared starts its typing and queue timers again.
    void SetInUse(INT inUse);
    INT IsInUse() const { return m_bInUse; }
    INT IsHidden() const { return m_bHidden; }
    void SetHidden(INT hidden) { m_bHidden = hidden; }
    INT IsGroup() const { return m_bGroup; }
    INT IsWarningSent() const { return m_bWarningSent; }
    const FString& GetAccount() const { return m_Account; }
    SwitchboardSession* GetSession() const { return m_pSession; }
    const MsnFriend& GetPeerFriend() const { return m_PeerFriend; }
    const TArray<MsnFriend>& GetParticipants() const { return m_Participants; }
    INT GetPendingCount() const { return m_Pending.Num(); }
    const TMap<INT, ChatTypingEntry>& GetTypingEntries() const { return m_Typing; }
    INT GetTypingTimer() const { return m_nTypingTimerID; }
    INT GetQueueTimer() const { return m_nQueueTimerID; }
    // The typing line the window paints at its foot (empty when nobody types).
    FString GetTypingText();
    ChatFrameCtrl* GetFrame() const { return m_pFrame; }
    ChatBox* GetChatBox() const { return m_pChatBox; }
    FriendBox* GetFriendBox() const { return m_pFriendBox; }
    InviteWnd* GetInviteWnd() const { return m_pInviteWnd; }
    KtEditBox* GetSendBox() const { return m_pSendBox; }

    INT OnInviteBtn();
    INT OnMinimizeBtn();
    INT OnCloseBtn();
    INT OnSendMessage(INT event);

private:
    // A line kept until a session takes it; the warning message is marked.
    struct FPending {
        MsnMessage Message;
        INT Warning = 0;
    };

    static MsnMessage MakeMessage(const FString& body, INT color);
    // Reads the hide-warning setting into its engine global.
    static void ReadHideWarning();
    bool WantsWarning() const;
    void StartTimers();
    void StopTimers();
    void EndTyping(INT id);
    void EndTypingOf(const FString& account);
    void EndAllTyping();
    // The line shown in red after the undelivered notice.
    void ShowUndelivered(const FString& text);
    // Hands the text to the game server once for each of the accounts.
    static void RelayToServer(const TArray<MsnFriend>& to, const FString& text, INT received);
    void FillFriendBox(const FString& title);
    void OnTypingCheck();
    void DropOldestPending();

    ChatWndOwner* m_pOwner = nullptr;
    Msn* m_pMsn = nullptr;
    SwitchboardSession* m_pSession = nullptr;
    FString m_LastNotified;
    INT m_bGroup = 0;
    INT m_bInUse = 1;
    INT m_bHidden = 1;
    INT m_bWarningSent = 0;
    TArray<FPending> m_Pending;
    TMap<INT, ChatTypingEntry> m_Typing;
    TArray<MsnFriend> m_Participants;
    FString m_Account;
    MsnFriend m_MyFriend;
    MsnFriend m_PeerFriend;
    ChatFrameCtrl* m_pFrame = nullptr;
    ChatBox* m_pChatBox = nullptr;
    FriendBox* m_pFriendBox = nullptr;
    KtButton* m_pInviteBtn = nullptr;
    InviteWnd* m_pInviteWnd = nullptr;
    KtEditBox* m_pSendBox = nullptr;
    INT m_nTypingTimerID = 0;
    INT m_nQueueTimerID = 0;
    INT m_nTypingCounter = TypingCounterStart;
    // A conversation server was asked for and no session has come since.
    INT m_bSessionRequested = 0;
    UTexture* m_pBackTex = nullptr;
};
