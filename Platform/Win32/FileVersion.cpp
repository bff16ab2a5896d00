/*
 * Answers the version calls from a list in memory instead of reading files. Win32SetFileVersion
 * fills the list, the size and info calls look a path up in it, and the query call reads only the
 * block that the info call wrote. A caller therefore asks for the size, has a buffer of at least
 * that size filled, and then queries it. The A and W forms differ just in how they turn their text
 * into an FString.
 */
#include "FileVersion.h"

#include "CodePage.h"
#include "FString.h"

#include <cstring>
#include <vector>

namespace {

struct FFileVersion {
    FString Path;
    DWORD MS;
    DWORD LS;
};

// The block that GetFileVersionInfo writes: our own header, then the fixed information.
struct FVersionBlock {
    // Size and Magic let Query recognise a block that Info has filled.
    DWORD Size;
    DWORD Magic;
    VS_FIXEDFILEINFO Fixed;
};
const DWORD BlockMagic = 0x4B575649;

std::vector<FFileVersion> GVersions;

FString Normal(const FString& path)
{
    return path.Replace(u"/", u"\\");
}

// The file's entry: by its whole path, else by its bare name.
const FFileVersion* Find(const FString& path)
{
    FString p = Normal(path);
    // The whole list is searched for the full path first, so an exact entry wins over a bare-name
    // one whatever their order.
    for (const FFileVersion& v : GVersions)
        if (v.Path == p) return &v;
    // "system/a.dll" is tried as "system\a.dll" and then as "a.dll". The reverse does not hold: an
    // entry stored with a folder is not found by its bare name.
    INT slash = p.InStr(u"\\", 1);
    FString base = slash == INDEX_NONE ? p : p.Mid(slash + 1);
    for (const FFileVersion& v : GVersions)
        if (v.Path == base) return &v;
    return nullptr;
}

DWORD InfoSize(const FString& path, LPDWORD handle)
{
    if (handle) *handle = 0;
    return Find(path) ? (DWORD)sizeof(FVersionBlock) : 0;
}

BOOL Info(const FString& path, DWORD size, LPVOID data)
{
    const FFileVersion* v = Find(path);
    // Every check comes before the copy, so a failed call leaves the buffer untouched.
    if (!v || !data || size < sizeof(FVersionBlock)) return FALSE;
    FVersionBlock block{};
    block.Size = sizeof(FVersionBlock);
    block.Magic = BlockMagic;
    block.Fixed.dwSignature = VS_FFI_SIGNATURE;
    block.Fixed.dwStrucVersion = 0x00010000;
    block.Fixed.dwFileVersionMS = block.Fixed.dwProductVersionMS = v->MS;
    block.Fixed.dwFileVersionLS = block.Fixed.dwProductVersionLS = v->LS;
    block.Fixed.dwFileOS = 0x00040004;  // NT, 32-bit
    block.Fixed.dwFileType = 2;         // a library
    std::memcpy(data, &block, sizeof(block));
    return TRUE;
}

// The answer points into the caller's own block, not to a copy, so it is valid only as long as
// that buffer.
BOOL Query(LPCVOID data, const FString& subBlock, LPVOID* buffer, PUINT length)
{
    if (!data || !buffer || subBlock != u"\\") return FALSE;
    FVersionBlock* block = (FVersionBlock*)data;
    if (block->Size != sizeof(FVersionBlock) || block->Magic != BlockMagic || block->Fixed.dwSignature != VS_FFI_SIGNATURE) return FALSE;
    *buffer = &block->Fixed;
    if (length) *length = sizeof(VS_FIXEDFILEINFO);
    return TRUE;
}

FString FromAnsi(LPCSTR s)
{
    return s ? appFromAnsi(s) : FString();
}

} // namespace

DWORD GetFileVersionInfoSizeA(LPCSTR path, LPDWORD handle) { return InfoSize(FromAnsi(path), handle); }
DWORD GetFileVersionInfoSizeW(LPCWSTR path, LPDWORD handle) { return InfoSize(FString(path), handle); }
BOOL GetFileVersionInfoA(LPCSTR path, DWORD, DWORD size, LPVOID data) { return Info(FromAnsi(path), size, data); }
BOOL GetFileVersionInfoW(LPCWSTR path, DWORD, DWORD size, LPVOID data) { return Info(FString(path), size, data); }
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, PUINT length) { return Query(block, FromAnsi(subBlock), buffer, length); }
BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, PUINT length) { return Query(block, FString(subBlock), buffer, length); }

void Win32SetFileVersion(const TCHAR* path, DWORD versionMS, DWORD versionLS)
{
    FString p = Normal(path ? path : u"");
    // An existing entry is updated in place; Find stops at the first match, so a second entry for
    // the same path would never be seen.
    for (FFileVersion& v : GVersions)
        if (v.Path == p) {
            v.MS = versionMS;
            v.LS = versionLS;
            return;
        }
    GVersions.push_back(FFileVersion{p, versionMS, versionLS});
}

void Win32ResetFileVersions()
{
    GVersions.clear();
}
