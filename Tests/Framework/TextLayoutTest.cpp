// Text measuring and wrapping of the drawing device with a glyph font of the module's font class
// under a canvas font slot: most printable characters are 10 pixels wide and 12 high, 'i' 4,
// 'W' 40; Thai KO KAI 9 and SARA AM 5.
#include "FQxTextAlignParser.h"
#include "FrameworkWorld.h"
#include "GlyphFileBytes.h"
#include "KQxFont.h"
#include "URenderDevice.h"

namespace {

const TCHAR KoKai = 0x0E01, MaiEk = 0x0E48, SaraAm = 0x0E33;

class TextLayoutTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        KModule().Canvas = World->Canvas;
        FGlyphFileBytes f;
        f.Tag("v1.0").Int(12).Int(10).Int(2);
        f.Int(0x20).Int(0x5F);
        for (int c = 0x20; c < 0x7F; ++c) f.Glyph(0, c == 'i' ? 4 : c == 'W' ? 40 : 10, 0, 12);
        // Thai: KO KAI and SARA AM have glyphs, the tone mark has none (width 0).
        f.Int(KoKai).Int(SaraAm - KoKai + 1);
        for (int c = KoKai; c <= SaraAm; ++c) f.Glyph(0, c == KoKai ? 9 : c == SaraAm ? 5 : 0, 0, 12);
        WriteGameFile("System/layout.gly", f.Text());
        ASSERT_EQ(KtGDevice::RegisterFont(0, TEXT("Fonts.None"), TEXT("layout.gly")), 1);
        ASSERT_EQ(KtGDevice::RegisterFont(4, TEXT("Fonts.None"), TEXT("layout.gly")), 1);
    }
    // Every line of a wrapping loop at one width, joined by "|".
    static FString Lines(const TCHAR* text, UINT width, INT font = 0) {
        FString out;
        for (const TCHAR* line = KtGDevice::WrapTextFirst(text, width, font); line;
             line = KtGDevice::WrapTextNext(width, font))
            out += out.IsEmpty() ? FString(line) : FString(TEXT("|")) + line;
        return out;
    }
};

TEST_F(TextLayoutTest, GetTextSizeHandsItsWrapAndStartValuesToTheCanvas) {
    KtSize size;
    // Unwrapped: one line of four characters.
    EXPECT_EQ(KtGDevice::GetTextSize(size, TEXT("AAAA"), 30), 40);
    EXPECT_EQ(size.width, 40);
    EXPECT_EQ(size.height, 12);
    // Wrapped at 30: two lines.
    EXPECT_EQ(KtGDevice::GetTextSize(size, TEXT("AAAA"), 30, 0, 1), 10);
    EXPECT_EQ(size.width, 30);
    EXPECT_EQ(size.height, 24);
    // The first line starting at 15 holds one character; the answer is where the last line ends.
    EXPECT_EQ(KtGDevice::GetTextSize(size, TEXT("AAAA"), 30, 0, 1, 0, 15), 30);
    EXPECT_EQ(size.width, 30);
    EXPECT_EQ(size.height, 24);
    // The sixth value is the font slot: slot 7 has no font, so the canvas's fixed metrics measure.
    EXPECT_EQ(KtGDevice::GetTextSize(size, TEXT("ii"), 0, 0, 0, 0, 0, 4), 8);
    EXPECT_EQ(KtGDevice::GetTextSize(size, TEXT("ii"), 0, 0, 0, 0, 0, 7), 12);

    size = {5, 6};
    EXPECT_EQ(KtGDevice::GetTextSize(size, nullptr, 30, 0, 1), 0);
    EXPECT_EQ(size.width, 5);
    EXPECT_EQ(size.height, 6);
    KModule().Canvas = nullptr;
    EXPECT_EQ(KtGDevice::GetTextSize(size, TEXT("A")), 0);
    EXPECT_EQ(size.width, 5);
}

TEST_F(TextLayoutTest, DrawnTextIsMeasuredWithItsWrapFlag) {
    KtGDevice* device = Root->GetGDevice();
    device->SetCanvas(World->Canvas);
    device->SetOrigin(0, 0);
    device->DrawTextW(50, 0, 0xFFFFFFFFu, TEXT("AAAA"), 30, 0, 1);
    EXPECT_EQ(device->GetLastTextHeight(), 24);
    EXPECT_EQ(device->GetDrawnBottom(), 24);
    device->DrawTextW(50, 0, 0xFFFFFFFFu, TEXT("AAAA"), 30, 0, 0);
    EXPECT_EQ(device->GetLastTextHeight(), 12);
    device->DrawMultiColorText(50, 0, 0xFFFFFFFFu, TEXT("AAAAAAA"), 30, 0, 1, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(device->GetLastTextHeight(), 36);
    device->ReleaseCanvas();
}

// A wrapped draw answers the text's width on one line (its widest line between line breaks),
// and its height is that of the wrapped lines, whether the text fits the width or breaks.
TEST_F(TextLayoutTest, WrappedTextAnswersItsOneLineWidthAndItsWrappedHeight) {
    struct FCase {
        const TCHAR* Text;
        INT Width;
        INT Wrap;
        INT Answer;
        INT Height;
    } cases[] = {
        {TEXT("AA"), 30, 1, 20, 12},          // fits
        {TEXT("AAA"), 30, 1, 30, 12},         // fits exactly
        {TEXT("AAAA"), 30, 1, 40, 24},        // breaks once
        {TEXT("AA\nAAAA"), 30, 1, 40, 36},   // a line break, then a break in the second line
        {TEXT("AA\nA"), 30, 1, 20, 24},      // two lines that fit
        {TEXT("AAAA"), 0, 1, 40, 12},         // no width: no wrap
        {TEXT("AAAA"), 30, 0, 40, 12},        // no wrap flag
    };
    KtGDevice* device = Root->GetGDevice();
    device->SetCanvas(World->Canvas);
    device->SetOrigin(0, 0);
    for (const FCase& c : cases) {
        const FString text(c.Text);
        World->Canvas->ClearCalls();
        EXPECT_EQ(device->DrawTextW(5, 0, 0xFFFFFFFFu, *text, c.Width, 0, c.Wrap), c.Answer) << text.ToUtf8();
        EXPECT_EQ(device->GetLastTextHeight(), c.Height) << text.ToUtf8();
        ASSERT_EQ(World->Canvas->Calls.Num(), 1) << text.ToUtf8();
        const FCanvasCall drawn = World->Canvas->Calls(0);
        EXPECT_EQ(drawn.Text, text) << text.ToUtf8();
        EXPECT_EQ(drawn.Params.Width, c.Width) << text.ToUtf8();
        EXPECT_EQ(drawn.Params.Option2, c.Wrap) << text.ToUtf8();
    }
    device->ReleaseCanvas();
}

TEST_F(TextLayoutTest, CharSizeFromTheSlotsGlyphOrTheTrueTypeFont) {
    KtSize size;
    KtGDevice::GetCharSize(size, u'W', 0);
    EXPECT_EQ(size.width, 40);
    EXPECT_EQ(size.height, 12);
    KtGDevice::GetCharSize(size, 0x00E9, 0);  // no glyph
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);
    size = {3, 3};
    KtGDevice::GetCharSize(size, u'A', 9);  // no font
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);

    // True-type fonts: the render device's font, scaled by the canvas.
    GIsTrueFontUse = 1;
    World->RenDev->TrueTypeFont = World->Canvas->GetFont(4);
    World->Canvas->ScaleFactor = 1.5f;
    KtGDevice::GetCharSize(size, u'i', 9);
    EXPECT_EQ(size.width, 6);
    EXPECT_EQ(size.height, 18);
    World->RenDev->TrueTypeFont = nullptr;
    KtGDevice::GetCharSize(size, u'i', 0);
    EXPECT_EQ(size.width, 0);
    GIsTrueFontUse = 0;
}

TEST_F(TextLayoutTest, CharacterWrapping) {
    struct Case {
        const TCHAR* Text;
        UINT Width;
        const TCHAR* Lines;
    };
    const Case cases[] = {
        {TEXT("AAA"), 30, TEXT("AAA")},
        {TEXT("AAA"), 29, TEXT("AA|A")},
        {TEXT("AB\nCD"), 1000, TEXT("AB\n|CD")},
        {TEXT("A\rB\tC"), 1000, TEXT("A\rBC")},
        {TEXT("AAAiA"), 34, TEXT("AAAi|A")},
        // A character without glyph is taken and measures nothing.
        {TEXT("A\u00e9AA"), 30, TEXT("A\u00e9AA")},
        // A character wider than the line sits on a line of its own and the text goes on.
        {TEXT("AWBB"), 30, TEXT("A|W|BB")},
        {TEXT("WA"), 30, TEXT("W|A")},
        {TEXT("W"), 5, TEXT("W")},
        {TEXT("AA"), 0, TEXT("A|A")},
        {TEXT("\n\nA"), 30, TEXT("\n|\n|A")},
        {TEXT(""), 30, TEXT("")},
        {TEXT("\t"), 30, TEXT("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Text).ToUtf8());
        EXPECT_TRUE(Lines(c.Text, c.Width).Equals(c.Lines)) << Lines(c.Text, c.Width).ToUtf8();
    }
    // The width may change between calls.
    ASSERT_NE(KtGDevice::WrapTextFirst(TEXT("AAAAAA"), 20, 0), nullptr);
    EXPECT_TRUE(FString(KtGDevice::WrapTextFirst(TEXT("AAAAAA"), 20, 0)).Equals(TEXT("AA")));
    EXPECT_TRUE(FString(KtGDevice::WrapTextNext(40, 0)).Equals(TEXT("AAAA")));
    EXPECT_EQ(KtGDevice::WrapTextNext(40, 0), nullptr);
}

TEST_F(TextLayoutTest, NothingWithoutTextCanvasOrFont) {
    EXPECT_EQ(KtGDevice::WrapTextFirst(nullptr, 100, 0), nullptr);
    EXPECT_EQ(KtGDevice::WrapTextFirst(TEXT("A"), 100, 9), nullptr);
    ASSERT_NE(KtGDevice::WrapTextFirst(TEXT("AAAA"), 20, 0), nullptr);
    EXPECT_EQ(KtGDevice::WrapTextNext(20, 9), nullptr);
    KModule().Canvas = nullptr;
    EXPECT_EQ(KtGDevice::WrapTextNext(20, 0), nullptr);
    EXPECT_EQ(KtGDevice::WrapTextFirst(TEXT("A"), 100, 0), nullptr);
}

TEST_F(TextLayoutTest, ALongTextIsCutToTheWrappingStateNeverPastIt) {
    const FString text = FString(std::u16string(3000, u'A').c_str());
    Log->ExpectLine(TEXT("a text of 3000 characters is wrapped as its first 2047"));
    const TCHAR* line = KtGDevice::WrapTextFirst(*text, 0xFFFFFFFFu, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(appStrlen(line), 2047);
    EXPECT_EQ(KtGDevice::WrapTextNext(0xFFFFFFFFu, 0), nullptr);
    EXPECT_EQ(Log->Count(TEXT("a text of 3000 characters is wrapped as its first 2047")), 1);
    // Lines of 100 characters: twenty full ones and one of 47.
    INT lines = 0, total = 0;
    for (line = KtGDevice::WrapTextFirst(*text, 1000, 0); line; line = KtGDevice::WrapTextNext(1000, 0)) {
        ++lines;
        total += appStrlen(line);
    }
    EXPECT_EQ(lines, 21);
    EXPECT_EQ(total, 2047);
}

TEST_F(TextLayoutTest, WordLanguagesAnswerTheTextAlignParsersLines) {
    GLanguageType = 6;
    Root->GetGDevice()->LoadResources();
    ASSERT_NE(KtGDevice::GetTextAlignParser(), nullptr);
    const TCHAR* text = TEXT("one two three four");
    FQxTextAlignParser parser;
    parser.SetParserParam(text, 80, World->Canvas->GetFont(0), 0, 0, 1, 0, nullptr, 0);
    FString expected;
    for (const TCHAR* line = parser.GetLineBuffer(); line; line = parser.GetLineBuffer())
        expected += expected.IsEmpty() ? FString(line) : FString(TEXT("|")) + line;
    EXPECT_TRUE(expected.Equals(TEXT("one two|three|four"))) << expected.ToUtf8();
    EXPECT_TRUE(Lines(text, 80).Equals(expected)) << Lines(text, 80).ToUtf8();
    EXPECT_EQ(KtGDevice::GetTextAlignParser()->GetOption(2), 1);
}

TEST_F(TextLayoutTest, ThaiWrapsByDisplayCells) {
    GLanguageType = 5;
    // KO KAI; KO KAI with MAI EK and SARA AM (one cell of three units, 14 wide); 'A'.
    const TCHAR text[] = {KoKai, KoKai, MaiEk, SaraAm, u'A', 0};
    const TCHAR cluster[] = {KoKai, MaiEk, SaraAm, 0};
    const FString one(FString::Chr(KoKai)), three(cluster);
    EXPECT_TRUE(Lines(text, 20).Equals(one + TEXT("|") + three + TEXT("|A"))) << Lines(text, 20).ToUtf8();
    EXPECT_TRUE(Lines(text, 30).Equals(one + three + TEXT("|A"))) << Lines(text, 30).ToUtf8();
    EXPECT_TRUE(Lines(text, 23).Equals(one + three + TEXT("|A")));
    // A cell wider than the line is a line of its own.
    EXPECT_TRUE(Lines(text, 5).Equals(one + TEXT("|") + three + TEXT("|A"))) << Lines(text, 5).ToUtf8();
    // A line feed ends its line, a tab is taken without width.
    const TCHAR feed[] = {KoKai, u'\n', u'\t', KoKai, 0};
    EXPECT_TRUE(Lines(feed, 100).Equals(one + TEXT("\n|\t") + one)) << Lines(feed, 100).ToUtf8();
    EXPECT_EQ(KtGDevice::WrapTextFirst(TEXT(""), 100, 0), nullptr);
}

} // namespace
