/*
 * Fetches the reading text by calling a function exported from the input method's own file.
 * LoadReadingStringAPI has to run first, and again after a layout change, because it fills the
 * pointer behind kind.Function that the other calls share. GetIMEVersion then decides whether the
 * active layout is handled, and Read goes on only with both a pointer and a nonzero version.
 */
#include "KReadingString.h"

#include "Win32.h"

#include <cstdlib>
#include <cstring>
#include <vector>

void KReadingString::LoadReadingStringAPI(const FReadingStringKind& kind) {
    guard(KReadingString::LoadReadingStringAPI);
    *kind.Function = nullptr;
    char name[260] = {};
    if (ImmGetIMEFileNameA(GetKeyboardLayout(0), name, sizeof(name)) == 0 || !name[0]) return;
    if (HMODULE module = LoadLibraryA(name)) *kind.Function = (FGetReadingStringFunc)GetProcAddress(module, "GetReadingString");
    unguard;
}

DWORD KReadingString::GetIMEVersion(const FReadingStringKind& kind) {
    guard(KReadingString::GetIMEVersion);
    const HKL layout = GetKeyboardLayout(0);
    UBOOL known = 0;
    for (INT i = 0; i < kind.LayoutCount; ++i) known |= (UPTRINT)layout == kind.Layouts[i];
    if (!known) return 0;
    char name[260] = {};
    if (ImmGetIMEFileNameA(layout, name, 259) == 0 || !name[0]) return 0;
    // An export makes the file name and version lists irrelevant; without one, both must match.
    const UBOOL exported = *kind.Function != nullptr;
    if (!exported) {
        UBOOL listed = 0;
        for (INT i = 0; i < kind.FileNameCount; ++i) listed |= lstrcmpiA(name, kind.FileNames[i]) == 0;
        if (!listed) return 0;
    }
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(name, &handle);
    if (size == 0) return 0;
    std::vector<BYTE> block(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoA(name, handle, size, block.data()) ||
        !VerQueryValueA(block.data(), "\\", (LPVOID*)&info, &length) || !info || length < sizeof(VS_FIXEDFILEINFO))
        return 0;
    // Keeps the low byte of each half: 0x01040002 becomes 0x00040002, version 4.2.
    const DWORD v = info->dwFileVersionMS & 0x00FF00FF;
    if (exported) return v;
    // The low ten bits are the primary language, 4 for Chinese: 0x0404 and 0x0804 both pass.
    if ((LOWORD((UPTRINT)layout) & 0x3FF) != 4) return 0;
    for (INT i = 0; i < kind.VersionCount; ++i)
        if (v == kind.Versions[i]) return v;
    return 0;
    unguard;
}

INT KReadingString::Read(const FReadingStringKind& kind, HIMC context, TCHAR* buffer, INT bufferSize, INT& errorIndex) {
    guard(KReadingString::Read);
    FGetReadingStringFunc function = *kind.Function;
    if (!function || GetIMEVersion(kind) == 0) return 0;
    INT error = 0;
    BOOL vertical = FALSE;
    UINT maximum = 0;
    // The first call, without a buffer, only asks for the length; the second fills the text.
    UINT length = function(context, 0, nullptr, &error, &vertical, &maximum);
    if (length == 0) return 0;
    std::vector<TCHAR> text(length);
    length = function(context, length, text.data(), &error, &vertical, &maximum);
    // The second call may report more than the first, so the length is held to what was allocated.
    if (length > text.size()) length = (UINT)text.size();
    if (length == 0) return 0;
    // One unit is kept back for the zero, so bufferSize must be at least 1; 1024 keeps up to 1023
    // units. The length returned below is the one before this cut.
    const UINT kept = length < (UINT)bufferSize - 1 ? length : (UINT)bufferSize - 1;
    memcpy(buffer, text.data(), kept * sizeof(TCHAR));
    buffer[kept] = 0;
    errorIndex = error;
    return (INT)length;
    unguard;
}

void KReadingString::UpdateCodePage(INT& codePage) {
    char answer[10] = {};
    // The low word of a layout handle is its language identifier, which serves here as the locale.
    if (GetLocaleInfoA((LCID)LOWORD((UPTRINT)GetKeyboardLayout(0)), LOCALE_IDEFAULTANSICODEPAGE, answer, 10) > 0)
        codePage = atoi(answer);
}
