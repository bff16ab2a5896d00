/*
 * Turns clicks on item icons into changes of the equipment held in the viewer's character record
 * 0, then has that record dress its pawn again. A double click is handed to the right-click
 * handler, so both take one path: find the cell, select its item, toggle it in the record, refresh
 * the pawn.
 */
#include "KtNpcView_InvenItemWnd.h"

#include "KtItem.h"
#include "KtNpcViewerWnd.h"
#include "KtViewerWorld.h"
#include "User.h"

IMPLEMENT_CLASS(KtNpcView_InvenItemWnd)

namespace {
constexpr INT GRightHand = 7, GLeftHand = 8, GBothHands = 14;
}  // namespace

KtNpcView_InvenItemWnd::KtNpcView_InvenItemWnd()
    : KtNpcView_InvenItemWnd(KtNpcViewerWnd::GridColumns, KtNpcViewerWnd::GridRows, KtNpcViewerWnd::ItemSize) {}

// The inventory grid with the viewer's gaps between the icons.
KtNpcView_InvenItemWnd::KtNpcView_InvenItemWnd(INT columns, INT rows, INT itemSize)
    : KtInvenItemWnd(columns, rows, itemSize, GapX, GapY) {
    SetTooltipType(FString(u"Inventory"));
}

// KtItemWnd's dispatch is called directly, past the parent class KtInvenItemWnd. The double click
// is looked at only when that dispatch leaves the message unhandled.
INT KtNpcView_InvenItemWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtItemWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == WM_LBUTTONDBLCLK) return OnLButtonDblClick(wParam, lParam) != 0;
    return 0;
}

INT KtNpcView_InvenItemWnd::OnMouseMove(WPARAM, LPARAM lParam) {
    SetHoverIndex(GetIndexAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 0, 0));
    return 1;
}

INT KtNpcView_InvenItemWnd::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) {
    OnRButtonDown(wParam, lParam);
    return 1;
}

// With 100 in slot 7 and 200 in slot 8, wearing 300 in slot 14 zeroes both hands and stores 300.
// Wearing 300 again sets slot 14 to 0, and the hands stay empty.
void KtNpcView_InvenItemWnd::WearItem(User& record, INT slot, INT classId) {
    if (slot < 0 || slot >= User::EquipSlotCount) return;
    if (slot == GBothHands) record.Equipment[GRightHand] = record.Equipment[GLeftHand] = 0;
    if (slot == GRightHand || slot == GLeftHand) record.Equipment[GBothHands] = 0;
    record.Equipment[slot] = record.Equipment[slot] == classId ? 0 : classId;
}

INT KtNpcView_InvenItemWnd::OnRButtonDown(WPARAM, LPARAM lParam) {
    guard(KtNpcView_InvenItemWnd::OnRButtonDown);
    KtNpcViewerWnd* viewer = KtNpcViewerWnd::Get();
    User* viewed = viewer ? viewer->GetRecord(0) : nullptr;
    APawn* pawn = viewed ? KtViewerWorld::Alive(viewed->Pawn) : nullptr;
    // Only an NPC pawn is dressed: none before the first NPC, none for a mesh pawn.
    if (!pawn || pawn->NpcId == 0) return 1;
    const INT index = GetIndexAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 0, 0);
    // The index is passed on before it is checked, so a click that hits no item still reaches
    // SetSelectedIndex but leaves the equipment alone.
    SetSelectedIndex(index);
    KtItem* item = index >= 0 && index < GetItemNum() ? GetItemAt(index) : nullptr;
    if (!item) return 1;
    ClearSelect();
    item->SetSelected();
    WearItem(*viewed, item->SlotBitType, item->ClassID);
    viewed->SetPawnResource();
    return 1;
    unguard;
}
