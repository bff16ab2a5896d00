// An item grid of the NPC viewer: a right click or a double click on an icon puts the item on
// the NPC pawn the player has turned into (character record 0 of the viewer) or takes it off
// again. Items cannot be dragged out of it.
#pragma once

#include "KtInvenItemWnd.h"

struct User;

class KWINDOW_API KtNpcView_InvenItemWnd : public KtInvenItemWnd {
    DECLARE_CLASS(KtNpcView_InvenItemWnd, KtInvenItemWnd, 0, KWindow)
public:
    enum : INT { GapX = 5, GapY = 3 };

    KtNpcView_InvenItemWnd();
    KtNpcView_InvenItemWnd(INT columns, INT rows, INT itemSize);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    // Releasing the left button does nothing (no drag, no use).
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override { return 0; }
    INT OnRButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;

    // The wearing rules for an item of body slot s and class id c: a two-handed weapon takes the
    // one-handed ones off, a one-handed one the two-handed; the slot then toggles the item. A slot
    // outside the record's slots changes nothing.
    static void WearItem(User& record, INT slot, INT classId);
};
