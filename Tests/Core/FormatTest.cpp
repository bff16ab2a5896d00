/*
 * Compares the printf-style functions and the 64-bit decimal conversion with exact UTF-16 texts,
 * covering the specifiers, truncation at a buffer's end and the extremes of the 64-bit range.
 */
#include "KWindowTestEnv.h"

namespace {

struct FormatCase {
    const TCHAR* fmt;
    std::u16string expected;
};

TEST(Format, SpecifiersProduceTheirTexts) {
    TCHAR buf[128];
    // 5000000000 is 1 * 2^32 + 705032704, so the high and low halves print as 1 and 705032704.
    appSprintf(buf, u"%d/%d", (INT)(5000000000LL >> 32), (INT)(5000000000LL & 0xffffffff));
    EXPECT_EQ(std::u16string(buf), u"1/705032704");
    appSprintf(buf, u"[%05d|%-4d|%4d|%x|%X|%u]", 42, 7, -3, 255, 255, 4000000000u);
    EXPECT_EQ(std::u16string(buf), u"[00042|7   |  -3|ff|FF|4000000000]");
    // As a float, 1.005 is stored slightly below that value, so two decimals give 1.00 and not
    // 1.01.
    appSprintf(buf, u"%s=%c %.2f %f %I64d %lld %%", u"키", (int)u'한', 1.005f, 0.5, 5000000000LL, -7LL);
    EXPECT_EQ(std::u16string(buf), u"키=한 1.00 0.500000 5000000000 -7 %");
    appSprintf(buf, u"%-5s|%3s|%s", u"ab", u"abcd", (const TCHAR*)nullptr);
    EXPECT_EQ(std::u16string(buf), u"ab   |abcd|(null)");
}

TEST(Format, NeverWritesPastTheBuffer) {
    TCHAR buf[8];
    for (auto& c : buf) c = u'#';
    TCHAR guard = u'!';
    // The size 5 counts the terminator, so four characters fit, and the result is the 4 written,
    // not the 9 of the full text.
    INT n = appSnprintf(buf, 5, u"%s%d", u"abcdef", 123);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(std::u16string(buf), u"abcd");
    EXPECT_EQ(buf[5], u'#');
    EXPECT_EQ(guard, u'!');
    FString longText = FString::Printf(u"%s%s%s", *FString(300, u'a'), *FString(300, u'b'), *FString(300, u'c'));
    EXPECT_EQ(longText.Len(), 900);
}

TEST(Format, SixtyFourBitValuesInDecimal) {
    EXPECT_EQ(std::u16string(appI64toa(0)), u"0");
    EXPECT_EQ(std::u16string(appI64toa(8589934597LL)), u"8589934597");
    EXPECT_EQ(std::u16string(appI64toa(-1)), u"-1");
    // This value has no positive counterpart in 64 bits, so its digits cannot come from simply
    // negating it.
    EXPECT_EQ(std::u16string(appI64toa(INT64_MIN)), u"-9223372036854775808");
    EXPECT_EQ(std::u16string(appI64toa(INT64_MAX)), u"9223372036854775807");
}

}  // namespace
