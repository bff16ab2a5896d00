// Feeds arbitrary bytes, read as UTF-8 the way a received messenger line is, to the line parser.
#include "CodePage.h"
#include "FuzzSupport.h"
#include "MsnReceivedCommand.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    const FString line = appFromMultiByte(CP_UTF8_PAGE, reinterpret_cast<const char*>(data), (INT)size);
    MsnReceivedCommand r;
    const bool parsed = r.Parse(line);
    // Only an empty line may be refused; any other text, however malformed, has to parse.
    if (parsed != (line.Len() > 0)) __builtin_trap();
    if (r.IsError() && (r.GetParamCount() != 0 || r.GetTransactionId() != -1)) __builtin_trap();
    if (r.GetParamCount() > line.Len()) __builtin_trap();
    INT total = 0;
    // The inclusive bound also asks for the index one past the last parameter, and whatever comes
    // back counts towards the total.
    for (INT i = 0; i <= r.GetParamCount(); ++i) {
        total += r.GetParam(i).Len();
        (void)r.GetParamInt(i);
        (void)r.GetServerAddress(i);
    }
    // Text handed out twice across parameters would push the sum past the line's length.
    if (total > line.Len()) __builtin_trap();
    if (r.ToString().Len() < r.GetCommand().Len()) __builtin_trap();
    MsnReceivedCommand copy = r;
    // Splits again over a copy already filled by Parse.
    copy.SplitParams(line);
    return 0;
}
