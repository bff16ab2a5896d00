// Feeds arbitrary bytes to the host's readers of outside input, the scenario text and the
// messenger peer file. The host's sources are compiled in here, since the fuzz build has no host
// library.
#include "../Host/HostWords.cpp"
#include "../Host/MessengerPeerFile.cpp"
#include "../Host/Scenario.cpp"
#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    std::string error;
    FScenario scenario;
    if (FScenario::Parse(std::string((const char*)data, size), "fuzz", scenario, error)) {
        for (const FScenarioStep& s : scenario.Steps)
            if (s.Line <= 0) __builtin_trap();
    } else if (error.rfind("fuzz:", 0) != 0 || !scenario.Steps.empty()) {
        __builtin_trap();
    }
    FMessengerPeerFile peers;
    error.clear();
    if (FMessengerPeerFile::Parse(std::string((const char*)data, size), "fuzz", peers, error)) {
        if (peers.Account.empty()) __builtin_trap();
        for (const FMessengerPeerReply& r : peers.Replies)
            if (!peers.FindContact(r.Account)) __builtin_trap();
    } else if (error.rfind("fuzz:", 0) != 0 || !peers.Contacts.empty()) {
        __builtin_trap();
    }
    return 0;
}
