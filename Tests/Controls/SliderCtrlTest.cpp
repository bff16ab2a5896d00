// The slider control: the track, interval and thumb places with and without push buttons, steps
// by the buttons, the track, a double click and the thumb's drag, the limits at both ends, and
// the script event of every change.
#include "ButtonsWorld.h"

#include "KtPushButton.h"
#include "KtSliderCtrl.h"
#include "KtThumbButton.h"
#include "TestScript.h"

namespace {
class SliderCtrlTest : public ButtonsTest {
protected:
    // A slider "Slider" at (10, 10) of the parent, 200 x 20, built by its first sizing after
    // its registration.
    KtSliderCtrl* Slider(INT ticks, INT current, INT pushWidth = -1) {
        KtSliderCtrlInfo info;
        info.numOfTick = ticks;
        info.currTick = current;
        info.thumbBtnWidth = 20;
        info.thumbBtnHeight = 10;
        info.pushBtnWidth = pushWidth;
        info.pushBtnHeight = pushWidth;
        info.backTexture = u"Test.Slider.Back";
        info.thumbBtnNormalTexture = u"Test.Btn.Plain";
        KtSliderCtrl* slider = Place(ConstructObjectWith<KtSliderCtrl>(info), "Slider", 10, 10, 200, 20);
        EXPECT_FALSE(slider->IsBuilt());
        slider->SetWindowSize(200.f, 20.f);
        EXPECT_TRUE(slider->IsBuilt());
        return slider;
    }
    static INT ThumbX(KtSliderCtrl* s) { return s->GetThumb()->GetRect().X() - s->GetRect().X(); }
    void PressAt(KtSliderCtrl* s, INT dx) { s->OnLButtonDown(MK_LBUTTON, At(s->GetRect().X() + dx, s->GetRect().Y() + 5)); }
};
}  // namespace

TEST_F(SliderCtrlTest, FiveTicksOn200PixelsPutA20PixelThumbAt0And40And90And140And180) {
    KtSliderCtrl* slider = Slider(5, 0);
    EXPECT_EQ(slider->GetTrackLength(), 200);
    EXPECT_EQ(slider->GetTickInterval(), 50);
    const INT expected[5] = {0, 40, 90, 140, 180};
    for (INT tick = 0; tick < 5; ++tick) {
        slider->SetCurrentTick(tick);
        EXPECT_EQ(slider->GetThumbPositionX(), expected[tick]) << tick;
        EXPECT_EQ(ThumbX(slider), expected[tick]) << tick;
    }
    EXPECT_EQ(slider->GetThumbPositionY(), 5);
    EXPECT_EQ(slider->GetThumb()->GetControlID(), KtSliderCtrl::ThumbID);
    EXPECT_EQ(slider->GetPushButton(0), nullptr);
    // Every change, a script's included, raises the event with the window name and the tick.
    EXPECT_EQ(ScriptCalls("OnModifyCurrentTickSliderCtrl"),
              "OnModifyCurrentTickSliderCtrl(\"Slider\", 0); OnModifyCurrentTickSliderCtrl(\"Slider\", 1); "
              "OnModifyCurrentTickSliderCtrl(\"Slider\", 2); OnModifyCurrentTickSliderCtrl(\"Slider\", 3); "
              "OnModifyCurrentTickSliderCtrl(\"Slider\", 4)");
}

TEST_F(SliderCtrlTest, FifteenPixelPushButtonsLeaveA170PixelTrack) {
    KtSliderCtrl* slider = Slider(5, 1, 15);
    EXPECT_EQ(slider->GetTrackLength(), 170);
    EXPECT_EQ(slider->GetTickInterval(), 42);
    // Margin 15: 15 + 42 - 10.
    EXPECT_EQ(slider->GetThumbPositionX(), 47);
    KtPushButton* decrease = slider->GetPushButton(0);
    KtPushButton* increase = slider->GetPushButton(1);
    ASSERT_TRUE(decrease && increase);
    EXPECT_EQ(decrease->GetControlID(), KtSliderCtrl::DecreaseID);
    EXPECT_EQ(increase->GetControlID(), KtSliderCtrl::IncreaseID);
    EXPECT_EQ(decrease->GetRect().X() - slider->GetRect().X(), 0);
    EXPECT_EQ(increase->GetRect().X() - slider->GetRect().X(), 185);
    EXPECT_EQ(increase->GetRect().Y() - slider->GetRect().Y(), 2);
    // The buttons' notifications step the tick.
    UTestScript::Reset();
    EXPECT_EQ(slider->DispatchWndMsg(KWM_NOTIFY, (WPARAM)(UINT)KtSliderCtrl::IncreaseID, 0), 1);
    EXPECT_EQ(slider->GetCurrentTick(), 2);
    EXPECT_EQ(slider->DispatchWndMsg(KWM_NOTIFY, (WPARAM)(UINT)KtSliderCtrl::DecreaseID, 0), 1);
    EXPECT_EQ(slider->DispatchWndMsg(KWM_NOTIFY, (WPARAM)(UINT)KtSliderCtrl::DecreaseID, 0), 1);
    EXPECT_EQ(slider->GetCurrentTick(), 0);
    // At the first tick a decrease changes nothing and raises nothing.
    UTestScript::Reset();
    slider->OnClickDecrease();
    EXPECT_EQ(slider->GetCurrentTick(), 0);
    EXPECT_EQ(ScriptCalls("OnModifyCurrentTickSliderCtrl"), "");
}

TEST_F(SliderCtrlTest, ATickCountOf0Or1Gives2Ticks) {
    for (INT ticks : {0, 1, -1}) {
        KtSliderCtrl* slider = Slider(ticks, 0);
        EXPECT_EQ(slider->GetTickCount(), 2) << ticks;
        EXPECT_EQ(slider->GetTickInterval(), 200) << ticks;
        slider->OnClickIncrease();
        EXPECT_EQ(slider->GetThumbPositionX(), 180) << ticks;
    }
}

TEST_F(SliderCtrlTest, TrackClicksStepOnceTowardsTheClickAndEndsHold) {
    KtSliderCtrl* slider = Slider(5, 2);
    struct Case {
        INT dx;
        INT tick;
    } const cases[] = {{150, 3}, {150, 4}, {199, 4}, {10, 3}, {139, 2}, {90, 3}};
    for (const Case& c : cases) {
        PressAt(slider, c.dx);
        EXPECT_EQ(slider->GetCurrentTick(), c.tick) << c.dx;
    }
    // A double click steps once more.
    slider->OnLButtonDblClick(MK_LBUTTON, At(slider->GetRect().X() + 5, slider->GetRect().Y() + 5));
    EXPECT_EQ(slider->GetCurrentTick(), 2);
    // At the last tick an increase raises nothing.
    slider->SetCurrentTick(4);
    UTestScript::Reset();
    slider->OnClickIncrease();
    EXPECT_EQ(ScriptCalls("OnModifyCurrentTickSliderCtrl"), "");
    // Disabled: nothing moves.
    slider->SetEnable(0);
    PressAt(slider, 5);
    EXPECT_EQ(slider->GetCurrentTick(), 4);
}

TEST_F(SliderCtrlTest, TheThumbsDragMovesOneTickPerMoveBeyondHalfAnInterval) {
    KtSliderCtrl* slider = Slider(5, 1);
    const INT x0 = slider->GetRect().X();
    struct Case {
        INT dx;
        INT tick;
    } const cases[] = {{40 + 25, 1}, {40 + 26, 2}, {300, 3}, {300, 4}, {300, 4}, {140 - 25, 3}, {0, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(slider->DispatchWndMsg(KWM_NOTIFY, (WPARAM)(UINT)KtSliderCtrl::ThumbID, x0 + c.dx), 1);
        EXPECT_EQ(slider->GetCurrentTick(), c.tick) << c.dx;
    }
    // A tick outside the track is taken as it is and the next step starts from it.
    slider->SetCurrentTick(9);
    EXPECT_EQ(slider->GetCurrentTick(), 9);
    slider->OnClickIncrease();
    EXPECT_EQ(slider->GetCurrentTick(), 10);
}
