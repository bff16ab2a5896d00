// A peer on the loopback interface for the network tests: listens on 127.0.0.1 on a port of
// its own, accepts one connection at a time and writes, reads, closes or resets it. Calls wait
// at most the time given. (Built on the system's sockets; this header shows none of them.)
#pragma once

#include <string>

class FLoopbackListener {
public:
    FLoopbackListener();
    ~FLoopbackListener();
    FLoopbackListener(const FLoopbackListener&) = delete;
    FLoopbackListener& operator=(const FLoopbackListener&) = delete;

    int Port() const { return m_port; }
    bool IsListening() const { return m_listen >= 0; }
    // Accepts the next connection (the previous one is closed).
    bool Accept(int timeoutMs = 2000);
    bool IsConnected() const { return m_conn >= 0; }
    // Writes every byte in one call.
    bool Write(const std::string& bytes);
    // What arrives until the text holds needle (or the time is up).
    std::string ReadUntil(const std::string& needle, int timeoutMs = 2000);
    // Closes the connection in order (the other side reads its end).
    void CloseConnection();
    // Breaks the connection off (the other side sees a reset).
    void ResetConnection();
    // The bytes the connection's peer can still send before its sends fall short: makes the
    // receive buffer small so that a test can fill it.
    void ShrinkReceiveBuffer();

    // A port of 127.0.0.1 on which nothing listens.
    static int UnusedPort();
    // A socket descriptor listening on 127.0.0.1 on a port of its own (-1 on failure).
    static int ListenOnLoopback(int& port);

private:
    int m_listen = -1;
    int m_conn = -1;
    int m_port = 0;
};
