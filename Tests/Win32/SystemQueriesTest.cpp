/*
 * Checks the simulated answers to system queries: Windows version, locale, registry, file
 * versions, message boxes and the tick count. Each test first stores values through the Win32Set
 * functions, Win32SystemSettings or the fake clock, and then reads them back through the ordinary
 * Win32 calls. Size handling gets much of the attention, because the calls differ in whether they
 * count bytes or characters and in what they do with a buffer that is too small.
 */
#include "Win32TestFixture.h"

#include "AppTime.h"

#include <cstring>

namespace {

TEST_F(Win32Test, VersionRecordsFollowTheSettings) {
    OSVERSIONINFOA a{};
    a.dwOSVersionInfoSize = sizeof(a);
    ASSERT_TRUE(GetVersionExA(&a));
    EXPECT_EQ(a.dwPlatformId, (DWORD)VER_PLATFORM_WIN32_NT);
    EXPECT_EQ(a.dwMajorVersion, 5u);
    EXPECT_EQ(a.dwMinorVersion, 1u);
    // The settings are read at each query, so this change shows in the next call, although the one
    // before answered 5.1.
    Win32SystemSettings().PlatformId = VER_PLATFORM_WIN32_WINDOWS;
    Win32SystemSettings().MajorVersion = 4;
    Win32SystemSettings().MinorVersion = 0;
    OSVERSIONINFOW w{};
    w.dwOSVersionInfoSize = sizeof(w);
    ASSERT_TRUE(GetVersionExW(&w));
    EXPECT_EQ(w.dwPlatformId, (DWORD)VER_PLATFORM_WIN32_WINDOWS);
    EXPECT_EQ(w.dwMajorVersion, 4u);
    // The service pack text is a setting of its own and stays the same when the version numbers
    // change.
    EXPECT_EQ(std::u16string(w.szCSDVersion), u"Service Pack 2");
    OSVERSIONINFOW tooSmall{};
    // 20 bytes cover the five DWORDs but not the service pack text. The call goes by this field,
    // so it must be filled in before every query.
    tooSmall.dwOSVersionInfoSize = 20;
    EXPECT_FALSE(GetVersionExW(&tooSmall));
    EXPECT_FALSE(GetVersionExA(nullptr));

    SYSTEM_INFO si;
    Win32SystemSettings().ProcessorArchitecture = PROCESSOR_ARCHITECTURE_ALPHA;
    GetSystemInfo(&si);
    EXPECT_EQ(si.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_ALPHA);
    EXPECT_EQ(GetUserDefaultLCID(), 0x0412u);
    EXPECT_EQ(GetUserDefaultLangID(), 0x0412);
}

struct FLocaleCase {
    LCID Locale;
    const char* CodePage;
};

TEST_F(Win32Test, AnsiCodePageOfEachLayoutLanguage) {
    // LOCALE_USER_DEFAULT resolves to the user's locale, 0x0412 by default, and so gives the same
    // page as the first entry.
    const FLocaleCase cases[] = {{0x0412, "949"}, {0x0411, "932"}, {0x0404, "950"}, {0x0804, "936"},
                                 {0x041E, "874"}, {0x0409, "1252"}, {LOCALE_USER_DEFAULT, "949"}};
    for (const FLocaleCase& c : cases) {
        char buf[10];
        INT n = GetLocaleInfoA(c.Locale, LOCALE_IDEFAULTANSICODEPAGE, buf, sizeof(buf));
        // The returned count includes the terminating zero: "949" gives 4 and "1252" gives 5.
        EXPECT_EQ(n, (INT)std::strlen(c.CodePage) + 1) << c.Locale;
        EXPECT_STREQ(buf, c.CodePage);
    }
    char small[3];
    // "1252" does not fit into three bytes; the call fails with 0 and does not shorten it.
    EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_IDEFAULTANSICODEPAGE, small, sizeof(small)), 0);
    EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_IDEFAULTANSICODEPAGE, nullptr, 0), 5);
    EXPECT_EQ(GetLocaleInfoA(0x0425, LOCALE_IDEFAULTANSICODEPAGE, small, sizeof(small)), 0);  // unknown
    Win32SystemSettings().SetLocaleValue(0x0425, LOCALE_IDEFAULTANSICODEPAGE, "1257");
    char buf[10];
    // LOCALE_NOUSEROVERRIDE is an option bit and not part of the value's identity, so the entry
    // stored without it is found.
    EXPECT_EQ(GetLocaleInfoA(0x0425, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_NOUSEROVERRIDE, buf, sizeof(buf)), 5);
    EXPECT_EQ(GetACP(), 949u);
}

TEST_F(Win32Test, RegistryValuesReadInBothForms) {
    const TCHAR* path = u"SOFTWARE\\Classes\\CLSID\\{0000}\\LocalServer32";
    // The empty name stands for the key's default value, which the queries below reach both with
    // null and with an empty name.
    Win32SetRegistryString(HKEY_LOCAL_MACHINE, path, u"", u"\"C:\\Program Files\\Chat\\chat.exe\"");
    Win32SetRegistryDword(HKEY_LOCAL_MACHINE, path, u"Count", 7);

    HKEY key = nullptr;
    // Key paths are matched without regard to case, and so are value names, as "count" shows
    // further down.
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"software\\classes\\clsid\\{0000}\\LocalServer32", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = 0, size = 0;
    ASSERT_EQ(RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, (DWORD)REG_SZ);
    EXPECT_EQ(size, 33u * 2u);  // 32 characters and the zero
    TCHAR text[64];
    DWORD small = 8;
    EXPECT_EQ(RegQueryValueExW(key, u"", nullptr, &type, (LPBYTE)text, &small), ERROR_MORE_DATA);
    // ERROR_MORE_DATA sets the size to the 66 bytes needed, so a caller can allocate that much and
    // ask again.
    EXPECT_EQ(small, size);
    DWORD room = sizeof(text);
    ASSERT_EQ(RegQueryValueExW(key, u"", nullptr, &type, (LPBYTE)text, &room), ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(text), u"\"C:\\Program Files\\Chat\\chat.exe\"");
    DWORD count = 0, countSize = sizeof(count);
    EXPECT_EQ(RegQueryValueExW(key, u"count", nullptr, &type, (LPBYTE)&count, &countSize), ERROR_SUCCESS);
    EXPECT_EQ(type, (DWORD)REG_DWORD);
    EXPECT_EQ(count, 7u);
    EXPECT_EQ(RegQueryValueExW(key, u"Other", nullptr, &type, (LPBYTE)&count, &countSize), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The variable still holds the old value after closing, and both a second close and a query
    // refuse it.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueExW(key, u"", nullptr, &type, nullptr, &size), ERROR_INVALID_HANDLE);

    // The narrow form: a parent key opens, the text comes in the ANSI code page.
    HKEY parent = nullptr, child = nullptr;
    // Only the full path was stored, yet its parent can be opened, and a child path can then be
    // opened relative to that handle.
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes", 0, KEY_READ, &parent), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(parent, "CLSID\\{0000}\\LocalServer32", 0, KEY_READ, &child), ERROR_SUCCESS);
    char narrow[64];
    DWORD narrowSize = sizeof(narrow);
    ASSERT_EQ(RegQueryValueExA(child, nullptr, nullptr, &type, (LPBYTE)narrow, &narrowSize), ERROR_SUCCESS);
    // The narrow form counts one byte for each of these characters: 32 and the zero, against 66
    // bytes in the wide form.
    EXPECT_EQ(narrowSize, 33u);
    EXPECT_STREQ(narrow, "\"C:\\Program Files\\Chat\\chat.exe\"");
    RegCloseKey(child);
    RegCloseKey(parent);
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Nothing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // A failed open sets the handle to null, so the stale value from above is gone.
    EXPECT_EQ(key, nullptr);
    // Each root has its own keys: a path stored under HKEY_LOCAL_MACHINE does not exist here.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\Classes", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(Win32Test, FileVersionsComeFromTheSettings) {
    Win32SetFileVersion(u"TINTLGNT.IME", 0x00050001, 0x00020003);
    Win32SetFileVersion(u"C:/Program Files/Chat/chat.exe", 0x00060002, 0x000000CD);
    struct {
        const char* Path;
        DWORD MS;
        DWORD LS;
    } cases[] = {{"tintlgnt.ime", 0x00050001, 0x00020003},
                 {"C:\\WINDOWS\\system32\\TINTLGNT.IME", 0x00050001, 0x00020003},
                 {"c:\\program files\\chat\\CHAT.EXE", 0x00060002, 0x000000CD}};
    for (auto& c : cases) {
        // The handle starts at 1 so that the check for 0 proves the call wrote it.
        DWORD handle = 1;
        DWORD size = GetFileVersionInfoSizeA(c.Path, &handle);
        ASSERT_GT(size, 0u) << c.Path;
        EXPECT_EQ(handle, 0u);
        std::vector<BYTE> block(size);
        ASSERT_TRUE(GetFileVersionInfoA(c.Path, 0, size, block.data()));
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT len = 0;
        // The result points into the block and is not a copy, so the block must live as long as
        // fixed is used.
        ASSERT_TRUE(VerQueryValueA(block.data(), "\\", (LPVOID*)&fixed, &len));
        EXPECT_EQ(len, sizeof(VS_FIXEDFILEINFO));
        EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
        EXPECT_EQ(fixed->dwFileVersionMS, c.MS) << c.Path;
        EXPECT_EQ(fixed->dwFileVersionLS, c.LS);
        // Only the root record is available; string information is refused.
        EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo", (LPVOID*)&fixed, &len));
    }
    // A file without a registered version has size 0, which callers must take as no version before
    // allocating a block.
    EXPECT_EQ(GetFileVersionInfoSizeW(u"other.ime", nullptr), 0u);
    std::vector<BYTE> small(8);
    EXPECT_FALSE(GetFileVersionInfoW(u"TINTLGNT.IME", 0, (DWORD)small.size(), small.data()));
}

TEST_F(Win32Test, MessageBoxIsRecorded) {
    HWND game = Win32GetGameWindow();
    EXPECT_EQ(MessageBoxW(game, u"Out of memory", u"Error", MB_OK | MB_ICONERROR), IDOK);
    // The answer set here applies to the call after it; the one before returned IDOK.
    Win32SetMessageBoxAnswer(IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, u"Quit?", nullptr, MB_YESNO), IDNO);
    const auto& calls = Win32MessageBoxCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Owner, game);
    EXPECT_TRUE(calls[0].Text.Equals(u"Out of memory"));
    EXPECT_TRUE(calls[0].Caption.Equals(u"Error"));
    EXPECT_EQ(calls[0].Type, (UINT)(MB_OK | MB_ICONERROR));
    // A null caption is recorded as empty text.
    EXPECT_TRUE(calls[1].Caption.Equals(u""));
}

TEST_F(Win32Test, TickCountFollowsTheCoreClock) {
    appSetFakeSeconds(12.3456);
    // 12.3456 seconds are 12345.6 milliseconds, and the fraction is cut off, not rounded.
    EXPECT_EQ(GetTickCount(), 12345u);
    appAdvanceFakeSeconds(1.0);
    EXPECT_EQ(GetTickCount(), 13345u);
    // 2^32 milliseconds are 4294967.296 seconds, so half a second more reads as 500. Intervals
    // must be taken as unsigned differences to survive the wrap.
    appSetFakeSeconds(4294967.296 + 0.5);  // the count wraps at 32 bits
    EXPECT_EQ(GetTickCount(), 500u);
    Sleep(1000);
    // Sleep does not move the faked clock; only appAdvanceFakeSeconds and appSetFakeSeconds do so
    // here.
    EXPECT_EQ(GetTickCount(), 500u);
    appClearFakeSeconds();
}

} // namespace
