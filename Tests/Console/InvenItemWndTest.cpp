// The inventory grid: its item limit, removal by server id and adena sum; use by right press
// and double click (the recipe and confirmation dialogs, the use request, the end of a skill's
// target choice); reordering by a drag within the grid and handing an item to a quick slot.
#include "ConsoleScriptedTest.h"

#include "AActor.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KtGaraDialogBox.h"
#include "KtInvenItemWnd.h"
#include "KtItem.h"
#include "KtItemInfo.h"
#include "KtProbeWnd.h"
#include "KtShortcutItemWnd.h"

#include <string>
#include <vector>

namespace {

class InvenItemWndTest : public ConsoleScriptedTest {
protected:
    // A 6 x 4 grid of 32-pixel icons with gaps 5 and 3 at (100, 100).
    KtInvenItemWnd* MakeGrid() {
        return KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtInvenItemWnd>(6, 4, 32, 5, 3), "Bag", 100, 100, 236.f,
                                        139.f, KWS_VISIBLE | KWS_TOOLTIP, Console->GetRootWnd());
    }
    static KtItemInfo Item(INT serverID, INT classID, INT count = 1) {
        KtItemInfo info;
        info.ServerID = serverID;
        info.ClassID = classID;
        info.ItemNum = count;
        return info;
    }
    static std::vector<INT> ServerIDs(KtInvenItemWnd* grid) {
        std::vector<INT> out;
        for (INT i = 0; i < grid->GetItemNum(); ++i) out.push_back(grid->GetItemAt(i)->ServerID);
        return out;
    }
    // The screen point inside cell i of the grid (first row visible).
    static LPARAM Cell(INT i) { return MAKELPARAM(100 + 1 + (i % 6) * 37 + 5, 100 + 1 + (i / 6) * 35 + 5); }
};

TEST_F(InvenItemWndTest, TheItemLimitServerIDsAndTheAdenaSum) {
    KtInvenItemWnd* grid = MakeGrid();
    KtItemInfo first = Item(11, 57, 1200);
    EXPECT_EQ(grid->AddItem(first), 0);  // the owner has not raised the limit
    EXPECT_EQ(grid->GetItemNum(), 0);
    grid->SetItemLimit(3);
    for (KtItemInfo info : {Item(11, 57, 1200), Item(12, 301), Item(13, 57, 34)}) EXPECT_EQ(grid->AddItem(info), 1);
    KtItemInfo fourth = Item(14, 302);
    EXPECT_EQ(grid->AddItem(fourth), 0);
    EXPECT_EQ(grid->GetAdenaCount(), 1234);
    EXPECT_EQ(grid->DeleteItem(13), 1);
    EXPECT_EQ(grid->DeleteItem(13), 0);
    EXPECT_EQ(ServerIDs(grid), (std::vector<INT>{11, 12}));
    EXPECT_EQ(grid->GetAdenaCount(), 1200);
}

TEST_F(InvenItemWndTest, ADragWithinTheGridReordersItsItems) {
    struct Case {
        INT From, To;
        std::vector<INT> Order;
    } cases[] = {
        {0, 2, {2, 3, 1, 4}},  // onto an item: the others shift
        {3, 1, {1, 4, 2, 3}},
        {1, 9, {1, 3, 4, 2}},  // onto an empty cell past the last item: to the end
        {2, 2, {1, 2, 3, 4}},  // onto its own cell: nothing
    };
    for (const Case& c : cases) {
        KtInvenItemWnd* grid = MakeGrid();
        grid->SetItemLimit(10);
        for (INT id = 1; id <= 4; ++id) {
            KtItemInfo info = Item(id, 300 + id);
            grid->AddItem(info);
        }
        grid->SetFocus();
        grid->OnLButtonDown(MK_LBUTTON, Cell(c.From));
        ASSERT_TRUE(grid->IsMouseDown());
        grid->OnLButtonUp(0, Cell(c.To));
        EXPECT_EQ(ServerIDs(grid), c.Order) << c.From << " -> " << c.To;
        EXPECT_FALSE(grid->IsMouseDown());
        grid->HideWindow();
    }
}

TEST_F(InvenItemWndTest, UsingAnItemAsksTheServerOrOpensItsDialog) {
    FGameDataBuilder(*GQxGameData).SystemMsg(798, u"Learn the recipe $s1?").SystemMsg(1500, u"Really drink it?");
    KtInvenItemWnd* grid = MakeGrid();
    grid->SetItemLimit(10);
    KtItemInfo plain = Item(21, 301), recipe = Item(22, 302), confirm = Item(23, 303);
    KtCopyItemText(recipe.Name, u"Lamp Oil Recipe");
    recipe.Recipe = 1;
    confirm.PopMsgNum = 1500;
    for (KtItemInfo* info : {&plain, &recipe, &confirm}) grid->AddItem(*info);
    KtGaraDialogBox* box = Console->GetSystemDialogBox(1);
    ASSERT_NE(box, nullptr);
    TakeSent();

    grid->OnRButtonDown(0, Cell(0));
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"RequestUseItem((21, 0))"}));
    EXPECT_FALSE(box->IsShowWindow(0));
    grid->OnRButtonDown(0, Cell(1));
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(box->IsShowWindow(0));
    box->HideWindow();
    grid->OnLButtonDblClick(0, Cell(2));
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(box->IsShowWindow(0));
    EXPECT_EQ(grid->IsDoubleClicked(), 1);
    box->HideWindow();

    // The release after a double click does nothing else.
    grid->OnLButtonUp(0, Cell(5));
    EXPECT_EQ(grid->IsDoubleClicked(), 0);
    EXPECT_EQ(ServerIDs(grid), (std::vector<INT>{21, 22, 23}));

    // While the pawn waits for a skill's target, a right press only ends the wait.
    World->SpawnPlayerPawn(5);
    APawn* pawn = Console->GetPlayerPawn();
    ASSERT_NE(pawn, nullptr);
    pawn->ActionState = 6;
    grid->OnRButtonDown(0, Cell(0));
    EXPECT_EQ(pawn->ActionState, 0);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(InvenItemWndTest, ReleasedOverAQuickSlotTheItemIsRegisteredThere) {
    KtInvenItemWnd* grid = MakeGrid();
    grid->SetItemLimit(10);
    KtItemInfo info = Item(31, 301);
    grid->AddItem(info);
    KtShortcutItemWnd* slot = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtShortcutItemWnd>(), "Slot", 400, 300, 34.f,
                                                       34.f, KWS_VISIBLE, Console->GetRootWnd());
    slot->SetItem(14);  // an empty slot keeps its index
    TakeSent();
    grid->SetFocus();
    grid->OnLButtonDown(MK_LBUTTON, Cell(0));
    grid->OnLButtonUp(0, MAKELPARAM(410, 310));
    const std::vector<std::string> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("RequestShortCutReg"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("1, 14, 31, 1"), std::string::npos) << sent[0];
    EXPECT_EQ(grid->GetSelectedIndex(), -1);
}

}  // namespace
