// Textures: the default textures, PNG files of the game folder, declared textures, bad input.
#include "KEngineWorldTest.h"
#include "PngBytes.h"

namespace {

// 2 x 3 RGBA: red, green / blue, white at alpha 128 / black at alpha 0, (10,20,30) at alpha 40.
const char GRgbaPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x03\x08\x06\x00"
    "\x00\x00\xb9\xea\xde\x81\x00\x00\x00\x19\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x0c\x81\x34\x08\x34"
    "\x30\x80\x00\x97\x88\x9c\x06\x00\x9f\x49\x09\xdc\x85\xbf\xef\xc3\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60"
    "\x82";
// 2 x 1 RGB: (1,2,3), (4,5,6).
const char GRgbPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02\x00"
    "\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\x60\x64\x62\x66\x61\x65\x03\x00\x00\x3f"
    "\x00\x16\x21\xba\xd4\x54\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

std::string Bytes(const char* data, size_t sizeWithNul) { return std::string(data, sizeWithNul - 1); }

} // namespace

class TextureTest : public KEngineWorldTest {};

TEST_F(TextureTest, DefaultTexturesAlwaysExist)
{
    const TCHAR* names[] = {u"Default.BlackTexture", u"Default.WhiteTexture", u"Default.GrayTexture",
                            u"Default.ChatBack",     u"Default.EditBack",     u"Default.Darkyellow"};
    for (const TCHAR* name : names) {
        UTexture* t = UTexture::Load(name);
        ASSERT_NE(t, nullptr) << FString(name).ToUtf8();
        EXPECT_EQ(t->USize, 8);
        EXPECT_EQ(t->VSize, 8);
        EXPECT_TRUE(t->GetPathName().Equals(name));
        EXPECT_EQ(UTexture::Load(name), t);  // found, not loaded again
    }
    UTexture* black = UTexture::Load(u"Default.BlackTexture");
    EXPECT_EQ(black->Pixels[3], 0xFF);
    EXPECT_EQ(black->Pixels[0], 0x00);
}

TEST_F(TextureTest, PngFileOfTheGameFolderLoadsByPathName)
{
    WriteGameFile("Textures/QxUI/Icons/Sword.png", Bytes(GRgbaPng, sizeof(GRgbaPng)));
    WriteGameFile("Textures/QxUI/Icons/shield.PNG", Bytes(GRgbPng, sizeof(GRgbPng)));
    WriteGameFile("Textures/qxgame/ICONS/bow.png", Bytes(GRgbPng, sizeof(GRgbPng)));

    UTexture* sword = UTexture::Load(u"QxUI.Icons.Sword");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->USize, 2);
    EXPECT_EQ(sword->VSize, 3);
    EXPECT_EQ(sword->Format, TEXF_DXT5);  // with alpha
    TArray<BYTE> bgra;
    ASSERT_TRUE(sword->ConvertDXT(bgra));
    const BYTE expected[] = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 128, 0, 0, 0, 0, 30, 20, 10, 40};
    ASSERT_EQ(bgra.Num(), 24);
    for (INT i = 0; i < 24; ++i) EXPECT_EQ(bgra[i], expected[i]) << "byte " << i;
    EXPECT_EQ(UTexture::Load(u"qxui.ICONS.sword"), sword);

    // Folder and file names are matched without regard to case; no alpha gives format 3.
    UTexture* shield = UTexture::Load(u"QxUI.Icons.Shield");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->Format, TEXF_DXT1);
    ASSERT_TRUE(shield->ConvertDXT(bgra));
    EXPECT_EQ(bgra[0], 3);
    EXPECT_EQ(bgra[2], 1);
    EXPECT_EQ(bgra[3], 255);
    UTexture* bow = UTexture::Load(u"QxGame.Icons.Bow");
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->USize, 2);
}

TEST_F(TextureTest, ABrokenPngFailsWithALogLine)
{
    std::string truncated = Bytes(GRgbaPng, sizeof(GRgbaPng)).substr(0, 50);
    WriteGameFile("Textures/QxUI/Icons/Broken.png", truncated);
    WriteGameFile("Textures/QxUI/Icons/Text.png", "not a picture");
    Log->ExpectLine(u"does not decode");
    EXPECT_EQ(UTexture::Load(u"QxUI.Icons.Broken"), nullptr);
    EXPECT_EQ(UTexture::Load(u"QxUI.Icons.Text"), nullptr);
    EXPECT_EQ(Log->Count(u"does not decode"), 2);
}

TEST_F(TextureTest, APngClaimingMoreThan8192PixelsASideIsRefusedAtItsHeader)
{
    struct Case {
        const char* Name;
        uint32_t Width, Height;
    } cases[] = {{"Wide", 8193, 1}, {"High", 1, 16384}, {"Huge", 16384, 16384}, {"Endless", 0x7FFFFFFF, 0x7FFFFFFF}};
    for (const Case& c : cases) {
        WriteGameFile(std::string("Textures/QxUI/Claims/") + c.Name + ".png", PngHeaderOnly(c.Width, c.Height));
        Log->ExpectLine(u"does not decode");
        Log->Clear();
        EXPECT_EQ(UTexture::Load(*(FString(u"QxUI.Claims.") + FString::FromUtf8(c.Name))), nullptr) << c.Name;
        // libpng's own limit stops it at the header, before any pixel is allocated.
        EXPECT_EQ(Log->Count(FString(u"Texture file ") + FString::FromUtf8(GameDir().c_str()) + u"/Textures/QxUI/Claims/" +
                             FString::FromUtf8(c.Name) + u".png does not decode: Invalid IHDR data (Image "),
                  1)
            << c.Name;
        EXPECT_EQ(Log->Count(u"exceeds user limit in IHDR"), 1) << c.Name;
    }
}

TEST_F(TextureTest, ANameThatNamesNothingAnswersNullWithALogLine)
{
    const TCHAR* names[] = {u"QxUI.Icons.Nothing", u"Default.NoSuchTexture", u"NoDot", u"A..B", u".A.B",
                            u"A./etc.passwd", u"Textures.\\..\\x"};
    for (const TCHAR* name : names) {
        Log->Clear();
        EXPECT_EQ(UTexture::Load(name), nullptr) << FString(name).ToUtf8();
        EXPECT_GE(Log->Count(u"Failed to load"), 1) << FString(name).ToUtf8();
    }
    EXPECT_EQ(UTexture::Load(nullptr), nullptr);
    EXPECT_EQ(UTexture::Load(u""), nullptr);
}

TEST_F(TextureTest, DeclaredTexturesAreFoundByName)
{
    UTexture* t = UTexture::Declare(u"Test.Group.Icon", 32, 16, 0xFF112233, TEXF_DXT1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(UTexture::Load(u"Test.Group.Icon"), t);
    EXPECT_EQ(t->MaterialUSize(), 32);
    EXPECT_EQ(t->Pixels[0], 0x33);
    EXPECT_EQ(UTexture::Declare(u"Test.Group.Icon", 1, 1), t);
    // Only the two compressed formats convert to pixels.
    UTexture* plain = UTexture::Declare(u"Test.Group.Plain", 2, 2, 0, TEXF_RGBA8);
    TArray<BYTE> out;
    EXPECT_FALSE(plain->ConvertDXT(out));
    EXPECT_EQ(out.Num(), 0);
    Log->ExpectLine(u"Cannot declare texture");
    EXPECT_EQ(UTexture::Declare(u"Test.Group", 1, 1), nullptr);  // a package has that name
    EXPECT_EQ(UTexture::Declare(u"NoDot", 1, 1), nullptr);
}
