// The text-align parser's greedy word rule, in fixed metrics (6 pixels a half-width character,
// 12 a full-width one).
#include "FQxTextAlignParser.h"
#include "KWindowTestEnv.h"

namespace {

TArray<FString> Lines(const TCHAR* text, INT width)
{
    FQxTextAlignParser parser;
    parser.SetParserParam(text, width, nullptr, 0, 0, 1, 0, nullptr, 0);
    TArray<FString> out;
    for (INT guard = 0; guard < 100; ++guard) {
        const TCHAR* line = parser.GetLineBuffer();
        if (!line) break;
        out.AddItem(line);
    }
    return out;
}

} // namespace

class TextAlignParserTest : public KWindowTest {};

TEST_F(TextAlignParserTest, BreaksAtBlanksWithinTheWidth)
{
    struct Case {
        const TCHAR* Text;
        INT Width;
        TArray<FString> Expected;
    } cases[] = {
        {u"hello world foo", 66, {u"hello world", u"foo"}},   // "hello world" is exactly 66
        {u"hello world foo", 65, {u"hello", u"world foo"}},
        {u"hello world foo", 40, {u"hello", u"world", u"foo"}},
        {u"abcdefghij", 30, {u"abcde", u"fghij"}},             // a word wider than the line
        {u"ab\ncd", 100, {u"ab", u"cd"}},                       // a line feed ends the line
        {u"ab\n\ncd", 100, {u"ab", u"", u"cd"}},
        {u"\uAC00\uB098\uB2E4", 24, {u"\uAC00\uB098", u"\uB2E4"}},  // each full-width character is a word
        {u"ab    cd", 18, {u"ab", u"cd"}},                      // blanks at the break are dropped
        {u"x", 0, {u"x"}},                                      // at least one character a line
        {u"", 100, {}},
    };
    for (const Case& k : cases) {
        const TArray<FString> lines = Lines(k.Text, k.Width);
        ASSERT_EQ(lines.Num(), k.Expected.Num()) << FString(k.Text).ToUtf8() << " width " << k.Width;
        for (INT i = 0; i < lines.Num(); ++i)
            EXPECT_TRUE(lines[i].Equals(k.Expected[i])) << lines[i].ToUtf8() << " for " << FString(k.Text).ToUtf8();
    }
}

TEST_F(TextAlignParserTest, ANewWidthHoldsForTheFollowingLines)
{
    FQxTextAlignParser parser;
    parser.SetParserParam(u"aa bb cc dd", 30, nullptr, 0, 0, 1, 0, nullptr, 0);
    EXPECT_TRUE(FString(parser.GetLineBuffer()).Equals(u"aa bb"));
    parser.SetWidthParam(12);
    EXPECT_TRUE(FString(parser.GetLineBuffer()).Equals(u"cc"));
    EXPECT_TRUE(FString(parser.GetLineBuffer()).Equals(u"dd"));
    EXPECT_EQ(parser.GetLineBuffer(), nullptr);
    parser.Clear();
    EXPECT_EQ(parser.GetLineBuffer(), nullptr);
    EXPECT_EQ(parser.GetOption(2), 0);
}
