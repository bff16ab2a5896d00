// What the notification server sends on its own: the contact lists after SYN, presence, other
// users adding or removing the user, invitations to conversations, e-mail notices and the
// server's sign-out.
#include "NotificationProcess.h"

#include "FriendLists.h"
#include "MsnMessage.h"
#include "OutputDevice.h"
#include "ProcessOwner.h"
#include "SwitchboardSession.h"
#include "MsnUtil.h"

namespace {

// Whether a notice holds the parameters it reads; a short one is dropped with a line.
bool HasParams(const MsnReceivedCommand& record, INT count)
{
    if (record.GetParamCount() >= count) return true;
    debugf(u"Messenger: a %s notice with %d parameters is ignored", *record.GetCommand(), record.GetParamCount());
    return false;
}

// A reason code as the server sent it, without a line end left on it.
FString WithoutLineEnd(const FString& text)
{
    FString out = text;
    while (out.Len() > 0 && (out[out.Len() - 1] == u'\r' || out[out.Len() - 1] == u'\n')) out = out.LeftChop(1);
    return out;
}

} // namespace

FriendLists* NotificationProcess::Lists() const { return m_pOwner ? m_pOwner->GetFriendLists() : nullptr; }

void NotificationProcess::ProcessILN(const MsnReceivedCommand& record)
{
    guard(NotificationProcess::ProcessILN);
    // ILN id status account nickname
    FriendLists* lists = Lists();
    if (!lists || !HasParams(record, 3)) return;
    FriendList* fl = lists->GetFL();
    MsnFriend* contact = fl->FindFriend(record.GetParam(1));
    if (contact) {
        contact->SetStatus(record.GetParam(0));
        contact->SetNickname(record.GetParam(2));
    } else {
        MsnFriend added(record.GetParam(1), record.GetParam(2));
        added.SetStatus(record.GetParam(0));
        fl->AddFriend(added);
        contact = fl->FindFriend(record.GetParam(1));
    }
    if (!contact) return;
    const MsnFriend copy = *contact;
    if (m_pOwner) m_pOwner->NotifyInitialStatus(copy);
    unguard;
}

void NotificationProcess::ProcessServerADD(const MsnReceivedCommand& record)
{
    guard(NotificationProcess::ProcessServerADD);
    // ADD 0 RL version account nickname
    if (!HasParams(record, 2)) return;
    m_ListVersion = record.GetParamInt(1);
    FriendLists* lists = Lists();
    if (!lists || !(record.GetParam(0) == u"RL") || record.GetTransactionId() != 0 || !HasParams(record, 4)) return;
    const MsnFriend user(record.GetParam(2), record.GetParam(3));
    if (!lists->IsInAnyList(user.GetAccount()) && m_pOwner) m_pOwner->NotifyAddedByUser(user);
    unguard;
}

void NotificationProcess::ProcessServerREM(const MsnReceivedCommand& record)
{
    guard(NotificationProcess::ProcessServerREM);
    // REM 0 RL version account
    if (record.GetTransactionId() != 0 || !(record.GetParam(0) == u"RL") || !HasParams(record, 3)) return;
    m_ListVersion = record.GetParamInt(1);
    if (FriendLists* lists = Lists()) lists->GetRL()->RemoveFriend(record.GetParam(2));
    if (m_pOwner) m_pOwner->NotifyRemovedByUser(record.GetParam(2));
    unguard;
}

void NotificationProcess::ProcessNLN(const MsnReceivedCommand& record)
{
    guard(NotificationProcess::ProcessNLN);
    // NLN status account nickname
    FriendLists* lists = Lists();
    if (!lists || !HasParams(record, 3)) return;
    MsnFriend* contact = lists->GetFL()->FindFriend(record.GetParam(1));
    if (!contact) return;
    contact->SetStatus(record.GetParam(0));
    contact->SetNickname(record.GetParam(2));
    const MsnFriend copy = *contact;
    if (m_pOwner) m_pOwner->NotifyOnline(copy);
    unguard;
}

void NotificationProcess::ProcessFLN(const MsnReceivedCommand& record)
{
    guard(NotificationProcess::ProcessFLN);
    // FLN account
    FriendLists* lists = Lists();
    if (!lists || !HasParams(record, 1)) return;
    MsnFriend* contact = lists->GetFL()->FindFriend(WithoutLineEnd(record.GetParam(0)));
    if (!contact) return;
    contact->SetStatus(u"FLN");
    const MsnFriend copy = *contact;
    if (m_pOwner) m_pOwner->NotifyOffline(copy);
    unguard;
}

void NotificationProcess::ProcessRNG(const MsnReceivedCommand& record)
{
    guard(NotificationProcess::ProcessRNG);
    // RNG session-id host:port CKI cookie caller-account caller-nickname
    if (!m_pOwner || !HasParams(record, 4)) return;
    SwitchboardSession* session = m_pOwner->CreateSwitchboardSession(record.GetServerAddress(1), record.GetParam(0));
    if (!session) return;
    session->SetAuthCookie(record.GetParam(3));
    session->SetInvited(1);
    m_pOwner->RegisterSwitchboardSession(session);
    unguard;
}

void NotificationProcess::ProcessLSG(const MsnReceivedCommand& record)
{
    guard(NotificationProcess::ProcessLSG);
    // LSG group-id name ...
    FriendLists* lists = Lists();
    if (!lists || !HasParams(record, 2)) return;
    lists->GetGroups()->AddGroup(MsnGroup(Util::DecodeUrl(record.GetParam(1)), record.GetParamInt(0)));
    unguard;
}

void NotificationProcess::ProcessLST(const MsnReceivedCommand& record)
{
    guard(NotificationProcess::ProcessLST);
    // LST account nickname lists groups
    FriendLists* lists = Lists();
    if (!lists || !HasParams(record, 3)) return;
    const INT bits = record.GetParamInt(2);
    if (bits == FriendList::BIT_RL) {
        if (m_pOwner) m_pOwner->NotifyAddedByUser(MsnFriend(record.GetParam(0), record.GetParam(1)));
        return;
    }
    MsnFriend contact(record.GetParam(0), record.GetParam(1));
    contact.SetGroupId(record.GetParamCount() > 3 ? record.GetParamInt(3) : -1);
    FriendList* const targets[] = {lists->GetFL(), lists->GetAL(), lists->GetBL(), lists->GetRL()};
    for (FriendList* list : targets) {
        if (!(bits & list->GetListBit())) continue;
        if (MsnFriend* known = list->FindFriend(contact.GetAccount())) {
            // A listed contact keeps its presence and takes the name and the group.
            known->SetNickname(contact.GetNickname());
            known->SetGroupId(contact.GetGroupId());
        } else {
            list->AddFriend(contact);
        }
    }
    unguard;
}

void NotificationProcess::ProcessOUT(const MsnReceivedCommand& record)
{
    guard(NotificationProcess::ProcessOUT);
    // OUT reason: the client ends this session from inside the handler; nothing of the session
    // is touched after the report.
    if (m_pOwner) m_pOwner->NotifyNotificationProcessEnd(WithoutLineEnd(record.GetParam(0)));
    unguard;
}

void NotificationProcess::ProcessMessage(const MsnMessage& message)
{
    guard(NotificationProcess::ProcessMessage);
    if (message.GetType() != MSG_EMAIL) return;
    // The mailbox summary after sign-in has no effect; a new e-mail names its sender.
    if (message.HasHeader(u"Inbox-Unread")) return;
    if (!message.HasHeader(u"From-Addr")) return;
    const FString sender = WithoutLineEnd(message.GetHeader(u"From-Addr"));
    if (m_pOwner) m_pOwner->NotifyNewMail(sender);
    unguard;
}
