// The scripted messenger server's steps that the host's messenger peer builds on: replies that
// carry the transaction id of the line read, message steps that read payloads by their count and
// pass typing notices by, and the idle state the host waits for.
#include "KWindowTestEnv.h"
#include "MsnScriptedPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

// Whether done() came true within two seconds (the peer runs on a thread of its own).
bool Within(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class ScriptedPeerStepsTest : public KWindowTest {
protected:
    void TearDown() override {
        if (Fd >= 0) ::close(Fd);
        KWindowTest::TearDown();
    }
    void Connect(const FMsnScriptedPeer& peer) {
        Fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons((uint16_t)peer.Port());
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(Fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
        timeval tv{2, 0};
        ::setsockopt(Fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    }
    void Send(const std::string& bytes) { ASSERT_EQ(::send(Fd, bytes.data(), bytes.size(), 0), (ssize_t)bytes.size()); }
    // What the peer writes until want bytes came.
    std::string Read(size_t want) {
        std::string out;
        char buffer[256];
        while (out.size() < want) {
            const ssize_t n = ::recv(Fd, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            out.append(buffer, (size_t)n);
        }
        return out;
    }
    static bool WaitIdle(const FMsnScriptedPeer& peer) {
        return Within([&] { return peer.Idle(); });
    }

    int Fd = -1;
};

TEST_F(ScriptedPeerStepsTest, RepliesCarryTheIdAndMessagesPassTypingNoticesBy) {
    EXPECT_EQ(FMsnScriptedPeer::WithId("USR {id} OK a\r\nILN {id} NLN b\r\n", "USR 12 TWN I a\r\n"),
              "USR 12 OK a\r\nILN 12 NLN b\r\n");
    EXPECT_EQ(FMsnScriptedPeer::WithId("OUT {id}\r\n", "OUT\r\n"), "OUT 0\r\n");

    FMsnScriptedPeer peer;
    const std::string typing = "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgscontrol\r\nTypingUser: a@b.c\r\n\r\n";
    const std::string text = "MIME-Version: 1.0\r\nContent-Type: text/plain\r\n\r\nhi";
    peer.Accept().Line("CAL {id} RINGING 5\r\n").Message("ACK {id}\r\n");
    Connect(peer);
    Send("CAL 2 kim@mail.example\r\n");
    EXPECT_EQ(Read(19), "CAL 2 RINGING 5\r\n");
    // The typing notice is read by its count and passed by; the text message is answered.
    Send("MSG 3 U " + std::to_string(typing.size()) + "\r\n" + typing + "MSG 4 N " + std::to_string(text.size()) + "\r\n" + text);
    EXPECT_EQ(Read(7), "ACK 4\r\n");
    ASSERT_TRUE(WaitIdle(peer));
    EXPECT_EQ(peer.Failure(), "");
    EXPECT_EQ(peer.Received(), (std::vector<std::string>{"CAL 2 kim@mail.example\r\n",
                                                         "MSG 3 U " + std::to_string(typing.size()) + "\r\n", typing,
                                                         "MSG 4 N " + std::to_string(text.size()) + "\r\n", text}));
}

TEST_F(ScriptedPeerStepsTest, IdleOnlyWhileItWaitsWithNothingToTake) {
    FMsnScriptedPeer peer;
    peer.Accept().Line("A\r\n").Line("B\r\n");
    // Waiting for a connection that has not come: idle.
    ASSERT_TRUE(WaitIdle(peer));
    Connect(peer);
    // A connection waits to be taken, then a line waits to be read: not idle until it is.
    Send("ONE 1\r\n");
    EXPECT_EQ(Read(3), "A\r\n");
    ASSERT_TRUE(WaitIdle(peer));
    EXPECT_FALSE(peer.Done());
    // A line without its end leaves it waiting.
    Send("TWO");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(peer.Idle());
    Send(" 2\r\n");
    EXPECT_EQ(Read(3), "B\r\n");
    ASSERT_TRUE(Within([&] { return peer.Done(); }));
    EXPECT_TRUE(peer.Idle());

    // A MSG without a byte count fails the script.
    FMsnScriptedPeer strict;
    strict.Accept().Message();
    ::close(Fd);
    Connect(strict);
    Send("MSG 3 N many\r\n");
    ASSERT_TRUE(Within([&] { return !strict.Failure().empty(); }));
    EXPECT_EQ(strict.Failure(), "a MSG line without a payload count came (after 0 reads)");
}

} // namespace
