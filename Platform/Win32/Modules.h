// Loaded libraries of the stand-in: "imm32.dll", which lends its private context functions,
// and the input method files of the registered keyboard layouts, which may export
// "GetReadingString". Any other library does not load. Module handles by name serve as the
// owners of resources (cursors).
#pragma once

#include "Win32Types.h"

// A handle for the named module (created on first use); null names the program itself.
WIN32_API HMODULE GetModuleHandleW(LPCWSTR name);
// Null (and a log line) for a library the stand-in does not have.
WIN32_API HMODULE LoadLibraryA(LPCSTR fileName);
WIN32_API BOOL FreeLibrary(HMODULE module);
// Null for a name the module does not export.
WIN32_API FARPROC GetProcAddress(HMODULE module, LPCSTR name);


void Win32ResetModules();
