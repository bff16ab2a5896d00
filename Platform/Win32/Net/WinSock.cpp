#include "WinSock.h"

#include "NetOverrides.h"
#include "NetSettings.h"
#include "PosixSockets.h"
#include "Win32Handles.h"
#include "Win32Window.h"

#include <cstring>
#include <string>

namespace {

struct FSocketRecord {
    int Fd = -1;
    // The asynchronous-select registration.
    HWND Window = nullptr;
    UINT Msg = 0;
    LONG Events = 0;
    // A connect is under way; its outcome is posted once as FD_CONNECT.
    bool Connecting = false;
    // A connect whose outcome the system gave at once: posted by the next pump.
    bool ConnectDecided = false;
    INT ConnectError = 0;
    bool Connected = false;
    // An FD_READ notice was posted and no recv has been made since.
    bool ReadNoticePending = false;
    bool ClosePosted = false;
};

TWin32HandleTable<FSocketRecord> GSockets;
thread_local INT GLastError = 0;

// The entry that gethostbyname lends out, with its storage.
struct FHostEntryStore {
    std::string Name;
    uint32_t Address = 0;
    char* AddressList[2] = {nullptr, nullptr};
    char* Aliases[1] = {nullptr};
    HOSTENT Entry{};
};
FHostEntryStore GHostEntry;

FSocketRecord* FindSocket(SOCKET s)
{
    FSocketRecord* r = GSockets.Find((UPTRINT)s);
    if (!r) GLastError = WSAENOTSOCK;
    return r;
}

// Errors that the system reports through the connect notice of a non-blocking socket, not as
// the connect call's result.
bool IsLateConnectError(int errnoCode)
{
    const int code = PosixNet::ToWinSockError(errnoCode);
    return code == WSAECONNREFUSED || code == WSAETIMEDOUT || code == WSAENETUNREACH ||
           code == WSAEHOSTUNREACH || code == WSAECONNRESET;
}

bool Post(SOCKET s, const FSocketRecord& r, INT event, INT error)
{
    return PostMessageW(r.Window, r.Msg, (WPARAM)s, (LPARAM)WSAMAKESELECTREPLY(event, error)) != FALSE;
}

// One socket's turn of the asynchronous select: answers the number of notices posted.
INT PumpSocket(SOCKET s, FSocketRecord& r)
{
    if (!r.Window || r.Events == 0) return 0;
    if (r.Connecting) {
        if (!r.ConnectDecided) {
            const PosixNet::FPollState state = PosixNet::Poll(r.Fd);
            if (!state.Writable && !state.Error && !state.PeerClosed) return 0;
            r.ConnectError = PosixNet::TakeSocketError(r.Fd);
            r.ConnectDecided = true;
        }
        r.Connecting = false;
        r.Connected = r.ConnectError == 0;
        if ((r.Events & FD_CONNECT) == 0) return 0;
        return Post(s, r, FD_CONNECT, r.ConnectError) ? 1 : 0;
    }
    if (!r.Connected || r.ClosePosted) return 0;
    const int waiting = PosixNet::PendingBytes(r.Fd);
    if (waiting > 0) {
        if ((r.Events & FD_READ) == 0 || r.ReadNoticePending) return 0;
        r.ReadNoticePending = true;
        return Post(s, r, FD_READ, 0) ? 1 : 0;
    }
    if ((r.Events & FD_CLOSE) == 0) return 0;
    const PosixNet::FPollState state = PosixNet::Poll(r.Fd);
    if (!state.PeerClosed && !state.Error && !state.Readable) return 0;
    // Bytes that arrived since they were counted above are data, not the close: the next pump
    // posts their read notice, and the close comes after them.
    if (PosixNet::PendingBytes(r.Fd) > 0) return 0;
    // Nothing waits, yet the socket reads as ready: the peer has closed (or reset) it.
    const INT error = PosixNet::TakeSocketError(r.Fd);
    r.ClosePosted = true;
    return Post(s, r, FD_CLOSE, error) ? 1 : 0;
}

} // namespace

INT WSAStartup(WORD version, WSADATA* data)
{
    if (!data) return WSAEFAULT;
    std::memset(data, 0, sizeof(*data));
    data->wVersion = version;
    data->wHighVersion = MAKEWORD(2, 2);
    std::strcpy(data->szDescription, "WinSock 2.2");
    std::strcpy(data->szSystemStatus, "Running");
    const BYTE major = (BYTE)(version & 0xFF), minor = (BYTE)(version >> 8);
    if (major < 1 || (major == 1 && minor < 1)) return WSAVERNOTSUPPORTED;
    return 0;
}

INT WSACleanup() { return 0; }

INT setsockopt(SOCKET s, INT level, INT name, const char* value, INT length)
{
    FSocketRecord* r = FindSocket(s);
    if (!r) return SOCKET_ERROR;
    if (level != SOL_SOCKET || (name != SO_RCVTIMEO && name != SO_SNDTIMEO)) {
        GLastError = WSAENOPROTOOPT;
        return SOCKET_ERROR;
    }
    if (!value || length < (INT)sizeof(DWORD)) {
        GLastError = WSAEFAULT;
        return SOCKET_ERROR;
    }
    DWORD milliseconds = 0;
    std::memcpy(&milliseconds, value, sizeof(milliseconds));
    int err = 0;
    if (!PosixNet::SetTimeout(r->Fd, name == SO_RCVTIMEO, milliseconds, err)) {
        GLastError = err;
        return SOCKET_ERROR;
    }
    return 0;
}

SOCKET socket(INT af, INT type, INT protocol)
{
    if (af != AF_INET || type != SOCK_STREAM || (protocol != IPPROTO_TCP && protocol != 0)) {
        GLastError = af != AF_INET ? WSAEAFNOSUPPORT : WSAEINVAL;
        return INVALID_SOCKET;
    }
    int err = 0;
    const int fd = PosixNet::CreateTcpSocket(err);
    if (fd < 0) {
        GLastError = err;
        return INVALID_SOCKET;
    }
    auto record = std::make_unique<FSocketRecord>();
    record->Fd = fd;
    return (SOCKET)GSockets.Add(std::move(record));
}

INT WSAAsyncSelect(SOCKET s, HWND hwnd, UINT msg, LONG events)
{
    FSocketRecord* r = FindSocket(s);
    if (!r) return SOCKET_ERROR;
    if (events != 0 && !IsWindow(hwnd)) {
        GLastError = WSAEINVAL;
        return SOCKET_ERROR;
    }
    int err = 0;
    if (!PosixNet::SetNonBlocking(r->Fd, err)) {
        GLastError = err;
        return SOCKET_ERROR;
    }
    r->Window = events != 0 ? hwnd : nullptr;
    r->Msg = msg;
    r->Events = events;
    // A new registration looks at the socket afresh: data already waiting is announced again.
    r->ReadNoticePending = false;
    return 0;
}

ULONG inet_addr(const char* text)
{
    uint32_t addr = 0;
    return PosixNet::ParseDotted(text, addr) ? addr : INADDR_NONE;
}

HOSTENT* gethostbyname(const char* name)
{
    if (!name || !*name) {
        GLastError = WSAHOST_NOT_FOUND;
        return nullptr;
    }
    uint32_t addr = 0;
    std::string set;
    bool found = false;
    if (NetOverrides::FindHost(name, set))
        found = !set.empty() && PosixNet::ParseDotted(set.c_str(), addr);
    else
        found = PosixNet::Resolve(name, addr);
    if (!found) {
        GLastError = WSAHOST_NOT_FOUND;
        return nullptr;
    }
    FHostEntryStore& e = GHostEntry;
    e.Name = name;
    e.Address = addr;
    e.AddressList[0] = reinterpret_cast<char*>(&e.Address);
    e.AddressList[1] = nullptr;
    e.Aliases[0] = nullptr;
    e.Entry.h_name = e.Name.data();
    e.Entry.h_aliases = e.Aliases;
    e.Entry.h_addrtype = AF_INET;
    e.Entry.h_length = 4;
    e.Entry.h_addr_list = e.AddressList;
    return &e.Entry;
}

USHORT htons(USHORT v) { return (USHORT)(((v & 0xff) << 8) | (v >> 8)); }
ULONG htonl(ULONG v)
{
    return ((v & 0xffu) << 24) | ((v & 0xff00u) << 8) | ((v >> 8) & 0xff00u) | (v >> 24);
}
USHORT ntohs(USHORT v) { return htons(v); }
ULONG ntohl(ULONG v) { return htonl(v); }

INT connect(SOCKET s, const SOCKADDR* name, INT nameLength)
{
    FSocketRecord* r = FindSocket(s);
    if (!r) return SOCKET_ERROR;
    if (!name || nameLength < (INT)sizeof(SOCKADDR_IN)) {
        GLastError = WSAEFAULT;
        return SOCKET_ERROR;
    }
    SOCKADDR_IN address;
    std::memcpy(&address, name, sizeof(address));
    if (address.sin_family != AF_INET) {
        GLastError = WSAEAFNOSUPPORT;
        return SOCKET_ERROR;
    }
    if (r->Connecting) {
        GLastError = WSAEALREADY;
        return SOCKET_ERROR;
    }
    if (r->Connected) {
        GLastError = WSAEISCONN;
        return SOCKET_ERROR;
    }
    int errnoCode = 0;
    // A fixed server port may be served by a local server on a port of its own.
    const USHORT port = htons((USHORT)NetOverrides::TcpPort(address.sin_addr.s_addr, ntohs(address.sin_port)));
    const int result = PosixNet::Connect(r->Fd, address.sin_addr.s_addr, port, errnoCode);
    const bool async = r->Events != 0;
    if (!async) {
        if (result == 0) {
            r->Connected = true;
            return 0;
        }
        GLastError = PosixNet::ToWinSockError(errnoCode);
        return SOCKET_ERROR;
    }
    const INT code = PosixNet::ToWinSockError(errnoCode);
    if (result == 0 || code == WSAEWOULDBLOCK || IsLateConnectError(errnoCode)) {
        r->Connecting = true;
        r->ConnectDecided = result == 0 || code != WSAEWOULDBLOCK;
        r->ConnectError = result == 0 ? 0 : (r->ConnectDecided ? code : 0);
        GLastError = WSAEWOULDBLOCK;
        return SOCKET_ERROR;
    }
    GLastError = code;
    return SOCKET_ERROR;
}

INT send(SOCKET s, const char* buffer, INT length, INT flags)
{
    FSocketRecord* r = FindSocket(s);
    if (!r) return SOCKET_ERROR;
    if (!buffer || length < 0) {
        GLastError = WSAEFAULT;
        return SOCKET_ERROR;
    }
    int err = 0;
    const long n = PosixNet::Send(r->Fd, buffer, (size_t)length, err);
    if (n < 0) {
        GLastError = err;
        return SOCKET_ERROR;
    }
    return (INT)n;
}

INT recv(SOCKET s, char* buffer, INT length, INT flags)
{
    FSocketRecord* r = FindSocket(s);
    if (!r) return SOCKET_ERROR;
    if (!buffer || length < 0) {
        GLastError = WSAEFAULT;
        return SOCKET_ERROR;
    }
    r->ReadNoticePending = false;
    int err = 0;
    const long n = PosixNet::Recv(r->Fd, buffer, (size_t)length, (flags & MSG_PEEK) != 0, err);
    if (n < 0) {
        GLastError = err;
        return SOCKET_ERROR;
    }
    return (INT)n;
}

INT closesocket(SOCKET s)
{
    FSocketRecord* r = FindSocket(s);
    if (!r) return SOCKET_ERROR;
    PosixNet::Close(r->Fd);
    GSockets.Remove((UPTRINT)s);
    return 0;
}

INT WSAGetLastError() { return GLastError; }
void WSASetLastError(INT error) { GLastError = error; }

INT Win32PumpSocketNotices()
{
    INT posted = 0;
    GSockets.ForEach([&](UPTRINT h, FSocketRecord& r) { posted += PumpSocket((SOCKET)h, r); });
    return posted;
}

INT Win32NetOpenSockets() { return GSockets.Num(); }

void Win32NetResetSockets()
{
    GSockets.ForEach([](UPTRINT, FSocketRecord& r) { PosixNet::Close(r.Fd); });
    GSockets.Empty();
    GLastError = 0;
}
