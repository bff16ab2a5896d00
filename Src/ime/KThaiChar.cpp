/*
 * Classifies characters through a range table and counts cells through the device's cell builder.
 * Both depend on the engine language type, so outside Thai each class is 0 and the count is the
 * plain length.
 */
#include "KThaiChar.h"

#include "EngineGlobals.h"
#include "KtGDevice.h"
#include "ThaiCharacter.h"

namespace {
// One range of units and its class; the ranges are tried in order and the first match wins.
struct FThaiRange {
    TCHAR First, Last;
    INT Class;
};
// No two ranges overlap, so their order does not affect the result yet; an overlapping addition
// would have to come before the range it overrides.
constexpr FThaiRange GThaiRanges[] = {
    {0x0020, 0x0020, 1},
    {0x0E01, 0x0E2E, 2}, {0x0E2F, 0x0E2F, 2},
    {0x0E33, 0x0E33, 3},
    {0x0E31, 0x0E31, 4}, {0x0E34, 0x0E3A, 4}, {0x0E47, 0x0E47, 4}, {0x0E4D, 0x0E4D, 4},
    {0x0E30, 0x0E30, 5}, {0x0E32, 0x0E32, 5}, {0x0E40, 0x0E45, 5},
    {0x0E3F, 0x0E3F, 6}, {0x0E46, 0x0E46, 6},
    {0x0E50, 0x0E59, 7},
    {0x0E48, 0x0E4B, 8},
    {0x0E4C, 0x0E4C, 9},
};
}

INT KThaiChar::IsThaiLanguage() { return GLanguageType == 5; }

INT KThaiChar::GetThaiCharClass(TCHAR c) {
    if (!IsThaiLanguage()) return 0;
    for (const FThaiRange& r : GThaiRanges)
        if (c >= r.First && c <= r.Last) return r.Class;
    return 0;
}

INT KThaiChar::GetCharacterCount(const FString& text) {
    if (!IsThaiLanguage()) return text.Len();
    TArray<ThaiCharacter> cells;
    KtGDevice::MakeThaiCharArray(*text, cells, nullptr);
    return cells.Num();
}
