/*
 * Checks the root window's table of module cursors and the cursor it builds from an item's icon.
 * LoadCursors fills the table in SetUp, and SetQxCursor then selects by index; index 4 with a
 * texture builds a new cursor from the pixels instead of using the table. Calls through KtObject
 * respect the cursor lock, while calls on the root window itself go straight to the selection. The
 * last tests read the built bitmaps byte by byte for colour, transparency and overlay.
 */
#include "FrameworkWorld.h"

#include "GdiObjects.h"
#include "UMaterial.h"

namespace {
class CursorTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Root->LoadCursors();
    }
};

TEST_F(CursorTest, NineCursorsLoadFromTheModuleWithTheirHotSpots) {
    const struct {
        WORD id;
        INT w, bits;
        DWORD hx, hy;
    } expected[] = {{102, 32, 8, 6, 5},  {101, 32, 8, 4, 0},   {106, 32, 8, 1, 1},  {107, 32, 8, 3, 2},
                    {127, 32, 8, 0, 0},  {130, 32, 8, 17, 15}, {131, 32, 8, 17, 15}, {136, 31, 24, 0, 0},
                    {137, 31, 24, 0, 0}};
    for (INT i = 0; i < KtVirtualWndMain::CursorCount; ++i) {
        const FWin32Cursor* c = Win32FindCursor(Root->GetCursorHandle(i));
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->ResourceId, expected[i].id);
        EXPECT_EQ(c->Width, expected[i].w);
        EXPECT_EQ(c->BitsPerPixel, expected[i].bits);
        EXPECT_EQ(c->HotX, expected[i].hx);
        EXPECT_EQ(c->HotY, expected[i].hy);
    }
    // Loading also selects cursor 0, so there is a current cursor before the first request.
    EXPECT_EQ(GetCursor(), Root->GetCursorHandle(0));
    EXPECT_EQ(Root->GetCurrentCursor(), 0);
    Root->DestroyCursors();
    EXPECT_EQ(Root->GetCursorHandle(3), nullptr);
}

TEST_F(CursorTest, IndexRulesAndTheIconCursor) {
    UTexture* icon = UTexture::Declare(TEXT("Icon.Test.Sword"), 32, 32, 0xFF102030, TEXF_DXT5);
    ASSERT_NE(icon, nullptr);
    Root->SetQxCursor(2, nullptr, nullptr);
    EXPECT_EQ(GetCursor(), Root->GetCursorHandle(2));
    Root->SetQxCursor(9, nullptr, nullptr);  // outside 0-8: nothing changes
    EXPECT_EQ(Root->GetCurrentCursor(), 2);
    Root->SetQxCursor(4, icon, nullptr);
    HCURSOR built = Root->GetIconCursor();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(GetCursor(), built);
    // The count of live cursors shows that repeating index 4 neither builds a second cursor nor
    // leaves one behind.
    const INT liveAfterFirst = Win32LiveCursors();
    Root->SetQxCursor(4, icon, nullptr);  // same index 4 again: the icon cursor stays
    EXPECT_EQ(Root->GetIconCursor(), built);
    EXPECT_EQ(Win32LiveCursors(), liveAfterFirst);
    const FWin32Cursor* c = Win32FindCursor(built);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Width, 32);
    EXPECT_EQ(c->HotX, 16u);  // the icon's centre
    // Index 4 has to be left first, because asking for it twice in a row changes nothing and the
    // icon cursor would stay.
    Root->SetQxCursor(0, nullptr, nullptr);
    Root->SetQxCursor(4, nullptr, nullptr);  // no item texture: cursor 4 of the table
    EXPECT_EQ(GetCursor(), Root->GetCursorHandle(4));

    GQxUseColorCursor = 0;
    Root->SetQxCursor(3, nullptr, nullptr);
    // With colour cursors off no entry of the table is in use, which the index -1 expresses.
    EXPECT_EQ(Root->GetCurrentCursor(), -1);
    EXPECT_NE(GetCursor(), Root->GetCursorHandle(3));
    // A global, put back for the tests that follow.
    GQxUseColorCursor = 1;
}

TEST_F(CursorTest, TextureOfAnotherFormatKeepsThePreviousCursor) {
    UTexture* plain = UTexture::Declare(TEXT("Icon.Test.Plain"), 32, 32, 0xFFFFFFFF, TEXF_RGBA8);
    Root->SetQxCursor(1, nullptr, nullptr);
    Root->SetQxCursor(4, plain, nullptr);
    // No icon cursor is built from this format, and the one selected before stays on screen.
    EXPECT_EQ(Root->GetIconCursor(), nullptr);
    EXPECT_EQ(GetCursor(), Root->GetCursorHandle(1));
}

TEST_F(CursorTest, LockedCursorIgnoresRequestsThroughTheConsole) {
    Root->SetQxCursor(1, nullptr, nullptr);
    KtObject::LockQxCursor();
    KtObject::SetQxCursor(5, nullptr, nullptr);
    EXPECT_EQ(Root->GetCurrentCursor(), 1);
    KtObject::UnlockQxCursor();
    KtObject::SetQxCursor(5, nullptr, nullptr);
    EXPECT_EQ(Root->GetCurrentCursor(), 5);
    // The set-cursor message over the client area shows the current cursor again.
    SetCursor(nullptr);
    // The low word of lParam is the hit-test code: 1 is the client area, where the window sets its
    // cursor and answers 1. Code 2, the caption, is answered with 0 and left to default handling.
    EXPECT_EQ(Dispatch(WM_SETCURSOR, 0, MAKELPARAM(1, 0)), 1);
    EXPECT_EQ(GetCursor(), Root->GetCursorHandle(5));
    EXPECT_EQ(Dispatch(WM_SETCURSOR, 0, MAKELPARAM(2, 0)), 0);
}
}  // namespace

namespace {
TEST_F(CursorTest, SixteenBitIconCursorPlanes) {
    GColorBits = 16;
    World->Viewport->DisplayModeAnswer = 1;  // the engine's depth counts
    UTexture* icon = UTexture::Declare(TEXT("Icon.Test.Small"), 8, 1, 0xFFFFFFFF, TEXF_DXT1);
    ASSERT_NE(icon, nullptr);
    // The declared fill is thrown away so that the test can supply its own 8 pixels of 4 bytes.
    icon->Pixels.Empty();
    // Pixels as blue, green, red, alpha: two transparent ones at x = 1 and x = 6.
    const BYTE px[8][4] = {{0xFF, 0, 0, 255}, {1, 2, 3, 0}, {0, 0xFF, 0, 255}, {0, 0, 0xFF, 255},
                           {0x18, 0x24, 0x88, 9},  {0, 0, 0, 255}, {9, 9, 9, 0}, {0xFF, 0xFF, 0xFF, 255}};
    for (const auto& p : px)
        for (BYTE b : p) icon->Pixels.AddItem(b);
    Root->SetQxCursor(4, icon, nullptr);
    const FWin32Cursor* c = Win32FindCursor(Root->GetIconCursor());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Color.BitsPerPixel, 16u);
    ASSERT_EQ(c->Color.Bits.Num(), 16);
    // A 16-bit pixel is stored with its low byte first.
    auto word = [&](INT x) { return (INT)(c->Color.Bits(x * 2) | (c->Color.Bits(x * 2 + 1) << 8)); };
    EXPECT_EQ(word(0), 0x001F);  // blue
    EXPECT_EQ(word(1), 0);       // transparent
    EXPECT_EQ(word(2), 0x07E0);  // green
    EXPECT_EQ(word(3), 0xF800);  // red
    // Red keeps 5 bits, green 6 and blue 5: 0x8800, 0x0120 and 0x0003 give 0x8923. The pixel's
    // alpha is only 9, yet it is drawn, as only alpha 0 counts as transparent here.
    EXPECT_EQ(word(4), ((0x88 & 0xF8) << 8) | ((0x24 & 0xFC) << 3) | (0x18 >> 3));
    EXPECT_EQ(word(7), 0xFFFF);
    ASSERT_EQ(c->Mask.Bits.Num(), 1);
    // With the leftmost pixel in the top bit, x = 1 gives 0x40 and x = 6 gives 0x02, together
    // 0x42. A set bit leaves the screen as it is.
    EXPECT_EQ(c->Mask.Bits(0), 0x42);  // bits of x = 1 and x = 6, most significant first
    EXPECT_EQ(c->HotX, 4u);
    // Later tests expect the 32-bit depth again.
    GColorBits = 32;
}

TEST_F(CursorTest, OverlayColoursWinWhereTheOverlayIsOpaque) {
    World->Viewport->DisplayModeAnswer = 1;
    UTexture* icon = UTexture::Declare(TEXT("Icon.Test.Base"), 2, 1, 0xFF0000FF, TEXF_DXT5);
    UTexture* overlay = UTexture::Declare(TEXT("Icon.Test.Over"), 2, 1, 0xFF00FF00, TEXF_DXT5);
    // Byte 3 is the alpha of the first pixel, after its blue, green and red.
    overlay->Pixels(3) = 0;  // the overlay's first pixel is transparent
    Root->SetQxCursor(4, icon, overlay);
    const FWin32Cursor* c = Win32FindCursor(Root->GetIconCursor());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->HotX, 1u);
    EXPECT_EQ(c->IsIcon, FALSE);
    // The offset of the second pixel depends on the depth, so it is worked out from the bitmap and
    // not fixed at 3 or 4 bytes.
    const INT bpp = (INT)c->Color.BitsPerPixel / 8;
    ASSERT_GE(bpp, 3);
    // First pixel from the item (blue), second from the overlay (green); bytes blue, green, red.
    EXPECT_EQ(c->Color.Bits(0), 0xFF);
    EXPECT_EQ(c->Color.Bits(1), 0x00);
    EXPECT_EQ(c->Color.Bits(bpp + 0), 0x00);
    EXPECT_EQ(c->Color.Bits(bpp + 1), 0xFF);
    EXPECT_EQ(Win32LiveBitmaps(), 0);  // the bitmaps are deleted once the cursor is made
    EXPECT_EQ(Win32LiveDcs(), 0);
}
}  // namespace
