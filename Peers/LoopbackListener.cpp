#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int ListenOn(int& port, bool listen)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    sa.sin_port = 0;
    socklen_t len = sizeof(sa);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof(sa)) < 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) < 0 || (listen && ::listen(fd, 4) < 0)) {
        ::close(fd);
        // On failure the caller's port keeps its old value.
        return -1;
    }
    port = ntohs(sa.sin_port);
    return fd;
}

bool WaitReadable(int fd, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    // A timeout (0) and a poll error (-1) both count as not readable.
    return ::poll(&p, 1, timeoutMs) > 0;
}

} // namespace

FLoopbackListener::FLoopbackListener() { m_listen = ListenOn(m_port, true); }

FLoopbackListener::~FLoopbackListener()
{
    CloseConnection();
    if (m_listen >= 0) ::close(m_listen);
}

bool FLoopbackListener::Accept(int timeoutMs)
{
    // The old connection goes even if no new one comes within the time.
    CloseConnection();
    if (m_listen < 0 || !WaitReadable(m_listen, timeoutMs)) return false;
    m_conn = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    return m_conn >= 0;
}

bool FLoopbackListener::Write(const std::string& bytes)
{
    if (m_conn < 0) return false;
    // A partial send counts as failure. MSG_NOSIGNAL turns a write to a closed connection into an
    // error instead of a SIGPIPE.
    return ::send(m_conn, bytes.data(), bytes.size(), MSG_NOSIGNAL) == (ssize_t)bytes.size();
}

std::string FLoopbackListener::ReadUntil(const std::string& needle, int timeoutMs)
{
    std::string got;
    if (m_conn < 0) return got;
    // One deadline covers all the reads, so data that trickles in does not extend the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (got.find(needle) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0 || !WaitReadable(m_conn, (int)left)) break;
        char buf[4096];
        const ssize_t n = ::recv(m_conn, buf, sizeof(buf), 0);
        if (n <= 0) break;
        got.append(buf, (size_t)n);
    }
    // May hold less than the needle after a timeout or a close, or more than it: with "\r\n" as
    // needle, "A\r\nB\r\n" arriving at once is returned whole.
    return got;
}

void FLoopbackListener::CloseConnection()
{
    if (m_conn >= 0) ::close(m_conn);
    m_conn = -1;
}

void FLoopbackListener::ResetConnection()
{
    if (m_conn < 0) return;
    // Linger on with a time of zero makes the close send a reset instead of the orderly end.
    linger l{1, 0};
    ::setsockopt(m_conn, SOL_SOCKET, SO_LINGER, &l, sizeof(l));
    CloseConnection();
}

// The caller owns the descriptor and has to close it.
int FLoopbackListener::ListenOnLoopback(int& port) { return ListenOn(port, true); }

void FLoopbackListener::ShrinkReceiveBuffer()
{
    int size = 4096;
    if (m_conn >= 0) ::setsockopt(m_conn, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
}

int FLoopbackListener::UnusedPort()
{
    int port = 0;
    const int fd = ListenOn(port, false);
    if (fd < 0) return 0;
    ::close(fd);  // bound, never listened, now closed: a connect there is refused
    return port;
}
