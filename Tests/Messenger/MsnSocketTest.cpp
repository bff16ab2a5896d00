// The messenger's connection over loopback: connect notices, lines and blocks as they arrive,
// and sends that fall short.
#include "KModuleState.h"
#include "KWindowTestEnv.h"
#include "KtWndDefs.h"
#include "LoopbackListener.h"
#include "MsnSessionTest.h"
#include "MsnSocket.h"
#include "NetSettings.h"
#include "SocketNoticePump.h"
#include "Win32State.h"

#include <string>
#include <vector>

namespace {

// Drives one Socket against a loopback listener and checks what it reports for connects, reads and
// sends. The fixture's window procedure records the socket notices in Notices and, on a successful
// connect, registers the socket for data and close. While ReadOnNotice is set, a read notice also
// takes one line, its result going to Reads and its text to Lines, and the tests pump until these
// vectors hold what they wait for. Tests that clear the flag call ReadLine or ReadBlock
// themselves, so nothing else drains the connection first.
struct FNotice {
    UINT Msg;
    WORD Event;
    WORD Error;
    bool operator==(const FNotice&) const = default;
};

// A socket as a session drives it: on the connect notice it registers for data and close,
// and each read notice reads one line.
class MsnSocketTest : public MsnNetworkTest {
protected:
    // The base SetUp must run first, because it sets the module's game window that the procedure
    // is attached to.
    void SetUp() override {
        MsnNetworkTest::SetUp();
        SetGameWindowProc(KModule().GameWindow, [this](HWND hwnd, UINT m, WPARAM w, LPARAM l) {
            if (m != KWM_SOCKET && m != KWM_SOCKETDATA) return (LRESULT)0;
            Notices.push_back({m, WSAGETSELECTEVENT(l), WSAGETSELECTERROR(l)});
            if ((SOCKET)w != Conn.GetSocket()) return (LRESULT)0;
            if (m == KWM_SOCKET && WSAGETSELECTERROR(l) == 0) {
                EXPECT_EQ(WSAAsyncSelect((SOCKET)w, hwnd, KWM_SOCKETDATA, FD_READ | FD_OOB | FD_CLOSE), 0);
            }
            if (m == KWM_SOCKETDATA && WSAGETSELECTEVENT(l) == FD_READ && ReadOnNotice) {
                const INT n = Conn.ReadLine();
                // A 0 is kept as well, so a test can see a notice that yielded no complete line;
                // only positive results add to Lines.
                Reads.push_back(n);
                if (n > 0) Lines.push_back(Conn.GetReceivedText());
            }
            return (LRESULT)0;
        });
    }
    void TearDown() override {
        // Conn is closed while the network state and the game window are still in place, since the
        // base TearDown resets both.
        Conn.Close();
        MsnNetworkTest::TearDown();
    }

    // Takes the connection through to its connect notice. A result of 1 from Connect means only
    // that the attempt has started; the outcome comes as FD_CONNECT with its error. Notices is
    // cleared at the end so that tests count from their first data notice.
    void ConnectTo(FLoopbackListener& peer) {
        ASSERT_EQ(Conn.Connect(u"127.0.0.1", peer.Port(), KModule().GameWindow), 1);
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));
        ASSERT_EQ(Notices, (std::vector<FNotice>{{KWM_SOCKET, FD_CONNECT, 0}}));
        Notices.clear();
    }

    bool PumpUntilLines(size_t n) {
        return PumpSocketsUntil([&] { return Lines.size() >= n; });
    }

    Socket Conn;
    bool ReadOnNotice = true;
    std::vector<FNotice> Notices;
    std::vector<INT> Reads;
    std::vector<FString> Lines;
};

TEST_F(MsnSocketTest, ALineWrittenInTwoHalvesIsReadOnce) {
    FLoopbackListener peer;
    ConnectTo(peer);
    ASSERT_TRUE(peer.Write("CHG 7 NL"));
    ASSERT_TRUE(PumpSocketsUntil([&] { return !Reads.empty(); }));
    PumpSocketsFor(20);
    EXPECT_EQ(Reads, (std::vector<INT>{0}));  // the half line is kept, not taken for a line
    EXPECT_TRUE(Conn.GetReceivedText().Equals(u""));
    ASSERT_TRUE(peer.Write("N 0\r\nQRY 8\r\n"));
    ASSERT_TRUE(PumpUntilLines(2));
    ASSERT_EQ(Lines.size(), 2u);
    EXPECT_TRUE(Lines[0].Equals(u"CHG 7 NLN 0\r\n"));
    EXPECT_TRUE(Lines[1].Equals(u"QRY 8\r\n"));
    // ReadLine returns bytes with the line end included: CHG 7 NLN 0 is 11 characters plus 2, and
    // QRY 8 is 5 plus 2.
    EXPECT_EQ(Reads, (std::vector<INT>{0, 13, 7}));
}

TEST_F(MsnSocketTest, AKoreanLineArrivesIntact) {
    FLoopbackListener peer;
    ConnectTo(peer);
    const FString line = u"NLN NLN hana@mail.test 하나의별\r\n";
    const std::string bytes = line.ToUtf8();
    ASSERT_TRUE(peer.Write(bytes));
    ASSERT_TRUE(PumpUntilLines(1));
    EXPECT_TRUE(Lines[0].Equals(line));
    // The result counts UTF-8 bytes, not characters: the four Hangul syllables take 3 bytes each,
    // so this line of 29 characters gives 37.
    EXPECT_EQ(Reads[0], (INT)bytes.size());
}

TEST_F(MsnSocketTest, ThreeLinesThenTheCloseAfterThem) {
    FLoopbackListener peer;
    ConnectTo(peer);
    ASSERT_TRUE(peer.Write("LSG 0 Friends\r\nLSG 1 Guild\r\nBPR PHH 1\r\n"));
    peer.CloseConnection();
    // One line is read per notice, so unread data has to bring a further FD_READ. FD_CLOSE comes
    // fourth, after the last line has been taken.
    ASSERT_TRUE(PumpSocketsUntil([&] { return Notices.size() == 4; }));
    EXPECT_EQ(Notices, (std::vector<FNotice>{{KWM_SOCKETDATA, FD_READ, 0},
                                             {KWM_SOCKETDATA, FD_READ, 0},
                                             {KWM_SOCKETDATA, FD_READ, 0},
                                             {KWM_SOCKETDATA, FD_CLOSE, 0}}));
    ASSERT_EQ(Lines.size(), 3u);
    EXPECT_TRUE(Lines[2].Equals(u"BPR PHH 1\r\n"));
}

TEST_F(MsnSocketTest, APeerClosingInTheMiddleOfALineLeavesTheLastText) {
    FLoopbackListener peer;
    ConnectTo(peer);
    ReadOnNotice = false;
    ASSERT_TRUE(peer.Write("USR 3 OK\r\nSYN 4 1"));
    peer.CloseConnection();
    ASSERT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));
    ASSERT_EQ(Conn.ReadLine(), 10);
    EXPECT_EQ(Conn.ReadLine(), 0);  // the rest ends without its line feed: closed
    // The failed read leaves the text of the last whole line in place, so callers must go by the
    // result and not by the text.
    EXPECT_TRUE(Conn.GetReceivedText().Equals(u"USR 3 OK\r\n"));
}

TEST_F(MsnSocketTest, ConnectingToARefusedPortGivesTheRefusalInTheHighWord) {
    const int port = FLoopbackListener::UnusedPort();
    ASSERT_EQ(Conn.Connect(u"127.0.0.1", port, KModule().GameWindow), 1);
    ASSERT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));
    // Lets any second notice arrive, so the comparison shows that a refusal is reported exactly
    // once and no data notice follows.
    PumpSocketsFor(20);
    EXPECT_EQ(Notices, (std::vector<FNotice>{{KWM_SOCKET, FD_CONNECT, WSAECONNREFUSED}}));
}

TEST_F(MsnSocketTest, ConnectsThatCannotStart) {
    FLoopbackListener peer;
    // A dotted address needs no look-up (one is set to fail and is never asked).
    Win32NetSetHostAddress("127.0.0.1", nullptr);
    EXPECT_EQ(Conn.Connect(u"127.0.0.1", peer.Port(), KModule().GameWindow), 1);
    EXPECT_NE(Conn.GetSocket(), (SOCKET)0);
    EXPECT_EQ(Win32NetOpenSockets(), 1);

    // A name goes through the look-up.
    Win32NetSetHostAddress("ns.peer.test", "127.0.0.1");
    EXPECT_EQ(Conn.Connect(u"ns.peer.test", peer.Port(), KModule().GameWindow), 1);
    EXPECT_EQ(Win32NetOpenSockets(), 1);  // the earlier socket was closed first
    EXPECT_EQ(Conn.GetAddress().sin_addr.s_addr, htonl(0x7F000001u));
    EXPECT_EQ(Conn.GetAddress().sin_port, htons((USHORT)peer.Port()));

    // Ports 0 and 70000 lie outside 1 to 65535. Cut to 16 bits, 70000 would become 4464 and reach
    // some other port, so it has to be refused before that.
    const struct {
        const TCHAR* Host;
        INT Port;
        const TCHAR* Logged;
    } cases[] = {
        {u"nowhere.peer.test", 1863, u"could not be found"},
        {u"127.0.0.1", 0, u"refused to connect"},
        {u"127.0.0.1", 70000, u"refused to connect"},
        {u"", 1863, u"host name of 0 bytes"},
    };
    Win32NetSetHostAddress("nowhere.peer.test", nullptr);
    for (const auto& c : cases) {
        Log->ExpectLine(c.Logged);
        EXPECT_EQ(Conn.Connect(c.Host, c.Port, KModule().GameWindow), 0) << FString(c.Host).ToUtf8();
        // A failed connect leaves 0 as the socket, not an earlier handle: the first case starts
        // with the connection to ns.peer.test still open.
        EXPECT_EQ(Conn.GetSocket(), (SOCKET)0);
        EXPECT_EQ(Log->Count(c.Logged), 1) << FString(c.Logged).ToUtf8();
        Log->Clear();
    }
    Log->ExpectLine(u"host name of 300 bytes");
    EXPECT_EQ(Conn.Connect(FString(300, u'a'), 1863, KModule().GameWindow), 0);
    EXPECT_EQ(Win32NetOpenSockets(), 0);

    // Without the game window there is nowhere to post the notices.
    KModule().GameWindow = nullptr;
    Log->ExpectLine(u"could not be registered");
    EXPECT_EQ(Conn.Connect(u"127.0.0.1", peer.Port(), KModule().GameWindow), 0);
    EXPECT_EQ(Win32NetOpenSockets(), 0);
}

TEST_F(MsnSocketTest, APayloadCountIsBoundedAndAMissingOneRefused) {
    FLoopbackListener peer;
    ConnectTo(peer);
    ReadOnNotice = false;
    const std::string payload(5000, 'p');
    ASSERT_TRUE(peer.Write("12345" + payload));
    ASSERT_TRUE(PumpSocketsUntil([&] { return !Notices.empty(); }));

    Log->ExpectLine(u"refused to read a payload of -1 bytes");
    EXPECT_EQ(Conn.ReadBlock(-1), 0);
    EXPECT_TRUE(Conn.GetReceivedText().Equals(u""));
    EXPECT_EQ(Conn.ReadBlock(0), 0);
    // Neither the negative nor the zero count took bytes from the stream: this read still finds
    // 12345 at the front.
    EXPECT_EQ(Conn.ReadBlock(5), 5);
    EXPECT_TRUE(Conn.GetReceivedText().Equals(u"12345"));

    Log->ExpectLine(u"a payload of 5000 bytes is read as its first 4159");
    // The count is cut to the limit rather than refused, so a caller must use the result as the
    // length.
    EXPECT_EQ(Conn.ReadBlock(5000), 4159);
    EXPECT_EQ(Conn.GetReceivedText().Len(), 4159);
    EXPECT_EQ(Log->Count(u"is read as its first 4159"), 1);
}

// A line longer than the receive limit is dropped up to its line feed with one line: its tail
// never reads as a command, and the next line is read whole.
TEST_F(MsnSocketTest, AnOverLongLineIsDroppedUpToItsLineFeedAndTheNextLineIsRead) {
    FLoopbackListener peer;
    ConnectTo(peer);
    ReadOnNotice = false;
    struct Case {
        const char* what;
        std::string line;
    } cases[] = {
        {"nickname ending in a sign-out", "NLN NLN a@b.c " + std::string(5000, 'n') + "OUT\r"},
        {"a conversation invitation in the tail", "ILN 9 NLN a@b.c " + std::string(4159, 'n') + "RNG 1 10.0.0.9:1863 CKI x a@b.c A"},
        {"one byte over", std::string(4159, 'x') + "\r"},
    };
    Log->ExpectLine(u"Messenger: a line longer than 4159 bytes is dropped up to its line feed");
    INT dropped = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(peer.Write(c.line + "\n" + "CHG 5 NLN\r\n")) << c.what;
        PumpSocketsFor(20);
        // A single call discards the long line and goes on to return the next one, 9 characters
        // plus the line end.
        EXPECT_EQ(Conn.ReadLine(), 11) << c.what;
        EXPECT_EQ(Conn.GetReceivedText().ToUtf8(), "CHG 5 NLN\r\n") << c.what;
        EXPECT_EQ(Log->Count(u"is dropped up to its line feed"), ++dropped) << c.what;
    }
    // A line of exactly the limit, its line feed included, is read.
    ASSERT_TRUE(peer.Write(std::string(4157, 'y') + "\r\n"));
    PumpSocketsFor(20);
    EXPECT_EQ(Conn.ReadLine(), 4159);
    EXPECT_EQ(Log->Count(u"is dropped up to its line feed"), dropped);
}

// A line that never ends is dropped at the limit as it arrives: one line in the log, nothing of
// it kept, and the first line after its line feed reads whole.
TEST_F(MsnSocketTest, ALineThatNeverEndsIsDroppedAsItArrives) {
    FLoopbackListener peer;
    ConnectTo(peer);
    Log->ExpectLine(u"Messenger: a line longer than 4159 bytes is dropped up to its line feed");
    const std::string chunk(65536, 'z');
    // 64 chunks of 65536 bytes make 4 MiB without a line feed. Waiting for a read after each chunk
    // keeps the reader draining, so the data does not have to fit in the socket buffers at once.
    for (INT i = 0; i < 64; ++i) {
        const size_t before = Reads.size();
        ASSERT_TRUE(peer.Write(chunk));
        ASSERT_TRUE(PumpSocketsUntil([&] { return Reads.size() > before; }));
    }
    EXPECT_TRUE(Lines.empty());
    EXPECT_EQ(Log->Count(u"is dropped up to its line feed"), 1);
    // OUT is still the tail of the endless line and is dropped with it; CHG 5 NLN is therefore the
    // first entry in Lines.
    ASSERT_TRUE(peer.Write("OUT\r\nCHG 5 NLN\r\n"));
    ASSERT_TRUE(PumpUntilLines(1));
    EXPECT_EQ(Lines[0].ToUtf8(), "CHG 5 NLN\r\n");
    EXPECT_EQ(Log->Count(u"is dropped up to its line feed"), 1);
}

TEST_F(MsnSocketTest, AShortOrFailedSendIsReported) {
    Log->ExpectLine(u"no connection");
    EXPECT_FALSE(Conn.SendBytes("OUT\r\n", 5));

    FLoopbackListener peer;
    ConnectTo(peer);
    EXPECT_TRUE(Conn.SendBytes("VER 1 MSNP8 CVR0\r\n", 18));
    EXPECT_EQ(peer.ReadUntil("\r\n"), "VER 1 MSNP8 CVR0\r\n");

    // The peer does not read and its receive buffer is small, so 64 MiB cannot fit. The first send
    // gets a part through and is reported as short; the second finds no room at all and fails with
    // 10035, WSAEWOULDBLOCK. Reading at the peer between the two would change which message is
    // logged.
    peer.ShrinkReceiveBuffer();
    const std::string big(64 * 1024 * 1024, 'x');
    Log->ExpectLine(u"bytes sent");
    EXPECT_FALSE(Conn.SendBytes(big.data(), (INT)big.size()));
    EXPECT_EQ(Log->Count(u"bytes sent"), 1);
    Log->ExpectLine(u"not sent (error 10035)");
    EXPECT_FALSE(Conn.SendBytes(big.data(), (INT)big.size()));
    EXPECT_EQ(Log->Count(u"not sent (error 10035)"), 1);
}

} // namespace
