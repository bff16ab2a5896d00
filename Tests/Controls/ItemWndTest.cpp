// The item grid: rows and the slider, the hit test, selection and the item events, the drag
// with the Alt split, scrolling by rows and the wheel, and the cool-time overlay with its end
// effect and sound.
#include "ControlsWorld.h"

#include "AppTime.h"
#include "KeyState.h"
#include "KtCooltimeManager.h"
#include "KtItem.h"
#include "KtItemWnd.h"
#include "KtSliderBar.h"
#include "ScriptStructs.h"
#include "UMaterial.h"

#include <vector>

namespace {

class ItemWndTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        UTexture::Declare(u"Icons.Acorn", 32, 32);
        Win32ResetKeyState();
    }
    void TearDown() override {
        Win32ResetKeyState();
        KtCoolTimeIcon::StaticExit();
        ControlsTest::TearDown();
    }
    // A 5 x 5 grid of 32-pixel cells at the host's (0, 0), that is (100, 50) on screen.
    KtItemWnd* Make(INT columns = 5, INT rows = 5, INT y = 0) {
        return Place(ConstructObjectWith<KtItemWnd>(columns, rows, 0, 32, 32, 0, 0, 0, 0, 0), "Bag", 0, y,
                     (FLOAT)(columns * 32 + 15), (FLOAT)(rows * 32));
    }
    static void Fill(KtItemWnd* grid, INT count, INT itemNum = 1) {
        for (INT i = 0; i < count; ++i) {
            KtItemInfo info;
            info.ClassID = 500 + i;
            info.ItemNum = itemNum;
            info.ItemSubType = 1;
            KtCopyItemText(info.Name, *FString::Printf(u"Acorn %d", i));
            KtCopyItemText(info.IconName, u"Icons.Acorn");
            grid->AddItem(info);
        }
    }
    void Send(UINT msg, WPARAM wParam, INT x, INT y) { Root->DispatchWndMsg(msg, wParam, MAKELPARAM(x, y)); }
    INT SoundCount(const char* name) const {
        INT n = 0;
        for (const FString& line : World->Engine->Log.Lines)
            if (line.ToUtf8() == std::string("PlaySound ") + name) ++n;
        return n;
    }
};

TEST_F(ItemWndTest, RowsFollowTheItemsAndTheSliderShowsOnlyWhenTheyDoNotFit) {
    KtItemWnd* grid = Make();
    Fill(grid, 7);
    EXPECT_EQ(grid->GetTotalRows(), 2);
    EXPECT_EQ(grid->GetFirstRow(), 0);
    ASSERT_NE(grid->GetSlider(), nullptr);
    EXPECT_FALSE(grid->GetSlider()->IsShowWindow(0));
    Fill(grid, 43);  // 50 items: 10 rows
    EXPECT_EQ(grid->GetTotalRows(), 10);
    EXPECT_TRUE(grid->GetSlider()->IsShowWindow(0));
    EXPECT_EQ(grid->GetSlider()->GetTotal(), 10);

    for (INT i = 0; i < 3; ++i) grid->OnDownBtnClick();
    EXPECT_EQ(grid->GetFirstRow(), 3);
    EXPECT_EQ(grid->GetSlider()->GetCurrentPos(), 3);
    while (grid->GetItemNum() > 30) grid->DeleteItem(grid->GetItemNum() - 1);  // 6 rows remain
    EXPECT_EQ(grid->GetTotalRows(), 6);
    EXPECT_EQ(grid->GetFirstRow(), 1);

    // SetRow and SetCol paint with the new numbers at once; the range waits.
    grid->SetCol(10);
    EXPECT_EQ(grid->GetTotalRows(), 6);
    grid->UpdateScrollBar();
    EXPECT_EQ(grid->GetTotalRows(), 3);
    // The grid divides by the column count: 0 is refused.
    grid->SetCol(0);
    EXPECT_EQ(grid->GetCol(), 10);
    grid->UpdateScrollBar();
    EXPECT_EQ(grid->GetTotalRows(), 3);
}

TEST_F(ItemWndTest, TheHitTestGivesTheFarEdgeToTheLastCell) {
    KtItemWnd* grid = Make();
    struct Case {
        INT X, Y, Index;
    } cases[] = {{100, 50, 0}, {131, 50, 0}, {132, 50, 1}, {260, 50, 4}, {261, 50, -1}, {99, 50, -1},
                 {100, 210, 20}, {100, 211, -1}, {164, 82, 7}};
    for (const Case& c : cases) EXPECT_EQ(grid->GetIndexAt(c.X, c.Y, 0, 0), c.Index) << c.X << "," << c.Y;
    KtItemWnd* flat = Place(ConstructObjectWith<KtItemWnd>(5, 5, 0, 0, 0, 0, 0, 0, 0, 0), "Flat", 0, 0, 10, 10);
    EXPECT_EQ(flat->GetIndexAt(100, 50, 0, 0), -1);  // no pitch: no cells
}

TEST_F(ItemWndTest, PressesSelectItemsAndRaiseTheItemEvents) {
    KtItemWnd* grid = Make();
    Fill(grid, 7);
    TakeEvents();
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 140, 60);  // item 1
    Send(WM_LBUTTONUP, 0, 140, 60);
    EXPECT_EQ(grid->GetSelectedNum(), 1);
    EXPECT_TRUE(grid->GetItemAt(1)->IsSelected());
    const std::string events = TakeEvents();
    EXPECT_NE(events.find("OnSelectItemWithHandle("), std::string::npos) << events;
    EXPECT_NE(events.find("OnClickItem(\"Bag\", 1)"), std::string::npos) << events;
    EXPECT_EQ(SoundCount("itemsound.pickup"), 1);

    Send(WM_LBUTTONDOWN, MK_LBUTTON, 240, 90);  // an empty cell (index 9): the selection stays
    EXPECT_EQ(grid->GetSelectedNum(), 1);
    EXPECT_EQ(TakeEvents().find("OnSelectItemWithHandle"), std::string::npos);

    grid->OnMouseMove(0, MAKELPARAM(110, 60));  // hover item 0
    grid->OnRButtonDblClick(0, 0);
    EXPECT_NE(TakeEvents().find("OnRDBClickItem(\"Bag\", 1)"), std::string::npos);  // the selected one
    grid->OnRButtonUp(0, 0);
    EXPECT_NE(TakeEvents().find("OnRClickItem(\"Bag\", 0)"), std::string::npos);

    FItemInfo info;
    EXPECT_EQ(grid->GetSelectedItem(info), 1);
    EXPECT_EQ(info.Name, FString(u"Acorn 1"));
    EXPECT_EQ(grid->SwapItems(0, 0), 0);
    EXPECT_EQ(grid->SwapItems(0, 7), 0);
    EXPECT_EQ(grid->SwapItems(0, 6), 1);
    EXPECT_EQ(FString(grid->GetItemAt(0)->Name), FString(u"Acorn 6"));
    EXPECT_EQ(grid->DeleteItem(7), 0);
    EXPECT_EQ(grid->GetItemAt(-1), nullptr);
}

TEST_F(ItemWndTest, AltSplitsAStackIntoACountedDrag) {
    struct Case {
        INT ItemNum;
        BOOL Alt;
        INT State, AllItemCount;
    } cases[] = {{5, TRUE, KConsoleWnd::DDS_Item, 5}, {5, FALSE, KConsoleWnd::DDS_ShortcutItem, 0},
                 {1, TRUE, KConsoleWnd::DDS_ShortcutItem, 0}};
    INT y = 0;
    for (const Case& c : cases) {
        KtItemWnd* grid = Make(5, 2, y);
        Fill(grid, 2, c.ItemNum);
        Win32SetKeyDown(VK_MENU, c.Alt);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, 110, 60 + y);
        Send(WM_MOUSEMOVE, MK_LBUTTON, 114, 62 + y);
        KtItem* dragged = nullptr;
        KtWnd* source = nullptr;
        EXPECT_EQ(Console->GetDragDropState(&dragged, &source), c.State) << c.ItemNum << " " << c.Alt;
        ASSERT_EQ(dragged, grid->GetItemAt(0));
        EXPECT_EQ(source, grid);
        EXPECT_EQ(dragged->AllItemCount, c.AllItemCount);
        EXPECT_EQ(FString(dragged->DragSrcName), FString(u"Bag"));
        const TArray<KtDrawItem*>& lines = dragged->GetTooltipInfo().GetItems();
        if (c.State == KConsoleWnd::DDS_Item) {
            ASSERT_EQ(lines.Num(), 1);
            EXPECT_EQ(lines(0)->m_strText, FString(u"5"));
            const std::string texts = Paint(CANVAS_Text);
            EXPECT_NE(texts.find("\"5\""), std::string::npos) << texts;  // the amount beside the cell
        }
        Send(WM_LBUTTONUP, 0, 114, 62 + y);
        EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), KConsoleWnd::DDS_None);
        EXPECT_EQ(grid->GetItemAt(0)->GetTooltipInfo().GetItems().Num(), 0);
        Win32SetKeyDown(VK_MENU, FALSE);
        y += 70;
    }
}

TEST_F(ItemWndTest, TheWheelScrollsByWholeRows) {
    KtItemWnd* grid = Make();
    Fill(grid, 50);  // 10 rows, 5 visible
    struct Case {
        INT Start;
        SHORT Delta;
        INT Expected;
    } cases[] = {{3, 240, 1}, {2, 240, 0}, {1, 120, 0}, {0, -120, 1}, {4, -240, 5}, {5, -120, 5}, {2, -60, 2},
                 {5, 60, 5}};
    for (const Case& c : cases) {
        while (grid->GetFirstRow() > c.Start) grid->OnUpBtnClick();
        while (grid->GetFirstRow() < c.Start) grid->OnDownBtnClick();
        grid->OnMouseWheel(MAKEWPARAM(0, (WORD)c.Delta), 0);
        EXPECT_EQ(grid->GetFirstRow(), c.Expected) << c.Start << " " << c.Delta;
        EXPECT_EQ(grid->GetSlider()->GetCurrentPos(), c.Expected);
    }
}

TEST_F(ItemWndTest, CoolTimesTurnOverTheIconThenEndWithOneSound) {
    for (INT i = 0; i < KtCoolTimeIcon::RotationCount; ++i)
        UTexture::Declare(*FString::Printf(u"Qx_SkillTime.Rotation_Type.cooltime%d", i), 32, 32);
    for (INT i = 1; i <= KtCoolTimeIcon::EndCount; ++i)
        UTexture::Declare(*FString::Printf(u"Qx_SkillTime.CooltimeEnd.CooltimeEnd00%d", i), 32, 32);
    appSetFakeSeconds(500.0);
    KtItemWnd* grid = Make();
    grid->UseCoolTime(1);
    Fill(grid, 2);
    KtCooltimeManager* manager = Console->GetCooltimeManager();
    ASSERT_EQ(manager->CoolTimeFindItem(500, 1, nullptr), 1);  // registered when added
    manager->CoolTimeStart(500, 1, 60, 15);
    std::string tiles = Paint();
    EXPECT_NE(tiles.find("tex=Qx_SkillTime.Rotation_Type.cooltime270 "), std::string::npos) << tiles;
    appSetFakeSeconds(515.3);  // 0.3 s after the end
    tiles = Paint();
    EXPECT_EQ(tiles.find("Rotation_Type"), std::string::npos) << tiles;
    appSetFakeSeconds(515.35);
    tiles = Paint();
    EXPECT_NE(tiles.find("tex=Qx_SkillTime.CooltimeEnd.CooltimeEnd001"), std::string::npos) << tiles;
    EXPECT_NE(tiles.find("color=FF008080"), std::string::npos) << tiles;
    appSetFakeSeconds(515.5);
    Paint();
    EXPECT_EQ(SoundCount("itemSound.cooltime_end"), 1);
    appSetFakeSeconds(516.0);
    tiles = Paint();
    EXPECT_EQ(tiles.find("CooltimeEnd"), std::string::npos) << tiles;
    EXPECT_EQ(SoundCount("itemSound.cooltime_end"), 1);
}

}  // namespace
