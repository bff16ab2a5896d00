/*
 * Drives the sign-in to the notification server as a chain of requests, each sent when the reply
 * to the one before arrives: VER, CVR, USR, USR with the passport ticket, SYN and finally CHG.
 * ProcessReply picks the next step from the state recorded with the request, and hands states
 * outside the sign-in to the contact replies. Results and failures go to the owner, which also
 * supplies the account, the password and the contact lists. The list version kept here decides
 * whether those lists survive a SYN. Status changes and the answers to the server's challenges
 * share the same connection and transaction ids.
 */
#include "NotificationProcess.h"

#include "CodePage.h"
#include "DispatchProcess.h"
#include "FriendLists.h"
#include "KtParam.h"
#include "Md5Digest.h"
#include "MsnFriend.h"
#include "OutputDevice.h"
#include "ProcessOwner.h"
#include "MsnUtil.h"

#include <cstdio>

namespace {

struct FStatusName {
    const TCHAR* Code;
    const TCHAR* Name;
};

const FStatusName GStatusNames[] = {
    {u"NLN", u"online"}, {u"BRB", u"berightback"}, {u"IDL", u"idle"},       {u"AWY", u"away"},
    {u"LUN", u"lunch"},  {u"BSY", u"busy"},        {u"PHN", u"onthephone"}, {u"FLN", u"offline"},
    {u"HDN", u"invisible"},
};

} // namespace

// Used for the "status" parameter of UI event 571. For example "BRB" gives "berightback", and a
// code outside the table gives "none".
FString NotificationProcess::GetStatusName(const FString& status)
{
    for (const FStatusName& row : GStatusNames)
        if (status == row.Code) return FString(row.Name);
    return FString(u"none");
}

void NotificationProcess::OnConnected()
{
    // Starts the sign-in chain. It runs again after a move to another notification server, so the
    // chain must be able to begin anew on the same object.
    DispatchProcess::SendVersion(*this);
}

void NotificationProcess::OnClosed()
{
    // The owner frees this session: nothing of it is touched after the call.
    if (m_pOwner) m_pOwner->NotifyNotificationProcessEnd(FString());
}

void NotificationProcess::ProcessReply(INT state, MsnReceivedCommand record)
{
    // The sign-in handlers below use m_pOwner without testing it, so this check has to stay ahead
    // of the switch.
    if (!m_pOwner) return;
    switch (state) {
    case REQ_VER: DispatchProcess::SendClientVersion(*this, m_pOwner->GetAccount()); break;
    case REQ_CVR: DispatchProcess::SendInitialUser(*this, m_pOwner->GetAccount(), REQ_USR_NOTIFICATION); break;
    case REQ_USR_NOTIFICATION: ProcessInitialUserReply(record); break;
    case REQ_USR_TICKET: ProcessTicketReply(record); break;
    case REQ_SYN: ProcessSyncReply(record); break;
    case REQ_CHG:
        if (record.GetCommand() == u"CHG") m_pOwner->NotifyStatusChanged();
        break;
    default: ProcessContactReply(state, record); break;
    }
}

void NotificationProcess::ProcessInitialUserReply(const MsnReceivedCommand& record)
{
    if (record.GetCommand() == u"XFR" && record.GetParam(0) == u"NS") {
        // Another notification server: the connection moves there (the old socket is closed)
        // and the sign-in starts over with VER, the ids going on.
        SetServerAddress(record.GetServerAddress(1));
        if (!ConnectToServer()) m_pOwner->NotifyError(u"930");
        return;
    }
    MsnCommand usr(u"USR");
    usr.SetTransactionId(GetNextTransactionId());
    usr.AddParam(u"TWN");
    usr.AddParam(u"S");
    // Recorded before the passport exchange, although the line goes out only after it. Both
    // failure paths must therefore forget the request, or it would go on waiting for a reply to a
    // line that was not sent.
    RecordRequest(REQ_USR_TICKET);
    m_pCredentials = std::make_unique<PassportCredentials>(m_pOwner->GetAccount(), m_pOwner->GetPassword());

    FString loginAddress;
    if (!m_pCredentials->GetLoginAddress(PassportCredentials::GetNexusAddress(), loginAddress)) {
        GWarn->Logf(u"Messenger: the passport nexus named no login server");
        ForgetRequest(usr.GetTransactionId());
        m_pOwner->NotifyError(u"930");
        return;
    }
    FString ticket;
    // Parameter 2 is the text after TWN and S in the server's USR reply; the passport login needs
    // it to issue the ticket.
    if (!m_pCredentials->Login(loginAddress, record.GetParam(2), ticket)) {
        ForgetRequest(usr.GetTransactionId());
        m_pOwner->NotifyError(u"911");
        return;
    }
    usr.AddParam(ticket);
    SendCommand(usr);
}

void NotificationProcess::ProcessTicketReply(const MsnReceivedCommand& record)
{
    if (!(record.GetCommand() == u"USR")) {
        m_pOwner->NotifyError(u"911");
        return;
    }
    MsnCommand syn(u"SYN");
    syn.SetTransactionId(GetNextTransactionId());
    // A new session sends 0. Later the version of the kept lists goes out, so the reply can tell
    // whether they are still current.
    syn.AddParamInt(m_ListVersion);
    RecordRequest(REQ_SYN);
    SendCommand(syn);
    m_pOwner->NotifyLogin(MsnFriend(record.GetParam(1), record.GetParam(2)));
}

void NotificationProcess::ProcessSyncReply(const MsnReceivedCommand& record)
{
    const INT version = record.GetParamInt(0);
    // With version 12 kept, a reply of 12 leaves the lists alone; a reply of 15 empties them and
    // makes 15 the kept version.
    if (version != m_ListVersion) {
        if (FriendLists* lists = m_pOwner->GetFriendLists()) lists->ClearLists();
        m_ListVersion = version;
    }
    // The lists the client keeps are current either way: the user goes online.
    ChangeStatus(m_pOwner->GetInitialStatus());
}

void NotificationProcess::ChangeStatus(const FString& status)
{
    // The code counts as current as soon as it is requested; the reply only leads to
    // NotifyStatusChanged.
    m_Status = status;
    MsnCommand chg(u"CHG");
    chg.SetTransactionId(GetNextTransactionId());
    chg.AddParam(status);
    RecordRequest(REQ_CHG);
    SendCommand(chg);
    KtParam param;
    param.AddParam(u"status", GetStatusName(status));
    if (m_pOwner) m_pOwner->RaiseUIEvent(571, param.GetString());
}

bool NotificationProcess::ComputeChallengeAnswer(const FString& challenge, const FString& key, FString& digits)
{
    FString text = challenge;
    const INT end = text.InStr(u"\r\n");
    if (end >= 0) text = text.Left(end);
    // The limit applies to the converted text, since one character may take more than one byte in
    // the ANSI code page.
    const std::string bytes = appToAnsi(text + key);
    if (bytes.size() > 259) return false;
    BYTE digest[16] = {};
    MD5Digest(reinterpret_cast<const BYTE*>(bytes.data()), (INT)bytes.size(), digest);
    char hex[33] = {};
    // Each pass writes two digits and a terminator that the next pass overwrites. The last one, i
    // = 15, fills 30 and 31 and ends at 32, which is why the buffer holds 33.
    for (INT i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    digits = FString::FromUtf8(hex);
    return true;
}

void NotificationProcess::ProcessChallenge(const MsnReceivedCommand& record)
{
    FString productId, productKey;
    Util::GetClientCredentials(productId, productKey);
    FString digits;
    if (!ComputeChallengeAnswer(record.GetParam(0), productKey, digits)) {
        GWarn->Logf(u"Messenger: a challenge of more than 259 bytes with the key is not answered");
        return;
    }
    MsnCommand qry(u"QRY");
    qry.SetTransactionId(GetNextTransactionId());
    qry.AddParam(productId);
    // The 32 is the length of the payload that follows the line break, and it matches the digit
    // count. Nothing may follow the digits.
    qry.AddParam(FString(u"32\r\n") + digits);
    SendRawCommand(qry);
}
