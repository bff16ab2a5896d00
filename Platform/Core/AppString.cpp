/*
 * Implements text primitives, number parsing, a printf-like formatter and UTF-8 conversion over
 * zero-terminated TCHAR texts. Functions that only read take null as an empty text or answer null,
 * while the copying ones need a valid dest and, unless they take a count, enough room in it.
 * appSnprintf hands its arguments to appVsnprintf, which parses one specifier at a time, lets the
 * C library print numbers into a narrow buffer and pushes the result through a Sink that drops
 * what does not fit. appItoa and appI64toa answer per-thread buffers, so their next call on the
 * same thread overwrites the text.
 */
#include "AppString.h"

#include <cmath>
#include <cstdio>
#include <cstring>

INT appStrlen(const TCHAR* s) {
    if (!s) return 0;
    INT n = 0;
    while (s[n]) ++n;
    return n;
}

TCHAR* appStrcpy(TCHAR* dest, const TCHAR* src) {
    TCHAR* d = dest;
    // The assignment is also the loop's condition, so the terminator is copied before the loop
    // ends; a null src makes dest an empty text.
    if (src)
        while ((*d++ = *src++)) {}
    else
        *d = 0;
    return dest;
}

TCHAR* appStrncpy(TCHAR* dest, const TCHAR* src, INT count) {
    // Without room for even the terminator, dest stays untouched.
    if (count <= 0) return dest;
    INT i = 0;
    if (src)
        for (; i < count - 1 && src[i]; ++i) dest[i] = src[i];
    // i is at most count - 1 here, so the zero always fits: "abcdef" with count 4 gives "abc" and
    // the zero at index 3.
    dest[i] = 0;
    return dest;
}

TCHAR* appStrcat(TCHAR* dest, const TCHAR* src) {
    // dest must already be terminated and have room for both texts; a null src only rewrites the
    // terminator.
    appStrcpy(dest + appStrlen(dest), src);
    return dest;
}

TCHAR appToLower(TCHAR c) { return (c >= 'A' && c <= 'Z') ? TCHAR(c - 'A' + 'a') : c; }
UBOOL appIsAlpha(TCHAR c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Stands in for a null text, so that the loops below need no null test of their own.
static const TCHAR kEmpty[1] = {0};

INT appStrcmp(const TCHAR* a, const TCHAR* b) {
    a = a ? a : kEmpty;
    b = b ? b : kEmpty;
    for (;; ++a, ++b) {
        // Characters compare by value, and as the terminator is the smallest one, "ab" sorts
        // before "abc".
        if (*a != *b) return *a < *b ? -1 : 1;
        if (!*a) return 0;
    }
}

INT appStrncmp(const TCHAR* a, const TCHAR* b, INT count) {
    a = a ? a : kEmpty;
    b = b ? b : kEmpty;
    for (INT i = 0; i < count; ++i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        if (!a[i]) return 0;
    }
    return 0;
}

const TCHAR* appStrstr(const TCHAR* s, const TCHAR* find) {
    if (!s || !find) return nullptr;
    // With an empty find, n is 0 and the first comparison already succeeds, so s itself is the
    // answer; the last return covers an empty s, where the loop never runs.
    INT n = appStrlen(find);
    for (; *s; ++s)
        if (appStrncmp(s, find, n) == 0) return s;
    return n == 0 ? s : nullptr;
}

const TCHAR* appStrfind(const TCHAR* s, const TCHAR* find) {
    if (!s || !find) return nullptr;
    INT n = appStrlen(find);
    for (; *s; ++s)
        if (appStrnicmp(s, find, n) == 0) return s;
    return n == 0 ? s : nullptr;
}

const TCHAR* appStrchr(const TCHAR* s, TCHAR c) {
    if (!s) return nullptr;
    for (; *s; ++s)
        if (*s == c) return s;
    // Searching for zero finds the terminator, to which s has advanced by now.
    return c == 0 ? s : nullptr;
}

const TCHAR* appStrrchr(const TCHAR* s, TCHAR c) {
    if (!s) return nullptr;
    const TCHAR* last = nullptr;
    for (; *s; ++s)
        if (*s == c) last = s;
    return c == 0 ? s : last;
}

TCHAR* appStrupr(TCHAR* s) {
    for (TCHAR* p = s; p && *p; ++p) *p = appToUpper(*p);
    return s;
}

SQWORD appAtoi64(const TCHAR* s) { return appAtoi64Of(s); }

// Only the low 32 bits of the 64-bit value are kept: "4294967297" reads as 1.
INT appAtoi(const TCHAR* s) { return (INT)appAtoi64(s); }

FLOAT appAtof(const TCHAR* s) {
    if (!s) return 0.f;
    // Only ASCII can form a number: convert the leading run and let strtod read it.
    char buf[128];
    INT i = 0;
    // At most 127 characters are taken, which leaves the last place of buf for the zero.
    while (s[i] && s[i] < 128 && i < 127) {
        buf[i] = (char)s[i];
        ++i;
    }
    buf[i] = 0;
    return (FLOAT)std::strtod(buf, nullptr);
}

INT appStrtoi(const TCHAR* s, TCHAR** end, INT base) {
    if (!s) {
        if (end) *end = nullptr;
        return 0;
    }
    const TCHAR* p = s;
    while (appIsSpace(*p)) ++p;
    bool neg = false;
    if (*p == '-' || *p == '+') neg = *p++ == '-';
    // The prefix is skipped for base 16 as well as for base 0, so "0x1F" reads as 31 in both. Base
    // 0 without the prefix means decimal; a leading 0 does not select octal, and "010" reads as
    // 10.
    if ((base == 0 || base == 16) && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        base = 16;
    }
    if (base == 0) base = 10;
    int64_t v = 0;
    for (;; ++p) {
        INT d;
        if (*p >= '0' && *p <= '9') d = *p - '0';
        else if (*p >= 'a' && *p <= 'z') d = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'Z') d = *p - 'A' + 10;
        else break;
        // A letter counts as a digit only below the base: 'f' is 15, which ends a decimal number
        // but belongs to a hexadecimal one.
        if (d >= base) break;
        v = v * base + d;
        // Clamping after each digit keeps v from overflowing 64 bits however long the text is. The
        // bound is the unsigned 32-bit maximum, so that "ffffffff" in base 16 keeps all its bits
        // and returns as -1.
        if (v > 0xffffffffLL) v = 0xffffffffLL;
    }
    if (end) *end = const_cast<TCHAR*>(p);
    return neg ? (INT)-v : (INT)v;
}

const TCHAR* appItoa(INT value) {
    // Written from the last digit back, without a formatting pass: names and keys are made with
    // it per object.
    thread_local TCHAR buf[16];
    // Digits are written backwards from the end, so the answer points into buf and not at its
    // start. The longest text, "-2147483648", takes 12 of the 16 places with its zero.
    TCHAR* p = buf + 15;
    *p = 0;
    // Negating as unsigned also works for the smallest INT, whose magnitude 2147483648 does not
    // fit in an INT.
    unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
    // The body runs at least once, so that 0 gives "0" and not an empty text.
    do {
        *--p = (TCHAR)(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0) *--p = u'-';
    return p;
}

const TCHAR* appI64toa(SQWORD value) {
    // The longest value, "-9223372036854775808", needs 21 places with its zero.
    thread_local TCHAR buf[24];
    appSnprintf(buf, 24, u"%lld", (long long)value);
    return buf;
}

namespace {
// Output sink that stops at the buffer's end.
struct Sink {
    TCHAR* dest;
    INT cap;  // characters available before the terminating zero
    INT n = 0;
    void Put(TCHAR c) {
        // Beyond cap a character is counted but not stored; appVsnprintf clips n to cap before it
        // places the terminator.
        if (n < cap) dest[n] = c;
        ++n;
    }
    void PutAscii(const char* s) {
        while (*s) Put((TCHAR)(unsigned char)*s++);
    }
};

void PutPadded(Sink& out, const TCHAR* body, INT len, INT width, bool left, bool zero) {
    // The padding is measured while the sign still counts in len: "-5" in width 5 gets three zeros
    // after its sign and becomes "-0005".
    INT pad = width > len ? width - len : 0;
    if (!left && zero && pad) {
        // A sign stays before the zeros.
        if (len && (body[0] == '-' || body[0] == '+')) {
            out.Put(body[0]);
            ++body;
            --len;
        }
        for (INT i = 0; i < pad; ++i) out.Put('0');
    } else if (!left) {
        for (INT i = 0; i < pad; ++i) out.Put(' ');
    }
    for (INT i = 0; i < len; ++i) out.Put(body[i]);
    if (left)
        for (INT i = 0; i < pad; ++i) out.Put(' ');
}
}  // namespace

INT appVsnprintf(TCHAR* dest, INT count, const TCHAR* fmt, va_list args) {
    if (!dest || count <= 0) return 0;
    // cap leaves one of the count places free for the terminator.
    Sink out{dest, count - 1};
    if (!fmt) fmt = kEmpty;
    for (const TCHAR* p = fmt; *p; ++p) {
        if (*p != '%') {
            out.Put(*p);
            continue;
        }
        ++p;
        if (*p == '%') {
            out.Put('%');
            continue;
        }
        bool left = false, zero = false;
        for (;; ++p) {
            // '-' and '0' may come in any order and are resolved when padding; '+' and the blank
            // are accepted but have no effect.
            if (*p == '-') left = true;
            else if (*p == '0') zero = true;
            else if (*p == '+' || *p == ' ') {}
            else break;
        }
        INT width = 0;
        if (*p == '*') {
            width = va_arg(args, int);
            ++p;
        }
        while (appIsDigit(*p)) width = width * 10 + (*p++ - '0');
        // -1 means that no precision was given, which differs from "%.f", where it is 0.
        INT precision = -1;
        if (*p == '.') {
            ++p;
            precision = 0;
            if (*p == '*') {
                precision = va_arg(args, int);
                ++p;
            }
            while (appIsDigit(*p)) precision = precision * 10 + (*p++ - '0');
        }
        bool wide64 = false;
        // The size prefix decides how many bytes va_arg takes, so it must match the argument
        // passed; otherwise the arguments after it are misread. A single l or h is skipped and the
        // argument read as an int.
        if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
            wide64 = true;
            p += 3;
        } else if (p[0] == 'l' && p[1] == 'l') {
            wide64 = true;
            p += 2;
        } else if (*p == 'l' || *p == 'h') {
            ++p;
        }
        TCHAR body[400];
        INT len = 0;
        char nb[360];
        switch (*p) {
            case 'd':
            case 'i': {
                long long v = wide64 ? va_arg(args, long long) : (long long)va_arg(args, int);
                std::snprintf(nb, sizeof nb, "%lld", v);
                break;
            }
            case 'u': {
                unsigned long long v = wide64 ? va_arg(args, unsigned long long) : (unsigned long long)va_arg(args, unsigned int);
                std::snprintf(nb, sizeof nb, "%llu", v);
                break;
            }
            case 'x':
            case 'X': {
                unsigned long long v = wide64 ? va_arg(args, unsigned long long) : (unsigned long long)va_arg(args, unsigned int);
                std::snprintf(nb, sizeof nb, *p == 'x' ? "%llx" : "%llX", v);
                break;
            }
            case 'f':
            case 'g':
            case 'e': {
                double v = va_arg(args, double);
                // Infinity and NaN are printed as 0; finite values pass unchanged.
                if (!std::isfinite(v) || std::fabs(v) > 1e300) v = std::isfinite(v) ? v : 0.0;
                char f[8] = {'%', '.', '*', (char)*p, 0};
                // The largest double has 309 digits before the point. With a sign, the point and
                // at most 40 decimals that makes 351 characters, which fit in nb.
                std::snprintf(nb, sizeof nb, f, precision < 0 ? 6 : Min(precision, 40), v);
                // Already applied by snprintf; clearing it keeps the integer precision step below
                // from adding zeros to %g and %e.
                precision = -1;
                break;
            }
            case 'c': {
                TCHAR c = (TCHAR)va_arg(args, int);
                // The character goes out directly, and continue passes over the number handling
                // after the switch.
                PutPadded(out, &c, 1, width, left, false);
                continue;
            }
            case 's': {
                const TCHAR* s = va_arg(args, const TCHAR*);
                if (!s) s = u"(null)";
                // The length is taken before the precision cuts it, so the argument must be
                // zero-terminated even for "%.3s".
                INT sl = appStrlen(s);
                if (precision >= 0 && precision < sl) sl = precision;
                INT pad = width > sl ? width - sl : 0;
                if (!left)
                    for (INT i = 0; i < pad; ++i) out.Put(' ');
                for (INT i = 0; i < sl; ++i) out.Put(s[i]);
                if (left)
                    for (INT i = 0; i < pad; ++i) out.Put(' ');
                continue;
            }
            case 0:
                // Stepping back lets the loop's own ++p land on the terminator and not beyond it.
                --p;  // a lone '%' at the end is dropped
                continue;
            default:
                // An unknown specifier is copied out after its percent sign and takes no argument
                // for itself.
                out.Put('%');
                out.Put(*p);
                continue;
        }
        for (len = 0; nb[len] && len < (INT)ARRAY_COUNT(body); ++len) body[len] = (TCHAR)nb[len];
        // Integer precision: at least that many digits.
        if (precision > len && *p != 'f') {
            TCHAR tmp[400];
            // An integer prints to at most 20 characters, so 300 zeros more still fit in the 400
            // places of tmp and body.
            INT z = Min<INT>(precision - len, 300);
            for (INT i = 0; i < z; ++i) tmp[i] = '0';
            for (INT i = 0; i < len; ++i) tmp[z + i] = body[i];
            len += z;
            for (INT i = 0; i < len; ++i) body[i] = tmp[i];
        }
        PutPadded(out, body, len, width, left, zero && !left);
    }
    // The result is the length after the cut, unlike C's snprintf, which answers the length the
    // full text would have had.
    INT written = Min(out.n, out.cap);
    dest[written] = 0;
    return written;
}

INT appSnprintf(TCHAR* dest, INT count, const TCHAR* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    INT n = appVsnprintf(dest, count, fmt, args);
    va_end(args);
    return n;
}

std::string appToUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t c = s[i];
        // A high surrogate followed by a low one forms a single code point: D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. An unpaired surrogate stays as it is and takes
        // the three-byte form below.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        // The value's size picks the number of bytes, each after the first carrying six bits: 0xE9
        // becomes C3 A9.
        if (c < 0x80) out += char(c);
        else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string appToUtf8(const TCHAR* s) { return s ? appToUtf8(std::u16string(s)) : std::string(); }

std::u16string appFromUtf8(const char* s, size_t len) {
    std::u16string out;
    if (!s) return out;
    // The default length means that s is zero-terminated; with an explicit length, zeros inside s
    // are converted like other characters.
    if (len == (size_t)-1) len = std::strlen(s);
    const unsigned char* p = (const unsigned char*)s;
    // Plain ASCII, the usual case, widens in one piece; the rest decodes one sequence at a time.
    size_t i = 0;
    while (i < len && p[i] < 0x80) ++i;
    out.resize(i);
    for (size_t k = 0; k < i; ++k) out[k] = char16_t(p[k]);
    if (i < len) out.reserve(len);
    while (i < len) {
        uint32_t c = p[i];
        // The high bits of the lead byte tell how many bytes follow; -1 marks a byte that cannot
        // start a sequence.
        INT extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= len + (extra == 0)) {
            // A wrong lead byte or a sequence that would run past len gives one U+FFFD and moves
            // on by a single byte, so that decoding picks up again at the very next one.
            if (extra != 0) {
                out += u'\xFFFD';
                ++i;
                continue;
            }
        }
        if (extra > 0) {
            // Keeps only the value bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one,
            // two or three bytes that follow.
            c &= (0x3F >> extra);
            bool bad = false;
            for (INT k = 1; k <= extra; ++k) {
                if (i + k >= len || (p[i + k] & 0xC0) != 0x80) {
                    bad = true;
                    break;
                }
                c = (c << 6) | (p[i + k] & 0x3F);
            }
            if (bad) {
                out += u'\xFFFD';
                ++i;
                continue;
            }
            i += extra;
        }
        ++i;
        if (c >= 0x10000) {
            // Splits the code point into a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits
            // give D83D and lower ten bits DE00.
            c -= 0x10000;
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            out += char16_t(c);
        }
    }
    return out;
}
