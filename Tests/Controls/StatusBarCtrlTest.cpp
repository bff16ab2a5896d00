// The point and experience gauge: the warning look below 30 percent, the experience range of a
// level, the regeneration part, and the texts of the two modes.
#include "ControlsWorld.h"

#include "AppTime.h"
#include "KWndUtil.h"
#include "KtStatusBarCtrl.h"
#include "UMaterial.h"

namespace {

// Builds one gauge per test through Make, feeds it a value with SetPoint, SetPointPercent or
// SetPointExp, and checks both its getters and the draw calls that Paint returns as text. Tile
// builds the expected text of one textured draw, so a test can compare a whole frame exactly or
// search it for one piece. The control sits at the parent's origin, which the canvas sees as
// 100,50. The regeneration test also replaces the clock, because that part depends on the time
// between values.
class StatusBarCtrlTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        for (const TCHAR* name : {u"Gauge.HP.Back", u"Gauge.HP.Fore", u"Gauge.HP.Regen", u"Gauge.HP.Warn"})
            UTexture::Declare(name, 128, 12);
    }
    // The bar is 200 wide while its textures are 128, so a width taken from the texture by mistake
    // would show up in the expected tiles.
    KtStatusBarCtrl* Make(const TCHAR* regen = u"Gauge.HP.Regen", const TCHAR* warn = u"Gauge.HP.Warn",
                          const TCHAR* title = u"HP") {
        return Place(ConstructObjectWith<KtStatusBarCtrl>(title, 128, 12, u"Gauge.HP.Fore", u"Gauge.HP.Back", regen, warn),
                     "HP", 0, 0, 200, 12);
    }
    // The uv part is the same for any width: a partly filled bar squeezes the whole texture into
    // its fill instead of cutting it off.
    static std::string Tile(const char* where, const char* tex, INT alpha = 255) {
        return std::string("Tile ") + where + " uv=0.00,0.00,128.00,12.00 tex=Gauge.HP." + tex + " alpha=" +
               std::to_string(alpha) + " flag=1";
    }
};

TEST_F(StatusBarCtrlTest, TheWarningLookIsBelowThirtyPercentInWholeNumbers) {
    KtStatusBarCtrl* bar = Make();
    EXPECT_EQ(bar->GetWarning(), 1);  // a warning texture: on until the first value
    // The cases fit a limit of maximum / 10 * 3 in integer division. For 15 that is 3, so 2 warns
    // and 3 does not, although 3 is only 20 percent. For 9 the limit is 0, so 2 does not warn and
    // only a negative value does.
    struct Case {
        SQWORD Current, Maximum;
        INT Warning;
    } cases[] = {{29, 100, 1}, {30, 100, 0}, {2, 15, 1}, {3, 15, 0}, {2, 9, 0}, {-1, 9, 1}};
    for (const Case& c : cases) {
        bar->SetPoint(c.Current, c.Maximum);
        EXPECT_EQ(bar->GetWarning(), c.Warning) << c.Current << "/" << c.Maximum;
    }
    // Against the upper bound the limit is 110 / 10 * 3 = 33, and 39 is above it. Measured within
    // the range it would be 29 of 100, which would warn.
    bar->SetPointPercent(39, 10, 110);  // 30 percent of the upper bound, not of the range
    EXPECT_EQ(bar->GetWarning(), 0);
    bar->SetPoint(29, 100);
    // The fill is 200 * 29 / 100 = 58 wide, and the warning texture is drawn last over exactly
    // that fill.
    EXPECT_EQ(Paint(CANVAS_Tile), Tile("100,50 200x12", "Back") + "; " + Tile("100,50 58x12", "Fore") + "; " +
                                      Tile("100,50 58x12", "Warn"));

    // The name "undefined" stands for no texture, so both the warning and the regeneration stay
    // off from the start.
    KtStatusBarCtrl* plain = Make(u"undefined", u"undefined");
    EXPECT_EQ(plain->GetWarning(), 0);
    EXPECT_EQ(plain->GetRegenFlag(), 0);
}

TEST_F(StatusBarCtrlTest, ExperienceIsShownWithinTheLevelsRange) {
    KtStatusBarCtrl* bar = Make();
    // Level 2 runs from 68 to 363, so 100 is 32 into a range of 295. That gives 10.85 percent as
    // text, and a fill of 21.69 cut down to 21 pixels.
    bar->SetPointExp(100, 2);
    EXPECT_EQ(bar->GetPercentMode(), 1);
    EXPECT_EQ(bar->GetLower(), 68);
    EXPECT_EQ(bar->GetMaximum(), 363);
    EXPECT_EQ(bar->GetPercentText().ToUtf8(), "10.85%");
    const std::string tiles = Paint(CANVAS_Tile);
    EXPECT_NE(tiles.find(Tile("100,50 21x12", "Fore")), std::string::npos) << tiles;  // 32 / 295 of 200
    const std::string digits = Paint(CANVAS_Digit);
    EXPECT_NE(digits.find("\"10.85%\""), std::string::npos) << digits;

    bar->SetPointExp(5, 0);  // below level 1: unchanged
    EXPECT_EQ(bar->GetCurrent(), 100);
    bar->SetPointExp(KWndUtil::GetLevelExp(99) + 1, 99);  // the last range: levels 99 to 100
    EXPECT_EQ(bar->GetLower(), KWndUtil::GetLevelExp(99));
    EXPECT_EQ(bar->GetMaximum(), KWndUtil::GetLevelExp(100));
    // The largest INT is included because level + 1 would overflow for it.
    for (INT level : {100, 101, 0x7FFFFFFF}) {  // past the table: a full bar
        bar->SetPointExp(5, level);
        EXPECT_EQ(bar->GetPercentText().ToUtf8(), "100.00%") << level;
        EXPECT_EQ(bar->GetMaximum(), KWndUtil::GetLevelExp(100));
    }
}

TEST_F(StatusBarCtrlTest, AbsoluteModeShowsTitleCurrentAndMaximumAroundTheCentre) {
    KtStatusBarCtrl* bar = Make();
    // Both values are beyond 32 bits, so a narrowing anywhere on the way to the text would change
    // the digits.
    bar->SetPoint(5000000000LL, 6000000000LL);
    const std::string digits = Paint(CANVAS_Digit);
    EXPECT_NE(digits.find("Digit 109,52 cell=8x8 color=FFDCDCDC \"HP\""), std::string::npos) << digits;
    EXPECT_NE(digits.find("\"/\""), std::string::npos);
    EXPECT_NE(digits.find("\"5000000000\""), std::string::npos);
    // The bar's centre is x = 200. The maximum starts 4 to the right of it, half of an 8 pixel
    // cell, which leaves room for the slash.
    EXPECT_NE(digits.find("Digit 204,52 cell=8x8 color=FFDCDCDC \"6000000000\""), std::string::npos) << digits;
}

TEST_F(StatusBarCtrlTest, EmptyRangesDrawNoFillAndNoRegeneration) {
    KtStatusBarCtrl* bar = Make();
    bar->SetRegenInfo(10, 3, 5.f);
    bar->SetPoint(10, 0);
    EXPECT_EQ(Paint(CANVAS_Tile), Tile("100,50 200x12", "Back"));
    // Equal bounds make a range of 0, which must give 0 percent and not a division by zero.
    bar->SetPointPercent(10, 50, 50);
    EXPECT_EQ(Paint(CANVAS_Tile), Tile("100,50 200x12", "Back"));
    EXPECT_EQ(bar->GetPercentText().ToUtf8(), "0.00%");
    bar->SetPointPercent(10, 50, 100);  // below the lower bound: empty, never a negative width
    EXPECT_EQ(Paint(CANVAS_Tile).find("Fore"), std::string::npos);
    // 0 of 500 is under the warning limit, yet only the background is drawn: without a fill there
    // is no warning tile either.
    bar->SetPoint(0, 500);  // nothing filled, the regeneration ends
    EXPECT_EQ(bar->GetRegenAmount(), 0.0);
    EXPECT_EQ(Paint(CANVAS_Tile), Tile("100,50 200x12", "Back"));
}

TEST_F(StatusBarCtrlTest, TheRegenerationPartShrinksWithEachNewValue) {
    KtStatusBarCtrl* bar = Make();
    // The clock is fixed before SetRegenInfo so that the elapsed times below are exact.
    appSetFakeSeconds(1000.0);
    bar->SetPoint(50, 200);
    bar->SetRegenInfo(40, 4, 10.f);
    // time = 40 - 2 x 0.666; amount = time / (0.666 x 4) x 10
    EXPECT_NEAR(bar->GetRegenTime(), 38.668, 1e-9);
    EXPECT_NEAR(bar->GetRegenAmount(), 38.668 / 2.664 * 10.0, 1e-9);
    // At 200 points on 200 pixels one point is one pixel. The part starts where the fill of 50
    // ends, at 150, and its amount of 145.15 is cut to 145.
    EXPECT_NE(Paint(CANVAS_Tile).find(Tile("150,50 145x12", "Regen", 128)), std::string::npos);

    appSetFakeSeconds(1002.0);
    // This call must not use up the 2 seconds either: the next, different value still subtracts
    // them.
    bar->SetPoint(50, 200);  // the same value: the part stays
    EXPECT_NEAR(bar->GetRegenTime(), 38.668, 1e-9);
    bar->SetPoint(60, 200);  // 2 s on
    EXPECT_NEAR(bar->GetRegenTime(), 36.668, 1e-9);
    // The amount falls by 10 / 4 / 0.666 = 3.754 a second, so 2 seconds take it from 145.15 to
    // 137.64.
    EXPECT_NEAR(bar->GetRegenAmount(), 38.668 / 2.664 * 10.0 - 2.0 * (10.0 / 4.0 / 0.666), 1e-9);

    appSetFakeSeconds(2000.0);
    bar->SetPoint(70, 200);  // long past its end: gone
    // 998 seconds have passed with 36.668 left, and the time stops at exactly 0 instead of going
    // negative.
    EXPECT_EQ(bar->GetRegenTime(), 0.0);
    EXPECT_EQ(bar->GetRegenAmount(), 0.0);
    EXPECT_EQ(Paint(CANVAS_Tile).find("Regen"), std::string::npos);

    // A period of 0 or below shows nothing and divides by nothing.
    for (INT period : {0, -4}) {
        bar->SetRegenInfo(40, period, 10.f);
        EXPECT_EQ(bar->GetRegenAmount(), 0.0);
        // Gives 80 and then 76, each different from the value before, so the call is not passed
        // over as an unchanged value.
        bar->SetPoint(80 + period, 200);
        EXPECT_EQ(Paint(CANVAS_Tile).find("Regen"), std::string::npos);
    }
    // The tests above use only EXPECT checks, which do not return early, so the fake clock is
    // removed even after a failure.
    appClearFakeSeconds();
}

}  // namespace
