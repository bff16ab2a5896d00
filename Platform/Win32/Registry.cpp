/*
 * Keeps registry values in one flat list and answers reads from it; there is no tree of keys. The
 * Win32Set functions go through SetValue, which turns root and path into one normalised string,
 * and opening a key hands out a handle whose record holds such a string. A query goes from handle
 * to path to value, so it also sees values set after the key was opened. The A and W forms share
 * the same helpers and differ only in how text is converted.
 */
#include "Registry.h"

#include "CodePage.h"
#include "Win32Handles.h"

#include <cstring>

namespace {

struct FRegistryValue {
    FString Key;   // "HKLM\\path" in normal form
    FString Name;
    DWORD Type;
    FString Text;
    std::vector<BYTE> Bytes;
};

struct FOpenKey {
    FString Path;
};

std::vector<FRegistryValue> GValues;
TWin32HandleTable<FOpenKey> GOpenKeys;

// Joins and normalises a key path: single backslashes, none at either end.
FString JoinPath(const FString& a, const FString& b)
{
    // Normal form lets keys be compared as plain strings: "ROOT2" joined with "/Software//Game/"
    // gives "ROOT2\Software\Game", and an empty b gives just the base path.
    FString all = a + u"\\" + b, out;
    for (INT i = 0; i < all.Len(); ++i) {
        TCHAR c = all[i] == u'/' ? u'\\' : all[i];
        if (c == u'\\' && (out.IsEmpty() || out[out.Len() - 1] == u'\\')) continue;
        out += c;
    }
    while (!out.IsEmpty() && out[out.Len() - 1] == u'\\') out = out.LeftChop(1);
    return out;
}

// The path of a root or an opened key; empty for a handle that is neither.
FString KeyPath(HKEY key)
{
    // HKEY_LOCAL_MACHINE (0x80000002) gives "ROOT2". Opened handles count up from 0x10000, far
    // below this range.
    if ((UPTRINT)key >= 0x80000000 && (UPTRINT)key <= 0x80000005) return FString::Printf(u"ROOT%d", (INT)((UPTRINT)key & 0xf));
    const FOpenKey* open = GOpenKeys.Find(key);
    return open ? open->Path : FString();
}

// A key has no record of its own: it exists while some value lies in it or below it. The added
// backslash keeps "ROOT2\Soft" from matching "ROOT2\Software".
UBOOL KeyExists(const FString& path)
{
    for (const FRegistryValue& v : GValues)
        if (v.Key == path || v.Key.StartsWith(path + u"\\")) return 1;
    return 0;
}

// The answer points into GValues, so it must not be kept across a change to that list.
const FRegistryValue* FindValue(const FString& key, const FString& name)
{
    for (const FRegistryValue& v : GValues)
        if (v.Key == key && v.Name == name) return &v;
    return nullptr;
}

// Replaces a value already stored under the same key and name, so each pair occurs once and
// FindValue's first match is the only one.
void SetValue(HKEY root, const TCHAR* path, const TCHAR* name, DWORD type, const FString& text, const std::vector<BYTE>& bytes)
{
    FString key = JoinPath(KeyPath(root), path ? path : u"");
    FString valueName = name ? name : u"";
    for (FRegistryValue& v : GValues)
        if (v.Key == key && v.Name == valueName) {
            v = FRegistryValue{key, valueName, type, text, bytes};
            return;
        }
    GValues.push_back(FRegistryValue{key, valueName, type, text, bytes});
}

// Clears *result before looking anything up, so a failed open leaves a null handle behind.
LONG OpenKey(HKEY root, const FString& subKey, HKEY* result)
{
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    FString base = KeyPath(root);
    if (base.IsEmpty()) return ERROR_INVALID_HANDLE;
    FString path = JoinPath(base, subKey);
    if (!KeyExists(path)) return ERROR_FILE_NOT_FOUND;
    auto open = std::make_unique<FOpenKey>();
    open->Path = path;
    *result = (HKEY)GOpenKeys.Add(std::move(open));
    return ERROR_SUCCESS;
}

LONG QueryValue(HKEY key, const FString& name, LPDWORD type, LPBYTE data, LPDWORD dataSize, UBOOL wide)
{
    FString path = KeyPath(key);
    if (path.IsEmpty()) return ERROR_INVALID_HANDLE;
    const FRegistryValue* v = FindValue(path, name);
    if (!v) return ERROR_FILE_NOT_FOUND;
    // Text gets its bytes only here, in the caller's encoding: "Game" takes 10 bytes wide and, in
    // ANSI, 5, terminator included.
    std::vector<BYTE> bytes = v->Bytes;
    if (v->Type == REG_SZ || v->Type == REG_EXPAND_SZ) {
        if (wide) {
            const BYTE* p = (const BYTE*)*v->Text;
            bytes.assign(p, p + (v->Text.Len() + 1) * sizeof(TCHAR));
        } else {
            std::string ansi = appToAnsi(v->Text);
            bytes.assign(ansi.begin(), ansi.end());
            bytes.push_back(0);
        }
    }
    // Set before the size checks, so the type is known even when ERROR_MORE_DATA follows.
    if (type) *type = v->Type;
    // Without a size pointer a call can only ask whether the value exists and what type it has.
    if (!dataSize) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const DWORD needed = (DWORD)bytes.size();
    if (!data) {
        *dataSize = needed;
        return ERROR_SUCCESS;
    }
    if (*dataSize < needed) {
        *dataSize = needed;
        return ERROR_MORE_DATA;
    }
    // An empty value may have a null data pointer, which memcpy must not be given.
    if (needed) std::memcpy(data, bytes.data(), needed);
    *dataSize = needed;
    return ERROR_SUCCESS;
}

} // namespace

LONG RegOpenKeyExW(HKEY root, LPCWSTR subKey, DWORD options, DWORD access, HKEY* result)
{
    return OpenKey(root, subKey ? subKey : u"", result);
}

LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD options, DWORD access, HKEY* result)
{
    return OpenKey(root, subKey ? appFromAnsi(subKey) : FString(), result);
}

LONG RegQueryValueExW(HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    return QueryValue(key, name ? name : u"", type, data, dataSize, 1);
}

LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    return QueryValue(key, name ? appFromAnsi(name) : FString(), type, data, dataSize, 0);
}

LONG RegCloseKey(HKEY key)
{
    return GOpenKeys.Remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

void Win32SetRegistryString(HKEY root, const TCHAR* path, const TCHAR* name, const TCHAR* value)
{
    SetValue(root, path, name, REG_SZ, value ? value : u"", {});
}

void Win32SetRegistryDword(HKEY root, const TCHAR* path, const TCHAR* name, DWORD value)
{
    const BYTE* p = (const BYTE*)&value;
    SetValue(root, path, name, REG_DWORD, FString(), std::vector<BYTE>(p, p + sizeof(value)));
}

void Win32SetRegistryBinary(HKEY root, const TCHAR* path, const TCHAR* name, const std::vector<BYTE>& value)
{
    SetValue(root, path, name, REG_BINARY, FString(), value);
}

void Win32ResetRegistry()
{
    GValues.clear();
    GOpenKeys.Empty();
}
