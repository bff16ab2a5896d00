// Basic types of the operating-system layer: integer names, handles, points and rectangles,
// and the pointer-sized message parameters. Every other header of this folder includes it.
#pragma once

#include "CoreTypes.h"

typedef int BOOL;
typedef unsigned int UINT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef uint16_t WORD;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
typedef char CHAR;
typedef char16_t WCHAR;
typedef CHAR* LPSTR;
typedef const CHAR* LPCSTR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef LONG HRESULT;
typedef DWORD LCID;
typedef DWORD LCTYPE;
typedef WORD LANGID;
typedef WORD ATOM;
typedef BYTE* PBYTE;
typedef INT* PINT;
typedef UINT* PUINT;
typedef BOOL* LPBOOL;
typedef PTRINT LONG_PTR;
typedef UPTRINT ULONG_PTR;
typedef UPTRINT DWORD_PTR;
typedef DWORD COLORREF;
// A function found by name; cast it to its real type before calling (the untyped form
// keeps those casts free of warnings).
typedef void (*FARPROC)(void);

// Message parameters and results hold pointers, so they are pointer-sized here.
typedef UPTRINT WPARAM;
typedef PTRINT LPARAM;
typedef PTRINT LRESULT;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define WINAPI
#define CALLBACK
#define APIENTRY

// Handles are opaque pointers to distinct incomplete types, so that they do not mix.
#define KW_DECLARE_HANDLE(name) struct name##__; typedef struct name##__* name
KW_DECLARE_HANDLE(HWND);
KW_DECLARE_HANDLE(HINSTANCE);
KW_DECLARE_HANDLE(HICON);
KW_DECLARE_HANDLE(HBITMAP);
KW_DECLARE_HANDLE(HDC);
KW_DECLARE_HANDLE(HIMC);
KW_DECLARE_HANDLE(HIMCC);
KW_DECLARE_HANDLE(HKL);
KW_DECLARE_HANDLE(HKEY);
KW_DECLARE_HANDLE(HMENU);
KW_DECLARE_HANDLE(HBRUSH);
KW_DECLARE_HANDLE(HRSRC);
KW_DECLARE_HANDLE(HGLOBAL);
#undef KW_DECLARE_HANDLE
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
typedef void* HANDLE;
// Any drawing object (bitmap, brush) passes as this untyped handle.
typedef void* HGDIOBJ;

struct POINT { LONG x; LONG y; };
struct RECT { LONG left; LONG top; LONG right; LONG bottom; };
struct SIZE { LONG cx; LONG cy; };
typedef POINT* LPPOINT;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

#define LOWORD(l) ((WORD)(((UPTRINT)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((UPTRINT)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((UPTRINT)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((UPTRINT)(w)) >> 8) & 0xff))
#define MAKEWORD(a, b) ((WORD)(((BYTE)(((UPTRINT)(a)) & 0xff)) | ((WORD)((BYTE)(((UPTRINT)(b)) & 0xff))) << 8))
#define MAKELONG(a, b) ((LONG)(((WORD)(((UPTRINT)(a)) & 0xffff)) | ((DWORD)((WORD)(((UPTRINT)(b)) & 0xffff))) << 16))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
#define GET_X_LPARAM(lp) ((INT)(SHORT)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((INT)(SHORT)HIWORD(lp))
#define MAKEINTRESOURCEW(i) ((LPCWSTR)(UPTRINT)((WORD)(i)))
#define MAKEINTRESOURCEA(i) ((LPCSTR)(UPTRINT)((WORD)(i)))
#define MAKEINTRESOURCE MAKEINTRESOURCEW
#define IS_INTRESOURCE(p) ((((UPTRINT)(p)) >> 16) == 0)
#define MAKELANGID(p, s) ((((WORD)(s)) << 10) | (WORD)(p))
#define PRIMARYLANGID(lgid) ((WORD)(lgid) & 0x3ff)
#define SUBLANGID(lgid) ((WORD)(lgid) >> 10)
#define MAKELCID(lgid, srtid) ((DWORD)((((DWORD)((WORD)(srtid))) << 16) | ((DWORD)((WORD)(lgid)))))
#define LANGIDFROMLCID(lcid) ((WORD)(lcid))

// The window procedure shape.
typedef LRESULT (*WNDPROC)(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

#define WIN32_API DLL_EXPORT
