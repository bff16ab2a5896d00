/*
 * Implements formatting, joining, slicing, searching and trimming on top of the standard UTF-16
 * string. The operations return new strings and leave the source's text unchanged. Slicing clamps
 * out-of-range arguments instead of failing, and Split is built from InStr, Left and Mid.
 */
#include "FString.h"

#include <vector>

FString FString::VPrintf(const TCHAR* fmt, va_list args) {
    // Grow until the whole text fits: the formatter stops at the buffer's end.
    std::vector<TCHAR> buf(256);
    for (;;) {
        va_list copy;
        // A formatting pass uses up its argument list, so each retry needs a fresh copy.
        va_copy(copy, args);
        INT n = appVsnprintf(buf.data(), (INT)buf.size(), fmt, copy);
        va_end(copy);
        // A result that fills the buffer may have been cut: 255 characters in the first 256 are
        // formatted again with 1024. Growth ends at 1 << 24 characters, where the text is taken as
        // it is.
        if (n < (INT)buf.size() - 1 || buf.size() >= (1u << 24)) return FString(buf.data(), n);
        buf.resize(buf.size() * 4);
    }
}

FString FString::Printf(const TCHAR* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FString s = VPrintf(fmt, args);
    va_end(args);
    return s;
}

FString FString::operator*(const FString& s) const {
    FString r = *this;
    if (!r.IsEmpty() && r.m_s.back() != '\\' && r.m_s.back() != '/') r += u"\\";
    r += s;
    return r;
}

FString FString::Left(INT count) const { return FString(m_s.substr(0, (size_t)Clamp(count, 0, Len()))); }
FString FString::LeftChop(INT count) const { return Left(Len() - count); }
FString FString::Right(INT count) const {
    INT n = Clamp(count, 0, Len());
    return FString(m_s.substr((size_t)(Len() - n)));
}
FString FString::Mid(INT start, INT count) const {
    if (start < 0) {
        // A negative start uses up part of the count: Mid(-2, 5) gives the first 3 characters. The
        // default count means "to the end" and is not reduced.
        if (count != 0x7fffffff) count += start;
        start = 0;
    }
    if (start >= Len() || count <= 0) return FString();
    return FString(m_s.substr((size_t)start, (size_t)Min<int64_t>(count, Len() - start)));
}

INT FString::InStr(const FString& sub, UBOOL right) const {
    size_t p = right ? m_s.rfind(sub.m_s) : m_s.find(sub.m_s);
    return p == std::u16string::npos ? INDEX_NONE : (INT)p;
}

INT FString::InStrNoCase(const FString& sub) const {
    const TCHAR* p = appStrfind(**this, *sub);
    return p ? (INT)(p - **this) : INDEX_NONE;
}

// Without a match the outputs stay untouched. "a.b.c" split at "." gives "a" and "b.c", or "a.b"
// and "c" from the right.
UBOOL FString::Split(const FString& sep, FString* left, FString* right, UBOOL fromRight) const {
    INT i = InStr(sep, fromRight);
    if (i == INDEX_NONE) return 0;
    if (left) *left = Left(i);
    if (right) *right = Mid(i + sep.Len());
    return 1;
}

FString FString::Caps() const {
    FString r = *this;
    for (auto& c : r.m_s) c = appToUpper(c);
    return r;
}

FString FString::Locs() const {
    FString r = *this;
    for (auto& c : r.m_s) c = appToLower(c);
    return r;
}

FString FString::Replace(const TCHAR* from, const TCHAR* to) const {
    std::u16string f = from ? from : u"", t = to ? to : u"";
    // An empty pattern would match at the same position forever.
    if (f.empty()) return *this;
    std::u16string r;
    size_t pos = 0;
    for (;;) {
        size_t hit = m_s.find(f, pos);
        if (hit == std::u16string::npos) break;
        r.append(m_s, pos, hit - pos);
        r += t;
        // Resuming behind the match keeps inserted text from being searched again: "aaa" with "aa"
        // replaced by "b" gives "ba".
        pos = hit + f.size();
    }
    r.append(m_s, pos, std::u16string::npos);
    return FString(std::move(r));
}

FString FString::Trim() const {
    size_t i = 0;
    while (i < m_s.size() && appIsSpace(m_s[i])) ++i;
    return FString(m_s.substr(i));
}

FString FString::TrimTrailing() const {
    size_t n = m_s.size();
    while (n && appIsSpace(m_s[n - 1])) --n;
    return FString(m_s.substr(0, n));
}
