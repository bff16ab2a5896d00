// The item grid: rows and the slider, the hit test, selection and the item events, the drag
// with the Alt split, scrolling by rows and the wheel, the cool-time overlay with its end effect
// and sound, the paint's layers and row stop, button-click mode, the release that ends a skill's
// wait for its target, replacing and clearing items under a drag, and the double click.
#include "ControlsWorld.h"

#include "AppTime.h"
#include "KeyState.h"
#include "KtCooltimeManager.h"
#include "KtDataManager.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KtItem.h"
#include "KtItemWnd.h"
#include "KtSliderBar.h"
#include "ScriptStructs.h"
#include "UMaterial.h"

#include <cctype>
#include <vector>

namespace {

class ItemWndTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        UTexture::Declare(u"Icons.Acorn", 32, 32);
        UTexture::Declare(u"Icons.Frost", 32, 32);
        // The key state is shared by the whole process. It is reset before and after, so an Alt
        // key left down by a test that stopped early can't change the next one.
        Win32ResetKeyState();
    }
    void TearDown() override {
        Win32ResetKeyState();
        // Empties the static cool-time lists, which the cool-time test fills with textures of its
        // own.
        KtCoolTimeIcon::StaticExit();
        ControlsTest::TearDown();
    }
    // A 5 x 5 grid of 32-pixel cells at the host's (0, 0), that is (100, 50) on screen.
    KtItemWnd* Make(INT columns = 5, INT rows = 5, INT y = 0) {
        // The last constructor argument is the button-click mode, off here. The width leaves 15
        // pixels beside the cells for the slider, so five columns make a window 175 wide.
        return Place(ConstructObjectWith<KtItemWnd>(columns, rows, 0, 32, 32, 0, 0, 0, 0, 0), "Bag", 0, y,
                     (FLOAT)(columns * 32 + 15), (FLOAT)(rows * 32));
    }
    // The ids and names start again at 500 and "Acorn 0" on each call, so a second Fill on the
    // same grid adds duplicates, which the grid keeps as items of their own.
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
    // Goes through the root with screen coordinates, so the window is found as for real input.
    // Tests that call a grid's handler directly skip that step.
    void Send(UINT msg, WPARAM wParam, INT x, INT y) { Root->DispatchWndMsg(msg, wParam, MAKELPARAM(x, y)); }
    // Counts over the whole log since the world was made, so the number only grows during a test.
    // The sound's name is compared with its case.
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
    // Seven items in rows of five need a second, partly filled row.
    EXPECT_EQ(grid->GetTotalRows(), 2);
    EXPECT_EQ(grid->GetFirstRow(), 0);
    // The slider exists from the start and is only hidden while the rows fit.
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
    // Thirty items make 6 rows with 5 visible, so the first row can be 1 at most. The old position
    // 3 is pulled back as the rows go.
    EXPECT_EQ(grid->GetFirstRow(), 1);

    // SetRow and SetCol paint with the new numbers at once; the range waits.
    grid->SetCol(10);
    EXPECT_EQ(grid->GetTotalRows(), 6);
    grid->UpdateScrollBar();
    // 30 items in 10 columns make 3 rows, but only once UpdateScrollBar has counted again.
    EXPECT_EQ(grid->GetTotalRows(), 3);
    // The grid divides by the column count: 0 is refused.
    grid->SetCol(0);
    EXPECT_EQ(grid->GetCol(), 10);
    grid->UpdateScrollBar();
    EXPECT_EQ(grid->GetTotalRows(), 3);
}

// Counts the painted tiles of a texture in a paint's text.
size_t CountOf(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// A script's row or column count beyond the grid's limits (64 rows, 64 columns, 512 cells) is
// refused with a line; the grid keeps its numbers and paints its real cells, one background
// tile each.
TEST_F(ItemWndTest, ARowOrColumnCountBeyondTheLimitsIsRefusedAndTheGridPaintsItsRealCells) {
    UTexture::Declare(u"Grid.Cell.Back", 32, 32);
    KtItemWnd* grid = Make(5, 2);
    grid->SetBackgroundTexture(u"Grid.Cell.Back", 32, 32);
    EXPECT_EQ(CountOf(Paint(), "tex=Grid.Cell.Back"), 10u);
    struct Case {
        bool Rows;
        INT Count;
        const char* Line;
    } cases[] = {
        {true, 100000000, "ItemWindow Bag: 100000000 rows of 5 columns are outside the grid's limits (64 rows, 512 cells); unchanged"},
        {true, -1, "ItemWindow Bag: -1 rows of 5 columns are outside the grid's limits (64 rows, 512 cells); unchanged"},
        {true, 64 * 2, "ItemWindow Bag: 128 rows of 5 columns are outside the grid's limits (64 rows, 512 cells); unchanged"},
        {false, 1000000, "ItemWindow Bag: 1000000 columns of 2 rows are outside the grid's limits (64 columns, 512 cells); unchanged"},
        {false, 2147483647, "ItemWindow Bag: 2147483647 columns of 2 rows are outside the grid's limits (64 columns, 512 cells); unchanged"},
    };
    for (const Case& c : cases) {
        // The refused count is part of the line, so each case has a text of its own and the count
        // of 1 isn't disturbed by the cases before it.
        Log->ExpectLine(FString::FromUtf8(c.Line));
        if (c.Rows) grid->SetRow(c.Count);
        else grid->SetCol(c.Count);
        EXPECT_EQ(Log->Count(FString::FromUtf8(c.Line)), 1) << c.Line;
        EXPECT_EQ(grid->GetRow(), 2) << c.Line;
        EXPECT_EQ(grid->GetCol(), 5) << c.Line;
        EXPECT_EQ(CountOf(Paint(), "tex=Grid.Cell.Back"), 10u) << c.Line;
    }
    // Within the limits the grid takes them: 8 by 64 is 512 cells.
    grid->SetRow(64);
    grid->SetCol(8);
    EXPECT_EQ(grid->GetRow(), 64);
    EXPECT_EQ(grid->GetCol(), 8);
    EXPECT_EQ(CountOf(Paint(), "tex=Grid.Cell.Back"), 512u);
}

TEST_F(ItemWndTest, TheHitTestGivesTheFarEdgeToTheLastCell) {
    KtItemWnd* grid = Make();
    // Cell 0 covers x 100 to 131. The grid ends at 100 + 5 x 32 = 260, and that pixel still counts
    // for the last column; 261 is outside. (164, 82) is column 2 of row 1, so 5 + 2 = 7. The grid
    // is empty: the answer is a cell, whether or not an item lies there.
    struct Case {
        INT X, Y, Index;
    } cases[] = {{100, 50, 0}, {131, 50, 0}, {132, 50, 1}, {260, 50, 4}, {261, 50, -1}, {99, 50, -1},
                 {100, 210, 20}, {100, 211, -1}, {164, 82, 7}};
    for (const Case& c : cases) EXPECT_EQ(grid->GetIndexAt(c.X, c.Y, 0, 0), c.Index) << c.X << "," << c.Y;
    // With a cell size of 0 there is nothing to divide by, so the hit test has to answer before it
    // calculates a column.
    KtItemWnd* flat = Place(ConstructObjectWith<KtItemWnd>(5, 5, 0, 0, 0, 0, 0, 0, 0, 0), "Flat", 0, 0, 10, 10);
    EXPECT_EQ(flat->GetIndexAt(100, 50, 0, 0), -1);  // no pitch: no cells
}

TEST_F(ItemWndTest, PressesSelectItemsAndRaiseTheItemEvents) {
    KtItemWnd* grid = Make();
    Fill(grid, 7);
    TakeEvents();
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 140, 60);  // item 1
    Send(WM_LBUTTONUP, 0, 140, 60);
    // This is the index of the selected item, not a number of items.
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
    // The right button's handlers get no position here. The double click reports the selected
    // item, 1, while the release below reports the hovered one, 0.
    grid->OnRButtonDblClick(0, 0);
    EXPECT_NE(TakeEvents().find("OnRDBClickItem(\"Bag\", 1)"), std::string::npos);  // the selected one
    grid->OnRButtonUp(0, 0);
    EXPECT_NE(TakeEvents().find("OnRClickItem(\"Bag\", 0)"), std::string::npos);

    FItemInfo info;
    EXPECT_EQ(grid->GetSelectedItem(info), 1);
    EXPECT_EQ(info.Name, FString(u"Acorn 1"));
    // Swapping an item with itself or with an index at the item count is refused with 0 and moves
    // nothing.
    EXPECT_EQ(grid->SwapItems(0, 0), 0);
    EXPECT_EQ(grid->SwapItems(0, 7), 0);
    EXPECT_EQ(grid->SwapItems(0, 6), 1);
    EXPECT_EQ(FString(grid->GetItemAt(0)->Name), FString(u"Acorn 6"));
    EXPECT_EQ(grid->DeleteItem(7), 0);
    EXPECT_EQ(grid->GetItemAt(-1), nullptr);
}

TEST_F(ItemWndTest, AltSplitsAStackIntoACountedDrag) {
    struct Case {
        // Alt starts a counted drag only when there is something to split: a stack of 5 gives
        // DDS_Item with AllItemCount 5, while a single item is dragged as a shortcut even with Alt
        // held.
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
        // The drag begins with this move of a few pixels, still inside the pressed cell; the press
        // alone doesn't start it.
        Send(WM_MOUSEMOVE, MK_LBUTTON, 114, 62 + y);
        KtItem* dragged = nullptr;
        KtWnd* source = nullptr;
        EXPECT_EQ(Console->GetDragDropState(&dragged, &source), c.State) << c.ItemNum << " " << c.Alt;
        // An ASSERT, because the following lines read through the pointer.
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
        // The amount was placed in the item's own tooltip. The release has to take it out again,
        // or it would stay with the item after the drag.
        EXPECT_EQ(grid->GetItemAt(0)->GetTooltipInfo().GetItems().Num(), 0);
        Win32SetKeyDown(VK_MENU, FALSE);
        // Each case gets a new grid below the last one. Two rows are 64 pixels high, so a step of
        // 70 keeps them apart and the press reaches the new grid.
        y += 70;
    }
}

TEST_F(ItemWndTest, TheWheelScrollsByWholeRows) {
    KtItemWnd* grid = Make();
    Fill(grid, 50);  // 10 rows, 5 visible
    // One row for each 120 of the delta, a positive delta scrolling up: 3 with 240 gives 1. The
    // position stays between 0 and 10 - 5 = 5, so 4 with -240 stops at 5. Half a step of 60 moves
    // nothing.
    struct Case {
        INT Start;
        SHORT Delta;
        INT Expected;
    } cases[] = {{3, 240, 1}, {2, 240, 0}, {1, 120, 0}, {0, -120, 1}, {4, -240, 5}, {5, -120, 5}, {2, -60, 2},
                 {5, 60, 5}};
    for (const Case& c : cases) {
        while (grid->GetFirstRow() > c.Start) grid->OnUpBtnClick();
        while (grid->GetFirstRow() < c.Start) grid->OnDownBtnClick();
        // The delta travels in the high word as a signed 16-bit number; the cast to WORD keeps the
        // bits of a negative one.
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
    // Must come before Fill, as the items are registered with the manager while they are added.
    grid->UseCoolTime(1);
    Fill(grid, 2);
    KtCooltimeManager* manager = Console->GetCooltimeManager();
    ASSERT_EQ(manager->CoolTimeFindItem(500, 1, nullptr), 1);  // registered when added
    manager->CoolTimeStart(500, 1, 60, 15);
    std::string tiles = Paint();
    // 45 of 60 seconds have passed, so the overlay shows frame 270.
    EXPECT_NE(tiles.find("tex=Qx_SkillTime.Rotation_Type.cooltime270 "), std::string::npos) << tiles;
    appSetFakeSeconds(515.3);  // 0.3 s after the end
    // This paint is the first to notice the end. It draws no rotation any more and starts the end
    // effect at 515.3.
    tiles = Paint();
    EXPECT_EQ(tiles.find("Rotation_Type"), std::string::npos) << tiles;
    appSetFakeSeconds(515.35);
    tiles = Paint();
    // 0.05 seconds into the half second is 0.9 of a frame, so still the first texture, which is
    // numbered 1.
    EXPECT_NE(tiles.find("tex=Qx_SkillTime.CooltimeEnd.CooltimeEnd001"), std::string::npos) << tiles;
    EXPECT_NE(tiles.find("color=FF008080"), std::string::npos) << tiles;
    appSetFakeSeconds(515.5);
    Paint();
    // Several paints have fallen into the end effect by now, yet the sound was played once.
    EXPECT_EQ(SoundCount("itemSound.cooltime_end"), 1);
    // 0.7 seconds after the effect began, so it is over, and painting again brings back neither
    // the effect nor the sound.
    appSetFakeSeconds(516.0);
    tiles = Paint();
    EXPECT_EQ(tiles.find("CooltimeEnd"), std::string::npos) << tiles;
    EXPECT_EQ(SoundCount("itemSound.cooltime_end"), 1);
}

// The texture names of the canvas calls of a paint pass, in order in lower case (the scroll parts,
// drawn with the black fallback, left out).
std::vector<std::string> Textures(const std::string& pass) {
    std::vector<std::string> names;
    for (size_t at = pass.find("tex="); at != std::string::npos; at = pass.find("tex=", at + 4)) {
        // A name ends at a blank or a semicolon. Without either the length is larger than the rest
        // of the text, and substr takes all of it.
        std::string name = pass.substr(at + 4, pass.find_first_of(" ;", at + 4) - at - 4);
        // The cast matters because tolower is undefined for a negative char.
        for (char& ch : name) ch = (char)std::tolower((unsigned char)ch);  // texture names ignore case
        if (name != "default.blacktexture") names.push_back(name);
    }
    return names;
}

// The grid's own textures, loaded at creation.
void DeclareGridTextures() {
    for (const TCHAR* name : {u"qxui.kwindow.item_click", u"Default.ChatBack", u"Qx_SkillTime.ToggleEffect.ToggleEffect001",
                              u"qxui_tz3.InventoryWnd.Inventory_OutLine", u"qxui_tz3.InventoryWnd.Inventory_OutLine_down"})
        UTexture::Declare(name, 32, 32);
}

// The stop is the first row whose top reaches (cell height + 1) x rows: a one-row grid draws one
// row, a taller one may start a row that the window's clip cuts.
TEST_F(ItemWndTest, PaintStopsAtTheFirstRowBelowTheVisibleRows) {
    // With two rows the stop is 33 x 2 = 66. Twelve items have row tops at 0, 32 and 64, so the
    // third row is still painted: 12 icons. An offset of 40 puts the tops at 40 and 72, and the
    // second is past the stop: 5 icons.
    struct Case {
        INT Columns, Rows, Items, OffsetY, Icons;
    } cases[] = {{5, 1, 10, 0, 5}, {5, 2, 12, 0, 12}, {5, 2, 10, 20, 10}, {5, 2, 10, 40, 5}, {4, 3, 7, 0, 7}};
    for (const Case& c : cases) {
        KtItemWnd* grid = Make(c.Columns, c.Rows);
        grid->SetOffset(0, c.OffsetY);
        Fill(grid, c.Items);
        INT icons = 0;
        for (const std::string& name : Textures(Paint()))
            if (name == "icons.acorn") ++icons;
        EXPECT_EQ(icons, c.Icons) << c.Columns << "x" << c.Rows << " offset " << c.OffsetY;
        // All the grids lie at the same place under one root. Hiding this one keeps its icons out
        // of the next case's count.
        grid->HideWindow();
    }
}

TEST_F(ItemWndTest, EachCellDrawsItsLayersInOrder) {
    UTexture::Declare(u"Marks.Fore", 32, 32);
    DeclareGridTextures();
    Console->CreateManagers();  // the data store holds the active buffs
    FGameDataBuilder(*GQxGameData).Skill(730, 1, u"Frost Ward", u"Icons.Frost");
    GQxGameData->Skills.Find(FQxGameData::MakeKey(730, 1))->OperateType = 3;  // a toggle skill
    KtItemWnd* grid = Make(5, 1);
    KtItemInfo info;
    info.ClassID = 730;
    info.Level = 1;
    info.ItemSubType = KtItemWnd::SUBTYPE_Skill;
    info.ItemNum = 12;
    info.ShowCount = 1;
    info.Disabled = 1;
    info.Lock = 1;
    KtCopyItemText(info.IconName, u"Icons.Frost");
    KtCopyItemText(info.ForeTexture, u"Marks.Fore");
    grid->AddItem(info);
    // The click leaves the item selected after the release, which brings the item_click layer into
    // both lists.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 110, 60);
    Send(WM_LBUTTONUP, 0, 110, 60);

    struct Case {
        BOOL ToggleOn;
        std::vector<std::string> Layers;
    } cases[] = {
        {FALSE, {"icons.frost", "qxui.kwindow.item_click", "default.chatback", "default.chatback", "marks.fore"}},
        {TRUE,
         {"icons.frost", "qxui.kwindow.item_click", "default.chatback", "qx_skilltime.toggleeffect.toggleeffect001",
          "default.chatback", "marks.fore"}},
    };
    // The case without the buff has to run first, as the buff stays in the data store for the rest
    // of the test.
    for (const Case& c : cases) {
        if (c.ToggleOn) {
            // The grid finds the active skill by its class id, so the buff needs nothing but 730.
            // Once handed over, it isn't deleted by the test.
            KtItem* buff = ConstructObject<KtItem>();
            buff->ClassID = 730;
            Console->GetDataManager()->BuffAddList(buff);
        }
        // The buff adds exactly one layer, the toggle effect, between the two default.chatback
        // layers; the others keep their order.
        EXPECT_EQ(Textures(Paint()), c.Layers) << c.ToggleOn;
        // The count sits at the cell's top-left corner in red, after the disabled mark.
        const std::string texts = Paint(CANVAS_Text);
        EXPECT_NE(texts.find("\"12\""), std::string::npos) << texts;
        EXPECT_NE(texts.find("FFFF0000"), std::string::npos) << texts;
    }
}

TEST_F(ItemWndTest, ButtonClickModeDrawsOutlinesAndDropsTheSelectionAtRelease) {
    // Has to come before the grid is made, since the grid looks up its textures at creation.
    DeclareGridTextures();
    // The last argument switches the button-click mode on.
    KtItemWnd* grid = Place(ConstructObjectWith<KtItemWnd>(5, 1, 0, 32, 32, 0, 0, 0, 0, 1), "Pads", 0, 0, 175, 32);
    Fill(grid, 2);
    EXPECT_EQ(Textures(Paint()), (std::vector<std::string>{"icons.acorn", "qxui_tz3.inventorywnd.inventory_outline",
                                                            "icons.acorn", "qxui_tz3.inventorywnd.inventory_outline"}));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 140, 60);  // item 1
    EXPECT_TRUE(grid->GetItemAt(1)->IsSelected());
    // Each item paints its icon and then its outline, so place 3 is the outline of item 1.
    EXPECT_EQ(Textures(Paint())[3], "qxui_tz3.inventorywnd.inventory_outline_down");
    Send(WM_LBUTTONUP, 0, 140, 60);
    EXPECT_NE(TakeEvents().find("OnClickItem(\"Pads\", 1)"), std::string::npos);
    EXPECT_FALSE(grid->GetItemAt(1)->IsSelected());
    EXPECT_EQ(grid->GetSelectedNum(), 1);  // the index stays, only the marks go
    EXPECT_EQ(Textures(Paint())[3], "qxui_tz3.inventorywnd.inventory_outline");
}

TEST_F(ItemWndTest, AReleaseWhileASkillWaitsForItsTargetOnlyEndsTheWait) {
    World->SpawnPlayerPawn(7);
    APawn* pawn = Console->GetPlayerPawn();
    ASSERT_NE(pawn, nullptr);
    KtItemWnd* grid = Make();
    Fill(grid, 2);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, 110, 60);
    TakeEvents();
    // Set between press and release, so the release finds a pressed grid and a waiting skill at
    // once. It then only puts the state back to 0.
    pawn->ActionState = 6;
    Send(WM_LBUTTONUP, 0, 110, 60);
    EXPECT_EQ(pawn->ActionState, 0);
    EXPECT_EQ(TakeEvents().find("OnClickItem"), std::string::npos);
    EXPECT_TRUE(grid->IsMouseDown());  // the press's flags outlive the ignored release
    // The flags kept from the press let this second release complete the click that the first one
    // didn't report.
    Send(WM_LBUTTONUP, 0, 110, 60);
    EXPECT_NE(TakeEvents().find("OnClickItem(\"Bag\", 0)"), std::string::npos);
    EXPECT_FALSE(grid->IsMouseDown());
}

TEST_F(ItemWndTest, SetItemClearAndDeleteCancelTheDragOfTheirItem) {
    KtItemWnd* grid = Make();
    Fill(grid, 3);
    // The steps share one grid and build on each other: replacing keeps three items, deleting the
    // last leaves two, and Clear empties the rest. Another order would break the indices and
    // counts.
    struct Case {
        const char* Step;
        INT Index;
    } cases[] = {{"SetItem", 1}, {"DeleteItem", 2}, {"Clear", 0}};
    for (const Case& c : cases) {
        // Each step starts with a drag of the very item it is about to remove, so that the console
        // isn't left pointing at it.
        Console->SetDragDropState(KConsoleWnd::DDS_ShortcutItem, grid->GetItemAt(c.Index), nullptr, grid);
        const std::string step = c.Step;
        if (step == "SetItem") {
            FItemInfo info;
            info.ClassID = 900;
            info.Name = u"Frost Shard";
            info.IconName = u"Icons.Frost";
            EXPECT_EQ(grid->SetItem(c.Index, info), 1);
            // An index equal to the item count is refused: SetItem replaces and never appends.
            EXPECT_EQ(grid->SetItem(3, info), 0);
            EXPECT_EQ(grid->SetItem(-1, info), 0);
            ASSERT_EQ(grid->GetItemNum(), 3);
            EXPECT_EQ(grid->GetItemAt(1)->ClassID, 900);
            EXPECT_EQ(FString(grid->GetItemAt(1)->Name), FString(u"Frost Shard"));
            EXPECT_EQ(Textures(Paint())[1], "icons.frost");
        } else if (step == "DeleteItem") {
            EXPECT_EQ(grid->DeleteItem(c.Index), 1);
            EXPECT_EQ(grid->GetItemNum(), 2);
            EXPECT_EQ(grid->GetSelectedIndex(), -1);
        } else {
            // Sets a hovered item first, so the -1 below shows that Clear resets it.
            grid->OnMouseMove(0, MAKELPARAM(110, 60));
            grid->Clear();
            EXPECT_EQ(grid->GetItemNum(), 0);
            EXPECT_EQ(grid->GetHoverIndex(), -1);
            EXPECT_EQ(grid->GetFirstRow(), 0);
            EXPECT_EQ(grid->GetTotalRows(), 0);
        }
        EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), KConsoleWnd::DDS_None) << c.Step;
    }
    // A drag of another window's item is left alone.
    Fill(grid, 2);
    KtItem* foreign = ConstructObject<KtItem>();
    Console->SetDragDropState(KConsoleWnd::DDS_ShortcutItem, foreign, nullptr, nullptr);
    grid->DeleteItem(0);
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), KConsoleWnd::DDS_ShortcutItem);
    // The drag ends before the item is deleted, so the console keeps no pointer to it.
    Console->SetDragDropState(KConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
    delete foreign;
}

TEST_F(ItemWndTest, ADoubleClickReportsTheHoveredItemOnAnEnabledGrid) {
    KtItemWnd* grid = Make();
    Fill(grid, 3);
    grid->OnMouseMove(0, MAKELPARAM(170, 60));  // item 2
    TakeEvents();
    grid->OnLButtonDblClick(0, MAKELPARAM(170, 60));
    const std::string events = TakeEvents();
    // The second search starts at the first event's position, so the one with the handle has to
    // come after the plain one.
    const size_t plain = events.find("OnDBClickItem(\"Bag\", 2)");
    ASSERT_NE(plain, std::string::npos) << events;
    EXPECT_NE(events.find("OnDBClickItemWithHandle(", plain), std::string::npos) << events;
    grid->SetEnable(0);
    // Item 2 is still hovered, so only the disabled state keeps the event away.
    grid->OnLButtonDblClick(0, MAKELPARAM(170, 60));
    EXPECT_EQ(TakeEvents().find("OnDBClickItem"), std::string::npos);
    grid->SetEnable(1);
    // (240 - 100) / 32 gives cell 4, beyond the three items.
    grid->OnMouseMove(0, MAKELPARAM(240, 60));  // an empty cell
    grid->OnLButtonDblClick(0, MAKELPARAM(240, 60));
    EXPECT_EQ(TakeEvents().find("OnDBClickItem"), std::string::npos);
}

}  // namespace
