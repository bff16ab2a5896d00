/*
 * Exercises the cursor and bitmap calls from creation to destruction: cursors loaded from a
 * module's resource table, built from colour and mask bitmaps, or drawn through a memory DC. The
 * tests look behind the handles with Win32FindCursor and Win32FindBitmap to compare the stored
 * sizes, hot spots and pixels. The live counts show which handles still hold an object, so each
 * added or removed load or destroy call changes the numbers expected after it.
 */
#include "Win32TestFixture.h"

#include <cstring>

namespace {

TEST_F(Win32Test, ModuleCursorsLoadFromTheResourceTable) {
    HMODULE module = GetModuleHandleW(u"KWindow");
    EXPECT_EQ(GetModuleHandleW(u"KWindow"), module);
    // Only the hot spot is set here, so the 32 pixel width and 8 bits expected below are the
    // record's defaults.
    FWin32CursorResource pointer;
    pointer.HotX = 6;
    pointer.HotY = 5;
    Win32AddCursorResource(module, 102, pointer);
    FWin32CursorResource wide;
    wide.Width = 31;
    wide.BitsPerPixel = 24;
    Win32AddCursorResource(module, 136, wide);

    HCURSOR a = LoadCursorW(module, MAKEINTRESOURCEW(102));
    HCURSOR b = LoadCursorA(module, MAKEINTRESOURCEA(136));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const FWin32Cursor* ra = Win32FindCursor(a);
    EXPECT_EQ(ra->ResourceId, 102);
    EXPECT_EQ(ra->HotX, 6u);
    EXPECT_EQ(ra->HotY, 5u);
    EXPECT_EQ(ra->Width, 32);
    EXPECT_EQ(ra->BitsPerPixel, 8);
    EXPECT_TRUE(ra->LoadedWide);
    const FWin32Cursor* rb = Win32FindCursor(b);
    EXPECT_EQ(rb->Width, 31);
    EXPECT_EQ(rb->BitsPerPixel, 24);
    EXPECT_FALSE(rb->LoadedWide);
    EXPECT_EQ(LoadCursorW(module, MAKEINTRESOURCEW(999)), nullptr);          // no such resource
    EXPECT_EQ(LoadCursorW(module, u"POINTER"), nullptr);                     // only numbered ones
    // The number exists, but as a cursor and not as a bitmap.
    EXPECT_EQ(LoadImageW(module, MAKEINTRESOURCEW(102), IMAGE_BITMAP, 0, 0, 0), nullptr);
    EXPECT_NE(LoadImageW(module, MAKEINTRESOURCEW(102), IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR), nullptr);

    // The system arrow is shared: loading it twice gives one cursor that is not counted.
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), arrow);
    // The three are a, b and the one LoadImageW made; the failed loads and the shared arrow add
    // nothing.
    EXPECT_EQ(Win32LiveCursors(), 3);

    // SetCursor answers the cursor it replaces, which is null the first time.
    EXPECT_EQ(SetCursor(a), nullptr);
    EXPECT_EQ(SetCursor(arrow), a);
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_TRUE(DestroyCursor(a));
    EXPECT_FALSE(DestroyCursor(a));
    // Destroying the shared arrow reports success yet removes nothing, so only a has left the
    // count: 3 - 1 = 2.
    EXPECT_TRUE(DestroyCursor(arrow));
    EXPECT_NE(Win32FindCursor(arrow), nullptr);  // a shared cursor stays
    EXPECT_EQ(Win32LiveCursors(), 2);
}

TEST_F(Win32Test, IconCursorKeepsTheThirtyTwoBitPlane) {
    // A 8 x 2 cursor of 32-bit pixels (blue, green, red, alpha) and an all-zero mask.
    std::vector<BYTE> pixels(8 * 2 * 4);
    // Each of the 64 bytes gets its own value, so swapped rows or channels would show in the
    // comparison.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (BYTE)i;
    std::vector<BYTE> mask(8 * 2 / 8, 0);
    HBITMAP color = CreateBitmap(8, 2, 1, 32, pixels.data());
    HBITMAP andMask = CreateBitmap(8, 2, 1, 1, mask.data());
    ASSERT_NE(color, nullptr);
    ASSERT_NE(andMask, nullptr);
    // TRUE asks for an icon, and the hot spot given as 0, 0 is not used: the centre of 8 x 2 is 4,
    // 1.
    ICONINFO info{TRUE, 0, 0, andMask, color};
    HICON icon = CreateIconIndirect(&info);
    ASSERT_NE(icon, nullptr);
    // The record keeps copies: the bitmaps may go.
    DeleteObject(color);
    DeleteObject(andMask);
    const FWin32Cursor* r = Win32FindCursor(icon);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IsIcon);
    EXPECT_EQ(r->HotX, 4u);  // an icon's hot spot is its centre
    EXPECT_EQ(r->HotY, 1u);
    EXPECT_EQ(r->BitsPerPixel, 32);
    ASSERT_TRUE(r->HasColor);
    EXPECT_EQ(r->Color.Bits.Std(), pixels);
    EXPECT_EQ(r->Mask.Bits.Std(), mask);
    EXPECT_EQ(Win32LiveBitmaps(), 0);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(Win32LiveCursors(), 0);
}

TEST_F(Win32Test, CursorFromSixteenBitPlaneAndMaskUsesItsHotSpot) {
    // 0xF800 is full red in the 5-6-5 layout.
    std::vector<WORD> colors(16 * 2, 0xF800);
    // One bit is set at each of two opposite corners, so a mask that came back mirrored in one
    // direction would differ.
    std::vector<BYTE> mask = {0x80, 0x00, 0x00, 0x01};  // (16 / 8) x 2 bytes
    HBITMAP color = CreateBitmap(16, 2, 1, 16, colors.data());
    HBITMAP andMask = CreateBitmap(16, 2, 1, 1, mask.data());
    ICONINFO info{FALSE, 3, 1, andMask, color};
    HCURSOR cursor = CreateIconIndirect(&info);
    const FWin32Cursor* r = Win32FindCursor(cursor);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->IsIcon);
    EXPECT_EQ(r->HotX, 3u);
    EXPECT_EQ(r->HotY, 1u);
    EXPECT_EQ(r->Color.Bits.Num(), 16 * 2 * 2);
    EXPECT_EQ(r->Mask.Bits.Std(), mask);

    // Both bitmaps are still alive here, so each refusal comes from the one field that is changed:
    // no mask, then a colour handle that names no bitmap.
    ICONINFO noMask{TRUE, 0, 0, nullptr, color};
    EXPECT_EQ(CreateIconIndirect(&noMask), nullptr);
    ICONINFO staleColor{TRUE, 0, 0, andMask, (HBITMAP)(UPTRINT)0x4242};
    EXPECT_EQ(CreateIconIndirect(&staleColor), nullptr);
    // Refused in turn for a zero width, two planes and a depth of 12 bits.
    EXPECT_EQ(CreateBitmap(0, 2, 1, 32, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(8, 2, 2, 32, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(8, 2, 1, 12, nullptr), nullptr);
}

TEST_F(Win32Test, OverlayCursorIsDrawnIntoDesktopBitmaps) {
    // Must be set before the bitmaps are made, since they take their depth from the screen DC.
    Win32SystemSettings().DesktopBitsPerPixel = 16;
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 16);
    HBITMAP color = CreateCompatibleBitmap(screen, 4, 4);
    HBITMAP andMask = CreateCompatibleBitmap(screen, 4, 4);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(Win32FindBitmap(color)->BitsPerPixel, 16u);
    HDC mem = CreateCompatibleDC(screen);
    EXPECT_EQ(SelectObject(mem, color), nullptr);
    // Red keeps 5 bits at this depth: 255 becomes 31, which reads back as 31 x 8 = 0xF8.
    EXPECT_EQ(SetPixel(mem, 1, 2, RGB(255, 0, 0)), RGB(0xF8, 0, 0));
    EXPECT_EQ(GetPixel(mem, 1, 2), RGB(0xF8, 0, 0));
    EXPECT_EQ(SetPixel(mem, 4, 0, RGB(1, 2, 3)), CLR_INVALID);  // outside the bitmap
    WORD stored;
    // Pixel (1, 2) in rows of 4 is number 2 x 4 + 1 = 9, at 2 bytes each byte 18.
    std::memcpy(&stored, Win32FindBitmap(color)->Bits.GetData() + (2 * 4 + 1) * 2, 2);
    EXPECT_EQ(stored, 0xF800);
    ICONINFO info{FALSE, 2, 2, andMask, color};
    HCURSOR cursor = CreateIconIndirect(&info);
    ASSERT_NE(cursor, nullptr);
    // Compared while the bitmap still exists, as it is deleted just below.
    EXPECT_EQ(Win32FindCursor(cursor)->Color.Bits.Std(), Win32FindBitmap(color)->Bits.Std());
    // The memory DC goes before the bitmap that is selected into it.
    EXPECT_TRUE(DeleteDC(mem));
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    EXPECT_TRUE(DeleteObject(color));
    EXPECT_TRUE(DeleteObject(andMask));
    EXPECT_FALSE(DeleteObject(andMask));
    EXPECT_EQ(Win32LiveDcs(), 0);
    EXPECT_EQ(Win32LiveBitmaps(), 0);

    // Made the class cursor of the game window.
    HWND game = Win32GetGameWindow();
    // The call answers the previous class cursor, and 0 means there was none.
    EXPECT_EQ(SetClassLongPtrW(game, GCLP_HCURSOR, (LONG_PTR)cursor), 0u);
    EXPECT_EQ(GetClassLongPtrW(game, GCLP_HCURSOR), (ULONG_PTR)cursor);
}

} // namespace
