/*
 * Checks the text format that carries named values as "key=value" pairs parted by blanks, from
 * writing through KtParam to reading back by key. Strings and 64-bit values are written between
 * wrap characters, so they may hold blanks and equals signs, while plain numbers stand bare. Reads
 * report whether the key was found and leave the caller's variable alone when it was not. Several
 * tests compare the exact text as well as the values, so a change of format shows even if writer
 * and reader still agree.
 */
#include "KWindowTestEnv.h"
#include "KtParam.h"
#include "KWndUtil.h"

namespace {
// The wrap character as a string, for joining into expected texts. The table of values further
// down spells it as \x7F, so the two have to stay the same.
const FString W = FString::Chr(KtParam::WrapChar);

class KtParamTest : public KWindowTest {};

// The 64-bit price is written as its two halves: 5000000000 is 1 * 4294967296 + 705032704.
TEST_F(KtParamTest, WritesTheExampleExactly) {
    KtParam p;
    p.AddParam(TEXT("Count"), 3);
    p.AddParam(TEXT("Name"), FString(TEXT("Iron Sword")));
    p.AddParam(TEXT("Price"), (SQWORD)5000000000ll);
    EXPECT_TRUE(p.GetString().Equals(FString(TEXT("Count=3 Name=")) + W + TEXT("Iron Sword") + W + TEXT(" Price=") + W +
                                     TEXT("1/705032704") + W));

    INT count = 0;
    FString name;
    FINT64 price;
    EXPECT_TRUE(p.GetValue(TEXT("Count"), count));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(p.GetValue(TEXT("Name"), name));
    EXPECT_TRUE(name.Equals(TEXT("Iron Sword")));
    EXPECT_TRUE(p.GetValue(TEXT("Price"), price));
    EXPECT_EQ(price.high, 1);
    EXPECT_EQ(price.low, 705032704);
    EXPECT_EQ(KWndUtil::StructToInt64(price), 5000000000ll);
}

TEST_F(KtParamTest, WriterForms) {
    KtParam p;
    p.AddParam(TEXT("A"), 1);
    p.AddParam(TEXT("B"), -2);
    // Floats are written with six decimals.
    p.AddParam(TEXT("F"), 1.5f);
    p.AddParam(TEXT(""), 7);                      // empty key: dropped
    p.AddParam(TEXT("S"), FString());             // empty string value: dropped
    p.AddParam(TEXT("E"), TEXT(""));              // likewise through a plain text
    FINT64 v;
    v.high = 0;
    v.low = 12;
    p.AddParam(TEXT("V"), v);
    EXPECT_TRUE(p.GetString().Equals(FString(TEXT("A=1 B=-2 F=1.500000 V=")) + W + TEXT("0/12") + W));

    FString s = TEXT("untouched");
    // A dropped pair is truly absent: the key is not found, instead of being found with an empty
    // value.
    EXPECT_FALSE(p.GetValue(TEXT("S"), s));
    EXPECT_TRUE(s.Equals(TEXT("untouched")));
}

// An outside text keeps its letters, its wrap characters become blanks, and an empty one is
// dropped like any empty string value.
TEST_F(KtParamTest, AnOutsideTextIsOneWrappedValueWithoutWrapCharacters) {
    KtParam p;
    p.AddParam(TEXT("ColorR"), 9);
    // Both wrap characters inside the text turn into blanks, which is why two blanks follow the
    // "a" and one stands at the end.
    p.AddOutsideText(TEXT("Msg"), FString(TEXT("a")) + W + TEXT(" ColorR=1") + W);
    p.AddOutsideText(TEXT("Empty"), FString());
    EXPECT_TRUE(p.GetString().Equals(FString(TEXT("ColorR=9 Msg=")) + W + TEXT("a  ColorR=1 ") + W));
    FString msg;
    EXPECT_TRUE(p.GetValue(TEXT("Msg"), msg));
    EXPECT_TRUE(msg.Equals(TEXT("a  ColorR=1 ")));
}

// A key inside a wrapped value is never a pair, wherever the value stands: an outside text
// written before the real keys cannot give them forged values.
TEST_F(KtParamTest, AKeyInsideAWrappedValueIsNeverFound) {
    // In the first row the 99 lies within the wrapped name and is passed over, so the bare 5 after
    // it is found. A wrap that never closes covers everything to the end of the text. Bare text
    // has no such shield: a search for ID matches the tail of ServerID and gives 5.
    struct Case {
        const char* what;
        FString text;
        const TCHAR* key;
        const char* found;  // null: not found
    } cases[] = {
        {"outside text first", FString(TEXT("Name=")) + W + TEXT("x UserPosX=99 ") + W + TEXT(" UserPosX=5"), TEXT("UserPosX"), "5"},
        {"only inside", FString(TEXT("Name=")) + W + TEXT("UserPosX=99") + W, TEXT("UserPosX"), nullptr},
        {"two wrapped values", FString(TEXT("A=")) + W + TEXT("B=1") + W + TEXT(" B=") + W + TEXT("2") + W, TEXT("B"), "2"},
        {"bare values still match inside keys", FString(TEXT("ServerID=5 ID=7")), TEXT("ID"), "5"},
        {"an unclosed wrap hides the rest", FString(TEXT("A=")) + W + TEXT("x B=1"), TEXT("B"), nullptr},
    };
    for (const Case& c : cases) {
        FString value(TEXT("untouched"));
        const UBOOL found = KtParam::Parse(*c.text, c.key, value);
        EXPECT_EQ(found != 0, c.found != nullptr) << c.what;
        EXPECT_EQ(value.ToUtf8(), c.found ? c.found : "untouched") << c.what;
    }
}

TEST_F(KtParamTest, SixtyFourBitHalves) {
    // The low half is printed as a signed number: 3000000000 - 4294967296 is -1294967296, with a
    // high half of 0. Reading has to join it back as unsigned bits to return the original value.
    struct Case {
        SQWORD value;
        const TCHAR* text;
        INT high, low;
    } cases[] = {
        {5000000000ll, TEXT("1/705032704"), 1, 705032704},
        {-2, TEXT("-1/-2"), -1, -2},
        {3000000000ll, TEXT("0/-1294967296"), 0, -1294967296},
        {0, TEXT("0/0"), 0, 0},
    };
    for (const Case& c : cases) {
        KtParam p;
        p.AddParam(TEXT("X"), c.value);
        EXPECT_TRUE(p.GetString().Equals(FString(TEXT("X=")) + W + c.text + W)) << c.value;
        FINT64 out;
        ASSERT_TRUE(p.GetValue(TEXT("X"), out));
        EXPECT_EQ(out.high, c.high);
        EXPECT_EQ(out.low, c.low);
        EXPECT_EQ(KWndUtil::StructToInt64(out), c.value);
    }
}

// The equals sign must follow the key directly. A search for "count1" therefore passes over
// "count10=5", and "count" matches neither pair.
TEST_F(KtParamTest, ReaderFindsOnlyAKeyFollowedByEquals) {
    KtParam p(FString(TEXT("count10=5 count1=3 dup=1 dup=2")));
    INT v = -1;
    EXPECT_TRUE(p.GetValue(TEXT("count1"), v));
    EXPECT_EQ(v, 3);
    EXPECT_TRUE(p.GetValue(TEXT("count10"), v));
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(p.GetValue(TEXT("dup"), v));
    EXPECT_EQ(v, 1);  // the first pair wins
    v = 42;
    EXPECT_FALSE(p.GetValue(TEXT("count"), v));
    EXPECT_EQ(v, 42);
    EXPECT_FALSE(p.GetValue(TEXT(""), v));
    EXPECT_EQ(v, 42);
    EXPECT_FALSE(KtParam().GetValue(TEXT("count1"), v));
}

// Bare values end at a blank, wrapped ones at the closing wrap character or, if there is none, at
// the end of the text. A key with nothing after its equals sign is found with an empty value; a
// key without an equals sign is not found.
TEST_F(KtParamTest, ValuesReadFromTable) {
    // text, key, found, string value
    struct Case {
        const TCHAR* text;
        const TCHAR* key;
        UBOOL found;
        const TCHAR* value;
    } cases[] = {
        {TEXT("a=1 b=two"), TEXT("b"), 1, TEXT("two")},
        {TEXT("a=\x7Fwith blanks b=2\x7F c=3"), TEXT("a"), 1, TEXT("with blanks b=2")},
        {TEXT("a=\x7Funclosed b=2"), TEXT("a"), 1, TEXT("unclosed b=2")},
        {TEXT("a=1 end="), TEXT("end"), 1, TEXT("")},
        {TEXT("a=1 b"), TEXT("b"), 0, TEXT("")},
        {TEXT("ClassID=7 ID=3"), TEXT("ID"), 1, TEXT("7")},  // the engine search reports inner occurrences
    };
    for (const Case& c : cases) {
        FString out = TEXT("?");
        EXPECT_EQ(KtParam::Parse(c.text, c.key, out), c.found) << appToUtf8(c.text);
        if (c.found) EXPECT_TRUE(out.Equals(c.value)) << appToUtf8(c.text) << " -> " << out.ToUtf8();
        else EXPECT_TRUE(out.Equals(TEXT("?")));
    }
}

TEST_F(KtParamTest, NumbersFromWrappedAndBadValues) {
    KtParam p(FString(TEXT("w=")) + W + TEXT("17") + W + TEXT(" bad=abc f=") + W + TEXT("2.5") + W + TEXT(" n=12"));
    INT i = -1;
    FLOAT f = -1.f;
    FINT64 v;
    EXPECT_TRUE(p.GetValue(TEXT("w"), i));
    EXPECT_EQ(i, 17);
    // Text that is no number still counts as found and overwrites the variable with 0, so the
    // result of the call does not tell whether the value was numeric.
    EXPECT_TRUE(p.GetValue(TEXT("bad"), i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(p.GetValue(TEXT("f"), f));
    EXPECT_FLOAT_EQ(f, 2.5f);
    // A number without a slash is taken as the low half, with 0 as the high half.
    EXPECT_TRUE(p.GetValue(TEXT("n"), v));
    EXPECT_EQ(v.high, 0);
    EXPECT_EQ(v.low, 12);
}

TEST_F(KtParamTest, LongValueIsCutTo4096) {
    KtParam p;
    p.AddParam(TEXT("Long"), FString(5000, 'x'));
    p.AddParam(TEXT("After"), 1);
    FString out;
    // The limit applies to what is handed out, not to how far the reader moves: the pair after the
    // 5000 characters is still found below.
    ASSERT_TRUE(p.GetValue(TEXT("Long"), out));
    EXPECT_EQ(out.Len(), 4096);
    INT after = 0;
    EXPECT_TRUE(p.GetValue(TEXT("After"), after));
    EXPECT_EQ(after, 1);

    // An unwrapped value is cut the same way.
    FString raw = FString(TEXT("k=")) + FString(5000, '7');
    ASSERT_TRUE(KtParam::Parse(*raw, TEXT("k"), out));
    EXPECT_EQ(out.Len(), 4096);
}
}  // namespace
