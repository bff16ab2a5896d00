/*
 * Loads glyph fonts from hand-built bytes and from files, then checks the glyph found for a code
 * or the exact error. FGlyBytes appends numbers in the order of the file format, and LoadBytes
 * takes the result with a name that starts its error messages. The last two tests add the second
 * stage, LoadTexture, which brings in the picture that the glyph cells point into.
 */
#include "EngineTestWorld.h"
#include "HostGlyphFont.h"
#include "KWindowTestEnv.h"

#include <cstring>

namespace {

// Builds glyph font bytes.
struct FGlyBytes {
    std::vector<unsigned char> B;
    // t must hold at least four characters; the first four are written, without a terminator.
    FGlyBytes& Tag(const char* t) {
        for (int i = 0; i < 4; ++i) B.push_back((unsigned char)t[i]);
        return *this;
    }
    FGlyBytes& Int(int v) {
        // The lowest byte goes first, so 15 becomes 0F 00 00 00. The cast to unsigned gives
        // negative numbers a well-defined shift: -1 becomes four FF bytes.
        for (int i = 0; i < 4; ++i) B.push_back((unsigned char)((unsigned)v >> (8 * i)));
        return *this;
    }
    FGlyBytes& Glyph(int a, int w, int b, int h) { return Int(a).Int(w).Int(b).Int(h); }
    FGlyBytes& FlagTable(int first) {
        for (int i = 0; i < 32; ++i) Int(first + i);
        return *this;
    }
};

class HostGlyphFontTest : public KWindowTest {};

TEST_F(HostGlyphFontTest, AFileWithoutTagIsFormatZeroFromTheStart) {
    FGlyBytes f;
    // Two header numbers, one set, its first code 'A', its glyph count 2 and two glyphs of 16
    // bytes each. 'B' is one after 'A' and so gets the second glyph; '@' and 'C' lie just outside
    // the set on either side.
    f.Int(15).Int(12).Int(1).Int('A').Int(2).Glyph(0, 7, 0, 15).Glyph(7, 6, 0, 15);
    FHostGlyphFont font;
    std::string error;
    ASSERT_TRUE(font.LoadBytes(f.B, "a.gly", error)) << error;
    EXPECT_EQ(font.Format, 0);
    EXPECT_EQ(font.HeaderA, 15);
    EXPECT_EQ(font.HeaderB, 12);
    const FHostGlyphFont::FGlyph* b = font.GetGlyph(u'B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->A, 7);
    EXPECT_EQ(b->Width, 6);
    EXPECT_EQ(font.GetGlyph(u'C'), nullptr);
    EXPECT_EQ(font.GetGlyph(u'@'), nullptr);
}

TEST_F(HostGlyphFontTest, TheFirstValidGlyphInSetOrderWins) {
    // v1.1: the first set's 'A' has width 0, so the second set's answers; 'B' comes from the first.
    FGlyBytes f;
    f.Tag("v1.1").Int(0).Int(0).Int(2);
    // In this format a set has 32 flag values before its glyphs, and each glyph has its own flags
    // as a fifth integer. The second set's table starts at 100, so its entry 2 is 102.
    f.Int('A').Int(2).FlagTable(0).Glyph(1, 0, 1, 10).Int(0).Glyph(2, 5, 2, 10).Int(4);
    f.Int('A').Int(2).FlagTable(100).Glyph(3, 8, 3, 10).Int(0x4).Glyph(4, 9, 4, 10).Int(0);
    FHostGlyphFont font;
    std::string error;
    ASSERT_TRUE(font.LoadBytes(f.B, "b.gly", error)) << error;
    EXPECT_EQ(font.Format, 1);
    ASSERT_EQ(font.Sets.size(), 2u);
    EXPECT_EQ(font.Sets[1].FlagValues[2], 102);
    ASSERT_NE(font.GetGlyph(u'A'), nullptr);
    EXPECT_EQ(font.GetGlyph(u'A')->A, 3);
    EXPECT_EQ(font.GetGlyph(u'A')->Flags, 0x4u);
    EXPECT_EQ(font.GetGlyph(u'B')->A, 2);
}

TEST_F(HostGlyphFontTest, ACountSetCountOrCodeRangeThatDoesNotFitIsRefused) {
    struct Case {
        FGlyBytes Bytes;
        const char* Error;
    };
    // Several rows sit just past a limit: two glyphs declared with bytes for one, a second glyph
    // after code 0xFFFF that would be 0x10000, a width of 1025. In the v1.1 row the 12 bytes after
    // the set count cannot hold even one set's 32 flag values, so the set count itself is refused.
    std::vector<Case> cases;
    cases.push_back({FGlyBytes().Tag("v1.0").Int(1), "x.gly: the glyph font header is cut short"});
    cases.push_back({FGlyBytes().Int(0).Int(0).Int(-1), "x.gly: the set count -1 does not fit the file"});
    cases.push_back({FGlyBytes().Int(0).Int(0).Int(1000000).Int(32).Int(0),
                     "x.gly: the set count 1000000 does not fit the file"});
    cases.push_back({FGlyBytes().Int(0).Int(0).Int(1).Int(32).Int(2).Glyph(0, 1, 0, 1),
                     "x.gly: set 0 declares 2 glyphs that the file does not hold"});
    cases.push_back({FGlyBytes().Int(0).Int(0).Int(1).Int(32).Int(-5),
                     "x.gly: set 0 declares -5 glyphs that the file does not hold"});
    cases.push_back({FGlyBytes().Int(0).Int(0).Int(1).Int(0xFFFF).Int(2).Glyph(0, 1, 0, 1).Glyph(0, 1, 0, 1),
                     "x.gly: set 0 covers codes outside U+0000 to U+FFFF"});
    cases.push_back({FGlyBytes().Tag("v1.1").Int(0).Int(0).Int(1).Int(32).Int(1).Int(0),
                     "x.gly: the set count 1 does not fit the file"});
    cases.push_back({FGlyBytes().Int(0).Int(0).Int(1).Int(32).Int(2).Glyph(0, 5, 0, 9).Glyph(0, 1025, 0, 9),
                     "x.gly: glyph 1 of set 0 is 1025x9 pixels; a glyph is at most 1024 pixels each way"});
    cases.push_back({FGlyBytes().Int(0).Int(0).Int(1).Int(32).Int(1).Glyph(0, 5, 0, -1),
                     "x.gly: glyph 0 of set 0 is 5x-1 pixels; a glyph is at most 1024 pixels each way"});
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        FHostGlyphFont font;
        std::string error;
        EXPECT_FALSE(font.LoadBytes(cases[i].Bytes.B, "x.gly", error));
        EXPECT_EQ(error, cases[i].Error);
        // This holds even where glyph 0 was good and glyph 1 was not: a refused load leaves no
        // partly filled set.
        EXPECT_TRUE(font.Sets.empty());
    }
}

TEST_F(HostGlyphFontTest, TheSampleFontCoversPrintableAsciiAndItsTextureLoads) {
    FEngineTestWorld world(GameDir());
    UTexture::SetTextureFolder(std::string(KWINDOW_SAMPLE_DIR) + "/Textures");
    FHostGlyphFont font;
    std::string error;
    ASSERT_TRUE(font.LoadFile(std::string(KWINDOW_SAMPLE_DIR) + "/System/Default.gly", error)) << error;
    for (char16_t c = 0x20; c <= 0x7E; ++c) {
        const FHostGlyphFont::FGlyph* g = font.GetGlyph(c);
        ASSERT_NE(g, nullptr) << (int)c;
        EXPECT_EQ(g->Height, font.HeaderA);
    }
    ASSERT_TRUE(font.LoadTexture("Fonts.Default", error)) << error;
    const FHostGlyphFont::FGlyph* m = font.GetGlyph(u'M');
    EXPECT_LE(m->A + m->Width, font.Texture->USize);
    EXPECT_LE(m->B + m->Height, font.Texture->VSize);
    // 'M' has ink: some texel of its cell is opaque.
    int opaque = 0;
    // A texel has four bytes with its opacity at offset 3, so the cell's top left texel is read at
    // (B * USize + A) * 4 + 3.
    for (int y = 0; y < m->Height; ++y)
        for (int x = 0; x < m->Width; ++x) opaque += font.Texture->Pixels(((m->B + y) * font.Texture->USize + m->A + x) * 4 + 3) > 128;
    EXPECT_GT(opaque, 5);
}

TEST_F(HostGlyphFontTest, AMissingFileOrTextureIsNamed) {
    FEngineTestWorld world(GameDir());
    FHostGlyphFont font;
    std::string error;
    EXPECT_FALSE(font.LoadFile(GameDir() + "/none.gly", error));
    EXPECT_EQ(error, GameDir() + "/none.gly: the glyph font file cannot be opened");
    Log->ExpectLine(TEXT("Fonts.Missing"));
    EXPECT_FALSE(font.LoadTexture("Fonts.Missing", error));
    EXPECT_EQ(error, "the glyph texture \"Fonts.Missing\" does not load");
    EXPECT_EQ(font.Texture, nullptr);
}

} // namespace
