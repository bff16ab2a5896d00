// Archive readers: any bytes read as a mix of numbers, strings and arrays without fault, and
// never yield more than the bytes allow.
#include "FuzzSupport.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    if (size < 1) return 0;
    FArchiveMemoryReader ar(data + 1, (INT)size - 1);
    BYTE plan = data[0];
    for (INT step = 0; step < 8 && !ar.IsError(); ++step) {
        switch ((plan >> (step % 4) * 2) & 3) {
            case 0: {
                FString s;
                ar << s;
                if (s.Len() > (INT)size) std::abort();
                break;
            }
            case 1: {
                TArray<FString> a;
                ar << a;
                if (a.Num() > (INT)size) std::abort();
                break;
            }
            case 2: {
                TArray<INT> a;
                ar << a;
                if ((size_t)a.Num() * 4 > size) std::abort();
                break;
            }
            default: {
                INT i;
                FLOAT f;
                SQWORD q;
                ar << i << f << q;
                break;
            }
        }
    }
    // What reads back must write and read again to the same bytes.
    FArchiveMemoryReader again(data + 1, (INT)size - 1);
    FString s;
    again << s;
    if (!again.IsError()) {
        TArray<BYTE> out;
        FArchiveMemoryWriter w(out);
        w << s;
        FArchiveMemoryReader back(out);
        FString s2;
        back << s2;
        if (back.IsError() || !s2.Equals(s)) std::abort();
        // A writer with a buffer of its own, its room ending anywhere, writes the same bytes.
        FArchiveMemoryWriter own(FString(u"memory"));
        own.Reserve((INT)(size % 64));
        own << s;
        if (own.Num() != out.Num() || std::memcmp(own.GetData(), out.GetData(), (size_t)out.Num()) != 0) std::abort();
    }
    return 0;
}
