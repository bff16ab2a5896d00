// The settings of NetSettings.h as the stand-in's calls read them.
#pragma once

#include <string>
#include <vector>

namespace NetOverrides {

// Whether the name has a set address; address is empty when the name is set not to resolve.
bool FindHost(const std::string& name, std::string& address);
// Every (host, port, local port) redirection, for the web requests.
struct FWebPort {
    std::string Host;
    int Port;
    int LocalPort;
};
std::vector<FWebPort> WebPorts();
// The port a connect to the address (network byte order) and port (host order) reaches: the
// redirection's local port, else port.
int TcpPort(unsigned address, int port);
std::vector<std::pair<std::string, std::string>> Hosts();
const std::string& CaFile();

} // namespace NetOverrides

// Each part of the stand-in forgets its own state (Win32NetResetState calls them).
void Win32NetResetSockets();
void Win32NetResetInternet();
