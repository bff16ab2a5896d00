// The fishing window: a fight from a new fish to the final action, the flash and the hint tick
// by tick, its paint through the recording canvas, and the console's operations, frame tick and
// natives that reach it.
#include "ControlsWorld.h"

#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KConsoleWnd.h"
#include "KtFishViewportWnd.h"
#include "UMaterial.h"

#include <string>
#include <vector>

namespace {

// Adds a fishing window with sample textures to the control test world. Its place at 0,0 in the
// host puts its corner at 100,50 on the canvas, the base of the positions expected in the tests.
class FishViewportWndTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The window fetches its messages by these numbers, so the texts must be in the game data
        // before a status update asks for them. In the penalty messages $s1 is replaced by the
        // penalty.
        FGameDataBuilder(*GQxGameData)
            .SystemString(1256, u"Pumping lost")
            .SystemString(1257, u"Reeling lost")
            .SystemString(1258, u"Pumping gained")
            .SystemString(1259, u"Reeling gained")
            .SystemString(1261, u"Missed")
            .SystemString(1264, u"It got away")
            .SystemMsg(1671, u"Reeling penalty $s1")
            .SystemMsg(1672, u"Pumping penalty $s1")
            .SystemMsg(1664, u"Pump now")
            .SystemMsg(1665, u"Reel now");
        // The order matters: the names are passed to the constructor by position, and the paint
        // tests tell the textures apart by these names.
        const TCHAR* names[] = {u"Sample.Fish.Back", u"Sample.Fish.Clock", u"Sample.Fish.Bar",  u"Sample.Fish.BarBack",
                                u"Sample.Fish.Warn", u"Sample.Fish.Flash", u"Sample.Fish.Pump", u"Sample.Fish.Reel"};
        for (const TCHAR* name : names) UTexture::Declare(name, 64, 64);
        // The script registers the three events that the console test later reads through
        // TakeEvents.
        for (INT event : {KtFishViewportWnd::EVENT_Start, KtFishViewportWnd::EVENT_Stop, KtFishViewportWnd::EVENT_Final})
            Call(Script, u"RegisterEvent", {FScriptValue::Int(event)});
        Fish = Place(ConstructObjectWith<KtFishViewportWnd>(FString(names[0]), FString(names[1]), FString(names[2]),
                                                            FString(names[3]), FString(names[4]), FString(names[5]),
                                                            FString(names[6]), FString(names[7])),
                     "Fishing", 0, 0, 256, 290);
        TakeEvents();
    }
    // The canvas calls of one paint of the fishing window, one line each (the host's own are
    // left out: every line after the window's clip).
    std::vector<std::string> PaintLines() {
        std::vector<std::string> lines;
        std::string pass = Paint();
        // The host is painted before its child, so everything ahead of the fishing window's own
        // clip is cut off. If that clip is missing the result is empty, and a search for a line
        // then fails.
        size_t at = pass.find("Clip 100,50 256x290");
        if (at == std::string::npos) return lines;
        pass = pass.substr(at);
        for (size_t start = 0; start < pass.size();) {
            size_t end = pass.find("; ", start);
            // The last entry has no separator after it, so it runs to the end of the text; start
            // then moves past the end and the loop stops.
            if (end == std::string::npos) end = pass.size();
            lines.push_back(pass.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
    // Compares whole lines, so position, size, texture and alpha must all match. Tests that care
    // about only part of a line search the joined text instead.
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string s;
        for (const std::string& l : lines) s += l + "\n";
        return s;
    }
    // A fish of 100 HP and 30 seconds whose fight has begun (three seconds in).
    void StartFight(BYTE hintDisabled = 0) {
        Fish->InitFishStatus(100, 30, hintDisabled);
        Fish->SetFishStatus(100, 27, 0, 0, 0, 0, 0);
    }
    KtFishViewportWnd* Fish = nullptr;
};

TEST_F(FishViewportWndTest, AFightFromANewFishToTheEscape) {
    Fish->InitFishStatus(100, 30, 0);
    EXPECT_EQ(Fish->GetMaxHP(), 100);
    EXPECT_EQ(Fish->GetMaxTime(), 30);
    // The first seven fields are the arguments of one update, the rest what the window must hold
    // after it. Rows build on each other: Value is the change of HP since the row before, so 98 to
    // 90 gives -8 and "Pumping lost", while an unchanged HP counts as "gained" with 0. Action 1
    // selects the pumping texts, 2 the reeling ones, 3 the miss and 4 the escape; a non-zero
    // penalty takes the penalty text. Red marks a positive change or a penalty.
    struct Step {
        INT HP, Time;
        BYTE Effect, HintKind, Action;
        INT Penalty;
        BYTE Warning;
        // What follows.
        INT HeldHP, HeldTime, Started, HintOn, EffectOn;
        const char* Message;
        INT Value, Red;
    } steps[] = {
        // Before the fight has begun an update shows no result and no flash.
        {100, 29, 1, 0, 1, 0, 0, 100, 29, 0, 0, 0, "", 0, 0},
        {98, 28, 0, 0, 2, 0, 0, 98, 28, 0, 0, 0, "", 0, 0},
        // Three seconds in: the fight begins and the hint turns on.
        {98, 27, 0, 0, 0, 0, 0, 98, 27, 1, 1, 0, "", 0, 0},
        {90, 26, 1, 0, 1, 0, 0, 90, 26, 1, 1, 1, "Pumping lost", -8, 0},
        {95, 25, 0, 1, 2, 0, 0, 95, 25, 1, 1, 1, "Reeling gained", 5, 1},
        {95, 24, 0, 1, 1, 0, 0, 95, 24, 1, 1, 1, "Pumping gained", 0, 0},
        {80, 23, 0, 1, 1, 3, 0, 80, 23, 1, 1, 1, "Pumping penalty 3", -15, 1},
        {70, 22, 0, 1, 2, 4, 0, 70, 22, 1, 1, 1, "Reeling penalty 4", -10, 1},
        {75, 21, 0, 1, 2, 0, 0, 75, 21, 1, 1, 1, "Reeling gained", 5, 1},
        {60, 20, 0, 1, 2, 0, 1, 60, 20, 1, 1, 1, "Reeling lost", -15, 0},
        {60, 19, 0, 1, 3, 0, 1, 60, 19, 1, 1, 1, "Missed", 0, 0},
        // The escape keeps HP and time, stops the hint.
        {10, 5, 0, 1, 4, 0, 0, 60, 19, 1, 0, 1, "It got away", 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Message);
        Fish->SetFishStatus(s.HP, s.Time, s.Effect, s.HintKind, s.Action, s.Penalty, s.Warning);
        EXPECT_EQ(Fish->GetHP(), s.HeldHP);
        EXPECT_EQ(Fish->GetTime(), s.HeldTime);
        EXPECT_EQ(Fish->IsStarted(), s.Started);
        EXPECT_EQ(Fish->IsHintOn(), s.HintOn);
        EXPECT_EQ(Fish->IsEffectOn(), s.EffectOn);
        EXPECT_EQ(Fish->GetMessage().ToUtf8(), s.Message);
        EXPECT_EQ(Fish->GetMessageValue(), s.Value);
        EXPECT_EQ(Fish->IsMessageRed(), s.Red);
        EXPECT_EQ(Fish->GetBarWarning(), s.Warning);
        // No tick runs between the rows, so a shown message still has its full two seconds, and
        // before the first message the timer is 0.
        EXPECT_FLOAT_EQ(Fish->GetMessageTimer(), s.Message[0] ? 2.0f : 0.f);
    }

    // A fish whose hint is disabled starts without it; a new hint kind restarts the hint's clock.
    StartFight(1);
    EXPECT_EQ(Fish->IsStarted(), 1);
    EXPECT_EQ(Fish->IsHintOn(), 0);
    StartFight(0);
    // Half a second is put on the hint's clock first. An update with the same kind must leave it
    // at 0.5, and only the change from kind 0 to 1 sets it back to 0.
    Fish->Tick(0.5f);
    EXPECT_FLOAT_EQ(Fish->GetHintElapsed(), 0.5f);
    Fish->SetFishStatus(100, 26, 0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(Fish->GetHintElapsed(), 0.5f);
    Fish->SetFishStatus(100, 25, 0, 1, 0, 0, 0);
    EXPECT_EQ(Fish->GetHintKind(), 1);
    EXPECT_FLOAT_EQ(Fish->GetHintElapsed(), 0.f);
}

TEST_F(FishViewportWndTest, TheFlashFadesTickByTickAndIsDrawnWithTheLowByteOfItsAlpha) {
    StartFight();
    Fish->ShowEffect();
    // Ticks of 1/32 second: 255 up to 0.04 s, 0 up to 0.08 s, then the two fading stretches.
    const INT alphas[] = {255, 0, -182, 82, 66, 51};
    for (INT alpha : alphas) {
        SCOPED_TRACE(alpha);
        Fish->Tick(1.f / 32.f);
        ASSERT_EQ(Fish->IsEffectOn(), 1);
        EXPECT_EQ(Fish->GetEffectAlpha(), alpha);
        const std::string flash = "Tile 78,271 297x41 uv=0.00,0.00,297.00,41.00 tex=Sample.Fish.Flash alpha=" +
                                  std::to_string(alpha & 0xFF) + " flag=1";
        EXPECT_TRUE(Has(PaintLines(), flash)) << Joined(PaintLines());
    }
    Fish->Tick(1.f / 32.f);  // 0.21875 s: over
    EXPECT_EQ(Fish->IsEffectOn(), 0);
    EXPECT_EQ(Fish->GetEffectAlpha(), 0);
    EXPECT_EQ(Joined(PaintLines()).find("Sample.Fish.Flash"), std::string::npos);
}

TEST_F(FishViewportWndTest, ThePaintOfAStartedFight) {
    StartFight();
    // HP falls from 100 to 90 under action 1, which produces the message and its number.
    Fish->SetFishStatus(90, 26, 0, 0, 1, 0, 0);  // "Pumping lost", -10
    const std::vector<std::string> lines = PaintLines();
    // These three lines must open the paint in this order, as later drawing lies on top of them.
    // The back starts 20 pixels below the window's top, and the viewport is inset by 2 pixels at
    // the left, right and bottom.
    const std::vector<std::string> expected = {
        "Clip 100,50 256x290",
        "TileRect 100,70 256x270 tex=Sample.Fish.Back mode=0 alpha=255",
        "Viewport handle=0 102,70 252x268",
    };
    ASSERT_GE(lines.size(), expected.size()) << Joined(lines);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << Joined(lines);
    const std::string all = Joined(lines);
    // The message in grey (not red), its number in grey right-aligned at 242.
    EXPECT_NE(all.find("Text 113,306 color=FFDCDCDC \"Pumping lost\""), std::string::npos) << all;
    EXPECT_NE(all.find("color=FFDCDCDC \"-10\""), std::string::npos) << all;
    // Clock, time, the gauge of 90 of 100 HP (103 of 115) and its back, the pumping hint.
    EXPECT_TRUE(Has(lines, "Tile 210,265 12x16 uv=0.00,0.00,12.00,16.00 tex=Sample.Fish.Clock alpha=255 flag=1")) << all;
    EXPECT_NE(all.find("Digit 225,266"), std::string::npos) << all;
    EXPECT_NE(all.find("\"26\""), std::string::npos) << all;
    // The gauge is 230 wide, and full HP fills half of it, 115. So 90 of 100 HP gives 103.5, cut
    // to 103, and the back covers the remaining 230 - 103 = 127 from x 113 + 103 = 216.
    EXPECT_TRUE(Has(lines, "Tile 113,286 103x11 uv=0.00,0.00,8.00,11.00 tex=Sample.Fish.Bar alpha=255 flag=1")) << all;
    EXPECT_TRUE(Has(lines, "Tile 216,286 127x11 uv=0.00,0.00,8.00,11.00 tex=Sample.Fish.BarBack alpha=255 flag=1")) << all;
    EXPECT_TRUE(Has(lines, "Tile 113,83 32x32 uv=0.00,0.00,32.00,32.00 tex=Sample.Fish.Pump alpha=255 flag=1")) << all;
    EXPECT_NE(all.find("Text 153,83 color=FFE7DCB6 \"Pump now\""), std::string::npos) << all;
}

TEST_F(FishViewportWndTest, MessageColoursFadeAndNumbers) {
    StartFight();
    struct Case {
        const char* Name;
        INT Value;
        FLOAT Left;  // seconds of the message left
        const char* Message;
        const char* Number;  // nullptr: none drawn
    } cases[] = {
        {"grey number", -7, 2.f, "color=FFDCDCDC \"Pumping lost\"", "color=FFDCDCDC \"-7\""},
        {"red number", 5, 2.f, "color=FFFF0000 \"Pumping gained\"", "color=FFFF0000 \"5\""},
        {"no number", 0, 2.f, "color=FFDCDCDC \"Pumping gained\"", nullptr},
        {"fading", 5, 0.5f, "color=7FFF0000 \"Pumping gained\"", "color=7FFF0000 \"5\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each call starts a new message with two full seconds, so the cases do not depend on each
        // other. The tick then uses up time until c.Left remains; with 0.5 s left the alpha is 7F,
        // half of FF.
        Fish->ShowFishString(c.Value < 0 ? 1256 : 1258, c.Value);
        Fish->Tick(2.f - c.Left);
        const std::string all = Joined(PaintLines());
        EXPECT_NE(all.find(std::string("Text 113,306 ") + c.Message), std::string::npos) << all;
        if (c.Number) EXPECT_NE(all.find(c.Number), std::string::npos) << all;
        else EXPECT_EQ(all.find("\"0\""), std::string::npos) << all;
    }
    // The penalty message is red whatever its value.
    Fish->ShowFishStringWithPenalty(1672, -3, 2);
    EXPECT_NE(Joined(PaintLines()).find("color=FFFF0000 \"Pumping penalty 2\""), std::string::npos);
    // The message goes after its two seconds.
    Fish->Tick(2.5f);
    EXPECT_FLOAT_EQ(Fish->GetMessageTimer(), 0.f);
    EXPECT_EQ(Joined(PaintLines()).find("Pumping penalty"), std::string::npos);
}

TEST_F(FishViewportWndTest, TheGaugeFollowsHPAndTheHintBlinks) {
    // A maximum of 0 draws no bar at all. 200 of 100 HP doubles the usual 115 and fills all 230;
    // 50 of 100 gives 57.5, cut to 57, and the warning flag swaps in another texture.
    struct Bar {
        INT MaxHP, HP;
        BYTE Warning;
        const char* Filled;  // nullptr: no bar
    } bars[] = {
        {0, 0, 0, nullptr},
        {100, 200, 0, "Tile 113,286 230x11 uv=0.00,0.00,8.00,11.00 tex=Sample.Fish.Bar alpha=255 flag=1"},
        {100, 50, 1, "Tile 113,286 57x11 uv=0.00,0.00,8.00,11.00 tex=Sample.Fish.Warn alpha=255 flag=1"},
    };
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.HP);
        Fish->InitFishStatus(b.MaxHP, 30, 0);
        // Time 27 of 30 starts the fight in each round, as StartFight does.
        Fish->SetFishStatus(b.HP, 27, 0, 0, 0, 0, b.Warning);
        const std::string all = Joined(PaintLines());
        if (b.Filled) EXPECT_NE(all.find(b.Filled), std::string::npos) << all;
        else EXPECT_EQ(all.find("Sample.Fish.Bar"), std::string::npos) << all;
    }
    // The reeling hint is drawn in [0, 0.1), [0.2, 0.3) and from 0.4 on (ticks of 1/16 s).
    StartFight();
    // Changing the hint kind from 0 to 1 resets the hint's clock, so the first sample below is
    // taken at exactly 0.
    Fish->SetFishStatus(100, 26, 0, 1, 0, 0, 0);
    // Samples are painted before each tick, at 0, 0.0625, 0.125, 0.1875, 0.25, 0.3125, 0.375,
    // 0.4375 and 0.5 s. The fifth lies in the second visible stretch, and the last two are past
    // 0.4, where the hint stays on.
    const bool shown[] = {true, true, false, false, true, false, false, true, true};
    for (INT i = 0; i < (INT)(sizeof(shown) / sizeof(shown[0])); ++i) {
        SCOPED_TRACE(Fish->GetHintElapsed());
        const std::string all = Joined(PaintLines());
        EXPECT_EQ(all.find("tex=Sample.Fish.Reel") != std::string::npos, shown[i]) << all;
        EXPECT_EQ(all.find("\"Reel now\"") != std::string::npos, shown[i]) << all;
        Fish->Tick(1.f / 16.f);
    }
}

TEST_F(FishViewportWndTest, TheConsoleForwardsTicksAndForgetsADestroyedView) {
    // From here on the console holds the view, and its operations and ticks are expected to reach
    // this window.
    Console->SetFishVIewportWnd(Fish);
    Console->InitFishViewportWnd(1);
    EXPECT_EQ(TakeEvents(), "OnEvent(2510, \"\")");
    Console->InitFishViewportWnd(0);
    EXPECT_EQ(TakeEvents(), "OnEvent(2520, \"\")");
    // The last argument disables the hint, so the fight that begins at 20 - 17 = 3 seconds leaves
    // it off.
    Console->InitFishStatus(50, 20, 1);
    EXPECT_EQ(Fish->GetMaxHP(), 50);
    Console->SetFishStatus(50, 17, 0, 0, 0, 0, 0);
    EXPECT_EQ(Fish->IsStarted(), 1);
    EXPECT_EQ(Fish->IsHintOn(), 0);

    // The final event comes once, two seconds later, while the window is hidden.
    Fish->HideWindow();
    Console->SetFishViewportWindowFinalAction();
    EXPECT_EQ(Fish->IsEffectOn(), 1);
    // 1 + 0.99 s stays just short of the two seconds and must send nothing; the next 0.02 s passes
    // them. The ticks go through the console, which has to forward them even though the window is
    // hidden.
    Console->Tick(1.f);
    Console->Tick(0.99f);
    EXPECT_EQ(TakeEvents(), "");
    Console->Tick(0.02f);
    EXPECT_EQ(TakeEvents(), "OnEvent(2480, \"\")");
    // A long further tick shows that the timer does not start again by itself.
    Console->Tick(3.f);
    EXPECT_EQ(TakeEvents(), "");

    // The natives reach the same view.
    Call(Script, u"InitFishViewportWnd", {FScriptValue::Int(1)});
    EXPECT_EQ(TakeEvents(), "OnEvent(2510, \"\")");
    // This leaves a final event pending for two seconds, which matters for the end of the test.
    Call(Script, u"FishFinalAction", {});
    EXPECT_FLOAT_EQ(Fish->GetFinalTimer(), 2.f);

    // Unregistering destroys the view while its final timer still runs. The console must drop its
    // pointer, so the calls that follow, including a tick of 3 s that would have passed the timer,
    // send no event and touch no destroyed window.
    Host->UnRegisterChildWindow(Fish->GetHandle());
    Fish = nullptr;
    EXPECT_EQ(Console->GetFishViewportWnd(), nullptr);
    Console->InitFishViewportWnd(1);
    Console->Tick(3.f);
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(FishViewportWndTest, MadeThroughItsClassAloneItTakesTheDefaultTextures) {
    // The default textures are declared before the window is made, so that it can find them by
    // name.
    for (INT i = 0; i < KtFishViewportWnd::TEX_Count; ++i)
        UTexture::Declare(KtFishViewportWnd::DefaultTextureName(i), 32, 32);
    KtFishViewportWnd* plain = Place(ConstructObject<KtFishViewportWnd>(), "Plain", 0, 0, 200, 100);
    // The names are written out here although DefaultTextureName supplied them above: comparing
    // against that function alone would not notice a changed default or a swapped order.
    const char* names[] = {"QxUI_Tz3.FishingWnd.fishing_back",      "QxUI_Tz3.FishingWnd.fishing_clockicon",
                           "QxUI_Tz3.FishingWnd.fishing_bar1",      "QxUI_Tz3.FishingWnd.fishing_bar2",
                           "QxUI_Tz3.PlayerStatusWnd.ps_hpbarwarn1", "QxUI_Tz3.FishingWnd.fishing_effect",
                           "Icon.skill_i.skill1313",                "Icon.skill_i.skill1314"};
    for (INT i = 0; i < KtFishViewportWnd::TEX_Count; ++i) {
        ASSERT_NE(plain->GetTexture(i), nullptr) << i;
        EXPECT_TRUE(plain->GetTexture(i)->GetPathName().Equals(FString::FromUtf8(names[i]))) << names[i];
    }
}

}  // namespace
