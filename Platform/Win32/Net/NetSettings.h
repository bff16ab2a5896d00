// Settings of the network stand-in that tests and the host change: name look-ups answered
// without asking the system, a web server's or a TCP server's port reached elsewhere, the
// certificate authorities that web requests trust; and the reset that closes everything.
#pragma once

#include "Win32Types.h"

// gethostbyname and the web requests answer this IPv4 address for the name (compared without
// regard to case); a null or empty address makes the name fail to resolve.
WIN32_API void Win32NetSetHostAddress(const char* name, const char* address);
// Web requests for host:port connect to localPort of the host's address instead; the
// certificate is still checked against the host name.
WIN32_API void Win32NetSetWebPort(const char* host, INT port, INT localPort);
// A connect to the IPv4 address (dotted, such as "127.0.0.1") and port reaches localPort of that
// address instead (a server whose port is fixed, served by a local server on a port of its own).
WIN32_API void Win32NetSetTcpPort(const char* address, INT port, INT localPort);
// The file of certificate authorities (PEM) that web requests trust; empty: the system's.
WIN32_API void Win32NetSetCaFile(const char* path);
WIN32_API const char* Win32NetGetCaFile();
// Number of sockets open.
WIN32_API INT Win32NetOpenSockets();
// Closes every socket and web handle and clears the settings above.
WIN32_API void Win32NetResetState();
