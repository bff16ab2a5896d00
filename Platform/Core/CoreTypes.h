// Basic types of the engine core: fixed-size integers, the UTF-16 character type and the
// small math records that every layer exchanges.
#pragma once

#include "CoreNumeric.h"

#include <cstddef>
#include <cstdint>

typedef uint8_t BYTE;
typedef uint16_t _WORD;
typedef uint32_t DWORD;
typedef uint64_t QWORD;
typedef int8_t SBYTE;
typedef int16_t SWORD;
typedef int32_t INT;
typedef int64_t SQWORD;
typedef uint32_t UBOOL;
typedef float FLOAT;
typedef double DOUBLE;
typedef char16_t TCHAR;
typedef char ANSICHAR;
typedef char16_t UNICHAR;
typedef intptr_t PTRINT;
typedef uintptr_t UPTRINT;
typedef size_t SIZE_T;

#define TEXT(s) u##s

#ifndef NULL
#define NULL nullptr
#endif

#define ARRAY_COUNT(a) (sizeof(a) / sizeof((a)[0]))

#if defined(__GNUC__)
#define DLL_EXPORT __attribute__((visibility("default")))
#else
#define DLL_EXPORT
#endif
#define CORE_API DLL_EXPORT

enum { INDEX_NONE = -1 };
enum ENoInit { E_NoInit = 0 };

template <class T> inline T Max(const T a, const T b) { return a >= b ? a : b; }
template <class T> inline T Min(const T a, const T b) { return a <= b ? a : b; }
template <class T> inline T Clamp(const T x, const T lo, const T hi) { return x < lo ? lo : x < hi ? x : hi; }
template <class T> inline T Abs(const T a) { return a >= (T)0 ? a : -a; }
template <class T> inline void Exchange(T& a, T& b) { T t = a; a = b; b = t; }
// Saturating conversions (NaN gives 0), see CoreNumeric.h.
inline INT appTrunc(FLOAT f) { return appSaturateInt(f); }
inline INT appRound(FLOAT f) { return appSaturateInt(f >= 0 ? (double)f + 0.5 : (double)f - 0.5); }
