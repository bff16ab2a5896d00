/*
 * Runs the game-friend page: it owns the friend list, shows it in the tree and manages the
 * conversation windows with their task window. Friend changes go to the list, are sorted and then
 * reach the tree. An open conversation is mapped by friend name in m_ChatWnds; when closed, its
 * window goes to m_ChatWndPool, from which AssignChatWnd takes it again before making a new one. A
 * double click opens a window at once, whereas an incoming line prepares a hidden one with a
 * flashing task.
 */
#include "QxFriendWnd.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KtChild.h"
#include "KtConsole.h"
#include "KtTVItem.h"
#include "MsnGameText.h"
#include "MsnPanelPaint.h"
#include "QxChatWnd.h"
#include "QxFriend.h"
#include "QxFriendList.h"
#include "QxFriendTree.h"
#include "QxFriendTreeCtrl.h"
#include "QxTask.h"
#include "QxTaskWnd.h"

IMPLEMENT_CLASS(QxFriendWnd)

namespace {
// Used for the task and conversation windows, which are made under the root window and not under
// this page.
void RegisterGamingState(KtWnd* window) {
    if (KConsoleServices* console = KConsoleServices::Get()) console->RegisterUIState(window, u"GamingState");
}
}  // namespace

// Named after its class, so that a path through the main window finds the page.
QxFriendWnd::QxFriendWnd() : m_pFriendList(new QxFriendList) { SetWindowName(u"QxFriendWnd"); }

// The page is the list's sole owner; the tree control merely borrows the pointer.
QxFriendWnd::~QxFriendWnd() {
    delete m_pFriendList;
    m_pFriendList = nullptr;
}

INT QxFriendWnd::OnCreate() {
    guard(QxFriendWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.Msn.msn_back0", 1);
    using W = QxFriendWnd;
    static const KtChildRow children[] = {
        // kind                              id x  y   w    h    textures caption keep
        {KtChild::Window<QxFriendTreeCtrl>, 0, 8, 45, 240, 270, {},      -1,     KtKeep<&W::m_pTreeCtrl>},
    };
    // The tree control has no friend list yet; RefreshFriendList hands it over and fills the tree.
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT QxFriendWnd::OnDestroy() {
    m_pTreeCtrl = nullptr;
    return KtWnd::OnDestroy();
}

INT QxFriendWnd::OnPaint(KtGDevice* device) {
    guard(QxFriendWnd::OnPaint);
    MsnPanelPaint::Begin(*this, device, m_pBackTex);
    MsnPanelPaint::End(device);
    return 1;
    unguard;
}

INT QxFriendWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == WM_LBUTTONDBLCLK) return OnLButtonDblClick(wParam, lParam);
    return 0;
}

INT QxFriendWnd::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) {
    guard(QxFriendWnd::OnLButtonDblClick);
    QxFriendTree* tree = m_pTreeCtrl ? m_pTreeCtrl->GetFriendTree() : nullptr;
    // The coordinates are cut to signed 16 bits, so 0xFFFB becomes -5 and not 65531.
    KtTVItem* item = tree ? tree->FindItemAt((INT)(SWORD)wParam, (INT)(SWORD)lParam, tree->GetRoot()) : nullptr;
    if (!item) return 1;
    const KtTVItemInfo record = *item;
    // Root and group items can be hit as well, and only friend items carry a name that the list
    // can look up.
    if (record.m_nOwnerKind != FriendItemKind) return 1;
    // Only an online friend opens a conversation.
    const QxFriend* known = m_pFriendList->FindFriend(FString(record.m_szLabel));
    if (known && known->GetStatus() != 0) OpenChatWnd(FString(record.m_szLabel));
    return 1;
    unguard;
}

void QxFriendWnd::ShowWindow() {
    KtWnd::ShowWindow();
    // Closed conversations live on in the pool, so their windows are kept hidden when the page
    // appears.
    for (const auto& pair : m_ChatWndPool)
        if (pair.Value) pair.Value->HideWindow();
}

// ---- Friends ----

void QxFriendWnd::AddFriend(QxFriend qxFriend) {
    m_pFriendList->AddFriend(qxFriend);
    // Sorting comes before the refresh because the tree takes the friends in list order; a change
    // of status also moves the friend between the two parts of the list.
    m_pFriendList->Sort();
    if (m_pTreeCtrl) m_pTreeCtrl->RefreshGroups();
}

void QxFriendWnd::UpdateFriend(QxFriend qxFriend) {
    m_pFriendList->UpdateFriend(qxFriend);
    m_pFriendList->Sort();
    if (m_pTreeCtrl) m_pTreeCtrl->RefreshGroups();
}

void QxFriendWnd::RemoveFriend(QxFriend qxFriend) {
    m_pFriendList->RemoveFriend(qxFriend);
    m_pFriendList->Sort();
    if (m_pTreeCtrl) m_pTreeCtrl->RefreshGroups();
}

// Needed once after the tree control is made, since this is where it receives the list; the
// single-friend methods only refresh the groups.
void QxFriendWnd::RefreshFriendList() {
    if (!m_pTreeCtrl) return;
    m_pTreeCtrl->SetFriendList(m_pFriendList);
    m_pFriendList->Sort();
    m_pTreeCtrl->Rebuild();
}

QxFriend* QxFriendWnd::FindFriend(const FString& friendName) { return m_pFriendList->FindFriend(friendName); }

// Without a console the line is dropped and the caller is not told.
void QxFriendWnd::SendMessage(const FString& friendName, const FString& text) {
    if (KConsoleServices* console = KConsoleServices::Get()) console->RequestSendFriendMsg(*friendName, *text);
}

// ---- Conversations ----

void QxFriendWnd::ShowTaskWnd() {
    // The task window is made on first use. If there is no root window yet, m_pTaskWnd stays null
    // and the next call tries again, so every user of it tests for null.
    guard(QxFriendWnd::ShowTaskWnd);
    if (!m_pTaskWnd) {
        KtWnd* root = KConsoleServices::GetRoot();
        // The window touches the right edge and ends 282 pixels above the bottom: with 1024 by 768
        // it stands at 852, 354 and reaches down to 486.
        if (root) m_pTaskWnd = root->MakeChild<QxTaskWnd>(KtChildPlace{0, GJovScreenX - 172, GJovScreenY - 414, 172, 132, 0x4002});
        if (m_pTaskWnd) RegisterGamingState(m_pTaskWnd);
    }
    if (m_pTaskWnd) m_pTaskWnd->ShowWindow();
    unguard;
}

// A window stays in the pool after it is taken again, so the in-use flag, not membership, tells
// whether it is free.
QxChatWnd* QxFriendWnd::FindFreeChatWnd() const {
    for (const auto& pair : m_ChatWndPool)
        if (pair.Value && !pair.Value->IsInUse()) return pair.Value;
    return nullptr;
}

// Maps a window to the friend, or returns null when there is no root or the limit is reached. The
// caller still has to set the title, name and in-use flag; until that flag is set, a pooled window
// would be handed out a second time.
QxChatWnd* QxFriendWnd::AssignChatWnd(const FString& friendName) {
    QxChatWnd* window = FindFreeChatWnd();
    if (!window) {
        KtWnd* root = KConsoleServices::GetRoot();
        if (!root) return nullptr;
        // The count covers windows ever made and does not fall on closing. Closed ones are found
        // in the pool above, so the limit is met only when none of them is free.
        if (m_nChatWndCount >= MaxChatWnds) {
            GWarn->Logf(NAME_Warning, u"QxFriendWnd: the conversation with %s is refused: %d conversations are open",
                        *friendName, m_nChatWndCount);
            return nullptr;
        }
        // New windows are scattered, with x from 200 to 399 and y from 150 to 299, so that they
        // seldom cover each other exactly.
        const INT x = 200 + appRand() % 200, y = 150 + appRand() % 150;
        window = root->MakeChild<QxChatWnd>(KtChildPlace{0, x, y, 256, 401, 0x2002}, this, friendName);
        if (!window) return nullptr;
        ++m_nChatWndCount;
        RegisterGamingState(window);
    }
    // Reused and new windows are both mapped here, which lets later lines from this friend find
    // them.
    m_ChatWnds.Set(friendName, window);
    return window;
}

// Does nothing when there is no task window or the friend has no task.
void QxFriendWnd::FlashTask(const FString& friendName, INT flash) {
    if (!m_pTaskWnd) return;
    if (QxTask* task = m_pTaskWnd->FindTaskByName(friendName)) task->SetFlash(flash);
}

void QxFriendWnd::OpenChatWnd(FString friendName) {
    guard(QxFriendWnd::OpenChatWnd);
    ShowTaskWnd();
    QxChatWnd* window = m_ChatWnds.FindRef(friendName);
    const bool found = window != nullptr;
    // AssignChatWnd runs only for a friend without a window; found remembers that for the choice
    // of task below.
    if (!found && (window = AssignChatWnd(friendName)) == nullptr) return;
    window->SetWindowTitle(997);
    window->SetFriendName(friendName);
    window->SetInUse(1);
    window->ShowWindow();
    window->SetFocus();
    if (!m_pTaskWnd) return;
    // An existing conversation already has its task, which merely stops flashing; adding another
    // would list the friend twice.
    if (found)
        FlashTask(friendName, 0);
    else
        m_pTaskWnd->AddTask(window, friendName, 0);
    unguard;
}

// A mapped conversation takes the line even while minimised, and its task then flashes because the
// window is not shown.
void QxFriendWnd::ReceiveMessage(INT kind, const TCHAR* friendName, const TCHAR* text) {
    guard(QxFriendWnd::ReceiveMessage);
    if (!friendName || !text) return;
    QxChatWnd* window = m_ChatWnds.FindRef(friendName);
    if (!window) {
        OpenChatWndForMessage(kind, friendName, text);
        return;
    }
    window->ReceiveMessage(kind, friendName, text);
    if (!window->IsShowWindow(0)) FlashTask(friendName, 1);
    unguard;
}

void QxFriendWnd::OpenChatWndForMessage(INT kind, const TCHAR* friendName, const TCHAR* text) {
    guard(QxFriendWnd::OpenChatWndForMessage);
    if (!friendName || !text) return;
    ShowTaskWnd();
    const FString name(friendName);
    QxChatWnd* window = m_ChatWnds.FindRef(name);
    if (!window) {
        if ((window = AssignChatWnd(name)) == nullptr) return;
        window->SetWindowTitle(997);
        window->SetFriendName(name);
        window->SetInUse(1);
        // The line prepares a hidden window and a flashing task; the player opens it. (A new
        // window registered with the game state stands shown while that state is on.)
        window->HideWindow();
        if (m_pTaskWnd) m_pTaskWnd->AddTask(window, name, 1);
    } else {
        window->SetWindowTitle(997);
        window->SetFriendName(name);
        if (!window->IsShowWindow(0)) FlashTask(name, 1);
    }
    // The line is added last, when the window is set up and mapped, so a reused window shows it as
    // its first row.
    window->ReceiveMessage(kind, friendName, text);
    unguard;
}

void QxFriendWnd::OnChatWndClosed(QxChatWnd* window) {
    guard(QxFriendWnd::OnChatWndClosed);
    if (!window) return;
    // The map entry is found by the name the window still carries, so this has to come before the
    // window is given to another friend.
    m_ChatWnds.Remove(window->GetFriendName());
    if (m_pTaskWnd) {
        m_pTaskWnd->RemoveTask(window);
        if (m_pTaskWnd->GetTaskCount() == 0) m_pTaskWnd->HideWindow();
    }
    window->Clear();
    // The window is pooled and not destroyed because this call comes from its own close button
    // handler, which goes on to use it. Being its own key, it gets a single entry however often it
    // is closed.
    m_ChatWndPool.Set(window, window);
    unguard;
}

// Ends all conversations and forgets all friends. The windows go to the pool for reuse, and the
// page, task window and tree control stay usable.
void QxFriendWnd::Clear() {
    guard(QxFriendWnd::Clear);
    for (const auto& pair : m_ChatWnds) {
        QxChatWnd* window = pair.Value;
        if (!window) continue;
        window->Clear();
        m_ChatWndPool.Set(window, window);
        window->HideWindow();
    }
    // Emptied after the loop, which is still walking the map while it pools the windows.
    m_ChatWnds.Empty();
    if (m_pTaskWnd) {
        m_pTaskWnd->Clear();
        m_pTaskWnd->HideWindow();
    }
    if (m_pTreeCtrl) m_pTreeCtrl->Clear();
    m_pFriendList->Clear();
    unguard;
}
