// The session with the notification server: the sign-in with the passport ticket, the contact
// lists and the user's status, and the server's notices and challenges while signed in.
#pragma once

#include "PassportCredentials.h"
#include "Process.h"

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

protected:
    void OnConnected() override;
    void OnClosed() override;
    void ProcessReply(INT state, MsnReceivedCommand record) override;

    void ProcessInitialUserReply(const MsnReceivedCommand& record);
    void ProcessTicketReply(const MsnReceivedCommand& record);
    void ProcessSyncReply(const MsnReceivedCommand& record);

    std::unique_ptr<PassportCredentials> m_pCredentials;
    FString m_Status;
    INT m_ListVersion = 0;
};
