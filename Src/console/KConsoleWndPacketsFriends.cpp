// The game server's friend packets: each builds a game-friend record and hands it to the
// messenger main window, whose game-friend page keeps and shows the friends; a friend's line goes
// the same way after the bad-word filter. They raise no UI events.
#include "KConsoleWnd.h"

#include "KtConsole.h"
#include "MessengerWnd.h"
#include "QxFriend.h"
#include "QxFriendWnd.h"

#include <vector>

namespace {
// Game-friend list changes of UpdateQxFriendList.
enum EFriendWork : INT { FRIEND_Add = 1, FRIEND_Update = 2, FRIEND_Remove = 3 };

QxFriend MakeFriend(INT databaseID, const TCHAR* name, INT status, INT serverID) {
    QxFriend record;
    record.SetDBId(databaseID);
    record.SetName(name ? FString(name) : FString());
    record.SetStatus(status);
    record.SetServerId(serverID);
    return record;
}
}  // namespace

// The messenger main window of the native root window, or null.
static MessengerWnd* Messenger(KtConsole* root) { return root ? Cast<MessengerWnd>(root->GetMessengerWnd()) : nullptr; }

void KConsoleWnd::ClearFriendPage() {
    if (MessengerWnd* messenger = Messenger(m_pConsole)) messenger->ClearQxFriendWnd();
}

void KConsoleWnd::RefreshFriendPage() {
    if (MessengerWnd* messenger = Messenger(m_pConsole)) messenger->RefreshQxFriendList();
}

void KConsoleWnd::AddQxFriend(INT DatabaseID, const TCHAR* Name, INT Status, INT ServerID) {
    guard(KConsoleWnd::AddQxFriend);
    if (MessengerWnd* messenger = Messenger(m_pConsole)) messenger->AddQxFriend(MakeFriend(DatabaseID, Name, Status, ServerID));
    unguard;
}

void KConsoleWnd::UpdateQxFriendList(INT WorkType, INT DatabaseID, const TCHAR* Name, INT Status, INT ServerID) {
    guard(KConsoleWnd::UpdateQxFriendList);
    MessengerWnd* messenger = Messenger(m_pConsole);
    if (!messenger) return;
    const QxFriend record = MakeFriend(DatabaseID, Name, Status, ServerID);
    switch (WorkType) {
    case FRIEND_Add: messenger->AddQxFriend(record); break;
    case FRIEND_Update: messenger->UpdateQxFriend(record); break;
    case FRIEND_Remove: messenger->RemoveQxFriend(record); break;
    default: break;
    }
    unguard;
}

void KConsoleWnd::UpdateQxFriendStatus(INT Status, const TCHAR* Name, INT DatabaseID) {
    guard(KConsoleWnd::UpdateQxFriendStatus);
    MessengerWnd* messenger = Messenger(m_pConsole);
    if (!messenger) return;
    // The packet carries no server id, set in its own order: the friend keeps the one it has.
    QxFriend record;
    record.SetStatus(Status);
    record.SetName(Name ? FString(Name) : FString());
    record.SetDBId(DatabaseID);
    QxFriendWnd* page = messenger->GetQxFriendWnd();
    if (const QxFriend* known = page ? page->FindFriend(record.GetName()) : nullptr) record.SetServerId(known->GetServerId());
    messenger->UpdateQxFriend(record);
    unguard;
}

void KConsoleWnd::ReceiveQxFriendMessage(INT Kind, const TCHAR* FriendName, const TCHAR* Message) {
    guard(KConsoleWnd::ReceiveQxFriendMessage);
    // The bad-word filter masks in place, in a copy of the line; it runs even without a name.
    std::vector<TCHAR> line;
    if (Message) {
        line.assign(Message, Message + appStrlen(Message) + 1);
        FilterBadWords(line.data(), (INT)line.size());
    }
    if (!FriendName || !Message) return;
    if (MessengerWnd* messenger = Messenger(m_pConsole)) messenger->ReceiveQxFriendMessage(Kind, FriendName, line.data());
    unguard;
}
