#include "WinInet.h"

#include "CodePage.h"
#include "NetOverrides.h"
#include "UrlCanonical.h"
#include "Win32Handles.h"

#include <cctype>
#include <strings.h>
#include <cstring>
#include <curl/curl.h>
#include <string>
#include <vector>

namespace {

enum class EInternetKind { Session, Connection, Request };

struct FInternetRecord {
    EInternetKind Kind = EInternetKind::Session;
    UPTRINT Parent = 0;
    // Session.
    std::string Agent;
    // Connection.
    std::string Host;
    int Port = INTERNET_DEFAULT_HTTPS_PORT;
    // Request.
    std::string Verb;
    std::string Path;
    DWORD Flags = 0;
    bool Answered = false;
    long Status = 0;
    std::string StatusText;
    std::string RawHeaders;  // the last answer's header lines, each ended by CR LF
};

TWin32HandleTable<FInternetRecord> GHandles;

// Header bytes kept of one answer; a larger answer fails the request.
constexpr size_t MaxHeaderBytes = 64 * 1024;
// WinInet's defaults: a minute to connect, and an answer that stalls for a minute ends.
constexpr long ConnectTimeoutSeconds = 60;
constexpr long StallSeconds = 60;

FInternetRecord* Find(HINTERNET h, EInternetKind kind)
{
    FInternetRecord* r = GHandles.Find((UPTRINT)h);
    return r && r->Kind == kind ? r : nullptr;
}

HINTERNET Add(std::unique_ptr<FInternetRecord> record)
{
    return (HINTERNET)GHandles.Add(std::move(record));
}

std::string Narrow(LPCWSTR text, INT length = -1)
{
    if (!text) return std::string();
    FString s = length < 0 ? FString(text) : FString(text, length);
    return s.ToUtf8();
}

// A host name or dotted address: letters, digits, "-" and "."; anything else is refused.
bool IsPlainHost(const std::string& host)
{
    if (host.empty() || host.size() > 253) return false;
    for (char c : host)
        if (!std::isalnum((unsigned char)c) && c != '-' && c != '.') return false;
    return true;
}

// The path with every byte that may not stand in a URL written as an escape.
std::string EscapePath(const std::string& path)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out = path.empty() || path[0] != '/' ? "/" : "";
    for (unsigned char c : path) {
        if (c <= 0x20 || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' || c == '`' ||
            c == '{' || c == '|' || c == '}') {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0xF];
        } else {
            out += (char)c;
        }
    }
    return out;
}

// The extra header lines: split at every line end; empty lines are dropped.
std::vector<std::string> SplitHeaders(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

struct FAnswer {
    std::string Headers;
    bool Overflow = false;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    FAnswer* answer = static_cast<FAnswer*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    // Each answer (an interim 1xx one among them) starts again with its status line.
    if (line.rfind("HTTP/", 0) == 0) answer->Headers.clear();
    if (answer->Headers.size() + n > MaxHeaderBytes) {
        answer->Overflow = true;
        return 0;
    }
    answer->Headers += line;
    return n;
}

size_t OnBody(char*, size_t size, size_t count, void*) { return size * count; }

bool CurlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

// The header's value (first of that name), without its line end and outer blanks.
bool FindHeader(const std::string& raw, const std::string& name, std::string& value)
{
    size_t start = raw.find("\r\n");
    while (start != std::string::npos && start + 2 < raw.size()) {
        start += 2;
        const size_t end = raw.find("\r\n", start);
        const std::string line = raw.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t colon = line.find(':');
        if (colon != std::string::npos && colon == name.size() && strncasecmp(line.c_str(), name.c_str(), colon) == 0) {
            size_t b = colon + 1, e = line.size();
            while (b < e && (line[b] == ' ' || line[b] == '\t')) ++b;
            while (e > b && (line[e - 1] == ' ' || line[e - 1] == '\t')) --e;
            value = line.substr(b, e - b);
            return true;
        }
        start = end;
    }
    return false;
}

// Header bytes as text: each byte is the character of its value.
FString Latin1(const std::string& bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) out += (char16_t)c;
    return FString(std::move(out));
}

BOOL WriteText(const FString& text, LPVOID buffer, LPDWORD size)
{
    const DWORD needed = (DWORD)(text.Len() + 1) * sizeof(TCHAR);
    if (!buffer || *size < needed) {
        *size = needed;
        return FALSE;
    }
    std::memcpy(buffer, *text, needed);
    *size = needed - sizeof(TCHAR);
    return TRUE;
}

} // namespace

HINTERNET InternetOpenW(LPCWSTR agent, DWORD accessType, LPCWSTR, LPCWSTR, DWORD)
{
    auto r = std::make_unique<FInternetRecord>();
    r->Kind = EInternetKind::Session;
    r->Agent = Narrow(agent);
    return Add(std::move(r));
}

HINTERNET InternetConnectW(HINTERNET session, LPCWSTR server, INTERNET_PORT port, LPCWSTR, LPCWSTR, DWORD service,
                           DWORD, DWORD_PTR)
{
    if (!Find(session, EInternetKind::Session) || service != INTERNET_SERVICE_HTTP) return nullptr;
    const std::string host = Narrow(server);
    if (!IsPlainHost(host)) return nullptr;
    auto r = std::make_unique<FInternetRecord>();
    r->Kind = EInternetKind::Connection;
    r->Parent = (UPTRINT)session;
    r->Host = host;
    r->Port = port ? port : INTERNET_DEFAULT_HTTP_PORT;
    return Add(std::move(r));
}

HINTERNET HttpOpenRequestW(HINTERNET connection, LPCWSTR verb, LPCWSTR objectName, LPCWSTR, LPCWSTR, LPCWSTR*,
                           DWORD flags, DWORD_PTR)
{
    if (!Find(connection, EInternetKind::Connection)) return nullptr;
    auto r = std::make_unique<FInternetRecord>();
    r->Kind = EInternetKind::Request;
    r->Parent = (UPTRINT)connection;
    r->Verb = verb && *verb ? Narrow(verb) : "GET";
    for (char c : r->Verb)
        if (!std::isupper((unsigned char)c)) return nullptr;
    r->Path = EscapePath(Narrow(objectName));
    r->Flags = flags;
    return Add(std::move(r));
}

BOOL HttpSendRequestW(HINTERNET request, LPCWSTR headers, DWORD headersLength, LPVOID optional, DWORD optionalLength)
{
    FInternetRecord* req = Find(request, EInternetKind::Request);
    if (!req) return FALSE;
    FInternetRecord* con = Find((HINTERNET)req->Parent, EInternetKind::Connection);
    FInternetRecord* ses = con ? Find((HINTERNET)con->Parent, EInternetKind::Session) : nullptr;
    if (!ses || !CurlReady()) return FALSE;
    req->Answered = false;

    std::string target = con->Host;
    std::string set;
    if (NetOverrides::FindHost(con->Host, set)) {
        if (set.empty()) return FALSE;  // set not to resolve
        target = set;
    }
    int targetPort = con->Port;
    for (const auto& w : NetOverrides::WebPorts())
        if (strcasecmp(w.Host.c_str(), con->Host.c_str()) == 0 && w.Port == con->Port) targetPort = w.LocalPort;

    const bool secure = (req->Flags & INTERNET_FLAG_SECURE) != 0;
    const std::string url = std::string(secure ? "https://" : "http://") + con->Host + ":" +
                            std::to_string(con->Port) + req->Path;

    CURL* curl = curl_easy_init();
    if (!curl) return FALSE;
    curl_slist* headerList = nullptr;
    for (const std::string& line : SplitHeaders(Narrow(headers, headersLength == (DWORD)-1 ? -1 : (INT)headersLength)))
        headerList = curl_slist_append(headerList, line.c_str());
    curl_slist* connectTo = nullptr;
    if (target != con->Host || targetPort != con->Port) {
        const std::string entry = con->Host + ":" + std::to_string(con->Port) + ":" + target + ":" + std::to_string(targetPort);
        connectTo = curl_slist_append(connectTo, entry.c_str());
    }

    FAnswer answer;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, ses->Agent.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, StallSeconds);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!NetOverrides::CaFile().empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, NetOverrides::CaFile().c_str());
    if (headerList) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    if (connectTo) curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo);
    if (req->Verb == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, req->Verb.c_str());
    }
    if (optional && optionalLength > 0) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, optional);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, (long)optionalLength);
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, req->Verb.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headerList);
    curl_slist_free_all(connectTo);
    if (result != CURLE_OK || answer.Overflow || status <= 0) return FALSE;

    req->Answered = true;
    req->Status = status;
    req->RawHeaders = answer.Headers;
    // The status text: the status line after its code.
    const std::string statusLine = answer.Headers.substr(0, answer.Headers.find("\r\n"));
    const size_t first = statusLine.find(' ');
    const size_t second = first == std::string::npos ? std::string::npos : statusLine.find(' ', first + 1);
    req->StatusText = second == std::string::npos ? std::string() : statusLine.substr(second + 1);
    return TRUE;
}

BOOL HttpQueryInfoW(HINTERNET request, DWORD infoLevel, LPVOID buffer, LPDWORD size, LPDWORD)
{
    FInternetRecord* req = Find(request, EInternetKind::Request);
    if (!req || !req->Answered || !size) return FALSE;
    const bool number = (infoLevel & HTTP_QUERY_FLAG_NUMBER) != 0;
    const DWORD item = infoLevel & 0xFFFF;
    if (number) {
        if (item != HTTP_QUERY_STATUS_CODE) return FALSE;
        if (!buffer || *size < sizeof(DWORD)) {
            *size = sizeof(DWORD);
            return FALSE;
        }
        const DWORD status = (DWORD)req->Status;
        std::memcpy(buffer, &status, sizeof(status));
        *size = sizeof(DWORD);
        return TRUE;
    }
    switch (item) {
    case HTTP_QUERY_STATUS_CODE:
        return WriteText(Latin1(std::to_string(req->Status)), buffer, size);
    case HTTP_QUERY_STATUS_TEXT:
        return WriteText(Latin1(req->StatusText), buffer, size);
    case HTTP_QUERY_RAW_HEADERS_CRLF:
        return WriteText(Latin1(req->RawHeaders), buffer, size);
    case HTTP_QUERY_LOCATION: {
        std::string value;
        if (!FindHeader(req->RawHeaders, "Location", value)) return FALSE;
        return WriteText(Latin1(value), buffer, size);
    }
    default:
        return FALSE;
    }
}

BOOL InternetCloseHandle(HINTERNET handle)
{
    return GHandles.Remove((UPTRINT)handle) ? TRUE : FALSE;
}

BOOL InternetCanonicalizeUrlW(LPCWSTR url, LPWSTR buffer, LPDWORD length, DWORD flags)
{
    if (!url || !length) return FALSE;
    FUrlCanonicalRule rule;
    rule.Unescape = (flags & ICU_DECODE) != 0;
    const bool encode = (flags & ICU_NO_ENCODE) == 0;
    rule.EscapeSpacesOnly = encode && (flags & ICU_ENCODE_SPACES_ONLY) != 0;
    rule.EscapeUnsafe = encode && !rule.EscapeSpacesOnly;
    rule.EscapePercent = encode && (flags & ICU_ENCODE_PERCENT) != 0;
    return Win32CanonicalizeUrl(url, rule, buffer, length) ? TRUE : FALSE;
}

void Win32NetResetInternet()
{
    GHandles.Empty();
}
