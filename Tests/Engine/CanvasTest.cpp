// The recording canvas: operations in order with their decoded arguments, font slots, text
// measuring with glyph fonts and fixed metrics.
#include "FQxTextMetrics.h"
#include "KEngineWorldTest.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class CanvasTest : public KEngineWorldTest {
protected:
    void SetUp() override
    {
        KEngineWorldTest::SetUp();
        UTestGlyphFont::Glyphs().clear();
    }
    void TearDown() override
    {
        UCanvas::SetFontClass(nullptr);
        UTestGlyphFont::Glyphs().clear();
        KEngineWorldTest::TearDown();
    }
    // The textures and text layout (with a colour range) of the tests that append operations.
    struct FAppendMaterials {
        FAppendMaterials()
        {
            Text.Width = 60;
            Text.Values[2] = 7;
            Text.Ranges = &Ranges;
        }
        FAppendMaterials(const FAppendMaterials&) = delete;
        UTexture* White = UTexture::Load(u"Default.WhiteTexture");
        UTexture* Black = UTexture::Load(u"Default.BlackTexture");
        TArray<FQxColorRange> Ranges = {{1, 3, 0xFF00FF00}};
        FCanvasTextParams Text;
    };
    // A recording of the canvas's operations [first, first + count).
    static std::shared_ptr<FCanvasCallList> Recorded(const FCanvasCallList& calls, INT first, INT count)
    {
        auto recording = std::make_shared<FCanvasCallList>();
        recording->AppendRange(calls, first, count);
        return recording;
    }
    // A frame built twice from the canvas's operations, once referring to the recordings and once
    // with their operations copied, to read one against the other. A step is one operation of the
    // canvas (its index) or a recording.
    struct FFramePair {
        struct FStep {
            FStep(INT own) : Own(own) {}
            FStep(std::shared_ptr<FCanvasCallList> recording) : Recording(std::move(recording)) {}
            INT Own = -1;
            std::shared_ptr<FCanvasCallList> Recording;
        };
        FFramePair(const FCanvasCallList& calls, std::initializer_list<FStep> steps)
        {
            for (const FStep& step : steps) {
                if (step.Recording) {
                    Referring.AppendReference(step.Recording);
                    Copied.AppendRange(*step.Recording, 0, step.Recording->Num());
                    continue;
                }
                Referring.AppendRange(calls, step.Own, 1);
                Copied.AppendRange(calls, step.Own, 1);
            }
        }
        FCanvasCallList Referring, Copied;
    };
    // A font object in slot 0 of the canvas with glyphs A (10 x 14) and B (7 x 16).
    UTestGlyphFont* GlyphFontInSlot0()
    {
        UTestGlyphFont::Glyphs()[u'A'] = {{0, 10, 0, 14}, 0};
        UTestGlyphFont::Glyphs()[u'B'] = {{0, 7, 0, 16}, 0};
        UTestGlyphFont::Glyphs()[u'Z'] = {{0, 0, 0, 16}, 0};  // width 0: not a valid glyph
        auto* font = ConstructObject<UTestGlyphFont>();
        World->Canvas->SetFont(0, font);
        return font;
    }
};

TEST_F(CanvasTest, RecordsEveryOperationInOrderWithItsArguments)
{
    UCanvas& c = *World->Canvas;
    UTexture* white = UTexture::Load(u"Default.WhiteTexture");
    ASSERT_NE(white, nullptr);
    FCanvasTextParams text;
    text.Width = 100;
    text.Font = 3;
    text.Values[0] = 1;
    TArray<FQxColorRange> ranges = {{2, 4, 0xFF0000FF}};
    FCanvasTextParams multi;
    multi.Values[3] = 1;
    multi.Values[4] = 15;
    multi.Values[5] = 1;
    multi.Ranges = &ranges;

    c.SetClip(10, 20, 300, 200);
    c.DrawTile(1, 2, 32, 16, 0, 4, 16, 12, white, 200, 1);
    c.DrawTileUV(3, 4, 8, 8, 1, 2, 3, 4, white, 255);
    c.DrawTileRect(5, 6, 7, 8, white, 2, 128);
    c.DrawTileColor(0, 0, 4, 4, 0, 0, 8, 8, nullptr, 0x80FF0000);
    c.DrawFillRect(9, 9, 10, 10, white, 0xFF00FF00);
    c.DrawTextQx(40, 50, 0xC8DCDCDC, u"Hi", text);
    c.DrawTextQx(0, 0, 0xFFFFFFFF, u"Link", multi);
    c.DrawLine(1, 1, 5, 9, 0xFFFFFFFF, 0);
    c.DrawViewport(77, 0, 0, 64, 48);
    c.DrawRadarBack(0x80102030);
    c.DrawRadarTarget(12, 13);
    c.DrawRadarEtc();
    c.DrawMinimapLoc(30, 31, white, 100);
    c.DrawSpecialDigit(8, 8, 2, 3, 0xFFFFFFFF, u"123", white, 0);
    c.Draw3DCoordText(FVector(1, 2, 3), 0xFF000000, u"Name", 0, 1, 2, 3);
    c.SetTextAnim(1, 0.007f);
    c.Flush();

    const TArray<FString> expected = {
        u"Clip 10,20 300x200",
        u"Tile 1,2 32x16 uv=0.00,4.00,16.00,12.00 tex=Default.WhiteTexture alpha=200 flag=1",
        u"TileUV 3,4 8x8 uv=1,2,3,4 tex=Default.WhiteTexture alpha=255",
        u"TileRect 5,6 7x8 tex=Default.WhiteTexture mode=2 alpha=128",
        u"TileColor 0,0 4x4 uv=0.00,0.00,8.00,8.00 tex=None color=80FF0000",
        u"FillRect 9,9 10x10 tex=Default.WhiteTexture color=FF00FF00",
        u"Text 40,50 color=C8DCDCDC \"Hi\" lead=0 width=100 opt1=0 scale=0.00 opt2=1 font=3 values=1,0,0,0,0,0 "
        u"tail=0,0 last=-1",
        u"Text 0,0 color=FFFFFFFF \"Link\" lead=0 width=0 opt1=0 scale=0.00 opt2=1 font=0 values=0,0,0,1,15,1 "
        u"tail=0,0 last=-1 ranges=2-4:FF0000FF",
        u"Line 1,1 -> 5,9 color=FFFFFFFF value=0",
        u"Viewport handle=77 0,0 64x48",
        u"RadarBack color=80102030",
        u"RadarTarget 12,13",
        u"RadarEtc",
        u"MinimapLoc 30,31 tex=Default.WhiteTexture alpha=100",
        u"Digit 2,3 cell=8x8 color=FFFFFFFF \"123\" tex=Default.WhiteTexture invalpha=0",
        u"3DCoordText (1.00,2.00,3.00) color=FF000000 \"Name\" 0,1,2,3",
        u"TextAnim on=1 speed=0.007",
        u"Flush",
    };
    const TArray<FString> actual = c.Describe();
    ASSERT_EQ(actual.Num(), expected.Num());
    for (INT i = 0; i < expected.Num(); ++i) EXPECT_TRUE(actual[i].Equals(expected[i])) << actual[i].ToUtf8();
    EXPECT_EQ(c.Count(CANVAS_Text), 2);
    EXPECT_EQ(c.ClipW, 300);
    EXPECT_TRUE(c.IsTextAnimOn());
    // The ranges are copied: the caller's list may go away.
    EXPECT_EQ(c.Calls[7].ColorRanges.Num(), 1);
    EXPECT_EQ(c.Calls[7].Params.Ranges, nullptr);
}

TEST_F(CanvasTest, FixedMetricsMeasureHalfAndFullWidthCharacters)
{
    struct Case {
        const TCHAR* Text;
        INT Width, Height;
    } cases[] = {
        {u"AB", 12, 12},
        {u"\uAC00\uB098", 24, 12},        // two Hangul syllables
        {u"A\uAC00", 18, 12},
        {u"\uFF21x", 18, 12},              // a full-width form and a half-width letter
        {u"\uFF71", 6, 12},                // half-width katakana
        {u"A\tB", 12, 12},                 // a control character measures nothing
        {u"A\nBC", 12, 24},                // two lines, the widest wins
        {u"", 0, 12},
    };
    for (const Case& k : cases) {
        INT w = -1, h = -1;
        World->Canvas->GetTextSize(k.Text, w, h, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(w, k.Width) << FString(k.Text).ToUtf8();
        EXPECT_EQ(h, k.Height) << FString(k.Text).ToUtf8();
    }
}

TEST_F(CanvasTest, GlyphFontOfTheSlotMeasuresWithItsGlyphs)
{
    GlyphFontInSlot0();
    INT w = 0, h = 0;
    World->Canvas->GetTextSize(u"AB", w, h, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(w, 17);
    EXPECT_EQ(h, 16);  // the tallest glyph
    // Characters without a valid glyph measure nothing.
    World->Canvas->GetTextSize(u"AZC", w, h, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 14);
    // Slot 1 has no font: fixed metrics.
    World->Canvas->GetTextSize(u"AB", w, h, 0, 0, 0, 1, 0, 0);
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 12);
    // The drawn width answered by the text operation uses the same font.
    FCanvasTextParams p;
    EXPECT_EQ(World->Canvas->DrawTextQx(0, 0, 0, u"AAB", p), 27);
}

TEST_F(CanvasTest, WrappedMeasuringStartsTheFirstLineAtStartX)
{
    struct Case {
        const TCHAR* Text;
        INT Width, StartX;
        INT OutW, OutH, EndX;
    } cases[] = {
        {u"AAAA", 20, 0, 18, 24, 6},   // three of 6 pixels fit in 20
        {u"AAAA", 20, 10, 18, 24, 18}, // one fits after x 10, three on the next line
        {u"AAAA", 0, 0, 24, 12, 24},   // no width: no wrapping
        {u"AA\nA", 100, 4, 12, 24, 6},
    };
    for (const Case& k : cases) {
        INT w = 0, h = 0;
        const INT end = World->Canvas->GetTextSize(k.Text, w, h, k.Width, 0, 1, 0, 0, k.StartX);
        EXPECT_EQ(w, k.OutW) << FString(k.Text).ToUtf8() << " startX " << k.StartX;
        EXPECT_EQ(h, k.OutH) << FString(k.Text).ToUtf8() << " startX " << k.StartX;
        EXPECT_EQ(end, k.EndX) << FString(k.Text).ToUtf8() << " startX " << k.StartX;
    }
    INT w = 5, h = 7;
    EXPECT_EQ(World->Canvas->GetTextSize(nullptr, w, h, 10, 0, 1, 0, 0, 0), 0);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 7);
}

TEST_F(CanvasTest, RegisterFontCreatesAFontOfTheFontClassWithItsGlyphFile)
{
    UCanvas::SetFontClass(UTestGlyphFont::StaticClass());
    UTexture::Declare(u"QxUI.CreditWnd.CreditFont", 64, 64);
    UCanvas& c = *World->Canvas;
    ASSERT_EQ(c.RegisterFont(2, u"QxUI.CreditWnd.CreditFont", u"CreditFont.gly"), 1);
    auto* font = Cast<UTestGlyphFont>(c.GetFont(2));
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->LoadedFile.Equals(u"CreditFont.gly"));
    EXPECT_TRUE(font->HasTexture());
    EXPECT_TRUE(c.GetFontGlyphFile(2).Equals(u"CreditFont.gly"));
    c.UnregisterFont(2);
    EXPECT_EQ(c.GetFont(2), nullptr);
    EXPECT_FALSE(UObject::IsValidObject(font));
    const TArray<FString> lines = c.Describe();
    ASSERT_EQ(lines.Num(), 2);
    EXPECT_TRUE(lines[0].Equals(u"RegisterFont slot=2 tex=QxUI.CreditWnd.CreditFont file=CreditFont.gly"));
    EXPECT_TRUE(lines[1].Equals(u"UnregisterFont slot=2"));
}

TEST_F(CanvasTest, RegisterFontFailuresLeaveTheSlotEmptyAndSaySo)
{
    UCanvas::SetFontClass(UTestGlyphFont::StaticClass());
    Log->ExpectLine(u"font slot 40 is outside");
    Log->ExpectLine(u"glyph font 'missing.gly' does not load");
    EXPECT_EQ(World->Canvas->RegisterFont(40, u"X.Y", u"a.gly"), 0);
    EXPECT_EQ(World->Canvas->RegisterFont(1, u"X.Y", u"missing.gly"), 0);
    EXPECT_EQ(World->Canvas->GetFont(1), nullptr);
    EXPECT_EQ(Log->Count(u"RegisterFont:"), 2);
}

TEST_F(CanvasTest, ThaiCellsKeepABaseWithItsVowelsAndMarks)
{
    struct Case {
        const TCHAR* Text;
        TArray<INT> Lengths;
    } cases[] = {
        {u"\u0E01\u0E35\u0E48", {3}},            // consonant, upper vowel, tone mark
        {u"\u0E01\u0E33", {2}},                  // SARA AM joins the base
        {u"\u0E40\u0E01", {1, 1}},               // a leading vowel stands alone
        {u"\u0E35\u0E01", {1, 1}},               // an upper vowel without a base
        {u"A\u0E01\u0E48B", {1, 2, 1}},
        {u"\u0E01\u0E35\u0E35", {2, 1}},         // a second upper vowel starts a new cell
        {u"\u0E01\u0E38\u0E49\u0E4C", {4}},      // lower vowel, tone, THANTHAKHAT
    };
    for (const Case& k : cases) {
        TArray<ThaiCharacter> cells;
        TCHAR buffer[16];
        World->Canvas->MakeThaiCharArray(k.Text, cells, buffer);
        ASSERT_EQ(cells.Num(), k.Lengths.Num()) << FString(k.Text).ToUtf8();
        for (INT i = 0; i < cells.Num(); ++i) EXPECT_EQ(cells[i].GetLength(), k.Lengths[i]) << FString(k.Text).ToUtf8();
        EXPECT_TRUE(FString(buffer).Equals(k.Text));
    }
    TArray<ThaiCharacter> cells;
    World->Canvas->MakeThaiCharArray(u"\u0E01\u0E33\u0E35", cells, nullptr);
    ASSERT_EQ(cells.Num(), 2);
    EXPECT_EQ(cells[0].u[1], 0x0E01);
    EXPECT_EQ(cells[0].u[0], 0x0E33);
    EXPECT_EQ(cells[1].u[5], 0x0E35);
    EXPECT_EQ(cells[1].SourceIndex, 2u);
}

TEST_F(CanvasTest, ThaiCellWidthMeasuresSaraAmAsSaraAa)
{
    UTestGlyphFont::Glyphs()[0x0E01] = {{0, 9, 0, 12}, 0};
    UTestGlyphFont::Glyphs()[0x0E32] = {{0, 5, 0, 12}, 0};
    UTestGlyphFont::Glyphs()[0x0E33] = {{0, 50, 0, 12}, 0};
    UTestGlyphFont::Glyphs()[u'A'] = {{0, 7, 0, 12}, 0};
    World->Canvas->SetFont(0, ConstructObject<UTestGlyphFont>());
    TArray<ThaiCharacter> cells;
    World->Canvas->MakeThaiCharArray(u"\u0E01\u0E33A\u0E33", cells, nullptr);
    ASSERT_EQ(cells.Num(), 3);
    EXPECT_EQ(cells[0].GetWidth(World->Canvas, 0), 14);
    EXPECT_EQ(cells[1].GetWidth(World->Canvas, 0), 7);
    EXPECT_EQ(cells[2].GetWidth(World->Canvas, 0), 50);  // alone it is unit 5, measured as itself
    EXPECT_EQ(cells[0].GetWidth(World->Canvas, 1), 0);  // no font in slot 1
    EXPECT_EQ(cells[0].GetWidth(nullptr, 0), 0);
}

// A record keeps the name its material had when it was drawn: the material may be gone before
// the record is read, and a new material (perhaps at the freed address) is named as itself.
// Clearing forgets every operation and the next recording reads the same.
TEST_F(CanvasTest, RecordsNameEachMaterialAsItWasWhenDrawnAcrossClears)
{
    UCanvas& c = *World->Canvas;
    Log->ExpectLine(u"font slot 99 is outside");
    for (INT frame = 0; frame < 2; ++frame) {
        c.ClearCalls();
        UTexture* first = ConstructObject<UTexture>(UTexture::StaticClass(), nullptr, FName(u"FirstTex"));
        c.DrawFillRect(0, 0, 2, 2, first, 0xFF000001);
        c.DrawTileRect(1, 1, 2, 2, first, 0, 255);
        first->ConditionalDestroy();
        delete first;
        UTexture* second = ConstructObject<UTexture>(UTexture::StaticClass(), nullptr, FName(u"SecondTex"));
        c.DrawFillRect(0, 0, 2, 2, second, 0xFF000002);
        c.DrawTextQx(3, 4, 0xFFFFFFFF, u"after", FCanvasTextParams());
        c.RegisterFont(99, u"Font.Tex", u"font.bin");
        const TArray<FString> expected = {
            u"FillRect 0,0 2x2 tex=Transient.FirstTex color=FF000001",
            u"TileRect 1,1 2x2 tex=Transient.FirstTex mode=0 alpha=255",
            u"FillRect 0,0 2x2 tex=Transient.SecondTex color=FF000002",
            u"Text 3,4 color=FFFFFFFF \"after\" lead=0 width=0 opt1=0 scale=0.00 opt2=1 font=0 values=0,0,0,0,0,0 "
            u"tail=0,0 last=-1",
            u"RegisterFont slot=99 tex=Font.Tex file=font.bin",
        };
        const TArray<FString> actual = c.Describe();
        ASSERT_EQ(actual.Num(), expected.Num());
        for (INT i = 0; i < expected.Num(); ++i) EXPECT_TRUE(actual[i].Equals(expected[i])) << actual[i].ToUtf8();
        EXPECT_EQ(c.Calls[2].Texture, second);
        second->ConditionalDestroy();
        delete second;
    }
}

// However many materials a recording takes (a few are looked for in order, more through a
// look-up made for them), each record names its own, also when one died between two draws and a
// new one may stand at its address; a material drawn again keeps its first entry.
TEST_F(CanvasTest, EachRecordNamesItsMaterialForAnyNumberOfMaterials)
{
    UCanvas& c = *World->Canvas;
    struct Case {
        INT Materials;
        INT DiesAt;  // the material that dies after its draw and is replaced (-1: none)
    };
    const Case cases[] = {{1, -1}, {1, 0}, {8, -1}, {8, 3}, {9, -1}, {9, 8}, {40, 20}, {300, -1}, {300, 150}};
    for (const Case& k : cases) {
        c.ClearCalls();
        std::vector<UTexture*> made;
        std::vector<FString> names;
        for (INT i = 0; i < k.Materials; ++i) {
            TCHAR name[32];
            appSprintf(name, u"Mat%d_%d", k.Materials, i);
            made.push_back(ConstructObject<UTexture>(UTexture::StaticClass(), nullptr, FName(name)));
            names.push_back(made.back()->GetPathName());
            c.DrawFillRect(i, 0, 1, 1, made.back(), 0xFF000000);
            if (i != k.DiesAt) continue;
            made.back()->ConditionalDestroy();
            delete made.back();
            appSprintf(name, u"Again%d_%d", k.Materials, i);
            made.back() = ConstructObject<UTexture>(UTexture::StaticClass(), nullptr, FName(name));
            names.push_back(made.back()->GetPathName());
            c.DrawFillRect(i, 1, 1, 1, made.back(), 0xFF000000);
        }
        // Every live material once more, in order.
        for (INT i = 0; i < k.Materials; ++i) c.DrawFillRect(i, 2, 1, 1, made[(size_t)i], 0xFF000000);
        const INT drawn = (INT)names.size();
        ASSERT_EQ(c.Calls.Num(), drawn + k.Materials) << k.Materials;
        for (INT i = 0; i < drawn; ++i) EXPECT_TRUE(c.Calls[i].Material.Equals(names[(size_t)i])) << k.Materials << ": " << i;
        for (INT i = 0; i < k.Materials; ++i) {
            EXPECT_EQ(c.Calls[drawn + i].Texture, made[(size_t)i]) << k.Materials << ": " << i;
            EXPECT_TRUE(c.Calls[drawn + i].Material.Equals(made[(size_t)i]->GetPathName())) << k.Materials << ": " << i;
        }
        // A copy of the recording reads the same (a copy takes its materials as they are now:
        // only a recording whose materials all live is copied).
        if (k.DiesAt < 0) {
            FCanvasCallList kept;
            kept.AppendRange(c.Calls, 0, c.Calls.Num());
            ASSERT_EQ(kept.Num(), c.Calls.Num());
            for (INT i = 0; i < c.Calls.Num(); ++i)
                EXPECT_TRUE(kept[i].Describe().Equals(c.Calls[i].Describe())) << k.Materials << ": " << i;
        }
        for (UTexture* t : made) {
            t->ConditionalDestroy();
            delete t;
        }
    }
}

// Texts in a row that share their layout values, and those that differ from the one before in
// one value or in their colour ranges, read back each with its own when a range of them is
// copied (a copy keeps one set of values for texts in a row that share them).
TEST_F(CanvasTest, CopiedTextsKeepEachTheirLayoutAndRanges)
{
    UCanvas& c = *World->Canvas;
    const TArray<FQxColorRange> red = {{0, 2, 0xFFFF0000}}, blue = {{1, 3, 0xFF0000FF}, {4, 1, 0xFF00FF00}};
    struct Case {
        const char* What;
        void (*Change)(FCanvasTextParams&);
        const TArray<FQxColorRange>* Ranges;
    };
    const Case cases[] = {
        {"plain", [](FCanvasTextParams&) {}, nullptr},
        {"same again", [](FCanvasTextParams&) {}, nullptr},
        {"wider", [](FCanvasTextParams& p) { p.Width = 61; }, nullptr},
        {"wider again", [](FCanvasTextParams& p) { p.Width = 61; }, nullptr},
        {"red", [](FCanvasTextParams& p) { p.Width = 61; }, &red},
        {"red again", [](FCanvasTextParams& p) { p.Width = 61; }, &red},
        {"blue", [](FCanvasTextParams& p) { p.Width = 61; }, &blue},
        {"font", [](FCanvasTextParams& p) { p.Font = 2; }, nullptr},
        {"negative zero scale", [](FCanvasTextParams& p) { p.Scale = -0.0f; }, nullptr},
        {"zero scale", [](FCanvasTextParams&) {}, nullptr},
        {"a value", [](FCanvasTextParams& p) { p.Values[5] = 3; }, nullptr},
        {"tail", [](FCanvasTextParams& p) { p.Tail[1] = 4; }, nullptr},
        {"last", [](FCanvasTextParams& p) { p.Last = 0; }, nullptr},
        {"plain at the end", [](FCanvasTextParams&) {}, nullptr},
    };
    c.DrawFillRect(0, 0, 1, 1, nullptr, 0xFF000000);
    for (const Case& k : cases) {
        FCanvasTextParams params;
        params.Width = 60;
        k.Change(params);
        params.Ranges = k.Ranges;
        c.DrawTextQx(1, 2, 0xFFFFFFFF, *FString::FromUtf8(k.What), params);
        c.DrawSpecialDigit(8, 8, 2, 3, 0xFFFFFFFF, u"5", nullptr, 0);
    }
    const INT n = c.Calls.Num();
    FCanvasCallList copy;
    copy.AppendRange(c.Calls, 1, n - 1);
    ASSERT_EQ(copy.Num(), n - 1);
    for (INT i = 0; i < n - 1; ++i) {
        const FCanvasCall a = copy[i], b = c.Calls[i + 1];
        EXPECT_TRUE(a.Describe().Equals(b.Describe())) << i << ": " << a.Describe().ToUtf8();
        EXPECT_EQ(std::memcmp(&a.Params.Scale, &b.Params.Scale, sizeof(FLOAT)), 0) << i;
        ASSERT_EQ(a.ColorRanges.Num(), b.ColorRanges.Num()) << i;
        for (INT r = 0; r < a.ColorRanges.Num(); ++r) EXPECT_TRUE(a.ColorRanges[r] == b.ColorRanges[r]) << i;
    }
    EXPECT_EQ(copy[8].ColorRanges.Num(), 1);
    EXPECT_EQ(copy[12].ColorRanges.Num(), 2);
    EXPECT_EQ(copy[14].Params.Font, 2);
    EXPECT_EQ(copy[26].Params.Font, 0);
}

// Going back to a mark drops what was appended since, own operations and references alike, and
// what is appended next reads as it was drawn; a mark of another list, or one taken before a
// Clear, changes nothing.
TEST_F(CanvasTest, TruncatingToAMarkDropsWhatCameAfterIt)
{
    UCanvas& c = *World->Canvas;
    const FAppendMaterials materials;
    ASSERT_NE(materials.White, nullptr);
    const auto drawSome = [&](INT at) {
        c.DrawTextQx(at, 1, 0xFFFFFFFF, u"Text", materials.Text);
        c.DrawTile(at, 2, 4, 4, 0, 0, 4, 4, materials.White, 200, 1);
        c.DrawSpecialDigit(at, 3, 2, 3, 0xFFFFFFFF, u"7", materials.Black, 0);
        c.Draw3DCoordText(FVector(1, 2, 3), 0xFF000000, u"Name", 0, 1, 2, 3);
    };
    drawSome(0);
    auto recording = std::make_shared<FCanvasCallList>();
    recording->AppendRange(c.Calls, 0, c.Calls.Num());
    struct Case {
        const char* What;
        bool ReferenceBefore;  // the list refers to a recording before the mark
        bool OwnAfter;         // operations of its own after the mark
        bool ReferenceAfter;   // a reference after the mark
    };
    const Case cases[] = {
        {"nothing after", false, false, false}, {"own after", false, true, false},
        {"a reference after", false, false, true}, {"both after", false, true, true},
        {"a reference before, both after", true, true, true},
    };
    for (const Case& k : cases) {
        c.ClearCalls();
        drawSome(10);
        if (k.ReferenceBefore) c.Calls.AppendReference(recording);
        const TArray<FString> before = c.Describe();
        const FCanvasCallList::FMark mark = c.Calls.GetMark();
        if (k.OwnAfter) drawSome(20);
        if (k.ReferenceAfter) c.Calls.AppendReference(recording);
        if (k.OwnAfter) drawSome(30);
        EXPECT_TRUE(c.Calls.TruncateTo(mark)) << k.What;
        EXPECT_EQ(c.Calls.HasReferences(), k.ReferenceBefore) << k.What;
        drawSome(40);
        c.Calls.AppendReference(recording);
        const TArray<FString> after = c.Describe();
        ASSERT_EQ(after.Num(), before.Num() + 2 * recording->Num()) << k.What;
        for (INT i = 0; i < before.Num(); ++i) EXPECT_TRUE(after[i].Equals(before[i])) << k.What << ": " << i;
        c.ClearCalls();
        drawSome(40);
        c.Calls.AppendReference(recording);
        const TArray<FString> fresh = c.Describe();
        for (INT i = 0; i < fresh.Num(); ++i)
            EXPECT_TRUE(after[before.Num() + i].Equals(fresh[i])) << k.What << ": " << i;
    }
    // Refused marks.
    c.ClearCalls();
    drawSome(0);
    const FCanvasCallList::FMark stale = c.Calls.GetMark();
    c.ClearCalls();
    drawSome(0);
    drawSome(1);
    EXPECT_FALSE(c.Calls.TruncateTo(stale));
    EXPECT_FALSE(c.Calls.TruncateTo(recording->GetMark()));
    EXPECT_EQ(c.Calls.Num(), 2 * recording->Num());
}

// A list that refers to recordings instead of copying them reads as the copy would: the same
// operations in the same places (own operations before, between and after the referred ones),
// the same records, and a range of it copied elsewhere (across the joins) the same as the copy's
// range. The referred recordings stay readable after their owner let them go.
TEST_F(CanvasTest, ReferredRecordingsReadAsCopiesWould)
{
    UCanvas& c = *World->Canvas;
    const FAppendMaterials materials;
    UTexture* const white = materials.White;
    UTexture* const black = materials.Black;
    ASSERT_NE(white, nullptr);
    ASSERT_NE(black, nullptr);
    const FCanvasTextParams& text = materials.Text;
    c.DrawTextQx(1, 2, 0xFFFFFFFF, u"First", text);
    c.DrawTile(1, 2, 32, 16, 0, 4, 16, 12, white, 200, 1);
    c.DrawSpecialDigit(8, 8, 2, 3, 0xFFFFFFFF, u"42", black, 0);
    c.Draw3DCoordText(FVector(1, 2, 3), 0xFF000000, u"Name", 0, 1, 2, 3);
    c.DrawFillRect(0, 0, 4, 4, black, 0xFF000000);
    c.SetClip(1, 1, 9, 9);
    auto first = Recorded(c.Calls, 0, 4), second = Recorded(c.Calls, 3, 3);
    const TArray<FString> recorded = c.Describe();
    // The frame: own, first, own, second, second again, own; once by reference, once copied.
    FFramePair frame(c.Calls, {4, first, 5, second, second, 1});
    FCanvasCallList& referring = frame.Referring;
    const FCanvasCallList& copied = frame.Copied;
    EXPECT_TRUE(referring.HasReferences());
    EXPECT_FALSE(copied.HasReferences());
    first.reset();
    second.reset();
    const std::vector<INT> expectedFrom = {4, 0, 1, 2, 3, 5, 3, 4, 5, 3, 4, 5, 1};
    ASSERT_EQ(referring.Num(), (INT)expectedFrom.size());
    ASSERT_EQ(copied.Num(), referring.Num());
    for (INT i = 0; i < referring.Num(); ++i) {
        const FString line = referring[i].Describe();
        EXPECT_TRUE(line.Equals(recorded[expectedFrom[(size_t)i]])) << i << ": " << line.ToUtf8();
        EXPECT_TRUE(line.Equals(copied[i].Describe())) << i;
        EXPECT_EQ(referring.Record(i).Op, copied.Record(i).Op) << i;
    }
    EXPECT_EQ(referring[1].ColorRanges.Num(), 1);
    EXPECT_EQ(referring[2].Texture, white);
    // Asked of every operation, or of the list's own records only (the referred lists unread):
    // the 3D text stands only in the referred lists, the tile also as the last own record.
    struct OpsCase {
        bool (*Pred)(ECanvasOp);
        INT First, Count;
        bool All, Own;
    };
    const auto no3DText = [](ECanvasOp op) { return op != CANVAS_3DCoordText; };
    const auto noTile = [](ECanvasOp op) { return op != CANVAS_Tile; };
    const OpsCase opsCases[] = {
        {no3DText, 0, 13, false, true}, {no3DText, 0, 1, true, true},  {no3DText, 5, 1, true, true},
        {noTile, 0, 13, false, false},  {noTile, 0, 12, false, true},  {noTile, 12, 1, false, false},
        {noTile, 3, 3, true, true},     {no3DText, 6, 0, true, true},
    };
    for (const OpsCase& k : opsCases) {
        EXPECT_EQ(referring.AllOps(k.First, k.Count, k.Pred), k.All) << k.First << "+" << k.Count;
        EXPECT_EQ(referring.AllOwnOps(k.First, k.Count, k.Pred), k.Own) << k.First << "+" << k.Count;
    }
    // Every range across the joins, copied out of each, reads the same.
    for (INT from = 0; from < referring.Num(); from += 3)
        for (INT n : {1, 4, referring.Num() - from}) {
            if (from + n > referring.Num()) continue;
            FCanvasCallList a, b;
            a.AppendRange(referring, from, n);
            b.AppendRange(copied, from, n);
            EXPECT_FALSE(a.HasReferences());
            ASSERT_EQ(a.Num(), n);
            for (INT i = 0; i < n; ++i) EXPECT_TRUE(a[i].Describe().Equals(b[i].Describe())) << from << "+" << i;
        }
    // A list that refers to others reads the same when referred to in turn; clearing drops references.
    auto nested = std::make_shared<FCanvasCallList>(referring);
    FCanvasCallList outer;
    outer.AppendReference(nested);
    ASSERT_EQ(outer.Num(), referring.Num());
    for (INT i = 0; i < outer.Num(); ++i) EXPECT_TRUE(outer[i].Describe().Equals(copied[i].Describe())) << i;
    referring.Clear();
    EXPECT_EQ(referring.Num(), 0);
    EXPECT_FALSE(referring.HasReferences());
}

// A recording made of replayed recordings (a range of a frame that refers to them, appended
// with AppendRangeReferring) shares them and copies only its own operations; a frame that refers
// to that recording in turn refers to its own operations and to the recordings it shares, each
// in its place. Either way every operation reads as a copy of the range would, whether the range
// starts and ends at a join or inside a referred recording, and stays readable once every other
// owner let the recordings go. A list that would come to refer to itself copies instead.
TEST_F(CanvasTest, RecordingsOfReplayedRecordingsShareThem)
{
    UCanvas& c = *World->Canvas;
    const FAppendMaterials materials;
    ASSERT_NE(materials.White, nullptr);
    ASSERT_NE(materials.Black, nullptr);
    c.DrawTextQx(1, 2, 0xFFFFFFFF, u"First", materials.Text);
    c.DrawTile(1, 2, 32, 16, 0, 4, 16, 12, materials.White, 200, 1);
    c.DrawSpecialDigit(8, 8, 2, 3, 0xFFFFFFFF, u"42", materials.Black, 0);
    c.DrawFillRect(0, 0, 4, 4, materials.Black, 0xFF000000);
    c.SetClip(1, 1, 9, 9);
    auto first = Recorded(c.Calls, 0, 3), second = Recorded(c.Calls, 3, 2);
    const TArray<FString> drawn = c.Describe();
    // The frame: own 4, first, own 1 and 4, second, own 0; the copy alongside.
    FFramePair pair(c.Calls, {4, first, 1, 4, second, 0});
    const FCanvasCallList& frame = pair.Referring;
    const FCanvasCallList& copied = pair.Copied;
    const auto own = [&](FCanvasCallList& to, INT i) { to.AppendRange(c.Calls, i, 1); };
    ASSERT_EQ(frame.Num(), 9);
    ASSERT_EQ(copied.Num(), frame.Num());
    const auto expectReadsAs = [](const FCanvasCallList& list, const FCanvasCallList& copy, INT from, const char* what) {
        for (INT i = 0; i < list.Num(); ++i) {
            EXPECT_TRUE(list[i].Describe().Equals(copy[from + i].Describe())) << what << " " << i;
            EXPECT_EQ(list.Record(i).Op, copy.Record(from + i).Op) << what << " " << i;
        }
    };
    struct Case {
        INT First, Count;
        bool Referring;  // whether the recording refers to a shared one
    };
    // At the joins, inside the first recording, across both, and own operations alone.
    const Case cases[] = {{0, 9, true}, {1, 7, true}, {2, 6, true}, {3, 3, true},
                          {5, 3, true}, {4, 2, false}, {8, 1, false}, {2, 0, false}};
    for (const Case& k : cases) {
        auto recording = std::make_shared<FCanvasCallList>();
        recording->AppendRangeReferring(frame, k.First, k.Count);
        const std::string what = std::to_string(k.First) + "+" + std::to_string(k.Count);
        ASSERT_EQ(recording->Num(), k.Count) << what;
        EXPECT_EQ(recording->HasReferences(), k.Referring) << what;
        expectReadsAs(*recording, copied, k.First, what.c_str());
        // A frame refers to the recording between operations of its own.
        FCanvasCallList next;
        own(next, 2);
        next.AppendReference(recording);
        own(next, 3);
        ASSERT_EQ(next.Num(), k.Count + 2) << what;
        EXPECT_TRUE(next[0].Describe().Equals(drawn[2])) << what;
        EXPECT_TRUE(next[k.Count + 1].Describe().Equals(drawn[3])) << what;
        for (INT i = 0; i < k.Count; ++i)
            EXPECT_TRUE(next[1 + i].Describe().Equals(copied[k.First + i].Describe())) << what << " " << i;
        // A range of that frame copied out reads the same, and so does one taken referring.
        FCanvasCallList out, referred;
        out.AppendRange(next, 0, next.Num());
        referred.AppendRangeReferring(next, 0, next.Num());
        EXPECT_FALSE(out.HasReferences()) << what;
        expectReadsAs(out, next, 0, what.c_str());
        expectReadsAs(referred, next, 0, what.c_str());
        // A list two references deep, referred to in turn, reads the same too.
        FCanvasCallList deeper;
        deeper.AppendReference(std::make_shared<FCanvasCallList>(next));
        expectReadsAs(deeper, next, 0, what.c_str());
        EXPECT_LE(deeper.Depth(), 2) << what;
        // Every other owner gone: the frame still reads what the recording read.
        const auto describe = [](const FCanvasCallList& list) {
            std::vector<FString> lines;
            for (INT i = 0; i < list.Num(); ++i) lines.push_back(list[i].Describe());
            return lines;
        };
        const std::vector<FString> before = describe(next);
        recording.reset();
        const std::vector<FString> after = describe(next);
        ASSERT_EQ(after.size(), before.size()) << what;
        for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(after[i].Equals(before[i])) << what << " " << i;
    }
    // The frame outlives the recordings it shares.
    first.reset();
    second.reset();
    expectReadsAs(frame, copied, 0, "frame");
    // A list that another refers to, appending that other by reference, copies it: it never
    // refers to itself (nor keeps itself alive).
    auto base = std::make_shared<FCanvasCallList>();
    own(*base, 1);
    auto over = std::make_shared<FCanvasCallList>();
    over->AppendReference(base);
    own(*over, 4);
    base->AppendReference(over);
    ASSERT_EQ(base->Num(), 3);
    EXPECT_FALSE(base->HasReferences());
    EXPECT_TRUE((*base)[1].Describe().Equals(drawn[1]));
    EXPECT_TRUE((*base)[2].Describe().Equals(drawn[4]));
    std::weak_ptr<FCanvasCallList> gone = base;
    over.reset();
    base.reset();
    EXPECT_TRUE(gone.expired());
    // Nor does a list that refers to others, appending (referring) a range of a frame that reads
    // only what that list itself refers to: it copies, and the frame still reads its part.
    auto inner = std::make_shared<FCanvasCallList>();
    inner->AppendReference(Recorded(c.Calls, 0, 2));
    inner->AppendReference(Recorded(c.Calls, 2, 2));
    FCanvasCallList outer;
    outer.AppendReference(inner);
    ASSERT_TRUE(inner->HasReferences());
    ASSERT_EQ(outer.Num(), 4);
    inner->AppendRangeReferring(outer, 0, 4);
    ASSERT_EQ(inner->Num(), 8);
    for (INT i = 0; i < 8; ++i) EXPECT_TRUE((*inner)[i].Describe().Equals(drawn[i % 4])) << i;
    for (INT i = 0; i < 4; ++i) EXPECT_TRUE(outer[i].Describe().Equals(drawn[i])) << i;
}

// Operations appended from another list describe as they did where they were recorded: a whole
// list (its texts, values, colour ranges, layout values and materials taken at once) and a part
// of one, into a list that already holds operations of its own.
TEST_F(CanvasTest, AppendedOperationsDescribeAsRecorded)
{
    UCanvas& c = *World->Canvas;
    const FAppendMaterials materials;
    UTexture* const white = materials.White;
    UTexture* const black = materials.Black;
    ASSERT_NE(white, nullptr);
    ASSERT_NE(black, nullptr);
    const FCanvasTextParams& text = materials.Text;
    c.DrawFillRect(0, 0, 4, 4, black, 0xFF000000);
    c.DrawTextQx(1, 2, 0xFFFFFFFF, u"Before", text);
    c.DrawTile(1, 2, 32, 16, 0, 4, 16, 12, white, 200, 1);
    c.DrawTextQx(5, 6, 0xFF102030, u"Coloured", text);
    c.DrawTileColor(0, 0, 4, 4, 0, 0, 8, 8, black, 0x80FF0000);
    c.DrawViewport(77, 0, 0, 64, 48);
    c.DrawSpecialDigit(8, 8, 2, 3, 0xFFFFFFFF, u"123", white, 0);
    c.Draw3DCoordText(FVector(1, 2, 3), 0xFF000000, u"Name", 0, 1, 2, 3);
    c.DrawLine(1, 1, 5, 9, 0xFFFFFFFF, 0);
    // The copy leaves out the first two operations: its texts and materials stand elsewhere.
    const INT n = c.Calls.Num(), m = n - 2;
    FCanvasCallList copy;
    copy.AppendRange(c.Calls, 2, m);
    c.Calls.AppendRange(copy, 0, m);
    c.Calls.AppendRange(copy, 1, m - 1);
    const TArray<FString> lines = c.Describe();
    ASSERT_EQ(lines.Num(), n + 2 * m - 1);
    for (INT i = 0; i < m; ++i) EXPECT_TRUE(lines[n + i].Equals(lines[2 + i])) << lines[n + i].ToUtf8();
    for (INT i = 1; i < m; ++i) EXPECT_TRUE(lines[n + m + i - 1].Equals(lines[2 + i])) << lines[n + m + i - 1].ToUtf8();
    EXPECT_EQ(c.Calls[n + 1].ColorRanges.Num(), 1);
}

// Every value reads back exactly as it was drawn, whether it equals its default, is negative, a
// negative zero or the largest a value can be, with or without a text or a material; and a list
// that copies its own operations (its texts and side records growing as it reads them) reads them
// as it recorded them.
TEST_F(CanvasTest, ValuesReadBackExactlyAndAListCopiesItsOwnOperations)
{
    UCanvas& c = *World->Canvas;
    const FAppendMaterials materials;
    UTexture* const white = materials.White;
    ASSERT_NE(white, nullptr);
    constexpr INT Most = 0x7FFFFFFF, Least = -0x7FFFFFFF - 1;
    c.DrawTile(-1, 0, Most, Least, -0.0f, 0.5f, 0, -3.25f, white, 0, -7);
    c.DrawSpecialDigit(0, 0, 0, 0, 0, u"", nullptr, -5);
    c.DrawLine(0, 0, 0, 0, 0, 0);
    c.DrawTextQx(-4, Most, 0xFFFFFFFFu, u"", FCanvasTextParams());
    c.Draw3DCoordText(FVector(-0.0f, 0, 1e30f), 0, u"Name", 0, Least, 0, Most);
    c.DrawTextQx(1, 2, 0x01000000u, u"Text", materials.Text);
    struct FExpected {
        ECanvasOp Op;
        INT X, Y, W, H;
        FLOAT U, V, UL, VL;
        DWORD Color;
        INT Alpha, Value;
        UMaterial* Texture;
        const char16_t* Text;
    };
    const FExpected expected[] = {
        {CANVAS_Tile, -1, 0, Most, Least, -0.0f, 0.5f, 0, -3.25f, 0, 0, -7, white, u""},
        {CANVAS_Digit, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5, 0, nullptr, u""},
        {CANVAS_Line, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, u""},
        {CANVAS_Text, -4, Most, 0, 0, 0, 0, 0, 0, 0xFFFFFFFFu, 0, 0, nullptr, u""},
        {CANVAS_3DCoordText, 0, 0, 0, 0, -0.0f, 0, 1e30f, 0, 0, 0, 0, nullptr, u"Name"},
        {CANVAS_Text, 1, 2, 0, 0, 0, 0, 0, 0, 0x01000000u, 0, 0, nullptr, u"Text"},
    };
    const INT n = (INT)(sizeof(expected) / sizeof(expected[0]));
    ASSERT_EQ(c.Calls.Num(), n);
    c.Calls.AppendRange(c.Calls, 0, n);
    c.Calls.AppendRange(c.Calls, 3, 3);
    ASSERT_EQ(c.Calls.Num(), 2 * n + 3);
    const auto same = [](FLOAT a, FLOAT b) { return a == b && std::signbit(a) == std::signbit(b); };
    for (INT i = 0; i < c.Calls.Num(); ++i) {
        const FExpected& e = expected[i < n ? i : i < 2 * n ? i - n : i - 2 * n + 3];
        const FCanvasCall call = c.Calls[i];
        EXPECT_EQ(call.Op, e.Op) << i;
        EXPECT_EQ(c.Calls.Record(i).Op, e.Op) << i;
        EXPECT_EQ(call.X, e.X) << i;
        EXPECT_EQ(call.Y, e.Y) << i;
        EXPECT_EQ(call.W, e.W) << i;
        EXPECT_EQ(call.H, e.H) << i;
        const bool located = e.Op == CANVAS_3DCoordText;
        EXPECT_TRUE(same(located ? call.Location.X : call.U, e.U)) << i;
        EXPECT_TRUE(same(located ? call.Location.Y : call.V, e.V)) << i;
        EXPECT_TRUE(same(located ? call.Location.Z : call.UL, e.UL)) << i;
        EXPECT_TRUE(same(call.VL, e.VL)) << i;
        EXPECT_EQ(call.Color, e.Color) << i;
        EXPECT_EQ(call.Alpha, e.Alpha) << i;
        EXPECT_EQ(call.Value, e.Value) << i;
        EXPECT_EQ(call.Texture, e.Texture) << i;
        EXPECT_TRUE(call.Material.Equals(e.Texture ? u"Default.WhiteTexture" : u"")) << i;
        EXPECT_TRUE(call.Text.Equals(e.Text)) << i << ": " << call.Text.ToUtf8();
    }
    EXPECT_EQ(c.Calls[4].Extra.Num(), 4);
    EXPECT_EQ(c.Calls[n + 4].Extra(1), Least);
    EXPECT_EQ(c.Calls[2 * n + 1].Extra(3), Most);
    EXPECT_EQ(c.Calls[2 * n + 2].ColorRanges.Num(), 1);
    EXPECT_EQ(c.Calls[2 * n + 2].Params.Width, 60);
}
