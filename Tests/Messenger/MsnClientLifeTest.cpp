// The messenger client let go of by its window from inside one of its own socket notices: it
// stays alive until the notice is handled and its window hears nothing more.
#include "LocalHttpsPeer.h"
#include "MsnClientTest.h"

namespace {

class MsnClientLifeTest : public MsnClientTest {
protected:
    void SetUp() override {
        MsnClientTest::SetUp();
        ServePassportAt(Web);
        Web.Answer("HTTP/1.1 200 OK\r\nPassportURLs: DALogin=login.peer.test/login2.srf\r\nContent-Length: 0\r\n\r\n");
        Web.Answer("HTTP/1.1 200 OK\r\nAuthentication-Info: Passport1.4 da-status=success,from-PP='t=T&p=P'\r\n"
                   "Content-Length: 0\r\n\r\n");
    }
    FLocalHttpsPeer Web;
};

TEST_F(MsnClientLifeTest, AClientDestroyedDuringItsOwnNoticeGoesAfterTheNotice) {
    FMsnScriptedPeer peer;
    Log->ExpectLine(u"Messenger: the host dispatch.messenger.example could not be found");
    Client->Login(u"me@home.example", u"secret");
    peer.Accept()
        .Line("VER 1 MSNP8 CVR0\r\n")
        .Line("CVR 2 1.0.0 1.0.0 1.0.0 x y\r\n")
        .Line("USR 3 TWN S lc=1033,id=507,tw=40,ct=1,rn=Ab\r\n")
        .Line("USR 4 OK me@home.example Me 1 0\r\n")
        .Line("SYN 5 12 0 0\r\n")
        .Line("CHG 6 NLN 0\r\nOUT OTH\r\n")
        .Close();
    Msn* client = Client;
    bool aliveInside = false;
    std::vector<std::string> after;
    Window.React = [&](const std::string& e) {
        if (e.rfind("logout", 0) == 0 && Client) {
            // The window lets go of its client while the client reports the server's sign-out.
            Msn::Destroy(Client);
            Client = nullptr;
            aliveInside = KModule().Messenger == client;
        } else if (!Client) {
            after.push_back(e);
        }
    };
    Client->ConnectNotificationServer(Local(peer));
    PumpUntilDone(peer);
    EXPECT_TRUE(PumpSocketsUntil([&] { return KModule().Messenger == nullptr; }));
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(after.empty());
    EXPECT_EQ(KModule().Messenger, nullptr);
}

TEST_F(MsnClientLifeTest, AClientDestroyedOutsideItsNoticesGoesAtOnce) {
    Msn* client = Client;
    EXPECT_EQ(KModule().Messenger, client);
    Msn::Destroy(Client);
    Client = nullptr;
    EXPECT_EQ(KModule().Messenger, nullptr);
    Msn::Destroy(nullptr);
}

}  // namespace
