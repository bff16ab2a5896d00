/*
 * Models cursors, icons, bitmaps and device contexts as records in handle tables. Pixel calls go
 * from a DC handle to its selected bitmap and then to that bitmap's bytes, which works only for
 * memory DCs. Cursors come from resources registered by number, from a built-in number range, or
 * from CreateIconIndirect, which copies the bitmaps it is given. Win32ResetGdiObjects clears the
 * tables, the resources and the current cursor together.
 */
#include "GdiObjects.h"

#include "SystemInfo.h"
#include "Win32Handles.h"

#include <cstring>
#include <map>

namespace {

// Memory separates the two kinds: GetDC makes window DCs, and CreateCompatibleDC makes memory DCs,
// the only ones that SelectObject accepts.
struct FWin32Dc {
    HWND Window = nullptr;
    UBOOL Memory = 0;
    HBITMAP Selected = nullptr;
};

TWin32HandleTable<FWin32Bitmap> GBitmaps;
TWin32HandleTable<FWin32Cursor> GCursors;
TWin32HandleTable<FWin32Dc> GDcs;
std::map<std::pair<UPTRINT, WORD>, FWin32CursorResource> GResources;
std::map<WORD, HCURSOR> GSystemCursors;
HCURSOR GCurrentCursor = nullptr;

// At 32 bits a row of 16384 pixels takes 65536 bytes, so the largest bitmap needs 65536 * 16384 =
// 1073741824 bytes, which still fits a signed 32-bit INT.
const INT MaxBitmapSide = 16384;

UBOOL KnownDepth(UINT bpp)
{
    return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
}

HBITMAP AddBitmap(INT width, INT height, UINT bpp, LPCVOID bits)
{
    if (width < 1 || height < 1 || width > MaxBitmapSide || height > MaxBitmapSide || !KnownDepth(bpp)) return nullptr;
    auto b = std::make_unique<FWin32Bitmap>();
    b->Width = width;
    b->Height = height;
    b->BitsPerPixel = bpp;
    b->Bits.Add(b->RowBytes() * height);
    // The caller's bits have to cover the whole bitmap, RowBytes() for each row, because the full
    // size is copied.
    if (bits) std::memcpy(b->Bits.GetData(), bits, (size_t)b->Bits.Num());
    return (HBITMAP)GBitmaps.Add(std::move(b));
}

HCURSOR SystemCursor(WORD id)
{
    auto it = GSystemCursors.find(id);
    // The first request for a number creates the record; later ones return the same handle.
    if (it != GSystemCursors.end()) return it->second;
    if (id < 32512 || id > 32650) return nullptr;
    auto c = std::make_unique<FWin32Cursor>();
    c->Width = c->Height = 32;
    c->BitsPerPixel = 1;
    c->ResourceId = id;
    // Shared records survive DestroyCursor, which keeps the handle cached in GSystemCursors valid.
    c->Shared = 1;
    HCURSOR h = (HCURSOR)GCursors.Add(std::move(c));
    GSystemCursors[id] = h;
    return h;
}

HCURSOR LoadResourceCursor(HINSTANCE module, UPTRINT name, UBOOL wide, BOOL isIcon)
{
    if (!IS_INTRESOURCE(name)) return nullptr;  // resources are known by number only
    const WORD id = (WORD)name;
    // Without a module only built-in cursors exist. With one, each load makes a new record, so two
    // loads of one id give two handles to destroy.
    if (!module) return isIcon ? nullptr : SystemCursor(id);
    auto it = GResources.find({(UPTRINT)module, id});
    if (it == GResources.end()) return nullptr;
    const FWin32CursorResource& r = it->second;
    auto c = std::make_unique<FWin32Cursor>();
    c->IsIcon = isIcon;
    c->HotX = r.HotX;
    c->HotY = r.HotY;
    c->Width = r.Width;
    c->Height = r.Height;
    c->BitsPerPixel = r.BitsPerPixel;
    c->Module = module;
    c->ResourceId = id;
    c->LoadedWide = wide;
    return (HCURSOR)GCursors.Add(std::move(c));
}

BOOL DestroyCursorRecord(HCURSOR cursor)
{
    FWin32Cursor* c = GCursors.Find(cursor);
    if (!c) return FALSE;
    if (c->Shared) return TRUE;
    // Cleared before the record goes, so GetCursor does not return a dead handle.
    if (GCurrentCursor == cursor) GCurrentCursor = nullptr;
    GCursors.Remove(cursor);
    return TRUE;
}

FWin32Bitmap* SelectedBitmap(HDC dc)
{
    FWin32Dc* d = GDcs.Find(dc);
    return d && d->Memory ? GBitmaps.Find(d->Selected) : nullptr;
}

BYTE* PixelAt(FWin32Bitmap& b, INT x, INT y)
{
    // Below 16 bits several pixels share a byte, so there is no address to give and the pixel
    // calls answer CLR_INVALID.
    if (x < 0 || y < 0 || x >= b.Width || y >= b.Height || b.BitsPerPixel < 16) return nullptr;
    return b.Bits.GetData() + (size_t)y * (size_t)b.RowBytes() + (size_t)x * (b.BitsPerPixel / 8);
}

} // namespace

void Win32AddCursorResource(HMODULE module, WORD id, const FWin32CursorResource& resource)
{
    // Adding the same module and id again replaces the earlier resource.
    GResources[{(UPTRINT)module, id}] = resource;
}

HCURSOR LoadCursorW(HINSTANCE module, LPCWSTR name)
{
    return LoadResourceCursor(module, (UPTRINT)name, 1, FALSE);
}

HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name)
{
    return LoadResourceCursor(module, (UPTRINT)name, 0, FALSE);
}

HANDLE LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, INT cx, INT cy, UINT flags)
{
    if (type != IMAGE_CURSOR && type != IMAGE_ICON) return nullptr;
    return LoadResourceCursor(module, (UPTRINT)name, 1, type == IMAGE_ICON);
}

HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, INT cx, INT cy, UINT flags)
{
    if (type != IMAGE_CURSOR && type != IMAGE_ICON) return nullptr;
    return LoadResourceCursor(module, (UPTRINT)name, 0, type == IMAGE_ICON);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR old = GCurrentCursor;
    // A null or unknown handle leaves no current cursor; the previous one is returned either way.
    GCurrentCursor = GCursors.Find(cursor) ? cursor : nullptr;
    return old;
}

HCURSOR GetCursor()
{
    return GCurrentCursor;
}

BOOL DestroyCursor(HCURSOR cursor)
{
    return DestroyCursorRecord(cursor);
}

BOOL DestroyIcon(HICON icon)
{
    return DestroyCursorRecord(icon);
}

HICON CreateIconIndirect(PICONINFO info)
{
    if (!info) return nullptr;
    const FWin32Bitmap* mask = GBitmaps.Find(info->hbmMask);
    const FWin32Bitmap* color = info->hbmColor ? GBitmaps.Find(info->hbmColor) : nullptr;
    // The mask is required. Color may be absent, but a color handle that is not in the table fails
    // the call.
    if (!mask || (info->hbmColor && !color)) return nullptr;
    auto c = std::make_unique<FWin32Cursor>();
    c->IsIcon = info->fIcon;
    c->Mask = *mask;
    c->HasColor = color != nullptr;
    if (color) c->Color = *color;
    c->Width = color ? color->Width : mask->Width;
    // Without a color bitmap the mask holds two halves stacked, so a 32x64 mask makes a 32x32
    // cursor.
    c->Height = color ? color->Height : mask->Height / 2;
    c->BitsPerPixel = color ? (INT)color->BitsPerPixel : 1;
    // Icons ignore the given hotspot and use the centre: 16,16 for 32x32.
    c->HotX = info->fIcon ? (DWORD)(c->Width / 2) : info->xHotspot;
    c->HotY = info->fIcon ? (DWORD)(c->Height / 2) : info->yHotspot;
    return (HICON)GCursors.Add(std::move(c));
}

HBITMAP CreateBitmap(INT width, INT height, UINT planes, UINT bitsPerPixel, LPCVOID bits)
{
    if (planes != 1) return nullptr;
    return AddBitmap(width, height, bitsPerPixel, bits);
}

HBITMAP CreateCompatibleBitmap(HDC dc, INT width, INT height)
{
    if (!GDcs.Find(dc)) return nullptr;
    return AddBitmap(width, height, (UINT)Win32SystemSettings().DesktopBitsPerPixel, nullptr);
}

HDC GetDC(HWND hwnd)
{
    auto d = std::make_unique<FWin32Dc>();
    d->Window = hwnd;
    return (HDC)GDcs.Add(std::move(d));
}

INT ReleaseDC(HWND hwnd, HDC dc)
{
    FWin32Dc* d = GDcs.Find(dc);
    // Memory DCs are refused here and have to go through DeleteDC.
    if (!d || d->Memory) return 0;
    GDcs.Remove(dc);
    return 1;
}

HDC CreateCompatibleDC(HDC dc)
{
    if (dc && !GDcs.Find(dc)) return nullptr;
    auto d = std::make_unique<FWin32Dc>();
    d->Memory = 1;
    return (HDC)GDcs.Add(std::move(d));
}

BOOL DeleteDC(HDC dc)
{
    return GDcs.Remove(dc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    FWin32Dc* d = GDcs.Find(dc);
    if (!d || !d->Memory || !GBitmaps.Find(object)) return nullptr;
    // A new memory DC has nothing selected, so the first successful selection returns null, just
    // as a failure does.
    HBITMAP old = d->Selected;
    d->Selected = (HBITMAP)object;
    return old;
}

BOOL DeleteObject(HGDIOBJ object)
{
    if (!GBitmaps.Remove(object)) return FALSE;
    // DCs refer to bitmaps by handle, so each one that still selects the deleted bitmap has to
    // drop it.
    GDcs.ForEach([object](UPTRINT, FWin32Dc& d) {
        if ((HGDIOBJ)d.Selected == object) d.Selected = nullptr;
    });
    return TRUE;
}

INT GetDeviceCaps(HDC dc, INT index)
{
    if (!GDcs.Find(dc)) return 0;
    const FSystemSettings& s = Win32SystemSettings();
    switch (index) {
    case HORZRES: return s.ScreenWidth;
    case VERTRES: return s.ScreenHeight;
    case BITSPIXEL: return s.DesktopBitsPerPixel;
    case PLANES: return 1;
    default: return 0;
    }
}

COLORREF SetPixel(HDC dc, INT x, INT y, COLORREF color)
{
    FWin32Bitmap* b = SelectedBitmap(dc);
    BYTE* p = b ? PixelAt(*b, x, y) : nullptr;
    if (!p) return CLR_INVALID;
    const BYTE r = GetRValue(color), g = GetGValue(color), bl = GetBValue(color);
    if (b->BitsPerPixel == 16) {
        // Packs 5 bits of red, 6 of green and 5 of blue: RGB(255, 128, 64) becomes 0xF800 | 0x0400
        // | 0x0008 = 0xFC08, and the color returned is the reduced RGB(248, 128, 64).
        const WORD v = (WORD)(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (bl >> 3));
        std::memcpy(p, &v, sizeof(v));
        return RGB(r & 0xF8, g & 0xFC, bl & 0xF8);
    }
    // Bytes are stored blue first; GetPixel reads them back in the same order.
    p[0] = bl;
    p[1] = g;
    p[2] = r;
    if (b->BitsPerPixel == 32) p[3] = 0;
    return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC dc, INT x, INT y)
{
    FWin32Bitmap* b = SelectedBitmap(dc);
    BYTE* p = b ? PixelAt(*b, x, y) : nullptr;
    if (!p) return CLR_INVALID;
    if (b->BitsPerPixel == 16) {
        WORD v;
        std::memcpy(&v, p, sizeof(v));
        return RGB((v >> 8) & 0xF8, (v >> 3) & 0xFC, (v << 3) & 0xF8);
    }
    return RGB(p[2], p[1], p[0]);
}

const FWin32Bitmap* Win32FindBitmap(HBITMAP bitmap)
{
    return GBitmaps.Find(bitmap);
}

const FWin32Cursor* Win32FindCursor(HCURSOR cursor)
{
    return GCursors.Find(cursor);
}

INT Win32LiveBitmaps()
{
    return GBitmaps.Num();
}

INT Win32LiveCursors()
{
    INT n = 0;
    // Built-in cursors are left out, since callers cannot destroy them.
    GCursors.ForEach([&n](UPTRINT, const FWin32Cursor& c) { n += c.Shared ? 0 : 1; });
    return n;
}

INT Win32LiveDcs()
{
    return GDcs.Num();
}

void Win32ResetGdiObjects()
{
    GBitmaps.Empty();
    GCursors.Empty();
    GDcs.Empty();
    GResources.clear();
    // Must be cleared along with GCursors, or SystemCursor would return cached handles whose
    // records are gone.
    GSystemCursors.clear();
    GCurrentCursor = nullptr;
}
