// WinInet stand-in: synchronous web requests over libcurl, and WinInet's URL canonicalising.
// A request never follows a redirect by itself (the caller reads the status and the Location
// header and follows it); TLS certificates are always checked (NetSettings.h names the trusted
// authorities); no proxy is used, no cookie kept and nothing cached.
#pragma once

#include "Win32Types.h"

typedef void* HINTERNET;
typedef WORD INTERNET_PORT;

#define INTERNET_OPEN_TYPE_PRECONFIG 0
#define INTERNET_OPEN_TYPE_DIRECT 1
#define INTERNET_DEFAULT_HTTP_PORT 80
#define INTERNET_DEFAULT_HTTPS_PORT 443
#define INTERNET_SERVICE_HTTP 3

#define INTERNET_FLAG_RELOAD 0x80000000u
#define INTERNET_FLAG_NO_CACHE_WRITE 0x04000000u
#define INTERNET_FLAG_SECURE 0x00800000u
#define INTERNET_FLAG_KEEP_CONNECTION 0x00400000u
#define INTERNET_FLAG_NO_AUTO_REDIRECT 0x00200000u
#define INTERNET_FLAG_NO_COOKIES 0x00080000u

// HttpQueryInfoW: the items answered, and the flag that asks for a number (a DWORD) instead of
// a text.
#define HTTP_QUERY_STATUS_CODE 19
#define HTTP_QUERY_STATUS_TEXT 20
#define HTTP_QUERY_RAW_HEADERS_CRLF 22
#define HTTP_QUERY_LOCATION 33
#define HTTP_QUERY_FLAG_NUMBER 0x20000000u

// InternetCanonicalizeUrlW flags.
#define ICU_ENCODE_PERCENT 0x00001000u
#define ICU_ENCODE_SPACES_ONLY 0x04000000u
#define ICU_NO_META 0x08000000u
#define ICU_DECODE 0x10000000u
#define ICU_NO_ENCODE 0x20000000u

WIN32_API HINTERNET InternetOpenW(LPCWSTR agent, DWORD accessType, LPCWSTR proxy, LPCWSTR proxyBypass, DWORD flags);
// Only HTTP; nothing is sent until HttpSendRequestW.
WIN32_API HINTERNET InternetConnectW(HINTERNET session, LPCWSTR server, INTERNET_PORT port, LPCWSTR user,
                                     LPCWSTR password, DWORD service, DWORD flags, DWORD_PTR context);
// The path is the object name; INTERNET_FLAG_SECURE makes it an https request.
WIN32_API HINTERNET HttpOpenRequestW(HINTERNET connection, LPCWSTR verb, LPCWSTR objectName, LPCWSTR version,
                                     LPCWSTR referrer, LPCWSTR* acceptTypes, DWORD flags, DWORD_PTR context);
// headers: extra header lines separated by line ends (length in characters, or -1 up to the
// zero). Runs the request to its end; FALSE when it could not be made or no answer came.
WIN32_API BOOL HttpSendRequestW(HINTERNET request, LPCWSTR headers, DWORD headersLength, LPVOID optional,
                                DWORD optionalLength);
// size in bytes: in, the buffer's size; out, the bytes written without the zero, or (FALSE,
// nothing written) the bytes needed with the zero. FALSE also for an item the answer lacks.
WIN32_API BOOL HttpQueryInfoW(HINTERNET request, DWORD infoLevel, LPVOID buffer, LPDWORD size, LPDWORD index);
WIN32_API BOOL InternetCloseHandle(HINTERNET handle);
// length in characters, as UrlCanonicalizeW's size (FALSE when the buffer is too small).
// Without ICU_NO_ENCODE unsafe characters are escaped; ICU_DECODE unescapes first.
WIN32_API BOOL InternetCanonicalizeUrlW(LPCWSTR url, LPWSTR buffer, LPDWORD length, DWORD flags);
