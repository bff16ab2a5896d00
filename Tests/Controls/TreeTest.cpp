// The tree of native owners: rows as high as their icon plus 4, clicks that select and toggle,
// collapsed children that cannot be hit, deleting items the tree still points at, the second
// root refused, and the tree control's scrolling that keeps the tree and its clip in step.
#include "ControlsWorld.h"

#include "KtSliderBar.h"
#include "KtTVItem.h"
#include "KtTree.h"
#include "KtTreeCtrl.h"

namespace {
class TreeTest : public ControlsTest {
protected:
    // A tree control "Tree" at (10, 10) of the host, 200 x 100.
    KtTreeCtrl* Ctrl() { return Place(ConstructObject<KtTreeCtrl>(), "Tree", 10, 10, 200, 100); }
    static KtTVItemInfo Info(const TCHAR* label, INT iconHeight = 15) {
        KtTVItemInfo info;
        info.SetLabel(label);
        info.m_rcIcon.width = 15.f;
        info.m_rcIcon.height = (FLOAT)iconHeight;
        info.m_rcLabel.width = 100.f;
        info.m_rcLabel.height = 15.f;
        return info;
    }
    // A press on the label of the item, at its place of the last paint.
    void PressOn(KtTree* tree, const KtTVItem* item, INT dy = 0) {
        const INT x = tree->GetRect().X() + item->m_rcLabel.X() + 5;
        const INT y = tree->GetRect().Y() + item->m_rcLabel.Y() + 5 + dy;
        tree->OnLButtonDown(MK_LBUTTON, MAKELPARAM(x, y));
    }
};
}  // namespace

TEST_F(TreeTest, RowsAreAsHighAsTheirIconPlus4AndAClickOnACollapsedLabelSelectsAndExpandsIt) {
    KtTreeCtrl* ctrl = Ctrl();
    KtTree* tree = ctrl->GetTree();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->GetControlID(), KtTreeCtrl::TreeID);
    EXPECT_EQ(tree->GetRect().width, 184.f);
    const KtTVItemInfo info = Info(u"Quests");
    KtTVItem* root = tree->InsertItem(&info, nullptr);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->m_nType, -1);
    EXPECT_EQ(FString(root->m_szLabel).ToUtf8(), "Quests");
    EXPECT_EQ(tree->InsertItem(&info, nullptr), nullptr);
    EXPECT_EQ(tree->InsertItem(nullptr, root), nullptr);
    const KtTVItemInfo a = Info(u"First"), b = Info(u"Second");
    KtTVItem* first = tree->InsertItem(&a, root);
    KtTVItem* second = tree->InsertItem(&b, root);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_pParent, root);
    EXPECT_EQ(KtTVItem::GetNextSibling(first), second);
    EXPECT_EQ(KtTVItem::GetNextItem(root), first);
    EXPECT_EQ(KtTVItem::GetNextSibling(second), nullptr);
    Paint();
    EXPECT_EQ(tree->GetTotalHeight(), 19);
    PressOn(tree, root);
    EXPECT_EQ(tree->GetSelectedItem(), root);
    EXPECT_TRUE(root->m_bSelected);
    EXPECT_TRUE(root->m_bExpanded);
    Paint();
    EXPECT_EQ(tree->GetTotalHeight(), 57);
    EXPECT_EQ(second->m_rcLabel.Y(), 38);
    // Children start at the button width plus 3.
    EXPECT_EQ(first->m_rcLabel.X(), 3);
    // Clicking again collapses and keeps the selection; where a child was drawn nothing is hit.
    PressOn(tree, root);
    EXPECT_FALSE(root->m_bExpanded);
    EXPECT_EQ(tree->GetSelectedItem(), root);
    PressOn(tree, second);
    EXPECT_EQ(tree->GetSelectedItem(), root);
    EXPECT_FALSE(second->m_bShown);
    // Another item's click moves the selection.
    PressOn(tree, root);
    Paint();
    PressOn(tree, first);
    EXPECT_EQ(tree->GetSelectedItem(), first);
    EXPECT_FALSE(root->m_bSelected);
}

TEST_F(TreeTest, ARootWithoutIconIs4HighAndCollapsingHidesOnlyTheDirectChildren) {
    KtTree* tree = Ctrl()->GetTree();
    const KtTVItemInfo flat = Info(u"Flat", 0);
    KtTVItem* root = tree->InsertItem(&flat, nullptr);
    Paint();
    EXPECT_EQ(tree->GetTotalHeight(), 4);
    const KtTVItemInfo info = Info(u"x");
    KtTVItem* child = tree->InsertItem(&info, root);
    KtTVItem* grandchild = tree->InsertItem(&info, child);
    root->Expand();
    child->Expand();
    root->Collapse();
    EXPECT_FALSE(child->m_bShown);
    EXPECT_TRUE(grandchild->m_bShown);
    root->Expand();
    EXPECT_TRUE(child->m_bShown);
}

TEST_F(TreeTest, DeletingAnItemForgetsASelectedOrHoveredDescendant) {
    KtTree* tree = Ctrl()->GetTree();
    const KtTVItemInfo info = Info(u"row");
    KtTVItem* root = tree->InsertItem(&info, nullptr);
    KtTVItem* group = tree->InsertItem(&info, root);
    KtTVItem* leaf = tree->InsertItem(&info, group);
    KtTVItem* other = tree->InsertItem(&info, root);
    root->Expand();
    group->Expand();
    Paint();
    PressOn(tree, leaf);
    ASSERT_EQ(tree->GetSelectedItem(), leaf);
    tree->OnMouseMove(0, MAKELPARAM(tree->GetRect().X() + leaf->m_rcLabel.X() + 5, tree->GetRect().Y() + leaf->m_rcLabel.Y() + 5));
    ASSERT_EQ(tree->GetHoverItem(), leaf);
    KtTVItem* doomed = group;
    tree->DeleteItem(doomed);
    EXPECT_EQ(tree->GetSelectedItem(), nullptr);
    EXPECT_EQ(tree->GetHoverItem(), nullptr);
    ASSERT_EQ(root->m_Children.Num(), 1);
    EXPECT_EQ(root->m_Children(0), other);
    // A paint and a click after it touch only live items.
    Paint();
    PressOn(tree, other);
    EXPECT_EQ(tree->GetSelectedItem(), other);
    // Deleting the root clears the tree and the caller's pointer.
    KtTVItem* top = tree->GetRoot();
    tree->DeleteItem(top);
    EXPECT_EQ(top, nullptr);
    EXPECT_EQ(tree->GetRoot(), nullptr);
    EXPECT_EQ(tree->GetSelectedItem(), nullptr);
    EXPECT_NE(tree->InsertItem(&info, nullptr), nullptr);
}

TEST_F(TreeTest, ScrollingMovesTheTreeAndItsClipOffsetInStep) {
    KtTreeCtrl* ctrl = Ctrl();
    KtTree* tree = ctrl->GetTree();
    const KtTVItemInfo info = Info(u"row");
    KtTVItem* root = tree->InsertItem(&info, nullptr);
    for (INT i = 0; i < 30; ++i) tree->InsertItem(&info, root);
    root->Expand();
    Paint();
    Paint();
    ASSERT_EQ(tree->GetTotalHeight(), 31 * 19);
    ASSERT_LT(ctrl->GetMinOffset(), -100);
    const INT top = ctrl->GetRect().Y();
    // The thumb at 7: exactly 7 down.
    ctrl->OnScrollMove(7);
    EXPECT_EQ(ctrl->GetScrollOffset(), -7);
    EXPECT_EQ(tree->GetRect().Y(), top - 7);
    EXPECT_EQ(tree->GetClipOffset(), 7);
    // The up arrow: back to 0, the tree 7 down again, its clip offset 7 less.
    ctrl->OnUpBtnClick();
    EXPECT_EQ(ctrl->GetScrollOffset(), 0);
    EXPECT_EQ(tree->GetRect().Y(), top);
    EXPECT_EQ(tree->GetClipOffset(), 0);
    ctrl->OnUpBtnClick();
    EXPECT_EQ(ctrl->GetScrollOffset(), 0);
    // The wheel at -240: six line steps down.
    ctrl->OnMouseWheel(MAKEWPARAM(0, (WORD)(SHORT)-240), 0);
    EXPECT_EQ(ctrl->GetScrollOffset(), -90);
    EXPECT_EQ(tree->GetRect().Y(), top - 90);
    EXPECT_EQ(tree->GetClipOffset(), 90);
    EXPECT_EQ(ctrl->GetSlider()->GetCurrentPos(), 90);
    ctrl->OnDownBtnClick();
    EXPECT_EQ(ctrl->GetScrollOffset(), -105);
    // Far down, the minimum holds.
    for (INT i = 0; i < 10; ++i) ctrl->OnMouseWheel(MAKEWPARAM(0, (WORD)(SHORT)-360), 0);
    EXPECT_EQ(ctrl->GetScrollOffset(), ctrl->GetMinOffset());
    // Clear shows the empty tree at the top again.
    ctrl->Clear();
    EXPECT_EQ(tree->GetRoot(), nullptr);
    EXPECT_EQ(tree->GetRect().Y(), top);
    EXPECT_EQ(tree->GetClipOffset(), 0);
    EXPECT_EQ(ctrl->GetScrollOffset(), 0);
    EXPECT_EQ(ctrl->GetMinOffset(), 0);
}
