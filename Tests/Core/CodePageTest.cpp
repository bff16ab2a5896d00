#include "KWindowTestEnv.h"

#include "CodePage.h"

namespace {

// The base fixture puts the code pages back to their start state.
class CodePageTest : public KWindowTest {};

struct CodePageCase {
    INT codePage;
    std::u16string text;
    std::string bytes;
};

const CodePageCase GCases[] = {
    {949, u"한글", "\xC7\xD1\xB1\xDB"},
    {932, u"日本", "\x93\xFA\x96\x7B"},
    {936, u"中文", "\xD6\xD0\xCE\xC4"},
    {950, u"中文", "\xA4\xA4\xA4\xE5"},
    {874, u"กข", "\xA1\xA2"},
    {1252, u"é€", "\xE9\x80"},
    {65001, u"한a", "\xED\x95\x9C" "a"},
};

TEST_F(CodePageTest, EachCodePageConvertsBothWaysWithItsByteCount) {
    for (const CodePageCase& c : GCases) {
        SCOPED_TRACE(c.codePage);
        const TCHAR* text = c.text.c_str();
        INT len = (INT)c.text.size();
        // Asking without a buffer answers the count; the explicit length carries no zero.
        EXPECT_EQ(appWideToMultiByte(c.codePage, text, len, nullptr, 0), (INT)c.bytes.size());
        EXPECT_EQ(appWideToMultiByte(c.codePage, text, -1, nullptr, 0), (INT)c.bytes.size() + 1);
        char out[16] = {};
        ASSERT_EQ(appWideToMultiByte(c.codePage, text, -1, out, sizeof(out)), (INT)c.bytes.size() + 1);
        EXPECT_EQ(std::string(out), c.bytes);

        EXPECT_EQ(appMultiByteToWide(c.codePage, c.bytes.data(), (INT)c.bytes.size(), nullptr, 0), len);
        TCHAR wide[16] = {};
        ASSERT_EQ(appMultiByteToWide(c.codePage, c.bytes.c_str(), -1, wide, 16), len + 1);
        EXPECT_EQ(std::u16string(wide), c.text);
    }
}

TEST_F(CodePageTest, AnsiPageFollowsTheSetting) {
    EXPECT_EQ(appGetAnsiCodePage(), 949);
    EXPECT_EQ(appAnsiByteCount(u"한글"), 4);
    EXPECT_EQ(appToAnsi(u"한글"), "\xC7\xD1\xB1\xDB");
    EXPECT_TRUE(appSetAnsiCodePage(932));
    EXPECT_EQ(appToAnsi(u"日本"), "\x93\xFA\x96\x7B");
    EXPECT_TRUE(appFromAnsi("\x93\xFA\x96\x7B").Equals(u"日本"));
    // A page the client does not know is refused and the setting stays.
    EXPECT_FALSE(appSetAnsiCodePage(12345));
    EXPECT_EQ(appGetAnsiCodePage(), 932);
    EXPECT_EQ(appWideToMultiByte(0, u"日", 1, nullptr, 0), 2);
    EXPECT_EQ(appWideToMultiByte(12345, u"a", 1, nullptr, 0), 0);
    EXPECT_EQ(appCodePageLastError(), CPE_InvalidParameter);
}

TEST_F(CodePageTest, FailuresAnswerZeroWithTheirReason) {
    char small[3] = {'#', '#', '#'};
    // Two Hangul syllables need 4 bytes: a 3-byte buffer fails and says why.
    EXPECT_EQ(appWideToMultiByte(949, u"한글", 2, small, 3), 0);
    EXPECT_EQ(appCodePageLastError(), CPE_InsufficientBuffer);
    TCHAR wide[1];
    EXPECT_EQ(appMultiByteToWide(949, "ab", 2, wide, 1), 0);
    EXPECT_EQ(appCodePageLastError(), CPE_InsufficientBuffer);
    EXPECT_EQ(appWideToMultiByte(949, u"a", 0, nullptr, 0), 0);
    EXPECT_EQ(appCodePageLastError(), CPE_InvalidParameter);
    EXPECT_EQ(appMultiByteToWide(949, nullptr, -1, nullptr, 0), 0);
    EXPECT_EQ(appWideToMultiByte(949, u"a", 1, nullptr, -5), 0);
}

TEST_F(CodePageTest, UnconvertibleInputIsReplacedNotDropped) {
    // The Western page has no Hangul: each syllable becomes '?'.
    EXPECT_EQ(appToMultiByte(1252, u"a한b"), "a?b");
    // A lead byte without its trail byte, and a byte no page uses, read as U+FFFD.
    EXPECT_TRUE(appFromMultiByte(949, "a\xC7", 2).Equals(u"a\xFFFD"));
    EXPECT_TRUE(appFromMultiByte(65001, "\xFF" "b", 2).Equals(u"\xFFFD" "b"));
    // A lone surrogate cannot go to UTF-8.
    const TCHAR lone[] = {u'x', 0xD800, u'y', 0};
    EXPECT_EQ(appToMultiByte(65001, lone), "x\xEF\xBF\xBDy");
}

}  // namespace
