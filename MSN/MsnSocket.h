// The TCP connection under every messenger session. It never blocks and starts no thread:
// the connect's outcome and the arrival of data come to the game window as the socket
// notices KWM_SOCKET (0x50B) and KWM_SOCKETDATA (0x50C), which the session handles.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "WinSock.h"

#include <string>

class KWINDOW_API Socket {
public:
    // A received line or block holds at most this many bytes; a host name this many in the
    // ANSI code page.
    enum : INT { MaxReceiveBytes = 4159, MaxHostBytes = 259 };

    Socket();
    virtual ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // Starts a connect to host (a dotted IPv4 address or a name) and port, its outcome posted
    // later as KWM_SOCKET to noticeWindow (the game window), which also takes the data notices
    // of the connection. A socket still open is closed first. Answers 1 when started, 0 when it
    // could not be (logged).
    INT Connect(const FString& host, INT port, HWND noticeWindow);
    // The window the connection's notices go to (null before the first connect).
    HWND GetNoticeWindow() const { return m_hNoticeWindow; }
    // Reads one line, up to and with its line feed, into the received text; answers its byte
    // count. A line whose end has not arrived yet is kept and answered 0, and the bytes that
    // follow with the next notice complete it. 0 also when the peer closed the connection
    // (the received text is then left as it was). A line longer than MaxReceiveBytes (its line
    // feed included) is dropped up to its line feed, with one log line when it passes the
    // limit, and the line after it is read; bytes after the line stay waiting on the socket.
    INT ReadLine();
    // Reads a block of count bytes (at most MaxReceiveBytes; a negative count is refused and
    // reads nothing) in one receive into the received text; answers the bytes read.
    INT ReadBlock(INT count);
    // Sends the bytes in one call; answers true only when every byte was taken, and logs a
    // short or failed send.
    bool SendBytes(const ANSICHAR* bytes, INT count);
    void Close();
    // Receives up to count raw bytes into buffer: answers the bytes received, 0 when the peer
    // closed the connection, -1 when nothing waits (or no socket is open).
    INT ReceiveBytes(ANSICHAR* buffer, INT count);

    SOCKET GetSocket() const { return m_hSocket; }
    const FString& GetReceivedText() const { return m_ReceivedText; }
    const SOCKADDR_IN& GetAddress() const { return m_Address; }

protected:
    // 0 when no socket is open.
    SOCKET m_hSocket = 0;
    HWND m_hNoticeWindow = nullptr;
    SOCKADDR_IN m_Address;
    // The entry of the last name look-up (the stand-in's; used only during the connect).
    HOSTENT* m_pHostEntry = nullptr;
    FString m_ReceivedText;
    // The bytes of a line whose line feed has not arrived yet.
    std::string m_PartialLine;
    // Whether the bytes up to the next line feed belong to a line that passed the limit.
    bool m_bDroppingLine = false;
};
