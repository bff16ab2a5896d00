/*
 * Converts texts between UTF-16 and the client's code pages through iconv. appWideToMultiByte and
 * appMultiByteToWide look up the charset, let Convert fill a temporary string and then copy it to
 * the caller, or just answer the needed size when destSize is 0. The FString helpers call them
 * twice, first to measure and then to fill. The current ANSI page is shared by the process, the
 * last error belongs to each thread, and the converters are used under the cache's lock.
 */
#include "CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace {

struct FCodePageName {
    INT CodePage;
    const char* Charset;
};

// The code pages the client can run in, with the converter's name of each.
const FCodePageName GCodePageNames[] = {
    {874, "CP874"},  {932, "CP932"},  {936, "CP936"},   {949, "CP949"},
    {950, "CP950"},  {1252, "CP1252"}, {65001, "UTF-8"},
};

// The byte order is named so that iconv writes no byte order mark; it must agree with the
// low-byte-first packing in the two conversion functions.
const char* const GWideCharset = "UTF-16LE";

INT GAnsiCodePage = 949;
thread_local ECodePageError GLastError = CPE_None;

const char* CharsetOf(INT codePage) {
    // The symbolic pages follow whatever page appSetAnsiCodePage chose last.
    if (codePage == CP_ANSI_DEFAULT || codePage == CP_OEM_DEFAULT || codePage == CP_THREAD_ANSI) codePage = GAnsiCodePage;
    for (const FCodePageName& n : GCodePageNames)
        if (n.CodePage == codePage) return n.Charset;
    return nullptr;
}

// Converters are opened once per direction and kept until the process ends. A converter keeps
// state while it works, so one conversion at a time uses the cache.
struct FConverterCache {
    std::mutex Lock;
    std::map<std::pair<std::string, std::string>, iconv_t> Open;
    ~FConverterCache() {
        // A failed open is kept in the map as -1, which must not reach iconv_close.
        for (auto& kv : Open)
            if (kv.second != (iconv_t)-1) iconv_close(kv.second);
    }
};

FConverterCache& Converters() {
    static FConverterCache cache;
    return cache;
}

// Call with the cache locked.
iconv_t Converter(const char* to, const char* from) {
    auto& open = Converters().Open;
    auto key = std::make_pair(std::string(to), std::string(from));
    auto it = open.find(key);
    if (it != open.end()) return it->second;
    iconv_t cd = iconv_open(to, from);
    // Failures are stored too, so a pair that iconv does not know is not tried again.
    open.emplace(key, cd);
    return cd;
}

// Converts in to the charset "to". An input unit that cannot be converted is skipped
// (skipUnit bytes) and replaced by the replacement bytes. Answers false when no converter exists.
bool Convert(const char* to, const char* from, const char* in, size_t inLen, size_t skipUnit,
             const std::string& replacement, std::string& out) {
    std::lock_guard<std::mutex> hold(Converters().Lock);
    iconv_t cd = Converter(to, from);
    if (cd == (iconv_t)-1) return false;
    // Clears any shift state that the previous use of this cached converter left behind.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.clear();
    char buffer[1024];
    char* inPtr = const_cast<char*>(in);
    size_t inLeft = inLen;
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof(buffer);
        size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Appended before r is examined, since iconv may have converted part of the input before
        // it stopped.
        out.append(buffer, sizeof(buffer) - outLeft);
        if (r != (size_t)-1) continue;
        // A full buffer is no error: inPtr has already advanced, and the next round goes on with
        // an empty buffer.
        if (errno == E2BIG) continue;
        // EILSEQ (not convertible) or EINVAL (incomplete at the end): replace one unit.
        size_t skip = Min(skipUnit, inLeft);
        inPtr += skip;
        inLeft -= skip;
        out += replacement;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // A call without input writes out what a stateful charset needs to return to its initial
    // state.
    char* outPtr = buffer;
    size_t outLeft = sizeof(buffer);
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, sizeof(buffer) - outLeft);
    return true;
}

INT Fail(ECodePageError e) {
    GLastError = e;
    return 0;
}

}  // namespace

UBOOL appSetAnsiCodePage(INT codePage) {
    for (const FCodePageName& n : GCodePageNames)
        if (n.CodePage == codePage) {
            // Only pages in the table are accepted; for others the current page stays as it was.
            GAnsiCodePage = codePage;
            return 1;
        }
    return 0;
}

INT appGetAnsiCodePage() { return GAnsiCodePage; }

UBOOL appIsValidCodePage(INT codePage) { return CharsetOf(codePage) != nullptr; }

ECodePageError appCodePageLastError() { return GLastError; }

INT appWideToMultiByte(INT codePage, const TCHAR* src, INT srcLen, char* dest, INT destSize) {
    const char* charset = CharsetOf(codePage);
    if (!charset || !src || srcLen == 0 || srcLen < -1 || destSize < 0 || (destSize > 0 && !dest))
        return Fail(CPE_InvalidParameter);
    // With -1 the terminator is converted and counted as well; with an explicit length the result
    // has no zero added.
    size_t units = srcLen == -1 ? (size_t)appStrlen(src) + 1 : (size_t)srcLen;
    std::string in;
    in.resize(units * 2);
    for (size_t i = 0; i < units; ++i) {
        in[2 * i] = char(src[i] & 0xFF);
        in[2 * i + 1] = char(src[i] >> 8);
    }
    // The system writes U+FFFD for what UTF-8 cannot take (a lone surrogate), '?' elsewhere.
    std::string replacement = std::strcmp(charset, "UTF-8") == 0 ? std::string("\xEF\xBF\xBD") : std::string("?");
    std::string out;
    if (!Convert(charset, GWideCharset, in.data(), in.size(), 2, replacement, out)) return Fail(CPE_InvalidParameter);
    if (out.empty()) return Fail(CPE_InvalidParameter);
    if (destSize == 0) {
        GLastError = CPE_None;
        return (INT)out.size();
    }
    if (out.size() > (size_t)destSize) {
        // The bytes that fit are still written, although the call answers 0; the cut may fall
        // inside a multi-byte character.
        std::memcpy(dest, out.data(), (size_t)destSize);
        return Fail(CPE_InsufficientBuffer);
    }
    std::memcpy(dest, out.data(), out.size());
    GLastError = CPE_None;
    return (INT)out.size();
}

INT appMultiByteToWide(INT codePage, const char* src, INT srcLen, TCHAR* dest, INT destSize) {
    const char* charset = CharsetOf(codePage);
    if (!charset || !src || srcLen == 0 || srcLen < -1 || destSize < 0 || (destSize > 0 && !dest))
        return Fail(CPE_InvalidParameter);
    size_t bytes = srcLen == -1 ? std::strlen(src) + 1 : (size_t)srcLen;
    std::string out;
    // Input is skipped byte by byte here, and the replacement is U+FFFD with its low byte first,
    // like the rest of the output.
    if (!Convert(GWideCharset, charset, src, bytes, 1, std::string("\xFD\xFF", 2), out)) return Fail(CPE_InvalidParameter);
    INT units = (INT)(out.size() / 2);
    if (units == 0) return Fail(CPE_InvalidParameter);
    if (destSize == 0) {
        GLastError = CPE_None;
        return units;
    }
    // As in the other direction, a short dest receives the characters that fit before the call
    // fails.
    INT n = Min(units, destSize);
    // The BYTE casts keep a char above 0x7F from being sign-extended into the other half of the
    // character.
    for (INT i = 0; i < n; ++i)
        dest[i] = TCHAR((BYTE)out[(size_t)(2 * i)] | ((BYTE)out[(size_t)(2 * i + 1)] << 8));
    if (units > destSize) return Fail(CPE_InsufficientBuffer);
    GLastError = CPE_None;
    return units;
}

std::string appToMultiByte(INT codePage, const FString& s) {
    if (s.IsEmpty()) return std::string();
    // Passing the length and not -1 keeps the terminator out of the result. If the conversion
    // fails, n is 0 and the answer is an empty string.
    INT n = appWideToMultiByte(codePage, *s, s.Len(), nullptr, 0);
    std::string out((size_t)n, '\0');
    if (n > 0) appWideToMultiByte(codePage, *s, s.Len(), out.data(), n);
    return out;
}

FString appFromMultiByte(INT codePage, const char* s, INT len) {
    if (!s) return FString();
    if (len < 0) len = (INT)std::strlen(s);
    if (len == 0) return FString();
    INT n = appMultiByteToWide(codePage, s, len, nullptr, 0);
    std::u16string out((size_t)n, u'\0');
    if (n > 0) appMultiByteToWide(codePage, s, len, out.data(), n);
    return FString(std::move(out));
}

std::string appToAnsi(const TCHAR* s) { return appToMultiByte(CP_ANSI_DEFAULT, FString(s)); }
std::string appToAnsi(const FString& s) { return appToMultiByte(CP_ANSI_DEFAULT, s); }
FString appFromAnsi(const char* s, INT len) { return appFromMultiByte(CP_ANSI_DEFAULT, s, len); }
// Converts the whole text just to count its bytes, so a caller that needs the bytes too is better
// served by appToAnsi.
INT appAnsiByteCount(const FString& s) { return (INT)appToAnsi(s).size(); }

void appResetCodePages() {
    // The same page as the initial value above; the two must be changed together. Open converters
    // stay cached.
    GAnsiCodePage = 949;
    GLastError = CPE_None;
}
