// The messenger's static helpers: the client description sent at sign-in, conversions between
// UTF-16, UTF-8 and the ANSI code page, URL escaping, the name order of the contact lists,
// text fitting for narrow windows, the version of an installed messenger program and the
// client credentials of the challenge answer. None keeps state.
#pragma once

#include "FString.h"
#include "KWindowApi.h"

class KWINDOW_API Util {
public:
    // Capacity of the conversion buffers, in characters or bytes; of the URL buffers, in
    // characters.
    enum : INT { ConvertCapacity = 4160, UrlCapacity = 260 };

    // The user's default language id as "0x%04x", limited to the languages the service knows
    // (0x0C04 becomes 0x0404, any other unknown id 0x0409).
    static FString GetLanguageID();
    // "win32", "win" or "winnt" by the system's platform id; "unknown" for any other.
    static FString GetOSType();
    // "major.minor" of the system's version.
    static FString GetOSVersion();
    // "i386", "mips", "alpha" or "ppc" by the processor architecture; "unknown" for any other.
    static FString GetCPUType();

    // Conversions into the caller's buffer of ConvertCapacity units, the terminating zero
    // included; they answer what the system call answers (0 on failure).
    static INT WideToUtf8(const TCHAR* text, ANSICHAR* buffer);
    // Converts the bytes up to their terminating zero (which is not converted: the caller
    // zero-fills the buffer beforehand).
    static INT Utf8ToWide(const ANSICHAR* bytes, TCHAR* buffer);
    static INT WideToAnsi(const TCHAR* text, ANSICHAR* buffer);
    static INT AnsiToWide(const ANSICHAR* bytes, TCHAR* buffer);

    // Escapes the characters a URL may not hold, "%" among them, into a buffer of
    // UrlCapacity characters; false (the buffer as the call left it) when the result does not
    // fit.
    static UBOOL EncodeUrl(const TCHAR* text, TCHAR* buffer);
    // Decodes the escapes into a zeroed buffer of UrlCapacity characters; false when the
    // result does not fit.
    static UBOOL DecodeUrl(const TCHAR* text, TCHAR* buffer);
    // The same for a whole text: the escaped or decoded form, or the text as it stands when it
    // does not fit (logged), so that nothing is lost.
    static FString EncodeUrl(const FString& text);
    static FString DecodeUrl(const FString& text);

    // "A" to "Z" and "a" to "z" only.
    static UBOOL IsAlphabet(TCHAR c);
    // The order of names: letter case never matters, and at the first difference anything
    // that is not a Latin letter (digits, signs, Hangul) comes before a Latin letter; a proper
    // prefix comes first.
    static INT MsnStrcmp(const FString& a, const FString& b);
    // MsnStrcmp of two names already in lower case.
    static INT MsnCompareLowered(const FString& la, const FString& lb);
    // An online contact before an offline one; else by MsnStrcmp of the names.
    static INT MsnCompareFriend(const FString& nameA, INT onlineA, const FString& nameB, INT onlineB);
    // Replaces every occurrence of from, left to right.
    static void ReplaceString(FString& text, const FString& from, const FString& to);

    // Copies as much of source as fits into width pixels of the canvas's font into destination
    // and answers the characters consumed: a line feed ends the line (copied and consumed), a
    // character without glyph is consumed and dropped, and when cut with a reserve above 0 the
    // line ends in "...".
    static INT FitTextLine(const TCHAR* source, FString& destination, INT width, INT reserve);
    // Appends the lines of source that fit into width x height pixels; the last line shown is
    // cut with "..." when the text goes on.
    static void WrapText(const TCHAR* source, FString& destination, INT width, INT height);

    // The fixed file version of a file; both 0 and false without a version resource.
    static UBOOL GetFileVersion(const TCHAR* path, DWORD* high, DWORD* low);
    // The version ("a.b.c.d") of the messenger program registered on the machine; "0.0.0.0"
    // and false when there is none.
    static UBOOL GetInstalledMessengerVersion(FString& out);

    // The client's product id and product key: keys "ProductId" and "ProductKey" of section
    // "Messenger" of the engine's main configuration file.
    static void GetClientCredentials(FString& productId, FString& productKey);
    static const TCHAR* DefaultProductId();
    static const TCHAR* DefaultProductKey();
};
