// Sends arbitrary bytes from a loopback server to a messenger session, as a notification
// server would, and lets the session read them: lines, MSG payloads with any byte count
// (split over two writes), challenges. Every payload handed on holds at most the receive limit.
// The session connects only to the fuzzer's server and the passport nexus has no address, so
// no input reaches another host. The owner names the game window as its notice window, as the
// messenger page does; a connection that does not open stops the run, so that the target cannot
// quietly fuzz nothing.
#include "FuzzSupport.h"
#include "KModuleState.h"
#include "KtWndDefs.h"
#include "MsnFriend.h"
#include "FriendLists.h"
#include "NetSettings.h"
#include "NotificationProcess.h"
#include "ProcessOwner.h"
#include "Win32State.h"
#include "Win32Window.h"
#include "WinSock.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>

namespace {

class FSilentOwner : public ProcessOwner {
public:
    void NotifyError(const FString&) override {}
    HWND GetNoticeWindow() const override { return KModule().GameWindow; }
    void RaiseUIEvent(INT, const FString&) override {}
    FString GetAccount() const override { return u"fuzz@peer.test"; }
    FString GetPassword() const override { return u"pw"; }
    FString GetInitialStatus() const override { return u"NLN"; }
    FriendLists* GetFriendLists() override { return &Lists; }
    void ConnectNotificationServer(const MsnServerAddress&) override {}
    void NotifyLogin(const MsnFriend&) override {}
    void NotifyStatusChanged() override {}
    void NotifyDispatchProcessEnd() override {}
    void NotifyNotificationProcessEnd(const FString&) override { Closed = true; }
    FriendLists Lists;
    bool Closed = false;
};

class FFuzzSession : public NotificationProcess {
public:
    using NotificationProcess::NotificationProcess;

    // Connects once, to the fuzzer's server: a redirect that the input names goes nowhere.
    INT ConnectToServer() override {
        if (m_Connected) return 0;
        m_Connected = true;
        return NotificationProcess::ConnectToServer();
    }

protected:
    void ProcessPayload(const MsnReceivedCommand& record, const FString& payload) override {
        if (payload.Len() > MaxReceiveBytes) __builtin_trap();
        NotificationProcess::ProcessPayload(record, payload);
    }

private:
    bool m_Connected = false;
};

// The server's end. The network stand-in takes the C library's socket names, so the server
// reaches the system's sockets through their system calls (the stand-in's IPv4 address is the
// system's layout).
int Listen(int& port) {
    const int fd = (int)::syscall(SYS_socket, AF_INET, SOCK_STREAM, 0);
    SOCKADDR_IN a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(0x7F000001);
    unsigned int len = sizeof(a);
    if (fd < 0 || ::syscall(SYS_bind, fd, &a, sizeof(a)) != 0 || ::syscall(SYS_listen, fd, 4) != 0 ||
        ::syscall(SYS_getsockname, fd, &a, &len) != 0)
        return -1;
    port = ntohs(a.sin_port);
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    static const bool quiet = [] { return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
    (void)quiet;
    static int port = 0;
    static const int listener = Listen(port);
    if (listener < 0) return 0;
    Win32NetResetState();
    // A line that looks like the passport challenge makes no request: the nexus has no address.
    Win32NetSetHostAddress("nexus.messenger.example", nullptr);
    KModule().GameWindow = Win32GetGameWindow();
    FSilentOwner owner;
    FFuzzSession session(&owner, MsnServerAddress(u"127.0.0.1", port), 1);
    SetGameWindowProc(KModule().GameWindow, [&](HWND, UINT m, WPARAM w, LPARAM l) {
        if ((SOCKET)w != session.GetSocket()) return (LRESULT)0;
        if (m == KWM_SOCKET) return (LRESULT)session.OnConnectNotice((SOCKET)w, l);
        if (m == KWM_SOCKETDATA) return (LRESULT)session.OnReadNotice((SOCKET)w, l);
        return (LRESULT)0;
    });
    if (!session.ConnectToServer()) __builtin_trap();
    pollfd p{listener, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) __builtin_trap();
    const int conn = (int)::syscall(SYS_accept, listener, nullptr, nullptr);
    if (conn < 0) __builtin_trap();
    const size_t half = size / 2;
    (void)!::write(conn, data, half);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    for (int round = 0; !owner.Closed && std::chrono::steady_clock::now() < end; ++round) {
        if (round == 3) {
            (void)!::write(conn, data + half, size - half);
            ::syscall(SYS_shutdown, conn, 1);  // no more to write
        }
        Win32PumpSocketNotices();
        Win32PumpMessages();
    }
    ::close(conn);
    SetGameWindowProc(KModule().GameWindow, {});
    return 0;
}
