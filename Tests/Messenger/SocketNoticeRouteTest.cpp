// The game window's socket notices reach the messenger's sessions through the console: the
// console hands 0x50B and 0x50C to the client registered in the module state, which finds the
// session of the socket.
#include "FConfigCache.h"
#include "KWindowWorldTest.h"
#include "MsnScriptedPeer.h"
#include "MsnSessionTest.h"
#include "MsnSocketNoticeTarget.h"
#include "XMLUIManager.h"

namespace {

// The client's routing part: the notices of its one session's socket go to that session.
class FRoutingClient : public MsnSocketNoticeTarget {
public:
    // Records the notice before looking at the session, so Seen also shows notices that arrive
    // with no session or for another socket. Those answer 0 and reach no session.
    INT OnSocketConnect(SOCKET socket, LPARAM event) override {
        Seen.push_back("connect " + std::to_string(WSAGETSELECTEVENT(event)));
        return Session && Session->GetSocket() == socket ? Session->OnConnectNotice(socket, event) : 0;
    }
    INT OnSocketEvent(SOCKET socket, LPARAM event) override {
        Seen.push_back("event " + std::to_string(WSAGETSELECTEVENT(event)));
        return Session && Session->GetSocket() == socket ? Session->OnReadNotice(socket, event) : 0;
    }

    // Not owned: the fixture's TearDown deletes the session. While it is null, notices are only
    // recorded.
    Process* Session = nullptr;
    std::vector<std::string> Seen;
};

class SocketNoticeRouteTest : public KWindowWorldTest {
protected:
    void SetUp() override {
        // Calls the setup of KWindowTest directly; the world comes from StartConsoleWorld below,
        // after the socket state has been reset.
        KWindowTest::SetUp();
        Win32NetResetState();
        Console = StartConsoleWorld();
        KModule().GameWindow = Win32GetGameWindow();
        // The lambda reads Console through the fixture at each message, so the fixture must
        // outlive the window's use of it.
        SetGameWindowProc(KModule().GameWindow, [this](HWND hwnd, UINT m, WPARAM w, LPARAM l) {
            return (LRESULT)Console->DispatchSocketMsg(hwnd, m, w, l);
        });
    }
    void TearDown() override {
        delete Session;
        // The registered client is a local of the test body and no longer exists here, so the
        // module must not keep its address.
        KModule().Messenger = nullptr;
        TSingleton<XMLUIManager>::DestroyInstance();
        Win32NetResetState();
        DestroyWindowRoot();
        DropConsole(Console);
        delete World;
        ResetModule();
        KWindowTest::TearDown();
    }

    KTestConsole* Console = nullptr;
    FRecordingProcessOwner Owner;
    NotificationProcess* Session = nullptr;
};

TEST_F(SocketNoticeRouteTest, TheConsoleHandsTheNoticesToTheRegisteredClient) {
    // Must be set before the session answers the challenge: the id shows up in the QRY line
    // expected below.
    GConfig->SetString(u"Messenger", u"ProductId", u"PID-OWN");
    GConfig->SetString(u"Messenger", u"ProductKey", u"KEY-OWN");
    FRoutingClient client;
    KModule().Messenger = &client;
    FMsnScriptedPeer server;
    // The peer reads VER, sends the challenge, then reads the QRY line and its 32-character
    // answer. That answer has no line end, so it is read with Bytes(32), matching the 32 announced
    // in the QRY line.
    server.Accept().Line().Write("CHL 0 15570131571988941333\r\n").Line().Bytes(32).Close();
    Session = new NotificationProcess(&Owner, MsnServerAddress(u"127.0.0.1", server.Port()), 1);
    client.Session = Session;
    ASSERT_EQ(Session->ConnectToServer(), 1);
    // Waits for both sides: the peer may finish its script before the close notice has been pumped
    // to the client.
    EXPECT_TRUE(PumpSocketsUntil([&] { return server.Done() && !client.Seen.empty() && client.Seen.back() == "event 32"; }));
    EXPECT_EQ(server.Received(), (std::vector<std::string>{"VER 1 MSNP8 CVR0\r\n", "QRY 2 PID-OWN 32\r\n",
                                                           "a48983e306456c4ed48361760109fcce"}));
    // The numbers are the Winsock events FD_CONNECT (16), FD_READ (1) and FD_CLOSE (32). The close
    // arrives through OnSocketEvent, just as the data does.
    EXPECT_EQ(client.Seen, (std::vector<std::string>{"connect 16", "event 1", "event 32"}));
    EXPECT_EQ(Owner.Events, std::vector<std::string>{"notification end "});
}

TEST_F(SocketNoticeRouteTest, WithoutAClientOrForOtherMessagesNothingHappens) {
    EXPECT_EQ(Console->DispatchSocketMsg(KModule().GameWindow, KWM_SOCKET, 5, FD_CONNECT), 0);
    FRoutingClient client;
    KModule().Messenger = &client;
    // The client has no session, so the result is 0 whether or not it is called. Seen tells the
    // cases apart: 0x50A leaves no entry, KWM_SOCKETDATA leaves "event 1".
    EXPECT_EQ(Console->DispatchSocketMsg(KModule().GameWindow, 0x50A, 5, FD_CONNECT), 0);
    EXPECT_EQ(Console->DispatchSocketMsg(KModule().GameWindow, KWM_SOCKETDATA, 5, FD_READ), 0);
    EXPECT_EQ(client.Seen, std::vector<std::string>{"event 1"});
}

// Each status change sends CHG with the next id and tells the scripts the status's name.
TEST_F(SocketNoticeRouteTest, AStatusChangeSendsChgAndRaisesEvent571WithItsName) {
    UUIScript* script = MakeScript("MessengerStatusScript");
    ASSERT_NE(script, nullptr);
    script->AddToRoot();
    XMLUIManager::GetInstance()->RegisterUIEvent(571, script);
    FRoutingClient client;
    KModule().Messenger = &client;
    FMsnScriptedPeer server;
    server.Accept().Line().Line().Line().Line();
    Session = new NotificationProcess(&Owner, MsnServerAddress(u"127.0.0.1", server.Port()), 1);
    client.Session = Session;
    ASSERT_EQ(Session->ConnectToServer(), 1);
    // The connect notice has to come first, so that VER takes id 1 and the three changes take 2, 3
    // and 4.
    ASSERT_TRUE(PumpSocketsUntil([&] { return !client.Seen.empty(); }));
    // Drops the script calls recorded so far, leaving just the three status events to compare.
    UTestScript::Reset();
    // ZZZ is a status without a name of its own: it is still sent and stored as given, but the
    // scripts are told "none".
    for (const TCHAR* status : {u"HDN", u"BSY", u"ZZZ"}) Session->ChangeStatus(status);
    EXPECT_TRUE(PumpSocketsUntil([&] { return server.Done(); }));
    EXPECT_EQ(server.Received(), (std::vector<std::string>{"VER 1 MSNP8 CVR0\r\n", "CHG 2 HDN\r\n", "CHG 3 BSY\r\n",
                                                           "CHG 4 ZZZ\r\n"}));
    std::vector<std::string> calls;
    for (const FString& call : UTestScript::CallTexts()) calls.push_back(call.ToUtf8());
    // The literal is split before "busy" because b is a hex digit and would otherwise be read as
    // part of the \x7F escape. The i of "invisible" and the n of "none" are not, so those need no
    // split.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnEvent(571, \"status=\x7Finvisible\x7F\")",
                                               "OnEvent(571, \"status=\x7F" "busy\x7F\")",
                                               "OnEvent(571, \"status=\x7Fnone\x7F\")"}));
    EXPECT_EQ(Session->GetStatus().ToUtf8(), "ZZZ");
    // The peer never answers the changes, so the request with id 4 is still on record.
    EXPECT_EQ(Session->FindRequest(4), REQ_CHG);
}

} // namespace
