// The sign-in over loopback: the dispatch server's XFR, the notification server's VER, CVR and
// USR lines byte for byte, the passport login against a local web server, SYN and CHG, a
// redirect to another notification server, the challenge answers and the failures.
#include "DispatchProcess.h"
#include "AppTime.h"
#include "FConfigCache.h"
#include "LocalHttpsPeer.h"
#include "MsnSessionTest.h"

namespace {

const std::string Cvr = "0x0412 winnt 5.1 i386 oramek 1.0.0 abhpmay6-hk bo@mail.peer.test";

class SignInTest : public MsnSessionTest {
protected:
    void SetUp() override {
        MsnSessionTest::SetUp();
        ServePassportAt(Web);
    }

    void StartDispatch(FMsnScriptedPeer& dispatch, FMsnScriptedPeer& notification) {
        dispatch.Accept()
            .Line("VER 1 MSNP8 CVR0\r\n")
            .Line("CVR 2 1.0.0 1.0.0 1.0.0 x y\r\n")
            .Line("XFR 3 NS " + notification.Address() + " 0 127.0.0.1:1863\r\n")
            .Close();
        Owner.Dispatch = new DispatchProcess(&Owner, MsnServerAddress(u"127.0.0.1", dispatch.Port()), 1);
        Sessions.push_back(Owner.Dispatch);
        ASSERT_EQ(Owner.Dispatch->ConnectToServer(), 1);
    }
    void AnswerPassport() {
        Web.Answer("HTTP/1.1 200 OK\r\nPassportURLs: DARealm=Peer,DALogin=login.peer.test/login2.srf,DAReg=x\r\n"
                   "Content-Length: 0\r\n\r\n");
        Web.Answer("HTTP/1.1 200 OK\r\nAuthentication-Info: Passport1.4 da-status=success,from-PP='t=TICKET&p=P',ru=x\r\n"
                   "Content-Length: 0\r\n\r\n");
    }
    // The notification server's part up to the challenge, with the ids from first on.
    static void ScriptUntilChallenge(FMsnScriptedPeer& peer, int first) {
        const std::string id = std::to_string(first);
        peer.Accept()
            .Line("VER " + id + " MSNP8 CVR0\r\n")
            .Line("CVR " + std::to_string(first + 1) + " 1.0.0 1.0.0 1.0.0 x y\r\n")
            .Line("USR " + std::to_string(first + 2) + " TWN S lc=1033,id=507,tw=40,ct=1,rn=Ab\r\n");
    }
    static std::vector<std::string> LinesUntilChallenge(int first) {
        return {"VER " + std::to_string(first) + " MSNP8 CVR0\r\n",
                "CVR " + std::to_string(first + 1) + " " + Cvr + "\r\n",
                "USR " + std::to_string(first + 2) + " TWN I bo@mail.peer.test\r\n"};
    }

    FLocalHttpsPeer Web;
};

TEST_F(SignInTest, WithoutRedirectTheLinesAreExactAndTheUserGoesOnline) {
    FMsnScriptedPeer dispatch, notification;
    AnswerPassport();
    ScriptUntilChallenge(notification, 1);
    notification.Line("USR 4 OK bo@mail.peer.test Bo%20Kim 1 0\r\n")
        .Line("SYN 5 7 2 1\r\n")
        .Line("CHG 6 NLN 0\r\n");
    Owner.Lists.GetFL()->AddFriend(MsnFriend(u"old@peer.test", u"Old"));
    StartDispatch(dispatch, notification);
    PumpUntilDone(dispatch);
    PumpUntilDone(notification);
    EXPECT_TRUE(PumpSocketsUntil([&] { return Owner.Events.size() >= 4; }));

    EXPECT_EQ(dispatch.Received(), LinesUntilChallenge(1));
    std::vector<std::string> expected = LinesUntilChallenge(1);
    for (const char* line : {"USR 4 TWN S t=TICKET&p=P\r\n", "SYN 5 0\r\n", "CHG 6 NLN\r\n"}) expected.push_back(line);
    EXPECT_EQ(notification.Received(), expected);
    EXPECT_EQ(Owner.Events, (std::vector<std::string>{"connect 127.0.0.1:" + std::to_string(notification.Port()),
                                                      "dispatch end", "login bo@mail.peer.test Bo%20Kim",
                                                      "status changed"}));
    ASSERT_NE(Owner.Notification, nullptr);
    auto* session = static_cast<NotificationProcess*>(Owner.Notification);
    EXPECT_EQ(session->GetStatus().ToUtf8(), "NLN");
    EXPECT_EQ(session->GetListVersion(), 7);
    EXPECT_EQ(Owner.Lists.GetFL()->Num(), 0);  // a new list version empties the lists
    EXPECT_EQ(Win32NetOpenSockets(), 1);       // the dispatch session went with its connection
}

// The notification server sends the user on: the old connection is closed, the new one starts
// over with VER, and the ids go on; a SYN of the version the session has still sets the status.
TEST_F(SignInTest, AnXfrRedirectMovesTheConnectionAndTheIdsGoOn) {
    FMsnScriptedPeer dispatch, first, second;
    AnswerPassport();
    first.Accept()
        .Line("VER 1 MSNP8 CVR0\r\n")
        .Line("CVR 2 1.0.0 1.0.0 1.0.0 x y\r\n")
        .Line("XFR 3 NS " + second.Address() + " 0\r\n")
        .Line();  // the client closes this connection instead of sending more
    ScriptUntilChallenge(second, 4);
    second.Line("USR 7 OK bo@mail.peer.test Bo 1 0\r\n").Line("SYN 8 0 0 0\r\n").Line("CHG 9 NLN 0\r\n");
    Owner.Lists.GetFL()->AddFriend(MsnFriend(u"kept@peer.test", u"Kept"));
    StartDispatch(dispatch, first);
    PumpUntilDone(dispatch);
    PumpUntilDone(second);
    EXPECT_TRUE(PumpSocketsUntil([&] { return first.SawClose() && Owner.Events.back() == "status changed"; }));
    EXPECT_EQ(first.Received(), LinesUntilChallenge(1));
    std::vector<std::string> expected = LinesUntilChallenge(4);
    for (const char* line : {"USR 7 TWN S t=TICKET&p=P\r\n", "SYN 8 0\r\n", "CHG 9 NLN\r\n"}) expected.push_back(line);
    EXPECT_EQ(second.Received(), expected);
    EXPECT_EQ(Owner.Lists.GetFL()->Num(), 1);  // the same version keeps the lists
    EXPECT_EQ(Owner.Events.back(), "status changed");
    EXPECT_EQ(Win32NetOpenSockets(), 1);
}

// Each way the sign-in can end early ends with an error event, and nothing more is sent.
TEST_F(SignInTest, AFailedStepEndsWithAnErrorAndSendsNothingMore) {
    struct FCase {
        const char* Name;
        std::vector<std::string> Answers;  // the web server's
        std::string ReplyToTicket;         // the notification server's to USR S (empty: none comes)
        const char* Logged;
        std::string Error;
        size_t Lines;                      // what the notification server receives
    };
    const std::string nexus = "HTTP/1.1 200 OK\r\nPassportURLs: DALogin=login.peer.test/login2.srf\r\n\r\n";
    const std::vector<FCase> cases = {
        {"password refused", {nexus, "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Passport1.4 da-status=failed\r\n\r\n"},
         "", nullptr, "error 911", 3},
        {"no login server", {"HTTP/1.1 200 OK\r\nPassportURLs: DARealm=Peer\r\n\r\n"}, "", "named no login server",
         "error 930", 3},
        {"ticket refused", {nexus, "HTTP/1.1 200 OK\r\nAuthentication-Info: from-PP='t=T'\r\n\r\n"}, "911 4\r\n",
         nullptr, "error 911", 4},
        {"not USR after the ticket", {nexus, "HTTP/1.1 200 OK\r\nAuthentication-Info: from-PP='t=T'\r\n\r\n"},
         "XFR 4 NS 127.0.0.1:1\r\n", nullptr, "error 911", 4},
    };
    for (const FCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FLocalHttpsPeer web;
        for (const char* host : {"nexus.peer.test", "login.peer.test"}) Win32NetSetWebPort(host, 443, web.Port());
        for (const std::string& answer : c.Answers) web.Answer(answer);
        if (c.Logged) Log->ExpectLine(FString::FromUtf8(c.Logged));
        FMsnScriptedPeer dispatch, notification;
        ScriptUntilChallenge(notification, 1);
        if (!c.ReplyToTicket.empty()) notification.Line(c.ReplyToTicket);
        Owner.Events.clear();
        StartDispatch(dispatch, notification);
        PumpUntilDone(notification);
        EXPECT_TRUE(PumpSocketsUntil([&] { return !Owner.Events.empty() && Owner.Events.back() == c.Error; }));
        PumpSocketsFor(30);
        EXPECT_EQ(Owner.Events.back(), c.Error);
        EXPECT_EQ(notification.Received().size(), c.Lines);
        EXPECT_EQ(notification.ReceivedBytes().find("SYN"), std::string::npos);
        Owner.DestroyAll();
    }
}

// A server that stops answering ends the sign-in with an error once the setting's time has
// passed; each reply starts the wait afresh, and a finished sign-in waits for nothing.
TEST_F(SignInTest, AServerThatStopsAnsweringEndsTheSignInAfterTheTimeOut) {
    GConfig->SetInt(u"Messenger", u"SignInTimeout", 30);
    appSetFakeSeconds(1000.0);
    FMsnScriptedPeer dispatch;
    dispatch.Accept().Line("VER 1 MSNP8 CVR0\r\n").Line();  // CVR gets no answer
    Owner.Dispatch = new DispatchProcess(&Owner, MsnServerAddress(u"127.0.0.1", dispatch.Port()), 1);
    Sessions.push_back(Owner.Dispatch);
    ASSERT_EQ(Owner.Dispatch->ConnectToServer(), 1);
    EXPECT_DOUBLE_EQ(Owner.Dispatch->GetReplyDeadline(), 1030.0);
    appSetFakeSeconds(1020.0);
    PumpUntilDone(dispatch);
    EXPECT_DOUBLE_EQ(Owner.Dispatch->GetReplyDeadline(), 1050.0);  // armed again by CVR
    Process::CheckTimeouts(1049.0);
    EXPECT_EQ(Owner.Events, std::vector<std::string>{});
    Log->ExpectLine(u"in time; the sign-in ends");
    Process::CheckTimeouts(1050.0);
    EXPECT_EQ(Owner.Events, std::vector<std::string>{"error 930"});
    EXPECT_EQ(Owner.Dispatch->GetSocket(), (SOCKET)0);
    Process::CheckTimeouts(2000.0);  // once only
    EXPECT_EQ(Owner.Events.size(), 1u);
    appClearFakeSeconds();
}

TEST_F(SignInTest, ASignedInSessionWaitsForNothing) {
    FMsnScriptedPeer dispatch, notification;
    AnswerPassport();
    ScriptUntilChallenge(notification, 1);
    notification.Line("USR 4 OK bo@mail.peer.test Bo 1 0\r\n").Line("SYN 5 0 0 0\r\n").Line("CHG 6 NLN 0\r\n");
    StartDispatch(dispatch, notification);
    PumpUntilDone(notification);
    EXPECT_TRUE(PumpSocketsUntil([&] { return !Owner.Events.empty() && Owner.Events.back() == "status changed"; }));
    ASSERT_NE(Owner.Notification, nullptr);
    EXPECT_EQ(Owner.Notification->GetReplyDeadline(), 0.0);
    Process::CheckTimeouts(1e12);
    EXPECT_EQ(Owner.Events.back(), "status changed");
}

TEST_F(SignInTest, AnAccountThatWouldBreakALineIsNeverSent) {
    Log->ExpectLine(u"an account with a comma or a line end");
    FMsnScriptedPeer dispatch;
    dispatch.Accept().Line("VER 1 MSNP8 CVR0\r\n");
    Owner.Account = u"bo@peer.test\r\nOUT";
    Owner.Dispatch = new DispatchProcess(&Owner, MsnServerAddress(u"127.0.0.1", dispatch.Port()), 1);
    Sessions.push_back(Owner.Dispatch);
    ASSERT_EQ(Owner.Dispatch->ConnectToServer(), 1);
    PumpUntilDone(dispatch);
    EXPECT_TRUE(PumpSocketsUntil([&] { return !Owner.Events.empty(); }));
    PumpSocketsFor(30);
    EXPECT_EQ(Owner.Events, std::vector<std::string>{"error 911"});
    EXPECT_EQ(dispatch.ReceivedBytes(), "VER 1 MSNP8 CVR0\r\n");
}

TEST_F(SignInTest, TheStatusNamesAreThoseTheScriptsKnow) {
    const std::vector<std::pair<const TCHAR*, const TCHAR*>> cases = {
        {u"NLN", u"online"}, {u"BRB", u"berightback"}, {u"IDL", u"idle"},  {u"AWY", u"away"},
        {u"LUN", u"lunch"},  {u"BSY", u"busy"},        {u"PHN", u"onthephone"}, {u"FLN", u"offline"},
        {u"HDN", u"invisible"}, {u"XYZ", u"none"}, {u"", u"none"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(NotificationProcess::GetStatusName(code).ToUtf8(), FString(name).ToUtf8()) << FString(code).ToUtf8();
}

// Every CHL is answered once, each with the next id, with the MD5 of the challenge and the key.
TEST_F(SignInTest, EveryChallengeIsAnsweredWithTheDigestAndTheNextId) {
    GConfig->SetString(u"Messenger", u"ProductId", u"PID-OWN");
    GConfig->SetString(u"Messenger", u"ProductKey", u"KEY-OWN");
    FMsnScriptedPeer server;
    server.Accept()
        .Line("VER 1 MSNP8\r\n")  // the client's VER; the CVR that follows asks nothing more here
        .Line()
        .Write("CHL 0 15570131571988941333\r\n")
        .Line()
        .Bytes(32, "QRY 3\r\nCHL 0 29409134351025259292\r\n")
        .Line()
        .Bytes(32, "QRY 4\r\n");
    auto* session = new NotificationProcess(&Owner, MsnServerAddress(u"127.0.0.1", server.Port()), 1);
    Owner.Notification = session;
    Sessions.push_back(session);
    ASSERT_EQ(session->ConnectToServer(), 1);
    PumpUntilDone(server);
    PumpSocketsFor(30);
    const std::vector<std::string> received = server.Received();
    ASSERT_EQ(received.size(), 6u);
    EXPECT_EQ(received[2], "QRY 3 PID-OWN 32\r\n");
    EXPECT_EQ(received[3], "a48983e306456c4ed48361760109fcce");
    EXPECT_EQ(received[4], "QRY 4 PID-OWN 32\r\n");
    EXPECT_EQ(received[5], "cfcd139aafb97da2ba3eef1342f97e21");
    EXPECT_EQ(session->GetNextTransactionId(), 5);
    EXPECT_EQ(Owner.Events, std::vector<std::string>{});
}

} // namespace
