// An item grid of the pawn viewer's catalogue: a right click (or double click) puts the item on
// the chosen character record, or takes it off, and dresses the player's pawn; it also shows the
// item's model names and, for accessories, their attachment values in the hair window. An item
// dragged out of the grid is dropped into the world.
#pragma once

#include "KtInvenItemWnd.h"

struct User;

class KWINDOW_API KtPawnView_InvenItemWnd : public KtInvenItemWnd {
    DECLARE_CLASS(KtPawnView_InvenItemWnd, KtInvenItemWnd, 0, KWindow)
public:
    KtPawnView_InvenItemWnd();

    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;

    // The displacement and wearing rules of the grid for an item of body slot s and class id c.
    static void WearItem(User& record, INT slot, INT classId);
};
