// The slider bar: the thumb's size from the owner's counts, its place from the position, the
// press that grabs it, the drag that reports positions to the owner, and its three textures.
#include "ControlsWorld.h"

#include "KtSliderBar.h"
#include "UMaterial.h"

namespace {

// The bar stands at (10, 20) of the host, which is at (100, 50): screen (110, 70), 15 x 100.
constexpr INT BarLeft = 110, BarTop = 70;

class SliderBarTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        UTexture::Declare(u"Test.Slider.Top", 16, 8);
        UTexture::Declare(u"Test.Slider.Center", 16, 8);
        UTexture::Declare(u"Test.Slider.Bottom", 16, 8);
        Bar = Place(ConstructObjectWith<KtSliderBar>(FString(u"Test.Slider.Top"), FString(u"Test.Slider.Center"),
                                                     FString(u"Test.Slider.Bottom")),
                    "Slider", 10, 20, 15, 100);
        Bar->SetControlID(0x77);
    }
    // A mouse message at y pixels below the bar's top (x is never tested).
    static LPARAM AtBar(INT y) { return MAKELPARAM(BarLeft + 3, BarTop + y); }
    KtSliderBar* Bar = nullptr;
};

TEST_F(SliderBarTest, RangeSizesTheThumbAndHidesABarWithNothingToScroll) {
    struct Case {
        INT Total, Visible;
        FLOAT Height;
        INT Thumb, Track, Shown;
    } cases[] = {
        {10, 10, 100, 100, 0, 0},    // everything visible: the thumb fills the bar, which hides
        {5, 10, 100, 100, 0, 0},     // less than visible
        {1000, 10, 100, 15, 85, 1},  // 1 pixel computed, 15 kept
        {100, 50, 100, 50, 50, 1},
        {300, 100, 99, 33, 66, 1},   // 33.0 truncated
        {7, 3, 100, 42, 58, 1},      // 42.86 truncated
        {1000, 10, 10, 15, -5, 1},   // a bar shorter than the least thumb
        {0, 0, 8, 15, -7, 0},        // empty: the bar's 8 pixels, then the least thumb
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Total << "/" << c.Visible << " on " << c.Height);
        Bar->ShowWindow();
        Bar->SetWindowSize(15, c.Height);
        EXPECT_EQ(Bar->SetRange(c.Total, c.Visible), c.Track);
        EXPECT_EQ(Bar->GetThumbLength(), c.Thumb);
        EXPECT_EQ(Bar->GetTrackLength(), c.Track);
        EXPECT_EQ(Bar->IsShowWindow(0), c.Shown);
    }
}

TEST_F(SliderBarTest, AHiddenBarShowsItselfAgainOnlyWhileItsParentIsShown) {
    Bar->SetRange(10, 10);
    ASSERT_FALSE(Bar->IsShowWindow(0));
    Host->HideWindow();
    Bar->SetRange(100, 10);
    EXPECT_FALSE(Bar->IsShowWindow(0));
    Host->ShowWindow();
    Bar->SetRange(100, 10);
    EXPECT_TRUE(Bar->IsShowWindow(0));
}

TEST_F(SliderBarTest, PositionPlacesTheThumbOnTheTrack) {
    Bar->SetRange(100, 10);  // thumb 15, track 85
    struct Case {
        INT Position, Answer, Offset, Stored;
    } cases[] = {
        {45, 42, 42, 45},  // 85 x 45 / 90 truncated
        {0, 0, 0, 0},
        {90, 85, 85, 90},
        {1, 0, 0, 1},
        {89, 84, 84, 89},
        {-5, 0, 0, 0},      // outside the range: limited to it
        {200, 85, 85, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Position);
        EXPECT_EQ(Bar->SetPosition(c.Position), c.Answer);
        EXPECT_EQ(Bar->GetThumbOffset(), c.Offset);
        EXPECT_EQ(Bar->GetCurrentPos(), c.Stored);
    }
    // Nothing to scroll: the thumb goes to the top and the answer is the previous position.
    Bar->SetPosition(45);
    Bar->SetRange(10, 10);
    EXPECT_EQ(Bar->SetPosition(3), 45);
    EXPECT_EQ(Bar->GetThumbOffset(), 0);
    EXPECT_EQ(Bar->GetCurrentPos(), 0);
    EXPECT_EQ(TakeNotes(), "");  // a set position is not reported
}

TEST_F(SliderBarTest, APressOnTheThumbIncludingItsLastRowStartsADrag) {
    Bar->SetRange(100, 10);
    Bar->SetPosition(45);  // thumb rows 42 .. 57
    struct Case {
        INT Y, Drags, Grab;
    } cases[] = {{41, 0, 0}, {42, 1, 0}, {50, 1, 8}, {57, 1, 15}, {58, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Y);
        Bar->OnLButtonDown(MK_LBUTTON, AtBar(c.Y));
        EXPECT_EQ(Bar->IsDragging(), c.Drags);
        if (c.Drags) {
            // The grab point stays under the mouse: moving 1 pixel moves the thumb 1 pixel.
            Bar->OnMouseMove(MK_LBUTTON, AtBar(c.Y + 1));
            EXPECT_EQ(Bar->GetThumbOffset(), 43);
            Bar->SetPosition(45);
        }
        Bar->OnLButtonUp(0, AtBar(c.Y));
        EXPECT_FALSE(Bar->IsDragging());
    }
    // A bar with nothing to scroll never starts a drag.
    Bar->SetRange(10, 10);
    Bar->SetPosition(0);
    Bar->OnLButtonDown(MK_LBUTTON, AtBar(5));
    EXPECT_FALSE(Bar->IsDragging());
}

TEST_F(SliderBarTest, DraggingReportsPositionsAndStopsAtBothEnds) {
    Bar->SetRange(100, 10);
    Bar->SetPosition(45);
    TakeNotes();
    Bar->OnLButtonDown(MK_LBUTTON, AtBar(50));  // grabbed 8 pixels below the thumb's top
    struct Step {
        INT Y;
        DWORD Buttons;
        INT Offset;
        const char* Notes;
    } steps[] = {
        {60, MK_LBUTTON, 52, "Host msg 501 119 55"},  // 90 x 52 / 85 = 55
        {60, 0, 52, ""},                              // no button held: ignored
        {60, MK_LBUTTON, 52, ""},                     // no move
        {300, MK_LBUTTON, 85, "Host msg 501 119 90"}, // past the bottom: the track's end, total - visible
        {310, MK_LBUTTON, 85, ""},                    // beyond the grab point at the bottom
        {-40, MK_LBUTTON, 0, "Host msg 501 119 0"},   // past the top
        {2, MK_LBUTTON, 0, ""},                       // above the grab point at the top
        {9, MK_LBUTTON, 1, "Host msg 501 119 1"},     // 90 x 1 / 85 = 1
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Y);
        Bar->OnMouseMove(s.Buttons, AtBar(s.Y));
        EXPECT_EQ(Bar->GetThumbOffset(), s.Offset);
        EXPECT_EQ(TakeNotes(), s.Notes);
    }
    EXPECT_EQ(Bar->GetCurrentPos(), 1);
    // The release ends the drag: later moves report nothing.
    Bar->OnLButtonUp(0, AtBar(9));
    Bar->OnMouseMove(MK_LBUTTON, AtBar(40));
    EXPECT_EQ(Bar->GetThumbOffset(), 1);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(SliderBarTest, ADragOnABarWithoutTrackReportsTheTopInsteadOfDividingByZero) {
    Bar->SetRange(100, 10);
    Bar->SetPosition(45);  // thumb at 42
    Bar->SetWindowSize(15, 15);
    ASSERT_EQ(Bar->SetRange(1000, 10), 0);  // the thumb fills the bar: no track, the offset stays
    TakeNotes();
    Bar->OnLButtonDown(MK_LBUTTON, AtBar(50));
    Bar->OnMouseMove(MK_LBUTTON, AtBar(45));
    EXPECT_EQ(Bar->GetThumbOffset(), 37);
    EXPECT_EQ(Bar->GetCurrentPos(), 0);
    EXPECT_EQ(TakeNotes(), "Host msg 501 119 0");
}

TEST_F(SliderBarTest, PaintDrawsTheThumbFromItsThreeTextures) {
    Bar->SetRange(100, 25);  // thumb 25, track 75
    Bar->SetPosition(30);    // 75 x 30 / 75 = 30
    EXPECT_EQ(Paint(CANVAS_Tile),
              "Tile 110,100 15x8 uv=0.00,0.00,15.00,8.00 tex=Test.Slider.Top alpha=255 flag=1; "
              "Tile 110,117 15x8 uv=0.00,0.00,15.00,8.00 tex=Test.Slider.Bottom alpha=255 flag=1; "
              "Tile 110,108 15x9 uv=0.00,0.00,15.00,8.00 tex=Test.Slider.Center alpha=255 flag=1");
    EXPECT_NE(Paint(CANVAS_Clip).find("Clip 110,70 15x100"), std::string::npos);
    // A cleared bar has no thumb and draws nothing.
    Bar->Clear();
    EXPECT_EQ(Paint(CANVAS_Tile), "");
    EXPECT_EQ(Bar->GetCurrentPos(), 0);
    EXPECT_EQ(Bar->GetTotal(), 100);
    EXPECT_EQ(Bar->GetTrackLength(), 75);
    // The plain bar has no textures: nothing is drawn either.
    KtSliderBar* plain = Place(ConstructObject<KtSliderBar>(), "Plain", 40, 20, 15, 100);
    plain->SetRange(100, 25);
    Bar->HideWindow();
    EXPECT_EQ(Paint(CANVAS_Tile), "");
}

}  // namespace
