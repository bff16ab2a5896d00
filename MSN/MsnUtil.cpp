/*
 * Describes the client and its machine for sign-in, converts and escapes texts, orders contact
 * names and cuts text to pixel widths. The functions share no state, so none has to be called
 * before another. The raw conversions write into buffers that the caller must size by the class's
 * capacities, while the FString forms of the URL functions bring their own. Some functions build
 * on others: the name order ends in the comparison of lowered names, wrapping calls the line
 * fitter once per line, and the messenger version comes from a registry path handed to the file
 * version reader.
 */
#include "MsnUtil.h"

#include "CodePages.h"
#include "FConfigCache.h"
#include "FileVersion.h"
#include "KtGDevice.h"
#include "KModuleState.h"
#include "KtSize.h"
#include "OutputDevice.h"
#include "Registry.h"
#include "SystemInfo.h"
#include "UCanvas.h"
#include "UQxFont.h"
#include "UrlCanonical.h"
#include "WinInet.h"

#include <cstring>

namespace {

// The languages whose id the sign-in sends as it is.
const WORD KnownLanguages[] = {0x0401, 0x0404, 0x0405, 0x0406, 0x0407, 0x0408, 0x0409, 0x040B, 0x040C,
                               0x040D, 0x040E, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416,
                               0x0419, 0x041B, 0x041D, 0x041F, 0x0424, 0x0804, 0x0816, 0x0C0A};

// Indexed by dwPlatformId, so the order is fixed: 0, 1 and 2 are the system's values for these
// three platforms.
const TCHAR* const PlatformNames[] = {u"win32", u"win", u"winnt"};
// Indexed by wProcessorArchitecture from 0 to 3; a 64-bit process on x64 reports 9, which lies
// past the end and becomes "unknown".
const TCHAR* const ProcessorNames[] = {u"i386", u"mips", u"alpha", u"ppc"};

// Escape unsafe characters and "%", keep the path as it is.
constexpr DWORD EncodeFlags = 0x28001000;
// Decode escapes, escape nothing.
constexpr DWORD DecodeFlags = 0x30000000;

const TCHAR* const MessengerClassKey =
    u"SOFTWARE\\Classes\\CLSID\\{F81CD990-910B-4bbf-9CB3-6A77F3D697B3}\\LocalServer32";
// In bytes, as the registry call counts: 520 bytes are 260 UTF-16 units.
constexpr DWORD MaxRegistryPathBytes = 520;

constexpr INT EllipsisReserveOfLastLine = 12;

} // namespace

FString Util::GetLanguageID()
{
    // The low word of the locale id is the language id; the sort order above it is dropped, so
    // 0x00010407 gives 0x0407, which is in the table and is sent as "0x0407".
    WORD id = (WORD)(GetUserDefaultLCID() & 0xFFFF);
    bool known = false;
    for (WORD k : KnownLanguages) known = known || k == id;
    if (!known) id = id == 0x0C04 ? 0x0404 : 0x0409;
    return FString::Printf(u"0x%04x", (INT)id);
}

FString Util::GetOSType()
{
    OSVERSIONINFOA info;
    std::memset(&info, 0, sizeof(info));
    // The call reads this size to learn which structure it was given and fails when it is not set.
    info.dwOSVersionInfoSize = sizeof(info);
    if (!GetVersionExA(&info) || info.dwPlatformId >= ARRAY_COUNT(PlatformNames)) return FString(u"unknown");
    return FString(PlatformNames[info.dwPlatformId]);
}

FString Util::GetOSVersion()
{
    OSVERSIONINFOA info;
    std::memset(&info, 0, sizeof(info));
    info.dwOSVersionInfoSize = sizeof(info);
    // The result is not tested: the structure was zeroed, so a failed call gives "0.0".
    GetVersionExA(&info);
    return FString::Printf(u"%d.%d", (INT)info.dwMajorVersion, (INT)info.dwMinorVersion);
}

FString Util::GetCPUType()
{
    SYSTEM_INFO info;
    std::memset(&info, 0, sizeof(info));
    GetSystemInfo(&info);
    if (info.wProcessorArchitecture >= ARRAY_COUNT(ProcessorNames)) return FString(u"unknown");
    return FString(ProcessorNames[info.wProcessorArchitecture]);
}

INT Util::WideToUtf8(const TCHAR* text, ANSICHAR* buffer)
{
    // The length -1 makes the call convert the terminating zero too and count it: "ab" answers 3.
    return WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, ConvertCapacity, nullptr, nullptr);
}

INT Util::Utf8ToWide(const ANSICHAR* bytes, TCHAR* buffer)
{
    // The terminator is left out of the length, so "ab" answers 2 and no zero is written. An empty
    // text has length 0, which the system call refuses, so it answers 0 just as a failure does.
    const INT length = (INT)strnlen(bytes, ConvertCapacity);
    return MultiByteToWideChar(CP_UTF8, 0, bytes, length, buffer, ConvertCapacity);
}

INT Util::WideToAnsi(const TCHAR* text, ANSICHAR* buffer)
{
    return WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, ConvertCapacity, nullptr, nullptr);
}

INT Util::AnsiToWide(const ANSICHAR* bytes, TCHAR* buffer)
{
    return MultiByteToWideChar(CP_ACP, 0, bytes, -1, buffer, ConvertCapacity);
}

UBOOL Util::EncodeUrl(const TCHAR* text, TCHAR* buffer)
{
    // Goes in as the buffer's capacity in characters, the terminating zero included; the call
    // overwrites it with the length.
    DWORD size = UrlCapacity;
    return UrlCanonicalizeW(text, buffer, &size, EncodeFlags) == S_OK;
}

UBOOL Util::DecodeUrl(const TCHAR* text, TCHAR* buffer)
{
    DWORD size = UrlCapacity;
    return InternetCanonicalizeUrlW(text, buffer, &size, DecodeFlags);
}

FString Util::EncodeUrl(const FString& text)
{
    // Zeroed because the raw DecodeUrl expects it. Whatever makes the call fail, the original text
    // is returned and not the buffer.
    TCHAR buffer[UrlCapacity] = {};
    if (EncodeUrl(*text, buffer)) return FString(buffer);
    GWarn->Logf(u"Messenger: a text of %d characters is too long to escape; it is kept as it is", text.Len());
    return text;
}

FString Util::DecodeUrl(const FString& text)
{
    TCHAR buffer[UrlCapacity] = {};
    if (DecodeUrl(*text, buffer)) return FString(buffer);
    debugf(u"Messenger: a text of %d characters is too long to decode; it is kept as it is", text.Len());
    return text;
}

UBOOL Util::IsAlphabet(TCHAR c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

INT Util::MsnStrcmp(const FString& a, const FString& b)
{
    return MsnCompareLowered(a.Locs(), b.Locs());
}

INT Util::MsnCompareLowered(const FString& la, const FString& lb)
{
    const INT shorter = Min(la.Len(), lb.Len());
    for (INT i = 0; i < shorter; ++i) {
        // Being a letter is compared before the code value: U+AC00 against "a" answers -1 although
        // its code is higher. Codes decide only between two letters or two non-letters, and length
        // only when the shorter name is used up, so "ab" comes before "abc".
        const TCHAR ca = la[i];
        const TCHAR cb = lb[i];
        const UBOOL letterA = IsAlphabet(ca);
        const UBOOL letterB = IsAlphabet(cb);
        if (!letterA && letterB) return -1;
        if (letterA && !letterB) return 1;
        if (ca != cb) return (INT)ca - (INT)cb;
    }
    if (la.Len() == lb.Len()) return 0;
    return la.Len() > lb.Len() ? 1 : -1;
}

INT Util::MsnCompareFriend(const FString& nameA, INT onlineA, const FString& nameB, INT onlineB)
{
    if (onlineA && !onlineB) return -1;
    if (onlineB && !onlineA) return 1;
    return MsnStrcmp(nameA, nameB);
}

void Util::ReplaceString(FString& text, const FString& from, const FString& to)
{
    // An empty from would match at every position without moving i forward, and the loop would not
    // end.
    if (from.Len() == 0 || text.Len() == 0) return;
    FString result;
    INT i = 0;
    while (i < text.Len()) {
        if (text.Mid(i, from.Len()).Equals(from)) {
            // The replacement goes to a separate result and is not scanned again, so replacing "a"
            // by "aa" ends. The text is assigned only after the loop.
            result += to;
            i += from.Len();
        } else {
            result += text[i];
            ++i;
        }
    }
    text = result;
}

INT Util::FitTextLine(const TCHAR* source, FString& destination, INT width, INT reserve)
{
    guard(Util::FitTextLine);
    destination = FString();
    if (!source) return 0;
    const INT length = appStrlen(source);
    KtSize whole;
    KtGDevice::GetTextSize(whole, source);
    // A text that fits as a whole is copied at once, without reserve or dots, even when a reserve
    // was asked for.
    if (whole.width <= width) {
        destination = FString(source);
        return length;
    }
    UCanvas* canvas = KModule().Canvas;
    UQxFont* font = canvas ? canvas->GetFont(0) : nullptr;
    INT consumed = 0;
    INT sum = 0;
    while (consumed < length) {
        const TCHAR c = source[consumed];
        if (c == u'\n') {
            destination += c;
            ++consumed;
            break;
        }
        const FQxGlyph* glyph = font ? font->LookupGlyph(c) : nullptr;
        if (!glyph) {
            ++consumed;
            continue;
        }
        sum += glyph->Width;
        // The character that would pass the limit is not consumed, so the next line starts with
        // it. With width 128, reserve 12 and glyphs 8 wide the limit is 116: 14 characters make
        // 112, the 15th would make 120 and ends the line.
        if (sum > width - reserve) break;
        destination += c;
        ++consumed;
    }
    if (reserve > 0) destination += u"...";
    return consumed;
    unguard;
}

void Util::WrapText(const TCHAR* source, FString& destination, INT width, INT height)
{
    guard(Util::WrapText);
    if (!source) return;
    KtSize text;
    KtGDevice::GetTextSize(text, source, width, 0, 1);
    KtSize line;
    KtGDevice::GetCharSize(line, u'A');
    // Without a measured line height the divisions below would divide by zero.
    if (line.height <= 0) return;
    // The smaller of the lines the text needs and the lines that fit: 60 pixels of text in a
    // height of 40 with lines of 12 gives min(5, 3) = 3. Only the last of them gets the reserve.
    const INT lines = Min((INT)text.height / (INT)line.height, height / (INT)line.height);
    const INT length = appStrlen(source);
    INT position = 0;
    for (INT i = 0; i < lines && position < length; ++i) {
        FString part;
        position += FitTextLine(source + position, part, width, i == lines - 1 ? EllipsisReserveOfLastLine : 0);
        destination += part;
    }
    unguard;
}

// Both results are zeroed first, so each early return leaves them at 0. The version block is a
// local buffer and the fixed info points into it, so the numbers are copied out before returning.
UBOOL Util::GetFileVersion(const TCHAR* path, DWORD* high, DWORD* low)
{
    *high = 0;
    *low = 0;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &handle);
    if (size == 0) return FALSE;
    TArray<BYTE> block((INT)size);
    if (!GetFileVersionInfoW(path, handle, size, block.GetData())) return FALSE;
    LPVOID fixed = nullptr;
    UINT fixedLength = 0;
    if (!VerQueryValueW(block.GetData(), u"\\", &fixed, &fixedLength) || !fixed ||
        fixedLength < sizeof(VS_FIXEDFILEINFO))
        return FALSE;
    const VS_FIXEDFILEINFO* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    *high = info->dwFileVersionMS;
    *low = info->dwFileVersionLS;
    return TRUE;
}

UBOOL Util::GetInstalledMessengerVersion(FString& out)
{
    guard(Util::GetInstalledMessengerVersion);
    FString version;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, MessengerClassKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        // One unit longer than the size passed to the query, and zeroed, so the path ends in a
        // zero even when the stored value has none.
        TCHAR path[MaxRegistryPathBytes / sizeof(TCHAR) + 1] = {};
        DWORD type = 0;
        DWORD size = MaxRegistryPathBytes;
        if (RegQueryValueExW(key, u"", nullptr, &type, reinterpret_cast<LPBYTE>(path), &size) == ERROR_SUCCESS &&
            type == REG_SZ && path[0]) {
            FString file(path);
            // A registered path may stand in quotes, which the file functions do not accept as
            // part of a name.
            if (file.Len() > 0 && file[0] == u'"') file = file.Mid(1);
            if (file.Len() > 0 && file[file.Len() - 1] == u'"') file = file.LeftChop(1);
            DWORD high = 0, low = 0;
            if (GetFileVersion(*file, &high, &low))
                version = FString::Printf(u"%d.%d.%d.%d", (INT)(high >> 16), (INT)(high & 0xFFFF), (INT)(low >> 16),
                                          (INT)(low & 0xFFFF));
        }
        RegCloseKey(key);
    }
    // An empty version stands for every way to fail above: no key, no usable path or no version
    // resource.
    if (version.Len() > 0) {
        out = version;
        return TRUE;
    }
    out = FString(u"0.0.0.0");
    return FALSE;
    unguard;
}

const TCHAR* Util::DefaultProductId() { return u"KW0000000000001"; }

const TCHAR* Util::DefaultProductKey() { return u"KWINDOWCLIENTKEY"; }

void Util::GetClientCredentials(FString& productId, FString& productKey)
{
    // The defaults go in first and each key replaces its own value, so one may be configured
    // without the other. An empty entry or a missing configuration leaves the default.
    productId = DefaultProductId();
    productKey = DefaultProductKey();
    FString value;
    if (GConfig && GConfig->GetString(u"Messenger", u"ProductId", value) && value.Len() > 0) productId = value;
    if (GConfig && GConfig->GetString(u"Messenger", u"ProductKey", value) && value.Len() > 0) productKey = value;
}
