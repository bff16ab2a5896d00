// Conversations over loopback: an invitation answered with ANS and a conversation started
// with USR and CAL, text with Hangul both ways byte for byte, typing notices, invitations
// declined with their own cookie, participants joining and leaving, damaged lines, and the
// session's end.
#include "FriendLists.h"
#include "LoopbackListener.h"
#include "MsnClientTest.h"

namespace {

// Runs the client's conversation sessions against scripted peers and checks both sides: the bytes
// a session sends, as the peer received them, and the events that reach Window. A test lays down
// the peer's steps, opens a session through the client, and pumps sockets until an event or the
// end of the script. An invited session answers with ANS; one the user starts signs in with USR
// and calls its invitee. The client owns the sessions, so a session pointer must not be used once
// its end event has come.
const char* const TextPayload =
    "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nX-MMS-IM-Format: FN=Gulim; EF=; CO=0; CS=0; "
    "PF=22\r\n\r\n\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94\r\nsecond line";
const char* const TypingPayload =
    "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgscontrol\r\nTypingUser: kim@mail.example\r\n\r\n";
const char* const InvitePayload =
    "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsinvite; charset=UTF-8\r\n\r\nApplication-Name: Files\r\n"
    "Invitation-Command: INVITE\r\nInvitation-Cookie: 4711\r\nApplication-File: picture.png\r\n\r\n";
const std::string CancelPayload =
    "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsinvite; charset=UTF-8\r\n\r\nInvitation-Command: CANCEL\r\n"
    "Invitation-Cookie: 4711\r\nCancel-Code: REJECT\r\n\r\n";

// Puts a payload behind a command line that ends in its byte count: head MSG and payload abc give
// MSG 3, the line end, then abc. No line end follows the payload, so the next command starts right
// after the counted bytes.
std::string Msg(const std::string& head, const std::string& payload)
{
    return head + " " + std::to_string(payload.size()) + "\r\n" + payload;
}

class MsnSwitchboardTest : public MsnClientTest {
protected:
    // The expected log line must be announced before Login, whose look-up fails. The events are
    // cleared afterwards, so tests can compare the whole list from their own first event.
    void SetUp() override {
        MsnClientTest::SetUp();
        // The client keeps the account it signs in with; no dispatch server answers here.
        Log->ExpectLine(u"Messenger: the host dispatch.messenger.example could not be found");
        Client->Login(u"me@home.example", u"secret");
        Window.Events.clear();
    }

    // Creates a session for the peer, fills in what its first commands need and only then
    // registers it. With invited at 1 the session sends ANS with its id; with 0 and an empty id it
    // sends USR, calls the invitee and takes its id from the reply. The client keeps ownership of
    // the returned pointer.
    SwitchboardSession* Open(FMsnScriptedPeer& peer, const TCHAR* sessionId, INT invited, const TCHAR* invitee) {
        SwitchboardSession* s = Client->CreateSwitchboardSession(Local(peer), sessionId);
        s->SetAuthCookie(u"cookie-7");
        s->SetInvited(invited);
        s->SetInvitee(invitee);
        Client->RegisterSwitchboardSession(s);
        return s;
    }
};

TEST_F(MsnSwitchboardTest, AnInvitationIsAnsweredAndItsMessagesReachTheWindow) {
    FMsnScriptedPeer peer;
    peer.Accept()
        .Line("IRO 1 1 2 kim@mail.example Kim\r\nIRO 1 2 2 lee@mail.example Lee%20J\r\nANS 1 OK\r\n")
        .Write(Msg("MSG kim@mail.example Kim", TextPayload))
        .Write(Msg("MSG kim@mail.example Kim", TypingPayload))
        .Write(Msg("MSG kim@mail.example Kim", InvitePayload))
        .Line()
        .Bytes((int)CancelPayload.size())
        .Write("JOI park@mail.example Park\r\nJOI park@mail.example Park%20S\r\nBYE lee@mail.example\r\n")
        .Write("BYE nobody@mail.example\r\n");
    SwitchboardSession* session = Open(peer, u"77", 1, u"");
    // Waits for the last scripted line, whose unknown account is reported as an empty one, so that
    // all earlier events are in.
    ASSERT_TRUE(PumpUntilEvent("leave 77 "));

    const std::vector<std::string> received = peer.Received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0], "ANS 1 me@home.example cookie-7 77\r\n");
    // The invitation is declined with its own cookie.
    EXPECT_EQ(received[1], "MSG 2 N " + std::to_string(CancelPayload.size()) + "\r\n");
    EXPECT_EQ(received[2], CancelPayload);

    // The roster sent as IRO raises no join events, while both JOI lines of park raise one each,
    // the repeated one included.
    EXPECT_EQ(Window.Events, (std::vector<std::string>{
                                 "ready 77",
                                 "message 77 kim@mail.example \xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A"
                                 "\x94\r\nsecond line",
                                 "typing 77 kim@mail.example",
                                 "invitation 77 kim@mail.example 4711",
                                 "join 77 park@mail.example",
                                 "join 77 park@mail.example",
                                 "leave 77 lee@mail.example",
                                 "leave 77 ",
                             }));
    EXPECT_EQ(Client->GetSwitchboardSessionCount(), 1);
    // A contact that joins twice is one participant; the title lists them in joining order.
    EXPECT_TRUE(session->GetSessionTitle().Equals(u"Kim,Park S")) << session->GetSessionTitle().ToUtf8();
    // Two came with the roster, park joined and lee left: 2 + 1 - 1. The second JOI of park only
    // renewed the nickname, with Park%20S shown as Park S.
    EXPECT_EQ(session->GetParticipantCount(), 2);
    EXPECT_TRUE(session->GetLastFriend().GetAccount().Equals(u"park@mail.example"));
    // Contacts not on the forward list are taken as online.
    EXPECT_TRUE(session->GetLastFriend().GetStatus().Equals(u"NLN"));

    // The server closes the connection: the window is told, then the session is freed.
    PumpUntilDone(peer);
    peer.Close();
    ASSERT_TRUE(PumpUntilEvent("end 77"));
    EXPECT_EQ(Window.Events.back(), "end 77");
    EXPECT_EQ(Client->GetSwitchboardSessionCount(), 0);
}

TEST_F(MsnSwitchboardTest, AConversationTheUserStartsCallsTheInviteeAndSendsExactPayloads) {
    const std::string text = "\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99 hello";  // "홍길동 hello"
    MsnMessage message;
    message.SetBody(FString::FromUtf8(text.c_str()));
    message.SetFontName(u"Arial");
    message.SetEffect(u"l");
    message.SetColor(8000);
    const std::string expected = "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                                 "X-MMS-IM-Format: FN=Arial; EF=l; CO=8000; CS=0; PF=22\r\n\r\n" +
                                 text;
    const std::string typing =
        "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgscontrol\r\nTypingUser: me@home.example\r\n\r\n";

    FMsnScriptedPeer peer;
    peer.Accept().Line("USR 1 OK me@home.example Me\r\n").Line("CAL 2 RINGING 991\r\n").Write("JOI kim@mail.example Kim\r\n");
    // The id is empty here; it becomes 991 from the CAL reply, which is why even the ready event
    // carries it.
    SwitchboardSession* session = Open(peer, u"", 0, u"kim@mail.example");
    ASSERT_TRUE(PumpUntilEvent("join 991 kim@mail.example"));
    PumpUntilDone(peer);
    EXPECT_EQ(Window.Events, (std::vector<std::string>{"ready 991", "join 991 kim@mail.example"}));
    EXPECT_TRUE(session->GetSessionId().Equals(u"991"));

    // The script is extended only after its first part is done. These six steps and the two lines
    // already taken make the eight entries checked below.
    peer.Line().Bytes((int)expected.size()).Line().Bytes((int)typing.size()).Line().Line();
    EXPECT_TRUE(session->SendText(message));
    MsnMessage typingNotice;
    typingNotice.SetBody(u"me@home.example");
    EXPECT_TRUE(session->SendTyping(typingNotice));
    EXPECT_TRUE(session->Invite(u"park@mail.example"));
    EXPECT_TRUE(session->Close());
    PumpUntilDone(peer);

    const std::vector<std::string> received = peer.Received();
    ASSERT_EQ(received.size(), 8u);
    EXPECT_EQ(received[0], "USR 1 me@home.example cookie-7\r\n");
    EXPECT_EQ(received[1], "CAL 2 kim@mail.example\r\n");
    // The announced length is the payload's UTF-8 byte count, not its character count.
    EXPECT_EQ(received[2], "MSG 3 N " + std::to_string(expected.size()) + "\r\n");
    // Each of the three Hangul syllables is one character but 3 bytes, hence 3 * 2 = 6 more bytes
    // than characters.
    EXPECT_EQ(expected.size(), (size_t)FString::FromUtf8(expected.c_str()).Len() + 6);
    EXPECT_EQ(received[3], expected);
    EXPECT_EQ(received[4], "MSG 4 U " + std::to_string(typing.size()) + "\r\n");
    EXPECT_EQ(received[5], typing);
    EXPECT_EQ(received[6], "CAL 5 park@mail.example\r\n");
    // The commands share one running number, from USR 1 to CAL 5; OUT carries none.
    EXPECT_EQ(received[7], "OUT\r\n");
}

TEST_F(MsnSwitchboardTest, ParticipantsOutliveTheirForwardListRecords) {
    MsnFriend kim(u"kim@mail.example", u"Kim");
    kim.SetStatus(u"BSY");
    Client->GetFriendLists()->GetFL()->AddFriend(kim);

    FMsnScriptedPeer peer;
    peer.Accept().Line("USR 1 OK me@home.example Me\r\n").Line("CAL 2 RINGING 12\r\n");
    SwitchboardSession* session = Open(peer, u"", 0, u"kim@mail.example");
    ASSERT_TRUE(PumpUntilEvent("ready 12"));
    // The participant shows the forward list's record as it is now.
    EXPECT_TRUE(session->GetLastFriend().GetStatus().Equals(u"BSY"));
    Client->GetFriendLists()->GetFL()->FindFriend(u"kim@mail.example")->SetStatus(u"AWY");
    EXPECT_TRUE(session->GetLastFriend().GetStatus().Equals(u"AWY"));
    // Removed from the list (and the list cleared): the session still knows its participant.
    Client->GetFriendLists()->GetFL()->RemoveFriend(u"kim@mail.example");
    Client->GetFriendLists()->Clear();
    EXPECT_TRUE(session->GetLastFriend().GetAccount().Equals(u"kim@mail.example"));
    EXPECT_TRUE(session->GetSessionTitle().Equals(u"Kim"));
    ASSERT_EQ(session->GetParticipants().Num(), 1);
    // The session's own copy still has BSY from when it was taken. AWY was set on the list's
    // record alone, and GetLastFriend showed it while that record existed.
    EXPECT_TRUE(session->GetParticipants()(0).GetStatus().Equals(u"BSY"));
}

TEST_F(MsnSwitchboardTest, DamagedLinesAreDroppedAndTheConversationGoesOn) {
    FMsnScriptedPeer peer;
    // The faults are an IRO without an account, a JOI without account or nickname, a MSG with no
    // count or with -5, a message without a sender, and headers without a colon or a closing blank
    // line. The last message is whole, so its typing event shows that the session found the start
    // of a command again.
    peer.Accept()
        .Line("IRO 1 1 1\r\nIRO 1 1 1 kim@mail.example Kim\r\nANS 1 OK\r\n")
        .Write("JOI\r\n")
        .Write("JOI lone@mail.example\r\n")
        .Write("MSG kim@mail.example Kim\r\n")
        .Write("MSG kim@mail.example Kim -5\r\n")
        .Write(Msg("MSG", TextPayload))
        .Write(Msg("MSG kim@mail.example Kim", "no colon\r\n"))
        .Write(Msg("MSG kim@mail.example Kim", "MIME-Version: 1.0\r\nContent-Type: text/plain\r\n"))
        .Write(Msg("MSG kim@mail.example Kim", TypingPayload));
    Log->ExpectLine(u"without its payload byte count is refused");
    SwitchboardSession* session = Open(peer, u"31", 1, u"");
    ASSERT_TRUE(PumpUntilEvent("typing 31 kim@mail.example"));
    PumpUntilDone(peer);
    EXPECT_EQ(Window.Events, (std::vector<std::string>{"ready 31", "typing 31 kim@mail.example"}));
    // Only the complete IRO line adds a participant; lone, who came without a nickname, is not
    // counted.
    EXPECT_EQ(session->GetParticipantCount(), 1);
}

TEST_F(MsnSwitchboardTest, ConversationEventsReachEverySessionOfTheirIdAndEndingAllFreesThem) {
    FMsnScriptedPeer first, second;
    first.Accept().Line("ANS 1 OK\r\n");
    second.Accept().Line("ANS 1 OK\r\n");
    Open(first, u"5", 1, u"");
    Open(second, u"5", 1, u"");
    PumpUntilDone(first);
    PumpUntilDone(second);
    ASSERT_TRUE(PumpSocketsUntil([&] { return Window.Events.size() >= 4; }));
    // Each of the two sessions reports ready, and each report reaches both sessions of id 5: 2 * 2
    // = 4 entries.
    EXPECT_EQ(Window.Events, (std::vector<std::string>(4, "ready 5")));

    Window.Events.clear();
    first.Write(Msg("MSG kim@mail.example Kim", TypingPayload));
    ASSERT_TRUE(PumpSocketsUntil([&] { return Window.Events.size() >= 2; }));
    EXPECT_EQ(Window.Events, (std::vector<std::string>(2, "typing 5 kim@mail.example")));

    // The notification connection's end ends every conversation; without a notification
    // session nobody signs out.
    Window.Events.clear();
    Client->NotifyNotificationProcessEnd(u"");
    // Checked without pumping: the sessions end inside the call, with one end event each.
    EXPECT_EQ(Window.Events, (std::vector<std::string>(2, "end 5")));
    EXPECT_EQ(Client->GetSwitchboardSessionCount(), 0);
    // A notice for a socket of a session that has ended is ignored.
    PumpSocketsFor(50);
}

TEST_F(MsnSwitchboardTest, AWindowThatEndsTheSessionFromItsEventIsServedSafely) {
    FMsnScriptedPeer peer;
    peer.Accept().Line("ANS 1 OK\r\n").Write(Msg("MSG kim@mail.example Kim", InvitePayload)).Line().Bytes(
        (int)CancelPayload.size());
    // The window ends every conversation as soon as the invitation arrives, inside the
    // session's own handler.
    Window.React = [&](const std::string& e) {
        // The prefix test limits this to the invitation, so the end event does not start it again.
        // The session whose handler is still running has to stay valid until that handler returns.
        if (e.rfind("invitation", 0) == 0) Client->NotifySwitchboardSessionEnd();
    };
    Open(peer, u"9", 1, u"");
    // The script's wait for the decline may never be met once the session has ended, so the test
    // goes by the end event and not by the peer.
    ASSERT_TRUE(PumpUntilEvent("end 9"));
    EXPECT_EQ(Window.Events,
              (std::vector<std::string>{"ready 9", "invitation 9 kim@mail.example 4711", "end 9"}));
    EXPECT_EQ(Client->GetSwitchboardSessionCount(), 0);
}

TEST_F(MsnSwitchboardTest, AConversationServerThatCannotBeReachedEndsItsSession) {
    Log->ExpectLine(u"Messenger: the connection to 127.0.0.1:");
    SwitchboardSession* s = Client->CreateSwitchboardSession(
        MsnServerAddress(u"127.0.0.1", FLoopbackListener::UnusedPort()), u"404");
    s->SetInvited(1);
    Client->RegisterSwitchboardSession(s);
    // The refusal is not known yet: the session counts until its socket notice is pumped.
    ASSERT_EQ(Client->GetSwitchboardSessionCount(), 1);
    ASSERT_TRUE(PumpUntilEvent("end 404"));
    // The error is reported before the end. The session is freed by now, so s must not be read
    // here.
    EXPECT_EQ(Window.Events, (std::vector<std::string>{"error 930", "end 404"}));
    EXPECT_EQ(Client->GetSwitchboardSessionCount(), 0);
}

} // namespace
