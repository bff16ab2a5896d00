/*
 * Stores the network redirections in plain lists and answers look-ups from them. Host names are
 * put in lower case when stored, so later comparisons are exact. Each setter that adds an entry
 * first removes the one with the same key, which keeps at most one per key and lets the latest
 * call win.
 */
#include "NetSettings.h"

#include "NetOverrides.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace {

std::vector<std::pair<std::string, std::string>> GHosts;
std::vector<NetOverrides::FWebPort> GWebPorts;
std::string GCaFile;
struct FTcpPort {
    unsigned Address;  // network byte order
    int Port, LocalPort;
};
std::vector<FTcpPort> GTcpPorts;

std::string Lower(const char* s)
{
    std::string out = s ? s : "";
    // The cast matters because tolower is undefined for negative values, which a plain char above
    // 127 can have.
    for (char& c : out) c = (char)std::tolower((unsigned char)c);
    return out;
}

} // namespace

namespace NetOverrides {

bool FindHost(const std::string& name, std::string& address)
{
    const std::string key = Lower(name.c_str());
    for (auto& [host, addr] : GHosts)
        if (host == key) {
            // An empty address still answers true: the name is set to fail. False means that no
            // setting exists for it.
            address = addr;
            return true;
        }
    return false;
}

std::vector<FWebPort> WebPorts() { return GWebPorts; }
int TcpPort(unsigned address, int port)
{
    for (const FTcpPort& t : GTcpPorts)
        if (t.Address == address && t.Port == port) return t.LocalPort;
    return port;
}
std::vector<std::pair<std::string, std::string>> Hosts() { return GHosts; }
const std::string& CaFile() { return GCaFile; }

} // namespace NetOverrides

void Win32NetSetHostAddress(const char* name, const char* address)
{
    const std::string key = Lower(name);
    std::erase_if(GHosts, [&](const auto& h) { return h.first == key; });
    GHosts.emplace_back(key, address ? address : "");
}

void Win32NetSetWebPort(const char* host, INT port, INT localPort)
{
    const std::string key = Lower(host);
    std::erase_if(GWebPorts, [&](const auto& w) { return w.Host == key && w.Port == port; });
    GWebPorts.push_back({key, port, localPort});
}

void Win32NetSetTcpPort(const char* address, INT port, INT localPort)
{
    in_addr parsed{};
    // Text that is not a dotted IPv4 address changes nothing, and earlier entries stay.
    if (!address || inet_pton(AF_INET, address, &parsed) != 1) return;
    std::erase_if(GTcpPorts, [&](const FTcpPort& t) { return t.Address == parsed.s_addr && t.Port == port; });
    GTcpPorts.push_back({parsed.s_addr, port, localPort});
}

void Win32NetSetCaFile(const char* path) { GCaFile = path ? path : ""; }
// The pointer is into GCaFile, so it may not outlive the next change or reset.
const char* Win32NetGetCaFile() { return GCaFile.c_str(); }

void Win32NetResetState()
{
    // Open sockets and web handles go first, before the settings are cleared.
    Win32NetResetSockets();
    Win32NetResetInternet();
    GHosts.clear();
    GWebPorts.clear();
    GTcpPorts.clear();
    GCaFile.clear();
}
