#include "MsnProcess.h"

#include "AppTime.h"
#include "CodePage.h"
#include "FConfigCache.h"
#include "KtWndDefs.h"
#include "MsnMessage.h"
#include "OutputDevice.h"
#include "ProcessOwner.h"

#include <algorithm>
#include <vector>

namespace {

// Every session alive, so that the frame's time-out check reaches them.
std::vector<Process*>& LiveSessions()
{
    static std::vector<Process*> sessions;
    return sessions;
}

bool IsLive(Process* session)
{
    const std::vector<Process*>& live = LiveSessions();
    return std::find(live.begin(), live.end(), session) != live.end();
}

} // namespace

// Counts the notice handlers running on a session, and deletes the session when the last one
// returns after Process::Destroy asked for it.
class ProcessHandlerScope {
public:
    explicit ProcessHandlerScope(Process& session) : m_Session(session) { ++m_Session.m_HandlerDepth; }
    ~ProcessHandlerScope() {
        if (--m_Session.m_HandlerDepth == 0 && m_Session.m_DestroyPending) delete &m_Session;
    }
    ProcessHandlerScope(const ProcessHandlerScope&) = delete;
    ProcessHandlerScope& operator=(const ProcessHandlerScope&) = delete;

private:
    Process& m_Session;
};

Process::Process(ProcessOwner* owner, const MsnServerAddress& address, INT firstTransactionId)
    : m_pOwner(owner), m_ServerAddress(address), m_NextTransactionId(firstTransactionId)
{
    LiveSessions().push_back(this);
}

Process::~Process()
{
    std::vector<Process*>& live = LiveSessions();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    m_Requests.Empty();
    m_pOwner = nullptr;
    Close();
}

void Process::Destroy(Process* session)
{
    if (!session) return;
    if (session->m_HandlerDepth > 0) {
        session->m_DestroyPending = true;
        session->m_pOwner = nullptr;
        session->Close();
        return;
    }
    delete session;
}

INT Process::ConnectToServer()
{
    const INT started =
        Connect(m_ServerAddress.Host, m_ServerAddress.Port, m_pOwner ? m_pOwner->GetNoticeWindow() : nullptr);
    if (started) ArmReplyTimeout();
    else DisarmReplyTimeout();
    return started;
}

void Process::ArmReplyTimeout()
{
    if (!TimesOutReplies()) return;
    INT seconds = 60;
    if (GConfig) GConfig->GetInt(u"Messenger", u"SignInTimeout", seconds);
    m_ReplyDeadline = appSeconds() + (seconds > 0 ? seconds : 1);
}

void Process::CheckTimeouts(DOUBLE now)
{
    // A session that times out may be freed by its owner, others with it: collect first,
    // then end each wait of a session that is still alive.
    std::vector<Process*> due;
    for (Process* session : LiveSessions())
        if (session->m_ReplyDeadline > 0 && now >= session->m_ReplyDeadline && !session->m_DestroyPending)
            due.push_back(session);
    for (Process* session : due) {
        if (!IsLive(session)) continue;
        ProcessHandlerScope scope(*session);
        session->m_ReplyDeadline = 0;
        session->OnReplyTimeout();
    }
}

void Process::OnReplyTimeout()
{
    GWarn->Logf(u"Messenger: no answer from %s:%d in time; the sign-in ends", *m_ServerAddress.Host,
                m_ServerAddress.Port);
    Close();
    if (m_pOwner) m_pOwner->NotifyError(u"930");
}

INT Process::OnConnectNotice(SOCKET socket, LPARAM event)
{
    guard(Process::OnConnectNotice);
    ProcessHandlerScope scope(*this);
    const INT error = WSAGETSELECTERROR(event);
    if (error != 0) {
        GWarn->Logf(u"Messenger: the connection to %s:%d failed (error %d)", *m_ServerAddress.Host,
                    m_ServerAddress.Port, error);
        DisarmReplyTimeout();
        Close();
        OnConnectFailed(error);
        return error;
    }
    if (WSAAsyncSelect(socket, GetNoticeWindow(), KWM_SOCKETDATA, FD_READ | FD_OOB | FD_CLOSE) != 0) {
        const INT failure = WSAGetLastError();
        GWarn->Logf(u"Messenger: the data notices could not be registered (error %d)", failure);
        DisarmReplyTimeout();
        Close();
        OnConnectFailed(failure);
        return failure;
    }
    OnConnected();
    return 0;
    unguard;
}

void Process::OnConnectFailed(INT)
{
    if (m_pOwner) m_pOwner->NotifyError(u"930");
}

INT Process::OnReadNotice(SOCKET, LPARAM event)
{
    guard(Process::OnReadNotice);
    ProcessHandlerScope scope(*this);
    const WORD what = WSAGETSELECTEVENT(event);
    if (what & FD_CLOSE) {
        OnClosed();
        return 0;
    }
    if (WSAGETSELECTERROR(event) != 0 || !(what & FD_READ)) return 0;
    if (m_PayloadPending) {
        ContinuePayload();
        return 0;
    }
    ReadOneLine();
    return 0;
    unguard;
}

void Process::ReadOneLine()
{
    if (ReadLine() == 0) return;
    MsnReceivedCommand record;
    if (!record.Parse(GetReceivedText())) return;
    if (record.IsError()) {
        ProcessError(record);
        return;
    }
    if (record.HasNoId()) {
        ProcessNotifyMessage(record);
        return;
    }
    const INT id = record.GetTransactionId();
    if (const INT* state = m_Requests.Find(id)) {
        const INT found = *state;
        // The reply came; a following sign-in request starts the next wait.
        DisarmReplyTimeout();
        if (!KeepRequestState(found)) m_Requests.Remove(id);
        ProcessReply(found, record);
        return;
    }
    ProcessCommand(record);
}

void Process::ProcessCommand(MsnReceivedCommand record)
{
    DispatchServerCommand(record);
}

void Process::ProcessNotifyMessage(MsnReceivedCommand record)
{
    if (record.GetCommand() == u"MSG") {
        ReadPayload(record, PayloadCount(record.GetParam(2)));
        return;
    }
    DispatchServerCommand(record);
}

void Process::ProcessError(MsnReceivedCommand record)
{
    DisarmReplyTimeout();
    if (m_pOwner) m_pOwner->NotifyError(record.GetCommand());
}

void Process::ProcessReply(INT, MsnReceivedCommand) {}

void Process::ProcessPayload(const MsnReceivedCommand&, const FString& payload)
{
    MsnMessage message;
    message.Parse(MsnMessage::SplitLines(payload));
    ProcessMessage(message);
}

bool Process::SendCommandWithMessage(const MsnCommand& command, const MsnMessage& message)
{
    return SendCommandWithPayload(command, message.Build());
}

INT Process::PayloadCount(const FString& text)
{
    // Digits only; a count too large for an INT stays at the largest, which is above the limit.
    INT count = -1;
    for (INT i = 0; i < text.Len(); ++i) {
        const TCHAR c = text[i];
        if (c < u'0' || c > u'9') return i == 0 ? -1 : count;
        const INT digit = c - u'0';
        count = count < 0 ? digit : (count > (0x7FFFFFFF - digit) / 10 ? 0x7FFFFFFF : count * 10 + digit);
    }
    return count;
}

void Process::ReadPayload(const MsnReceivedCommand& record, INT count)
{
    if (count < 0) {
        GWarn->Logf(u"Messenger: a %s line without its payload byte count is refused", *record.GetCommand());
        return;
    }
    if (count > MaxReceiveBytes) {
        // Every later byte would be taken as payload: the session ends as if the server had
        // closed it. Runs inside a notice handler, so the session outlives the owner's report.
        GWarn->Logf(u"Messenger: a %s payload of %s bytes is above the %d a payload may have; the session ends",
                    *record.GetCommand(), *record.GetParam(2), (INT)MaxReceiveBytes);
        DisarmReplyTimeout();
        m_PayloadPending = false;
        m_PayloadBytes.clear();
        OnClosed();
        Close();
        return;
    }
    m_PayloadPending = true;
    m_PayloadMissing = count;
    m_PayloadBytes.clear();
    m_PayloadRecord = record;
    ContinuePayload();
}

void Process::ContinuePayload()
{
    ANSICHAR buffer[MaxReceiveBytes];
    while (m_PayloadMissing > 0) {
        const INT n = ReceiveBytes(buffer, std::min<INT>(m_PayloadMissing, (INT)sizeof(buffer)));
        if (n <= 0) return; // the rest comes with a later notice (or the close notice)
        const size_t room = (size_t)MaxReceiveBytes - m_PayloadBytes.size();
        m_PayloadBytes.append(buffer, std::min<size_t>((size_t)n, room));
        m_PayloadMissing -= n;
    }
    m_PayloadPending = false;
    const FString payload = appFromMultiByte(CP_UTF8_PAGE, m_PayloadBytes.data(), (INT)m_PayloadBytes.size());
    const MsnReceivedCommand record = m_PayloadRecord;
    m_PayloadBytes.clear();
    m_PayloadRecord = MsnReceivedCommand();
    m_ReceivedText = payload;
    ProcessPayload(record, payload);
}

bool Process::SendBytesOf(const std::string& bytes, INT limit, const FString& what)
{
    if ((INT)bytes.size() > limit) {
        GWarn->Logf(u"Messenger: a %s line of %d bytes is longer than the %d a line may have; not sent", *what,
                    (INT)bytes.size(), limit);
        return false;
    }
    return SendBytes(bytes.data(), (INT)bytes.size());
}

bool Process::SendCommand(const MsnCommand& command)
{
    guard(Process::SendCommand);
    bool sent = false;
    if (command.GetLength() != 0) {
        const std::string line = appToMultiByte(CP_UTF8_PAGE, command.ToString() + u"\r\n");
        sent = SendBytesOf(line, MaxCommandBytes, command.GetCommand());
    }
    ++m_NextTransactionId;
    return sent;
    unguard;
}

bool Process::SendRawCommand(const MsnCommand& command)
{
    guard(Process::SendRawCommand);
    bool sent = false;
    if (command.GetLength() != 0)
        sent = SendBytesOf(appToAnsi(command.ToString()), MaxCommandBytes, command.GetCommand());
    ++m_NextTransactionId;
    return sent;
    unguard;
}

bool Process::SendCommandWithPayload(const MsnCommand& command, const FString& payload)
{
    guard(Process::SendCommandWithPayload);
    const std::string body = appToMultiByte(CP_UTF8_PAGE, payload);
    MsnCommand line = command;
    line.AddParamInt((INT)body.size());
    const std::string bytes = appToMultiByte(CP_UTF8_PAGE, line.ToString() + u"\r\n") + body;
    const bool sent = SendBytesOf(bytes, MaxCommandWithPayloadBytes, command.GetCommand());
    ++m_NextTransactionId;
    return sent;
    unguard;
}

void Process::RecordRequest(INT state)
{
    m_Requests.Set(m_NextTransactionId, state);
    if (state >= REQ_VER && state <= REQ_SYN) ArmReplyTimeout();
}

void Process::ForgetRequest(INT id)
{
    const INT state = FindRequest(id);
    m_Requests.Remove(id);
    if (state >= REQ_VER && state <= REQ_SYN) DisarmReplyTimeout();
}

INT Process::FindRequest(INT id) const
{
    const INT* state = m_Requests.Find(id);
    return state ? *state : REQ_NONE;
}
