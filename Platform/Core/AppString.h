// The engine's string functions over zero-terminated UTF-16 texts.
// Case-insensitive comparison folds ASCII letters only.
#pragma once

#include "CoreTypes.h"

#include <cstdarg>
#include <type_traits>

CORE_API INT appStrlen(const TCHAR* s);
CORE_API TCHAR* appStrcpy(TCHAR* dest, const TCHAR* src);
// Copies at most count-1 characters and always terminates (count > 0).
CORE_API TCHAR* appStrncpy(TCHAR* dest, const TCHAR* src, INT count);
CORE_API TCHAR* appStrcat(TCHAR* dest, const TCHAR* src);
CORE_API INT appStrcmp(const TCHAR* a, const TCHAR* b);
CORE_API INT appStrncmp(const TCHAR* a, const TCHAR* b, INT count);
// Case-sensitive search; null when absent.
CORE_API const TCHAR* appStrstr(const TCHAR* s, const TCHAR* find);
// Case-insensitive search; null when absent.
CORE_API const TCHAR* appStrfind(const TCHAR* s, const TCHAR* find);
CORE_API const TCHAR* appStrchr(const TCHAR* s, TCHAR c);
CORE_API const TCHAR* appStrrchr(const TCHAR* s, TCHAR c);
CORE_API TCHAR* appStrupr(TCHAR* s);
// ASCII letters to upper case, nothing else: the case rule of every comparison without regard
// to case (inline: the comparisons and hashes of names run it per character).
inline TCHAR appToUpper(TCHAR c) { return (c >= 'a' && c <= 'z') ? TCHAR(c - 'a' + 'A') : c; }
// Compares at most count characters without regard to case (a null text is empty); inline, as
// FString's == runs it for every comparison of texts.
inline INT appStrnicmp(const TCHAR* a, const TCHAR* b, INT count) {
    static const TCHAR empty = 0;
    a = a ? a : &empty;
    b = b ? b : &empty;
    for (INT i = 0; i < count; ++i) {
        const TCHAR ca = appToUpper(a[i]), cb = appToUpper(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (!ca) return 0;
    }
    return 0;
}
inline INT appStricmp(const TCHAR* a, const TCHAR* b) { return appStrnicmp(a, b, 0x7fffffff); }
CORE_API TCHAR appToLower(TCHAR c);
// ASCII only: nothing beyond ASCII is a digit or a blank.
inline UBOOL appIsDigit(TCHAR c) { return c >= '0' && c <= '9'; }
CORE_API UBOOL appIsAlpha(TCHAR c);
inline UBOOL appIsSpace(TCHAR c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// Leading blanks, an optional sign, then decimal digits; stops at the first other character.
CORE_API INT appAtoi(const TCHAR* s);
CORE_API SQWORD appAtoi64(const TCHAR* s);
// appAtoi64's reading of a text of UTF-16 characters, or of UTF-8 bytes (whose bytes beyond ASCII
// are neither blanks nor digits, so that the value is the one of the decoded text).
template <class C>
inline SQWORD appAtoi64Of(const C* s) {
    if (!s) return 0;
    // A byte beyond ASCII widens to a character beyond ASCII: neither a blank nor a digit.
    auto at = [&s] { return TCHAR((std::make_unsigned_t<C>)*s); };
    while (appIsSpace(at())) ++s;
    bool neg = false;
    if (at() == '-' || at() == '+') neg = at() == '-', ++s;
    unsigned long long v = 0;
    while (appIsDigit(at())) v = v * 10 + unsigned(at() - '0'), ++s;
    return neg ? SQWORD(0 - v) : SQWORD(v);
}
CORE_API FLOAT appAtof(const TCHAR* s);
CORE_API INT appStrtoi(const TCHAR* s, TCHAR** end, INT base);
CORE_API const TCHAR* appItoa(INT value);  // a static buffer of the calling thread
// A 64-bit value in decimal, "-" before a negative one; a static buffer of the calling thread.
CORE_API const TCHAR* appI64toa(SQWORD value);

// The UTF-16 formatter. Specifiers: %d %i %u %x %X %c %s %f %.Nf %0Nd %-Nd %Nd %I64d %lld %%.
// %s takes const TCHAR*, %c a TCHAR; the output is cut to fit count characters including the
// terminating zero and never written past it. Returns the number of characters written
// (without the zero).
CORE_API INT appVsnprintf(TCHAR* dest, INT count, const TCHAR* fmt, va_list args);
CORE_API INT appSnprintf(TCHAR* dest, INT count, const TCHAR* fmt, ...);
template <size_t N>
inline INT appSprintf(TCHAR (&dest)[N], const TCHAR* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    INT n = appVsnprintf(dest, (INT)N, fmt, args);
    va_end(args);
    return n;
}

// UTF-8 <-> UTF-16 helpers for the platform's own use (file names, logs, tests).
#include <string>
CORE_API std::string appToUtf8(const TCHAR* s);
CORE_API std::string appToUtf8(const std::u16string& s);
CORE_API std::u16string appFromUtf8(const char* s, size_t len = (size_t)-1);
