/*
 * Runs one conversation over a Process connection, turning server lines into participant changes
 * and notices to the client. On connecting it sends USR for a conversation the user started, whose
 * reply leads to CAL and then to the session id; for an invitation it sends ANS and gathers IRO
 * lines until the closing ANS. Both paths end in NotifySessionReady, after which JOI, BYE and
 * payloads keep the client informed. The cookie, the invited flag and the invitee must be set
 * before the connection is up, because OnConnected and the first reply read them. Client() can
 * turn null, so it is tested before use.
 */
#include "SwitchboardSession.h"

#include "Msn.h"
#include "OutputDevice.h"

SwitchboardSession::SwitchboardSession(Msn* client, const MsnServerAddress& address, const FString& sessionId)
    : Process(client, address, 1), m_SessionId(sessionId)
{
}

Msn* SwitchboardSession::Client() const
{
    // The owner is always the client given at construction (or null after Process::Destroy).
    return static_cast<Msn*>(GetOwner());
}

bool SwitchboardSession::SendMessage(MsnMessage message, INT type, const TCHAR* acknowledgement)
{
    guard(SwitchboardSession::SendMessage);
    // The message was passed by value, so setting its type here leaves the caller's message
    // unchanged.
    message.SetType(type);
    MsnCommand command(u"MSG");
    command.SetTransactionId(m_NextTransactionId);
    command.AddParam(acknowledgement);
    return SendCommandWithPayload(command, message.Build());
    unguard;
}

bool SwitchboardSession::SendText(MsnMessage message) { return SendMessage(message, MSG_TEXT, u"N"); }

bool SwitchboardSession::SendTyping(MsnMessage message) { return SendMessage(message, MSG_CONTROL, u"U"); }

bool SwitchboardSession::SendInviteReply(MsnMessage message) { return SendMessage(message, MSG_INVITE, u"N"); }

bool SwitchboardSession::Invite(const FString& account)
{
    // Unlike the first CAL in ProcessReply, this one records no request: that recorded state is
    // what leads to storing a session id and reporting the session as ready.
    MsnCommand command(u"CAL");
    command.SetTransactionId(m_NextTransactionId);
    command.AddParam(account);
    return SendCommand(command);
}

bool SwitchboardSession::Close()
{
    return SendCommand(MsnCommand(u"OUT"));
}

void SwitchboardSession::OnConnected()
{
    guard(SwitchboardSession::OnConnected);
    const FString account = Client() ? Client()->GetAccount() : FString();
    MsnCommand command(m_Invited ? u"ANS" : u"USR");
    command.SetTransactionId(m_NextTransactionId);
    command.AddParam(account);
    command.AddParam(m_AuthCookie);
    // ANS must name the conversation being joined; a conversation the user starts gets its id
    // later, from the CAL reply.
    if (m_Invited) command.AddParam(m_SessionId);
    // The request is recorded under a state of its own for each path, and ProcessReply chooses its
    // branch by that state.
    RecordRequest(m_Invited ? REQ_ANS : REQ_USR_SWITCHBOARD);
    SendCommand(command);
    unguard;
}

void SwitchboardSession::OnClosed()
{
    if (Msn* client = Client()) client->NotifySessionClosed(GetSocket());
}

void SwitchboardSession::OnConnectFailed(INT /*error*/)
{
    // The client ends the session in answer to this notice, so nothing that touches the session
    // should follow the call.
    if (Msn* client = Client()) client->NotifySessionFailed(this);
}

void SwitchboardSession::ProcessReply(INT state, MsnReceivedCommand record)
{
    guard(SwitchboardSession::ProcessReply);
    switch (state) {
    case REQ_USR_SWITCHBOARD: {
        MsnCommand call(u"CAL");
        call.SetTransactionId(m_NextTransactionId);
        call.AddParam(m_Invitee);
        RecordRequest(REQ_CAL);
        SendCommand(call);
        break;
    }
    case REQ_CAL: {
        // CAL id RINGING session-id
        if (record.GetParamCount() < 2) {
            debugf(u"Messenger: a CAL reply without session id is ignored");
            return;
        }
        // The transaction id is not counted among the parameters: in "CAL 2 RINGING 17" parameter
        // 0 is RINGING and parameter 1 is 17.
        m_SessionId = record.GetParam(1);
        // The invitee is taken as the forward list holds it now; one removed meanwhile joins
        // under its account alone.
        const MsnFriend* listed = Client() ? Client()->FindFriend(m_Invitee) : nullptr;
        AddFriend(listed ? *listed : MsnFriend(m_Invitee));
        // The id and the participant are stored before the notice, so a client that asks the
        // session back finds both.
        if (Msn* client = Client()) client->NotifySessionReady(m_SessionId);
        break;
    }
    case REQ_ANS:
        // IRO id index count account nickname, then ANS id OK.
        if (record.GetCommand() == u"IRO") {
            if (record.GetParamCount() < 4) {
                debugf(u"Messenger: an IRO line with %d parameters is ignored", record.GetParamCount());
                return;
            }
            // For "IRO 3 1 2 account nickname" the parameters are index 1, count 2, then the
            // account at 2 and the nickname at 3, hence the minimum of four.
            AddFriend(MsnFriend(record.GetParam(2), record.GetParam(3)));
        } else if (record.GetCommand() == u"ANS" && record.GetParam(0) == u"OK") {
            // Several IRO lines can answer one ANS, so KeepRequestState holds REQ_ANS across
            // replies and it has to be forgotten here by hand. Reporting the session as ready only
            // now gives the client the participants gathered from those lines.
            ForgetRequest(record.GetTransactionId());
            if (Msn* client = Client()) client->NotifySessionReady(m_SessionId);
        }
        break;
    default: break;
    }
    unguard;
}

void SwitchboardSession::ProcessJOI(const MsnReceivedCommand& record)
{
    guard(SwitchboardSession::ProcessJOI);
    // JOI account nickname
    if (record.GetParamCount() < 2 || record.GetParam(0).Len() == 0) {
        debugf(u"Messenger: a JOI line without account and nickname is ignored");
        return;
    }
    const MsnFriend joined(record.GetParam(0), record.GetParam(1));
    AddFriend(joined);
    // The client gets the record as the server sent it, while the session may have stored the
    // forward list's record for the same account.
    if (Msn* client = Client()) client->NotifyJoin(m_SessionId, joined);
    unguard;
}

void SwitchboardSession::ProcessBYE(const MsnReceivedCommand& record)
{
    guard(SwitchboardSession::ProcessBYE);
    // BYE account
    const FString account = record.GetParam(0);
    MsnFriend left;
    const INT index = FindParticipant(account);
    if (index >= 0) {
        // The record is resolved before the removal, which destroys the stored copy. An unknown
        // account skips this block, and the client is then notified with an empty record.
        left = Resolve(m_Participants(index));
        m_Participants.Remove(index);
        // Only the departure of the last added participant changes this: with A, B and C joined in
        // that order, C leaving makes it B, while A leaving keeps C.
        if (m_LastAccount == account)
            m_LastAccount = m_Participants.Num() > 0 ? m_Participants.Last().GetAccount() : FString();
    }
    if (Msn* client = Client()) client->NotifyLeave(m_SessionId, left);
    unguard;
}

void SwitchboardSession::ProcessPayload(const MsnReceivedCommand& record, const FString& payload)
{
    guard(SwitchboardSession::ProcessPayload);
    // MSG account nickname length
    if (record.GetParamCount() < 3 || record.GetParam(0).Len() == 0) {
        debugf(u"Messenger: a MSG line with %d parameters is ignored", record.GetParamCount());
        return;
    }
    MsnMessage message;
    message.Parse(MsnMessage::SplitLines(payload));
    // The sender is built from the line itself, so a message is passed on even when its account is
    // not among the participants.
    const MsnFriend sender(record.GetParam(0), record.GetParam(1));
    Msn* client = Client();
    if (!client) return;
    switch (message.GetType()) {
    case MSG_CONTROL: client->NotifyTyping(m_SessionId, sender); break;
    case MSG_TEXT: client->NotifyMessage(m_SessionId, sender, message); break;
    case MSG_INVITE: {
        // Every invitation is declined at once, with its own cookie.
        MsnMessage cancel;
        cancel.SetInvitationCookie(message.GetInvitationCookie());
        SendInviteReply(cancel);
        // The cancel has already been handed to the connection, so the client receives this as
        // news of a declined invitation, not as a question.
        client->NotifyInvitation(m_SessionId, sender, message);
        break;
    }
    default: break;
    }
    unguard;
}

void SwitchboardSession::AddFriend(const MsnFriend& record)
{
    guard(SwitchboardSession::AddFriend);
    // The forward list's record wins over the one passed in, so a nickname from the server is kept
    // only for accounts the list does not hold.
    const MsnFriend* listed = Client() ? Client()->FindFriend(record.GetAccount()) : nullptr;
    MsnFriend copy = listed ? *listed : record;
    if (!listed) copy.SetStatus(u"NLN");
    const INT index = FindParticipant(record.GetAccount());
    if (index >= 0)
        m_Participants(index) = copy;
    else
        m_Participants.AddItem(copy);
    // This is set for an update too: with A and B present, adding A again keeps the order A, B but
    // makes A the last.
    m_LastAccount = copy.GetAccount();
    unguard;
}

INT SwitchboardSession::FindParticipant(const FString& account) const
{
    for (INT i = 0; i < m_Participants.Num(); ++i)
        if (m_Participants(i).GetAccount() == account) return i;
    return -1;
}

bool SwitchboardSession::HasParticipant(const FString& account) const { return FindParticipant(account) >= 0; }

MsnFriend SwitchboardSession::Resolve(const MsnFriend& copy) const
{
    const MsnFriend* listed = Client() ? Client()->FindFriend(copy.GetAccount()) : nullptr;
    return listed ? *listed : copy;
}

MsnFriend SwitchboardSession::GetLastFriend() const
{
    const INT index = FindParticipant(m_LastAccount);
    return index >= 0 ? Resolve(m_Participants(index)) : MsnFriend();
}

TArray<MsnFriend> SwitchboardSession::GetParticipants() const
{
    TArray<MsnFriend> out;
    for (const MsnFriend& p : m_Participants) out.AddItem(Resolve(p));
    return out;
}

FString SwitchboardSession::GetSessionTitle() const
{
    FString title;
    for (const MsnFriend& p : m_Participants) {
        MsnFriend shown = Resolve(p);
        title += shown.GetDecodedNickname() + u",";
    }
    // Each name was added with a comma after it, so "Red,Blue," loses its final character; with no
    // participants there is nothing to cut.
    return title.Len() > 0 ? title.LeftChop(1) : title;
}
