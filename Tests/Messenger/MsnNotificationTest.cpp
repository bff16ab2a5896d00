// The client signed in through a notification server over loopback: the lists after SYN, the
// presence lines, the contact and group requests and their replies, conversations asked for
// and offered, e-mail notices and the server's sign-out, as the contact model and the window
// see them.
#include "FConfigCache.h"
#include "FriendLists.h"
#include "LocalHttpsPeer.h"
#include "MsnClientTest.h"
#include "NotificationProcess.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

namespace {

// Runs the messenger client against scripted peers on the local machine and compares three
// records: the lines the peer received, the events the window got, and the contact lists
// afterwards. The fixture's SignIn takes the client through six request lines, VER to CHG, with
// ids 1 to 6, so each test's own requests start at id 7 and at index 6 of the received lines. A
// reply is put into the peer's script before the client call that triggers it, and the sockets are
// then pumped until the expected state is reached. Events and script calls pile up, so tests clear
// them between stages.
std::string Order(FriendList* list)
{
    std::string out;
    for (INT i = 0; i < list->Num(); ++i)
        out += (out.empty() ? "" : ",") + list->GetFriend(i)->GetAccount().ToUtf8() + "/" +
               std::to_string(list->GetFriend(i)->GetGroupId());
    return out;
}

// Adds to the client fixture a web peer for the passport step and a script object that listens for
// interface event 571, the one raised when the own status changes.
class MsnNotificationTest : public MsnClientTest {
protected:
    void SetUp() override {
        MsnClientTest::SetUp();
        ServePassportAt(Web);
        // Two answers are prepared in the order the sign-in needs them: the first names the login
        // page in PassportURLs, the second carries the ticket in from-PP.
        Web.Answer("HTTP/1.1 200 OK\r\nPassportURLs: DALogin=login.peer.test/login2.srf\r\nContent-Length: 0\r\n\r\n");
        Web.Answer("HTTP/1.1 200 OK\r\nAuthentication-Info: Passport1.4 da-status=success,from-PP='t=T&p=P'\r\n"
                   "Content-Length: 0\r\n\r\n");
        UClass* cls = UTestScript::RegisterScriptClass(u"MessengerStatusScript", UUIScript::StaticClass());
        Script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
        // A failure here leaves SetUp early, but TearDown still runs, which is why it tests Script
        // before using it.
        ASSERT_NE(Script, nullptr);
        // Rooting keeps the object from being garbage collected while only this fixture and the
        // manager refer to it; TearDown takes the root away again.
        Script->AddToRoot();
        XMLUIManager::GetInstance()->RegisterUIEvent(571, Script);
        // Empties the call record last, so that a test counts only the calls made after the
        // set-up.
        UTestScript::Reset();
    }
    void TearDown() override {
        // The manager made here goes with the test, so that later tests raise into none.
        if (TSingleton<XMLUIManager>::HasInstance()) {
            // The script is unregistered while the manager still exists and before the object
            // loses its root.
            XMLUIManager::GetInstance()->UnregisterUIEvent(Script);
            TSingleton<XMLUIManager>::DestroyInstance();
        }
        if (Script) Script->RemoveFromRoot();
        UTestScript::Reset();
        MsnClientTest::TearDown();
    }

    // Signs in at the peer (the dispatch server cannot be reached here, so the client is sent
    // on as its XFR would); after the SYN line the peer writes afterSyn, after the CHG line
    // afterChg. Ends with the CHG line read.
    void SignIn(FMsnScriptedPeer& peer, const std::string& afterSyn, const std::string& afterChg) {
        // The log line has to be announced before Login, which is the call that provokes it.
        Log->ExpectLine(u"Messenger: the host dispatch.messenger.example could not be found");
        Client->Login(u"me@home.example", u"secret");
        // Drops what the failed dispatch attempt raised; the tests compare the whole event list,
        // so it must begin with the notification server.
        Window.Events.clear();
        // Each Line reads one line from the client and then writes its reply. The ids in the
        // replies must match the requests: VER 1, CVR 2, two USR as 3 and 4, SYN 5, and CHG 6 in
        // afterChg.
        peer.Accept()
            .Line("VER 1 MSNP8 CVR0\r\n")
            .Line("CVR 2 1.0.0 1.0.0 1.0.0 x y\r\n")
            .Line("USR 3 TWN S lc=1033,id=507,tw=40,ct=1,rn=Ab\r\n")
            .Line("USR 4 OK me@home.example Me%20Myself 1 0\r\n")
            .Line("SYN 5 12 2 2\r\n" + afterSyn)
            .Line(afterChg);
        Client->ConnectNotificationServer(Local(peer));
        PumpUntilDone(peer);
        // The reply to CHG refreshes the tree that has no root yet.
        EXPECT_TRUE(PumpUntilEvent("refresh"));
    }
    // Returns the received lines from an index on. The index is capped at the number of lines, so
    // a peer that got fewer gives an empty list and a readable failure instead of an iterator past
    // the end.
    std::vector<std::string> Sent(FMsnScriptedPeer& peer, size_t from) {
        const std::vector<std::string> all = peer.Received();
        return std::vector<std::string>(all.begin() + (std::ptrdiff_t)std::min(from, all.size()), all.end());
    }
    // Joins the recorded OnEvent calls with a bar. The filter looks at the handler name only; the
    // event number is part of each call's text, so an unexpected number would show up in the
    // comparison.
    std::string Events571() const {
        std::string s;
        for (const FScriptEventRecord& call : UTestScript::Calls())
            if (call.Event == FString(u"OnEvent")) s += (s.empty() ? "" : "|") + call.ToString().ToUtf8();
        return s;
    }

    FLocalHttpsPeer Web;
    UUIScript* Script = nullptr;
};

// The number after the nickname in LST is a sum of list bits: 1 forward, 2 allow, 4 block, 8
// reverse. Kim's 11 is 1+2+8 and puts her on three lists, Lee's 3 on two, and spam's 4 on the
// block list only. Of Kim's groups "0,1" the first one is kept.
TEST_F(MsnNotificationTest, TheListsAfterSyncAndThePresenceLinesFillTheContactModel) {
    FMsnScriptedPeer peer;
    SignIn(peer,
           "LSG 0 Other%20Contacts 0\r\nLSG 1 Co%20Workers 0\r\n"
           "LST kim@mail.example Kim 11 0,1\r\nLST lee@mail.example Lee%20J 3 1\r\n"
           "LST spam@mail.example Spam 4\r\nLST new@mail.example Newbie 8\r\n",
           "CHG 6 NLN 0\r\nILN 6 AWY kim@mail.example Kim\r\nNLN BSY lee@mail.example Lee%20J\r\n"
           "NLN NLN stranger@mail.example S\r\nFLN stranger@mail.example\r\n");
    ASSERT_TRUE(PumpUntilEvent("online lee@mail.example BSY"));
    // Lee's event is the last one expected, but the stranger's lines follow it. Pumping on gives
    // them time to raise an event, which the exact comparison below would catch.
    PumpSocketsFor(30);

    // An account with only the reverse bit is announced as added-by, before the refresh that the
    // CHG reply causes, and is stored in no list.
    EXPECT_EQ(Window.Events, (std::vector<std::string>{"login me@home.example", "added-by new@mail.example", "refresh",
                                                      "initial kim@mail.example AWY", "online lee@mail.example BSY"}));
    EXPECT_EQ(Client->IsSignedIn(), 1);
    // The own nickname is kept in its escaped form, unlike the group names below, which are stored
    // decoded.
    EXPECT_TRUE(Client->GetMyFriend().GetNickname().Equals(u"Me%20Myself"));
    FriendLists* lists = Client->GetFriendLists();
    EXPECT_EQ(Order(lists->GetFL()), "kim@mail.example/0,lee@mail.example/1");
    EXPECT_EQ(Order(lists->GetAL()), "kim@mail.example/0,lee@mail.example/1");
    EXPECT_EQ(Order(lists->GetBL()), "spam@mail.example/-1");
    EXPECT_EQ(Order(lists->GetRL()), "kim@mail.example/0");
    EXPECT_FALSE(lists->IsInAnyList(u"new@mail.example"));
    EXPECT_FALSE(lists->IsInAnyList(u"stranger@mail.example"));
    ASSERT_EQ(lists->GetGroups()->Num(), 2);
    EXPECT_TRUE(lists->GetGroups()->GetGroup(0)->GetName().Equals(u"Other Contacts"));
    EXPECT_TRUE(lists->GetGroups()->GetGroup(1)->GetName().Equals(u"Co Workers"));
    // The lookup ignores case: the list holds the account in small letters.
    EXPECT_TRUE(Client->FindFriend(u"LEE@mail.example")->GetDecodedNickname().Equals(u"Lee J"));
    EXPECT_TRUE(Client->GetStatus().Equals(u"NLN"));
    EXPECT_EQ(Events571(), "OnEvent(571, \"status=\x7Fonline\x7F\")");

    // Invisible: CHG and event 571 with "invisible"; with a tree the reply refreshes nothing.
    Window.Events.clear();
    Window.TreeHasRoot = true;
    UTestScript::Reset();
    peer.Line("CHG 7 HDN 0\r\n");
    Client->ChangeStatus(u"HDN");
    PumpUntilDone(peer);
    PumpSocketsFor(30);
    EXPECT_EQ(Sent(peer, 6), std::vector<std::string>{"CHG 7 HDN\r\n"});
    EXPECT_EQ(Events571(), "OnEvent(571, \"status=\x7Finvisible\x7F\")");
    EXPECT_TRUE(Client->GetStatus().Equals(u"HDN"));
    EXPECT_EQ(Window.Events, std::vector<std::string>{});
}

// One call can become several lines: AddFriend sends an ADD for the forward and one for the allow
// list, and RemoveFriend with 1 sends two REM and then an ADD to the block list. The lists and the
// window are checked only after the replies have arrived.
TEST_F(MsnNotificationTest, ContactAndGroupRequestsAndTheirReplies) {
    FMsnScriptedPeer peer;
    // The contact line comes before the line of its group here, so the group need not be known
    // when the contact is read.
    SignIn(peer, "LST kim@mail.example Kim 11 0\r\nLSG 0 Friends 0\r\n", "CHG 6 NLN 0\r\n");
    Window.Events.clear();
    peer.Line("ADD 7 FL 13 park@mail.example park@mail.example 0\r\n")
        .Line("ADD 8 AL 14 park@mail.example park@mail.example\r\n")
        .Line("REM 9 FL 15 kim@mail.example\r\n")
        .Line("REM 10 AL 16 kim@mail.example\r\n")
        .Line("ADD 11 BL 17 kim@mail.example Kim\r\n")
        .Line("ADG 12 18 My%20Mates 5 0\r\n")
        .Line("REG 13 19 5 Old%20Mates 0\r\n")
        .Line("RMG 14 20 0\r\n");
    Client->AddFriend(u"park@mail.example", 1);
    Client->RemoveFriend(u"kim@mail.example", 1);
    Client->AddGroup(u"My Mates");
    Client->RenameGroup(5, u"Old Mates");
    Client->RemoveGroup(0);
    PumpUntilDone(peer);
    // PumpUntilDone follows the peer's script, so its last replies may still be unread by the
    // client; this waits until their events are in.
    ASSERT_TRUE(PumpSocketsUntil([&] { return Window.Events.size() >= 5; }));

    EXPECT_EQ(Sent(peer, 6), (std::vector<std::string>{
                                 "ADD 7 FL park@mail.example park@mail.example\r\n",
                                 "ADD 8 AL park@mail.example park@mail.example\r\n",
                                 "REM 9 FL kim@mail.example\r\n",
                                 "REM 10 AL kim@mail.example\r\n",
                                 "ADD 11 BL kim@mail.example Kim\r\n",
                                 "ADG 12 My%20Mates 0\r\n",
                                 "REG 13 5 Old%20Mates 0\r\n",
                                 "RMG 14 0\r\n",
                             }));
    // Eight replies give five events. The second ADD and REM of each pair and the ADD to the block
    // list raise none, and the renamed and the removed group each cause a refresh.
    EXPECT_EQ(Window.Events, (std::vector<std::string>{"add park@mail.example", "remove kim@mail.example",
                                                      "group 5 My Mates", "refresh", "refresh"}));
    FriendLists* lists = Client->GetFriendLists();
    EXPECT_EQ(Order(lists->GetFL()), "park@mail.example/0");
    EXPECT_EQ(Order(lists->GetAL()), "park@mail.example/0");
    EXPECT_EQ(Order(lists->GetBL()), "kim@mail.example/0");
    // Group 0 is gone, so the group created with id 5 now stands at index 0; index and id are
    // different things.
    ASSERT_EQ(lists->GetGroups()->Num(), 1);
    EXPECT_EQ(lists->GetGroups()->GetGroup(0)->GetId(), 5);
    EXPECT_TRUE(lists->GetGroups()->GetGroup(0)->GetName().Equals(u"Old Mates"));

    // The own nickname, escaped on the way out; a contact moved to another group.
    Window.Events.clear();
    peer.Line("REA 15 21 me@home.example New%20Me\r\n")
        .Line("ADD 16 FL 22 park@mail.example park@mail.example 5\r\n")
        .Line("REM 17 FL 23 park@mail.example 0\r\n");
    Client->ChangeNickname(u"New Me");
    // A move is an ADD to the new group followed by a REM from the old one, so the contact is
    // never without a group at the server.
    Client->MoveGroup(*Client->FindFriend(u"park@mail.example"), 0, 5);
    PumpUntilDone(peer);
    // The third number in these replies is the list version. Version 23 belongs to the last of the
    // three, so reaching it means that all have been handled.
    ASSERT_TRUE(PumpSocketsUntil([&] { return Client->GetNotificationProcess()->GetListVersion() == 23; }));
    // Index 14 skips the six lines of the sign-in and the eight requests above.
    EXPECT_EQ(Sent(peer, 14), (std::vector<std::string>{"REA 15 me@home.example New%20Me\r\n",
                                                        "ADD 16 FL park@mail.example park@mail.example 5\r\n",
                                                        "REM 17 FL park@mail.example 0\r\n"}));
    // The window sees the move as remove, then add, the reverse of the order on the wire.
    EXPECT_EQ(Window.Events, (std::vector<std::string>{"nickname New%20Me", "remove park@mail.example",
                                                      "add park@mail.example"}));
    EXPECT_TRUE(Client->GetMyFriend().GetNickname().Equals(u"New%20Me"));
    EXPECT_EQ(Client->FindFriend(u"park@mail.example")->GetGroupId(), 5);

    // Blocking needs the account on the forward list; requests that would break a line are
    // not sent; OUT takes an id without carrying one.
    Log->ExpectLine(u"ADD refused for an account that is empty or holds a blank");
    Log->ExpectLine(u"REM refused for an account that is empty or holds a blank");
    // This account is on no list, so the call sends nothing and, unlike the two below, logs
    // nothing.
    Client->SetBlock(u"nobody@mail.example", 1);
    Client->AddFriend(u"a b@mail.example", 1);
    // Sent as it is, this account would end the line and make the server read a second command,
    // OUT.
    Client->RemoveFriend(u"x\r\nOUT", 0);
    // Two lines are read without an answer: the OUT and the RMG.
    peer.Line().Line();
    Client->Logout();
    Client->RemoveGroup(9);
    PumpUntilDone(peer);
    // Ids 15 to 17 were used above. OUT uses up 18 without showing it, so the next request carries
    // 19.
    EXPECT_EQ(Sent(peer, 17), (std::vector<std::string>{"OUT\r\n", "RMG 19 9\r\n"}));
    EXPECT_EQ(Client->IsSignedIn(), 0);
}

// Follows a conversation from request to end. An XFR reply sends the client to a second peer,
// where it signs in with the cookie from that reply and calls the contact; an RNG offers an
// address at which the client answers instead.
TEST_F(MsnNotificationTest, ConversationsAskedForAndOfferedAndTheirRequestsEnd) {
    FMsnScriptedPeer peer, board;
    SignIn(peer, "LST kim@mail.example Kim 3 0\r\n", "CHG 6 NLN 0\r\n");
    Window.Events.clear();
    // The board must be listening before the peer's script is written, because the XFR reply
    // contains its address.
    board.Accept().Line("USR 1 OK me@home.example Me\r\n").Line("CAL 2 RINGING 4242\r\n");
    // The first request is answered with an address, the second refused.
    peer.Line("XFR 7 SB " + board.Address() + " CKI ck.77\r\n").Line("217 8\r\n");
    Client->RequestSwitchboard(u"kim@mail.example");
    Client->RequestSwitchboard(u"lee@mail.example");
    PumpUntilDone(peer);
    PumpUntilDone(board);
    ASSERT_TRUE(PumpUntilEvent("ready 4242"));
    ASSERT_TRUE(PumpUntilEvent("error 217"));
    // The cookie ck.77 from the XFR reply returns in USR, and the account remembered with request
    // 7 is the one called.
    EXPECT_EQ(board.Received(), (std::vector<std::string>{"USR 1 me@home.example ck.77\r\n",
                                                         "CAL 2 kim@mail.example\r\n"}));
    // The refused request must leave the pending list as well, or a later reply could be matched
    // with it.
    EXPECT_EQ(Client->GetNotificationProcess()->GetPendingSwitchboards().Num(), 0);
    // Only the answered request became a session; the error created none.
    EXPECT_EQ(Client->GetSwitchboardSessionCount(), 1);

    // An invitation from a contact: the session answers at the offered address.
    FMsnScriptedPeer offered;
    offered.Accept().Line("ANS 1 OK\r\n");
    // Written without a request. The session number, address, cookie and caller all come from this
    // line, and the ANS below sends the cookie and the number back.
    peer.Write("RNG 31337 " + offered.Address() + " CKI rng.cookie kim@mail.example Kim\r\n");
    PumpUntilDone(offered);
    ASSERT_TRUE(PumpUntilEvent("ready 31337"));
    EXPECT_EQ(offered.Received(), std::vector<std::string>{"ANS 1 me@home.example rng.cookie 31337\r\n"});
    EXPECT_EQ(Client->GetSwitchboardSessionCount(), 2);

    // The server signs the user out: every conversation ends, then the sign-in.
    Window.Events.clear();
    peer.Write("OUT OTH\r\n");
    ASSERT_TRUE(PumpUntilEvent("logout OTH"));
    // The sessions end in the order they were opened, and the logout comes last, so the window can
    // close its conversations while it is still signed in.
    EXPECT_EQ(Window.Events, (std::vector<std::string>{"end 4242", "end 31337", "logout OTH"}));
    EXPECT_EQ(Client->GetSwitchboardSessionCount(), 0);
    EXPECT_EQ(Client->GetNotificationProcess(), nullptr);
    EXPECT_EQ(Client->IsSignedIn(), 0);
}

// Mixes notices that raise an event with ones that must not: an added-by for an account already on
// the block list, lines too short to use, and two mail messages that carry unread counts. Only the
// third mail message, with a sender and no Inbox-Unread, is shown.
TEST_F(MsnNotificationTest, ServerNoticesOfOtherUsersAndMail) {
    const std::string summary = "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsinitialemailnotification; "
                                "charset=UTF-8\r\n\r\nInbox-Unread: 3\r\nFolders-Unread: 0\r\n\r\n";
    const std::string both = "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsemailnotification; charset=UTF-8\r\n\r\n"
                             "Inbox-Unread: 4\r\nFrom-Addr: a@mail.example\r\n\r\n";
    const std::string mail = "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsemailnotification; charset=UTF-8\r\n\r\n"
                             "From: Sender\r\nFrom-Addr: sender@mail.example\r\nSubject: Hi\r\n\r\n";
    FMsnScriptedPeer peer;
    SignIn(peer, "LST kim@mail.example Kim 3 0\r\nLST blocked@mail.example B 4\r\n", "CHG 6 NLN 0\r\n");
    Window.Events.clear();
    // Everything goes out in one write, so the client must split it itself. Each MSG line gives
    // the byte length of its payload, and a wrong length would swallow the following command or
    // leave part of the payload to be read as one. The FLN at the end serves as the marker to wait
    // for.
    peer.Write("ADD 0 RL 20 fan@mail.example Fan\r\n"
               "ADD 0 RL 21 blocked@mail.example B\r\n"
               "ADD 0 RL 22\r\n"
               "ILN 6 NLN\r\n"
               "ILN 6 BRB new2@mail.example New%202\r\n"
               "LST\r\n"
               "REM 0 RL 23 kim@mail.example\r\n"
               "MSG Hotmail Hotmail " + std::to_string(summary.size()) + "\r\n" + summary +
               "MSG Hotmail Hotmail " + std::to_string(both.size()) + "\r\n" + both +
               "MSG Hotmail Hotmail " + std::to_string(mail.size()) + "\r\n" + mail +
               "FLN kim@mail.example\r\n");
    ASSERT_TRUE(PumpUntilEvent("offline kim@mail.example FLN"));
    EXPECT_EQ(Window.Events, (std::vector<std::string>{"added-by fan@mail.example", "initial new2@mail.example BRB",
                                                      "mail sender@mail.example", "offline kim@mail.example FLN"}));
    // An ILN for an account that the forward list does not hold adds it there.
    ASSERT_NE(Client->FindFriend(u"new2@mail.example"), nullptr);
    EXPECT_TRUE(Client->FindFriend(u"new2@mail.example")->GetStatus().Equals(u"BRB"));
    // Version 23 comes from the REM on the reverse list, which changes the version although it
    // raises no event.
    EXPECT_EQ(Client->GetNotificationProcess()->GetListVersion(), 23);
    EXPECT_FALSE(Client->GetFriendLists()->IsInAnyList(u"fan@mail.example"));

    // The connection closes: the sign-in ends with an empty reason.
    Window.Events.clear();
    peer.Close();
    // The event text is "logout" and a blank followed by the reason, which is empty here.
    ASSERT_TRUE(PumpUntilEvent("logout "));
    EXPECT_EQ(Client->GetNotificationProcess(), nullptr);
}

} // namespace
