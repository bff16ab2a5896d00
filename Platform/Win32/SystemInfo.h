// What the system says about itself (version, processor, user locale, locale values, screen)
// answered from settings that tests and the host may change. The start values describe a
// Korean NT 5.1 system on an x86 processor with a 32-bit desktop of 1024 x 768.
#pragma once

#include "Win32Types.h"

#include <map>
#include <string>

#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2

#define PROCESSOR_ARCHITECTURE_INTEL 0
#define PROCESSOR_ARCHITECTURE_MIPS 1
#define PROCESSOR_ARCHITECTURE_ALPHA 2
#define PROCESSOR_ARCHITECTURE_PPC 3

#define LOCALE_USER_DEFAULT 0x0400
#define LOCALE_SYSTEM_DEFAULT 0x0800
#define LOCALE_NOUSEROVERRIDE 0x80000000
#define LOCALE_IDEFAULTCODEPAGE 0x000B
#define LOCALE_IDEFAULTANSICODEPAGE 0x1004

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
};
struct OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    WCHAR szCSDVersion[128];
};
typedef OSVERSIONINFOA* LPOSVERSIONINFOA;
typedef OSVERSIONINFOW* LPOSVERSIONINFOW;

struct SYSTEM_INFO {
    WORD wProcessorArchitecture;
    WORD wReserved;
    DWORD dwPageSize;
    LPVOID lpMinimumApplicationAddress;
    LPVOID lpMaximumApplicationAddress;
    DWORD_PTR dwActiveProcessorMask;
    DWORD dwNumberOfProcessors;
    DWORD dwProcessorType;
    DWORD dwAllocationGranularity;
    WORD wProcessorLevel;
    WORD wProcessorRevision;
};
typedef SYSTEM_INFO* LPSYSTEM_INFO;

struct WIN32_API FSystemSettings {
    DWORD MajorVersion = 5;
    DWORD MinorVersion = 1;
    DWORD BuildNumber = 2600;
    DWORD PlatformId = VER_PLATFORM_WIN32_NT;
    std::string ServicePack = "Service Pack 2";
    LCID UserLocale = 0x0412;
    WORD ProcessorArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
    DWORD NumberOfProcessors = 1;
    INT DesktopBitsPerPixel = 32;
    INT ScreenWidth = 1024;
    INT ScreenHeight = 768;
    // Locale values by (language id, value type).
    std::map<std::pair<WORD, LCTYPE>, std::string> LocaleValues;

    FSystemSettings();
    void SetLocaleValue(WORD langId, LCTYPE type, const std::string& value) { LocaleValues[{langId, type}] = value; }
};

WIN32_API FSystemSettings& Win32SystemSettings();
void Win32ResetSystemSettings();

// FALSE when dwOSVersionInfoSize is smaller than the record.
WIN32_API BOOL GetVersionExA(LPOSVERSIONINFOA info);
WIN32_API BOOL GetVersionExW(LPOSVERSIONINFOW info);
WIN32_API void GetSystemInfo(LPSYSTEM_INFO info);
WIN32_API LCID GetUserDefaultLCID();
WIN32_API LANGID GetUserDefaultLangID();
// Characters written including the NUL (with bufLen 0 the count needed); 0 for an unknown
// value or a buffer that is too small.
WIN32_API INT GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR buf, INT bufLen);
// The ANSI code page of the core's conversions.
WIN32_API UINT GetACP();

