// The timed progress bar: it runs while it is drawn, shrinks from full to empty and reports the
// end of its time once.
#include "ControlsWorld.h"

#include "KtProgressCtrl.h"
#include "UMaterial.h"

namespace {

class ProgressCtrlTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Bar = Place(ConstructObjectWith<KtProgressCtrl>(u"", u"", 2), "Timer", 0, 0, 104, 10);
        Bar->SetControlID(77);
        TakeNotes();
    }
    // The bar's width in the last paint ("" when it was not drawn).
    std::string BarWidth(const std::string& tiles) {
        const std::string key = "Tile 102,52 ";
        const size_t at = tiles.find(key);
        if (at == std::string::npos) return "";
        return tiles.substr(at + key.size(), tiles.find('x', at) - at - key.size());
    }
    KtProgressCtrl* Bar = nullptr;
};

TEST_F(ProgressCtrlTest, TenSecondsAtFiftyFramesASecondEndOnce) {
    EXPECT_EQ(Bar->GetBackTexture()->GetPathName().ToUtf8(), "Default.BlackTexture");
    EXPECT_EQ(Bar->GetBarTexture()->GetPathName().ToUtf8(), "Default.WhiteTexture");
    Bar->SetProgressTime(10000);
    Bar->Reset();
    Bar->Start();
    INT endedAt = -1;
    for (INT frame = 1; frame <= 600; ++frame) {
        const std::string tiles = Frame(0.02f, CANVAS_Tile);
        if (endedAt < 0 && UTestScript::Calls().Num() > 0) endedAt = frame;
        if (frame == 250) {
            EXPECT_EQ(BarWidth(tiles), "50");  // half the inner 100 pixels left
        }
    }
    EXPECT_EQ(endedAt, 500);  // 500 x 20 ms reach 10000
    EXPECT_EQ(TakeEvents(), "OnProgressTimeUp(\"Timer\")");
    EXPECT_EQ(TakeNotes(), "Host msg 501 77 0");
    EXPECT_EQ(Bar->GetState(), KtProgressCtrl::STATE_Stopped);
    EXPECT_EQ(Bar->GetElapsed(), 10000u);
    EXPECT_EQ(BarWidth(Paint(CANVAS_Tile)), "");  // empty

    // Start again without Reset: the time is already up at the next paint.
    Bar->Start();
    Frame(0.02f);
    EXPECT_EQ(TakeEvents(), "OnProgressTimeUp(\"Timer\")");
}

TEST_F(ProgressCtrlTest, AHiddenBarLosesNoTimeAndRaisesNothing) {
    Bar->SetProgressTime(100);
    Bar->Start();
    Bar->HideWindow();
    for (INT frame = 0; frame < 20; ++frame) Frame(0.02f);
    EXPECT_EQ(Bar->GetElapsed(), 0u);
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_EQ(TakeNotes(), "");
    Bar->ShowWindow();
    Frame(0.05f);
    EXPECT_EQ(Bar->GetElapsed(), 50u);
}

TEST_F(ProgressCtrlTest, PositionsAndStates) {
    Bar->SetProgressTime(10000);
    Bar->SetPos(2500);
    EXPECT_EQ(BarWidth(Paint(CANVAS_Tile)), "25");  // a quarter of the time is left
    Bar->Start();
    Bar->Resume();  // running already: no change
    EXPECT_EQ(Bar->GetState(), KtProgressCtrl::STATE_Running);
    Bar->Stop();
    Frame(1.0f);
    EXPECT_EQ(Bar->GetElapsed(), 7500u);  // stopped: no time passes
    Bar->Resume();
    EXPECT_EQ(Bar->GetState(), KtProgressCtrl::STATE_Running);
    Bar->Reset();
    EXPECT_EQ(Bar->GetElapsed(), 0u);
    EXPECT_EQ(Bar->GetState(), KtProgressCtrl::STATE_Stopped);
}

TEST_F(ProgressCtrlTest, NoDivisionByZeroNorNegativeWidths) {
    // A total of 0: its time is up at once, and it is drawn empty.
    Bar->SetProgressTime(0);
    EXPECT_EQ(BarWidth(Paint(CANVAS_Tile)), "");
    Bar->Start();
    Frame(0.02f);
    EXPECT_EQ(TakeEvents(), "OnProgressTimeUp(\"Timer\")");
    // More time left than the total: a full bar.
    Bar->SetProgressTime(1000);
    Bar->SetPos(5000);
    EXPECT_EQ(Bar->GetElapsed(), 0u);
    EXPECT_EQ(BarWidth(Paint(CANVAS_Tile)), "100");
    // A total shortened below the time run: empty, not wider than the control or negative.
    Bar->SetPos(200);
    Bar->SetProgressTime(100);
    EXPECT_EQ(BarWidth(Paint(CANVAS_Tile)), "");
    // A control narrower than its gaps draws no bar.
    Bar->SetWindowSize(3.f, 3.f);
    Bar->Reset();
    EXPECT_EQ(Paint(CANVAS_Tile).find("Tile 102,52"), std::string::npos);
}

}  // namespace
