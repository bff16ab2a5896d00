/*
 * Wraps the POSIX calls for TCP over IPv4 and translates errno values into Winsock error numbers.
 * Functions with an err parameter report the reason there beside a failing return value; Connect
 * alone leaves the errno value untranslated. A non-blocking connect is followed by polling the
 * descriptor and then taking its pending error. No state is kept here, so the caller owns each
 * descriptor and has to close it.
 */
#include "PosixSockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace PosixNet {

int ToWinSockError(int e)
{
    switch (e) {
    case 0: return 0;
    case EINTR: return 10004;          // WSAEINTR
    case EBADF: return 10038;          // WSAENOTSOCK
    case EACCES: return 10013;         // WSAEACCES
    case EFAULT: return 10014;         // WSAEFAULT
    case EINVAL: return 10022;         // WSAEINVAL
    case EMFILE: case ENFILE: return 10024;  // WSAEMFILE
    // On Linux EWOULDBLOCK equals EAGAIN, so a case of its own would be a duplicate label.
    case EAGAIN: return 10035;         // WSAEWOULDBLOCK
    case EINPROGRESS: return 10035;    // a started connect reads as would-block
    case EALREADY: return 10037;       // WSAEALREADY
    case ENOTSOCK: return 10038;       // WSAENOTSOCK
    case EDESTADDRREQ: return 10039;   // WSAEDESTADDRREQ
    case EMSGSIZE: return 10040;       // WSAEMSGSIZE
    case EPROTOTYPE: return 10041;     // WSAEPROTOTYPE
    case EPROTONOSUPPORT: return 10043;
    case EOPNOTSUPP: return 10045;     // WSAEOPNOTSUPP
    case EAFNOSUPPORT: return 10047;   // WSAEAFNOSUPPORT
    case EADDRINUSE: return 10048;     // WSAEADDRINUSE
    case EADDRNOTAVAIL: return 10049;  // WSAEADDRNOTAVAIL
    case ENETDOWN: return 10050;       // WSAENETDOWN
    case ENETUNREACH: return 10051;    // WSAENETUNREACH
    case ENETRESET: return 10052;      // WSAENETRESET
    case ECONNABORTED: return 10053;   // WSAECONNABORTED
    case ECONNRESET: case EPIPE: return 10054;  // WSAECONNRESET
    case ENOBUFS: case ENOMEM: return 10055;    // WSAENOBUFS
    case EISCONN: return 10056;        // WSAEISCONN
    case ENOTCONN: return 10057;       // WSAENOTCONN
    case ESHUTDOWN: return 10058;      // WSAESHUTDOWN
    case ETIMEDOUT: return 10060;      // WSAETIMEDOUT
    case ECONNREFUSED: return 10061;   // WSAECONNREFUSED
    case EHOSTDOWN: return 10064;      // WSAEHOSTDOWN
    case EHOSTUNREACH: return 10065;   // WSAEHOSTUNREACH
    default: return 10022;             // WSAEINVAL: nothing closer
    }
}

int CreateTcpSocket(int& err)
{
    // SOCK_CLOEXEC keeps programs started later from inheriting the socket.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    err = fd < 0 ? ToWinSockError(errno) : 0;
    return fd;
}

bool SetTimeout(int fd, bool receive, unsigned milliseconds, int& err)
{
    timeval value{};
    value.tv_sec = (time_t)(milliseconds / 1000);
    // tv_usec must stay below one million, hence the split: 1500 ms becomes 1 s and 500000 us. 0
    // ms gives a zero value, which means no timeout.
    value.tv_usec = (suseconds_t)((milliseconds % 1000) * 1000);
    if (::setsockopt(fd, SOL_SOCKET, receive ? SO_RCVTIMEO : SO_SNDTIMEO, &value, sizeof(value)) < 0) {
        err = ToWinSockError(errno);
        return false;
    }
    return true;
}

bool SetNonBlocking(int fd, int& err)
{
    // The present flags are read first so that setting O_NONBLOCK keeps the others.
    int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        err = ToWinSockError(errno);
        return false;
    }
    err = 0;
    return true;
}

int Connect(int fd, uint32_t addr, uint16_t port, int& err)
{
    sockaddr_in sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sin_family = AF_INET;
    // Port and address must arrive in network byte order; nothing is swapped here.
    sa.sin_port = port;
    sa.sin_addr.s_addr = addr;
    int r = ::connect(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa));
    err = r < 0 ? errno : 0;  // the caller tells started from failed by the C library's number
    return r;
}

long Send(int fd, const void* data, size_t size, int& err)
{
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE, which ends the
    // process by default. With it the call fails with EPIPE, reported as 10054. Fewer bytes than
    // size may be sent, so the result has to be checked.
    ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    err = n < 0 ? ToWinSockError(errno) : 0;
    return (long)n;
}

long Recv(int fd, void* data, size_t size, bool peek, int& err)
{
    // Peeking leaves the bytes queued for the next call. For a non-zero size, 0 with err 0 means
    // the peer has finished sending.
    ssize_t n = ::recv(fd, data, size, peek ? MSG_PEEK : 0);
    err = n < 0 ? ToWinSockError(errno) : 0;
    return (long)n;
}

void Close(int fd)
{
    // A negative descriptor is ignored, so the result of a failed creation may be passed in.
    if (fd >= 0) ::close(fd);
}

FPollState Poll(int fd)
{
    FPollState state;
    // POLLERR, POLLHUP and POLLNVAL are reported without being asked for; POLLRDHUP has to be
    // requested.
    pollfd p{fd, (short)(POLLIN | POLLOUT | POLLRDHUP), 0};
    // The timeout of 0 makes this a glance that never waits. When nothing is ready or the call
    // fails, the state goes back as constructed.
    if (::poll(&p, 1, 0) <= 0) return state;
    state.Readable = (p.revents & POLLIN) != 0;
    state.Writable = (p.revents & POLLOUT) != 0;
    // Can be set together with Readable, so a closed peer does not mean that all its data has been
    // read.
    state.PeerClosed = (p.revents & (POLLRDHUP | POLLHUP)) != 0;
    state.Error = (p.revents & (POLLERR | POLLNVAL)) != 0;
    return state;
}

int PendingBytes(int fd)
{
    int n = 0;
    if (::ioctl(fd, FIONREAD, &n) < 0) return 0;
    return n;
}

int TakeSocketError(int fd)
{
    int e = 0;
    socklen_t len = sizeof(e);
    // Reading SO_ERROR also clears it, so the value must be kept by the caller. If the query
    // itself fails, that error is returned: a closed descriptor gives 10038.
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &e, &len) < 0) return ToWinSockError(errno);
    return ToWinSockError(e);
}

bool ParseDotted(const char* text, uint32_t& addr)
{
    in_addr a;
    // On failure addr is left untouched; on success it is in network byte order.
    if (!text || ::inet_pton(AF_INET, text, &a) != 1) return false;
    addr = a.s_addr;
    return true;
}

bool Resolve(const char* name, uint32_t& addr)
{
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (!name || !*name || ::getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return false;
    // Only the first address is used, and it is copied out before the list is freed.
    addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return true;
}

} // namespace PosixNet
