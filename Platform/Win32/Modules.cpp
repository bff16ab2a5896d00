/*
 * Answers module and export look-ups from one handle table filled on demand, without loading a
 * real library. Records made by name have an empty File, which keeps them apart from those made by
 * loading a file. An export look-up goes by the kind of record and reads the settings at the time
 * of the call. Handles stay valid until the reset, since freeing a library removes nothing.
 */
#include "Modules.h"

#include "Imm.h"
#include "ImeSettings.h"
#include "InputContext.h"
#include "OutputDevice.h"
#include "Win32Handles.h"

#include <cstring>
#include <strings.h>

namespace {

struct FModuleRecord {
    FString Name;        // for GetModuleHandleW
    std::string File;    // for LoadLibraryA
    UBOOL IsImm32 = 0;
};

TWin32HandleTable<FModuleRecord> GModules;

// The reading string of the input method's export, from the driver's settings.
UINT StandInGetReadingString(HIMC himc, UINT bufLen, LPWSTR buf, PINT errorIndex, BOOL* vertical, PUINT maxLen)
{
    // An unknown context returns before any output is written.
    if (!Win32FindInputContext(himc)) return 0;
    const FImeSettings& s = Win32ImeSettings();
    if (errorIndex) *errorIndex = s.ReadingErrorIndex;
    if (vertical) *vertical = s.ReadingVertical;
    if (maxLen) *maxLen = s.ReadingMaxLength;
    const UINT len = (UINT)s.ReadingString.Len();
    // A size query still fills the optional outputs above. The length is in characters.
    if (bufLen == 0 || !buf) return len;
    // No NUL is added: a string of 5 with room for 3 copies 3 and returns 3.
    const UINT n = Min(len, bufLen);
    std::memcpy(buf, *s.ReadingString, n * sizeof(TCHAR));
    return n;
}

// The last component of a path ("C:\\x\\imm32.dll" -> "imm32.dll").
const char* BaseName(const char* path)
{
    const char* base = path;
    // Each separator moves the start just past it, so a path ending in one gives an empty name.
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/') base = p + 1;
    return base;
}

HMODULE FindOrAddFile(const char* file, UBOOL isImm32)
{
    HMODULE found = nullptr;
    GModules.ForEach([&](UPTRINT h, const FModuleRecord& m) {
        // Loading a file again, in any letter case, finds the first record and returns the same
        // handle.
        if (!m.File.empty() && strcasecmp(m.File.c_str(), file) == 0) found = (HMODULE)h;
    });
    if (found) return found;
    auto record = std::make_unique<FModuleRecord>();
    record->File = file;
    record->IsImm32 = isImm32;
    return (HMODULE)GModules.Add(std::move(record));
}

struct FExport {
    const char* Name;
    FARPROC Function;
};

const FExport Imm32Exports[] = {
    {"ImmLockIMC", (FARPROC)&ImmLockIMC},
    {"ImmUnlockIMC", (FARPROC)&ImmUnlockIMC},
    {"ImmLockIMCC", (FARPROC)&ImmLockIMCC},
    {"ImmUnlockIMCC", (FARPROC)&ImmUnlockIMCC},
};

} // namespace

HMODULE GetModuleHandleW(LPCWSTR name)
{
    // Null and the empty string become the same key, so both get the program's own handle.
    const FString wanted = name ? name : u"";
    HMODULE found = nullptr;
    GModules.ForEach([&](UPTRINT h, const FModuleRecord& m) {
        if (m.File.empty() && m.Name == wanted) found = (HMODULE)h;
    });
    if (found) return found;
    auto record = std::make_unique<FModuleRecord>();
    record->Name = wanted;
    return (HMODULE)GModules.Add(std::move(record));
}

HMODULE LoadLibraryA(LPCSTR fileName)
{
    if (!fileName || !*fileName) return nullptr;
    const char* base = BaseName(fileName);
    // Only the last path component counts here, so imm32.dll from any folder is one module. Layout
    // files are looked up with the path as given.
    if (strcasecmp(base, "imm32.dll") == 0) return FindOrAddFile("imm32.dll", 1);
    if (Win32ImeSettings().FindLayoutByFile(fileName)) return FindOrAddFile(fileName, 0);
    debugf(NAME_Warning, u"LoadLibrary: no library \"%s\"", *FString::FromUtf8(fileName));
    return nullptr;
}

BOOL FreeLibrary(HMODULE module)
{
    // Only tells whether the handle is known. The record stays, so a later load returns the same
    // handle.
    return GModules.Find(module) != nullptr;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    const FModuleRecord* m = GModules.Find(module);
    if (!m || !name) return nullptr;
    const FImeSettings& s = Win32ImeSettings();
    if (m->IsImm32) {
        // Checked on each call, so changing the setting also affects a module that is already
        // loaded.
        if (!s.PrivateFunctionsAvailable) return nullptr;
        for (const FExport& e : Imm32Exports)
            if (std::strcmp(e.Name, name) == 0) return e.Function;
        return nullptr;
    }
    const FImeLayout* layout = s.FindLayoutByFile(m->File.c_str());
    if (layout && layout->ExportsReadingString && std::strcmp(name, "GetReadingString") == 0)
        return (FARPROC)&StandInGetReadingString;
    return nullptr;
}

void Win32ResetModules()
{
    GModules.Empty();
}
