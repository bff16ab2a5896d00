// The count spin: a number within its range that its two repeating buttons step, each step
// reported to the parent.
#include "ControlsWorld.h"

#include "KtCountSpin.h"
#include "KtPushButton.h"
#include "KtSize.h"
#include "KtWndDefs.h"

#include <string>

namespace {

class CountSpinTest : public ControlsTest {
protected:
    // Control ID 31 is the number the host's notes carry, as in "Host msg 501 31 1". Notes caused
    // by placing the spin are dropped, so a test reads only those of its own steps.
    KtCountSpin* MakeSpin(INT minimum, INT maximum, const TCHAR* label) {
        KtCountSpin* spin = Place(ConstructObjectWith<KtCountSpin>(minimum, maximum, label), "Spin", 10, 20, 100, 30);
        spin->SetControlID(31);
        TakeNotes();
        return spin;
    }
    // A press of a step button, as the button reports it to the spin.
    static void Press(KtPushButton* button) {
        // The point lies one pixel inside the button's corner, taken from its window rectangle and
        // not from fixed numbers, so the press follows the button wherever the spin lays it out.
        KtRect rect;
        button->GetWindowRect(rect);
        button->OnLButtonDown(0, MAKELPARAM(rect.position.x + 1, rect.position.y + 1));
        button->OnLButtonUp(0, MAKELPARAM(rect.position.x + 1, rect.position.y + 1));
    }
};

TEST_F(CountSpinTest, TheClassDefaultRunsFromZeroToAHundredWithTheDefaultLabel) {
    KtCountSpin* spin = ConstructObject<KtCountSpin>();
    EXPECT_EQ(spin->GetLabel().ToUtf8(), "Default");
    EXPECT_EQ(FString(spin->GetNumberText()).ToUtf8(), "0");
    // Twenty more steps than the range holds: the value must stop at 100 and neither wrap nor run
    // past it.
    for (INT i = 0; i < 120; ++i) spin->StepUp();
    EXPECT_EQ(spin->GetValue(), 100);
    // This spin was never placed in the host, so the test itself has to delete it.
    delete spin;
}

TEST_F(CountSpinTest, StepButtonsSitAtTheRightEdgeAndRepeatEvery180Milliseconds) {
    KtCountSpin* spin = MakeSpin(0, 5, u"Count");
    KtRect spinRect, up, down;
    // Button positions are compared relative to the spin's own rectangle, which keeps the host's
    // offset out of the expected numbers.
    spin->GetWindowRect(spinRect);
    ASSERT_TRUE(spin->GetUpButton() && spin->GetDownButton());
    spin->GetUpButton()->GetWindowRect(up);
    spin->GetDownButton()->GetWindowRect(down);
    // w 100, h 30: x = 100 - 30 + 5, 20 x 10 each; the down button at 30 - (10 + 5) + 2.
    EXPECT_EQ(up.position.x - spinRect.position.x, 75);
    EXPECT_EQ(up.position.y - spinRect.position.y, 3);
    EXPECT_EQ(down.position.x - spinRect.position.x, 75);
    EXPECT_EQ(down.position.y - spinRect.position.y, 17);
    EXPECT_EQ(up.width, 20.f);
    EXPECT_EQ(up.height, 10.f);
    EXPECT_EQ(spin->GetUpButton()->GetControlID(), KtCountSpin::UpButtonID);
    EXPECT_EQ(spin->GetDownButton()->GetControlID(), KtCountSpin::DownButtonID);
    EXPECT_EQ(spin->GetUpButton()->GetAutoHitTime(), 180);
    EXPECT_EQ(spin->GetDownButton()->GetAutoHitTime(), 180);
}

TEST_F(CountSpinTest, EachStepWithinTheRangeIsReportedAndStepsPastItAreNot) {
    KtCountSpin* spin = MakeSpin(2, 4, u"N");
    // The spin starts at its minimum: 2 goes to 3, then 4, and the third press changes nothing.
    // Three presses therefore leave two notes, with event 1 for up.
    Press(spin->GetUpButton());
    Press(spin->GetUpButton());
    Press(spin->GetUpButton());
    EXPECT_EQ(spin->GetValue(), 4);
    EXPECT_EQ(TakeNotes(), "Host msg 501 31 1; Host msg 501 31 1");
    EXPECT_EQ(FString(spin->GetNumberText()).ToUtf8(), "4");
    // The way back mirrors it: 4 to 3 to 2, then a press without effect, and two notes with event
    // 2 for down.
    Press(spin->GetDownButton());
    Press(spin->GetDownButton());
    Press(spin->GetDownButton());
    EXPECT_EQ(spin->GetValue(), 2);
    EXPECT_EQ(TakeNotes(), "Host msg 501 31 2; Host msg 501 31 2");
    EXPECT_EQ(FString(spin->GetNumberText()).ToUtf8(), "2");
}

TEST_F(CountSpinTest, PaintsTheBackgroundThenTheLabelAndTheNumberFivePixelsAfterIt) {
    KtCountSpin* spin = MakeSpin(-3, 3, u"Amount");
    KtRect rect;
    spin->GetWindowRect(rect);
    const std::string texts = Paint(CANVAS_Text);
    // The label is measured with the device's own text metrics, so the number's expected x, 5 +
    // label width + 5 from the spin's edge, holds for whatever width "Amount" has. The number
    // reads -3 because the spin starts at its minimum.
    KtSize label;
    KtGDevice::GetTextSize(label, u"Amount");
    const std::string labelAt = "Text " + std::to_string(rect.position.x + 5) + "," + std::to_string(rect.position.y + 5) +
                                " color=FFDCDCDC \"Amount\"";
    const std::string numberAt = "Text " + std::to_string(rect.position.x + 5 + label.width + 5) + "," +
                                 std::to_string(rect.position.y + 5) + " color=FFDCDCDC \"-3\"";
    EXPECT_NE(texts.find(labelAt), std::string::npos) << texts;
    EXPECT_NE(texts.find(numberAt), std::string::npos) << texts;
    EXPECT_LT(texts.find(labelAt), texts.find(numberAt));
    // A second pass, filtered to the rectangles, finds the background, since the first one kept
    // only texts.
    const std::string rects = Paint(CANVAS_TileRect);
    EXPECT_NE(rects.find(std::to_string(rect.position.x) + "," + std::to_string(rect.position.y) + " 100x30"),
              std::string::npos)
        << rects;
}

}  // namespace
