// The inventory weight bar: the bar texture and width for the load, the pending segment, the
// percentage text, the tooltip text, and the natives that change the pending weight.
#include "ControlsWorld.h"

#include "KtInvenWeightWnd.h"
#include "NetworkInterface.h"
#include "RecordingNetwork.h"
#include "UUIAPI_INVENWEIGHT.h"
#include "User.h"

#include <cctype>
#include <memory>
#include <vector>

namespace {

// Feeds loads to the weight bar through a player record and checks what it paints. The fixture
// builds a recording network on the world's engine, registers Player under id 7 and spawns the
// player's pawn with that id, so the tests set a load by writing Player's two weight fields. The
// pending weight is kept in the control and changes through its methods or the script natives.
// BarTiles reduces a paint pass to the bar's own texture calls for comparison.
class InvenWeightWndTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        for (INT i = 1; i <= 5; ++i) UTexture::Declare(*FString::Printf(u"QxUI_Tz3.PlayerStatusWnd.PS_weightbar%d", i), 128, 16);
        UTexture::Declare(u"QxUI_Tz3.PlayerStatusWnd.PS_mpbar", 128, 16);
        Network = std::make_unique<FRecordingNetwork>(World->Engine);
        Player.Name = u"Tamsin";
        Network->Net.AddUser(7, Player.Name, &Player);
        World->SpawnPlayerPawn(7);
    }
    // Undoes SetUp in reverse: the known objects are cleared while the network is still alive,
    // then the network goes, and last the base world whose engine it was built on.
    void TearDown() override {
        Network->Net.ClearKnownObjects();
        Network.reset();
        ControlsTest::TearDown();
    }
    // The bar's canvas calls that draw one of its textures, lower case, "Tile" dropped.
    std::vector<std::string> BarTiles() {
        std::vector<std::string> out;
        std::string pass = Paint();
        for (char& c : pass) c = (char)std::tolower((unsigned char)c);
        // The space in the search text keeps TileRect calls out. Each search resumes 5 characters
        // on, just past the "tile " already found.
        for (size_t at = pass.find("tile "); at != std::string::npos; at = pass.find("tile ", at + 5)) {
            // For the last call there may be no semicolon; the length then comes out huge and
            // substr stops at the end of the text.
            const std::string call = pass.substr(at + 5, pass.find(';', at) - at - 5);
            if (call.find("playerstatuswnd") != std::string::npos) out.push_back(call);
        }
        return out;
    }
    std::unique_ptr<FRecordingNetwork> Network;
    User Player;
};

TEST_F(InvenWeightWndTest, TheBarItsSegmentAndTheTextFollowTheLoad) {
    KtInvenWeightWnd* bar = Place(ConstructObject<KtInvenWeightWnd>(), "Weight", 0, 0, 85, 12);
    EXPECT_TRUE(bar->GetWindowStyle() & KWS_TOOLTIP);
    // Widths are the share of 85 pixels, cut to whole pixels: 50 of 100 gives 42, and 120 of 100
    // gives 102, so the main bar is not held to the control's width. Pending weight starts where
    // the bar ends: 40 + 30 draws 34 pixels, then 25 more from 134. It never enters the text, and
    // it draws nothing when it is negative, when the bar is full or when the maximum is 0.
    struct Case {
        INT Cur, Max, Pending;
        std::vector<std::string> Tiles;
        const char* Text;
    } cases[] = {
        {50, 100, 0, {"100,50 42x12 uv=0.00,0.00,42.00,12.00 tex=qxui_tz3.playerstatuswnd.ps_weightbar1 alpha=255 flag=1"}, "50.00%"},
        {60, 90, 0, {"100,50 56x12 uv=0.00,0.00,56.00,12.00 tex=qxui_tz3.playerstatuswnd.ps_weightbar3 alpha=255 flag=1"}, "66.67%"},
        {100, 100, 10, {"100,50 85x12 uv=0.00,0.00,85.00,12.00 tex=qxui_tz3.playerstatuswnd.ps_weightbar4 alpha=255 flag=1"}, "100.00%"},
        {120, 100, 0, {"100,50 102x12 uv=0.00,0.00,102.00,12.00 tex=qxui_tz3.playerstatuswnd.ps_weightbar5 alpha=255 flag=1"}, "120.00%"},
        {40, 100, 30,
         {"100,50 34x12 uv=0.00,0.00,34.00,12.00 tex=qxui_tz3.playerstatuswnd.ps_weightbar1 alpha=255 flag=1",
          "134,50 25x12 uv=0.00,0.00,25.00,12.00 tex=qxui_tz3.playerstatuswnd.ps_mpbar alpha=255 flag=1"},
         "40.00%"},
        // Past the right edge the segment is cut there; reaching the maximum it takes bar 5.
        {80, 100, 40,
         {"100,50 68x12 uv=0.00,0.00,68.00,12.00 tex=qxui_tz3.playerstatuswnd.ps_weightbar3 alpha=255 flag=1",
          "168,50 17x12 uv=0.00,0.00,17.00,12.00 tex=qxui_tz3.playerstatuswnd.ps_weightbar5 alpha=255 flag=1"},
         "80.00%"},
        {50, 100, -5, {"100,50 42x12 uv=0.00,0.00,42.00,12.00 tex=qxui_tz3.playerstatuswnd.ps_weightbar1 alpha=255 flag=1"}, "50.00%"},
        {0, 100, 0, {}, "0.00%"},
        {30, 0, 10, {}, "0.00%"},
    };
    for (const Case& c : cases) {
        Player.CarryWeight = c.Cur;
        Player.MaxCarryWeight = c.Max;
        // AddWeight adds to what is pending, and one control serves all the cases, so the previous
        // case's amount has to be cleared first.
        bar->ZeroWeight();
        bar->AddWeight(c.Pending);
        EXPECT_EQ(BarTiles(), c.Tiles) << c.Cur << "/" << c.Max << " + " << c.Pending;
        const std::string digits = Paint(CANVAS_Digit);
        EXPECT_NE(digits.find(std::string("\"") + c.Text + "\""), std::string::npos) << digits;
        EXPECT_NE(digits.find("color=FFDCDCDC"), std::string::npos) << digits;
    }
}

TEST_F(InvenWeightWndTest, ThePercentTextAndTheBarThresholds) {
    // Each upper limit belongs to the lower bar: 50, 66.6, 80 and 100 still give 0, 1, 2 and 3.
    // The index is one less than the digit in the texture name, so 66.67% gives 2 and draws
    // ps_weightbar3.
    struct Case {
        FLOAT Percent;
        INT Bar;
    } bars[] = {{0.f, 0}, {50.f, 0}, {50.01f, 1}, {66.6f, 1}, {66.61f, 2}, {80.f, 2}, {80.5f, 3}, {100.f, 3}, {100.1f, 4}};
    for (const auto& c : bars) EXPECT_EQ(KtInvenWeightWnd::BarFor(c.Percent), c.Bar) << c.Percent;
    EXPECT_EQ(KtInvenWeightWnd::PercentText(91, 200), FString(u"45.50%"));
    // A maximum of 0 is answered with zero percent instead of being divided by.
    EXPECT_EQ(KtInvenWeightWnd::PercentText(5, 0), FString(u"0.00%"));
}

TEST_F(InvenWeightWndTest, TheNativesChangeThePendingWeightOfAWeightBarOnly) {
    KtInvenWeightWnd* bar = Place(ConstructObject<KtInvenWeightWnd>(), "Weight", 0, 0, 85, 12);
    KtWnd* other = Place(ConstructObject<KtWnd>(), "Other", 0, 20, 85, 12);
    UUIAPI_INVENWEIGHT* api = ByName<UUIAPI_INVENWEIGHT>();
    // The steps build on one another: 10, then 20, then 20 - 25 = -5, so the pending weight may go
    // below zero.
    struct Step {
        const TCHAR* Native;
        INT Amount;
        INT Pending;
    } steps[] = {{u"AddWeight", 10, 10}, {u"AddWeight", 10, 20}, {u"ReduceWeight", 25, -5}, {u"ZeroWeight", 0, 0}};
    for (const Step& s : steps) {
        // ZeroWeight takes the window name alone; the other two natives take an amount after it.
        if (FString(s.Native) == FString(u"ZeroWeight"))
            Call(api, s.Native, {FScriptValue::String(u"Weight")});
        else
            Call(api, s.Native, {FScriptValue::String(u"Weight"), FScriptValue::Int(s.Amount)});
        EXPECT_EQ(bar->GetPendingWeight(), s.Pending) << FString(s.Native).ToUtf8();
    }
    // A pending weight other than zero, so that a ZeroWeight reaching the wrong control would be
    // seen.
    bar->AddWeight(3);
    Call(api, u"ZeroWeight", {FScriptValue::String(u"Other")});  // not a weight bar: nothing
    EXPECT_EQ(bar->GetPendingWeight(), 3);
    (void)other;
}

}  // namespace
