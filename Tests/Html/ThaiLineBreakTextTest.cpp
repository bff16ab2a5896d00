// The text work of the Thai line-breaking tool: the exchange's bytes, the marks an answer puts
// into a page (past the A and FONT tags inside the text), the spans split at the marks and the
// blanks collapsed.
#include "KtThaiLineBreakText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using T = KtThaiLineBreakText;

std::string Utf8(const FString& s) { return s.ToUtf8(); }

TEST(ThaiLineBreakTextTest, TheRequestIsWidthCountAndTextLittleEndian) {
    TArray<BYTE> out;
    ASSERT_TRUE(T::BuildRequest(300, FString(u"ab"), out));
    const BYTE expected[] = {0x2C, 0x01, 0, 0, 2, 0, 0, 0, 'a', 0, 'b', 0};
    ASSERT_EQ(out.Num(), (INT)sizeof(expected));
    for (INT i = 0; i < out.Num(); ++i) EXPECT_EQ(out(i), expected[i]) << i;
    // 2044 code units fit the buffer, 2045 do not.
    EXPECT_TRUE(T::BuildRequest(1, FString(std::u16string(2044, u'x').c_str()), out));
    EXPECT_EQ(out.Num(), 4096);
    EXPECT_FALSE(T::BuildRequest(1, FString(std::u16string(2045, u'x').c_str()), out));
    EXPECT_EQ(out.Num(), 0);
}

TEST(ThaiLineBreakTextTest, AnswersAreReadWholeAndBounded) {
    const BYTE good[] = {2, 0, 0, 0, 'h', 0, 'i', 0};
    FString answer;
    EXPECT_EQ(T::AnswerSize(good, 8), 8);
    EXPECT_TRUE(T::ParseAnswer(good, 8, answer));
    EXPECT_EQ(Utf8(answer), "hi");
    // Cut short, a count above the buffer, a negative count, too few bytes for the count.
    EXPECT_FALSE(T::ParseAnswer(good, 7, answer));
    const BYTE huge[] = {0xFF, 0x07, 0, 0};  // 2047 units
    EXPECT_EQ(T::AnswerSize(huge, 4), -1);
    const BYTE negative[] = {0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(T::AnswerSize(negative, 4), -1);
    EXPECT_EQ(T::AnswerSize(good, 3), -1);
    const BYTE most[] = {0xFE, 0x07, 0, 0};  // 2046 units
    EXPECT_EQ(T::AnswerSize(most, 4), 4096);
}

TEST(ThaiLineBreakTextTest, MarksLandAfterEachSegmentInThePagesOwnText) {
    const struct {
        const TCHAR* Page;
        const TCHAR* Answer;
        const char* Marked;
        INT Inserted;
    } cases[] = {
        // No mark in the answer inserts nothing.
        {u"<body>abcdef</body>", u"abcdef", "<body>abcdef</body>", 0},
        // Three marks in order.
        {u"<body>abcdef</body>", u"ab<br1>cd<br1>ef<br1>", "<body>ab<br1>cd<br1>ef<br1></body>", 3},
        // A FONT opening tag and an A closing tag inside the matched text are stepped over; the
        // mark goes after the text, not inside a tag.
        {u"ab<font color=\"LEVEL\">cd</a>ef", u"abcd<br1>ef<br1>", "ab<font color=\"LEVEL\">cd<br1></a>ef<br1>", 2},
        {u"x<a action=\"bypass go\">yz</a>", u"xyz<br1>", "x<a action=\"bypass go\">yz<br1></a>", 1},
        // A segment that is not found leaves the cursor at the end: no later mark in the page.
        {u"abcdef", u"zz<br1>ab<br1>", "abcdef", 0},
        // One character and empty segments.
        {u"abc", u"a<br1><br1>bc<br1>", "a<br1>bc<br1>", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(FString(c.Page)));
        FString page(c.Page);
        INT cursor = 0;
        EXPECT_EQ(T::InsertMarks(page, cursor, FString(c.Answer)), c.Inserted);
        EXPECT_EQ(Utf8(page), c.Marked);
    }
    FString page(u"abcdef");
    INT cursor = 0;
    T::InsertMarks(page, cursor, FString(u"zz<br1>"));
    EXPECT_EQ(cursor, page.Len());
    T::InsertMarks(page, cursor, FString(u"ab<br1>"));
    EXPECT_EQ(Utf8(page), "abcdef");
}

TEST(ThaiLineBreakTextTest, SpansAreSplitAtTheirMarks) {
    const struct {
        const TCHAR* Page;
        const char* Split;
    } cases[] = {
        {u"<font color=\"FF0000\">ab<br1>cd<br1>ef</font>",
         "<font color=\"FF0000\">ab</font><br1><font color=\"FF0000\">cd</font><br1><font color=\"FF0000\">ef</font>"},
        {u"<a action=\"x\">ab<br1>cd</a>", "<a action=\"x\">ab</a><br1><a action=\"x\">cd</a>"},
        // A mark after the span leaves it whole.
        {u"<font color=\"1\">ab</font>cd<br1>", "<font color=\"1\">ab</font>cd<br1>"},
        // A span without its end tag is closed before its mark.
        {u"<font color=\"1\">ab<br1>cd", "<font color=\"1\">ab</font><br1><font color=\"1\">cd"},
    };
    for (const auto& c : cases) {
        FString page(c.Page);
        T::SplitSpansAtBreaks(page);
        EXPECT_EQ(Utf8(page), c.Split);
    }
}

TEST(ThaiLineBreakTextTest, BlanksCollapseAndFileBytesKeepTheirMark) {
    FString page(u"a    b  c d");
    T::CollapseBlanks(page);
    EXPECT_EQ(Utf8(page), "a b c d");
    const BYTE bytes[] = {0xFF, 0xFE, 'o', 0, 'k', 0, 0x41};
    const FString text = T::FromFileBytes(bytes, sizeof(bytes));
    ASSERT_EQ(text.Len(), 3);
    EXPECT_EQ(text[0], (TCHAR)0xFEFF);
    EXPECT_EQ(text[1], u'o');
}

}  // namespace
