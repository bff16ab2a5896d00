// The system's sockets as the Winsock stand-in uses them: plain descriptors and values, no
// system types, so that WinSock.cpp never sees the C library's socket declarations (whose
// names it reuses). Errors come back as Winsock error codes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace PosixNet {

// A TCP socket over IPv4 (blocking until SetNonBlocking); -1 with err set on failure.
int CreateTcpSocket(int& err);
bool SetNonBlocking(int fd, int& err);
// The longest a blocking receive (receive) or send and connect (not receive) waits; 0 for ever.
bool SetTimeout(int fd, bool receive, unsigned milliseconds, int& err);
// addr and port in network byte order. 0 started or done, -1 with err.
int Connect(int fd, uint32_t addr, uint16_t port, int& err);
// The number of bytes moved, or -1 with err (never raises SIGPIPE).
long Send(int fd, const void* data, size_t size, int& err);
long Recv(int fd, void* data, size_t size, bool peek, int& err);
void Close(int fd);

// What a poll without waiting finds.
struct FPollState {
    bool Readable = false;   // data or an end of stream waits
    bool Writable = false;
    bool PeerClosed = false; // the peer shut its side (or the connection broke)
    bool Error = false;
};
FPollState Poll(int fd);
// Bytes waiting to be read (0 when none or on error).
int PendingBytes(int fd);
// The socket's pending error as a Winsock code (0 for none); clears it.
int TakeSocketError(int fd);

// A dotted IPv4 address in network byte order; false when the text is not one.
bool ParseDotted(const char* text, uint32_t& addr);
// The first IPv4 address of a host name; false when it cannot be resolved.
bool Resolve(const char* name, uint32_t& addr);

// The Winsock code of a C library error number.
int ToWinSockError(int errnoValue);

} // namespace PosixNet
