// Feeds arbitrary UTF-16 texts and keys to the parameter-text readers.
#include "KtParam.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // First unit: key length (0-31); then the key; the rest is the text.
    std::vector<TCHAR> units(size / 2 + 1, 0);
    if (size >= 2) std::memcpy(units.data(), data, (size / 2) * 2);
    const size_t count = size / 2;
    if (count == 0) return 0;
    size_t keyLen = units[0] % 32;
    if (keyLen > count - 1) keyLen = count - 1;
    FString key(units.data() + 1, (INT)keyLen);
    FString text(units.data() + 1 + keyLen, (INT)(count - 1 - keyLen));
    // Texts are zero-terminated; cut at the first zero as the engine's strings would.
    text = FString(*text);
    key = FString(*key);

    KtParam p(text);
    INT i = 0;
    FLOAT f = 0.f;
    FString s;
    FINT64 v;
    p.GetValue(key, i);
    p.GetValue(key, f);
    p.GetValue(key, v);
    if (p.GetValue(key, s) && s.Len() > KtParam::MaxValueLength) __builtin_trap();
    KtParam::Parse(*text, *key, s);

    KtParam w;
    w.AddParam(key, s);
    w.AddParam(key, i);
    w.AddParam(key, (SQWORD)i * 65537);
    return 0;
}
