// Registry reads answered from settings: keys under the predefined roots hold named values
// (the empty name is the default value) of text, number or byte kind.
#pragma once

#include "Win32Types.h"
#include "FString.h"

#include <vector>

#define HKEY_CLASSES_ROOT ((HKEY)(UPTRINT)0x80000000)
#define HKEY_CURRENT_USER ((HKEY)(UPTRINT)0x80000001)
#define HKEY_LOCAL_MACHINE ((HKEY)(UPTRINT)0x80000002)
#define HKEY_USERS ((HKEY)(UPTRINT)0x80000003)
#define HKEY_CURRENT_CONFIG ((HKEY)(UPTRINT)0x80000005)

#define KEY_QUERY_VALUE 0x0001
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_NOTIFY 0x0010
#define KEY_READ 0x20019

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4

#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_MORE_DATA 234L

WIN32_API LONG RegOpenKeyExW(HKEY root, LPCWSTR subKey, DWORD options, DWORD access, HKEY* result);
WIN32_API LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD options, DWORD access, HKEY* result);
// With data null, *dataSize becomes the size needed; a smaller *dataSize gives ERROR_MORE_DATA
// (and the size needed). Text values come with their terminating zero, UTF-16 from the W
// form and in the ANSI code page from the A form.
WIN32_API LONG RegQueryValueExW(HKEY key, LPCWSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
WIN32_API LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
WIN32_API LONG RegCloseKey(HKEY key);


// Settings: "path" is the key's path below the root, components separated by backslashes.
WIN32_API void Win32SetRegistryString(HKEY root, const TCHAR* path, const TCHAR* name, const TCHAR* value);
WIN32_API void Win32SetRegistryDword(HKEY root, const TCHAR* path, const TCHAR* name, DWORD value);
WIN32_API void Win32SetRegistryBinary(HKEY root, const TCHAR* path, const TCHAR* name, const std::vector<BYTE>& value);
void Win32ResetRegistry();
