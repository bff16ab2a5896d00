#include "PassportCredentials.h"

#include "FConfigCache.h"
#include "OutputDevice.h"
#include "MsnUtil.h"
#include "WinInet.h"

namespace {

const TCHAR* const NexusPath = u"/rdr/pprdr.asp";

FString Setting(const TCHAR* key, const TCHAR* fallback)
{
    FString value;
    if (GConfig && GConfig->GetString(u"Messenger", key, value) && value.Len() > 0) return value;
    return FString(fallback);
}

INT MaxRedirects()
{
    INT value = 5;
    if (GConfig) GConfig->GetInt(u"Messenger", u"PassportRedirects", value);
    return value < 0 ? 0 : value;
}

// Splits an address into host and path: the text after "://" when there is one; the host up to
// the first "/", the path from it ("/" without one).
void SplitAddress(const FString& address, FString& host, FString& path)
{
    const INT scheme = address.InStr(u"://");
    const FString rest = scheme >= 0 ? address.Mid(scheme + 3) : address;
    const INT slash = rest.InStr(u"/");
    if (slash < 0) {
        host = rest;
        path = FString(u"/");
    } else {
        host = rest.Left(slash);
        path = rest.Mid(slash);
    }
}

bool StartsWith(const FString& text, const TCHAR* prefix)
{
    return text.Left(FString(prefix).Len()).Locs().Equals(prefix);
}

// The service's address with ":", "/" and "." written %3A, %2F and %2E.
FString EncodeOrgUrl(const FString& address)
{
    FString out;
    for (INT i = 0; i < address.Len(); ++i) {
        const TCHAR c = address[i];
        if (c == u':') out += u"%3A";
        else if (c == u'/') out += u"%2F";
        else if (c == u'.') out += u"%2E";
        else out += c;
    }
    return out;
}

class FInternetHandle {
public:
    explicit FInternetHandle(HINTERNET handle) : m_Handle(handle) {}
    ~FInternetHandle() { if (m_Handle) InternetCloseHandle(m_Handle); }
    FInternetHandle(const FInternetHandle&) = delete;
    FInternetHandle& operator=(const FInternetHandle&) = delete;
    HINTERNET Get() const { return m_Handle; }

private:
    HINTERNET m_Handle;
};

bool QueryText(HINTERNET request, DWORD what, FString& text)
{
    TCHAR buffer[PassportCredentials::HeaderBufferBytes / sizeof(TCHAR)] = {};
    DWORD size = sizeof(buffer) - sizeof(TCHAR);
    if (!HttpQueryInfoW(request, what, buffer, &size, nullptr)) return false;
    text = FString(buffer);
    return true;
}

} // namespace

FString PassportCredentials::GetNexusAddress()
{
    return FString(u"https://") + Setting(u"PassportNexus", u"nexus.messenger.example") + NexusPath;
}

bool PassportCredentials::IsAllowedAddress(const FString& address)
{
    if (!StartsWith(address, u"https://")) return false;
    FString host, path;
    SplitAddress(address, host, path);
    host = host.Locs();
    if (host.Len() == 0 || host.InStr(u":") >= 0 || host.InStr(u"@") >= 0) return false;
    const FString domains = Setting(u"PassportHosts", u"messenger.example");
    INT start = 0;
    while (start <= domains.Len()) {
        INT end = start;
        while (end < domains.Len() && domains[end] != u',') ++end;
        FString domain = domains.Mid(start, end - start).Locs();
        while (domain.Len() > 0 && domain[0] == u' ') domain = domain.Mid(1);
        while (domain.Len() > 0 && domain[domain.Len() - 1] == u' ') domain = domain.Left(domain.Len() - 1);
        if (domain.Len() > 0) {
            if (host.Equals(*domain)) return true;
            const FString suffix = FString(u".") + domain;
            if (host.Len() > suffix.Len() && host.Mid(host.Len() - suffix.Len()).Equals(*suffix)) return true;
        }
        start = end + 1;
    }
    return false;
}

bool PassportCredentials::IsUsableAccount(const FString& account)
{
    if (account.Len() == 0 || account.Len() > MaxAccountChars) return false;
    for (INT i = 0; i < account.Len(); ++i)
        if (account[i] == u',' || account[i] == u'\r' || account[i] == u'\n') return false;
    return true;
}

bool PassportCredentials::ParseLoginAddress(const FString& headers, FString& loginAddress)
{
    const INT at = headers.InStr(u"DALogin=");
    if (at < 0) return false;
    FString value = headers.Mid(at + 8);
    const INT comma = value.InStr(u",");
    if (comma >= 0) value = value.Left(comma);
    loginAddress = FString(u"https://") + value;
    return true;
}

bool PassportCredentials::ParseTicket(const FString& headers, FString& ticket)
{
    const INT at = headers.InStr(u"from-PP");
    if (at < 0) return false;
    FString value = headers.Mid(at + 9);
    const INT quote = value.InStr(u"'");
    if (quote >= 0) value = value.Left(quote);
    ticket = value;
    return true;
}

bool PassportCredentials::BuildAuthorization(const FString& challenge, FString& header) const
{
    FString signIn = m_Account;
    const INT at = signIn.InStr(u"@");
    if (at >= 0) signIn = signIn.Left(at) + u"%40" + signIn.Mid(at + 1);
    TCHAR escaped[Util::UrlCapacity] = {};
    if (!Util::EncodeUrl(*m_Password, escaped)) return false;
    header = FString(u"Authorization: Passport1.4 OrgVerb=GET,OrgURL=") +
             EncodeOrgUrl(Setting(u"PassportService", u"http://messenger.example")) + u",sign-in=" + signIn +
             u",pwd=" + escaped + u"," + challenge;
    return header.Len() <= MaxHeaderChars;
}

bool PassportCredentials::Fetch(const FString& address, const FString& header, INT& status, FString& headers,
                                FString& location)
{
    FString host, path;
    SplitAddress(address, host, path);
    FInternetHandle session(InternetOpenW(u"MSMSGS", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    if (!session.Get()) return false;
    FInternetHandle connection(InternetConnectW(session.Get(), *host, INTERNET_DEFAULT_HTTPS_PORT, u"", u"",
                                                INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection.Get()) return false;
    const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_SECURE |
                        INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_NO_COOKIES;
    FInternetHandle request(HttpOpenRequestW(connection.Get(), u"GET", *path, nullptr, u"", nullptr, flags, 0));
    if (!request.Get()) return false;
    const BOOL sent = header.Len() > 0 ? HttpSendRequestW(request.Get(), *header, (DWORD)header.Len(), nullptr, 0)
                                       : HttpSendRequestW(request.Get(), nullptr, 0, nullptr, 0);
    if (!sent) return false;
    DWORD code = 0, size = sizeof(code);
    if (!HttpQueryInfoW(request.Get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &code, &size, nullptr))
        return false;
    status = (INT)code;
    if (status == 302) return QueryText(request.Get(), HTTP_QUERY_LOCATION, location);
    if (status != 200) {
        FString statusText;
        if (!QueryText(request.Get(), HTTP_QUERY_STATUS_TEXT, statusText)) return false;
    }
    return QueryText(request.Get(), HTTP_QUERY_RAW_HEADERS_CRLF, headers);
}

bool PassportCredentials::GetLoginAddress(const FString& address, FString& loginAddress) const
{
    guard(PassportCredentials::GetLoginAddress);
    FString target = address;
    for (INT redirects = 0;; ++redirects) {
        INT status = 0;
        FString headers, location;
        if (!Fetch(target, FString(), status, headers, location)) return false;
        if (status != 302) {
            if (!ParseLoginAddress(headers, loginAddress)) return false;
            if (!IsAllowedAddress(loginAddress)) {
                GWarn->Logf(u"Messenger: the passport nexus named a login server that is not allowed");
                return false;
            }
            return true;
        }
        if (redirects >= MaxRedirects() || !IsAllowedAddress(location)) {
            GWarn->Logf(u"Messenger: a redirect of the passport nexus is not followed");
            return false;
        }
        target = location;
    }
    unguard;
}

bool PassportCredentials::Login(const FString& address, const FString& challenge, FString& ticket) const
{
    guard(PassportCredentials::Login);
    if (!IsUsableAccount(m_Account)) {
        GWarn->Logf(u"Messenger: an account with a comma or a line end, or of more than %d characters, is refused",
                    (INT)MaxAccountChars);
        return false;
    }
    FString header;
    if (challenge.Len() > 0 && !BuildAuthorization(challenge, header)) {
        GWarn->Logf(u"Messenger: the passport login's header would be too long; not sent");
        return false;
    }
    FString target = address;
    for (INT redirects = 0;; ++redirects) {
        if (!IsAllowedAddress(target)) {
            GWarn->Logf(u"Messenger: the account is not sent to a login server that is not allowed");
            return false;
        }
        INT status = 0;
        FString headers, location;
        if (!Fetch(target, header, status, headers, location)) return false;
        if (status != 302) return ParseTicket(headers, ticket);
        if (redirects >= MaxRedirects()) {
            GWarn->Logf(u"Messenger: the passport login was redirected more than %d times", MaxRedirects());
            return false;
        }
        target = location;
    }
    unguard;
}
