// The window utilities: number and amount texts, amounts in words per language, 64-bit values,
// the experience rate, time texts, text helpers, key names and the inventory order file name.
#include "FrameworkWorld.h"

#include "CodePage.h"
#include "FCanvasCall.h"
#include "GameDataBuilder.h"
#include "KWndUtil.h"
#include "NetworkInterface.h"
#include "RecordingNetwork.h"
#include "User.h"

#include <limits>
#include <string>

namespace {

std::string U8(const FString& s) { return s.ToUtf8(); }

// Fixture that fills the system strings with short tokens, so an expected text shows which list
// and which position a word came from.
class KWndUtilTest : public FrameworkTest {
protected:
    void SetUp() override {
        // Has to come first: GQxGameData is dereferenced right after it.
        FrameworkTest::SetUp();
        // Lists are single strings split at commas, and the position carries the meaning: the
        // fourth item of 1278 spells the digit 4, the second item of 1279 the place 100.
        // Reordering a list changes the expected amounts below.
        FGameDataBuilder(*GQxGameData)
            .SystemString(1278, u"d1,d2,d3,d4,d5,d6,d7,d8,d9")
            .SystemString(1279, u"p10,p100,p1000,p1e4,p1e5")
            .SystemString(1280, u"g1,g2,g3")
            .SystemString(1281, u"n1,n2,n3")
            .SystemString(1282, u"t1,t2,t3")
            .SystemString(1416, u"TW")
            .SystemString(469, u"crowns")
            .SystemString(1109, u"D")
            .SystemString(1110, u"H")
            .SystemString(1111, u"M");
    }
    // The amount cache outlives calls by design; the cases of one table each start without it.
    static void ForgetAmounts() {
        // Input and output slots belong together by index, so both are emptied.
        for (INT i = 0; i < KModuleState::AmountCacheSlots; ++i) {
            KModule().AmountCacheInput[i].Empty();
            KModule().AmountCacheOutput[i].Empty();
        }
    }
    // Copies the digits into a local array because the conversion strips leading zeros in the
    // caller's own buffer. A null is passed on as null, and size may be set below the real 128 to
    // see the text cut.
    static std::string Words(const TCHAR* digits, INT noUnit, INT size = 128) {
        TCHAR in[64] = {};
        if (digits) appStrncpy(in, digits, 64);
        TCHAR out[128];
        // Filled beforehand so that a call which writes nothing shows up as "junk" instead of
        // passing for an empty result.
        appStrcpy(out, u"junk");
        KWndUtil::ConvertNumToText(out, size, digits ? in : nullptr, noUnit);
        return appToUtf8(out);
    }
};

// The last two rows go past 32 bits; the smallest 64-bit value also has no positive counterpart in
// its type, so simply negating it before grouping would not work.
TEST_F(KWndUtilTest, StackableNumbersAreGroupedByThousandsWithTheirSign) {
    const struct {
        SQWORD Value;
        const char* Text;
    } cases[] = {{1000000, "1,000,000"},
                 {-1000, "-1,000"},
                 {999, "999"},
                 {0, "0"},
                 {1234567, "1,234,567"},
                 {4294967296LL, "4,294,967,296"},
                 {std::numeric_limits<SQWORD>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) EXPECT_EQ(U8(KWndUtil::MakeStackableNumStr(c.Value)), c.Text) << c.Value;
}

TEST_F(KWndUtilTest, CostStringsAreGroupedAndCutToTheirBuffer) {
    // Size counts the terminator: 4 leaves room for the three characters "1,2", and 1 leaves room
    // for none, which gives an empty text rather than an untouched buffer.
    const struct {
        const TCHAR* Digits;
        INT Size;
        const char* Text;
    } cases[] = {{u"1234567", 32, "1,234,567"}, {u"123", 32, "123"},   {u"1234", 32, "1,234"},
                 {u"123456", 32, "123,456"},   {u"1234567", 4, "1,2"}, {u"1234567", 1, ""}};
    for (const auto& c : cases) {
        TCHAR out[32];
        appStrcpy(out, u"junk");
        KWndUtil::MakeCostString(out, c.Size, c.Digits);
        EXPECT_EQ(appToUtf8(out), c.Text) << appToUtf8(c.Digits) << " in " << c.Size;
    }
    // A null or empty text leaves the buffer as it was.
    TCHAR out[8];
    appStrcpy(out, u"keep");
    KWndUtil::MakeCostString(out, 8, nullptr);
    KWndUtil::MakeCostString(out, 8, u"");
    EXPECT_EQ(appToUtf8(out), "keep");
}

TEST_F(KWndUtilTest, NumericColourFollowsTheDigitCount) {
    // Commas are not counted: "9,999" and "12345" are both five characters long but get different
    // colours, for four and five digits. The colour changes with each digit from five to nine,
    // where nine digits return to the colour of five. Null and empty texts take the colour of
    // small numbers.
    const struct {
        const TCHAR* Text;
        DWORD Colour;
    } cases[] = {{u"9,999", 0xFFDCDCDC},       {u"10,000", 0xFF00FFFF},      {u"100,000", 0xFFFF80FF},
                 {u"1,000,000", 0xFFFFFF00},   {u"10,000,000", 0xFF00FF00},  {u"100,000,000", 0xFF00FFFF},
                 {u"", 0xFFDCDCDC},            {nullptr, 0xFFDCDCDC},        {u"12345", 0xFF00FFFF}};
    for (const auto& c : cases)
        EXPECT_EQ(KWndUtil::GetNumericColor(c.Text), c.Colour) << (c.Text ? appToUtf8(c.Text) : "null");
}

// Digit words d1-d9, place words p10.., group words g (language 0 and others), n (1 and 6),
// t (5), the millions word TW of language 5 and the money word "crowns".
TEST_F(KWndUtilTest, AmountsInWordsPerLanguage) {
    // Language 0 splits the digits into fours from the right: 12345 is 1|2345, giving "d1g1", a
    // comma and "d2p1000d3p100d4p10d5". Zeros are silent, and a group of zeros loses its group
    // word too, so 100000000 is just "d1g2". Languages 2 and 4 spell the same way without the
    // comma. Twelve digits are still spelled out; thirteen fall back to grouped digits and get no
    // money word even with NoUnit 0.
    const struct {
        // Languages 1 and 6 keep the digits in groups of three with a word after each. A last
        // group that is not zero ends in a blank, hence the two blanks before "crowns". Language 5
        // splits off the millions (12TW345,678 t1) and spells small amounts with exceptions: 15
        // drops the word for its leading 1, and 21 takes t3 for the 2 and t2 for the final 1.
        INT Language;
        const TCHAR* Digits;
        // Zero adds the money word, but not to an empty result: null, empty, all-zero, signed or
        // non-digit input gives "" whatever the flag.
        INT NoUnit;
        const char* Text;
    } cases[] = {
        {0, u"12345", 1, "d1g1,d2p1000d3p100d4p10d5"},
        {0, u"12345", 0, "d1g1,d2p1000d3p100d4p10d5 crowns"},
        {0, u"10005", 1, "d1g1,d5"},
        {0, u"100000000", 1, "d1g2"},
        {0, u"100000000", 0, "d1g2 crowns"},
        {0, u"7", 0, "d7 crowns"},
        {0, u"007", 1, "d7"},
        {0, u"0", 0, ""},
        {0, u"000", 0, ""},
        {0, u"", 0, ""},
        {0, nullptr, 0, ""},
        {0, u"12a", 0, ""},
        {0, u"-5", 0, ""},
        {0, u"1234567890123", 0, "1,234,567,890,123"},
        {0, u"123456789012", 1, "d1p1000d2p100d3p10d4g2,d5p1000d6p100d7p10d8g1,d9p1000d1p10d2"},
        {1, u"1234567", 1, "1 n2,234 n1,567 "},
        {1, u"1234567", 0, "1 n2,234 n1,567  crowns"},
        {6, u"1000", 1, "1 n1"},
        {6, u"1000000", 1, "1 n2"},
        {5, u"12345678", 1, "12TW345,678 t1"},
        {5, u"12345678", 0, "12TW345,678 t1 crowns"},
        {5, u"1234567890", 1, "1,234TW567,890 t1"},
        {5, u"21", 1, "t3p10t2"},
        {5, u"15", 1, "p10d5"},
        {5, u"1", 1, "d1"},
        {5, u"305", 1, "d3p100d5"},
        {2, u"12345", 1, "d1g1d2p1000d3p100d4p10d5"},
        {4, u"10005", 0, "d1g1d5 crowns"},
    };
    for (const auto& c : cases) {
        // Several rows repeat the same digits under another language, such as 12345 for 0 and 2,
        // and a text cached by an earlier row could answer for the later one.
        ForgetAmounts();
        GLanguageType = c.Language;
        EXPECT_EQ(Words(c.Digits, c.NoUnit), c.Text)
            << "language " << c.Language << ": " << (c.Digits ? appToUtf8(c.Digits) : "null");
    }
}

TEST_F(KWndUtilTest, AmountsInWordsAreCutToTheBufferAndRemovedZerosStayRemoved) {
    ForgetAmounts();
    GLanguageType = 0;
    // Eight characters hold seven and the terminator, so the cut falls after "d1g1,d2" and the
    // money word is lost with the rest.
    EXPECT_EQ(Words(u"12345", 0, 8), "d1g1,d2");
    // A writable array, since the conversion edits its input: "00012" is left as "12" after the
    // call.
    TCHAR digits[8];
    appStrcpy(digits, u"00012");
    TCHAR out[32];
    KWndUtil::ConvertNumToText(out, 32, digits, 1);
    EXPECT_EQ(appToUtf8(out), "d1p10d2");
    EXPECT_EQ(appToUtf8(digits), "12");
}

TEST_F(KWndUtilTest, AmountsInWordsAreCachedByTheirText) {
    ForgetAmounts();
    GLanguageType = 0;
    EXPECT_EQ(Words(u"12", 1), "d1p10d2");
    // Swapping the digit words makes a cached answer visible, because spelling 12 afresh would now
    // give "onep10two".
    FGameDataBuilder(*GQxGameData).SystemString(1278, u"one,two");
    // The same text comes from the cache (with the money word added afresh) ...
    EXPECT_EQ(Words(u"12", 0), "d1p10d2 crowns");
    // ... a text of another slot is spelled with the new words.
    EXPECT_EQ(Words(u"2", 1), "two");
}

TEST_F(KWndUtilTest, SixtyFourBitValuesSplitAndJoin) {
    // Both halves are signed, so 4294967295 splits into 0 and -1. Joining has to take the low half
    // as unsigned bits; extending its sign would turn that pair into -1. For -6 the high half is
    // -1 and the low half -6.
    const struct {
        SQWORD Value;
        INT High, Low;
    } cases[] = {{0, 0, 0}, {5, 0, 5}, {-1, -1, -1}, {4294967295LL, 0, -1}, {4294967296LL, 1, 0}, {-6, -1, -6}};
    for (const auto& c : cases) {
        FINT64 s;
        KWndUtil::Int64ToStruct(c.Value, s);
        EXPECT_EQ(s.high, c.High) << c.Value;
        EXPECT_EQ(s.low, c.Low) << c.Value;
        EXPECT_EQ(KWndUtil::StructToInt64(c.High, c.Low), c.Value);
    }
}

TEST_F(KWndUtilTest, ExperienceRateWithinTheLevelAndOutsideTheTable) {
    // The rate is the share of the way from this level's threshold to the next. Level 1 runs from
    // 0 to 68, so 34 gives 0.5; level 2 runs from 68 to 363, a span of 295, so 100 gives 32/295.
    // It is not clamped: 0 at level 2 lies 68 short and comes out negative.
    EXPECT_FLOAT_EQ(KWndUtil::GetExpRate(34, 1), 0.5f);
    EXPECT_FLOAT_EQ(KWndUtil::GetExpRate(0, 0, 2), -68.f / 295.f);
    EXPECT_FLOAT_EQ(KWndUtil::GetExpRate(0, 100, 2), 32.f / 295.f);
    EXPECT_FLOAT_EQ(KWndUtil::GetExpRate(68, 1), 1.f);
    EXPECT_FLOAT_EQ(KWndUtil::GetExpRate(37193100000000LL, 99), 0.f);
    // Levels outside 1 to 99 answer 0 instead of reading past the table.
    for (INT level : {-1, 0, 100, 101, 100000}) EXPECT_EQ(KWndUtil::GetExpRate(1000, level), 0.f) << level;

    // Unlike the rate, the threshold is clamped to the ends of the table: levels below 1 answer 0,
    // and 101 answers the same as 100. From level 80 the values no longer fit in a signed 32-bit
    // integer.
    const struct {
        INT Level;
        SQWORD Exp;
    } entries[] = {{1, 0},           {2, 68},          {3, 363},          {10, 48229},          {20, 835862},
                   {40, 15422929},   {60, 126509653},  {76, 931275828},   {77, 1151275834},     {80, 4200000000LL},
                   {90, 489300000000LL}, {99, 37193100000000LL}, {100, 99999999999999LL}, {0, 0}, {-3, 0},
                   {101, 99999999999999LL}};
    for (const auto& e : entries) EXPECT_EQ(KWndUtil::GetLevelExp(e.Level), e.Exp) << e.Level;
    // Thresholds must rise strictly, because the rate divides by the difference of two neighbours
    // and an equal pair would make that zero.
    for (INT level = 1; level < KWndUtil::MaxLevel; ++level)
        EXPECT_LT(KWndUtil::GetLevelExp(level), KWndUtil::GetLevelExp(level + 1)) << level;
}

TEST_F(KWndUtilTest, TimeTexts) {
    // The cast picks the overload: a signed count gives days, hours and minutes, zeros included,
    // and drops the seconds. 90061 is 86400 + 3600 + 60 + 1.
    EXPECT_EQ(U8(KWndUtil::MakeTimeStr((INT)90061)), "1D 1H 1M");
    EXPECT_EQ(U8(KWndUtil::MakeTimeStr((INT)59)), "0D 0H 0M");
    EXPECT_EQ(U8(KWndUtil::MakeTimeStr((INT)(2 * 86400 + 3 * 3600 + 4 * 60 + 5))), "2D 3H 4M");
    // The unsigned overload names one unit, the largest that is not zero once whole days are taken
    // off. So 90061 and 90000 both give "1H", 125 gives "2M", and exactly one day leaves 0
    // seconds.
    const struct {
        DWORD Seconds;
        const char* Text;
    } units[] = {{90061, "1H"}, {59, "59\xEC\xB4\x88"}, {0, "0\xEC\xB4\x88"}, {60, "1M"}, {125, "2M"},
                 {3725, "1H"},  {90000, "1H"},         {86400, "0\xEC\xB4\x88"}};
    for (const auto& u : units) EXPECT_EQ(U8(KWndUtil::MakeTimeStr(u.Seconds)), u.Text) << u.Seconds;
}

TEST_F(KWndUtilTest, LineBreakEscapesAndPasswordMasks) {
    FString out;
    // In the source "\\n" is a backslash and an n, two characters that become a carriage return
    // and a line feed. Other backslash pairs and a lone one at the end pass through, and the
    // second call replaces the earlier contents of out.
    KWndUtil::GetNewLineString(u"one\\ntwo\\n", out);
    EXPECT_TRUE(out.Equals(u"one\r\ntwo\r\n"));
    KWndUtil::GetNewLineString(u"no\\tescape\\", out);
    EXPECT_TRUE(out.Equals(u"no\\tescape\\"));
    EXPECT_TRUE(KWndUtil::GetPasswordString(u"secret").Equals(u"******"));
    EXPECT_TRUE(KWndUtil::GetPasswordString(u"").IsEmpty());
}

TEST_F(KWndUtilTest, SeparatedListsSplitInPlace) {
    // The literal is broken after \x08 because a hex escape takes in all hex digits that follow,
    // and the a, b, c and d would become part of it. It is an array because the split writes
    // terminators into the text.
    TCHAR text[] = u"\x08" u"abc  \x08" u"d";
    TCHAR* piece = nullptr;
    TCHAR* next = KWndUtil::GetLeftString(text, &piece);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(appToUtf8(piece), "abc");
    // The leading separator is skipped and the blanks before the next one are trimmed. Separator,
    // "abc", two blanks and separator fill indices 0 to 6, so the next piece starts at 7.
    EXPECT_EQ(next, text + 7);
    EXPECT_EQ(*next, u'd');
    TCHAR* second = nullptr;
    next = KWndUtil::GetLeftString(next, &second);
    EXPECT_EQ(appToUtf8(second), "d");
    EXPECT_EQ(*next, 0);
    // At the end the piece is left alone.
    TCHAR* untouched = text;
    // The same pointer comes back at the end, so a loop over the pieces has to stop on the
    // terminator at *next, not on a null.
    EXPECT_EQ(KWndUtil::GetLeftString(next, &untouched), next);
    EXPECT_EQ(untouched, text);
    // A piece of blanks keeps its first character.
    TCHAR blanks[] = u"   ";
    KWndUtil::GetLeftString(blanks, &piece);
    EXPECT_EQ(appToUtf8(piece), " ");
}

TEST_F(KWndUtilTest, NativeLengthAndTheHangulFinalConsonant) {
    // Widths count columns, not characters: "ab" plus a syllable is 1 + 1 + 2. The half-width
    // forms at FF71 and FFE8 take one column, the full-width letter at FF21 two, and a tab counts
    // as two.
    const struct {
        const TCHAR* Text;
        INT Width;
    } widths[] = {{u"A", 1}, {u"\xAC00", 2}, {u"\xFF71", 1}, {u"\xFFE8", 1}, {u"\xFF21", 2}, {u"ab\xAC00", 4}, {u"", 0}, {u"\t", 2}};
    for (const auto& w : widths) EXPECT_EQ(KWndUtil::GetNativeStrLen(w.Text), w.Width) << appToUtf8(w.Text);

    // Unicode lays Hangul syllables out from AC00 in runs of 28, the first of each run having no
    // final consonant. AC1C is AC00 + 28 and answers 1; B2EC lies 1772 past the start, remainder
    // 8, and answers 0. ABFF and D7A4 stand just outside the block and answer 1 like any other
    // character.
    const struct {
        TCHAR C;
        UBOOL NoFinal;
    } syllables[] = {{0xAC00, 1}, {0xAC01, 0}, {0xAC1C, 1}, {0xD7A3, 0}, {0xD7A4, 1}, {0xABFF, 1}, {u'A', 1}, {0xB2E4, 1}, {0xB2EC, 0}};
    for (const auto& s : syllables) EXPECT_EQ(KWndUtil::Han_ChongSung_AType_Check(s.C), s.NoFinal) << std::hex << (int)s.C;
}

TEST_F(KWndUtilTest, TypingKeysAndKeyNames) {
    // Function keys 112 to 123 are tested at both ends, with neighbours 111 and 124 in the list
    // below. Enter and backspace count as typing; tab and escape do not.
    for (INT key : {112, 118, 123, 9, 27, 144}) EXPECT_FALSE(KWndUtil::IsTypingKey(key)) << key;
    for (INT key : {65, 13, 32, 8, 111, 124, 145, 0}) EXPECT_TRUE(KWndUtil::IsTypingKey(key)) << key;

    // A code without a name of its own can give UNKNOWN and its hex value, as 5C does, while 255
    // gives an empty text.
    const struct {
        BYTE Key;
        const char* Name;
    } names[] = {{112, "F1"}, {123, "F12"}, {65, "A"}, {48, "0"}, {16, "SHIFT"}, {17, "CTRL"}, {18, "ALT"},
                 {0, "NONE"}, {27, "ESCAPE"}, {13, "ENTER"}, {186, "SEMICOLON"}, {0x5C, "UNKNOWN5C"}, {255, ""}};
    for (const auto& n : names) EXPECT_EQ(U8(KWndUtil::GetKeyStringFromInputKey(n.Key)), n.Name) << (int)n.Key;
}

TEST_F(KWndUtilTest, MacroTextIsDrawnOneCharacterPerCell) {
    KtGDevice* device = Root->GetGDevice();
    device->SetCanvas(World->Canvas);
    KModule().Canvas = World->Canvas;  // the module measures text on its own canvas
    World->Canvas->ClearCalls();
    // Two characters stand on a row and each is centred in its cell, with cells 13 apart. The
    // first centre is x = 110, so a 6-wide letter starts at 107 and a 12-wide syllable at 104; B
    // is centred on 123 and starts at 120. The third character begins the second row, 13 lower.
    KWndUtil::DrawMacroText(device, 100, 200, 0xFF00FF00, u"AB\xAC00");
    // Fixed metrics: a Latin letter 6 x 12, a Hangul syllable 12 x 12.
    TArray<std::pair<INT, INT>> at;
    for (const FCanvasCall& c : World->Canvas->Calls)
        if (c.Op == CANVAS_Text) at.AddItem({c.X, c.Y});
    ASSERT_EQ(at.Num(), 3);
    EXPECT_EQ(at(0), std::make_pair(107, 205));
    EXPECT_EQ(at(1), std::make_pair(120, 205));
    EXPECT_EQ(at(2), std::make_pair(104, 218));
    World->Canvas->ClearCalls();
    // Null, empty and five-character texts draw nothing at all; the long one is refused, not cut.
    for (const TCHAR* none : {(const TCHAR*)nullptr, u"", u"ABCDE"}) KWndUtil::DrawMacroText(device, 0, 0, 0, none);
    EXPECT_EQ(World->Canvas->Count(CANVAS_Text), 0);
    // Pairs with the SetCanvas above.
    device->ReleaseCanvas();
}

TEST_F(KWndUtilTest, InventoryOrderFileNamesAreSafeAndDistinct) {
    // 'H' ^ 0x5A, 'e' ^ 0xC3, 'r' ^ 0x5A, 'o' ^ 0xC3.
    EXPECT_EQ(U8(KWndUtil::MakeInventoryOrderFileName(u"Hero", 3)), "..\\iwo\\12A628AC_3.dat");
    // 'Z' scrambles to a zero byte, which no longer ends the name.
    // A name from the server with separators, "..", ":" or control characters stays in the folder.
    const FString names[] = {u"Z",    u"ZA",      u"ZB",    u"",         u"\xD55C\xAE00", u"\x0E01\x0E02", u"\x0E01\x0E03",
                             u"hero", u"..\\..", u"a/../b", u"c:\\boot", u"\x01\x1F\x7F", u"iwo\\x"};
    TArray<FString> made;
    for (const FString& n : names) {
        const FString file = KWndUtil::MakeInventoryOrderFileName(n, 1);
        EXPECT_TRUE(file.StartsWith(u"..\\iwo\\") && file.EndsWith(u"_1.dat")) << U8(file);
        // Strips the 7 characters of "..\iwo\" and the 6 of "_1.dat". What remains may hold just
        // upper-case hex digits and the u that marks the UTF-16 form, so nothing from the name can
        // act as a path.
        const FString stem = file.Mid(7, file.Len() - 7 - 6);
        for (INT i = 0; i < stem.Len(); ++i) {
            const TCHAR c = stem[i];
            EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || c == u'u') << U8(file);
        }
        // Distinct names must not share a file, or one character's inventory order would replace
        // another's.
        EXPECT_EQ(made.FindItemIndex(file), INDEX_NONE) << U8(file);
        made.AddItem(file);
    }
    EXPECT_EQ(U8(KWndUtil::MakeInventoryOrderFileName(u"Z", 1)), "..\\iwo\\00_1.dat");
    // Thai letters that the Korean page cannot hold are taken as UTF-16 bytes.
    EXPECT_EQ(U8(KWndUtil::MakeInventoryOrderFileName(u"\x0E01", 1)), "..\\iwo\\u5BCD_1.dat");
}

TEST_F(KWndUtilTest, InventoryOrderFileNameOfTheCurrentCharacter) {
    FString out = u"before";
    // With no player set up yet the output is cleared, not left at its old value.
    KWndUtil::GetInventoryOrderFileName(out);
    EXPECT_TRUE(out.IsEmpty());

    FRecordingNetwork network(World->Engine);
    User player;
    player.Name = u"Hero";
    // The id 7 ties the parts together: the pawn spawned below has the same id as the user who
    // holds the name. The server number set on the console becomes the suffix _3.
    network.Net.AddUser(7, player.Name, &player);
    World->SpawnPlayerPawn(7);
    Console->SetServerNo(3);
    KWndUtil::GetInventoryOrderFileName(out);
    EXPECT_EQ(U8(out), "..\\iwo\\12A628AC_3.dat");
}

} // namespace
