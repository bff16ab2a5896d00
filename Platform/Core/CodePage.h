// Conversions between UTF-16 and the client's multibyte code pages (the ANSI page of the
// client's language and UTF-8), with the counting rules of the system's conversion calls:
// a length of -1 converts up to and including the terminating zero, an output size of 0
// answers the size needed, and a result of 0 means failure (see appCodePageLastError).
#pragma once

#include "FString.h"

#include <string>

// Code page numbers with a meaning of their own.
enum ECodePage {
    CP_ANSI_DEFAULT = 0,  // the current ANSI code page
    CP_OEM_DEFAULT = 1,   // treated as the ANSI code page
    CP_THREAD_ANSI = 3,   // treated as the ANSI code page
    CP_UTF8_PAGE = 65001,
};

// Why the last conversion answered 0.
enum ECodePageError {
    CPE_None = 0,
    CPE_InvalidParameter,   // unknown code page, null source, zero length, negative size
    CPE_InsufficientBuffer, // the output does not hold the whole result
};

// The ANSI code page used for code page 0 (949 at start). Known pages: 874, 932, 936, 949,
// 950, 1252 and 65001. Answers false, keeping the current page, for any other number.
CORE_API UBOOL appSetAnsiCodePage(INT codePage);
CORE_API INT appGetAnsiCodePage();
// True when the code page (after mapping 0, 1 and 3 to the ANSI page) can be converted.
CORE_API UBOOL appIsValidCodePage(INT codePage);

// UTF-16 -> multibyte. srcLen is in UTF-16 units (-1: up to and including the zero); destSize
// in bytes (0: answer the bytes needed and write nothing). Answers the bytes written or
// needed, or 0 on failure. A character that the code page cannot hold becomes '?'.
CORE_API INT appWideToMultiByte(INT codePage, const TCHAR* src, INT srcLen, char* dest, INT destSize);
// Multibyte -> UTF-16. srcLen is in bytes (-1: up to and including the zero); destSize in
// UTF-16 units (0: answer the units needed). A byte sequence that is not valid in the code
// page becomes U+FFFD.
CORE_API INT appMultiByteToWide(INT codePage, const char* src, INT srcLen, TCHAR* dest, INT destSize);
CORE_API ECodePageError appCodePageLastError();

// Conveniences over the current ANSI code page; the results carry no terminating zero.
CORE_API std::string appToAnsi(const TCHAR* s);
CORE_API std::string appToAnsi(const FString& s);
CORE_API FString appFromAnsi(const char* s, INT len = -1);
// The same for any code page.
CORE_API std::string appToMultiByte(INT codePage, const FString& s);
CORE_API FString appFromMultiByte(INT codePage, const char* s, INT len = -1);
// Number of bytes of the text in the current ANSI code page (no terminating zero).
CORE_API INT appAnsiByteCount(const FString& s);

// Back to the ANSI code page 949 and no pending error (tests).
CORE_API void appResetCodePages();
