// The radar: its targets, the fade of its background tick by tick with UI event 80 at the end,
// its paint, and its natives by window name.
#include "ControlsWorld.h"

#include "KtRadarWnd.h"
#include "UUIAPI_RADAR.h"

namespace {

// Tests drive the fade by hand through Tick, so the number of calls, not elapsed time, decides how
// far a colour has moved.
class RadarTest : public ControlsTest {
protected:
    KtRadarWnd* Make() {
        KtRadarWnd* radar = Place(ConstructObject<KtRadarWnd>(), "Radar", 10, 20, 120, 120);
        // Registers the script for the fade's end event, then drains the events heard so far, so a
        // later TakeEvents shows only what the test itself caused.
        Call(Script, u"RegisterEvent", {FScriptValue::Int(KtRadarWnd::EVENT_FadeEnd)});
        TakeEvents();
        return radar;
    }
    // The components come out as red, green, blue. One decimal is enough to show fractional steps
    // such as 25.5 and hides float rounding in the comparison.
    static std::string Colour(const KtRadarWnd* radar) {
        const FLOAT* c = radar->GetCurrentColour();
        char text[64];
        snprintf(text, sizeof text, "%.1f,%.1f,%.1f", c[0], c[1], c[2]);
        return text;
    }
    // Ticks the fade timer once; answers the events heard.
    std::string Tick(KtRadarWnd* radar) {
        radar->OnTimer(KtRadarWnd::FadeTimerID);
        return TakeEvents();
    }
};

TEST_F(RadarTest, AOneSecondFadeStepsTenTimesAndEndsWithEvent80) {
    KtRadarWnd* radar = Make();
    radar->SetRadarColor(0x00FF0000, 1.0f);
    EXPECT_EQ(radar->GetFadeTimer(), KtRadarWnd::FadeTimerID);
    EXPECT_EQ(radar->GetFadeTimeLeft(), 1000);
    const char* expected[] = {"25.5,0.0,0.0",  "51.0,0.0,0.0",  "76.5,0.0,0.0",  "102.0,0.0,0.0", "127.5,0.0,0.0",
                              "153.0,0.0,0.0", "178.5,0.0,0.0", "204.0,0.0,0.0", "229.5,0.0,0.0"};
    // One second is ten ticks of 100 ms, so red climbs by 255 / 10 = 25.5 from black. These nine
    // ticks must stay silent.
    for (const char* colour : expected) {
        EXPECT_EQ(Tick(radar), "");
        EXPECT_EQ(Colour(radar), colour);
    }
    EXPECT_EQ(Tick(radar), "OnEvent(80, \"\")");
    EXPECT_EQ(Colour(radar), "255.0,0.0,0.0");
    EXPECT_EQ(radar->GetFadeTimer(), 0);
    EXPECT_EQ(radar->GetFadeTimeLeft(), 0);
    // Another timer id is ignored.
    radar->OnTimer(5);
    EXPECT_EQ(Colour(radar), "255.0,0.0,0.0");
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(RadarTest, FadesOfOddLengthsAndRestarts) {
    KtRadarWnd* radar = Make();
    // 1.05 seconds: the difference divided by 10; the eleventh tick ends the fade.
    radar->SetRadarColor(0x000000C8, 1.05f);
    // 1050 ms hold ten whole steps of 200 / 10 = 20. The tenth tick already reaches blue 200, but
    // 50 ms remain, so the event waits for one more tick.
    for (INT i = 0; i < 10; ++i) EXPECT_EQ(Tick(radar), "") << i;
    EXPECT_EQ(Colour(radar), "0.0,0.0,200.0");
    EXPECT_EQ(Tick(radar), "OnEvent(80, \"\")");
    // Under 0.1 seconds: no step, the first tick sets the target.
    radar->SetRadarColor(0x00102030, 0.05f);
    EXPECT_EQ(Tick(radar), "OnEvent(80, \"\")");
    EXPECT_EQ(Colour(radar), "16.0,32.0,48.0");
    // A new fade during a fade starts from the colour reached.
    radar->SetRadarColor(0x00000000, 1.0f);
    // One of ten steps from 16,32,48 towards black leaves 14.4,28.8,43.2. The new fade has two
    // steps, so red gains (255 - 14.4) / 2 = 120.3 and stands at 134.7. The replaced fade raises
    // no event of its own.
    Tick(radar);
    radar->SetRadarColor(0x00FFFFFF, 0.2f);
    EXPECT_EQ(Tick(radar), "");
    EXPECT_EQ(Colour(radar), "134.7,141.9,149.1");
    EXPECT_EQ(Tick(radar), "OnEvent(80, \"\")");
    EXPECT_EQ(Colour(radar), "255.0,255.0,255.0");
}

TEST_F(RadarTest, TargetsAndPaint) {
    KtRadarWnd* radar = Make();
    radar->AddTargetLoc(1, 2, 3);
    radar->AddTargetLoc(0, 0, 0);
    radar->AddTargetLoc(1, 2, 3);
    radar->AddTargetLoc(1, 2, 4);
    EXPECT_EQ(radar->GetTargets().Num(), 4);
    // Deleting takes out each entry that matches in all three coordinates, here both duplicates.
    // The entry differing only in z stays, and the rest keep their order.
    radar->DeleteTargetLoc(1, 2, 3);
    ASSERT_EQ(radar->GetTargets().Num(), 2);
    EXPECT_EQ(radar->GetTargets()(0).z, 0);
    EXPECT_EQ(radar->GetTargets()(1).z, 4);
    radar->SetRadarColor(0x00204060, 0.f);
    Tick(radar);
    const std::string calls = Paint();
    // The background comes first, then the targets in list order with x and y only, then RadarEtc.
    const size_t back = calls.find("RadarBack color=00204060; RadarTarget 0,0; RadarTarget 1,2; RadarEtc");
    EXPECT_NE(back, std::string::npos) << calls;
    // Clear removes the targets and leaves a running fade alone.
    radar->SetRadarColor(0x00FFFFFF, 1.f);
    radar->Clear();
    EXPECT_EQ(radar->GetTargets().Num(), 0);
    EXPECT_EQ(radar->GetFadeTimer(), KtRadarWnd::FadeTimerID);
    EXPECT_EQ(radar->GetFadeTimeLeft(), 1000);
}

TEST_F(RadarTest, NativesByWindowNameActOnlyOnARadar) {
    KtRadarWnd* radar = Make();
    UUIAPI_RADAR* api = ByName<UUIAPI_RADAR>();
    const FString name = radar->GetWindowName();
    Call(api, u"AddTarget", {FScriptValue::String(name), FScriptValue::Int(5), FScriptValue::Int(0), FScriptValue::Int(7)});
    Call(api, u"AddTarget", {FScriptValue::String(name), FScriptValue::Int(5), FScriptValue::Int(0), FScriptValue::Int(7)});
    Call(api, u"AddTarget", {FScriptValue::String(name), FScriptValue::Int(6), FScriptValue::Int(0), FScriptValue::Int(7)});
    EXPECT_EQ(radar->GetTargets().Num(), 3);  // zero components allowed
    // Both equal targets go with one call, which leaves only the one at 6,0,7.
    Call(api, u"DeleteTarget", {FScriptValue::String(name), FScriptValue::Int(5), FScriptValue::Int(0), FScriptValue::Int(7)});
    EXPECT_EQ(radar->GetTargets().Num(), 1);
    Call(api, u"DeleteAllTarget", {FScriptValue::String(name)});
    EXPECT_EQ(radar->GetTargets().Num(), 0);
    // The colour's fourth component, 0x10, does not show up in the radar's three values.
    Call(api, u"SetRadarColor", {FScriptValue::String(name), FScriptValue::Color(FColor(0x80, 0x40, 0x20, 0x10)), FScriptValue::Float(0.f)});
    Tick(radar);
    EXPECT_EQ(Colour(radar), "128.0,64.0,32.0");
    // A window of another class, or no window: nothing happens.
    Place(ConstructObject<KtWnd>(), "Plain", 0, 0, 10, 10);
    Call(api, u"AddTarget", {FScriptValue::String(u"Plain"), FScriptValue::Int(1), FScriptValue::Int(1), FScriptValue::Int(1)});
    // Only the unknown name is expected to log an error; the window of the wrong class is passed
    // over without an expected line.
    Log->ExpectLine(u"XMLUI ERROR - mismatched window name : Nowhere");
    Call(api, u"AddTarget", {FScriptValue::String(u"Nowhere"), FScriptValue::Int(1), FScriptValue::Int(1), FScriptValue::Int(1)});
    EXPECT_EQ(radar->GetTargets().Num(), 0);
}

TEST_F(RadarTest, AFadeOfAHugeNegativeTimeEndsAtTheFirstTick) {
    KtRadarWnd* radar = Make();
    // In milliseconds this time lies far below the range of a 32-bit integer. It must act like a
    // fade too short for a step: target colour and event at the first tick, with the time left at
    // 0, not negative.
    radar->SetRadarColor(0x00102030, -3.0e9f);
    EXPECT_EQ(Tick(radar), "OnEvent(80, \"\")");
    EXPECT_EQ(Colour(radar), "16.0,32.0,48.0");
    EXPECT_EQ(radar->GetFadeTimeLeft(), 0);
}

}  // namespace

