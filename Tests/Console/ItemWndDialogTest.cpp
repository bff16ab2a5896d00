// The item grid's dialog: one opened from the grid closes at the grid's next press and when the
// grid is hidden; a dialog that another window owns stays.
#include "ConsoleScriptedTest.h"

#include "KtDialogBoxInfo.h"
#include "KtGaraDialogBox.h"
#include "KtItemInfo.h"
#include "KtItemWnd.h"
#include "KtProbeWnd.h"

namespace {

class ItemWndDialogTest : public ConsoleScriptedTest {
protected:
    KtItemWnd* MakeGrid(const char* name, INT y) {
        KtItemWnd* grid = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtItemWnd>(5, 1, 0, 32, 32, 0, 0, 0, 0, 0), name,
                                                   100, y, 175.f, 32.f, KWS_VISIBLE, Console->GetRootWnd());
        KtItemInfo info;
        info.ClassID = 57;
        info.ItemNum = 1;
        grid->AddItem(info);
        return grid;
    }
    KtDialogBoxInfo Question(KtWnd* owner) {
        KtDialogBoxInfo info;
        info.Kind = 31;
        info.FirstBox = 1;
        info.SetMessage(u"Drop the acorn?");
        info.Owner = owner->GetHandle();
        return info;
    }
};

TEST_F(ItemWndDialogTest, TheDialogClosesAtTheNextPressAndWithItsGrid) {
    KtGaraDialogBox* box = Console->GetSystemDialogBox(1);
    ASSERT_NE(box, nullptr);
    KtItemWnd* grid = MakeGrid("Bag", 100);
    EXPECT_EQ(grid->PopItemDlg(Question(grid)), 1);
    EXPECT_EQ(grid->HasItemDialog(), 1);
    EXPECT_TRUE(box->IsShowWindow(0));
    grid->SetFocus();
    grid->OnLButtonDown(MK_LBUTTON, MAKELPARAM(110, 110));
    grid->OnLButtonUp(0, MAKELPARAM(110, 110));
    EXPECT_FALSE(box->IsShowWindow(0));
    EXPECT_EQ(grid->HasItemDialog(), 0);
    EXPECT_EQ(grid->UnpopItemDlg(), 0);  // nothing is shown any more

    grid->PopItemDlg(Question(grid));
    ASSERT_TRUE(box->IsShowWindow(0));
    grid->HideWindow();
    EXPECT_FALSE(box->IsShowWindow(0));

    // Hiding a grid leaves a dialog that another window owns.
    KtItemWnd* other = MakeGrid("Chest", 200);
    other->PopItemDlg(Question(grid));
    other->HideWindow();
    EXPECT_TRUE(box->IsShowWindow(0));
}

}  // namespace
