// The engine's string: UTF-16 text. Comparison with == is case-insensitive (ASCII folding), as
// the engine's is; use Equals for an exact comparison.
#pragma once

#include "AppString.h"

#include <functional>
#include <string>

class CORE_API FString {
public:
    FString() = default;
    FString(const TCHAR* s) : m_s(s ? s : u"") {}
    FString(const TCHAR* s, INT len) : m_s(s ? std::u16string(s, (size_t)Max(len, 0)) : std::u16string()) {}
    FString(const std::u16string& s) : m_s(s) {}
    FString(std::u16string&& s) : m_s(std::move(s)) {}
    explicit FString(INT count, TCHAR fill) : m_s((size_t)Max(count, 0), fill) {}

    // Formats with the engine's UTF-16 formatter (see appVsnprintf); the result may be any length.
    static FString Printf(const TCHAR* fmt, ...);
    static FString VPrintf(const TCHAR* fmt, va_list args);
    static FString Chr(TCHAR c) { return FString(&c, 1); }
    static FString FromUtf8(const char* s) { return FString(appFromUtf8(s)); }

    const TCHAR* operator*() const { return m_s.c_str(); }
    INT Len() const { return (INT)m_s.size(); }
    UBOOL IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    TCHAR operator[](INT i) const { return (i >= 0 && i < Len()) ? m_s[(size_t)i] : 0; }
    TCHAR& operator()(INT i) { return m_s[(size_t)i]; }

    FString& operator=(const TCHAR* s) { m_s = s ? s : u""; return *this; }
    FString& operator+=(const TCHAR* s) { if (s) m_s += s; return *this; }
    FString& operator+=(const FString& s) { m_s += s.m_s; return *this; }
    FString& operator+=(TCHAR c) { m_s += c; return *this; }
    FString operator+(const FString& s) const { return FString(m_s + s.m_s); }
    FString operator+(const TCHAR* s) const { return FString(m_s + (s ? s : u"")); }
    friend FString operator+(const TCHAR* a, const FString& b) { return FString(std::u16string(a ? a : u"") + b.m_s); }
    FString& operator*=(const FString& s) { return *this = *this * s; }
    // Joins with one path separator between the two.
    FString operator*(const FString& s) const;

    bool operator==(const FString& o) const { return appStricmp(**this, *o) == 0; }
    bool operator==(const TCHAR* o) const { return appStricmp(**this, o) == 0; }
    bool operator!=(const FString& o) const { return !(*this == o); }
    bool operator!=(const TCHAR* o) const { return !(*this == o); }
    bool operator<(const FString& o) const { return appStricmp(**this, *o) < 0; }
    UBOOL Equals(const FString& o) const { return m_s == o.m_s; }

    FString Left(INT count) const;
    FString LeftChop(INT count) const;
    FString Right(INT count) const;
    FString Mid(INT start, INT count = 0x7fffffff) const;
    // Index of the first (or last) occurrence, case-sensitive; INDEX_NONE when absent.
    INT InStr(const FString& sub, UBOOL right = 0) const;
    // Case-insensitive search.
    INT InStrNoCase(const FString& sub) const;
    UBOOL Split(const FString& sep, FString* left, FString* right, UBOOL fromRight = 0) const;
    FString Caps() const;
    FString Locs() const;
    FString Replace(const TCHAR* from, const TCHAR* to) const;
    FString Trim() const;     // leading blanks removed
    FString TrimTrailing() const;
    UBOOL StartsWith(const FString& s) const { return appStrnicmp(**this, *s, s.Len()) == 0; }
    UBOOL EndsWith(const FString& s) const { return Len() >= s.Len() && appStricmp(*Right(s.Len()), *s) == 0; }

    std::u16string& Std() { return m_s; }
    const std::u16string& Std() const { return m_s; }
    std::string ToUtf8() const { return appToUtf8(m_s); }

private:
    std::u16string m_s;
};

inline INT appStricmp(const FString& a, const FString& b) { return appStricmp(*a, *b); }

// Case-insensitive hash, matching operator==.
struct FStringNoCaseHash {
    size_t operator()(const FString& s) const { return Of(*s, s.Len()); }
    // The hash of the first len characters of text, up to a zero (where the comparison stops).
    static size_t Of(const TCHAR* text, INT len) {
        size_t h = 1469598103934665603ull;
        for (INT i = 0; i < len && text[i]; ++i) h = (h ^ appToUpper(text[i])) * 1099511628211ull;
        return h;
    }
};
