/*
 * Answers version, processor and locale queries from the single settings object GSystem, which
 * Win32SystemSettings hands out for changing, so an edit shows in the next query. The constructor
 * fills the code page table into LocaleValues, where GetLocaleInfoA looks values up by language
 * and type.
 */
#include "SystemInfo.h"

#include "AppString.h"
#include "CodePage.h"

#include <cstring>

namespace {
// Its constructor reads the table below during start-up. That works because the table holds only
// constants and so is filled before any constructor runs.
FSystemSettings GSystem;

// The default ANSI code page of each language the client runs in.
const struct {
    WORD LangId;
    const char* CodePage;
} AnsiCodePages[] = {
    {0x0409, "1252"}, {0x0412, "949"}, {0x0411, "932"}, {0x0404, "950"},
    {0x0C04, "950"},  {0x0804, "936"}, {0x041E, "874"},
};

template <class INFO, class CH>
BOOL FillVersion(INFO* info)
{
    if (!info || info->dwOSVersionInfoSize < sizeof(INFO)) return FALSE;
    info->dwMajorVersion = GSystem.MajorVersion;
    info->dwMinorVersion = GSystem.MinorVersion;
    info->dwBuildNumber = GSystem.BuildNumber;
    info->dwPlatformId = GSystem.PlatformId;
    const size_t n = Min(GSystem.ServicePack.size(), ARRAY_COUNT(info->szCSDVersion) - 1);
    // The BYTE step stops sign extension where char is signed: 0xE9 becomes 0x00E9 in the wide
    // form, not 0xFFE9.
    for (size_t i = 0; i < n; ++i) info->szCSDVersion[i] = (CH)(BYTE)GSystem.ServicePack[i];
    info->szCSDVersion[n] = 0;
    return TRUE;
}
} // namespace

FSystemSettings::FSystemSettings()
{
    for (auto& e : AnsiCodePages) SetLocaleValue(e.LangId, LOCALE_IDEFAULTANSICODEPAGE, e.CodePage);
}

FSystemSettings& Win32SystemSettings()
{
    return GSystem;
}

void Win32ResetSystemSettings()
{
    // Assigns in place, so references from Win32SystemSettings stay valid and see the start
    // values.
    GSystem = FSystemSettings();
}

BOOL GetVersionExA(LPOSVERSIONINFOA info)
{
    return FillVersion<OSVERSIONINFOA, CHAR>(info);
}

BOOL GetVersionExW(LPOSVERSIONINFOW info)
{
    return FillVersion<OSVERSIONINFOW, WCHAR>(info);
}

void GetSystemInfo(LPSYSTEM_INFO info)
{
    if (!info) return;
    std::memset(info, 0, sizeof(*info));
    info->wProcessorArchitecture = GSystem.ProcessorArchitecture;
    info->dwPageSize = 4096;
    info->dwNumberOfProcessors = GSystem.NumberOfProcessors;
    info->dwActiveProcessorMask = 1;
    info->dwProcessorType = 586;
    info->dwAllocationGranularity = 65536;
    info->wProcessorLevel = 6;
}

LCID GetUserDefaultLCID()
{
    return GSystem.UserLocale;
}

LANGID GetUserDefaultLangID()
{
    return LANGIDFROMLCID(GSystem.UserLocale);
}

INT GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR buf, INT bufLen)
{
    if (bufLen < 0 || (bufLen > 0 && !buf)) return 0;
    if (locale == LOCALE_USER_DEFAULT || locale == LOCALE_SYSTEM_DEFAULT) locale = GSystem.UserLocale;
    // Only the language part of the locale counts, and the override flag is masked off: 0x80001004
    // looks up 0x1004. For 0x0412 that finds "949", which needs 4 bytes; a buffer of 3 gets 0 and
    // stays untouched.
    auto it = GSystem.LocaleValues.find({LANGIDFROMLCID(locale), type & ~(LCTYPE)LOCALE_NOUSEROVERRIDE});
    if (it == GSystem.LocaleValues.end()) return 0;
    const INT needed = (INT)it->second.size() + 1;
    if (bufLen == 0) return needed;
    if (bufLen < needed) return 0;
    std::memcpy(buf, it->second.c_str(), (size_t)needed);
    return needed;
}

UINT GetACP()
{
    return (UINT)appGetAnsiCodePage();
}
