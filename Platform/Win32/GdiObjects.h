// Cursors, icons, bitmaps and drawing contexts as records. Cursors load from the resource
// table of a module (filled with Win32AddCursorResource, the stand-in of a module's resource
// script) or from the system's own set; CreateIconIndirect keeps copies of the colour and mask
// planes it was given, so tests can read what a cursor shows.
#pragma once

#include "Win32Types.h"
#include "TArray.h"

#define IDC_ARROW MAKEINTRESOURCEW(32512)
#define IDC_IBEAM MAKEINTRESOURCEW(32513)
#define IDC_WAIT MAKEINTRESOURCEW(32514)
#define IDC_CROSS MAKEINTRESOURCEW(32515)
#define IDC_UPARROW MAKEINTRESOURCEW(32516)
#define IDC_SIZENWSE MAKEINTRESOURCEW(32642)
#define IDC_SIZENESW MAKEINTRESOURCEW(32643)
#define IDC_SIZEWE MAKEINTRESOURCEW(32644)
#define IDC_SIZENS MAKEINTRESOURCEW(32645)
#define IDC_SIZEALL MAKEINTRESOURCEW(32646)
#define IDC_NO MAKEINTRESOURCEW(32648)
#define IDC_HAND MAKEINTRESOURCEW(32649)

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#define LR_DEFAULTCOLOR 0x00000000
#define LR_MONOCHROME 0x00000001
#define LR_LOADFROMFILE 0x00000010
#define LR_DEFAULTSIZE 0x00000040
#define LR_SHARED 0x00008000

#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14

#define CLR_INVALID 0xFFFFFFFF
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | (((DWORD)(BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)((c) & 0xff))
#define GetGValue(c) ((BYTE)(((c) >> 8) & 0xff))
#define GetBValue(c) ((BYTE)(((c) >> 16) & 0xff))

struct ICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};
typedef ICONINFO* PICONINFO;

// A bitmap: rows of (Width x BitsPerPixel + 7) / 8 bytes each, top row first, no padding.
// Pixels of 16 bits are 5-6-5 words, of 24 and 32 bits blue, green, red (and one more byte).
struct WIN32_API FWin32Bitmap {
    INT Width = 0;
    INT Height = 0;
    UINT Planes = 1;
    UINT BitsPerPixel = 1;
    TArray<BYTE> Bits;
    INT RowBytes() const { return (Width * (INT)BitsPerPixel + 7) / 8; }
};

// A cursor or icon.
struct WIN32_API FWin32Cursor {
    BOOL IsIcon = FALSE;
    DWORD HotX = 0;
    DWORD HotY = 0;
    INT Width = 0;
    INT Height = 0;
    INT BitsPerPixel = 0;
    UBOOL HasColor = 0;
    FWin32Bitmap Color;
    FWin32Bitmap Mask;
    // Where it came from: a module's resource (by id and with which loader), or the system.
    HMODULE Module = nullptr;
    WORD ResourceId = 0;
    UBOOL LoadedWide = 0;
    UBOOL Shared = 0;
};

// One cursor resource of a module.
struct WIN32_API FWin32CursorResource {
    INT Width = 32;
    INT Height = 32;
    INT BitsPerPixel = 8;
    DWORD HotX = 0;
    DWORD HotY = 0;
};

WIN32_API void Win32AddCursorResource(HMODULE module, WORD id, const FWin32CursorResource& resource);

// By resource id (MAKEINTRESOURCE) from the module, or from the system's set with a null
// module (IDC_ARROW and its kin); null when there is no such resource.
WIN32_API HCURSOR LoadCursorW(HINSTANCE module, LPCWSTR name);
WIN32_API HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name);
// IMAGE_CURSOR and IMAGE_ICON from the same resources; other kinds give null.
WIN32_API HANDLE LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, INT cx, INT cy, UINT flags);
WIN32_API HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, INT cx, INT cy, UINT flags);
// Answers the previous cursor.
WIN32_API HCURSOR SetCursor(HCURSOR cursor);
WIN32_API HCURSOR GetCursor();
WIN32_API BOOL DestroyCursor(HCURSOR cursor);
WIN32_API BOOL DestroyIcon(HICON icon);
// An icon takes its centre as hot spot, a cursor the given one. The mask bitmap is required;
// without a colour bitmap the mask holds both halves (height / 2). Null for a missing bitmap.
WIN32_API HICON CreateIconIndirect(PICONINFO info);

// Null for a size outside 1-16384, planes other than 1 or an unknown depth (1, 4, 8, 16, 24,
// 32). Bits (null: zeros) are read as rows without padding.
WIN32_API HBITMAP CreateBitmap(INT width, INT height, UINT planes, UINT bitsPerPixel, LPCVOID bits);
WIN32_API HBITMAP CreateCompatibleBitmap(HDC dc, INT width, INT height);
WIN32_API HDC GetDC(HWND hwnd);
WIN32_API INT ReleaseDC(HWND hwnd, HDC dc);
WIN32_API HDC CreateCompatibleDC(HDC dc);
WIN32_API BOOL DeleteDC(HDC dc);
// Selects a bitmap into a memory context; answers the one selected before.
WIN32_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
WIN32_API BOOL DeleteObject(HGDIOBJ object);
WIN32_API INT GetDeviceCaps(HDC dc, INT index);
// On the bitmap selected into a memory context; CLR_INVALID outside it or for a depth below 16.
WIN32_API COLORREF SetPixel(HDC dc, INT x, INT y, COLORREF color);
WIN32_API COLORREF GetPixel(HDC dc, INT x, INT y);


// For tests: the records behind handles (null for a handle that is not alive) and counts of
// the live objects that belong to the program (shared system cursors not counted).
WIN32_API const FWin32Bitmap* Win32FindBitmap(HBITMAP bitmap);
WIN32_API const FWin32Cursor* Win32FindCursor(HCURSOR cursor);
WIN32_API INT Win32LiveBitmaps();
WIN32_API INT Win32LiveCursors();
WIN32_API INT Win32LiveDcs();
void Win32ResetGdiObjects();
