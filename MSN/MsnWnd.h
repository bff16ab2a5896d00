// The messenger-service page of the messenger main window: it owns the messenger client for its
// whole life, arranges the sign-in, version and loading panels, the contact tree, the status,
// alarm and option windows and the nine contact dialogs, draws the header with the own status
// and name, reacts to every event the client reports, and owns the conversation windows with
// their task bar: it opens them, binds conversation sessions to them, routes each session's
// events to its window, pools closed windows for reuse and closes them.
//
// The code lies in three files: MsnWnd.cpp (creation, layout, buttons, dialogs, sign-in and
// sign-out), MsnWndReactions.cpp (the client's events) and MsnWndChats.cpp (the conversations).
#pragma once

#include "ChatWndOwner.h"
#include "KtWnd.h"
#include "MsnFriend.h"
#include "MsnWndEvents.h"
#include "TMap.h"

class AddedConfirmDialog;
class AddFriendDialog;
class AddGroupDialog;
class AlarmWnd;
class ChatWnd;
class KtButton;
class KtTVItem;
class LoadingWnd;
class LoginWnd;
class MessageDialog;
class MoveGroupDialog;
class Msn;
class MsnContactDialog;
class MsnTreeCtrl;
class OfflineConfirmDialog;
class OptionWnd;
class RemoveFriendDialog;
class RemoveGroupDialog;
class RenameGroupDialog;
class StatusWnd;
class TaskWnd;
class UTexture;

class KWINDOW_API MsnWnd : public KtWnd, public MsnWndEvents, public ChatWndOwner {
    DECLARE_CLASS(MsnWnd, KtWnd, 0, KWindow)
public:
    enum : INT {
        AddFriendButtonID = 0xA04,
        RemoveFriendButtonID = 0xA05,
        BlockButtonID = 0xA06,
        MoveGroupButtonID = 0xA07,
        LogoutButtonID = 0xA08,
        StatusButtonID = 0xA52,
        LogoutTimerID = 0xA55,
        LogoutDelay = 5000,
        DialogCount = 9,
        ButtonCount = 6,
    };
    // The engine console's state once the game has started.
    enum : INT { GameStartedState = 5 };

    MsnWnd();
    ~MsnWnd() override;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void HideWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // A double click that the contact tree passes up, in the tree's coordinates.
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;

    // ---- Sign-in and sign-out ----
    void Login(FString account, FString password);
    void Logout();
    void RequestLogout();
    void ShowVersionWnd();
    void ShowLoginWnd();
    INT IsSignedIn() const;

    // ---- Buttons, menus and dialogs ----
    INT ToggleStatusWnd();
    INT OnAddFriendBtn();
    INT OnRemoveFriendBtn();
    INT OnBlockBtn();
    INT OnMoveGroupBtn();
    INT OnLogoutBtn();
    void ShowOptionWnd();
    void ShowMessageDialog(const TCHAR* text);
    // The text of the system message.
    void ShowMessageDialog(INT systemMessage) override;
    void ShowAddFriendDialog();
    void ShowRemoveFriendDialog();
    void ShowMoveGroupDialog(MsnFriend contact);
    void ShowAddedConfirmDialog(MsnFriend contact);
    void ShowOfflineConfirmDialog();
    void ShowAddGroupDialog();
    void ShowRenameGroupDialog();
    void ShowRemoveGroupDialog();
    // The account of the contact tree's selected item: false when nothing is selected; an empty
    // account for a group item or the root.
    bool GetSelectedAccount(FString& account) const;
    // The number of contact items under the tree's item of the group; 0 without one.
    INT CountGroupContacts(INT groupId) const;

    // ---- The client's events ----
    bool HasFriendTreeRoot() const override;
    void NotifyLogin(MsnFriend own) override;
    void NotifyLogout(FString reason) override;
    void NotifyChangeNickname(MsnFriend own) override;
    void NotifyError(FString code) override;
    void NotifyAddFriend(MsnFriend contact) override;
    void NotifyRemoveFriend(FString account) override;
    void NotifyAddGroup(MsnGroup group) override;
    void RefreshFriendTree() override;
    void NotifyInitialStatus(MsnFriend contact) override;
    void NotifyOnline(MsnFriend contact) override;
    void NotifyOffline(MsnFriend contact) override;
    void NotifyAddedByUser(MsnFriend contact) override;
    void NotifyNewMail(FString sender) override;
    void NotifySessionReady(SwitchboardSession* session) override;
    void NotifyJoin(SwitchboardSession* session, MsnFriend contact) override;
    void NotifyLeave(SwitchboardSession* session, MsnFriend contact) override;
    void NotifyMessage(SwitchboardSession* session, MsnFriend sender, MsnMessage message) override;
    void NotifyTyping(SwitchboardSession* session, MsnFriend sender) override;
    void NotifyInvitation(SwitchboardSession* session, MsnFriend sender, MsnMessage message) override;
    void NotifySessionEnd(SwitchboardSession* session) override;

    // ---- Conversations ----
    void OpenChatWnd(MsnFriend contact);
    void OpenChatWndWithFriend(MsnFriend contact) { OpenChatWnd(contact); }
    void CloseChatWnd(ChatWnd* window) override;
    void SetInvisible();
    void ShowTaskWnd();
    ChatWnd* FindChatWnd(const FString& account) const;
    ChatWnd* GetIdleChatWnd() const;
    void OpenChatWndForMessage(SwitchboardSession* session, MsnFriend contact, MsnMessage message);

    // ---- What the window holds ----
    Msn* GetMsn() const { return m_pMsn; }
    const MsnFriend& GetMyFriend() const { return m_MyFriend; }
    INT GetLogoutTimer() const { return m_nLogoutTimer; }
    LoginWnd* GetLoginWnd() const { return m_pLoginWnd; }
    class VersionWnd* GetVersionWnd() const { return m_pVersionWnd; }
    LoadingWnd* GetLoadingWnd() const { return m_pLoadingWnd; }
    MsnTreeCtrl* GetTreeCtrl() const { return m_pTreeCtrl; }
    TaskWnd* GetTaskWnd() const { return m_pTaskWnd; }
    OptionWnd* GetOptionWnd() const { return m_pOptionWnd; }
    AlarmWnd* GetAlarmWnd() const { return m_pAlarmWnd; }
    StatusWnd* GetStatusWnd() const { return m_pStatusWnd; }
    // The nine dialogs in member order (add contact ... message).
    MsnContactDialog* GetDialog(INT i) const { return i >= 0 && i < DialogCount ? m_pDialogs[i] : nullptr; }
    AddedConfirmDialog* GetAddedConfirmDialog() const;
    MessageDialog* GetMessageDialog() const;
    KtButton* GetButton(INT i) const { return i >= 0 && i < ButtonCount ? m_pButtons[i] : nullptr; }
    const TMultiMap<FString, ChatWnd*>& GetChatWnds() const { return m_ChatWnds; }
    const TMap<FString, ChatWnd*>& GetSessionWnds() const { return m_SessionWnds; }
    const TArray<ChatWnd*>& GetIdleChatWnds() const { return m_IdleChatWnds; }
    // The most conversation windows the page makes: a conversation beyond them while all are in
    // use is refused (its session closed) with a log line, so that no stream of callers fills the
    // window table.
    static constexpr INT MaxChatWnds = 40;
    INT GetChatWndCount() const { return m_nChatWndCount; }

    // The status code's header icon and label (system string), or false for a code outside the
    // table.
    static bool GetStatusLook(const FString& status, const TCHAR*& icon, INT& label);

private:
    // Delivery of the client's events: a sign-out asked for during one waits until it is over.
    struct FDelivery {
        explicit FDelivery(MsnWnd& window);
        ~FDelivery();
        MsnWnd& Window;
    };
    friend struct FDelivery;

    template <class T> T* MakeMember(KtWnd* parent, INT x, INT y, INT w, INT h, DWORD style, T* window);
    void CreateMembers();
    void CreateButtons();
    // Every contact dialog but the added-confirm dialog and except the one given is hidden.
    void HideDialogsExcept(MsnContactDialog* keep);
    void ShowDialog(MsnContactDialog* dialog, KtWnd* focus);
    void ShowSignedInMembers();
    // Hides the panels, the tree, the task bar and the six buttons, and shows the sign-in panel.
    void BackToLoginWnd();
    void HideButtons();
    void ShowButtons();
    void HideFreeWindows();
    // The contact button rules: nothing while signed out, the old-version message, the selected
    // contact; false when the handler stops.
    bool ContactButtonAllowed() const;
    void RefreshGroupOf(const MsnFriend& contact);
    void RefreshChatWndsWith(const FString& account);
    // The messenger main window when this is its page.
    class MessengerWnd* GetMainWnd() const;

    // Conversations (MsnWndChats.cpp).
    // A new window for the conversation; null beyond MaxChatWnds (logged) and when the tree
    // refused it.
    ChatWnd* MakeChatWnd(const FString& account, SwitchboardSession* session);
    // Every open window cleared into the pool and hidden, both maps emptied, the task bar
    // cleared (and hidden when hide is set).
    void PutAwayChatWnds(bool hideTaskWnd);
    void ShowOpenChatWnds();
    void HideOpenChatWnds();
    void HideIdleChatWnds();
    void HideTaskWndMember();
    void UnregisterChatWnds();
    void FlashTask(ChatWnd* window, INT flash);
    void DeliverMessage(ChatWnd* window, const MsnFriend& contact, const MsnMessage& message);
    ChatWnd* SessionWnd(SwitchboardSession* session) const;
    void ForgetSession(ChatWnd* window, SwitchboardSession* session);

    Msn* m_pMsn = nullptr;
    TMultiMap<FString, ChatWnd*> m_ChatWnds;
    TMap<FString, ChatWnd*> m_SessionWnds;
    TArray<ChatWnd*> m_IdleChatWnds;
    INT m_nChatWndCount = 0;
    MsnFriend m_MyFriend;
    INT m_nLogoutTimer = 0;
    LoginWnd* m_pLoginWnd = nullptr;
    class VersionWnd* m_pVersionWnd = nullptr;
    LoadingWnd* m_pLoadingWnd = nullptr;
    MsnTreeCtrl* m_pTreeCtrl = nullptr;
    TaskWnd* m_pTaskWnd = nullptr;
    OptionWnd* m_pOptionWnd = nullptr;
    AlarmWnd* m_pAlarmWnd = nullptr;
    StatusWnd* m_pStatusWnd = nullptr;
    MsnContactDialog* m_pDialogs[DialogCount] = {};
    KtButton* m_pButtons[ButtonCount] = {};
    UTexture* m_pBackTex = nullptr;
    INT m_nDelivering = 0;
    INT m_bLogoutAfterDelivery = 0;
};
