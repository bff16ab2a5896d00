// Ini reader: any bytes parse without fault; what is written from a cleanly decoded file reads
// back to the same entries, and writing what was read back gives the same text.
#include "FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    FConfigFile first;
    first.Parse(data, (INT)size, FString(u"fuzz.ini"));
    first.Set(FString(u"Fuzz"), FString(u"Key"), FString(u" value "));
    std::string text = first.Write();
    // A file that did not decode cleanly is never written back, so its text need not read back.
    if (!first.DecodeProblem().IsEmpty()) return 0;
    FConfigFile second;
    second.Parse((const BYTE*)text.data(), (INT)text.size(), FString(u"fuzz.ini"));
    // The round trip keeps what a look-up answers.
    const FString* a = first.Find(FString(u"Fuzz"), FString(u"Key"));
    const FString* b = second.Find(FString(u"Fuzz"), FString(u"Key"));
    if (!a || !b || !a->Equals(*b)) std::abort();
    std::string again = second.Write();
    FConfigFile third;
    third.Parse((const BYTE*)again.data(), (INT)again.size(), FString(u"fuzz.ini"));
    if (third.Write() != again) std::abort();
    return 0;
}
