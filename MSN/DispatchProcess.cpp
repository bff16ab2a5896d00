/*
 * Runs the opening exchange of a sign-in as a chain: the connection sends VER, and each reply,
 * told apart by the state recorded with its request, sets off the next step, CVR, then USR, then
 * the handover of the XFR address to the owner. The three senders are static and take the session
 * as a parameter, so another session can run the same steps with its own owner and transaction
 * ids. The owner supplies the account and is told of a refusal and of the end.
 */
#include "DispatchProcess.h"

#include "FConfigCache.h"
#include "OutputDevice.h"
#include "PassportCredentials.h"
#include "ProcessOwner.h"
#include "MsnUtil.h"

void DispatchProcess::SendVersion(Process& session)
{
    MsnCommand ver(u"VER");
    ver.SetTransactionId(session.GetNextTransactionId());
    ver.AddParam(u"MSNP8");
    ver.AddParam(u"CVR0");
    // Recorded before it is sent, so the reply cannot come in ahead of its record.
    session.RecordRequest(REQ_VER);
    session.SendCommand(ver);
}

MsnCommand DispatchProcess::BuildClientVersion(INT transactionId, const FString& account)
{
    FString clientId;
    // No configuration, no such key and an empty value all lead to the built-in id, so the
    // parameter is never empty.
    if (!GConfig || !GConfig->GetString(u"Messenger", u"ClientId", clientId) || clientId.Len() == 0)
        clientId = u"abhpmay6-hk";
    MsnCommand cvr(u"CVR");
    cvr.SetTransactionId(transactionId);
    cvr.AddParam(Util::GetLanguageID());
    cvr.AddParam(Util::GetOSType());
    cvr.AddParam(Util::GetOSVersion());
    cvr.AddParam(Util::GetCPUType());
    cvr.AddParam(u"oramek");
    cvr.AddParam(u"1.0.0");
    cvr.AddParam(clientId);
    cvr.AddParam(account);
    return cvr;
}

// An account that would break a line (or later a header) is never sent: the sign-in ends with
// the error of a refused sign-in.
static bool RefuseAccount(Process& session, const FString& account)
{
    // True tells the caller to stop: it returns before it records or sends anything.
    if (PassportCredentials::IsUsableAccount(account)) return false;
    GWarn->Logf(u"Messenger: an account with a comma or a line end, or of more than %d characters, is refused",
                (INT)PassportCredentials::MaxAccountChars);
    if (session.GetOwner()) session.GetOwner()->NotifyError(u"911");
    return true;
}

void DispatchProcess::SendClientVersion(Process& session, const FString& account)
{
    if (RefuseAccount(session, account)) return;
    session.RecordRequest(REQ_CVR);
    session.SendCommand(BuildClientVersion(session.GetNextTransactionId(), account));
}

void DispatchProcess::SendInitialUser(Process& session, const FString& account, INT usrState)
{
    if (RefuseAccount(session, account)) return;
    MsnCommand usr(u"USR");
    usr.SetTransactionId(session.GetNextTransactionId());
    usr.AddParam(u"TWN");
    usr.AddParam(u"I");
    usr.AddParam(account);
    session.RecordRequest(usrState);
    session.SendCommand(usr);
}

void DispatchProcess::OnConnected()
{
    SendVersion(*this);
}

void DispatchProcess::OnClosed()
{
    // The owner frees this session: nothing of it is touched after the call.
    if (m_pOwner) m_pOwner->NotifyDispatchProcessEnd();
}

void DispatchProcess::ProcessReply(INT state, MsnReceivedCommand record)
{
    // This one check covers all cases below, ProcessXFR included, which uses the owner unchecked.
    if (!m_pOwner) return;
    switch (state) {
    case REQ_VER: SendClientVersion(*this, m_pOwner->GetAccount()); break;
    case REQ_CVR: SendInitialUser(*this, m_pOwner->GetAccount(), REQ_USR_DISPATCH); break;
    case REQ_USR_DISPATCH: ProcessXFR(record); break;
    default: break;
    }
}

void DispatchProcess::ProcessXFR(const MsnReceivedCommand& record)
{
    m_pOwner->ConnectNotificationServer(record.GetServerAddress(1));
}
