// The messenger's servers for a scenario, on the loopback interface: the dispatch server, the
// notification server, the conversation server and the passport's web server, scripted from a
// messenger peer file. Started, they take the messenger's names ("dispatch.peer.test" on the
// dispatch server's fixed port, the passport's "nexus.peer.test" and "login.peer.test") through
// the network stand-in's settings and the messenger's configuration keys, so that the
// messenger signs in with no outside server.
//
// The servers' order: the dispatch server sends the client on to the notification server,
// which signs the account in (the passport's two answers between), hands out the file's groups
// and contacts and then the presence of every contact that is not offline. Then, for each
// contact with replies in the order of its first reply, the client's request for a
// conversation server is answered and the conversation is served: the contact joins, the
// client's first message (its warning) is read, and each further message of the player is
// answered with the contact's next reply. Last comes the sign-out (OUT) at the notification
// server.
#pragma once

#include "MessengerPeerFile.h"

#include <memory>
#include <string>
#include <vector>

class FMsnScriptedPeer;
class FLocalHttpsPeer;

class FHostMessengerPeer {
public:
    FHostMessengerPeer();
    ~FHostMessengerPeer();
    FHostMessengerPeer(const FHostMessengerPeer&) = delete;
    FHostMessengerPeer& operator=(const FHostMessengerPeer&) = delete;

    // Starts the servers for the file and points the messenger at them, with the web server's
    // certificates from certificateFolder (empty: the source tree's); false and error when a
    // server cannot start or a certificate file is missing.
    bool Start(const FMessengerPeerFile& file, const std::string& certificateFolder, std::string& error);
    // Whether every server waits for the client with nothing to take (or has finished).
    bool Idle() const;
    // Why a server's script stopped early ("notification server: no line came (after 6 reads)"),
    // empty while all are well.
    std::string Failure() const;
    // What the servers received since the last call, one line each: the server, then the line
    // or payload with its line ends written \r and \n.
    std::vector<std::string> TakeReceived();

    // The texts as the servers write them: a nickname or group name URL-encoded, a contact's
    // message with its headers and the byte count of its payload.
    static std::string EncodeName(const std::string& text);
    static std::string ContactMessage(const FMessengerPeerContact& contact, const std::string& text);

private:
    struct FServer;
    std::vector<std::unique_ptr<FServer>> m_servers;
    std::unique_ptr<FLocalHttpsPeer> m_web;
    size_t m_webRequests = 0;
};
