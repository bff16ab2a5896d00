// Sends arbitrary bytes from a loopback server to a messenger session, as a notification
// server would, and lets the session read them: lines, MSG payloads with any byte count
// (split over two writes), challenges. Every payload handed on holds at most the receive limit.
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

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace {

class FSilentOwner : public ProcessOwner {
public:
    void NotifyError(const FString&) override {}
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

protected:
    void ProcessPayload(const MsnReceivedCommand& record, const FString& payload) override {
        if (payload.Len() > MaxReceiveBytes) __builtin_trap();
        NotificationProcess::ProcessPayload(record, payload);
    }
};

int Listen(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return -1;
    port = ntohs(a.sin_port);
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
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
    if (!session.ConnectToServer()) return 0;
    pollfd p{listener, POLLIN, 0};
    if (::poll(&p, 1, 1000) <= 0) return 0;
    const int conn = ::accept(listener, nullptr, nullptr);
    if (conn < 0) return 0;
    const size_t half = size / 2;
    (void)!::send(conn, data, half, MSG_NOSIGNAL);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    for (int round = 0; !owner.Closed && std::chrono::steady_clock::now() < end; ++round) {
        if (round == 3) {
            (void)!::send(conn, data + half, size - half, MSG_NOSIGNAL);
            ::shutdown(conn, SHUT_WR);
        }
        Win32PumpSocketNotices();
        Win32PumpMessages();
    }
    ::close(conn);
    SetGameWindowProc(KModule().GameWindow, {});
    return 0;
}
