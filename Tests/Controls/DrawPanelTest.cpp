// The draw panel: it lays out and draws its items from its top-left corner, measures them
// without drawing, and owns them until it is cleared or destroyed.
#include "KWindowWorldTest.h"

#include "KWndUtil.h"
#include "KtDrawPanel.h"
#include "KtGDevice.h"
#include "ScriptStructs.h"
#include "UCanvas.h"

#include <string>

namespace {

// The panel hangs directly under the root window at 40,60, and the tests call its OnPaint with
// their own device, so the canvas shows the panel's operations alone.
class DrawPanelTest : public KWindowWorldTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        Console = StartConsoleWorld();
        KModule().Canvas = World->Canvas;
        Device = ConstructObject<KtGDevice>();
        Device->SetCanvas(World->Canvas);
        Panel = KtProbeWnd::PlaceTestWnd(ConstructObject<KtDrawPanel>(), "Panel", 40, 60, 120, 80, KWS_VISIBLE, RootWnd);
    }
    void TearDown() override {
        // Panel is null when a test has already destroyed it. Otherwise it is unregistered first
        // and then deleted, because unregistering destroys the window but leaves the object to its
        // owner.
        if (Panel) {
            RootWnd->UnRegisterChildWindow(Panel->GetHandle());
            delete Panel;
        }
        delete Device;
        KModule().Canvas = nullptr;
        DestroyWindowRoot();
        DropConsole(Console);
        delete World;
        ResetModule();
        KWindowTest::TearDown();
    }
    // The item size is w x h; ul and vl give the part of the texture to show, where 0 stands for
    // the item's own size. newLine puts the item at the start of a new line.
    static FDrawItemInfo Picture(INT w, INT h, INT ul, INT vl, UBOOL newLine) {
        FDrawItemInfo i;
        i.eType = 2;
        i.Width = w;
        i.Height = h;
        i.UL = ul;
        i.VL = vl;
        i.Texture = u"Default.WhiteTexture";
        i.bLineBreak = newLine;
        return i;
    }

    KTestConsole* Console = nullptr;
    KtGDevice* Device = nullptr;
    KtDrawPanel* Panel = nullptr;
};

TEST_F(DrawPanelTest, PaintsItsItemsFromItsCorner) {
    FDrawItemInfo text;
    text.eType = 1;
    text.Text = u"abc";
    Panel->InsertDrawItem(text);
    Panel->InsertDrawItem(Picture(16, 8, 0, 0, 0));  // texel size 0: the whole item size
    Panel->InsertDrawItem(Picture(16, 8, 4, 2, 1));
    World->Canvas->ClearCalls();
    // The text is 18 wide, so the first picture starts at 40 + 18 = 58. The second breaks the line
    // and goes back to x 40, one line height of 12 lower, at y 72.
    EXPECT_EQ(Panel->OnPaint(Device), 1);
    const TArray<FString> lines = World->Canvas->Describe();
    ASSERT_EQ(lines.Num(), 5);
    EXPECT_TRUE(lines(0).Equals(u"Clip 40,60 120x80")) << lines(0).ToUtf8();
    EXPECT_TRUE(lines(1).StartsWith(u"Text 40,60 color=FFFFFFFF \"abc\"")) << lines(1).ToUtf8();
    EXPECT_TRUE(lines(2).Equals(u"Tile 58,60 16x8 uv=0.00,0.00,16.00,8.00 tex=Default.WhiteTexture alpha=255 flag=1"))
        << lines(2).ToUtf8();
    EXPECT_TRUE(lines(3).Equals(u"Tile 40,72 16x8 uv=0.00,0.00,4.00,2.00 tex=Default.WhiteTexture alpha=255 flag=1"))
        << lines(3).ToUtf8();
    EXPECT_TRUE(lines(4).StartsWith(u"Flush")) << lines(4).ToUtf8();
    // The panel moves the device's origin to draw, and must put it back for whatever is painted
    // next.
    EXPECT_EQ(Device->GetOriginX(), 0);
    EXPECT_EQ(Device->GetOriginY(), 0);

    KtRect size;
    Panel->PreCheckPanelSize(&size);
    // Width is that of the widest line, 18 + 16 = 34; height is the sum of the lines, 12 + 8 = 20.
    EXPECT_FLOAT_EQ(size.width, 34.f);
    EXPECT_FLOAT_EQ(size.height, 20.f);
}

TEST_F(DrawPanelTest, ClearedTwiceStaysEmptyAndDestroyingClears) {
    Panel->InsertDrawItem(Picture(4, 4, 0, 0, 0));
    Panel->Clear();
    Panel->Clear();
    EXPECT_EQ(Panel->GetDrawItems().Num(), 0);
    // Filled with non-zero values beforehand, so the zeros below can only come from the measuring.
    KtRect size(1, 2, 3.f, 4.f);
    Panel->PreCheckPanelSize(&size);
    EXPECT_FLOAT_EQ(size.width, 0.f);
    EXPECT_FLOAT_EQ(size.height, 0.f);
    EXPECT_EQ(size.X(), 1);  // only the size is written

    Panel->InsertDrawItem(Picture(4, 4, 0, 0, 0));
    // Unregistering destroys the window and thereby clears the items, while the object itself can
    // still be read until the delete. Panel is then set to null so that TearDown does not free it
    // again.
    RootWnd->UnRegisterChildWindow(Panel->GetHandle());
    EXPECT_EQ(Panel->GetDrawItems().Num(), 0);
    delete Panel;
    Panel = nullptr;
}

}  // namespace
