// The session with the dispatch server: VER, CVR and USR, only to learn from the XFR reply
// which notification server to sign in at.
#pragma once

#include "MsnProcess.h"

class KWINDOW_API DispatchProcess : public Process {
public:
    using Process::Process;

    // The sign-in's first three requests, shared with the notification session: VER on
    // connecting, CVR after VER, USR TWN I after CVR (recorded as usrState).
    static void SendVersion(Process& session);
    static void SendClientVersion(Process& session, const FString& account);
    static void SendInitialUser(Process& session, const FString& account, INT usrState);
    // The eight CVR parameters after the id: language, system type and version, processor,
    // client name "oramek", version "1.0.0", client id (setting "ClientId" of section
    // "Messenger", "abhpmay6-hk") and the account.
    static MsnCommand BuildClientVersion(INT transactionId, const FString& account);

protected:
    bool TimesOutReplies() const override { return true; }
    void OnConnected() override;
    void OnClosed() override;
    void ProcessReply(INT state, MsnReceivedCommand record) override;

    void ProcessXFR(const MsnReceivedCommand& record);
};
