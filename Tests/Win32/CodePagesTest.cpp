/*
 * Checks the conversions between wide text and code pages: the byte counts answered, the bytes
 * written and the refusals. The cases that use CP_ACP rely on the ANSI page in force, which is 949
 * until a test switches it.
 */
#include "Win32TestFixture.h"

#include "CodePage.h"

#include <cstring>

namespace {

struct FWideCase {
    UINT CodePage;
    const TCHAR* Text;
    INT Bytes;  // with the terminating zero
};

TEST_F(Win32Test, WideToMultiByteCountsBytes) {
    const FWideCase cases[] = {
        {CP_ACP, u"홍길동", 7},      // 949: two bytes a syllable
        {CP_UTF8, u"홍길동", 10},    // three bytes a syllable
        {CP_ACP, u"abc", 4},
        {932, u"かな", 5},
        {CP_UTF8, u"", 1},
    };
    // Each case first measures with no buffer, then converts for real; both must answer the same
    // count. The '#' filling shows that nothing is written past that count: for 7 bytes, buf[6] is
    // the zero and buf[7] is still '#'.
    for (const FWideCase& c : cases) {
        EXPECT_EQ(WideCharToMultiByte(c.CodePage, 0, c.Text, -1, nullptr, 0, nullptr, nullptr), c.Bytes);
        char buf[32];
        std::memset(buf, '#', sizeof(buf));
        EXPECT_EQ(WideCharToMultiByte(c.CodePage, 0, c.Text, -1, buf, sizeof(buf), nullptr, nullptr), c.Bytes);
        EXPECT_EQ(buf[c.Bytes - 1], 0);
        EXPECT_EQ(buf[c.Bytes], '#');
        // And back: the characters with the zero.
        TCHAR wide[16];
        EXPECT_EQ(MultiByteToWideChar(c.CodePage, 0, buf, -1, wide, 16), appStrlen(c.Text) + 1);
        EXPECT_EQ(std::u16string(wide), std::u16string(c.Text));
    }
    // Without the zero when a length is given.
    char buf[8];
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"홍길동", 2, buf, sizeof(buf), nullptr, nullptr), 4);
}

TEST_F(Win32Test, ConversionFailuresAnswerZero) {
    char small[3];
    // The text needs 7 bytes and the buffer holds 3.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"홍길동", -1, small, sizeof(small), nullptr, nullptr), 0);
    EXPECT_EQ(appCodePageLastError(), CPE_InsufficientBuffer);
    TCHAR wide[2];
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", -1, wide, 2), 0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", -1, nullptr, 4), 0);  // a size but no buffer
    EXPECT_EQ(WideCharToMultiByte(12345, 0, u"a", -1, small, sizeof(small), nullptr, nullptr), 0);
    // The page is valid and "a" with its zero fits, so the replacement character given is what
    // gets the call refused.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a", -1, small, sizeof(small), "*", nullptr), 0);
}

TEST_F(Win32Test, UnconvertibleCharacterIsReported) {
    // Page 1252 has no Korean syllables, which forces a replacement. The setting is global, hence
    // the reset at the end.
    ASSERT_TRUE(appSetAnsiCodePage(1252));
    char buf[16];
    // Starts as TRUE so that the FALSE expected below proves the call wrote it.
    BOOL used = TRUE;
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a?b", -1, buf, sizeof(buf), nullptr, &used), 4);
    EXPECT_FALSE(used);  // a real question mark is no replacement
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a한b", -1, buf, sizeof(buf), nullptr, &used), 4);
    EXPECT_STREQ(buf, "a?b");
    EXPECT_TRUE(used);
    appResetCodePages();
}

} // namespace
