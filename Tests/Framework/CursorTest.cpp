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
    const INT liveAfterFirst = Win32LiveCursors();
    Root->SetQxCursor(4, icon, nullptr);  // same index 4 again: the icon cursor stays
    EXPECT_EQ(Root->GetIconCursor(), built);
    EXPECT_EQ(Win32LiveCursors(), liveAfterFirst);
    const FWin32Cursor* c = Win32FindCursor(built);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Width, 32);
    EXPECT_EQ(c->HotX, 16u);  // the icon's centre
    Root->SetQxCursor(0, nullptr, nullptr);
    Root->SetQxCursor(4, nullptr, nullptr);  // no item texture: cursor 4 of the table
    EXPECT_EQ(GetCursor(), Root->GetCursorHandle(4));

    GQxUseColorCursor = 0;
    Root->SetQxCursor(3, nullptr, nullptr);
    EXPECT_EQ(Root->GetCurrentCursor(), -1);
    EXPECT_NE(GetCursor(), Root->GetCursorHandle(3));
    GQxUseColorCursor = 1;
}

TEST_F(CursorTest, TextureOfAnotherFormatKeepsThePreviousCursor) {
    UTexture* plain = UTexture::Declare(TEXT("Icon.Test.Plain"), 32, 32, 0xFFFFFFFF, TEXF_RGBA8);
    Root->SetQxCursor(1, nullptr, nullptr);
    Root->SetQxCursor(4, plain, nullptr);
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
    EXPECT_EQ(Dispatch(WM_SETCURSOR, 0, MAKELPARAM(1, 0)), 1);
    EXPECT_EQ(GetCursor(), Root->GetCursorHandle(5));
    EXPECT_EQ(Dispatch(WM_SETCURSOR, 0, MAKELPARAM(2, 0)), 0);
}
}  // namespace
