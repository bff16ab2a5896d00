// File-version queries answered from settings: a file has a version resource when a test or
// the host gave it one (by path or bare file name; case and the kind of slash are ignored).
#pragma once

#include "Win32Types.h"

#define VS_FFI_SIGNATURE 0xFEEF04BD

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};

// Size of the version block; 0 when the file has no version resource.
WIN32_API DWORD GetFileVersionInfoSizeA(LPCSTR path, LPDWORD handle);
WIN32_API DWORD GetFileVersionInfoSizeW(LPCWSTR path, LPDWORD handle);
// Fills the block; FALSE without a version resource or when size is too small.
WIN32_API BOOL GetFileVersionInfoA(LPCSTR path, DWORD handle, DWORD size, LPVOID data);
WIN32_API BOOL GetFileVersionInfoW(LPCWSTR path, DWORD handle, DWORD size, LPVOID data);
// Only the root block "\" (the fixed file information) is known.
WIN32_API BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, PUINT length);
WIN32_API BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, PUINT length);

// Gives a file its version: most and least significant double words (major << 16 | minor,
// build << 16 | revision).
WIN32_API void Win32SetFileVersion(const TCHAR* path, DWORD versionMS, DWORD versionLS);
void Win32ResetFileVersions();
