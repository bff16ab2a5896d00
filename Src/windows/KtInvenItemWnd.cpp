/*
 * Shows the inventory's item grid and turns clicks and drags on it into requests to the server or
 * into dialogs. Items are addressed by server id, and FindServerItem maps an id to a grid index
 * through a map of remembered places that it checks before use. A drag spans several methods: the
 * selected index names the dragged item, OnMouseMove shows its icon at the cursor, and OnLButtonUp
 * decides by the place of release. Using an item goes through UseItemAt for both the right click
 * and the double click.
 */
#include "KtInvenItemWnd.h"

#include "AActor.h"
#include "KConsoleWnd.h"
#include "FQxGameData.h"
#include "KModuleState.h"
#include "KtButton.h"
#include "KtDataManager.h"
#include "KtDialogBoxInfo.h"
#include "KtEquipItemWnd.h"
#include "KtGDevice.h"
#include "KtInventoryWnd.h"
#include "KtItem.h"
#include "KtShortcutItemWnd.h"
#include "KtWndHandle.h"
#include "QxParamStack.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtInvenItemWnd)

namespace {
// Looked up at each use and possibly null, so callers test it before use.
KConsoleWnd* Console() { return KModule().Console; }
enum : INT { PendingTarget = 6 };
enum : INT { DIALOG_Drop = 4, DIALOG_GivePet = 54, MSG_DropAmount = 71, MSG_GivePet = 72, MSG_Drop = 400, MSG_DropWhole = 651 };

// A pawn that waits for a skill's target takes the click as the end of that wait.
UBOOL EndsSkillTargeting() {
    KConsoleWnd* console = Console();
    APawn* pawn = console ? console->GetPlayerPawn() : nullptr;
    if (!pawn || pawn->ActionState != PendingTarget) return 0;
    pawn->ActionState = 0;
    return 1;
}
}  // namespace

KtInvenItemWnd::KtInvenItemWnd() {}

KtInvenItemWnd::KtInvenItemWnd(INT columns, INT rows, INT iconSize, INT gapX, INT gapY)
    : KtItemWnd(columns, rows, 0, iconSize, gapX, gapY) {
    // OnPaint tests each outline by itself, so a texture that did not load only leaves out its own
    // part of the frame.
    m_pOutlineDown = KtObject::LoadTexture(u"qxui_tz3.InventoryWnd.Inventory_OutLine_down", 1);
    m_pOutline = KtObject::LoadTexture(u"qxui_tz3.InventoryWnd.Inventory_OutLine", 1);
}

// The double click is looked at only if the base class has not handled the message.
INT KtInvenItemWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtItemWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == WM_LBUTTONDBLCLK) return OnLButtonDblClick(wParam, lParam) != 0;
    return 0;
}

INT KtInvenItemWnd::AddItem(KtItemInfo& info) {
    // A full grid refuses the item before its icon is loaded. The caller's info is changed
    // otherwise, since the icon is loaded into it before the item is built from it.
    if (m_nItemLimit <= GetItemNum()) return 0;
    info.LoadIconTex(1);
    // The count before adding is also the index of an item added at the end. Comparing it with the
    // count afterwards keeps an add that did not grow the grid out of the map.
    const INT before = GetItemNum();
    KtItemWnd::AddItem(ConstructObjectWith<KtItem>(info));
    // The new item's place is noted as found, unless an item before it has the same id.
    if (GetItemNum() > before) {
        KeepServerIndexBounded();
        m_ServerIndex.try_emplace(info.ServerID, before);
    }
    UpdateScrollBar();
    return 1;
}

// Ids that have left the grid may linger in the map, so it is emptied once it grows too large:
// with 10 items at 36 entries. Nothing is lost but speed, because FindServerItem scans the grid
// for an id it does not know.
void KtInvenItemWnd::KeepServerIndexBounded() {
    if (m_ServerIndex.size() >= 2 * (size_t)GetItemNum() + 16) m_ServerIndex.clear();
}

// A remembered place counts only if the item there still has this id, so moves and deletions need
// not correct the map. Otherwise the grid is scanned from the start and the map mended: the new
// place is stored, or the stale entry removed when the id is gone. The result is -1 if no item has
// it.
INT KtInvenItemWnd::FindServerItem(INT serverID) {
    const auto kept = m_ServerIndex.find(serverID);
    if (kept != m_ServerIndex.end()) {
        KtItem* item = kept->second < GetItemNum() ? GetItemAt(kept->second) : nullptr;
        if (item && item->ServerID == serverID) return kept->second;
    }
    for (INT i = 0; i < GetItemNum(); ++i)
        if (KtItem* item = GetItemAt(i); item && item->ServerID == serverID) {
            // This may clear the map and so invalidate the iterator found above; the return right
            // after keeps it from being used again.
            KeepServerIndexBounded();
            m_ServerIndex[serverID] = i;
            return i;
        }
    if (kept != m_ServerIndex.end()) m_ServerIndex.erase(kept);
    return -1;
}

// Takes a server id, while the base method it calls takes an index. Only this id's entry is
// removed; places remembered for other items may now be wrong and are caught by the check in
// FindServerItem.
INT KtInvenItemWnd::DeleteItem(INT serverID) {
    const INT index = FindServerItem(serverID);
    if (index < 0) return 0;
    m_ServerIndex.erase(serverID);
    return KtItemWnd::DeleteItem(index);
}

INT KtInvenItemWnd::UpdateItem(KtItemInfo& info) {
    const INT index = FindServerItem(info.ServerID);
    if (index < 0) return 0;
    info.LoadIconTex(1);
    // The index comes from a lookup that has just seen an item there, so no null test is needed.
    // The item is filled anew in place and keeps its position in the grid.
    GetItemAt(index)->Init(info);
    return 1;
}

// Adds up every matching stack, so the amount may be spread over several cells. The cast is needed
// because GetItemAt is called here on a const window.
INT KtInvenItemWnd::GetAdenaCount() const {
    INT sum = 0;
    for (INT i = 0; i < GetItemNum(); ++i)
        if (KtItem* item = const_cast<KtInvenItemWnd*>(this)->GetItemAt(i); item && item->ClassID == AdenaClassID)
            sum += item->ItemNum;
    return sum;
}

INT KtInvenItemWnd::OnPaint(KtGDevice* device) {
    guard(KtInvenItemWnd::OnPaint);
    if (!device) return 0;
    // The clip is wider than the grid by 1 on the left, top and right and by 2 at the bottom, as
    // the outlines start one pixel outside their cell and would otherwise be cut at the edges.
    device->SetClip(m_rect.X() - 1, m_rect.Y() - 1, m_rect.width + 2.f, m_rect.height + 3.f);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    const INT w = GetCellWidth(), h = GetCellHeight();
    // The height passed counts 3 more than the cell for each row: cells 32 high in 4 rows give 35
    // * 4 + 1 = 141.
    ForEachDrawnCell((h + 3) * GetRow() + 1, [&](INT, KtItem* item, INT x, INT y) {
        if (item->GetIconTexture()) device->DrawTextureRect(x, y, w, h, item->GetIconTexture(), 1, 255);
        if (item->IsSelected()) {
            if (UTexture* selected = GetSelectedTexture()) device->DrawTexture(x - 1, y - 1, 34, 34, 0, 0, 34, 34, selected, 255, 1);
        } else {
            if (m_pOutlineDown) device->DrawTexture(x - 1, y - 1, 34, 34, 0, 0, 34, 34, m_pOutlineDown, 255, 1);
            if (m_pOutline) device->DrawTexture(x - 1, y - 1, 35, 35, 0, 0, 35, 35, m_pOutline, 255, 1);
        }
    });
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtInvenItemWnd::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    const INT x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    // The hover follows the pointer even without focus; the drag cursor and the parent's drop
    // buttons below need the focus.
    SetHoverIndex(GetIndexAt(x, y, 1, 1));
    if (!IsFocused()) return 1;
    // A held button over a selected item is what makes a drag; OnLButtonUp reads the same two
    // states to finish it.
    if (IsMouseDown() && GetItemAt(GetSelectedIndex())) {
        SetQxCursor(4, GetItemAt(GetSelectedIndex())->GetIconTexture(), nullptr);
        LockQxCursor();
    }
    if (KtInventoryWnd* inventory = Cast<KtInventoryWnd>(GetParentWnd())) inventory->TrackDropButtons(x, y);
    return 1;
}

void KtInvenItemWnd::DropIntoWorld(KtItem& item) {
    KConsoleWnd* console = Console();
    if (!console || console->GetTargetedActor(1)) return;
    const GameDataItemRecord* record = GQxGameData ? GQxGameData->GetItemRecord(item.ClassID) : nullptr;
    // Dropping as a whole takes precedence over asking for an amount: such an item with a count of
    // 5 gets no amount field, another with 5 does, and one with 1 gets the plain question. Without
    // a record the item counts as not whole.
    const UBOOL whole = record && record->Kind == GameDataItemRecord::KIND_Other && record->SubType == 8;
    const UBOOL amount = !whole && item.ItemNum >= 2;
    KtDialogBoxInfo info =
        KtInventoryWnd::ItemDialog(DIALOG_Drop, whole ? MSG_DropWhole : amount ? MSG_DropAmount : MSG_Drop, GetHandle(), item, amount);
    info.SetMessageParams(item.GetName(), nullptr, nullptr);
    KtInventoryWnd::SetDropLocation(info);
    // The plain drop goes through the grid, which then knows it has an item dialog open.
    if (whole || amount) console->ShowDialogBox(info);
    else PopItemDlg(info);
}

void KtInvenItemWnd::UseItemAt(LPARAM lParam) {
    const INT index = GetIndexAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 1, 1);
    // The selection changes before the item is looked up, so a click on an empty cell also moves
    // it away from the former item.
    SetSelectedIndex(index);
    KtItem* item = GetItemAt(index);
    KConsoleWnd* console = Console();
    if (!item || !console) return;
    // An item with a recipe or a message of its own opens a dialog first and sends no request
    // here; the server id travels in the dialog's reserved values. The recipe wins if both are
    // set.
    if (item->Recipe || item->PopMsgNum > 0) {
        KtDialogBoxInfo info;
        info.Kind = item->Recipe ? DIALOG_Recipe : DIALOG_Confirm;
        info.FirstBox = 1;
        info.Owner = GetHandle();
        info.SetSystemMessage(item->Recipe ? MSG_Recipe : item->PopMsgNum);
        if (item->Recipe) info.SetMessageParams(item->Name, nullptr, nullptr);
        info.SetReserved(item->ServerID, -1, -1);
        console->ShowDialogBox(info);
        return;
    }
    console->RequestUseItem(item->ServerID);
}

INT KtInvenItemWnd::OnRButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtInvenItemWnd::OnRButtonDown);
    if (EndsSkillTargeting()) return 1;
    UseItemAt(lParam);
    if (KConsoleWnd* console = Console())
        if (KtDataManager* store = console->GetDataManager()) store->MacroStopAllExecution();
    // Ends the pressed state, so that the next mouse move does not take the selected item for a
    // dragged one.
    SetMouseDown(0);
    return 1;
    unguard;
}

INT KtInvenItemWnd::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) {
    guard(KtInvenItemWnd::OnLButtonDblClick);
    if (EndsSkillTargeting()) return 1;
    SetMouseDown(0);
    UseItemAt(lParam);
    // Marks the button release that belongs to the double click; OnLButtonUp tests it before it
    // would move or drop an item.
    m_bDoubleClick = 1;
    ClearSelect();
    SetMouseDown(0);
    return 1;
    unguard;
}

// Finishes a press on the selected item. A release inside the grid reorders it, and one outside
// acts on the window found under the pointer, or drops the item into the world if there is none.
INT KtInvenItemWnd::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtInvenItemWnd::OnLButtonUp);
    KtWnd::OnLButtonUp(wParam, lParam);
    const INT pressed = GetSelectedIndex();
    KtItem* item = GetItemAt(pressed);
    auto done = [&] {
        m_bDoubleClick = 0;
        SetMouseDown(0);
        return 1;
    };
    if (!item) {
        SetMouseDown(0);
        return 1;
    }
    if (!IsMouseDown() || m_bDoubleClick) return done();
    const INT x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    if (m_rect.PtInRect(x, y)) {
        const INT target = GetIndexAt(x, y, 1, 1);
        if (target != pressed && target >= 0) {
            // A cell beyond the last item stands for the end of the grid: with 10 items, a release
            // on cell 14 moves the item to index 9 and selects it there.
            if (target < GetItemNum()) {
                MoveItem(pressed, target);
            } else {
                MoveItem(pressed, GetItemNum() - 1);
                SetSelectedIndex(GetItemNum() - 1);
            }
        }
        return done();
    }
    KConsoleWnd* console = Console();
    KtWndHandle* handle = FindKWindow(x, y);
    KtWnd* under = handle ? handle->window : nullptr;
    if (!under) {
        DropIntoWorld(*item);
    } else if (Cast<KtEquipItemWnd>(under)) {
        // Dropped on the equipment: worn, unless it is of a kind that cannot be.
        if (item->ItemType != 5 && console) console->RequestUseItem(item->ServerID);
        ClearSelect();
        SetSelectedIndex(-1);
    } else if (KtShortcutItemWnd* slot = Cast<KtShortcutItemWnd>(under); slot && console) {
        QxParamStack stack;
        for (INT v : {1, slot->GetShortcutID(), item->ServerID, 1}) stack.PushBack(v);
        console->RequestShortCutReg(stack);
        ClearSelect();
        SetSelectedIndex(-1);
    } else if (Cast<KtItemWnd>(under) && under->GetWindowName() == FString(u"PetInvenWnd")) {
        // A single item, or one without a count, is given at once with the amount 1. From two on,
        // a dialog asks for the amount and nothing is sent from here.
        if (!item->HasItemCount() || item->ItemNum < 2) {
            if (console) {
                QxParamStack stack;
                for (INT v : {item->ServerID, 1}) stack.PushBack(v);
                console->RequestGiveItemToPet(stack);
            }
        } else if (console) {
            KtDialogBoxInfo info = KtInventoryWnd::ItemDialog(DIALOG_GivePet, MSG_GivePet, GetHandle(), *item, 1);
            info.SetMessageParams(item->GetName(), nullptr, nullptr);
            console->ShowDialogBox(info);
        }
    } else if (KtInventoryWnd* inventory = Cast<KtButton>(under) ? Cast<KtInventoryWnd>(under->GetParentWnd()) : nullptr) {
        // The buttons that OnMouseMove tracked during the drag are reset before the drop is passed
        // on with its position and this grid's handle.
        inventory->ResetDropButtons();
        inventory->DropOnButton(*item, x, y, GetHandle());
    }
    // A release over a window that none of the branches takes also ends here: the item stays where
    // it was and only the press is cleared.
    return done();
    unguard;
}
