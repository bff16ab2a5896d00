/*
 * Gives the core's conversion routines the Win32 signatures. The used-default flag comes from a
 * second pass over the source, since the converted bytes alone cannot tell a real '?' from a
 * replacement.
 */
#include "CodePages.h"

#include "CodePage.h"

namespace {
// Whether a character of src (up to len units) becomes the default character: it converts
// to "?" without being "?".
BOOL UsesDefaultChar(UINT codePage, LPCWSTR src, INT len)
{
    for (INT i = 0; i < len; ++i) {
        if (src[i] == u'?' || src[i] == 0) continue;
        // A high surrogate is converted together with the unit after it, and the loop then skips
        // that unit so it is not tested alone.
        INT units = (src[i] >= 0xD800 && src[i] < 0xDC00 && i + 1 < len) ? 2 : 1;
        char out[8];
        INT n = appWideToMultiByte((INT)codePage, src + i, units, out, sizeof(out));
        if (n == 1 && out[0] == '?') return TRUE;
        i += units - 1;
    }
    return FALSE;
}
} // namespace

INT MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, INT srcLen, LPWSTR dst, INT dstLen)
{
    if (dstLen > 0 && !dst) return 0;
    return appMultiByteToWide((INT)codePage, src, srcLen, dst, dstLen);
}

INT WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, INT srcLen, LPSTR dst, INT dstLen, LPCSTR defaultChar,
                        LPBOOL usedDefaultChar)
{
    if (usedDefaultChar) *usedDefaultChar = FALSE;
    if (defaultChar && (defaultChar[0] != '?' || defaultChar[1] != 0)) return 0;
    if (dstLen > 0 && !dst) return 0;
    INT n = appWideToMultiByte((INT)codePage, src, srcLen, dst, dstLen);
    // This also runs for a size query, where n is the size needed.
    if (n > 0 && usedDefaultChar && src) {
        INT len = 0;
        if (srcLen < 0) while (src[len]) ++len;
        else len = srcLen;
        *usedDefaultChar = UsesDefaultChar(codePage, src, len);
    }
    return n;
}
