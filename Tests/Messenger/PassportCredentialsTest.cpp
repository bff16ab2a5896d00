// The passport web login against a local TLS web server: the nexus's login address, redirects
// followed only over https to allowed hosts and only a few times, the exact Authorization
// header, the ticket, and the answers that give none.
#include "FConfigCache.h"
#include "KWindowTestEnv.h"
#include "LocalHttpsPeer.h"
#include "NetSettings.h"
#include "PassportCredentials.h"
#include "Win32State.h"

#include <string>
#include <vector>

namespace {

class PassportCredentialsTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        Win32NetResetState();
        ASSERT_NE(GConfig, nullptr);
        GConfig->SetString(u"Messenger", u"PassportNexus", u"nexus.peer.test");
        GConfig->SetString(u"Messenger", u"PassportHosts", u"peer.test");
        Win32NetSetCaFile(FLocalHttpsPeer::CaFile().c_str());
        for (const char* host : {"nexus.peer.test", "login.peer.test", "login2.peer.test", "peer.test"}) {
            Win32NetSetHostAddress(host, "127.0.0.1");
            Win32NetSetWebPort(host, 443, Web.Port());
        }
    }
    void TearDown() override {
        Win32NetResetState();
        KWindowTest::TearDown();
    }

    // The Authorization line of a request, without its line end.
    static std::string Authorization(const std::string& request) {
        const size_t at = request.find("Authorization: ");
        if (at == std::string::npos) return std::string();
        return request.substr(at, request.find("\r\n", at) - at);
    }
    static std::string RequestLine(const std::string& request) { return request.substr(0, request.find("\r\n")); }

    FLocalHttpsPeer Web;
    PassportCredentials Credentials{u"bo@mail.peer.test", u"pass word%"};
};

TEST_F(PassportCredentialsTest, ANexusAndARedirectedLoginEndWithTheTicket) {
    Web.Answer("HTTP/1.1 302 Found\r\nLocation: https://peer.test/rdr/pprdr.asp\r\nContent-Length: 0\r\n\r\n");
    Web.Answer("HTTP/1.1 200 OK\r\nPassportURLs: DARealm=Peer,DALogin=login.peer.test/login2.srf,DAReg=x\r\n\r\n");
    Web.Answer("HTTP/1.1 302 Found\r\nLocation: https://login2.peer.test/ppsecure/post.srf\r\n\r\n");
    Web.Answer("HTTP/1.1 200 OK\r\nAuthentication-Info: Passport1.4 da-status=success,tname=MSPAuth,"
               "from-PP='t=5Kx*ab&p=9z!',ru=http://peer.test/\r\n\r\n");
    FString address, ticket;
    ASSERT_TRUE(Credentials.GetLoginAddress(PassportCredentials::GetNexusAddress(), address));
    EXPECT_EQ(address.ToUtf8(), "https://login.peer.test/login2.srf");
    ASSERT_TRUE(Credentials.Login(address, u"lc=1033,id=507,tw=40", ticket));
    EXPECT_TRUE(ticket.Equals(u"t=5Kx*ab&p=9z!"));

    const std::vector<std::string> requests = Web.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(RequestLine(requests[0]), "GET /rdr/pprdr.asp HTTP/1.1");
    EXPECT_NE(requests[0].find("Host: nexus.peer.test"), std::string::npos);
    EXPECT_NE(requests[0].find("User-Agent: MSMSGS"), std::string::npos);
    EXPECT_NE(requests[1].find("Host: peer.test"), std::string::npos);
    EXPECT_EQ(Authorization(requests[0]), "");
    EXPECT_EQ(RequestLine(requests[2]), "GET /login2.srf HTTP/1.1");
    EXPECT_EQ(RequestLine(requests[3]), "GET /ppsecure/post.srf HTTP/1.1");
    const std::string header = "Authorization: Passport1.4 OrgVerb=GET,OrgURL=http%3A%2F%2Fmessenger%2Eexample,"
                               "sign-in=bo%40mail.peer.test,pwd=pass%20word%25,lc=1033,id=507,tw=40";
    EXPECT_EQ(Authorization(requests[2]), header);
    EXPECT_EQ(Authorization(requests[3]), header);  // the same challenge after the redirect
}

// Only the account's first at sign is escaped; the password's unsafe characters and "%" are.
TEST_F(PassportCredentialsTest, TheAuthorizationEscapesTheFirstAtSignAndThePassword) {
    struct FCase {
        const TCHAR* Account;
        const TCHAR* Password;
        const char* Expected;
    };
    const FCase cases[] = {
        {u"plain", u"pw", "sign-in=plain,pwd=pw,ch=1"},
        {u"a@b@peer.test", u"100%", "sign-in=a%40b@peer.test,pwd=100%25,ch=1"},
        {u"bo@peer.test", u"a b#c", "sign-in=bo%40peer.test,pwd=a%20b%23c,ch=1"},
    };
    for (const FCase& c : cases) {
        FString header;
        ASSERT_TRUE(PassportCredentials(c.Account, c.Password).BuildAuthorization(u"ch=1", header));
        EXPECT_EQ(header.ToUtf8(), std::string("Authorization: Passport1.4 OrgVerb=GET,OrgURL=http%3A%2F%2Fmessenger%2Eexample,") +
                                       c.Expected);
    }
}

TEST_F(PassportCredentialsTest, ARefusedPasswordGivesNoTicket) {
    Web.Answer("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Passport1.4 da-status=failed\r\n\r\n");
    FString ticket;
    EXPECT_FALSE(Credentials.Login(u"https://login.peer.test/login2.srf", u"lc=1033", ticket));
    EXPECT_EQ(Web.Requests().size(), 1u);
}

// The account and password go only over https, only to hosts of the allowed domains, and only
// through as many redirects as the setting allows.
TEST_F(PassportCredentialsTest, ARedirectIsFollowedOnlyOverHttpsToAnAllowedHost) {
    struct FCase {
        const char* Name;
        std::string Location;
        size_t Requests;
    };
    const std::vector<FCase> cases = {
        {"another domain", "https://login.elsewhere.example/x", 1},
        {"a domain that only ends like one", "https://evilpeer.test/x", 1},
        {"plain http", "http://login2.peer.test/x", 1},
        {"a port in the host", "https://login2.peer.test:8443/x", 1},
        {"an allowed host", "https://login2.peer.test/x", 2},
        {"an allowed host in capitals", "HTTPS://Login2.PEER.test/x", 2},
    };
    for (const FCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FLocalHttpsPeer web;
        for (const char* host : {"login.peer.test", "login2.peer.test"}) Win32NetSetWebPort(host, 443, web.Port());
        web.Answer("HTTP/1.1 302 Found\r\nLocation: " + c.Location + "\r\n\r\n");
        web.Answer("HTTP/1.1 200 OK\r\nAuthentication-Info: from-PP='t=T'\r\n\r\n");
        if (c.Requests == 1) Log->ExpectLine(u"not sent to a login server that is not allowed");
        FString ticket;
        EXPECT_EQ(Credentials.Login(u"https://login.peer.test/a", u"lc=1", ticket), c.Requests == 2);
        EXPECT_EQ(web.Requests().size(), c.Requests);
    }
}

TEST_F(PassportCredentialsTest, RedirectsStopAtTheSettingsCount) {
    GConfig->SetInt(u"Messenger", u"PassportRedirects", 2);
    for (int i = 0; i < 4; ++i) Web.Answer("HTTP/1.1 302 Found\r\nLocation: https://login.peer.test/again\r\n\r\n");
    Log->ExpectLine(u"redirected more than 2 times");
    FString ticket;
    EXPECT_FALSE(Credentials.Login(u"https://login.peer.test/a", u"lc=1", ticket));
    EXPECT_EQ(Web.Requests().size(), 3u);
}

TEST_F(PassportCredentialsTest, TheNexusLoginAddressIsCheckedLikeARedirect) {
    Web.Answer("HTTP/1.1 200 OK\r\nPassportURLs: DALogin=login.elsewhere.example/login2.srf\r\n\r\n");
    Web.Answer("HTTP/1.1 302 Found\r\nLocation: http://nexus.peer.test/rdr/pprdr.asp\r\n\r\n");
    Log->ExpectLine(u"named a login server that is not allowed");
    Log->ExpectLine(u"a redirect of the passport nexus is not followed");
    FString address;
    EXPECT_FALSE(Credentials.GetLoginAddress(PassportCredentials::GetNexusAddress(), address));
    EXPECT_FALSE(Credentials.GetLoginAddress(PassportCredentials::GetNexusAddress(), address));
    EXPECT_EQ(Web.Requests().size(), 2u);
}

TEST_F(PassportCredentialsTest, AnAccountWithACommaOrALineEndIsRefusedBeforeAnyRequest) {
    for (const TCHAR* account : {u"bo@peer.test,pwd=x", u"bo@peer.test\r\nX-Other: 1", u"bo\n@peer.test", u""}) {
        Log->ExpectLine(u"an account with a comma or a line end");
        PassportCredentials credentials(account, u"pw");
        FString ticket;
        EXPECT_FALSE(credentials.Login(u"https://login.peer.test/a", u"lc=1", ticket));
    }
    EXPECT_TRUE(Web.Requests().empty());
    EXPECT_TRUE(PassportCredentials::IsUsableAccount(u"bo.kim@peer.test"));
}

TEST_F(PassportCredentialsTest, AnswersGiveTheAddressAndTheTicketTheyHold) {
    struct FCase {
        const TCHAR* Headers;
        bool HasAddress;
        const TCHAR* Address;
        bool HasTicket;
        const TCHAR* Ticket;
    };
    const std::vector<FCase> cases = {
        {u"PassportURLs: DARealm=P,DALogin=login.peer.test/l.srf,DAReg=x\r\n", true, u"https://login.peer.test/l.srf", false, u""},
        {u"PassportURLs: DALogin=login.peer.test/last", true, u"https://login.peer.test/last", false, u""},
        {u"PassportURLs: DARealm=P\r\n", false, u"", false, u""},
        {u"Authentication-Info: da-status=success,from-PP='t=A&p=B',ru=x\r\n", false, u"", true, u"t=A&p=B"},
        {u"Authentication-Info: from-PP='t=unclosed", false, u"", true, u"t=unclosed"},
        {u"Authentication-Info: from-P", false, u"", false, u""},
        {u"", false, u"", false, u""},
    };
    for (const FCase& c : cases) {
        FString address, ticket;
        EXPECT_EQ(PassportCredentials::ParseLoginAddress(c.Headers, address), c.HasAddress) << FString(c.Headers).ToUtf8();
        if (c.HasAddress) {
            EXPECT_TRUE(address.Equals(c.Address));
        }
        EXPECT_EQ(PassportCredentials::ParseTicket(c.Headers, ticket), c.HasTicket) << FString(c.Headers).ToUtf8();
        if (c.HasTicket) {
            EXPECT_TRUE(ticket.Equals(c.Ticket));
        }
    }
}

} // namespace
