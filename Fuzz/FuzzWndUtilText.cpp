// Feeds arbitrary UTF-16 texts to the window utilities that take script texts into buffers:
// amounts in words and comma forms into a buffer of a size taken from the input, the separator
// list splitter and the inventory order file name. Nothing may be written past the buffer.
#include "FuzzSupport.h"
#include "FQxGameData.h"
#include "EngineGlobals.h"
#include "KWndUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    static const bool words = [] {
        GQxGameData->SystemStrings.Set(1278, u"d1,d2,d3,d4,d5,d6,d7,d8,d9");
        GQxGameData->SystemStrings.Set(1279, u"p10,p100,p1000,p1e4,p1e5");
        GQxGameData->SystemStrings.Set(1280, u"g1,g2,g3");
        GQxGameData->SystemStrings.Set(1281, u"n1");
        GQxGameData->SystemStrings.Set(1282, u"t1,t2,t3");
        GQxGameData->SystemStrings.Set(469, u"crowns");
        return true;
    }();
    (void)words;
    if (size < 2) return 0;
    // First byte: the language (0-7); second: the buffer size (0-127); the rest: the text.
    GLanguageType = data[0] % 8;
    const INT bufferSize = data[1] % 128;
    std::vector<TCHAR> text((size - 2) / 2 + 1, 0);
    if (size > 2) std::memcpy(text.data(), data + 2, ((size - 2) / 2) * 2);

    // A guard unit after the buffer must keep its value.
    constexpr TCHAR guard = 0xBEEF;
    std::vector<TCHAR> out((size_t)bufferSize + 1, guard);
    std::vector<TCHAR> digits = text;
    KWndUtil::ConvertNumToText(out.data(), bufferSize, digits.data(), data[0] & 8);
    if (out[(size_t)bufferSize] != guard) __builtin_trap();
    KWndUtil::MakeCostString(out.data(), bufferSize, text.data());
    if (out[(size_t)bufferSize] != guard) __builtin_trap();

    std::vector<TCHAR> list = text;
    TCHAR* at = list.data();
    for (INT pieces = 0; *at && pieces < 4096; ++pieces) {
        TCHAR* piece = nullptr;
        TCHAR* next = KWndUtil::GetLeftString(at, &piece);
        if (next < at || next > list.data() + list.size() - 1) __builtin_trap();
        if (next == at) break;
        at = next;
    }
    const FString name(text.data());
    KWndUtil::GetNativeStrLen(name);
    const FString file = KWndUtil::MakeInventoryOrderFileName(name, data[1]);
    for (INT i = 7; i < file.Len(); ++i)
        if (file[i] == u'\\' || file[i] == u'/' || file[i] == u':') __builtin_trap();
    return 0;
}
