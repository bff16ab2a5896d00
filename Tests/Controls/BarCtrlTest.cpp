// The bar gauge: the back texture over the control, the fore texture squeezed into the value's
// share of the width.
#include "ControlsWorld.h"

#include "KtBarCtrl.h"
#include "UMaterial.h"

namespace {

class BarCtrlTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        UTexture::Declare(u"Gauge.Bar.Back", 64, 8);
        UTexture::Declare(u"Gauge.Bar.Fore", 64, 8);
        Bar = Place(ConstructObjectWith<KtBarCtrl>(FString(u"Gauge.Bar.Fore"), FString(u"Gauge.Bar.Back"), 64, 8), "Bar", 0, 0,
                    200, 10);
    }
    KtBarCtrl* Bar = nullptr;
};

TEST_F(BarCtrlTest, TheForeTextureCoversTheValuesShare) {
    const char* back = "Tile 100,50 200x10 uv=0.00,0.00,64.00,8.00 tex=Gauge.Bar.Back alpha=255 flag=1";
    struct Case {
        INT Max, Value;
        const char* Fore;  // null: the background only
    } cases[] = {
        {100, 25, "Tile 100,50 50x10 uv=0.00,0.00,64.00,8.00 tex=Gauge.Bar.Fore alpha=255 flag=1"},
        {0, 25, nullptr},
        {100, 150, "Tile 100,50 300x10 uv=0.00,0.00,64.00,8.00 tex=Gauge.Bar.Fore alpha=255 flag=1"},
        {100, -5, nullptr},
        {1000, 4, nullptr},  // 0.8 pixels
        {3, 1, "Tile 100,50 66x10 uv=0.00,0.00,64.00,8.00 tex=Gauge.Bar.Fore alpha=255 flag=1"},
        {1, 2000000000, "Tile 100,50 2147483647x10 uv=0.00,0.00,64.00,8.00 tex=Gauge.Bar.Fore alpha=255 flag=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        Bar->SetValue(c.Max, c.Value);
        EXPECT_EQ(Paint(CANVAS_Tile), c.Fore ? std::string(back) + "; " + c.Fore : std::string(back));
    }
    EXPECT_EQ(Paint(CANVAS_Clip).find("Clip 100,50 200x10") != std::string::npos, true);
}

TEST_F(BarCtrlTest, ClearAndDestroyEmptyTheValues) {
    Bar->SetValue(100, 25);
    INT max = -1, value = -1;
    Bar->GetValue(&max, &value);
    EXPECT_EQ(max, 100);
    EXPECT_EQ(value, 25);
    Bar->Clear();
    Bar->GetValue(&max, &value);
    EXPECT_EQ(max, 0);
    EXPECT_EQ(value, 0);
    // Empty names give the black default.
    KtBarCtrl* plain = ConstructObjectWith<KtBarCtrl>(FString(), FString(), 0, 0);
    EXPECT_EQ(plain->GetForeTexture()->GetPathName().ToUtf8(), "Default.BlackTexture");
    EXPECT_EQ(plain->GetBackTexture()->GetPathName().ToUtf8(), "Default.BlackTexture");
    delete plain;
}

}  // namespace
