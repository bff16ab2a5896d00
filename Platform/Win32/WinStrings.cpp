/*
 * Compares narrow texts byte by byte with A to Z lowered; other bytes compare by unsigned value.
 */
#include "WinStrings.h"

namespace {
INT Fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : (BYTE)c;
}
} // namespace

INT lstrcmpiA(LPCSTR a, LPCSTR b)
{
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    for (;; ++a, ++b) {
        const INT d = Fold(*a) - Fold(*b);
        if (d != 0 || *a == 0) return d;
    }
}
