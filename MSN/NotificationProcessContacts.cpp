// The notification session's contact, group and nickname requests, the conversation request,
// the sign-out, and the replies to them.
#include "NotificationProcess.h"

#include "FriendLists.h"
#include "OutputDevice.h"
#include "ProcessOwner.h"
#include "SwitchboardSession.h"
#include "MsnUtil.h"

namespace {

// An account goes into a line as one parameter: it may hold no blank and no control character.
bool IsSendableAccount(const FString& account)
{
    // An empty parameter would let the following ones move up one place in the line.
    if (account.Len() == 0) return false;
    // The first test covers the codes 0 to 32, so blank, tab, CR and LF; 0x7F is the delete
    // character. A CR LF inside an account would end the line early and let the rest be read as
    // another command.
    for (INT i = 0; i < account.Len(); ++i)
        if (account[i] <= u' ' || account[i] == 0x7F) return false;
    return true;
}

} // namespace

// Reads the next transaction id without advancing it. A line must therefore be sent before the
// next one is built, otherwise both would carry the same id.
MsnCommand NotificationProcess::NewRequest(const TCHAR* command) const
{
    MsnCommand line(command);
    line.SetTransactionId(m_NextTransactionId);
    return line;
}

bool NotificationProcess::SendRequest(const MsnCommand& line, INT state)
{
    // The state is recorded before the line leaves, so the reply can be matched to it and reach
    // ProcessContactReply with this state.
    RecordRequest(state);
    return SendCommand(line);
}

// The request name serves the log line only; it has no influence on the check.
bool NotificationProcess::CheckAccount(const FString& account, const TCHAR* request) const
{
    if (IsSendableAccount(account)) return true;
    GWarn->Logf(u"Messenger: %s refused for an account that is empty or holds a blank or a control character",
                request);
    return false;
}

bool NotificationProcess::EscapeName(const FString& text, FString& escaped, const TCHAR* request) const
{
    TCHAR buffer[Util::UrlCapacity] = {};
    // Escaping keeps a name with blanks in one parameter. The buffer is fixed, so the limit is on
    // the escaped length, which can be well above the character count. On failure the caller's
    // string is left unchanged.
    if (!Util::EncodeUrl(*text, buffer)) {
        GWarn->Logf(u"Messenger: %s refused: a name of %d characters does not fit its line once escaped", request,
                    text.Len());
        return false;
    }
    escaped = buffer;
    return true;
}

// Only asks the server. The own record changes when the REA reply reaches ProcessContactReply,
// which also reports a refusal to the owner.
void NotificationProcess::ChangeNickname(const FString& nickname)
{
    guard(NotificationProcess::ChangeNickname);
    FString escaped;
    if (!EscapeName(nickname, escaped, u"REA")) return;
    MsnCommand line = NewRequest(u"REA");
    line.AddParam(m_pOwner ? m_pOwner->GetMyFriendRecord().GetAccount() : FString());
    line.AddParam(escaped);
    SendRequest(line, REQ_REA);
    unguard;
}

void NotificationProcess::AddFriend(const FString& account, INT allow)
{
    guard(NotificationProcess::AddFriend);
    if (!CheckAccount(account, u"ADD")) return;
    // The account stands in the place of the nickname as well.
    const TCHAR* const lists[2] = {allow ? u"FL" : u"BL", allow ? u"AL" : u"RL"};
    for (const TCHAR* list : lists) {
        // Built inside the loop because each ADD needs its own transaction id. With allow set, the
        // lines are ADD FL and ADD AL, and each gets its own reply.
        MsnCommand line = NewRequest(u"ADD");
        line.AddParam(list);
        line.AddParam(account);
        line.AddParam(account);
        SendRequest(line, REQ_ADD);
    }
    unguard;
}

void NotificationProcess::SetBlock(const FString& account, INT block)
{
    guard(NotificationProcess::SetBlock);
    FriendLists* lists = m_pOwner ? m_pOwner->GetFriendLists() : nullptr;
    const MsnFriend* contact = lists ? lists->GetFL()->FindFriend(account) : nullptr;
    // Only a contact on the forward list can be blocked or unblocked; for another account the call
    // does nothing.
    if (!contact || !CheckAccount(account, u"REM")) return;
    // Copied before the first send, so the second line does not depend on the list entry still
    // being there.
    const FString nickname = contact->GetNickname();
    // The account leaves one list before it enters the other. Blocking sends REM AL and then ADD
    // BL; unblocking sends REM BL and then ADD AL. Both share one state, so their replies are told
    // apart by command.
    MsnCommand remove = NewRequest(u"REM");
    remove.AddParam(block ? u"AL" : u"BL");
    remove.AddParam(account);
    SendRequest(remove, REQ_BLOCK);
    MsnCommand add = NewRequest(u"ADD");
    add.AddParam(block ? u"BL" : u"AL");
    add.AddParam(account);
    add.AddParam(nickname);
    SendRequest(add, REQ_BLOCK);
    unguard;
}

void NotificationProcess::RemoveFriend(const FString& account, INT block)
{
    guard(NotificationProcess::RemoveFriend);
    if (!CheckAccount(account, u"REM")) return;
    MsnCommand line = NewRequest(u"REM");
    line.AddParam(u"FL");
    line.AddParam(account);
    SendRequest(line, REQ_REM);
    // SetBlock needs the contact on the forward list. It is still there, because the local entry
    // goes only when the REM reply is processed.
    if (block) SetBlock(account, 1);
    unguard;
}

void NotificationProcess::MoveGroup(const MsnFriend& contact, INT oldGroup, INT newGroup)
{
    guard(NotificationProcess::MoveGroup);
    if (!CheckAccount(contact.GetAccount(), u"ADD")) return;
    MsnCommand add = NewRequest(u"ADD");
    add.AddParam(u"FL");
    add.AddParam(contact.GetAccount());
    add.AddParam(contact.GetNickname());
    add.AddParamInt(newGroup);
    // The new group is added before the old one is removed, so the contact does not drop off the
    // forward list in between. The local group id follows with the ADD reply.
    SendRequest(add, REQ_MOVE_ADD);
    MsnCommand remove = NewRequest(u"REM");
    remove.AddParam(u"FL");
    remove.AddParam(contact.GetAccount());
    remove.AddParamInt(oldGroup);
    SendRequest(remove, REQ_MOVE_REM);
    unguard;
}

void NotificationProcess::AddGroup(const FString& name)
{
    guard(NotificationProcess::AddGroup);
    FString escaped;
    if (!EscapeName(name, escaped, u"ADG")) return;
    MsnCommand line = NewRequest(u"ADG");
    line.AddParam(escaped);
    line.AddParamInt(0);
    SendRequest(line, REQ_ADG);
    unguard;
}

// The local group stays until the RMG reply confirms the removal.
void NotificationProcess::RemoveGroup(INT groupId)
{
    MsnCommand line = NewRequest(u"RMG");
    line.AddParamInt(groupId);
    SendRequest(line, REQ_RMG);
}

void NotificationProcess::RenameGroup(INT groupId, const FString& name)
{
    guard(NotificationProcess::RenameGroup);
    FString escaped;
    if (!EscapeName(name, escaped, u"REG")) return;
    MsnCommand line = NewRequest(u"REG");
    line.AddParamInt(groupId);
    line.AddParam(escaped);
    line.AddParamInt(0);
    SendRequest(line, REQ_REG);
    unguard;
}

void NotificationProcess::RequestSwitchboard(const FString& invitee)
{
    guard(NotificationProcess::RequestSwitchboard);
    if (!CheckAccount(invitee, u"XFR")) return;
    MsnCommand line = NewRequest(u"XFR");
    line.AddParam(u"SB");
    // Keyed by the id the line already carries, and stored before sending, while
    // m_NextTransactionId still has that value. The XFR reply or an error line finds the invitee
    // through it.
    m_PendingSwitchboards.Set(m_NextTransactionId, invitee);
    SendRequest(line, REQ_XFR_SB);
    unguard;
}

void NotificationProcess::Logout()
{
    // OUT goes without a transaction id and without a recorded request, so no reply is awaited.
    SendCommand(MsnCommand(u"OUT"));
}

// Applies a reply to the local lists, then tells the owner. It returns true for each state it
// knows, even when the reply is short or refused, and false only for a state missing from the
// table.
bool NotificationProcess::ProcessContactReply(INT state, const MsnReceivedCommand& record)
{
    guard(NotificationProcess::ProcessContactReply);
    // A reply that is short of the parameters its state reads changes nothing.
    struct FShape {
        INT State;
        INT Params;
    };
    // The least number of parameters each state's code reads, not counting the transaction id.
    // REQ_ADD reads indexes 0 to 3 and so needs 4. REQ_BLOCK needs only 3, because its REM reply
    // ends with the account.
    static const FShape Shapes[] = {{REQ_REA, 3},      {REQ_ADD, 4},      {REQ_REM, 3}, {REQ_BLOCK, 3},
                                    {REQ_MOVE_ADD, 5}, {REQ_MOVE_REM, 2}, {REQ_ADG, 3}, {REQ_RMG, 2},
                                    {REQ_REG, 3},      {REQ_XFR_SB, 4}};
    const FShape* shape = nullptr;
    for (const FShape& s : Shapes)
        if (s.State == state) shape = &s;
    if (!shape) return false;
    if (state == REQ_XFR_SB) {
        // The request is answered: whatever the reply holds, nobody waits for it any more.
        FString invitee;
        const FString* pending = m_PendingSwitchboards.Find(record.GetTransactionId());
        // The invitee is copied before Remove, which deletes the entry that pending points to.
        // Afterwards the pointer is only compared with null.
        if (pending) invitee = *pending;
        m_PendingSwitchboards.Remove(record.GetTransactionId());
        if (!pending || record.GetParamCount() < shape->Params) {
            debugf(u"Messenger: an XFR reply without a waiting conversation or its address is ignored");
            return true;
        }
        OpenSwitchboard(record, invitee);
        return true;
    }
    if (record.GetParamCount() < shape->Params) {
        // A refused nickname may come back as a short reply, so the owner is told here as well.
        if (state == REQ_REA && m_pOwner) m_pOwner->NotifyChangeNicknameFailed(record.GetCommand());
        debugf(u"Messenger: a %s reply with %d parameters changes nothing", *record.GetCommand(),
               record.GetParamCount());
        return true;
    }
    FriendLists* lists = m_pOwner ? m_pOwner->GetFriendLists() : nullptr;
    const FString& command = record.GetCommand();
    switch (state) {
    case REQ_REA:
        // REA id version account nickname
        if (command == u"REA") {
            m_ListVersion = record.GetParamInt(0);
            if (m_pOwner) m_pOwner->NotifyChangeNickname(MsnFriend(record.GetParam(1), record.GetParam(2)));
        } else if (m_pOwner) {
            m_pOwner->NotifyChangeNicknameFailed(command);
        }
        break;
    case REQ_ADD:
        // ADD id list version account nickname
        if (command == u"ADD") {
            m_ListVersion = record.GetParamInt(1);
            FriendList* list = lists ? lists->GetList(record.GetParam(0)) : nullptr;
            // The list version has been taken over by now, even when the reply names a list that
            // is not kept.
            if (!list) break;
            const MsnFriend added(record.GetParam(2), record.GetParam(3));
            list->AddFriend(added);
            // Only the forward list is reported. Adding a friend brings one reply for FL and one
            // for AL, but the owner hears of the contact once.
            if (list == lists->GetFL() && m_pOwner) m_pOwner->NotifyAddFriend(added);
        }
        break;
    case REQ_REM:
        // REM id list version account
        if (command == u"REM") {
            m_ListVersion = record.GetParamInt(1);
            FriendList* list = lists ? lists->GetList(record.GetParam(0)) : nullptr;
            if (!list) break;
            list->RemoveFriend(record.GetParam(2));
            if (list == lists->GetFL() && m_pOwner) m_pOwner->NotifyRemoveFriend(record.GetParam(2));
        }
        break;
    case REQ_BLOCK: {
        // REM or ADD id list version account
        m_ListVersion = record.GetParamInt(1);
        FriendList* list = lists ? lists->GetList(record.GetParam(0)) : nullptr;
        if (!list) break;
        if (command == u"REM") list->RemoveFriend(record.GetParam(2));
        else if (command == u"ADD") list->AddFriend(MsnFriend(record.GetParam(2)));
        break;
    }
    case REQ_MOVE_ADD: {
        // ADD id FL version account nickname group
        m_ListVersion = record.GetParamInt(1);
        FriendList* list = lists ? lists->GetList(record.GetParam(0)) : nullptr;
        MsnFriend* moved = list ? list->FindFriend(record.GetParam(2)) : nullptr;
        if (!moved) break;
        moved->SetGroupId(record.GetParamInt(4));
        // The events get a copy, since what the owner does on them may change the list that moved
        // points into.
        const MsnFriend copy = *moved;
        // The owner is read again for the second event: the first one may have let it go.
        if (m_pOwner) m_pOwner->NotifyRemoveFriend(copy.GetAccount());
        // Removing and adding again takes the contact from its old group to the new one on the
        // owner's side. The entry in the list itself stays and has only its group id changed.
        if (m_pOwner) m_pOwner->NotifyAddFriend(copy);
        break;
    }
    case REQ_MOVE_REM:
        // REM id FL version account group
        m_ListVersion = record.GetParamInt(1);
        // Only the version is left to take over: the ADD half of the move has already set the new
        // group.
        break;
    case REQ_ADG:
        // ADG id version name group 0
        if (command == u"ADG" && lists) {
            const INT id = record.GetParamInt(2);
            // Names travel escaped, so DecodeUrl undoes here what EscapeName did for the request.
            lists->GetGroups()->AddGroup(MsnGroup(Util::DecodeUrl(record.GetParam(1)), id));
            // Looked up again so that the event carries the record the list really holds under
            // this id, and is left out when there is none.
            const MsnGroup* group = lists->GetGroups()->FindGroup(id);
            if (group && m_pOwner) m_pOwner->NotifyAddGroup(*group);
        }
        break;
    case REQ_RMG:
        // RMG id version group
        if (command == u"RMG") {
            m_ListVersion = record.GetParamInt(0);
            if (lists) lists->GetGroups()->RemoveGroup(record.GetParamInt(1));
            // A group change is reported as a general refresh, not as an event for one item.
            if (m_pOwner) m_pOwner->NotifyRefresh();
        }
        break;
    case REQ_REG:
        // REG id version group name 0
        if (command == u"REG") {
            if (MsnGroup* group = lists ? lists->GetGroups()->FindGroup(record.GetParamInt(1)) : nullptr)
                group->SetName(Util::DecodeUrl(record.GetParam(2)));
            if (m_pOwner) m_pOwner->NotifyRefresh();
        }
        break;
    default: break;
    }
    return true;
    unguard;
}

void NotificationProcess::OpenSwitchboard(const MsnReceivedCommand& record, const FString& invitee)
{
    guard(NotificationProcess::OpenSwitchboard);
    // XFR id SB host:port CKI cookie
    if (!m_pOwner) return;
    // In the XFR reply parameter 1 is the address and parameter 3 the cookie; the shape check for
    // four parameters has already covered both.
    SwitchboardSession* session = m_pOwner->CreateSwitchboardSession(record.GetServerAddress(1), FString());
    if (!session) return;
    // Invitee, cookie and the invited mark are set before the session is registered, so the owner
    // takes over a complete one. The mark is 0 because the user asked for this conversation.
    session->SetInvitee(invitee);
    session->SetAuthCookie(record.GetParam(3));
    session->SetInvited(0);
    m_pOwner->RegisterSwitchboardSession(session);
    unguard;
}

void NotificationProcess::ProcessError(MsnReceivedCommand record)
{
    guard(NotificationProcess::ProcessError);
    // A refused conversation request waits no longer.
    const INT id = record.GetErrorTransactionId();
    // The order of the tests matters. A negative id stands for no transaction. Remove then
    // succeeds only for a waiting conversation, and only that one's request is forgotten. An error
    // answering an ADD finds no entry, so its request is left to the base handler, which gets the
    // record in both cases.
    if (id >= 0 && m_PendingSwitchboards.Remove(id) && FindRequest(id) == REQ_XFR_SB) ForgetRequest(id);
    Process::ProcessError(record);
    unguard;
}
