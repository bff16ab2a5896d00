// The WinInet stand-in against a local TLS web server: what the server receives, what the
// caller reads of the answer, redirects left to the caller, and certificates checked.
#include "LocalHttpsPeer.h"
#include "NetSettings.h"
#include "Win32TestFixture.h"
#include "WinInet.h"

#include <string>

namespace {

class WinInetTest : public Win32Test {
protected:
    void SetUp() override {
        Win32Test::SetUp();
        Win32NetResetState();
        ASSERT_NE(Peer.Port(), 0);
        Win32NetSetHostAddress("nexus.peer.test", "127.0.0.1");
        Win32NetSetWebPort("nexus.peer.test", 443, Peer.Port());
        Win32NetSetCaFile(FLocalHttpsPeer::CaFile().c_str());
    }
    void TearDown() override {
        Win32NetResetState();
        Win32Test::TearDown();
    }

    // A GET of path at host:443 as the passport login makes it; answers whether it was sent,
    // and leaves the request open in Request.
    bool Get(const TCHAR* host, const TCHAR* path, const TCHAR* headers = nullptr) {
        Session = InternetOpenW(u"MSMSGS", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
        Connection = InternetConnectW(Session, host, INTERNET_DEFAULT_HTTPS_PORT, u"", u"", INTERNET_SERVICE_HTTP, 0, 0);
        const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_SECURE |
                            INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_NO_COOKIES;
        Request = HttpOpenRequestW(Connection, u"GET", path, nullptr, u"", nullptr, flags, 0);
        if (!Session || !Connection || !Request) return false;
        return HttpSendRequestW(Request, headers, headers ? (DWORD)-1 : 0, nullptr, 0) != FALSE;
    }
    DWORD Status() {
        DWORD status = 0, size = sizeof(status);
        EXPECT_TRUE(HttpQueryInfoW(Request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr));
        return status;
    }
    std::u16string Text(DWORD item) {
        TCHAR buf[4096] = {};
        DWORD size = sizeof(buf);
        if (!HttpQueryInfoW(Request, item, buf, &size, nullptr)) return u"<none>";
        return std::u16string(buf, size / sizeof(TCHAR));
    }
    void CloseAll() {
        EXPECT_TRUE(InternetCloseHandle(Request));
        EXPECT_TRUE(InternetCloseHandle(Connection));
        EXPECT_TRUE(InternetCloseHandle(Session));
    }

    FLocalHttpsPeer Peer;
    HINTERNET Session = nullptr, Connection = nullptr, Request = nullptr;
};

TEST_F(WinInetTest, AnAnswerWithItsHeaders) {
    Peer.Answer("HTTP/1.1 200 OK\r\nPassportURLs: DARealm=Test,DALogin=login.peer.test/login2.srf,DAReg=x\r\n"
                "Content-Length: 5\r\n\r\nhello");
    ASSERT_TRUE(Get(u"nexus.peer.test", u"/rdr/pprdr.asp"));
    EXPECT_EQ(Status(), 200u);
    EXPECT_EQ(Text(HTTP_QUERY_STATUS_CODE), u"200");
    EXPECT_EQ(Text(HTTP_QUERY_STATUS_TEXT), u"OK");
    EXPECT_EQ(Text(HTTP_QUERY_RAW_HEADERS_CRLF),
              u"HTTP/1.1 200 OK\r\nPassportURLs: DARealm=Test,DALogin=login.peer.test/login2.srf,DAReg=x\r\n"
              u"Content-Length: 5\r\n\r\n");
    EXPECT_EQ(Text(HTTP_QUERY_LOCATION), u"<none>");
    CloseAll();

    const auto requests = Peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("GET /rdr/pprdr.asp HTTP/1.1\r\n", 0), 0u) << requests[0];
    EXPECT_NE(requests[0].find("\r\nHost: nexus.peer.test\r\n"), std::string::npos) << requests[0];
    EXPECT_NE(requests[0].find("\r\nUser-Agent: MSMSGS\r\n"), std::string::npos) << requests[0];
    EXPECT_EQ(requests[0].find("Cookie"), std::string::npos) << requests[0];
}

TEST_F(WinInetTest, TheExtraHeaderArrivesAsItWasGiven) {
    Peer.Answer("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Passport1.4 da-status=failed\r\n\r\n");
    const TCHAR* header = u"Authorization: Passport1.4 OrgVerb=GET,OrgURL=http%3A%2F%2Fservice%2Epeer%2Etest,"
                          u"sign-in=hana%40mail.test,pwd=p%25w%20d,abc=1";
    ASSERT_TRUE(Get(u"nexus.peer.test", u"/login2.srf", header));
    EXPECT_EQ(Status(), 401u);
    EXPECT_EQ(Text(HTTP_QUERY_STATUS_TEXT), u"Unauthorized");
    CloseAll();
    const auto requests = Peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("\r\n" + FString(header).ToUtf8() + "\r\n"), std::string::npos) << requests[0];
}

TEST_F(WinInetTest, HeaderLinesAreSplitAtEveryLineEnd) {
    Peer.Answer("HTTP/1.1 200 OK\r\n\r\n");
    ASSERT_TRUE(Get(u"nexus.peer.test", u"/", u"X-One: 1\rX-Two: 2\nX-Three: 3\r\n"));
    CloseAll();
    const auto requests = Peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    for (const char* line : {"\r\nX-One: 1\r\n", "\r\nX-Two: 2\r\n", "\r\nX-Three: 3\r\n"})
        EXPECT_NE(requests[0].find(line), std::string::npos) << requests[0];
}

TEST_F(WinInetTest, ARedirectIsLeftToTheCaller) {
    Peer.Answer("HTTP/1.1 302 Found\r\nLocation:  https://nexus.peer.test/again \r\nContent-Length: 0\r\n\r\n");
    Peer.Answer("HTTP/1.1 200 OK\r\n\r\n");
    ASSERT_TRUE(Get(u"nexus.peer.test", u"/first"));
    EXPECT_EQ(Status(), 302u);
    EXPECT_EQ(Text(HTTP_QUERY_LOCATION), u"https://nexus.peer.test/again");
    CloseAll();
    EXPECT_EQ(Peer.Requests().size(), 1u);
}

TEST_F(WinInetTest, CertificatesAreChecked) {
    // The host's name is not the certificate's.
    Win32NetSetHostAddress("other.test", "127.0.0.1");
    Win32NetSetWebPort("other.test", 443, Peer.Port());
    EXPECT_FALSE(Get(u"other.test", u"/"));
    CloseAll();
    // The system's authorities do not know the test authority.
    Win32NetSetCaFile("");
    EXPECT_FALSE(Get(u"nexus.peer.test", u"/"));
    CloseAll();
    EXPECT_TRUE(Peer.Requests().empty());
    EXPECT_FALSE(HttpQueryInfoW(Request, HTTP_QUERY_STATUS_CODE, nullptr, nullptr, nullptr));
}

TEST_F(WinInetTest, RefusedHandlesAndNames) {
    HINTERNET session = InternetOpenW(u"MSMSGS", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    ASSERT_NE(session, nullptr);
    for (const TCHAR* host : {u"", u"bad host", u"a\r\nb", u"x/y"})
        EXPECT_EQ(InternetConnectW(session, host, 443, u"", u"", INTERNET_SERVICE_HTTP, 0, 0), nullptr);
    EXPECT_EQ(InternetConnectW((HINTERNET)777, u"nexus.peer.test", 443, u"", u"", INTERNET_SERVICE_HTTP, 0, 0), nullptr);
    EXPECT_EQ(HttpOpenRequestW(session, u"GET", u"/", nullptr, nullptr, nullptr, 0, 0), nullptr);
    EXPECT_TRUE(InternetCloseHandle(session));
    EXPECT_FALSE(InternetCloseHandle(session));

    Win32NetSetHostAddress("gone.peer.test", nullptr);
    EXPECT_FALSE(Get(u"gone.peer.test", u"/"));
    CloseAll();
}

TEST_F(WinInetTest, ABufferTooSmallAnswersTheBytesNeeded) {
    Peer.Answer("HTTP/1.1 200 OK\r\n\r\n");
    ASSERT_TRUE(Get(u"nexus.peer.test", u"/"));
    TCHAR small[4];
    DWORD size = sizeof(small);
    EXPECT_FALSE(HttpQueryInfoW(Request, HTTP_QUERY_RAW_HEADERS_CRLF, small, &size, nullptr));
    EXPECT_EQ(size, (DWORD)(std::u16string(u"HTTP/1.1 200 OK\r\n\r\n").size() + 1) * 2);
    DWORD status = 0;
    size = 2;
    EXPECT_FALSE(HttpQueryInfoW(Request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr));
    EXPECT_EQ(size, 4u);
    CloseAll();
}

} // namespace
