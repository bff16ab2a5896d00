#include "CanvasRasterizer.h"
#include "EngineTestWorld.h"
#include "FMissingTextures.h"
#include "KWindowTestEnv.h"
#include "PngBytes.h"

#include <fstream>
#include <limits>

namespace {

const uint32_t Black = 0xFF000000, Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF;

// A recording canvas on a 16 x 12 screen and textures declared in code.
class CanvasRasterizerTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        World = std::make_unique<FEngineTestWorld>(GameDir());
        GJovScreenX = 16;
        GJovScreenY = 12;
        Canvas = std::make_unique<UCanvas>();
    }
    void TearDown() override {
        UTestGlyphFont::Glyphs().clear();
        UTestGlyphFont::HeaderA = 0;
        Canvas.reset();
        World.reset();
        KWindowTest::TearDown();
    }
    // A texture whose texels are given as ARGB, row by row.
    UTexture* Texture(const TCHAR* name, int w, int h, const std::vector<uint32_t>& argb) {
        UTexture* t = UTexture::Declare(name, w, h);
        for (int i = 0; i < w * h; ++i) {
            t->Pixels(i * 4 + 0) = (BYTE)argb[i];
            t->Pixels(i * 4 + 1) = (BYTE)(argb[i] >> 8);
            t->Pixels(i * 4 + 2) = (BYTE)(argb[i] >> 16);
            t->Pixels(i * 4 + 3) = (BYTE)(argb[i] >> 24);
        }
        return t;
    }
    FHostImage Draw() {
        FHostImage image(Canvas->SizeX, Canvas->SizeY);
        Raster.Draw(Canvas->Calls, image);
        return image;
    }
    std::unique_ptr<FEngineTestWorld> World;
    std::unique_ptr<UCanvas> Canvas;
    FCanvasRasterizer Raster;
};

TEST_F(CanvasRasterizerTest, RectanglesBlendAndStayInsideTheClip) {
    Canvas->DrawFillRect(2, 2, 4, 3, nullptr, Red);
    Canvas->DrawFillRect(4, 2, 4, 3, nullptr, 0x800000FF);  // half blue over red and black
    Canvas->SetClip(10, 0, 3, 3);
    Canvas->DrawFillRect(8, 0, 8, 8, nullptr, Green);
    Canvas->SetClip(0, 0, 16, 12);
    Canvas->DrawFillRect(14, 10, 10, 10, nullptr, White);  // past the screen's edge
    FHostImage img = Draw();
    EXPECT_EQ(img.Width(), 16);
    EXPECT_EQ(img.Height(), 12);
    EXPECT_EQ(img.Get(1, 2), Black);
    EXPECT_EQ(img.Get(2, 2), Red);
    EXPECT_EQ(img.Get(3, 4), Red);
    EXPECT_EQ(img.Get(3, 5), Black);
    EXPECT_EQ(img.Get(4, 2), 0xFF7F0080u);  // (255 * 127 + 127) / 255 red, 128 blue
    EXPECT_EQ(img.Get(7, 2), 0xFF000080u);
    EXPECT_EQ(img.Get(9, 1), Black);
    EXPECT_EQ(img.Get(10, 0), Green);
    EXPECT_EQ(img.Get(12, 2), Green);
    EXPECT_EQ(img.Get(13, 2), Black);
    EXPECT_EQ(img.Get(10, 3), Black);
    EXPECT_EQ(img.Get(15, 11), White);
}

TEST_F(CanvasRasterizerTest, TilesMapTheirTexelRegionWithTheAlpha) {
    // 2 x 2 texels: red green / blue white.
    UTexture* t = Texture(TEXT("HostTest.Quad"), 2, 2, {Red, Green, Blue, White});
    Canvas->DrawTile(0, 0, 4, 4, 0, 0, 2, 2, t, 255, 0);          // stretched: 2 x 2 pixels per texel
    Canvas->DrawTileUV(4, 0, 2, 2, 1, 0, 1, 1, t, 255);           // only the green texel
    Canvas->DrawTileRect(6, 0, 4, 2, t, 2, 255);                  // mode 2 repeats the texture at its size
    Canvas->DrawTileColor(10, 0, 2, 2, 0, 0, 1, 1, t, 0xFF00FFFF);  // red tinted by cyan: black
    Canvas->DrawTile(12, 0, 2, 2, 0, 1, 1, 1, t, 128, 0);         // blue at half alpha
    FHostImage img = Draw();
    EXPECT_EQ(img.Get(0, 0), Red);
    EXPECT_EQ(img.Get(1, 1), Red);
    EXPECT_EQ(img.Get(2, 0), Green);
    EXPECT_EQ(img.Get(0, 2), Blue);
    EXPECT_EQ(img.Get(3, 3), White);
    EXPECT_EQ(img.Get(4, 0), Green);
    EXPECT_EQ(img.Get(5, 1), Green);
    EXPECT_EQ(img.Get(6, 0), Red);
    EXPECT_EQ(img.Get(7, 0), Green);
    EXPECT_EQ(img.Get(8, 0), Red);
    EXPECT_EQ(img.Get(9, 1), White);
    EXPECT_EQ(img.Get(10, 0), Black);
    EXPECT_EQ(img.Get(12, 0), 0xFF000080u);
}

// A missing texture's placeholder covers the rectangle each draw asks for, whatever its texel
// region and tint: a one-pixel white frame around magenta and black cells of 8 pixels, magenta
// at the rectangle's corner.
TEST_F(CanvasRasterizerTest, APlaceholderIsACheckerWithAFrameSizedAsTheDrawAsks) {
    const uint32_t Magenta = 0xFFFF00FF;
    FMissingTextures::SetPlaceholder(1);
    UTexture* t = FMissingTextures::Replace(TEXT("HostTest.Misspelt"), TEXT("Panel"), nullptr);
    ASSERT_NE(t, nullptr);
    Canvas->DrawTile(1, 1, 12, 10, 0, 0, 2, 2, t, 255, 0);
    Canvas->DrawTileColor(14, 0, 2, 3, 0, 0, 1, 1, t, 0xFF00FF00);  // green tint: still the checker
    FHostImage img = Draw();
    const struct {
        int X, Y;
        uint32_t Color;
    } pixels[] = {
        {0, 0, Black},  {1, 1, White},  {12, 1, White}, {1, 10, White},  {12, 10, White}, {13, 5, Black},
        {2, 2, Magenta}, {8, 8, Magenta}, {9, 2, Black}, {2, 9, Black},   {9, 9, Magenta}, {11, 9, Magenta},
        {14, 0, White}, {15, 2, White},
    };
    for (const auto& p : pixels) EXPECT_EQ(img.Get(p.X, p.Y), p.Color) << p.X << "," << p.Y;

    // With the placeholder off its texture is drawn by its texels, as any texture.
    FMissingTextures::SetPlaceholder(0);
    Canvas->ClearCalls();
    Canvas->DrawTile(0, 0, 16, 12, 0, 0, 16, 12, t, 255, 0);
    FHostImage off = Draw();
    EXPECT_EQ(off.Get(0, 0), White);
    EXPECT_EQ(off.Get(5, 5), Magenta);
    EXPECT_EQ(off.Get(9, 2), Black);
    EXPECT_EQ(off.Get(14, 11), Magenta);  // texel (14, 11) of the 16 x 16 texture, inside its frame
}

TEST_F(CanvasRasterizerTest, TextIsDrawnWithTheGlyphsOfItsSlotsFont) {
    // Glyph 'A' is the opaque 2 x 3 cell at (0, 0); 'B' the cell at (2, 0) with its left column clear.
    std::vector<uint32_t> texels(4 * 3, 0xFFFFFFFF);
    for (int y = 0; y < 3; ++y) texels[y * 4 + 2] = 0x00FFFFFF;
    Texture(TEXT("HostTest.Font"), 4, 3, texels);
    UTestGlyphFont::Glyphs()[u'A'] = {{0, 2, 0, 3}, 0};
    UTestGlyphFont::Glyphs()[u'B'] = {{2, 2, 0, 3}, 0};
    UTestGlyphFont::HeaderA = 4;
    auto* font = ConstructObject<UTestGlyphFont>();
    ASSERT_EQ(font->LoadFont(TEXT("HostTest.Font"), TEXT("t.gly")), 0);
    // The font drawn is the one in the canvas's slot.
    Canvas->SetFont(3, font);
    Raster.SetCanvasFonts(Canvas.get());

    FCanvasTextParams p;
    p.Font = 3;
    Canvas->DrawTextQx(1, 1, Red, TEXT("AB\nA?"), p);  // '?' has no glyph
    p.Width = 4;
    Canvas->DrawTextQx(8, 1, Green, TEXT("AAA"), p);   // the third 'A' passes the width
    TArray<FQxColorRange> ranges;
    ranges.AddItem(FQxColorRange{1, 1, Blue});
    p.Width = 0;
    p.Ranges = &ranges;
    Canvas->DrawTextQx(1, 9, Red, TEXT("AAA"), p);    // the second 'A' in the range's colour
    p.Ranges = nullptr;
    p.Font = 5;  // a slot without font and no default: nothing drawn
    Canvas->DrawTextQx(0, 9, White, TEXT("A"), p);
    FHostImage img = Draw();
    EXPECT_EQ(img.Get(0, 1), Black);
    EXPECT_EQ(img.Get(1, 1), Red);
    EXPECT_EQ(img.Get(2, 3), Red);
    EXPECT_EQ(img.Get(2, 4), Black);
    EXPECT_EQ(img.Get(3, 1), Black);  // the clear column of 'B'
    EXPECT_EQ(img.Get(4, 1), Red);
    EXPECT_EQ(img.Get(5, 1), Black);
    EXPECT_EQ(img.Get(1, 5), Red);    // the second line, header A (4) lower
    EXPECT_EQ(img.Get(3, 5), Black);
    EXPECT_EQ(img.Get(8, 1), Green);
    EXPECT_EQ(img.Get(11, 1), Green);
    EXPECT_EQ(img.Get(12, 1), Black);
    EXPECT_EQ(img.Get(8, 5), Green);  // wrapped
    EXPECT_EQ(img.Get(1, 9), Red);
    EXPECT_EQ(img.Get(3, 9), Blue);
    EXPECT_EQ(img.Get(5, 9), Red);
    EXPECT_EQ(img.Get(0, 9), Black);
    Raster.SetDefaultFont(font);
    EXPECT_EQ(Draw().Get(0, 9), White);
    // Emptied, the slot draws with the default font too; without either nothing is drawn.
    Canvas->SetFont(3, nullptr);
    EXPECT_EQ(Draw().Get(1, 1), Red);
    Raster.SetDefaultFont(nullptr);
    EXPECT_EQ(Draw().Get(1, 1), Black);
}

// A text at a world position is drawn centred over the point the projection gives, one line
// height above it; a balloon on a dark box; without a projection, or behind the camera, nothing.
TEST_F(CanvasRasterizerTest, WorldTextsAreDrawnOverTheirProjectedPoints) {
    Texture(TEXT("HostTest.Font"), 2, 3, std::vector<uint32_t>(6, 0xFFFFFFFF));
    UTestGlyphFont::Glyphs()[u'A'] = {{0, 2, 0, 3}, 0};
    UTestGlyphFont::HeaderA = 4;
    auto* font = ConstructObject<UTestGlyphFont>();
    ASSERT_EQ(font->LoadFont(TEXT("HostTest.Font"), TEXT("t.gly")), 0);
    Raster.SetDefaultFont(font);
    // World (x, y, z) onto the screen at (y, z); a point with x below 0 is behind the camera.
    Raster.SetProjection([](float x, float y, float z, int, int, int& sx, int& sy) {
        sx = (int)y;
        sy = (int)z;
        return x >= 0;
    });
    Canvas->Draw3DCoordText(FVector(0, 4, 6), Red, TEXT("AA"), 0, 2, 0, 1);       // two glyphs over x 2 to 5, y 2 to 4
    Canvas->Draw3DCoordText(FVector(-1, 12, 6), Green, TEXT("A"), 0, 2, 0, 1);    // behind the camera
    Canvas->DrawChatting(FVector(0, 12, 11), Blue, TEXT("A"), 2, 0, 0, 0, 1, 0);  // on a box from (7, 5)
    FHostImage img = Draw();
    const struct {
        int X, Y;
        uint32_t Color;
    } pixels[] = {{1, 2, Black}, {2, 2, Red}, {5, 4, Red}, {6, 2, Black}, {2, 5, Black},
                  {12, 2, Black},  // nothing of the text behind the camera
                  {11, 7, Blue}};
    for (const auto& p : pixels) EXPECT_EQ(img.Get(p.X, p.Y), p.Color) << p.X << "," << p.Y;
    EXPECT_NE(img.Get(8, 6), Black);   // the balloon's box
    EXPECT_NE(img.Get(8, 6), Blue);
    Raster.SetProjection(nullptr);
    img = Draw();
    EXPECT_EQ(img.Get(2, 2), Black);
    EXPECT_EQ(img.Get(11, 7), Black);
}

TEST_F(CanvasRasterizerTest, LinesDigitsAndScenes) {
    // Cells 0-9, "/", ".", "%", "+", "-": only '7' and "%" (cell 12) have ink.
    std::vector<uint32_t> digits(15 * 2 * 2, 0);
    for (int y = 0; y < 2; ++y)
        for (int cell : {7, 12}) digits[y * 30 + 2 * cell] = digits[y * 30 + 2 * cell + 1] = White;
    UTexture* t = Texture(TEXT("HostTest.Digits"), 30, 2, digits);
    Canvas->DrawLine(0, 0, 3, 3, Blue, 0);
    Canvas->DrawSpecialDigit(2, 2, 4, 0, Green, TEXT("17x%"), t, 0);
    Canvas->DrawViewport(1, 10, 8, 2, 2);
    FHostImage img = Draw();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(img.Get(i, i), Blue) << i;
    EXPECT_EQ(img.Get(1, 0), Black);
    EXPECT_EQ(img.Get(4, 0), Black);   // '1' has no ink
    EXPECT_EQ(img.Get(6, 0), Green);   // '7', tinted
    EXPECT_EQ(img.Get(7, 1), Green);
    EXPECT_EQ(img.Get(8, 0), Black);   // 'x' has no cell: it only advances
    EXPECT_EQ(img.Get(10, 0), Green);  // "%" from its cell after the digits and "/" and "."
    EXPECT_EQ(img.Get(11, 1), Green);
    EXPECT_EQ(img.Get(10, 8), FCanvasRasterizer::SceneColor);
}

TEST_F(CanvasRasterizerTest, TheImageIsWrittenAsPngAndReadsBackTheSame) {
    Canvas->DrawFillRect(0, 0, 8, 6, nullptr, Red);
    Canvas->DrawFillRect(8, 6, 8, 6, nullptr, 0xFF123456);
    FHostImage img = Draw();
    std::string error;
    const std::string path = GameDir() + "/shot.png";
    ASSERT_TRUE(img.SavePng(path, error)) << error;
    FHostImage back(1, 1);
    ASSERT_TRUE(back.LoadPng(path, error)) << error;
    EXPECT_EQ(back.Width(), 16);
    EXPECT_EQ(back.Height(), 12);
    EXPECT_EQ(back.Bytes(), img.Bytes());
    EXPECT_EQ(back.Get(9, 7), 0xFF123456u);
    EXPECT_FALSE(img.SavePng(GameDir() + "/no/such/folder/shot.png", error));
    EXPECT_EQ(error.rfind(GameDir() + "/no/such/folder/shot.png: the PNG file cannot be written", 0), 0u) << error;
}

} // namespace

TEST_F(CanvasRasterizerTest, AReadPngIsHeldToTheEnginesLimitBeforeAnythingIsAllocated) {
    const std::string path = GameDir() + "/claims.png";
    for (uint32_t side : {8193u, 16384u}) {
        std::ofstream(path, std::ios::binary) << PngHeaderOnly(side, side);
        FHostImage image(1, 1);
        std::string error;
        EXPECT_FALSE(image.LoadPng(path, error)) << side;
        EXPECT_EQ(error, path + ": not a readable PNG file: Invalid IHDR data (Image width exceeds user limit in IHDR)") << side;
        EXPECT_EQ(image.Width(), 1);
    }
}

TEST_F(CanvasRasterizerTest, OperationsAtTheIntegerLimitsDrawOnlyWhatFallsOnTheScreen) {
    UTexture* t = Texture(u"Test.Limits.Tex", 2, 2, {Red, Blue, Blue, White});
    const FLOAT nan = std::numeric_limits<FLOAT>::quiet_NaN();
    Canvas->DrawFillRect(2147483647, 2147483647, 2147483647, 2147483647, nullptr, Red);
    Canvas->DrawFillRect(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647, nullptr, Green);  // ends far left
    Canvas->DrawTile(-5, -5, 2147483647, 2147483647, nan, 3e38f, -3e38f, nan, t, 255, 0);
    Canvas->DrawLine(-2147483647 - 1, 0, 2147483647, 11, White, 0);
    FHostImage img = Draw();
    // The tile covers the screen (its texel region collapses to texel 0, 0 for NaN and clamped
    // values), the far rectangles miss it.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_NE(img.Get(x, y), Green) << x << "," << y;
}

