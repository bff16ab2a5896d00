// The shell's URL canonicalising (escaping and unescaping; paths are not simplified).
// Characters escaped as unsafe: those below U+0021, U+007F, and " # < > [ \ ] ^ ` { | };
// "%" only when asked. Other characters, non-ASCII ones among them, are kept as they are.
// Unescaping reads each %XX as a byte; bytes that form UTF-8 become their character, any
// other byte the character of its value.
#pragma once

#include "Win32Types.h"

#define S_OK ((HRESULT)0)
#define E_POINTER ((HRESULT)0x80004003u)
#define E_INVALIDARG ((HRESULT)0x80070057u)

#define URL_ESCAPE_PERCENT 0x00001000
#define URL_ESCAPE_SPACES_ONLY 0x04000000
#define URL_DONT_SIMPLIFY 0x08000000
#define URL_NO_META URL_DONT_SIMPLIFY
#define URL_UNESCAPE 0x10000000
#define URL_ESCAPE_UNSAFE 0x20000000

// size: in, the buffer's size in characters; out, the length written without the zero, or
// (E_POINTER, nothing written) the size needed with the zero.
WIN32_API HRESULT UrlCanonicalizeW(LPCWSTR url, LPWSTR out, DWORD* size, DWORD flags);

// The common rule of both canonicalising calls (WinInet's too).
struct FUrlCanonicalRule {
    bool Unescape = false;
    bool EscapeUnsafe = false;
    bool EscapeSpacesOnly = false;
    bool EscapePercent = false;
};
// Writes the canonical form of url into out (size as for UrlCanonicalizeW); answers whether
// it fitted.
bool Win32CanonicalizeUrl(LPCWSTR url, const FUrlCanonicalRule& rule, LPWSTR out, DWORD* size);
