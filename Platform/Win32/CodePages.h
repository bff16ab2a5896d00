// The system's code-page conversions over the core's (CodePage.h): the same counting rules
// (a length of -1 includes the terminating zero; an output size of 0 answers the size needed;
// 0 means failure).
#pragma once

#include "Win32Types.h"

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_THREAD_ACP 3
#define CP_UTF8 65001

#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_NO_BEST_FIT_CHARS 0x00000400

// srcLen in bytes, dstLen in UTF-16 units; the flags are accepted and ignored.
WIN32_API INT MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, INT srcLen, LPWSTR dst, INT dstLen);
// srcLen in UTF-16 units, dstLen in bytes. A character the code page cannot hold becomes '?'
// and sets *usedDefaultChar; another default character than '?' is not supported (the call
// fails).
WIN32_API INT WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, INT srcLen, LPSTR dst, INT dstLen,
                                  LPCSTR defaultChar, LPBOOL usedDefaultChar);
