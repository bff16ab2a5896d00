// The session base over loopback: transaction ids and the three send forms byte for byte, the
// routing of received lines by kind and by recorded request, payloads however they arrive,
// failed connects, and a session ended from inside its own handler.
#include "LoopbackListener.h"
#include "MsnSessionTest.h"

#include <functional>

namespace {

// A session that records which handler each received line reached.
class FRecordingSession : public Process {
public:
    // Only a reference to the list is kept, so the list must outlive the session: the destructor
    // still adds an entry to it.
    FRecordingSession(ProcessOwner* owner, INT port, std::vector<std::string>& calls)
        : Process(owner, MsnServerAddress(u"127.0.0.1", port), 1), m_Calls(calls) {}
    ~FRecordingSession() override { m_Calls.push_back("deleted"); }

    std::function<void()> OnClosedDo;
    // Gives the tests a way to the base's count parser, which is called here without any session.
    static INT Count(const FString& text) { return PayloadCount(text); }

protected:
    void OnConnected() override { m_Calls.push_back("connected"); }
    void OnClosed() override {
        m_Calls.push_back("closed");
        if (OnClosedDo) OnClosedDo();
    }
    // Each forwarding override records first and calls the base afterwards, so the entry stands
    // ahead of whatever the base sets off. A refused payload count, for example, reads "notify
    // MSG" and then "closed".
    void ProcessCommand(MsnReceivedCommand record) override {
        m_Calls.push_back("command " + record.ToString().ToUtf8());
        Process::ProcessCommand(record);
    }
    void ProcessNotifyMessage(MsnReceivedCommand record) override {
        m_Calls.push_back("notify " + record.GetCommand().ToUtf8());
        Process::ProcessNotifyMessage(record);
    }
    void ProcessError(MsnReceivedCommand record) override {
        m_Calls.push_back("error " + record.GetCommand().ToUtf8());
        Process::ProcessError(record);
    }
    // The state is the request recorded under the reply's id. Nothing is passed on to the base
    // here, so a reply ends with its entry.
    void ProcessReply(INT state, MsnReceivedCommand record) override {
        m_Calls.push_back("reply " + std::to_string(state) + " " + record.ToString().ToUtf8());
    }
    void ProcessPayload(const MsnReceivedCommand& record, const FString& payload) override {
        const std::string text = payload.ToUtf8();
        // Up to 64 bytes the text is recorded in full. Beyond that only its size and first byte
        // are, so a payload of 4159 z's becomes "4159 bytes of z" and a failed comparison stays
        // readable.
        m_Calls.push_back("payload of " + record.GetParam(0).ToUtf8() + ": " +
                          (text.size() <= 64 ? text : std::to_string(text.size()) + " bytes of " + text.substr(0, 1)));
    }

private:
    std::vector<std::string>& m_Calls;
};

// Builds a command with the id given by the caller instead of the session's own. An id of -1
// leaves the id out of the line: OUT with -1 goes out as "OUT\r\n".
MsnCommand Line(const TCHAR* command, INT id, std::initializer_list<const TCHAR*> params)
{
    MsnCommand c(command);
    c.SetTransactionId(id);
    for (const TCHAR* p : params) c.AddParam(p);
    return c;
}

class ProcessTest : public MsnSessionTest {
protected:
    // Replaces the fixture's session with a new one and returns it connected, with an empty call
    // list. Owned holds the session, while Sessions has only a plain pointer to it; a test that
    // connects again must therefore clear Sessions first, or it would keep a pointer to the
    // deleted one.
    FRecordingSession& Connect(FMsnScriptedPeer& peer) {
        // The old session goes before the list is cleared, because its destructor adds "deleted",
        // which would otherwise turn up among the new session's calls.
        Owned.reset();
        Calls.clear();
        auto* session = new FRecordingSession(&Owner, peer.Port(), Calls);
        Owned.reset(session);
        Sessions.push_back(session);
        peer.Accept();
        // A result of 1 means only that the connect was started; its outcome comes as a socket
        // notice, which is why the sockets are pumped before "connected" is checked.
        EXPECT_EQ(session->ConnectToServer(), 1);
        EXPECT_TRUE(PumpSocketsUntil([&] { return !Calls.empty(); }));
        EXPECT_EQ(Calls, std::vector<std::string>{"connected"});
        Calls.clear();
        return *session;
    }
    // The session is deleted while the base fixture is still set up, since it holds a pointer to
    // Owner.
    void TearDown() override {
        Owned.reset();
        MsnSessionTest::TearDown();
    }

    std::vector<std::string> Calls;
    // Declared after Calls and so destroyed before it, which keeps the list alive for the
    // destructor's last entry.
    std::unique_ptr<FRecordingSession> Owned;
};

TEST_F(ProcessTest, EverySendAdvancesTheIdAndTheLinesArriveByteForByte) {
    FMsnScriptedPeer peer;
    FRecordingSession& session = Connect(peer);
    // Asking for the next id does not use it up; the send does. VER takes 1, CVR 2, OUT 3 although
    // its line shows no id, the empty command 4, QRY 5 and MSG 6, which leaves 7.
    MsnCommand ver = Line(u"VER", session.GetNextTransactionId(), {u"MSNP8", u"CVR0"});
    EXPECT_TRUE(session.SendCommand(ver));
    MsnCommand cvr = Line(u"CVR", session.GetNextTransactionId(), {u"0x0412", u"\xD55C\xAE00"});
    EXPECT_TRUE(session.SendCommand(cvr));
    EXPECT_TRUE(session.SendCommand(MsnCommand(u"OUT")));
    EXPECT_FALSE(session.SendCommand(MsnCommand()));  // empty: nothing sent, the id still moves
    // A raw send adds no line end after the last parameter. QRY therefore carries its own line end
    // inside the parameter, and the 32 characters behind it are followed directly by the next
    // command.
    MsnCommand qry = Line(u"QRY", session.GetNextTransactionId(), {u"PROD01", u"32\r\n0123456789abcdef0123456789abcdef"});
    EXPECT_TRUE(session.SendRawCommand(qry));
    MsnCommand msg = Line(u"MSG", session.GetNextTransactionId(), {u"N"});
    // The count that is added to the line is in UTF-8 bytes, not characters: "Hi " is 3 bytes and
    // the two Hangul syllables 3 each, so 9 for 5 characters.
    EXPECT_TRUE(session.SendCommandWithPayload(msg, u"Hi \xC548\xB155"));
    EXPECT_EQ(session.GetNextTransactionId(), 7);

    const std::string expected = std::string("VER 1 MSNP8 CVR0\r\n") + "CVR 2 0x0412 \xED\x95\x9C\xEA\xB8\x80\r\n" +
                                 "OUT\r\n" + "QRY 5 PROD01 32\r\n0123456789abcdef0123456789abcdef" +
                                 "MSG 6 N 9\r\nHi \xEC\x95\x88\xEB\x85\x95";
    // The last payload has no line end, so the peer has to wait for a number of bytes and not for
    // a line.
    peer.Bytes((int)expected.size());
    PumpUntilDone(peer);
    EXPECT_EQ(peer.ReceivedBytes(), expected);
}

TEST_F(ProcessTest, ALineLongerThanTheLimitIsNotSentAndTheIdStillMoves) {
    FMsnScriptedPeer peer;
    FRecordingSession& session = Connect(peer);
    Log->ExpectLine(u"longer than the 1039 a line may have");
    Log->ExpectLine(u"longer than the 4159 a line may have");
    const FString long1(std::u16string(1040, u'a').c_str());
    EXPECT_FALSE(session.SendCommand(Line(u"REA", 1, {*long1})));
    EXPECT_FALSE(session.SendRawCommand(Line(u"QRY", 2, {*long1})));
    const FString long2(std::u16string(4200, u'b').c_str());
    EXPECT_FALSE(session.SendCommandWithPayload(Line(u"MSG", 3, {u"N"}), long2));
    EXPECT_EQ(session.GetNextTransactionId(), 4);
    // The text shared by both messages counts all three refusals: two against the 1039 limit of a
    // plain line and one against the 4159 of a line with payload.
    EXPECT_EQ(Log->Count(u"a line may have"), 3);
    EXPECT_TRUE(session.SendCommand(Line(u"OUT", -1, {})));
    peer.Line();
    PumpUntilDone(peer);
    EXPECT_EQ(peer.ReceivedBytes(), "OUT\r\n");
}

TEST_F(ProcessTest, ReceivedLinesReachTheirHandlerByKindAndRecordedRequest) {
    FMsnScriptedPeer peer;
    FRecordingSession& session = Connect(peer);
    // A request is recorded under the id the next send will take, so the record has to come before
    // its send; the other way round it would land one id too late.
    session.RecordRequest(REQ_VER);
    session.SendCommand(Line(u"VER", 1, {u"MSNP8"}));
    session.RecordRequest(REQ_CVR);
    session.SendCommand(Line(u"CVR", 2, {u"x"}));
    session.RecordRequest(REQ_CHG);
    session.SendCommand(Line(u"CHG", 3, {u"NLN"}));
    EXPECT_EQ(session.FindRequest(2), REQ_CVR);

    peer.Write("VER 1 MSNP8\r\n"       // the reply to VER: its record is forgotten
               "VER 1 MSNP8\r\n"       // the same id again finds no record
               "911 2\r\n"             // an error: its id is not read, CVR stays recorded
               "NLN NLN bo@x.test B\r\n"
               "CHL 0 12345\r\n"       // an id nothing was recorded under
               "CHG 3 NLN 0\r\n"
               "\r\n");                // only a line end: a two-character command
    EXPECT_TRUE(PumpSocketsUntil([&] { return Calls.size() >= 7; }));
    // Pumps on after the seventh entry so that a surplus call would still show up in the
    // comparison.
    PumpSocketsFor(20);
    EXPECT_EQ(Calls, (std::vector<std::string>{
                         "reply 1 VER 1 MSNP8",
                         "command VER 1 MSNP8",
                         "error 911",
                         "notify NLN",
                         "command CHL 0 12345",
                         "reply 7 CHG 3 NLN 0",
                         "notify \r\n",
                     }));
    EXPECT_EQ(Owner.Events, std::vector<std::string>{"error 911"});
    EXPECT_EQ(session.FindRequest(1), REQ_NONE);
    EXPECT_EQ(session.FindRequest(2), REQ_CVR);
    EXPECT_EQ(session.FindRequest(3), REQ_NONE);
}

// A payload however it arrives: whole, split over several packets, empty, without its count,
// or longer than the receive buffer; the line after it is always read from its start.
TEST_F(ProcessTest, APayloadIsReadWholeAndTheNextLineFromItsStart) {
    struct FCase {
        const char* Name;
        // Each element is written on its own, with the sockets pumped in between.
        std::vector<std::string> Packets;
        const char* Logged;
        std::vector<std::string> Expected;
    };
    const std::string big(5000, 'z');
    // The split counts add up over the packets: 11 is 3 + 4 + 4, the 6 bytes of two Hangul
    // syllables come as 2 + 4, and 4159 as 3000 + 1159. A count of 0 still delivers an empty
    // payload, whereas a missing count delivers none.
    const std::vector<FCase> cases = {
        {"whole", {"MSG a N 5\r\nhello", "OUT\r\n"}, nullptr,
         {"notify MSG", "payload of a: hello", "notify OUT"}},
        {"split", {"MSG a N 11\r\nhel", "lo w", "orld", "OUT\r\n"}, nullptr,
         {"notify MSG", "payload of a: hello world", "notify OUT"}},
        {"split inside a character", {"MSG a N 6\r\n\xEC\x95", "\x88\xEB\x85\x95OUT\r\n"}, nullptr,
         {"notify MSG", "payload of a: \xEC\x95\x88\xEB\x85\x95", "notify OUT"}},
        {"empty", {"MSG a N 0\r\nOUT\r\n"}, nullptr, {"notify MSG", "payload of a: ", "notify OUT"}},
        {"no count", {"MSG a N\r\nOUT\r\n"}, "without its payload byte count", {"notify MSG", "notify OUT"}},
        {"at the limit", {"MSG a N 4159\r\n" + big.substr(0, 3000), big.substr(3000, 1159) + "OUT\r\n"}, nullptr,
         {"notify MSG", "payload of a: 4159 bytes of z", "notify OUT"}},
    };
    for (const FCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FMsnScriptedPeer peer;
        FRecordingSession& session = Connect(peer);
        if (c.Logged) Log->ExpectLine(FString::FromUtf8(c.Logged));
        for (const std::string& packet : c.Packets) {
            // The pause and the pumping let the session read this packet before the next is
            // written; otherwise TCP could join them and the split would not be tested.
            peer.Write(packet).Pause(30);
            PumpSocketsUntil([&] { return peer.Done(); });
            PumpSocketsFor(10);
        }
        EXPECT_TRUE(PumpSocketsUntil([&] { return Calls.size() >= c.Expected.size(); }));
        EXPECT_EQ(Calls, c.Expected);
        EXPECT_FALSE(session.IsPayloadPending());
        Calls.clear();
        Sessions.clear();
    }
}

// A payload count above the receive limit (or one that does not fit an int) would take every
// later byte as payload: the session ends at once with a line, and nothing after the line runs.
TEST_F(ProcessTest, APayloadCountAboveTheLimitEndsTheSession) {
    struct FCase {
        // 4160 is the first count over the limit. 4294967301 is 2^32 + 5: cut to 32 bits it would
        // pass as a harmless 5, so it shows that large counts are not wrapped.
        const char* Count;
    } cases[] = {{"4160"}, {"5000"}, {"2147483647"}, {"99999999999"}, {"4294967301"}};
    for (const FCase& c : cases) {
        SCOPED_TRACE(c.Count);
        FMsnScriptedPeer peer;
        FRecordingSession& session = Connect(peer);
        // The message quotes the count as it was received, so 99999999999 appears with all its
        // digits and not as the largest int.
        const FString logged = FString::Printf(u"Messenger: a MSG payload of %s bytes is above the 4159 a payload may have; the session ends",
                                               *FString::FromUtf8(c.Count));
        Log->ExpectLine(logged);
        peer.Write(std::string("MSG a N ") + c.Count + "\r\nOUT\r\nCHG 5 NLN\r\n").Pause(30);
        PumpSocketsUntil([&] { return peer.Done(); });
        PumpSocketsFor(20);
        EXPECT_EQ(Calls, (std::vector<std::string>{"notify MSG", "closed"}));
        EXPECT_FALSE(session.IsPayloadPending());
        EXPECT_EQ(session.GetSocket(), (SOCKET)0);
        EXPECT_EQ(Log->Count(logged), 1);
        Log->Clear();
        Calls.clear();
        Sessions.clear();
    }
}

// The count's text: its digits, held at the largest int; no digit first is no count.
TEST(ProcessPayloadCountTest, TheCountIsItsDigitsHeldAtTheLargestInt) {
    // A Count of -1 stands for no count and differs from 0, which is a valid empty payload.
    struct FCase {
        const TCHAR* Text;
        INT Count;
    } cases[] = {{u"0", 0}, {u"4159", 4159}, {u"12abc", 12}, {u"2147483647", 2147483647}, {u"2147483648", 2147483647},
                 {u"99999999999", 2147483647}, {u"", -1}, {u"-5", -1}, {u"x1", -1}};
    for (const FCase& c : cases) EXPECT_EQ(FRecordingSession::Count(c.Text), c.Count) << FString(c.Text).ToUtf8();
}

TEST_F(ProcessTest, AConnectNoticeWithAnErrorReportsTheFailure) {
    Log->ExpectLine(u"failed (error 10061)");
    FRecordingSession session(&Owner, FLoopbackListener::UnusedPort(), Calls);
    Sessions.push_back(&session);
    // The start succeeds even though nothing listens on the port; the refusal (10061) follows as a
    // notice. It reaches the owner as error 930 without passing through the session's own
    // handlers, so Calls stays empty.
    ASSERT_EQ(session.ConnectToServer(), 1);
    EXPECT_TRUE(PumpSocketsUntil([&] { return !Owner.Events.empty(); }));
    EXPECT_EQ(Owner.Events, std::vector<std::string>{"error 930"});
    EXPECT_EQ(session.GetSocket(), (SOCKET)0);
    EXPECT_EQ(Calls, std::vector<std::string>{});
}

// A session registers its socket's notices with the window its owner names (the game window);
// without a window the connect cannot be started.
TEST_F(ProcessTest, ASessionsNoticesGoToTheWindowItsOwnerNames) {
    FMsnScriptedPeer peer;
    Owner.NoNoticeWindow = true;
    FRecordingSession session(&Owner, peer.Port(), Calls);
    Sessions.push_back(&session);
    Log->ExpectLine(u"Messenger: the connect notice could not be registered");
    EXPECT_EQ(session.ConnectToServer(), 0);
    EXPECT_EQ(session.GetSocket(), (SOCKET)0);
    Owner.NoNoticeWindow = false;
    peer.Accept();
    // The same session can be connected again after a start that failed.
    ASSERT_EQ(session.ConnectToServer(), 1);
    EXPECT_EQ(session.GetNoticeWindow(), KModule().GameWindow);
    EXPECT_TRUE(PumpSocketsUntil([&] { return !Calls.empty(); }));
    EXPECT_EQ(Calls, std::vector<std::string>{"connected"});
}

// The owner frees the session when it reports its end (as the client does when a server
// closes): the session goes only once its handler has returned.
TEST_F(ProcessTest, ASessionEndedInsideItsHandlerIsDeletedWhenTheHandlerReturns) {
    FMsnScriptedPeer peer;
    FRecordingSession& session = Connect(peer);
    // Ownership leaves the fixture here, because Destroy deletes the session and Owned would
    // delete it a second time.
    FRecordingSession* raw = Owned.release();
    session.OnClosedDo = [&] {
        Sessions.clear();
        Process::Destroy(raw);
        Calls.push_back("destroy asked");
        // Reading the session after Destroy is valid only because the deletion waits for the
        // handler to return. The running OnClosedDo is itself a member of the session and depends
        // on the same delay.
        EXPECT_EQ(raw->GetSocket(), (SOCKET)0);
    };
    peer.Close();
    EXPECT_TRUE(PumpSocketsUntil([&] { return Calls.size() >= 3; }));
    EXPECT_EQ(Calls, (std::vector<std::string>{"closed", "destroy asked", "deleted"}));
    EXPECT_EQ(Win32NetOpenSockets(), 0);
}

TEST_F(ProcessTest, ASessionDestroyedOutsideItsHandlersIsDeletedAtOnce) {
    std::vector<std::string> calls;
    // The session never connects, so the port goes unused. The check follows without any pumping:
    // outside a handler, Destroy has deleted the session by the time it returns.
    Process::Destroy(new FRecordingSession(&Owner, 1863, calls));
    EXPECT_EQ(calls, std::vector<std::string>{"deleted"});
}

} // namespace
