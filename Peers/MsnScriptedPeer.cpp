/*
 * Plays the server side of a line-based conversation from a queue of steps. Callers append steps
 * under the mutex and wake the script thread, which takes them one by one, reads through a buffer
 * that outlives the single step, and records what came for the callers to query. The connection
 * and the read buffer belong to the script thread alone while it runs, so they need no lock; the
 * state that callers query is guarded by the mutex. The first failure ends the thread, and steps
 * still queued are then not run.
 */
#include "MsnScriptedPeer.h"

#include "LoopbackListener.h"

#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The largest MSG payload a Message step reads.
constexpr long MaxPayloadBytes = 1 << 20;

// The words of a line without its line end.
std::vector<std::string> Words(const std::string& line)
{
    // Runs of separators give no empty words: "USR 7  OK\r\n" becomes "USR", "7" and "OK".
    std::vector<std::string> words;
    std::string word;
    for (char c : line) {
        if (c == ' ' || c == '\r' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

} // namespace

FMsnScriptedPeer::FMsnScriptedPeer()
{
    m_listen = FLoopbackListener::ListenOnLoopback(m_port);
    // Started last, because the thread uses the listening socket without a lock.
    m_thread = std::thread([this] { Run(); });
}

FMsnScriptedPeer::~FMsnScriptedPeer()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    // Wakes a script that sleeps in Take for want of steps; one that is polling sees the flag at
    // its next slice.
    m_wake.notify_all();
    // Only after the join may the descriptors be closed, as the script uses them until it returns.
    m_thread.join();
    if (m_conn >= 0) ::close(m_conn);
    if (m_listen >= 0) ::close(m_listen);
}

std::string FMsnScriptedPeer::Address() const { return "127.0.0.1:" + std::to_string(m_port); }

FMsnScriptedPeer& FMsnScriptedPeer::Add(FStep step)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_steps.push_back(std::move(step));
    }
    // Notifying after the lock is released lets the woken script take the mutex at once.
    m_wake.notify_all();
    return *this;
}

FMsnScriptedPeer& FMsnScriptedPeer::Accept() { return Add({FStep::AcceptStep, {}, 0}); }
FMsnScriptedPeer& FMsnScriptedPeer::Line(const std::string& reply) { return Add({FStep::LineStep, reply, 0}); }
FMsnScriptedPeer& FMsnScriptedPeer::Message(const std::string& reply) { return Add({FStep::MessageStep, reply, 0}); }
FMsnScriptedPeer& FMsnScriptedPeer::Bytes(int count, const std::string& reply) { return Add({FStep::BytesStep, reply, count}); }
FMsnScriptedPeer& FMsnScriptedPeer::Write(const std::string& bytes) { return Add({FStep::WriteStep, bytes, 0}); }
FMsnScriptedPeer& FMsnScriptedPeer::Pause(int ms) { return Add({FStep::PauseStep, {}, ms}); }
FMsnScriptedPeer& FMsnScriptedPeer::Close() { return Add({FStep::CloseStep, {}, 0}); }

std::string FMsnScriptedPeer::WithId(const std::string& reply, const std::string& line)
{
    const std::vector<std::string> words = Words(line);
    // A line with fewer than two words has no id, and "0" stands in for it.
    const std::string id = words.size() > 1 ? words[1] : std::string("0");
    std::string out = reply;
    // Replaces every "{id}", whose length is 4, and goes on searching behind the inserted id, so
    // inserted text is not searched again. For the line "USR 7 OK", the reply "USR {id} X" becomes
    // "USR 7 X".
    for (size_t at = out.find("{id}"); at != std::string::npos; at = out.find("{id}", at + id.size())) out.replace(at, 4, id);
    return out;
}

void FMsnScriptedPeer::SetReadTimeout(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Zero and negative times become 1 ms.
    m_readTimeoutMs = ms > 0 ? ms : 1;
}

bool FMsnScriptedPeer::Done() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A step leaves the queue before it is carried out, so the busy flag is needed to tell a
    // running last step from a finished one.
    return m_steps.empty() && !m_busy;
}

bool FMsnScriptedPeer::Idle() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty queue is idle even after a failure; the next line concerns scripts with a step
    // under way or still queued.
    if (m_steps.empty() && !m_busy) return true;
    if (m_waitingFd < 0 || !m_failure.empty()) return false;
    // The script stays in its wait until it takes the lock back, so the descriptor is still its.
    pollfd p{m_waitingFd, POLLIN, 0};
    // With a time of zero the poll only looks and does not wait. The answer 0 means that nothing
    // has arrived which the script has yet to pick up.
    return ::poll(&p, 1, 0) == 0;
}

bool FMsnScriptedPeer::WaitFor(int fd, int ms)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop) return false;
        m_waitingFd = fd;
    }
    // Polled without the lock, so that callers can query the peer, add steps or stop it meanwhile.
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, ms);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared under the lock before the caller goes on to read or close the descriptor, so Idle
    // does not poll one that is no longer waited on.
    m_waitingFd = -1;
    return ready > 0;
}

std::vector<std::string> FMsnScriptedPeer::Received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

std::string FMsnScriptedPeer::ReceivedBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_all;
}

std::string FMsnScriptedPeer::Failure() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failure;
}

bool FMsnScriptedPeer::SawClose() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sawClose;
}

bool FMsnScriptedPeer::Take(FStep& step)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The previous step counts as finished only here, when the script comes back for the next one.
    m_busy = false;
    m_wake.wait(lock, [&] { return m_stop || !m_steps.empty(); });
    // A stop wins over steps still in the queue.
    if (m_stop || !m_failure.empty()) return false;
    step = m_steps.front();
    m_steps.pop_front();
    m_busy = true;
    return true;
}

// Reads until the buffer holds a line (line) or want bytes; hands them out.
bool FMsnScriptedPeer::Fill(size_t want, bool line, std::string& out)
{
    int timeoutMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        timeoutMs = m_readTimeoutMs;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The buffer is looked at before the clock and the connection, so bytes that came early
        // serve later steps without a wait. If "A\r\nB\r\n" arrives in one read, the first line
        // step gets "A\r\n" and the next finds "B\r\n" here.
        if (line) {
            const size_t lf = m_buffer.find('\n');
            if (lf != std::string::npos) {
                out = m_buffer.substr(0, lf + 1);
                m_buffer.erase(0, lf + 1);
                return true;
            }
        } else if (m_buffer.size() >= want) {
            out = m_buffer.substr(0, want);
            m_buffer.erase(0, want);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (m_conn < 0 || left <= 0) return false;
        // Waits in slices of at most 50 ms, so that a stop is noticed long before the whole read
        // time is over.
        if (!WaitFor(m_conn, (int)std::min<long long>(left, 50))) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop) return false;
            continue;
        }
        char chunk[4096];
        const ssize_t n = ::recv(m_conn, chunk, sizeof(chunk), 0);
        // An orderly end and a receive error are both recorded as a close.
        if (n <= 0) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sawClose = true;
            return false;
        }
        m_buffer.append(chunk, (size_t)n);
        // The running total gets bytes as they arrive, whether or not a step ever takes them from
        // the buffer.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_all.append(chunk, (size_t)n);
    }
}

bool FMsnScriptedPeer::Reply(const std::string& text)
{
    // An empty reply succeeds even without a connection; otherwise the whole text has to go out in
    // one send.
    return text.empty() || (m_conn >= 0 && ::send(m_conn, text.data(), text.size(), MSG_NOSIGNAL) == (ssize_t)text.size());
}

void FMsnScriptedPeer::Run()
{
    FStep step;
    while (Take(step)) {
        std::string failure;
        switch (step.What) {
        case FStep::AcceptStep: {
            if (m_conn >= 0) ::close(m_conn);
            m_conn = -1;
            // Unread bytes of the old connection must not be taken for input of the new one.
            m_buffer.clear();
            int timeoutMs = 0;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                timeoutMs = m_readTimeoutMs;
            }
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
            bool came = false;
            // Without a listening socket the loop is skipped and the step fails at once.
            while (m_listen >= 0 && !came && std::chrono::steady_clock::now() < end) {
                came = WaitFor(m_listen, 50);
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_stop) break;
            }
            if (!came) {
                failure = "no connection came";
                break;
            }
            m_conn = ::accept(m_listen, nullptr, nullptr);
            if (m_conn < 0) failure = "accept failed";
            break;
        }
        case FStep::LineStep:
        case FStep::BytesStep: {
            std::string got;
            // The count matters only for a bytes step; a line step passes 0 and it is ignored.
            if (!Fill((size_t)step.Count, step.What == FStep::LineStep, got)) {
                failure = step.What == FStep::LineStep ? "no line came" : "too few bytes came";
                break;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Recorded before the reply is sent, so a client that has the reply can rely on
                // the read being listed.
                m_received.push_back(got);
            }
            if (!Reply(step.What == FStep::LineStep ? WithId(step.Text, got) : step.Text))
                failure = "the reply could not be written";
            break;
        }
        case FStep::MessageStep: {
            std::string line;
            bool message = false;
            while (failure.empty() && !message) {
                std::string payload;
                if (!Fill(0, true, line)) {
                    failure = "no message came";
                    break;
                }
                const std::vector<std::string> words = Words(line);
                // Stays 0 for commands other than MSG, which are recorded and skipped without a
                // payload.
                long count = 0;
                if (!words.empty() && words[0] == "MSG") {
                    char* end = nullptr;
                    // The last word is the byte count: "MSG 4 N 133" gives 133. A bare "MSG" gives
                    // -1 and fails below.
                    count = words.size() > 1 ? std::strtol(words.back().c_str(), &end, 10) : -1;
                    // A character left after the digits, as in "12x", is refused, and so is a
                    // count beyond the limit, before any payload is read.
                    if (count < 0 || count > MaxPayloadBytes || !end || *end) {
                        failure = "a MSG line without a payload count came";
                        break;
                    }
                }
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_received.push_back(line);
                }
                if (count > 0) {
                    if (!Fill((size_t)count, false, payload)) {
                        failure = "too few bytes of a payload came";
                        break;
                    }
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_received.push_back(payload);
                }
                // A typing notice leaves this false and the loop reads on. Each line and each
                // payload gets the full read time anew, so the step as a whole may last longer.
                message = !words.empty() && words[0] == "MSG" &&
                          payload.find("Content-Type: text/x-msmsgscontrol") == std::string::npos;
            }
            // The line still holds the last MSG line, from which the id is taken.
            if (failure.empty() && !Reply(WithId(step.Text, line))) failure = "the reply could not be written";
            break;
        }
        case FStep::WriteStep:
            // Unlike a reply, a write step needs a connection even when its text is empty.
            if (m_conn < 0 || ::send(m_conn, step.Text.data(), step.Text.size(), MSG_NOSIGNAL) != (ssize_t)step.Text.size())
                failure = "could not write";
            break;
        case FStep::PauseStep:
            // A stop does not cut the pause short, so the destructor waits until it is over.
            std::this_thread::sleep_for(std::chrono::milliseconds(step.Count));
            break;
        case FStep::CloseStep:
            if (m_conn >= 0) ::close(m_conn);
            // The read buffer is kept, so lines that arrived before the close can still be taken
            // by later steps.
            m_conn = -1;
            break;
        }
        if (!failure.empty()) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The number of recorded reads shows how far the script got, as in "no line came
            // (after 3 reads)".
            m_failure = failure + " (after " + std::to_string(m_received.size()) + " reads)";
            m_busy = false;
            return;
        }
    }
}
