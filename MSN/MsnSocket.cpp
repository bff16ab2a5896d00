#include "MsnSocket.h"

#include "CodePage.h"
#include "KtWndDefs.h"
#include "OutputDevice.h"

#include <cstring>

namespace {

FString FromUtf8Bytes(const std::string& bytes)
{
    return appFromMultiByte(CP_UTF8_PAGE, bytes.c_str(), (INT)bytes.size());
}

} // namespace

Socket::Socket()
{
    std::memset(&m_Address, 0, sizeof(m_Address));
}

Socket::~Socket()
{
    Close();
}

INT Socket::Connect(const FString& host, INT port, HWND noticeWindow)
{
    guard(Socket::Connect);
    Close();
    if (port <= 0 || port > 0xFFFF) {
        GWarn->Logf(u"Messenger: refused to connect to %s with port %d", *host, port);
        return 0;
    }
    const std::string ansiHost = appToAnsi(host);
    if (ansiHost.empty() || (INT)ansiHost.size() > MaxHostBytes || ansiHost.find('\0') != std::string::npos) {
        GWarn->Logf(u"Messenger: refused to connect to a host name of %d bytes", (INT)ansiHost.size());
        return 0;
    }
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) {
        GWarn->Logf(u"Messenger: no socket (error %d)", WSAGetLastError());
        return 0;
    }
    m_hSocket = s;
    m_hNoticeWindow = noticeWindow;
    if (WSAAsyncSelect(s, noticeWindow, KWM_SOCKET, FD_CONNECT) != 0) {
        GWarn->Logf(u"Messenger: the connect notice could not be registered (error %d)", WSAGetLastError());
        Close();
        return 0;
    }
    std::memset(&m_Address, 0, sizeof(m_Address));
    m_Address.sin_addr.s_addr = inet_addr(ansiHost.c_str());
    if (m_Address.sin_addr.s_addr == INADDR_NONE) {
        m_pHostEntry = gethostbyname(ansiHost.c_str());
        if (!m_pHostEntry || !m_pHostEntry->h_addr_list || !m_pHostEntry->h_addr_list[0]) {
            GWarn->Logf(u"Messenger: the host %s could not be found", *host);
            m_pHostEntry = nullptr;
            Close();
            return 0;
        }
        const INT length = m_pHostEntry->h_length;
        std::memcpy(&m_Address.sin_addr, m_pHostEntry->h_addr_list[0],
                    (size_t)(length > 0 && length < (INT)sizeof(m_Address.sin_addr) ? length : sizeof(m_Address.sin_addr)));
    }
    m_Address.sin_family = AF_INET;
    m_Address.sin_port = htons((USHORT)port);
    const INT result = connect(s, reinterpret_cast<const SOCKADDR*>(&m_Address), (INT)sizeof(m_Address));
    m_pHostEntry = nullptr;
    if (result == SOCKET_ERROR && WSAGetLastError() != WSAEWOULDBLOCK) {
        GWarn->Logf(u"Messenger: the connect to %s:%d failed (error %d)", *host, port, WSAGetLastError());
        Close();
        return 0;
    }
    return 1;
    unguard;
}

INT Socket::ReadLine()
{
    guard(Socket::ReadLine);
    if (!m_hSocket) return 0;
    // The waiting bytes are looked at first and only those up to the line feed are taken, so
    // that what follows the line stays on the socket for the next notice.
    char chunk[MaxReceiveBytes + 1];
    for (;;) {
        const INT n = recv(m_hSocket, chunk, (INT)sizeof(chunk), MSG_PEEK);
        if (n == 0) {
            // The peer closed the connection: an unfinished line is dropped.
            m_PartialLine.clear();
            m_bDroppingLine = false;
            return 0;
        }
        if (n < 0) {
            // Nothing more waits: the line's end comes with a later notice.
            if (WSAGetLastError() != WSAEWOULDBLOCK) {
                m_PartialLine.clear();
                m_bDroppingLine = false;
            }
            return 0;
        }
        const char* feed = static_cast<const char*>(std::memchr(chunk, '\n', (size_t)n));
        const INT take = feed ? (INT)(feed - chunk) + 1 : n;
        if (recv(m_hSocket, chunk, take, 0) != take) {
            m_PartialLine.clear();
            m_bDroppingLine = false;
            return 0;
        }
        if (!m_bDroppingLine && m_PartialLine.size() + (size_t)take > (size_t)MaxReceiveBytes) {
            // The line can never be a command: none of it runs, also not its tail.
            GWarn->Logf(u"Messenger: a line longer than %d bytes is dropped up to its line feed", (INT)MaxReceiveBytes);
            m_PartialLine.clear();
            m_bDroppingLine = true;
        }
        if (m_bDroppingLine) {
            if (feed) m_bDroppingLine = false;
            continue;
        }
        m_PartialLine.append(chunk, (size_t)take);
        if (feed) break;
    }
    const std::string line = std::move(m_PartialLine);
    m_PartialLine.clear();
    m_ReceivedText = FromUtf8Bytes(line);
    return (INT)line.size();
    unguard;
}

INT Socket::ReadBlock(INT count)
{
    guard(Socket::ReadBlock);
    if (count < 0) {
        GWarn->Logf(u"Messenger: refused to read a payload of %d bytes", count);
        m_ReceivedText = FString();
        return 0;
    }
    if (count > MaxReceiveBytes) {
        GWarn->Logf(u"Messenger: a payload of %d bytes is read as its first %d", count, (INT)MaxReceiveBytes);
        count = MaxReceiveBytes;
    }
    m_ReceivedText = FString();
    if (!m_hSocket || count == 0) return 0;
    std::string block((size_t)count, '\0');
    const INT n = recv(m_hSocket, block.data(), count, 0);
    if (n <= 0) return 0;
    block.resize((size_t)n);
    m_ReceivedText = FromUtf8Bytes(block);
    return n;
    unguard;
}

bool Socket::SendBytes(const ANSICHAR* bytes, INT count)
{
    guard(Socket::SendBytes);
    if (!m_hSocket) {
        GWarn->Logf(u"Messenger: %d bytes not sent: no connection", count);
        return false;
    }
    const INT sent = send(m_hSocket, bytes, count, 0);
    if (sent == SOCKET_ERROR) {
        GWarn->Logf(u"Messenger: %d bytes not sent (error %d)", count, WSAGetLastError());
        return false;
    }
    if (sent < count) {
        GWarn->Logf(u"Messenger: only %d of %d bytes sent", sent, count);
        return false;
    }
    return true;
    unguard;
}

INT Socket::ReceiveBytes(ANSICHAR* buffer, INT count)
{
    if (!m_hSocket || count <= 0) return -1;
    const INT n = recv(m_hSocket, buffer, count, 0);
    return n < 0 ? -1 : n;
}

void Socket::Close()
{
    m_PartialLine.clear();
    m_bDroppingLine = false;
    if (m_hSocket) {
        closesocket(m_hSocket);
        m_hSocket = 0;
    }
}
