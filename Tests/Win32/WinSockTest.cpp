// The Winsock stand-in over loopback connections: connects and their notices, the read
// notices while data waits, the close after the data, name look-ups.
#include "LoopbackListener.h"
#include "NetSettings.h"
#include "SocketNoticePump.h"
#include "Win32TestFixture.h"
#include "WinSock.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr UINT ConnectMsg = 0x50B;
constexpr UINT DataMsg = 0x50C;

struct FNotice {
    UINT Msg;
    SOCKET Socket;
    WORD Event;
    WORD Error;
    bool operator==(const FNotice&) const = default;
};

class WinSockTest : public Win32Test {
protected:
    void SetUp() override {
        Win32Test::SetUp();
        Win32NetResetState();
        Window = Win32GetGameWindow();
        SetGameWindowProc(Window, [this](HWND, UINT m, WPARAM w, LPARAM l) {
            if (m == ConnectMsg || m == DataMsg) {
                Notices.push_back({m, (SOCKET)w, WSAGETSELECTEVENT(l), WSAGETSELECTERROR(l)});
                if (m == DataMsg && WSAGETSELECTEVENT(l) == FD_READ && ReadLines) Lines.push_back(ReadOneLine((SOCKET)w));
            }
            return (LRESULT)0;
        });
    }
    void TearDown() override {
        Win32NetResetState();
        Win32Test::TearDown();
    }

    // A socket whose connect to port has started, registered for the connect notice.
    SOCKET StartConnect(int port) {
        SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        EXPECT_NE(s, INVALID_SOCKET);
        EXPECT_EQ(WSAAsyncSelect(s, Window, ConnectMsg, FD_CONNECT), 0);
        SOCKADDR_IN a{};
        a.sin_family = AF_INET;
        a.sin_port = htons((USHORT)port);
        a.sin_addr.s_addr = inet_addr("127.0.0.1");
        EXPECT_EQ(connect(s, reinterpret_cast<const SOCKADDR*>(&a), sizeof(a)), SOCKET_ERROR);
        EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
        return s;
    }

    // A connected socket registered for data and close notices.
    SOCKET Connected(FLoopbackListener& peer) {
        SOCKET s = StartConnect(peer.Port());
        EXPECT_TRUE(peer.Accept());
        EXPECT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));
        EXPECT_EQ(Notices, (std::vector<FNotice>{{ConnectMsg, s, FD_CONNECT, 0}}));
        Notices.clear();
        EXPECT_EQ(WSAAsyncSelect(s, Window, DataMsg, FD_READ | FD_OOB | FD_CLOSE), 0);
        return s;
    }

    // Reads one byte at a time up to a line feed or until nothing waits.
    static std::string ReadOneLine(SOCKET s) {
        std::string line;
        char c = 0;
        while (recv(s, &c, 1, 0) == 1) {
            line += c;
            if (c == '\n') break;
        }
        return line;
    }

    HWND Window = nullptr;
    bool ReadLines = true;
    std::vector<FNotice> Notices;
    std::vector<std::string> Lines;
};

TEST_F(WinSockTest, ConnectToARefusedPortPostsTheRefusalInTheHighWord) {
    const int port = FLoopbackListener::UnusedPort();
    ASSERT_NE(port, 0);
    SOCKET s = StartConnect(port);
    ASSERT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));
    PumpSocketsFor(30);
    EXPECT_EQ(Notices, (std::vector<FNotice>{{ConnectMsg, s, FD_CONNECT, WSAECONNREFUSED}}));
    EXPECT_EQ(closesocket(s), 0);
}

TEST_F(WinSockTest, ThreeLinesInOneWriteGiveThreeReadNoticesThenTheClose) {
    FLoopbackListener peer;
    SOCKET s = Connected(peer);
    ASSERT_TRUE(peer.Write("VER 1 MSNP8\r\nCVR 2 x\r\nUSR 3 OK\r\n"));
    peer.CloseConnection();
    ASSERT_TRUE(PumpSocketsUntil([&] { return Notices.size() == 4; }));
    PumpSocketsFor(30);
    EXPECT_EQ(Notices, (std::vector<FNotice>{{DataMsg, s, FD_READ, 0},
                                             {DataMsg, s, FD_READ, 0},
                                             {DataMsg, s, FD_READ, 0},
                                             {DataMsg, s, FD_CLOSE, 0}}));
    EXPECT_EQ(Lines, (std::vector<std::string>{"VER 1 MSNP8\r\n", "CVR 2 x\r\n", "USR 3 OK\r\n"}));
    char c = 0;
    EXPECT_EQ(recv(s, &c, 1, 0), 0);  // the end of the stream
}

TEST_F(WinSockTest, OneReadNoticeWaitsUntilTheSocketIsRead) {
    FLoopbackListener peer;
    SOCKET s = Connected(peer);
    ReadLines = false;
    ASSERT_TRUE(peer.Write("abc"));
    ASSERT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));
    PumpSocketsFor(30);
    EXPECT_EQ(Notices.size(), 1u);  // unread data is announced once
    char c = 0;
    ASSERT_EQ(recv(s, &c, 1, 0), 1);
    ASSERT_TRUE(PumpSocketsUntil([&] { return Notices.size() == 2; }));
    EXPECT_EQ(Notices[1], (FNotice{DataMsg, s, FD_READ, 0}));
    // Nothing waits any longer once everything is read: no further notice, no close.
    char rest[8];
    ASSERT_EQ(recv(s, rest, sizeof(rest), 0), 2);
    EXPECT_EQ(recv(s, rest, sizeof(rest), 0), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
    PumpSocketsFor(30);
    EXPECT_EQ(Notices.size(), 2u);
}

TEST_F(WinSockTest, ACloseWaitsForTheDataBeforeIt) {
    FLoopbackListener peer;
    SOCKET s = Connected(peer);
    ReadLines = false;
    ASSERT_TRUE(peer.Write("x"));
    peer.CloseConnection();
    PumpSocketsFor(30);
    EXPECT_EQ(Notices, (std::vector<FNotice>{{DataMsg, s, FD_READ, 0}}));
    char c = 0;
    ASSERT_EQ(recv(s, &c, 1, 0), 1);
    ASSERT_TRUE(PumpSocketsUntil([&] { return Notices.size() == 2; }));
    PumpSocketsFor(30);
    EXPECT_EQ(Notices, (std::vector<FNotice>{{DataMsg, s, FD_READ, 0}, {DataMsg, s, FD_CLOSE, 0}}));
}

TEST_F(WinSockTest, AResetConnectionClosesWithTheResetCode) {
    FLoopbackListener peer;
    SOCKET s = Connected(peer);
    peer.ResetConnection();
    ASSERT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));
    EXPECT_EQ(Notices, (std::vector<FNotice>{{DataMsg, s, FD_CLOSE, WSAECONNRESET}}));
}

TEST_F(WinSockTest, AClosedSocketIsNoLongerKnown) {
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    ASSERT_NE(s, INVALID_SOCKET);
    EXPECT_NE(s, (SOCKET)0);
    EXPECT_EQ(Win32NetOpenSockets(), 1);
    EXPECT_EQ(closesocket(s), 0);
    EXPECT_EQ(Win32NetOpenSockets(), 0);
    char c = 'x';
    EXPECT_EQ(send(s, &c, 1, 0), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAENOTSOCK);
    EXPECT_EQ(closesocket(s), SOCKET_ERROR);
    EXPECT_EQ(WSAAsyncSelect((SOCKET)12345, Window, ConnectMsg, FD_CONNECT), SOCKET_ERROR);
}

TEST_F(WinSockTest, AFullPeerMakesASendFallShort) {
    FLoopbackListener peer;
    SOCKET s = Connected(peer);
    peer.ShrinkReceiveBuffer();
    const std::string big(64 * 1024 * 1024, 'x');
    const INT sent = send(s, big.data(), (INT)big.size(), 0);
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, (INT)big.size());
    EXPECT_EQ(send(s, big.data(), (INT)big.size(), 0), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
}

TEST_F(WinSockTest, AddressesAndNameLookUps) {
    EXPECT_EQ(inet_addr("127.0.0.1"), htonl(0x7F000001u));
    EXPECT_EQ(inet_addr("10.1.2.3"), htonl(0x0A010203u));
    for (const char* notDotted : {"peer.test", "", "1.2.3", "1.2.3.256"}) EXPECT_EQ(inet_addr(notDotted), INADDR_NONE) << notDotted;
    EXPECT_EQ(htons(1863), 0x4707);
    EXPECT_EQ(ntohs(htons(1863)), 1863);

    Win32NetSetHostAddress("Peer.Test", "127.0.0.5");
    HOSTENT* e = gethostbyname("peer.test");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->h_addrtype, AF_INET);
    EXPECT_EQ(e->h_length, 4);
    ULONG addr = 0;
    std::memcpy(&addr, e->h_addr_list[0], 4);
    EXPECT_EQ(addr, htonl(0x7F000005u));
    EXPECT_EQ(e->h_addr_list[1], nullptr);

    Win32NetSetHostAddress("gone.test", nullptr);
    EXPECT_EQ(gethostbyname("gone.test"), nullptr);
    EXPECT_EQ(WSAGetLastError(), WSAHOST_NOT_FOUND);
    EXPECT_EQ(gethostbyname(""), nullptr);
}

// A fixed port of an address reaches the local server set for it; other ports and addresses
// connect as they are, and a reset forgets the mapping.
TEST_F(WinSockTest, ATcpPortMappingSendsTheConnectToTheLocalPort) {
    FLoopbackListener peer;
    const int unused = FLoopbackListener::UnusedPort();
    ASSERT_NE(unused, 0);
    Win32NetSetTcpPort("127.0.0.1", 1863, peer.Port());
    Win32NetSetTcpPort("127.0.0.2", unused, peer.Port());  // another address: not this connect's
    Win32NetSetTcpPort("not an address", unused, peer.Port());
    SOCKET mapped = StartConnect(1863);
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));
    EXPECT_EQ(Notices, (std::vector<FNotice>{{ConnectMsg, mapped, FD_CONNECT, 0}}));
    ASSERT_TRUE(peer.Write("XFR 3 NS\r\n"));
    char buffer[16] = {};
    ASSERT_TRUE(PumpSocketsUntil([&] { return recv(mapped, buffer, sizeof(buffer) - 1, 0) > 0; }));
    EXPECT_STREQ(buffer, "XFR 3 NS\r\n");
    EXPECT_EQ(closesocket(mapped), 0);

    Notices.clear();
    SOCKET other = StartConnect(unused);
    ASSERT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));
    EXPECT_EQ(Notices, (std::vector<FNotice>{{ConnectMsg, other, FD_CONNECT, WSAECONNREFUSED}}));
    EXPECT_EQ(closesocket(other), 0);

    // Mapped once more to a port where nothing listens: the latest mapping holds; a reset
    // forgets it.
    Win32NetSetTcpPort("127.0.0.1", 1863, unused);
    Notices.clear();
    SOCKET refused = StartConnect(1863);
    ASSERT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));
    EXPECT_EQ(Notices, (std::vector<FNotice>{{ConnectMsg, refused, FD_CONNECT, WSAECONNREFUSED}}));
    EXPECT_EQ(closesocket(refused), 0);
    Win32NetSetTcpPort("127.0.0.1", unused, peer.Port());
    Win32NetResetState();
    Notices.clear();
    SOCKET plain = StartConnect(unused);
    ASSERT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));
    EXPECT_EQ(Notices, (std::vector<FNotice>{{ConnectMsg, plain, FD_CONNECT, WSAECONNREFUSED}}));
    EXPECT_EQ(closesocket(plain), 0);
}

TEST_F(WinSockTest, OnlyTcpOverIPv4) {
    EXPECT_EQ(socket(23, SOCK_STREAM, IPPROTO_TCP), INVALID_SOCKET);
    EXPECT_EQ(WSAGetLastError(), WSAEAFNOSUPPORT);
    EXPECT_EQ(socket(AF_INET, 2, 17), INVALID_SOCKET);
}

} // namespace
