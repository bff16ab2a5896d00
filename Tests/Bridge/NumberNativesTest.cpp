// The natives that format numbers, amounts and times and compute with 64-bit script values,
// called through the real frame on a window script.
#include "BridgeWorld.h"

#include "AppTime.h"
#include "FINT64.h"
#include "GameDataBuilder.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Checks the number, time and 64-bit natives by comparing their results, shown as text, with fixed
// expectations. The fixture loads short made-up system strings and a fixed clock, so an expected
// text reveals which string was picked for which digit or unit. One table covers the natives that
// only return a value; separate tests build their own frames for by-reference operands, a missing
// system message and the two text sizes written to out parameters. The clock, the canvas font and
// the glyph table outlive a single call, so they are put back after use.
FScriptValue I64(INT high, INT low) {
    FINT64 v;
    v.high = high;
    v.low = low;
    return FScriptValue::Struct(v);
}

class NumberNativesTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // The comma-separated lists are picked by position: digits in 1278, places within a group
        // of four in 1279 and the groups themselves in 1280. For 12345 the 1 stands in the second
        // group and gives "d1g1,", and 2345 gives "d2p1000d3p100d4p10d5". Zeros are skipped, so
        // 10005 becomes "d1g1,d5".
        FGameDataBuilder(*GQxGameData)
            .SystemString(1278, u"d1,d2,d3,d4,d5,d6,d7,d8,d9")
            .SystemString(1279, u"p10,p100,p1000")
            .SystemString(1280, u"g1,g2,g3")
            .SystemString(469, u"crowns")
            .SystemString(1110, u"H")
            .SystemString(1111, u"M")
            .SystemMsg(713, u"$s1/$s2/$s3 $s4:$s5");
        // Single-digit hour, minute and second, so the expected "09:05:03" also proves the zero
        // padding.
        appSetFakeSystemTime(2026, 12, 1, 28, 9, 5, 3, 0);
    }
    void TearDown() override {
        // The fake clock is global and would otherwise still be in force for later tests.
        appClearFakeSystemTime();
        BridgeTest::TearDown();
    }
};

TEST_F(NumberNativesTest, EachNativeGivesItsText) {
    GLanguageType = 0;
    struct Case {
        const TCHAR* Native;
        std::vector<FScriptValue> Args; // an ST_None value stands for an omitted optional one
        // The type of the result slot that the native writes into, so it must match what the
        // native answers.
        EScriptType Result;
        const char* Expected;
    };
    const FScriptValue omitted;
    // Buff times show only their largest unit: 3725 seconds give "1H". 90000 seconds are 25 hours
    // and also give "1H", what is left after a full day. MakeCostString keeps the low 32 bits:
    // 99999999999 less 23 times 4294967296 is 1215752191. Past its range of groups,
    // ConvertNumToText falls back to plain digits with commas.
    const Case cases[] = {
        {u"MakeBuffTimeStr", {FScriptValue::Int(3725)}, ST_String, "1H"},
        {u"MakeBuffTimeStr", {FScriptValue::Int(125)}, ST_String, "2M"},
        {u"MakeBuffTimeStr", {FScriptValue::Int(45)}, ST_String, "45\xEC\xB4\x88"},
        {u"MakeBuffTimeStr", {FScriptValue::Int(0)}, ST_String, "0\xEC\xB4\x88"},
        {u"MakeBuffTimeStr", {FScriptValue::Int(60)}, ST_String, "1M"},
        {u"MakeBuffTimeStr", {FScriptValue::Int(90000)}, ST_String, "1H"},
        {u"GetTimeString", {}, ST_String, "09:05:03"},
        {u"MakeCostString", {FScriptValue::String(u"1234567")}, ST_String, "1,234,567"},
        {u"MakeCostString", {FScriptValue::String(u"-1000")}, ST_String, "-1,000"},
        {u"MakeCostString", {FScriptValue::String(u"999")}, ST_String, "999"},
        {u"MakeCostString", {FScriptValue::String(u"gold")}, ST_String, "0"},
        {u"MakeCostString", {FScriptValue::String(u"99999999999")}, ST_String, "1,215,752,191"},
        {u"MakeCostStringInt64", {I64(1, 0)}, ST_String, "4,294,967,296"},
        {u"MakeCostStringInt64", {I64(-1, -1000)}, ST_String, "-1,000"},
        {u"ConvertNumToText", {FScriptValue::String(u"12345")}, ST_String, "d1g1,d2p1000d3p100d4p10d5 crowns"},
        {u"ConvertNumToTextNoAdena", {FScriptValue::String(u"12345")}, ST_String, "d1g1,d2p1000d3p100d4p10d5"},
        {u"ConvertNumToText", {FScriptValue::String(u"10005")}, ST_String, "d1g1,d5 crowns"},
        {u"ConvertNumToText", {FScriptValue::String(u"0")}, ST_String, ""},
        {u"ConvertNumToText", {FScriptValue::String(u"000")}, ST_String, ""},
        {u"ConvertNumToText", {FScriptValue::String(u"")}, ST_String, ""},
        {u"ConvertNumToText", {FScriptValue::String(u"12a")}, ST_String, ""},
        {u"ConvertNumToText", {FScriptValue::String(u"1234567890123")}, ST_String, "1,234,567,890,123"},
        // Longer than the 128-character buffer: cut, never past it.
        {u"ConvertNumToText", {FScriptValue::String(FString(200, u'7'))}, ST_String,
         "77,777,777,777,777,777,777,777,777,777,777,777,777,777,777,777,777,777,777,777,777,777,777,777,777,777,"
         "777,777,777,777,777,777,"},
        // 1800000000 is 2027-01-15 08:00 UTC: the year a number, the rest two wide.
        {u"ConvertTimetoStr", {FScriptValue::Int(1800000000)}, ST_String, "2027/ 1/15  8: 0"},
        {u"ConvertTimetoStr", {FScriptValue::Int(0)}, ST_String, "1970/ 1/ 1  0: 0"},
        {u"GetNumericColor", {FScriptValue::String(u"9,999")}, ST_Color, "220,220,220,255"},
        {u"GetNumericColor", {FScriptValue::String(u"10,000")}, ST_Color, "0,255,255,255"},
        {u"GetNumericColor", {FScriptValue::String(u"100,000")}, ST_Color, "255,128,255,255"},
        {u"GetNumericColor", {FScriptValue::String(u"1,000,000")}, ST_Color, "255,255,0,255"},
        {u"GetNumericColor", {FScriptValue::String(u"10,000,000")}, ST_Color, "0,255,0,255"},
        {u"GetNumericColor", {FScriptValue::String(u"100,000,000")}, ST_Color, "0,255,255,255"},
        {u"Int64ToString", {I64(1, 0)}, ST_String, "4294967296"},
        {u"Int64ToString", {I64(-1, -1)}, ST_String, "-1"},
        {u"Int64Add", {I64(0, -1), I64(0, 1)}, ST_Struct, "{1,0}"},
        {u"Int64Add", {I64(0x7FFFFFFF, -1), I64(0, 1)}, ST_Struct, "{-2147483648,0}"},
        {u"Int64SubtractBfromA", {I64(0, 0), I64(0, 1)}, ST_Struct, "{-1,-1}"},
        {u"Int64SubtractBfromA", {I64(1, 0), I64(0, 1)}, ST_Struct, "{0,-1}"},
        {u"Int64Mul", {FScriptValue::Int(65536), FScriptValue::Int(65536)}, ST_Struct, "{1,0}"},
        {u"Int64Mul", {FScriptValue::Int(-2), FScriptValue::Int(3)}, ST_Struct, "{-1,-6}"},
        {u"Int2Int64", {FScriptValue::Int(-1)}, ST_Struct, "{-1,-1}"},
        {u"Int2Int64", {FScriptValue::Int(5)}, ST_Struct, "{0,5}"},
        {u"GetExpRate", {I64(0, 34), FScriptValue::Int(1)}, ST_Float, "0.500000"},
        {u"GetExpRate", {I64(0, 100), FScriptValue::Int(2)}, ST_Float, "0.108475"},
        {u"GetExpRate", {I64(0, 34), omitted}, ST_Float, "0.000000"},
        {u"GetExpRate", {I64(0, 34), FScriptValue::Int(100)}, ST_Float, "0.000000"},
        {u"GetExpRate", {I64(0, 34), FScriptValue::Int(-7)}, ST_Float, "0.000000"},
    };
    UUIScript* script = MakeScript();
    // Structures are shown as {high,low} with both halves signed. Adding 1 to {0,-1} carries out
    // of the low half and gives {1,0}, and subtracting 1 from {1,0} borrows back to {0,-1}.
    // Int64Mul widens before it multiplies, so 65536 times 65536 gives {1,0} and not zero.
    for (const Case& c : cases) EXPECT_EQ(Answer(script, c.Native, c.Args, c.Result), c.Expected) << FString(c.Native).ToUtf8();
}

// The out FINT64 parameters are read, not written.
TEST_F(NumberNativesTest, SixtyFourBitOperandsPassedByReferenceStayAsTheyWere) {
    FINT64 a, b;
    // All bits of the low half are set, which is 4294967295 as the low part of the number, so
    // adding 1 has to carry.
    a.low = -1;
    b.low = 1;
    FScriptCall call;
    call.OutRef(a).OutRef(b);
    FScriptResult result(ST_Struct, sizeof(FINT64));
    Invoke(MakeScript(), u"Int64Add", call, &result);
    EXPECT_EQ(Shown(result), "{1,0}");
    // A sum stored back into the first operand would leave 1 in its high half and 0 in its low
    // half.
    EXPECT_EQ(a.high, 0);
    EXPECT_EQ(a.low, -1);
    EXPECT_EQ(b.low, 1);
}

TEST_F(NumberNativesTest, ATimeTextIsEmptyWithoutItsSystemMessage) {
    // The fixture adds this message for every test. The time is one that the table above formats,
    // so the empty text can only come from the missing message.
    GQxGameData->SystemMessages.Remove(713);
    FScriptCall call;
    call.Value(FScriptValue::Int(1800000000));
    FScriptResult result(ST_String);
    Invoke(MakeScript(), u"ConvertTimetoStr", call, &result);
    EXPECT_EQ(Shown(result), "");
}

// Text sizes on the module's canvas: the plain measure in slot 0 (the canvas's fixed metrics
// here), the zone name in the zone title's slot 4 (a glyph font with 20 x 30 glyphs).
TEST_F(NumberNativesTest, TextSizesAreMeasuredOnTheModulesCanvas) {
    KModule().Canvas = World->Canvas;
    // The glyph table is shared by all fonts of this class, so it is emptied before use and again
    // at the end.
    UTestGlyphFont::Glyphs().clear();
    FQxGlyphEx glyph;
    glyph.Width = 20;
    glyph.Height = 30;
    UTestGlyphFont::Glyphs()[u'Z'] = glyph;
    UTestGlyphFont* font = ConstructObject<UTestGlyphFont>();
    // Only slot 4 gets the glyph font; the plain measure uses slot 0 and must not be affected by
    // it.
    World->Canvas->SetFont(4, font);
    // The plain metrics give 6 for a Latin letter and 12 for the Hangul syllable, so the second
    // text is 6 + 6 + 12 = 24 wide. The zone title takes two glyphs of 20. An empty text has no
    // width but keeps the line height.
    const struct {
        const TCHAR* Native;
        const TCHAR* Text;
        INT Width, Height;
    } cases[] = {{u"GetTextSize", u"ZZ", 12, 12},
                 {u"GetTextSize", u"Hi\xAC00", 24, 12},
                 {u"GetZoneNameTextSize", u"ZZ", 40, 30},
                 {u"GetTextSize", u"", 0, 12}};
    UUIScript* script = MakeScript();
    for (const auto& c : cases) {
        // Starting from -1 shows a native that writes nothing, even for the empty text, whose
        // expected width is 0.
        INT width = -1, height = -1;
        FScriptCall call;
        call.Value(FString(c.Text)).OutRef(width).OutRef(height);
        Invoke(script, c.Native, call, nullptr);
        EXPECT_EQ(width, c.Width) << FString(c.Native).ToUtf8() << " " << FString(c.Text).ToUtf8();
        EXPECT_EQ(height, c.Height) << FString(c.Native).ToUtf8() << " " << FString(c.Text).ToUtf8();
    }
    // Takes the font out of the canvas before its glyphs are cleared.
    World->Canvas->SetFont(4, nullptr);
    UTestGlyphFont::Glyphs().clear();
}

} // namespace
