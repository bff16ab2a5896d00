// Painting of the slider control (background, then a tick mark every interval from the left
// edge) and of the combo box (the box's three pieces, the selected text, and the open list's rows
// with the highlight on the hovered one; the disabled textures and grey text).
#include "ControlsWorld.h"

#include "KtComboBox.h"
#include "KtSliderCtrl.h"
#include "UMaterial.h"

namespace {
class SliderComboPaintTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        const TCHAR* names[] = {u"QxUI_Tz3.Etc.textbox1", u"QxUI_Tz3.Etc.textbox2", u"QxUI_Tz3.Etc.textbox3",
                                u"QxUI_Tz3.Etc.textbox1_disable", u"QxUI_Tz3.Etc.textbox2_disable",
                                u"QxUI_Tz3.Etc.textbox3_disable", u"QxUI_Tz3.ListCtrl.TextSelect",
                                u"QxUI_Tz3.ListCtrl.TextSelect2", u"T.S.Back", u"T.S.Off", u"T.S.Tick"};
        for (const TCHAR* name : names) UTexture::Declare(name, 32, 32);
    }
    static bool Has(const std::string& calls, const std::string& call) { return calls.find(call) != std::string::npos; }
};
}  // namespace

TEST_F(SliderComboPaintTest, TheSliderDrawsItsBackgroundThenTicksFromItsLeftEdge) {
    KtSliderCtrlInfo info;
    info.numOfTick = 3;
    info.currTick = 0;
    info.thumbBtnWidth = 10;
    info.thumbBtnHeight = 10;
    info.pushBtnWidth = 15;
    info.pushBtnHeight = 15;
    info.backTexture = u"T.S.Back";
    info.disableBackTexture = u"T.S.Off";
    info.tickTexture = u"T.S.Tick";
    KtSliderCtrl* slider = Place(ConstructObjectWith<KtSliderCtrl>(info), "Slider", 10, 10, 130, 20);
    slider->SetWindowSize(130.f, 20.f);
    // Track 100, interval 50; the ticks at 50 i - 4 from the control's left edge (110, 60).
    const std::string tiles = Paint(CANVAS_Tile);
    EXPECT_TRUE(Has(tiles, "Tile 110,60 130x20 uv=0.00,0.00,130.00,20.00 tex=T.S.Back")) << tiles;
    for (const char* tick : {"Tile 106,60 8x16", "Tile 156,60 8x16", "Tile 206,60 8x16"})
        EXPECT_TRUE(Has(tiles, std::string(tick) + " uv=0.00,0.00,8.00,16.00 tex=T.S.Tick")) << tick;
    slider->SetEnable(0);
    EXPECT_TRUE(Has(Paint(CANVAS_Tile), "Tile 110,60 130x20 uv=0.00,0.00,130.00,20.00 tex=T.S.Off"));
}

TEST_F(SliderComboPaintTest, TheComboBoxDrawsItsBoxTextAndOpenRows) {
    KtComboBox* box = Place(ConstructObject<KtComboBox>(), "Combo", 10, 10, 120, 21);
    box->AddString(u"One");
    box->AddString(u"Two");
    box->SetSelectedNum(1);
    // The box: top 21 / 2 - 17 / 2 = 2; the left cap, the middle and the right cap.
    std::string tiles = Paint(CANVAS_Tile);
    EXPECT_TRUE(Has(tiles, "Tile 110,62 8x17 uv=0.00,0.00,8.00,17.00 tex=QxUI_Tz3.Etc.textbox1")) << tiles;
    EXPECT_TRUE(Has(tiles, "Tile 118,62 104x17 uv=0.00,0.00,8.00,17.00 tex=QxUI_Tz3.Etc.textbox2"));
    EXPECT_TRUE(Has(tiles, "Tile 222,62 8x17 uv=0.00,0.00,8.00,17.00 tex=QxUI_Tz3.Etc.textbox3"));
    EXPECT_FALSE(Has(tiles, "TextSelect"));
    EXPECT_TRUE(Has(Paint(CANVAS_Text), "Two"));
    // Open, with the mouse on the second row: two rows below the box, the highlight on row 1.
    box->OnExpandBtnClick();
    box->OnMouseMove(0, MAKELPARAM(box->GetRect().X() + 20, box->GetRect().Y() + 21 + 17 + 3));
    ASSERT_EQ(box->GetHoverIndex(), 1);
    tiles = Paint(CANVAS_Tile);
    EXPECT_TRUE(Has(tiles, "Tile 110,81 8x17 uv=0.00,0.00,8.00,17.00 tex=QxUI_Tz3.Etc.textbox1")) << tiles;
    EXPECT_TRUE(Has(tiles, "Tile 110,98 8x17 uv=0.00,0.00,8.00,17.00 tex=QxUI_Tz3.Etc.textbox1"));
    EXPECT_TRUE(Has(tiles, "Tile 111,98 88x16 uv=0.00,0.00,16.00,13.00 tex=QxUI_Tz3.ListCtrl.TextSelect"));
    EXPECT_TRUE(Has(tiles, "Tile 199,98 32x16 uv=0.00,0.00,32.00,13.00 tex=QxUI_Tz3.ListCtrl.TextSelect2"));
    // Disabled: the disabled pieces.
    box->ReleaseFocus();
    box->SetEnable(0);
    EXPECT_TRUE(Has(Paint(CANVAS_Tile), "tex=QxUI_Tz3.Etc.textbox2_disable"));
}
