/*
 * Shows the equipped items and turns mouse actions on them into requests. The window owns the
 * items in m_Items, but where an item sits is asked of the console each time, so painting, hit
 * testing and unequipping all go through GetSlotIndex. A press stores a cell in m_nPressedPosition
 * and sets m_bPressPending; moving may then start a drag, and the release looks at the window
 * under the pointer to choose between dropping, unequipping, a quick slot, the pet or an inventory
 * button. Unequipping sends a request and leaves the list as it is; AddItem, UpdateItem and
 * DeleteServerItem change it.
 */
#include "KtEquipItemWnd.h"

#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtDataManager.h"
#include "KtButton.h"
#include "KtDialogBoxInfo.h"
#include "KtGDevice.h"
#include "KtInvenItemWnd.h"
#include "KtInventoryWnd.h"
#include "KtItem.h"
#include "KtItemInfo.h"
#include "KtShortcutItemWnd.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "KtWndHandle.h"
#include "QxParamStack.h"
#include "UMaterial.h"
#include "User.h"

IMPLEMENT_CLASS(KtEquipItemWnd)

namespace {
KConsoleWnd* Console() { return KModule().Console; }
enum : INT { SOUND_Pickup = 3 };
enum : INT { DIALOG_Drop = 4, DIALOG_GivePet = 54, MSG_DropAmount = 71, MSG_Drop = 400, MSG_GivePet = 575 };
// The drag state an equipped item starts.
enum : INT { DRAG_Equipped = 1 };

struct Cell {
    INT X, Y;
};
// Offsets from the window's corner, in rows of five, so cell p lies in row p / 5 and column p % 5.
// Columns are 39 apart except for a step of 45 between the third and the fourth (85 to 130); rows
// are 38 apart. OnPostPaint computes the same columns by formula and must follow a change here.
constexpr Cell Cells[KtEquipItemWnd::CellCount] = {{7, 7},   {46, 7},  {85, 7},  {130, 7},  {169, 7},
                                                   {7, 45},  {46, 45}, {85, 45}, {130, 45}, {169, 45},
                                                   {7, 83},  {46, 83}, {85, 83}, {130, 83}, {169, 83}};
}  // namespace

// The size scales the drawn icons and the tooltip place; the cell offsets, the outlines and the
// hit test in GetSlotAt keep fixed sizes made for 32.
KtEquipItemWnd::KtEquipItemWnd(INT iconSize) : m_nIconSize(iconSize) {}

INT KtEquipItemWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    // Reached when the base class has not handled the message.
    if (message == WM_LBUTTONDBLCLK) return OnLButtonDblClick(wParam, lParam) > 0;
    return 0;
}

INT KtEquipItemWnd::OnCreate() {
    guard(KtEquipItemWnd::OnCreate);
    KtWnd::OnCreate();
    m_pClick = KtObject::LoadTexture(u"qxui.KWindow.item_click", 1);
    m_pOutlineDown = KtObject::LoadTexture(u"qxui_tz3.InventoryWnd.Inventory_OutLine_down", 1);
    m_pOutline = KtObject::LoadTexture(u"qxui_tz3.InventoryWnd.Inventory_OutLine", 1);
    m_pSpanCap = KtObject::LoadTexture(u"QxUI.InventoryWnd.Icon_dualcap", 1);
    m_pMark = KtObject::LoadTexture(u"QxUI_Tz3.InventoryWnd.Inventory_Mark", 1);
    return 1;
    unguard;
}

INT KtEquipItemWnd::OnDestroy() {
    Clear();
    return KtWnd::OnDestroy();
}

void KtEquipItemWnd::Clear() {
    // The list owns its items, so they are deleted before the array is emptied; the pressed index
    // would otherwise point into an empty list.
    for (KtItem* item : m_Items) delete item;
    m_Items.Empty();
    m_nPressedItem = -1;
}

namespace {
void LoadEquipIcons(KtItemInfo& info) {
    info.LoadIconTex(1);
    // The extra icons draw the cells of a span.
    const TCHAR* extra[] = {info.IconNameEx1, info.IconNameEx2, info.IconNameEx3, info.IconNameEx4};
    // Extra icon i goes into texture i + 1. One already loaded is kept, and one without a name is
    // left as it is; OnPaint has a fallback for missing ones.
    for (INT i = 0; i < 4; ++i)
        if (extra[i][0] && !info.Textures[i + 1]) info.Textures[i + 1] = KtObject::LoadTexture(extra[i], 0);
}
}  // namespace

INT KtEquipItemWnd::AddItem(KtItemInfo& info) {
    // The icons go into the record first, because the item is built from it. No search for the
    // server id is made: a second item with the same id is appended, and UpdateItem and
    // DeleteServerItem then act on the first.
    LoadEquipIcons(info);
    m_Items.AddItem(ConstructObjectWith<KtItem>(info));
    return 1;
}

INT KtEquipItemWnd::UpdateItem(KtItemInfo& info) {
    for (KtItem* item : m_Items)
        if (item && item->ServerID == info.ServerID) {
            LoadEquipIcons(info);
            // The item object stays the same, so its place in the list and pointers to it remain
            // valid.
            item->Init(info);
            NotePaintChange();
            return 1;
        }
    return 0;
}

INT KtEquipItemWnd::DeleteServerItem(INT serverID) {
    for (INT i = 0; i < m_Items.Num(); ++i)
        if (m_Items(i) && m_Items(i)->ServerID == serverID) {
            KtItem* item = m_Items(i);
            m_Items.Remove(i);
            if (m_nPressedItem >= m_Items.Num()) m_nPressedItem = -1;
            delete item;
            NotePaintChange();
            return 1;
        }
    return 0;
}

// The mask alone does not settle the position, since some masks cover a pair of positions; the
// server id tells which one the item holds. Without a console the answer is -1, and the item is
// neither drawn nor found.
INT KtEquipItemWnd::GetSlotIndex(INT slotMask, INT serverID) const {
    KConsoleWnd* console = Console();
    return console ? console->GetEquipSlotIndex(slotMask, serverID) : -1;
}

// Positions 15 to 18 are spans over several cells. The values must agree with the first cell of
// each row in the span table of OnPaint, as the mouse finds a span through this cell.
INT KtEquipItemWnd::FirstCellOf(INT position) {
    switch (position) {
    case 16: return 5;
    case 15:
    case 17: return 6;
    case 18: return 0;
    default: return position;
    }
}

INT KtEquipItemWnd::FindItemAt(INT p) const {
    // Without this check -1 would match an item whose own position is -1.
    if (p < 0) return -1;
    for (INT i = 0; i < m_Items.Num(); ++i) {
        const INT position = GetSlotIndex(m_Items(i)->SlotBitType, m_Items(i)->ServerID);
        // A span answers to its first cell alone: an item at position 17 covers cells 6, 11, 10
        // and 12 but is found with p = 6, not with 11.
        if (position == p || (position >= 15 && position <= 18 && FirstCellOf(position) == p)) return i;
    }
    return -1;
}

INT KtEquipItemWnd::GetSlotAt(INT x, INT y) const {
    for (INT p = 0; p < CellCount; ++p) {
        // The point is in screen coordinates, so the window's corner is added to the cell. Both
        // borders count: with the window at (100, 200), cell 0 takes x from 107 to 139 and y from
        // 207 to 239. The cells are at least 38 apart and do not overlap.
        const INT dx = x - (Cells[p].X + m_rect.X()), dy = y - (Cells[p].Y + m_rect.Y());
        if (dx >= 0 && dx <= 32 && dy >= 0 && dy <= 32) return p;
    }
    return -1;
}

void KtEquipItemWnd::ClearSelection() {
    for (KtItem* item : m_Items) item->ClearSelected();
}

// A mask with bits of 0x6 or 0x30 may name both positions of a pair, so the position picks the
// single bit to send: an item with mask 6 at position 9 gives 4, one with mask 0x30 at position 13
// gives 16. At an unexpected position, the whole mask is sent.
INT KtEquipItemWnd::UnequipValue(const KtItem* item) const {
    const INT mask = item->SlotBitType;
    const INT position = GetSlotIndex(mask, item->ServerID);
    if (mask & 0x6) return position == 8 ? 2 : position == 9 ? 4 : mask;
    if (mask & 0x30) return position == 13 ? 16 : position == 14 ? 32 : mask;
    return mask;
}

void KtEquipItemWnd::Unequip(const KtItem* item) const {
    KConsoleWnd* console = Console();
    // Callers pass the result of a lookup directly, so a null item is an ordinary case and sends
    // nothing.
    if (!item || !console) return;
    QxParamStack stack;
    stack.PushBack(UnequipValue(item));
    console->RequestUnequipItem(stack);
}

// Draws the icon, the outline or both: a null icon leaves the outline alone, and outline 0 the
// icon alone. The outline starts one pixel up and left of the icon to frame it; a selected item
// gets the click frame in place of the two normal textures.
void KtEquipItemWnd::DrawCell(KtGDevice* device, KtItem* item, INT x, INT y, UTexture* icon, INT outline) {
    if (icon) device->DrawTextureRect(x, y, m_nIconSize, m_nIconSize, icon, 1, 255);
    if (!outline) return;
    if (item->IsSelected()) {
        if (m_pClick) device->DrawTexture(x - 1, y - 1, 34, 34, 0, 0, 34, 34, m_pClick, 255, 1);
    } else {
        if (m_pOutlineDown) device->DrawTexture(x - 1, y - 1, 34, 34, 0, 0, 34, 34, m_pOutlineDown, 255, 1);
        if (m_pOutline) device->DrawTexture(x - 1, y - 1, 35, 35, 0, 0, 35, 35, m_pOutline, 255, 1);
    }
}

INT KtEquipItemWnd::OnPaint(KtGDevice* device) {
    guard(KtEquipItemWnd::OnPaint);
    if (!device) return 0;
    device->SetClip(m_rect.X() - 1, m_rect.Y() - 1, m_rect.width + 2.f, m_rect.height + 2.f);
    // From here on drawing is relative to the window's corner, which is why the offsets in Cells
    // are used unchanged. The origin goes back to 0, 0 at the end.
    device->SetOrigin(m_rect.X(), m_rect.Y());
    for (KtItem* item : m_Items) {
        const INT p = GetSlotIndex(item->SlotBitType, item->ServerID);
        // An item without a position, or at the hidden one, stays in the list but is not drawn.
        if (p < 0 || p == HiddenPosition) continue;
        if (p < CellCount) {
            DrawCell(device, item, Cells[p].X, Cells[p].Y, item->GetIconTexture(), 1);
            continue;
        }
        // A span's four textures: the extra icons, the last one found repeated, or the main icon
        // in every cell when the first extra icon is missing.
        UTexture* tex[4] = {item->GetIconTextureEx(1), nullptr, nullptr, nullptr};
        if (!tex[0]) {
            for (UTexture*& t : tex) t = item->GetIconTexture();
        } else {
            // With extra icons 1 and 2 alone the four textures are 1, 2, 2, 2; with 1 and 3 they
            // are 1, 1, 3, 3.
            for (INT i = 1; i < 4; ++i) tex[i] = item->GetIconTextureEx(i + 1) ? item->GetIconTextureEx(i + 1) : tex[i - 1];
        }
        // The span's cells in drawing order (texture, cell), its first cell carrying the outline.
        static const struct { INT Position, Cells[4]; } spans[] = {
            {16, {5, 7, -1, -1}}, {15, {6, 11, -1, -1}}, {17, {6, 11, 10, 12}}, {18, {0, 2, -1, -1}}};
        for (const auto& span : spans) {
            if (span.Position != p) continue;
            // A -1 ends the span's cells. Position 17 puts its four textures on cells 6, 11, 10
            // and 12 in that order; position 16 uses two, on cells 5 and 7.
            for (INT i = 0; i < 4 && span.Cells[i] >= 0; ++i) {
                const Cell& c = Cells[span.Cells[i]];
                DrawCell(device, item, c.X, c.Y, tex[i], 0);
                // The cap goes over the icon of each cell after the first, so it has to be drawn
                // second.
                if (i > 0 && m_pSpanCap) device->DrawTextureRect(c.X, c.Y, m_nIconSize, m_nIconSize, m_pSpanCap, 1, 255);
            }
            const Cell& first = Cells[span.Cells[0]];
            DrawCell(device, item, first.X, first.Y, nullptr, 1);
        }
    }
    // One mark for each class step, in a column to the right of the cells: two steps give marks at
    // y = 8 and y = 35.
    if (m_pMark)
        if (KConsoleWnd* console = Console())
            for (INT i = 0; i < console->GetClassStep(); ++i) device->DrawTexture(215, 27 * i + 8, 26, 26, 0, 0, 26, 26, m_pMark, 255, 1);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtEquipItemWnd::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    guard(KtEquipItemWnd::OnMouseMove);
    const INT x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    // Set before the focus check, so that the tooltip follows the pointer in an unfocused window
    // too.
    m_nHoverPosition = GetSlotAt(x, y);
    if (!IsFocused()) return 1;
    const UBOOL pressed = m_nPressedPosition >= 0 && m_nPressedPosition <= HiddenPosition;
    // While a press is pending the cursor carries the item's icon and is locked to it.
    if (m_bPressPending && pressed)
        if (KtItem* item = GetItemAt(m_nPressedItem)) {
            SetQxCursor(4, item->GetIconTexture(), nullptr);
            LockQxCursor();
        }
    if (KtInventoryWnd* inventory = Cast<KtInventoryWnd>(GetParentWnd())) inventory->TrackDropButtons(x, y);
    KConsoleWnd* console = Console();
    // The drag starts once: after SetDragDropState the state is expected to differ from DDS_None,
    // and further moves skip this.
    if (IsLButtonDown() && console && console->GetDragDropState(nullptr, nullptr) == KConsoleServices::DDS_None && pressed)
        if (KtItem* item = GetItemAt(FindItemAt(m_nPressedPosition))) {
            KtCopyItemText(item->DragSrcName, *GetWindowName());
            console->SetDragDropState(DRAG_Equipped, item, item->GetIconTexture(), this);
        }
    return KtWnd::OnMouseMove(wParam, lParam);
    unguard;
}

INT KtEquipItemWnd::OnPostPaint(KtGDevice* device) {
    guard(KtEquipItemWnd::OnPostPaint);
    if (!device || m_nHoverPosition < 0 || m_nHoverPosition >= CellCount) return 0;
    KtItem* item = GetItemAt(FindItemAt(m_nHoverPosition));
    if (!item) return 0;
    KConsoleWnd* console = Console();
    // Fills the item's tooltip data, which the drawing below reads, so it has to come first.
    if (KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr) manager->MakeTooltipInfo(item, u"Inventory", nullptr);
    if (KtTooltip* tooltip = GetTooltip()) {
        // With icon size 32 the columns give x = 7, 46, 85, 130 and 169, the cells' own offsets,
        // and the rows y = 11, 49 and 87, four below the cells' tops. Columns 3 and 4 have their
        // own terms because of the wider gap before them.
        const INT p = m_nHoverPosition, column = p % 5, s = m_nIconSize;
        const INT x = column == 3 ? s * 3 + 34 : column == 4 ? s * 4 + 41 : (s + 7) * column + 7;
        const INT y = (s + 6) * (p / 5) + 11;
        device->SetOrigin(m_rect.X(), m_rect.Y());
        device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
        // A selected item gets the full tooltip, one merely hovered the simple one.
        if (item->IsSelected()) tooltip->DrawTooltip(device, item->GetTooltipInfo(), x, y, m_rect);
        else tooltip->DrawSimpleTooltip(device, item->GetTooltipInfo(), x, y, m_rect);
        device->EndPaint();
        device->SetOrigin(0, 0);
    }
    return 0;
    unguard;
}

INT KtEquipItemWnd::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtEquipItemWnd::OnLButtonDown);
    KtWnd::OnLButtonDown(wParam, lParam);
    m_nPressedPosition = m_nHoverPosition = GetSlotAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // At most one item stays selected; a press on an empty cell selects none.
    ClearSelection();
    m_nPressedItem = FindItemAt(m_nPressedPosition);
    if (KtItem* item = GetItemAt(m_nPressedItem)) item->SetSelected();
    // The press that follows a double click uses up the flag and sets no pending press, so it
    // plays no pickup sound.
    if (!m_bDoubleClick) {
        m_bPressPending = 1;
        if (KConsoleWnd* console = Console()) console->PlayInterfaceSound(SOUND_Pickup);
    } else {
        m_bDoubleClick = 0;
    }
    return 1;
    unguard;
}

INT KtEquipItemWnd::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtEquipItemWnd::OnLButtonUp);
    KtWnd::OnLButtonUp(wParam, lParam);
    // The item is looked up again by cell rather than by m_nPressedItem, because the list may have
    // changed since the press.
    KtItem* item = (m_nPressedPosition >= 0 && m_nPressedPosition <= HiddenPosition) ? GetItemAt(FindItemAt(m_nPressedPosition)) : nullptr;
    if (!item || !m_bPressPending) return 1;
    const INT x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    KtWndHandle* handle = FindKWindow(x, y);
    // No window under the pointer means the game world. Released over this panel itself, none of
    // the branches below applies and the item stays selected.
    KtWnd* under = handle ? handle->window : nullptr;
    KConsoleWnd* console = Console();
    if (!under) {
        // The game world: dropped, unless a creature is under the pointer.
        if (console && !console->GetTargetedActor(1)) {
            // A stack of two or more opens the dialog that asks for an amount, a single item the
            // plain question.
            const UBOOL amount = item->ItemNum >= 2;
            KtDialogBoxInfo info = KtInventoryWnd::ItemDialog(DIALOG_Drop, amount ? MSG_DropAmount : MSG_Drop, GetHandle(), *item, amount);
            info.SetMessageParams(item->GetName(), nullptr, nullptr);
            KtInventoryWnd::SetDropLocation(info);
            console->ShowDialogBox(info);
        }
    } else if (Cast<KtInvenItemWnd>(under)) {
        // An equipped arrow stays where it is.
        if (!item->Arrow) Unequip(item);
        ClearSelection();
        m_nPressedPosition = -1;
    } else if (KtShortcutItemWnd* slot = Cast<KtShortcutItemWnd>(under); slot && console) {
        QxParamStack stack;
        for (INT v : {1, slot->GetShortcutID(), item->ServerID, 1}) stack.PushBack(v);
        console->RequestShortCutReg(stack);
        ClearSelection();
        m_nPressedPosition = -1;
    } else if (Cast<KtItemWnd>(under) && under->GetWindowName() == FString(u"PetInvenWnd")) {
        // A stack needs the amount dialog first; a single item is requested at once.
        if (item->ItemNum >= 2) {
            if (console) {
                KtDialogBoxInfo info = KtInventoryWnd::ItemDialog(DIALOG_GivePet, MSG_GivePet, GetHandle(), *item, 1);
                info.SetMessageParams(item->GetName(), nullptr, nullptr);
                console->ShowDialogBox(info);
            }
        } else if (console) {
            QxParamStack stack;
            for (INT v : {item->ServerID, 1}) stack.PushBack(v);
            console->RequestGiveItemToPet(stack);
        }
    } else if (KtInventoryWnd* inventory = Cast<KtButton>(under) ? Cast<KtInventoryWnd>(under->GetParentWnd()) : nullptr) {
        // Reached for a button whose parent is the inventory window; that window decides what the
        // drop on it means.
        inventory->ResetDropButtons();
        inventory->DropOnButton(*item, x, y, GetHandle());
    }
    m_bPressPending = 0;
    return 1;
    unguard;
}

INT KtEquipItemWnd::OnRButtonDown(WPARAM wParam, LPARAM lParam) {
    const INT p = GetSlotAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // With items in the list, a press on an empty cell unequips nothing but still stops the
    // running macros.
    if (p >= 0 && m_Items.Num() > 0) {
        Unequip(GetItemAt(FindItemAt(p)));
        if (KConsoleWnd* console = Console())
            if (KtDataManager* store = console->GetDataManager()) store->MacroStopAllExecution();
    }
    // Cancels a left press still held, so its release does nothing.
    m_bPressPending = 0;
    return 1;
}

INT KtEquipItemWnd::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) {
    m_bDoubleClick = 1;
    m_nPressedPosition = GetSlotAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    Unequip(GetItemAt(FindItemAt(m_nPressedPosition)));
    ClearSelection();
    // With no pressed position and no pending press, the button release that ends the double click
    // finds no item and sends no second request.
    m_nPressedPosition = -1;
    m_bPressPending = 0;
    return 1;
}
