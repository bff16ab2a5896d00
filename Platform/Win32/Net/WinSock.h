// Winsock stand-in: TCP sockets over the system's non-blocking sockets, with the asynchronous
// select that posts a socket's notices to a window. The calls keep the system's names; they
// have C++ linkage, so they never take the place of the C library's calls of the same names.
// Notices are found by Win32PumpSocketNotices, which the console's tick and tests call.
#pragma once

#include "Win32Types.h"

typedef UPTRINT SOCKET;

#define INVALID_SOCKET ((SOCKET)~(SOCKET)0)
#define SOCKET_ERROR (-1)
#define INADDR_NONE 0xffffffffu
#define INADDR_ANY 0u

#define AF_INET 2
#define SOCK_STREAM 1
#define IPPROTO_TCP 6

// Asynchronous select: the events of a registration, and the notice's lParam (event in the
// low word, Winsock error code in the high word).
#define FD_READ 0x01
#define FD_WRITE 0x02
#define FD_OOB 0x04
#define FD_ACCEPT 0x08
#define FD_CONNECT 0x10
#define FD_CLOSE 0x20
#define WSAGETSELECTEVENT(lParam) LOWORD(lParam)
#define WSAGETSELECTERROR(lParam) HIWORD(lParam)
#define WSAMAKESELECTREPLY(event, error) MAKELONG(event, error)

// Winsock error codes (the system's values).
#define WSAEINTR 10004
#define WSAEACCES 10013
#define WSAEFAULT 10014
#define WSAEINVAL 10022
#define WSAEMFILE 10024
#define WSAEWOULDBLOCK 10035
#define WSAEINPROGRESS 10036
#define WSAEALREADY 10037
#define WSAENOTSOCK 10038
#define WSAEMSGSIZE 10040
#define WSAEAFNOSUPPORT 10047
#define WSAEADDRINUSE 10048
#define WSAEADDRNOTAVAIL 10049
#define WSAENETDOWN 10050
#define WSAENETUNREACH 10051
#define WSAECONNABORTED 10053
#define WSAECONNRESET 10054
#define WSAENOBUFS 10055
#define WSAEISCONN 10056
#define WSAENOTCONN 10057
#define WSAESHUTDOWN 10058
#define WSAETIMEDOUT 10060
#define WSAECONNREFUSED 10061
#define WSAEHOSTUNREACH 10065
#define WSAHOST_NOT_FOUND 11001

// An IPv4 address in network byte order.
typedef struct FWinSockInAddr {
    ULONG s_addr;
} IN_ADDR;

// The 16-byte IPv4 socket address: family, port in network byte order, address, 8 zero bytes.
typedef struct FWinSockAddrIn {
    SWORD sin_family;
    USHORT sin_port;
    IN_ADDR sin_addr;
    char sin_zero[8];
} SOCKADDR_IN;

// The generic address that connect takes (a SOCKADDR_IN passes as one).
typedef struct FWinSockAddr {
    USHORT sa_family;
    char sa_data[14];
} SOCKADDR;

// A host entry: the address list holds IPv4 addresses in network byte order. The entry that
// gethostbyname answers belongs to the stand-in and stays valid until the next look-up.
typedef struct FWinSockHostEnt {
    char* h_name;
    char** h_aliases;
    SWORD h_addrtype;
    SWORD h_length;
    char** h_addr_list;
} HOSTENT;

static_assert(sizeof(SOCKADDR_IN) == 16, "the IPv4 socket address holds 16 bytes");

// The library's start-up: version wanted (low byte major, high byte minor) and what it gives.
// Only versions 1.1 and above are served; the stand-in needs no start-up of its own, so the call
// only checks and fills the record. WSACleanup answers 0.
typedef struct FWinSockData {
    WORD wVersion;
    WORD wHighVersion;
    char szDescription[257];
    char szSystemStatus[129];
} WSADATA;
#define WSAVERNOTSUPPORTED 10092
WIN32_API INT WSAStartup(WORD version, WSADATA* data);
WIN32_API INT WSACleanup();

// Socket options: the longest a blocking recv (SO_RCVTIMEO) or send and connect (SO_SNDTIMEO)
// waits, a DWORD of milliseconds (0 for ever); another option is refused with WSAENOPROTOOPT.
#define SOL_SOCKET 0xffff
#define SO_SNDTIMEO 0x1005
#define SO_RCVTIMEO 0x1006
#define WSAENOPROTOOPT 10042
WIN32_API INT setsockopt(SOCKET s, INT level, INT name, const char* value, INT length);

WIN32_API SOCKET socket(INT af, INT type, INT protocol);
// Registers the socket's notices (message msg to window hwnd for the events of mask; 0
// cancels) and makes the socket non-blocking. A new registration replaces the old one.
WIN32_API INT WSAAsyncSelect(SOCKET s, HWND hwnd, UINT msg, LONG events);
WIN32_API ULONG inet_addr(const char* text);
// A failed look-up answers null (WSAGetLastError gives WSAHOST_NOT_FOUND).
WIN32_API HOSTENT* gethostbyname(const char* name);
WIN32_API USHORT htons(USHORT value);
WIN32_API ULONG htonl(ULONG value);
WIN32_API USHORT ntohs(USHORT value);
WIN32_API ULONG ntohl(ULONG value);
// On a socket registered with WSAAsyncSelect the connect always answers SOCKET_ERROR with
// WSAEWOULDBLOCK once started; its outcome (also a refusal) arrives as the FD_CONNECT notice.
WIN32_API INT connect(SOCKET s, const SOCKADDR* name, INT nameLength);
// Answers the bytes accepted, which may be fewer than asked, or SOCKET_ERROR.
WIN32_API INT send(SOCKET s, const char* buffer, INT length, INT flags);
// recv's flag that copies the waiting bytes without taking them.
#ifndef MSG_PEEK
#define MSG_PEEK 0x2
#endif
// Answers the bytes read, 0 when the peer closed the connection, or SOCKET_ERROR
// (WSAEWOULDBLOCK when nothing waits). Each call lets the next FD_READ notice be posted. With
// MSG_PEEK the bytes stay waiting and the next call reads them again.
WIN32_API INT recv(SOCKET s, char* buffer, INT length, INT flags);
WIN32_API INT closesocket(SOCKET s);
WIN32_API INT WSAGetLastError();
WIN32_API void WSASetLastError(INT error);

// The stand-in's asynchronous select, run once: posts the notice of every registered socket
// whose state changed, as the system would: FD_CONNECT once when a connect ends (its error in
// the high word); FD_READ when data waits and no read notice is pending (a recv lets the next
// one be posted); FD_CLOSE once the peer has closed and every byte has been read. Answers the
// number of notices posted.
WIN32_API INT Win32PumpSocketNotices();
