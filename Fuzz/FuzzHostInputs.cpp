// Feeds arbitrary bytes to the host's readers of outside input: the scenario text and the glyph
// font file. The first byte chooses the reader. The host's sources are compiled in here, since
// the fuzz build has no host library.
#include "../Host/HostGlyphFont.cpp"
#include "../Host/Scenario.cpp"
#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    if (size == 0) return 0;
    std::string error;
    if (data[0] & 1) {
        FScenario scenario;
        if (FScenario::Parse(std::string((const char*)data + 1, size - 1), "fuzz", scenario, error)) {
            for (const FScenarioStep& s : scenario.Steps)
                if (s.Line <= 0) __builtin_trap();
        } else if (error.rfind("fuzz:", 0) != 0 || !scenario.Steps.empty()) {
            __builtin_trap();
        }
    } else {
        FHostGlyphFont font;
        std::vector<unsigned char> bytes(data + 1, data + size);
        if (font.LoadBytes(bytes, "fuzz", error)) {
            for (char16_t c = 0; c < 512; ++c) font.GetGlyph(c);
        } else if (!font.Sets.empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
