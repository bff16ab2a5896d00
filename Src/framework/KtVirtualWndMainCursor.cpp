// KtVirtualWndMain: the nine cursors of the module, the system arrow and the cursor built from
// an item icon while an item is dragged.
#include "KtVirtualWndMain.h"

#include "EngineGlobals.h"
#include "GdiObjects.h"
#include "Modules.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "UMaterial.h"
#include "UViewport.h"
#include "Win32Window.h"

#include <vector>

namespace {
// The module's cursor resources, by index: resource id, size, colour depth and hot spot.
struct FCursorEntry {
    // The same id is registered by RegisterCursorResources and asked for by LoadCursors, so both
    // steps read this one table. An entry's place in the table is the cursor index that the rest
    // of the class passes around.
    WORD ResourceId;
    INT Width, Height, Bits;
    DWORD HotX, HotY;
};
const FCursorEntry CursorTable[KtVirtualWndMain::CursorCount] = {
    {102, 32, 32, 8, 6, 5},   {101, 32, 32, 8, 4, 0},   {106, 32, 32, 8, 1, 1},
    {107, 32, 32, 8, 3, 2},   {127, 32, 32, 8, 0, 0},   {130, 32, 32, 8, 17, 15},
    {131, 32, 32, 8, 17, 15}, {136, 31, 32, 24, 0, 0},  {137, 31, 32, 24, 0, 0},
};

// The module's resource table: the cursors ship with the module.
void RegisterCursorResources(HMODULE module) {
    for (const FCursorEntry& e : CursorTable) {
        FWin32CursorResource r;
        r.Width = e.Width;
        r.Height = e.Height;
        r.BitsPerPixel = e.Bits;
        r.HotX = e.HotX;
        r.HotY = e.HotY;
        Win32AddCursorResource(module, e.ResourceId, r);
    }
}

// Answers 0 while there is no console or no viewport yet, so callers then take the path for a
// windowed desktop.
UBOOL DisplayModeActive() {
    KConsoleServices* console = KConsoleServices::Get();
    UViewport* viewport = console ? console->GetFirstViewport() : nullptr;
    return viewport && viewport->IsDisplayModeActive();
}
}

void KtVirtualWndMain::LoadCursors() {
    guard(KtVirtualWndMain::LoadCursors);
    HMODULE module = KModule().ModuleHandle;
    if (!module) module = KModule().ModuleHandle = GetModuleHandleW(TEXT("KWindow"));
    // Registration comes before the loop because LoadCursorW below finds the cursors by these ids
    // in this module.
    RegisterCursorResources(module);
    for (INT i = 0; i < CursorCount; ++i) {
        m_hCursors[i] = LoadCursorW(module, MAKEINTRESOURCEW(CursorTable[i].ResourceId));
        // The first cursor is shown as soon as it is loaded, which matches the index 0 recorded at
        // the end.
        if (i == 0) SetCursor(m_hCursors[0]);
    }
    // A null module asks Windows for its own shared arrow. The module does not own that handle, so
    // DestroyCursors leaves it alone.
    m_hSystemCursor = LoadCursorW(nullptr, IDC_ARROW);
    m_nCurrentCursor = 0;
    unguard;
}

void KtVirtualWndMain::DestroyCursors() {
    // Each handle is cleared once destroyed, so a second call finds nothing left to destroy.
    for (HCURSOR& c : m_hCursors) {
        if (c) DestroyCursor(c);
        c = nullptr;
    }
    if (m_bIconCursor && m_hIconCursor) DestroyCursor(m_hIconCursor);
    m_hIconCursor = nullptr;
    m_bIconCursor = 0;
}

void KtVirtualWndMain::ShowCursorIndex(INT index) {
    if (index < 0 || index >= CursorCount) return;
    SetCursor(m_hCursors[index]);
    m_nCurrentCursor = index;
}

void KtVirtualWndMain::SetQxCursor(INT index, UTexture* itemTexture, UTexture* overlay) {
    guard(KtVirtualWndMain::SetQxCursor);
    // With colour cursors off the system arrow is shown whatever the index. The recorded -1 is no
    // table index, so passing it back in later fails the range check and changes nothing.
    if (!GQxUseColorCursor) {
        SetCursor(m_hSystemCursor);
        m_nCurrentCursor = -1;
        return;
    }
    // WM_SETCURSOR sends the current index back with no texture. Without this return, index 4
    // would fall through to ShowCursorIndex and the plain table cursor would replace the dragged
    // item's icon.
    if (index == m_nCurrentCursor && index == 4) return;
    if (index < 0 || index >= CursorCount) return;
    if (index == 4 && itemTexture) {
        SetIconMoveCursor(itemTexture, overlay);
        m_nCurrentCursor = 4;
        return;
    }
    ShowCursorIndex(index);
    unguard;
}

void KtVirtualWndMain::SetIconMoveCursor(UTexture* itemTexture, UTexture* overlay) {
    guard(KtVirtualWndMain::SetIconMoveCursor);
    // Every check on the texture comes before the old icon cursor is destroyed, so an unsuitable
    // texture leaves the present cursor as it is.
    if (!itemTexture || (itemTexture->Format != TEXF_DXT1 && itemTexture->Format != TEXF_DXT5)) return;
    TArray<BYTE> pixels;
    if (!itemTexture->ConvertDXT(pixels)) return;
    const INT w = itemTexture->USize, h = itemTexture->VSize;
    // The pixel count is checked in 64 bits: a texture's size comes from its file.
    if (w <= 0 || h <= 0 || (QWORD)w * (QWORD)h * 4 > (QWORD)pixels.Num()) return;
    if (m_bIconCursor && m_hIconCursor) DestroyCursor(m_hIconCursor);
    m_hIconCursor = nullptr;
    m_bIconCursor = 0;

    HCURSOR cursor = nullptr;
    TArray<BYTE> overlayPixels;
    // The overlay counts only if it decodes to the same size as the item, because both are read
    // with the same pixel offset below. Otherwise the icon is built from the item alone.
    const UBOOL withOverlay = overlay && overlay->ConvertDXT(overlayPixels) && overlay->USize == w &&
                              overlay->VSize == h && (QWORD)overlayPixels.Num() >= (QWORD)w * (QWORD)h * 4;
    if (!withOverlay) {
        // In display mode the engine's own colour depth is used; otherwise the desktop is asked. A
        // depth that neither branch below handles makes no bitmaps, and the function then ends
        // without a new cursor.
        INT depth = GColorBits;
        if (!DisplayModeActive()) {
            HDC screen = GetDC(nullptr);
            depth = GetDeviceCaps(screen, BITSPIXEL);
            ReleaseDC(nullptr, screen);
        }
        HBITMAP color = nullptr, mask = nullptr;
        if (depth == 32) {
            color = CreateBitmap(w, h, 1, 32, pixels.GetData());
            mask = CreateBitmap(w, h, 1, 1, nullptr);
        } else if (depth == 16 && w % 8 == 0) {
            // The mask holds one bit per pixel, so a width divisible by 8 gives each row exactly w
            // / 8 bytes.
            std::vector<_WORD> plane((size_t)w * h, 0);
            std::vector<BYTE> maskBits((size_t)(w / 8) * h, 0);
            for (INT y = 0; y < h; ++y)
                for (INT x = 0; x < w; ++x) {
                    const BYTE* p = &pixels((y * w + x) * 4);
                    const BYTE b = p[0], g = p[1], r = p[2], a = p[3];
                    // Packs 5 red, 6 green and 5 blue bits: r 255, g 128, b 64 gives 0xF800 |
                    // 0x0400 | 0x0008 = 0xFC08. A pixel with alpha 0 stays black and sets its mask
                    // bit, which lets the screen show through; x = 10 sets bit 0x20 in byte 1 of
                    // its row.
                    if (a) plane[(size_t)y * w + x] = (_WORD)(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
                    else maskBits[(size_t)(y * w) / 8 + x / 8] |= (BYTE)(0x80 >> (x % 8));
                }
            color = CreateBitmap(w, h, 1, 16, plane.data());
            mask = CreateBitmap(w, h, 1, 1, maskBits.data());
        }
        if (color && mask) {
            // TRUE makes an icon, for which Windows ignores the two zeros and puts the hot spot at
            // the centre.
            ICONINFO info{TRUE, 0, 0, mask, color};
            cursor = CreateIconIndirect(&info);
        }
        // CreateIconIndirect copies both bitmaps, so they are freed here whether or not it
        // succeeded.
        if (color) DeleteObject(color);
        if (mask) DeleteObject(mask);
    } else {
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP color = CreateCompatibleBitmap(screen, w, h);
        HBITMAP mask = CreateCompatibleBitmap(screen, w, h);
        HGDIOBJ old = SelectObject(dc, (HGDIOBJ)color);
        for (INT y = 0; y < h; ++y)
            for (INT x = 0; x < w; ++x) {
                const BYTE* o = &overlayPixels((y * w + x) * 4);
                // There is no blending: an overlay pixel with any alpha replaces the item's pixel.
                // Bytes are stored blue, green, red, alpha, hence the reversed order in RGB.
                const BYTE* p = o[3] ? o : &pixels((y * w + x) * 4);
                SetPixel(dc, x, y, RGB(p[2], p[1], p[0]));
            }
        // The bitmap must leave the device context before CreateIconIndirect reads it.
        SelectObject(dc, old);
        // FALSE makes a true cursor, so the hot spot has to be given: a 32 by 32 icon gets 16, 16.
        ICONINFO info{FALSE, (DWORD)(w / 2), (DWORD)(h / 2), mask, color};
        cursor = CreateIconIndirect(&info);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
        DeleteObject(color);
        DeleteObject(mask);
    }
    if (!cursor) return;
    m_hIconCursor = cursor;
    // Marks the handle as built here, which is what allows the next build or DestroyCursors to
    // destroy it.
    m_bIconCursor = 1;
    // The window class gets the cursor too, so that default cursor handling for the game window
    // shows the same one.
    if (HWND game = KModule().GameWindow) SetClassLongPtrW(game, GCLP_HCURSOR, (LONG_PTR)cursor);
    SetCursor(cursor);
    unguard;
}
