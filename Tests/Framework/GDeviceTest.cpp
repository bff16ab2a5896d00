/*
 * Checks what the drawing device sends to its canvas, by comparing recorded canvas calls and
 * returned values with worked numbers. Each test drives the root's device, which adds its origin,
 * applies the window alpha and cuts against the base clip before a call is recorded. Later tests
 * cover drawing without a canvas, the cached white texture, clan crests reached through the
 * engine's network object, and font slots, which depend on module-wide state instead of the
 * device.
 */
#include "FrameworkWorld.h"

#include "FQxTextMetrics.h"
#include "UMaterial.h"

namespace {
// Attaches the world's canvas to the root's device for each test, and detaches it before the base
// TearDown deletes that world.
class GDeviceTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Device = Root->GetGDevice();
        Device->SetCanvas(World->Canvas);
        // Starts the record empty, so tests can compare absolute call counts.
        World->Canvas->ClearCalls();
    }
    void TearDown() override {
        Device->ReleaseCanvas();
        FrameworkTest::TearDown();
    }
    // Needs at least one recorded call, since it reads the last element.
    FString Last() const { return World->Canvas->Calls.Last().Describe(); }
    KtGDevice* Device = nullptr;
};

// An alpha of 255 stands for "use the window's": it becomes 200, and 100 once transparency halves
// it. Any other value, here 128, passes through both settings unchanged.
TEST_F(GDeviceTest, FinalAlpha) {
    Device->SetAlpha(200);
    EXPECT_EQ(Device->GetFinalAlpha(255), 200);
    EXPECT_EQ(Device->GetFinalAlpha(128), 128);
    Device->SetTransparency(1);
    EXPECT_EQ(Device->GetFinalAlpha(255), 100);
    EXPECT_EQ(Device->GetFinalAlpha(128), 128);
}

// The FF alpha byte gives way to the window alpha 128 (0x80) while the colour bits 123456 stay.
// Position is origin plus argument: 10+5=15 and 20+6=26.
TEST_F(GDeviceTest, TextKeepsColourBitsAndTakesTheWindowAlpha) {
    Device->SetAlpha(128);
    Device->SetOrigin(10, 20);
    // The canvas answers the width of the text: two half-width characters of the fixed metrics.
    EXPECT_EQ(Device->DrawTextW(5, 6, 0xFF123456u, TEXT("Hi")), 2 * FQxTextMetrics::HalfWidth);
    ASSERT_EQ(World->Canvas->Calls.Num(), 1);
    const FCanvasCall& c = World->Canvas->Calls.Last();
    EXPECT_EQ(c.Op, CANVAS_Text);
    EXPECT_EQ(c.X, 15);
    EXPECT_EQ(c.Y, 26);
    EXPECT_EQ(c.Color, 0x80123456u);
    EXPECT_EQ(c.Text, FString(TEXT("Hi")));
    EXPECT_EQ(Last(), FString(TEXT("Text 15,26 color=80123456 \"Hi\" lead=0 width=0 opt1=0 scale=0.00 opt2=1 font=0 "
                                   "values=0,0,0,0,0,0 tail=0,0 last=-1")));
    EXPECT_EQ(Device->GetLastTextHeight(), 12);
    // The drawn bottom is in canvas coordinates, origin included: y 26 plus text height 12 gives
    // 38.
    EXPECT_EQ(Device->GetDrawnBottom(), 26 + 12);
    // Null text returns width 0 and adds no canvas call.
    EXPECT_EQ(Device->DrawTextW(0, 0, 0xFFFFFFFFu, nullptr), 0);
    EXPECT_EQ(World->Canvas->Calls.Num(), 1);
}

// Nearly every argument has its own number, so two swapped ones would show up in the record. The
// 20 appears nowhere in it, and the alpha 7F survives because it is not FF.
TEST_F(GDeviceTest, TextPassesItsLayoutValuesInTheCanvasOrder) {
    Device->SetOrigin(3, 4);
    // width, option 1, option 2, font, emoticon, five options, the unused value, the last value.
    Device->DrawTextW(1, 2, 0x7FABCDEFu, TEXT("Quill"), 90, 11, 12, 0, 14, 15, 16, 17, 18, 19, 20, 21);
    EXPECT_EQ(Last(), FString(TEXT("Text 4,6 color=7FABCDEF \"Quill\" lead=0 width=90 opt1=11 scale=0.00 opt2=12 "
                                   "font=0 values=14,15,16,17,18,19 tail=0,0 last=21")));
}

// A push adds to the current origin, 100+10 and 50+5, and a pop restores the earlier one. The
// second pop has nothing left to undo and must leave the origin alone.
TEST_F(GDeviceTest, OriginStack) {
    Device->SetOrigin(100, 50);
    Device->PushOrigin(10, 5);
    EXPECT_EQ(Device->GetOriginX(), 110);
    EXPECT_EQ(Device->GetOriginY(), 55);
    Device->PopOrigin();
    EXPECT_EQ(Device->GetOriginX(), 100);
    EXPECT_EQ(Device->GetOriginY(), 50);
    Device->PopOrigin();
    EXPECT_EQ(Device->GetOriginX(), 100);
}

// With flag 0 a new base clip is intersected with the current one; with flag 1 it replaces it.
// SetClip cuts to the base clip but does not clamp the width: right edge 100 minus left 150 gives
// -50.
TEST_F(GDeviceTest, BaseClipIntersectionAndClip) {
    Device->SetBaseClip(KtRect(0, 0, 100.f, 100.f), 0);
    // A rectangle lying right of the base clip: base clip width 0, but SetClip goes negative.
    Device->SetClip(150, 10, 20, 20);
    EXPECT_TRUE(Last().Equals(TEXT("Clip 150,10 -50x20"))) << Last().ToUtf8();
    Device->SetBaseClip(KtRect(150, 10, 20.f, 20.f), 0);
    KtRect r;
    ASSERT_TRUE(Device->IsUseBaseClip(r));
    EXPECT_EQ(r, KtRect(150, 10, 0.f, 20.f));
    Device->SetBaseClip(KtRect(5, 5, 10.f, 10.f), 1);
    Device->SetClip(0, 0, 12.7f, 100.f);
    // The left edge moves from 0 to 5, leaving 12.7-5=7.7, which is truncated to 7; the height is
    // limited by the base clip's bottom, 15-5=10.
    EXPECT_TRUE(Last().Equals(TEXT("Clip 5,5 7x10"))) << Last().ToUtf8();
    Device->ReleaseBaseClip();
    EXPECT_FALSE(Device->IsUseBaseClip(r));
    Device->SetClip(1, 2, 3.9f, 4.2f);
    EXPECT_TRUE(Last().Equals(TEXT("Clip 1,2 3x4"))) << Last().ToUtf8();
}

TEST_F(GDeviceTest, DigitsTexturesAndLines) {
    Device->SetOrigin(1, 2);
    EXPECT_EQ(Device->DrawSpecialDigit(3, 0, 0, 0xFFFFFFFFu, TEXT("12"), 255), 0);
    EXPECT_EQ(World->Canvas->Calls.Num(), 0);
    Device->DrawSpecialDigit(2, 10, 10, 0xFFFFFFFFu, TEXT("12"), 200);
    EXPECT_TRUE(Last().StartsWith(TEXT("Digit 11,12 cell=11x14"))) << Last().ToUtf8();
    // Digits pass their alpha inverted: 255-200=55.
    EXPECT_EQ(World->Canvas->Calls.Last().Alpha, 55);

    UTexture* t = UTexture::Declare(TEXT("Test.Tex.A"), 16, 16);
    UTexture* empty = UTexture::Declare(TEXT("Test.Tex.Empty"), 0, 0);
    Device->SetAlpha(100);
    Device->DrawTexture(0, 0, 16, 16, 0, 0, 16, 16, t, 255, 1);
    EXPECT_EQ(World->Canvas->Calls.Last().Alpha, 100);
    const INT before = World->Canvas->Calls.Num();
    // A texture of size 0x0 and a null texture are both skipped without a canvas call.
    Device->DrawTexture(0, 0, 16, 16, 0, 0, 16, 16, empty, 255, 1);
    Device->DrawTextureRect(0, 0, 16, 16, nullptr, 0, 255);
    EXPECT_EQ(World->Canvas->Calls.Num(), before);

    World->Canvas->ClearCalls();
    Device->SetOrigin(0, 0);
    // The box is given as position and size, so its far edges are 1+10=11 and 2+5=7. The lines
    // come in the order top, bottom, left, right.
    Device->DrawBox(1, 2, 10, 5, 0xFFFFFFFFu);
    TArray<FString> lines = World->Canvas->Describe(CANVAS_Line);
    ASSERT_EQ(lines.Num(), 4);
    EXPECT_TRUE(lines(0).StartsWith(TEXT("Line 1,2 -> 11,2")));
    EXPECT_TRUE(lines(1).StartsWith(TEXT("Line 1,7 -> 11,7")));
    EXPECT_TRUE(lines(2).StartsWith(TEXT("Line 1,2 -> 1,7")));
    EXPECT_TRUE(lines(3).StartsWith(TEXT("Line 11,2 -> 11,7")));
}

// TearDown releases the canvas again after this test, so ReleaseCanvas has to tolerate a repeated
// call.
TEST_F(GDeviceTest, NothingWithoutCanvas) {
    Device->ReleaseCanvas();
    EXPECT_EQ(Device->DrawTextW(0, 0, 0xFFFFFFFFu, TEXT("x")), 0);
    Device->FillRect(0, 0, 5, 5, 0xFFFFFFFFu);
    Device->SetClip(0, 0, 5, 5);
    EXPECT_EQ(World->Canvas->Calls.Num(), 0);
}

// The device keeps the white texture of its filled rectangles: once that texture has been
// deleted, the next rectangle finds the texture of that name again, not whatever took the freed
// memory.
TEST_F(GDeviceTest, FilledRectangleAfterItsWhiteTextureWentFindsItAgain) {
    // This first rectangle makes the device look up and keep the white texture.
    Device->FillRect(0, 0, 5, 5, 0xFFFFFFFFu);
    UTexture* white = UTexture::Load(TEXT("Default.WhiteTexture"));
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(World->Canvas->Calls.Last().Texture, white);
    delete white;
    // Made right after, of the same size: it may take the freed memory.
    UTexture* other = UTexture::Declare(TEXT("Probe.Plain.Grey"), 8, 8, 0xFF808080u);
    ASSERT_NE(other, nullptr);
    Device->FillRect(1, 2, 3, 4, 0xFFFFFFFFu);
    UTexture* again = UTexture::Load(TEXT("Default.WhiteTexture"));
    ASSERT_NE(again, nullptr);
    // Compared with the grey texture and not with the old pointer, because the new white texture
    // may legitimately land at the deleted one's address.
    EXPECT_NE(again, other);
    EXPECT_EQ(World->Canvas->Calls.Last().Texture, again);
    EXPECT_EQ(Last().ToUtf8(), "FillRect 1,2 3x4 tex=Default.WhiteTexture color=FFFFFFFF");
}
}  // namespace

#include "NetworkInterface.h"

namespace {
// Clan id 0 and an id with no crest, 8, return 0 and draw nothing. Clan 7 draws a 16x12 tile whose
// texture coordinates start at v=4, leaving out the top four rows.
TEST_F(GDeviceTest, ClanCrestThroughTheConsole) {
    NetworkInterface network;
    World->Engine->Network = &network;
    UTexture* crest = UTexture::Declare(TEXT("Crest.Clan.Seven"), 16, 16);
    network.CrestsByClan.Set(7, crest);
    EXPECT_EQ(Device->DrawClanCrest(1, 2, 0), 0u);
    EXPECT_EQ(Device->DrawClanCrest(1, 2, 8), 0u);
    EXPECT_EQ(World->Canvas->Calls.Num(), 0);
    EXPECT_EQ(Device->DrawClanCrest(1, 2, 7), 1u);
    EXPECT_TRUE(Last().StartsWith(TEXT("Tile 1,2 16x12 uv=0.00,4.00,16.00,12.00 tex=Crest.Clan.Seven alpha=255 flag=1")))
        << Last().ToUtf8();
    // The network object lives on this test's stack, so the engine must drop its pointer before
    // the function returns.
    World->Engine->Network = nullptr;
}

// Registration goes by the module's current canvas, not the device's: it fails at first although
// SetUp has already given the device a canvas.
TEST_F(GDeviceTest, FontSlotsOnTheCurrentCanvas) {
    EXPECT_EQ(KtGDevice::RegisterFont(2, TEXT("QxUI.CreditWnd.CreditFont"), TEXT("CreditFont.gly")), 0);  // no canvas yet
    KModule().Canvas = World->Canvas;
    UCanvas::SetFontClass(UTestGlyphFont::StaticClass());
    EXPECT_EQ(KtGDevice::RegisterFont(2, TEXT("QxUI.CreditWnd.CreditFont"), TEXT("CreditFont.gly")), 1);
    EXPECT_TRUE(World->Canvas->GetFontGlyphFile(2).Equals(TEXT("CreditFont.gly")));
    KtGDevice::UnregisterFont(2);
    EXPECT_EQ(World->Canvas->GetFont(2), nullptr);
    // The font class is static and would otherwise carry over into later tests.
    UCanvas::SetFontClass(nullptr);
}
}  // namespace
