// One conversation: the connection to a conversation server. It signs in with USR (a
// conversation the user started, then CAL for the invitee) or ANS (an invitation the user
// received), sends and receives MSG payloads (text, typing notices, invitation answers),
// follows JOI, BYE and IRO, keeps the participants and ends with OUT. It reports to the
// messenger client, which owns it.
//
// Participants are kept by account, each with the session's own copy of its record; a
// participant whose account the forward list holds is shown with the forward list's record
// as it is when asked, so presence changes show in the conversation, and a contact removed
// from the list meanwhile falls back to the copy.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "MsnFriend.h"
#include "MsnMessage.h"
#include "MsnProcess.h"
#include "TArray.h"

class Msn;

class KWINDOW_API SwitchboardSession : public Process {
public:
    SwitchboardSession(Msn* client, const MsnServerAddress& address, const FString& sessionId);

    // Sends the message as text ("MSG id N length" and the payload); false when nothing went out.
    bool SendText(MsnMessage message);
    // Sends the message as a typing notice ("MSG id U length"); its body is the typing account.
    bool SendTyping(MsnMessage message);
    // Asks the server to call one more contact ("CAL id account"); its reply is not waited for:
    // the contact's arrival comes as JOI.
    bool Invite(const FString& account);
    // Sends the invitation answer (the cancel with the message's cookie).
    bool SendInviteReply(MsnMessage message);
    // Sends OUT; the server then closes the connection, which ends the session.
    bool Close();

    // The decoded nicknames of the participants in the order they joined, joined by commas.
    FString GetSessionTitle() const;
    const FString& GetSessionId() const { return m_SessionId; }
    // The participant added last (an empty record when there is none).
    MsnFriend GetLastFriend() const;
    // Every participant in the order they joined.
    TArray<MsnFriend> GetParticipants() const;
    INT GetParticipantCount() const { return m_Participants.Num(); }
    bool HasParticipant(const FString& account) const;

    void SetAuthCookie(const FString& cookie) { m_AuthCookie = cookie; }
    const FString& GetAuthCookie() const { return m_AuthCookie; }
    void SetInvited(INT invited) { m_Invited = invited; }
    INT IsInvited() const { return m_Invited; }
    void SetInvitee(const FString& account) { m_Invitee = account; }
    const FString& GetInvitee() const { return m_Invitee; }

    // Adds a participant, or updates the one of that account (which keeps its place); it
    // becomes the last participant. A contact the forward list does not hold is taken as
    // online.
    void AddFriend(const MsnFriend& record);

    // Handlers of the server commands of a conversation (the command table's rows).
    void ProcessJOI(const MsnReceivedCommand& record);
    void ProcessBYE(const MsnReceivedCommand& record);

protected:
    void OnConnected() override;
    void OnClosed() override;
    // The conversation server could not be reached: the client reports it and ends the session.
    void OnConnectFailed(INT error) override;
    void ProcessReply(INT state, MsnReceivedCommand record) override;
    void ProcessPayload(const MsnReceivedCommand& record, const FString& payload) override;
    bool KeepRequestState(INT state) override { return state == REQ_ANS; }

private:
    bool SendMessage(MsnMessage message, INT type, const TCHAR* acknowledgement);
    // The record a participant is shown with: the forward list's, else the session's copy.
    MsnFriend Resolve(const MsnFriend& copy) const;
    INT FindParticipant(const FString& account) const;

    // The client that owns the session; null once the client let it go.
    Msn* Client() const;

    FString m_SessionId;
    FString m_AuthCookie;
    // The account of the participant added last; empty when there is none.
    FString m_LastAccount;
    TArray<MsnFriend> m_Participants;
    INT m_Invited = 0;
    FString m_Invitee;
};
