// The session with the notification server: the sign-in with the passport ticket, the contact
// lists and the user's status, and the server's notices and challenges while signed in.
#pragma once

#include "MsnFriend.h"
#include "PassportCredentials.h"
#include "MsnProcess.h"
#include "TMap.h"

class FriendLists;
class MsnMessage;

#include <memory>

class KWINDOW_API NotificationProcess : public Process {
public:
    using Process::Process;

    // Sends CHG with a status code, which becomes the current status, and raises UI event 571
    // with "status" = the status's name.
    void ChangeStatus(const FString& status);
    // The name the scripts get for a status code ("online", "away", ...; "none" for others).
    static FString GetStatusName(const FString& status);

    const FString& GetStatus() const { return m_Status; }
    INT GetListVersion() const { return m_ListVersion; }
    const PassportCredentials* GetCredentials() const { return m_pCredentials.get(); }

    // CHL: the answer QRY with the MD5 of the challenge and the product key (no request is
    // recorded; the server's QRY reply changes nothing).
    void ProcessChallenge(const MsnReceivedCommand& record);
    // The 32 lower-case hexadecimal digits of the MD5 of the challenge (cut at its first CR LF)
    // followed by the key, in the ANSI code page; false when that text passes 259 bytes.
    static bool ComputeChallengeAnswer(const FString& challenge, const FString& key, FString& digits);

    // The contact, group and nickname requests, the conversation request and the sign-out.
    // An account that is empty or holds a blank or a control character, and a nickname or
    // group name whose escaped form does not fit its line, are refused (logged, nothing sent).
    void ChangeNickname(const FString& nickname);
    void AddFriend(const FString& account, INT allow);
    void SetBlock(const FString& account, INT block);
    void RemoveFriend(const FString& account, INT block);
    void MoveGroup(const MsnFriend& contact, INT oldGroup, INT newGroup);
    void AddGroup(const FString& name);
    void RemoveGroup(INT groupId);
    void RenameGroup(INT groupId, const FString& name);
    void RequestSwitchboard(const FString& invitee);
    void Logout();
    // The conversation requests waiting for their XFR reply, by transaction id.
    const TMap<INT, FString>& GetPendingSwitchboards() const { return m_PendingSwitchboards; }

    // Handlers of the server's own lines (the command table's rows).
    void ProcessILN(const MsnReceivedCommand& record);
    void ProcessServerADD(const MsnReceivedCommand& record);
    void ProcessServerREM(const MsnReceivedCommand& record);
    void ProcessNLN(const MsnReceivedCommand& record);
    void ProcessFLN(const MsnReceivedCommand& record);
    void ProcessRNG(const MsnReceivedCommand& record);
    void ProcessLSG(const MsnReceivedCommand& record);
    void ProcessLST(const MsnReceivedCommand& record);
    void ProcessOUT(const MsnReceivedCommand& record);

protected:
    bool TimesOutReplies() const override { return true; }
    void OnConnected() override;
    void OnClosed() override;
    void ProcessReply(INT state, MsnReceivedCommand record) override;

    void ProcessInitialUserReply(const MsnReceivedCommand& record);
    void ProcessTicketReply(const MsnReceivedCommand& record);
    void ProcessSyncReply(const MsnReceivedCommand& record);
    // The e-mail notices.
    void ProcessMessage(const MsnMessage& message) override;
    // An error line also ends the conversation request it answers.
    void ProcessError(MsnReceivedCommand record) override;
    // The replies to the contact, group, nickname and conversation requests; false for a state
    // that is none of theirs.
    bool ProcessContactReply(INT state, const MsnReceivedCommand& record);

private:
    MsnCommand NewRequest(const TCHAR* command) const;
    bool SendRequest(const MsnCommand& line, INT state);
    bool CheckAccount(const FString& account, const TCHAR* request) const;
    bool EscapeName(const FString& text, FString& escaped, const TCHAR* request) const;
    void OpenSwitchboard(const MsnReceivedCommand& record, const FString& invitee);
    FriendLists* Lists() const;

protected:

    std::unique_ptr<PassportCredentials> m_pCredentials;
    FString m_Status;
    INT m_ListVersion = 0;
    TMap<INT, FString> m_PendingSwitchboards;
};
