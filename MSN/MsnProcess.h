// The base of the messenger sessions (dispatch, notification, conversation): the server
// address, the transaction ids, the requests waiting for their reply, the three ways of
// sending a line, and the routing of the socket notices and of the received lines to the
// handlers.
//
// Received lines go, by kind:
//   numeric error code             -> ProcessError
//   no transaction id (MSG, NLN..) -> ProcessNotifyMessage (MSG: its payload is read whole,
//                                     then ProcessPayload and ProcessMessage; any other
//                                     command: the command table)
//   id of a recorded request       -> ProcessReply(state, record); the record is forgotten
//                                     unless KeepRequestState(state) answers true
//   any other id                   -> ProcessCommand (the command table)
//
// The command table (ProcessCommands.def) holds one row per server command and session class:
//   PROCESS_COMMAND(SessionClass, "ABC", Handler)
// A line whose three-letter command has a row for the class of the receiving session (or a
// base of it) goes to that row's handler, a public member `void Handler(const
// MsnReceivedCommand&)` of the class. To handle a new command add its row there and, when its
// class is new to the table, include the class's header in ProcessCommandTable.cpp.
#pragma once

#include "MsnReceivedCommand.h"
#include "MsnServerAddress.h"
#include "MsnSocket.h"
#include "TMap.h"

#include <string>

class MsnMessage;
class ProcessOwner;

// What a request waits for, recorded under the transaction id of its line.
enum MsnRequestState : INT {
    REQ_NONE = 0,
    REQ_VER = 1,
    REQ_CVR = 2,
    REQ_USR_DISPATCH = 3,
    REQ_USR_NOTIFICATION = 4,
    REQ_USR_TICKET = 5,
    REQ_SYN = 6,
    REQ_CHG = 7,
    REQ_REA = 8,
    REQ_XFR_SB = 9,
    REQ_ADD = 10,
    REQ_REM = 11,
    REQ_BLOCK = 12,
    REQ_MOVE_ADD = 13,
    REQ_MOVE_REM = 14,
    REQ_ADG = 15,
    REQ_RMG = 16,
    REQ_REG = 17,
    REQ_USR_SWITCHBOARD = 18,
    REQ_CAL = 19,
    REQ_ANS = 20,
};

class KWINDOW_API Process : public Socket {
public:
    // The byte limits of one line sent alone (its UTF-8 or ANSI form) and of a line with its
    // payload; a longer line is not sent (logged).
    enum : INT { MaxCommandBytes = 1039, MaxCommandWithPayloadBytes = 4159 };

    Process(ProcessOwner* owner, const MsnServerAddress& address, INT firstTransactionId);
    ~Process() override;

    // Deletes a session, or, while one of its own notice handlers is still running (a handler
    // that reported the session's end to its owner), closes its socket at once and deletes it
    // when that handler returns. Owners free their sessions through this, never with delete.
    static void Destroy(Process* session);

    // Starts the connection to the server address: 1 started, 0 failed.
    virtual INT ConnectToServer();

    // The sign-in's waits: a session whose replies time out (TimesOutReplies) waits at most
    // the setting "SignInTimeout" of section "Messenger" (60 seconds) for its connection and
    // for the reply to each sign-in request (VER to SYN). CheckTimeouts, called by the console
    // every frame with the time, ends every wait that has passed (OnReplyTimeout).
    static void CheckTimeouts(DOUBLE now);
    // The time the current wait ends; 0 while the session waits for nothing.
    DOUBLE GetReplyDeadline() const { return m_ReplyDeadline; }

    // Message 0x50B: a connect notice with an error answers the error (see OnConnectFailed);
    // else the socket is registered for data and close notices and OnConnected runs.
    virtual INT OnConnectNotice(SOCKET socket, LPARAM event);
    // Message 0x50C: close, or one received line (or the rest of a payload) per data notice.
    virtual INT OnReadNotice(SOCKET socket, LPARAM event);

    // The three ways of sending. Each one advances the next transaction id by one, also when
    // it sent nothing; each answers whether every byte went out.
    // The line with CR LF, in UTF-8 (nothing for an empty command).
    bool SendCommand(const MsnCommand& command);
    // The line as it stands, without line end, in the ANSI code page.
    bool SendRawCommand(const MsnCommand& command);
    // The line with the payload's UTF-8 byte count as its last parameter, CR LF, then the
    // payload, in one send.
    bool SendCommandWithPayload(const MsnCommand& command, const FString& payload);
    // The same with the payload MsnMessage::Build composes.
    bool SendCommandWithMessage(const MsnCommand& command, const MsnMessage& message);

    // Records a request state under the next transaction id (the id of the line about to be
    // sent); a second record under one id replaces the first.
    void RecordRequest(INT state);
    void ForgetRequest(INT id);
    // The state recorded under an id, REQ_NONE when none is.
    INT FindRequest(INT id) const;

    INT GetNextTransactionId() const { return m_NextTransactionId; }
    const MsnServerAddress& GetServerAddress() const { return m_ServerAddress; }
    void SetServerAddress(const MsnServerAddress& address) { m_ServerAddress = address; }
    ProcessOwner* GetOwner() const { return m_pOwner; }
    // Whether a MSG payload is still arriving.
    bool IsPayloadPending() const { return m_PayloadPending; }

protected:
    virtual void OnConnected() {}
    virtual void OnClosed() {}
    // A connect notice with an error: the base reports "930" to the owner, so that a sign-in
    // never waits for a connection that failed.
    virtual void OnConnectFailed(INT error);
    virtual void ProcessCommand(MsnReceivedCommand record);
    virtual void ProcessNotifyMessage(MsnReceivedCommand record);
    virtual void ProcessError(MsnReceivedCommand record);
    virtual void ProcessReply(INT state, MsnReceivedCommand record);
    // A MSG payload read whole (at most the receive limit, see ReadPayload): the
    // base parses it into an MsnMessage for ProcessMessage.
    virtual void ProcessPayload(const MsnReceivedCommand& record, const FString& payload);
    virtual void ProcessMessage(const MsnMessage& /*message*/) {}
    virtual bool KeepRequestState(INT /*state*/) { return false; }
    // Whether the session's sign-in waits time out (the dispatch and notification sessions).
    virtual bool TimesOutReplies() const { return false; }
    // A wait that passed: the base closes the connection and reports "930".
    virtual void OnReplyTimeout();
    void ArmReplyTimeout();
    void DisarmReplyTimeout() { m_ReplyDeadline = 0; }

    // Hands a received line to the row of the command table for its command and this
    // session's class; false when there is none.
    bool DispatchServerCommand(const MsnReceivedCommand& record);
    // Reads a payload of count bytes that follows a line: a negative count (a missing
    // parameter) is refused (logged, nothing read); bytes that have not arrived yet are read
    // by the following data notices, in which no line is read; when the payload is whole,
    // ProcessPayload gets it. A count above the receive limit ends the session with a log line
    // (OnClosed, then the socket closes): nothing after it could be read as a line again.
    void ReadPayload(const MsnReceivedCommand& record, INT count);
    // The byte count of a payload line's parameter: its digits, held at the largest INT when
    // there are more than an INT holds; -1 when it does not start with a digit.
    static INT PayloadCount(const FString& text);

    ProcessOwner* m_pOwner = nullptr;
    MsnServerAddress m_ServerAddress;
    INT m_NextTransactionId = 1;
    TMap<INT, INT> m_Requests;

private:
    bool SendBytesOf(const std::string& bytes, INT limit, const FString& what);
    // Reads what has arrived of the pending payload; delivers it when it is whole.
    void ContinuePayload();
    void ReadOneLine();

    bool m_PayloadPending = false;
    INT m_PayloadMissing = 0;
    std::string m_PayloadBytes;
    MsnReceivedCommand m_PayloadRecord;

    DOUBLE m_ReplyDeadline = 0;
    INT m_HandlerDepth = 0;
    bool m_DestroyPending = false;
    friend class ProcessHandlerScope;
};
