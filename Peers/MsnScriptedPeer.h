// A messenger server on the loopback interface for the session tests and the host's scenarios:
// it follows a script of steps (accept a connection, read a line, a command or a number of
// bytes, write, pause, close), one after the other on a thread of its own, and keeps what it
// read. Dispatch, notification and conversation servers are each one peer with the script of
// their test. Steps may be added while it runs. A read that waits longer than the read time
// (five seconds unless set) ends the script with a failure.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FMsnScriptedPeer {
public:
    FMsnScriptedPeer();
    ~FMsnScriptedPeer();
    FMsnScriptedPeer(const FMsnScriptedPeer&) = delete;
    FMsnScriptedPeer& operator=(const FMsnScriptedPeer&) = delete;

    int Port() const { return m_port; }
    // "127.0.0.1:<port>", as a server hands out an address.
    std::string Address() const;

    // Waits for the next connection; the one before is closed.
    FMsnScriptedPeer& Accept();
    // Reads one line (up to and with its line feed), then writes reply (when not empty; "{id}"
    // in it is the line's transaction id, see WithId).
    FMsnScriptedPeer& Line(const std::string& reply = std::string());
    // Reads commands up to and with the next MSG that is no typing notice (a payload of
    // "Content-Type: text/x-msmsgscontrol"): each line and, for a MSG, the payload whose byte
    // count ends its line, each kept as one read; then writes reply (with "{id}" as in Line,
    // the id of the last MSG line).
    FMsnScriptedPeer& Message(const std::string& reply = std::string());
    // Reads count bytes, then writes reply.
    FMsnScriptedPeer& Bytes(int count, const std::string& reply = std::string());
    FMsnScriptedPeer& Write(const std::string& bytes);
    FMsnScriptedPeer& Pause(int ms);
    // Closes the connection in order.
    FMsnScriptedPeer& Close();

    // "{id}" in the reply of a Line or Message step stands for the transaction id of the line
    // read (its second word).
    static std::string WithId(const std::string& reply, const std::string& line);
    // How long a read or an accept waits before the script fails (from the next wait on).
    void SetReadTimeout(int ms);

    // Whether every step so far has been taken.
    bool Done() const;
    // Whether the script waits for the other side with nothing to take: done, or in a read or an
    // accept with no byte and no connection waiting for it.
    bool Idle() const;
    // What each Line and Bytes step read, in order.
    std::vector<std::string> Received() const;
    // Every byte read, in order.
    std::string ReceivedBytes() const;
    // Why the script stopped early; empty while it is well.
    std::string Failure() const;
    // Whether the connection's other side has closed it (a read answered its end).
    bool SawClose() const;

private:
    struct FStep {
        enum Kind { AcceptStep, LineStep, MessageStep, BytesStep, WriteStep, PauseStep, CloseStep } What;
        std::string Text;
        int Count = 0;
    };
    FMsnScriptedPeer& Add(FStep step);
    void Run();
    bool Take(FStep& step);
    bool Fill(size_t want, bool line, std::string& out);
    bool Reply(const std::string& text);
    // Polls fd for the script's wait, marking it as waiting meanwhile; false when the time left
    // is up or the peer stops.
    bool WaitFor(int fd, int ms);

    int m_listen = -1;
    int m_conn = -1;
    int m_port = 0;
    std::string m_buffer;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<FStep> m_steps;
    bool m_busy = false;
    bool m_stop = false;
    bool m_sawClose = false;
    int m_readTimeoutMs = 5000;
    int m_waitingFd = -1;  // the descriptor the script polls for its step, -1 when none
    std::string m_failure;
    std::vector<std::string> m_received;
    std::string m_all;
    std::thread m_thread;
};
