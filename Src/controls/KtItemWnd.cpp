/*
 * Runs a scrolling grid over a flat list of item pointers that it owns. An index divided by the
 * column count gives the row, and the first shown row turns that into pixels for painting and back
 * into an index for mouse hits. A press stores the selected index and marks the item, a move with
 * the button held hands the item to the console's drag state, and the script is told of clicks.
 * Paint results can be cached under a key, so setters of drawn values mark the grid as changed.
 * The console may point at a dragged item, so that drag is cancelled before the item is deleted.
 */
#include "KtItemWnd.h"
#include "KtWndPaintKey.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "KeyState.h"
#include "AActor.h"
#include "KtCoolTimeIcon.h"
#include "KtCooltimeManager.h"
#include "KtDialogBoxInfo.h"
#include "KtGaraDialogBox.h"
#include "KtGDevice.h"
#include "KtItem.h"
#include "KtSliderBar.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "ScriptStructs.h"
#include "UMaterial.h"
#include "UItemWindowHandle.h"
#include "UUIScript.h"

IMPLEMENT_CLASS(KtItemWnd)

UClass* KtItemWnd::GetScriptHandleClass() { return UItemWindowHandle::StaticClass(); }

namespace {

// May be null, so callers test the result before using it.
KConsoleServices* Console() { return KConsoleServices::Get(); }

// Interface sounds of the grid.
enum : INT { SOUND_Pickup = 3, SOUND_CoolTimeEnd = 9 };

// Guards the column count, which index arithmetic divides by: 0 or -3 columns become the fallback,
// while 1 and above pass unchanged.
INT AtLeastOne(INT value, INT fallback) { return value >= 1 ? value : fallback; }

}  // namespace

KtItemWnd::KtItemWnd() {}

// Unhooks items without deleting them; deletion is the work of Clear, which OnDestroy runs. The
// owner test leaves alone an item that has since been given to another grid.
KtItemWnd::~KtItemWnd() {
    // Items still held (a grid destroyed without OnDestroy) no longer mark it.
    for (KtItem* item : m_Items)
        if (item && item->GetPaintOwner() == this) item->SetPaintOwner(nullptr);
}

// Stores the row without a range check, so the stepping handlers and UpdateScrollBar clamp it
// beforehand. It does not move the slider either; callers that scroll by other means follow it
// with SyncSlider. The early return keeps an unchanged row from forcing a new paint key.
void KtItemWnd::SetFirstRow(INT row) {
    if (m_nFirstRow == row) return;
    m_nFirstRow = row;
    NotePaintChange();
}

// AddPaintKey rereads this flag only after the grid is marked, hence the NotePaintChange here and
// in the setters below. Items already in the list are not registered with the cool-time manager by
// this call: AddItem does that while the flag is on, so set it before filling the grid.
void KtItemWnd::UseCoolTime(INT on) {
    m_bUseCoolTime = on;
    NotePaintChange();
}

void KtItemWnd::SetOffset(INT x, INT y) {
    m_nOffsetX = x, m_nOffsetY = y;
    NotePaintChange();
}

void KtItemWnd::SetFaded(INT faded) {
    m_bFaded = faded;
    NotePaintChange();
}

// Makes square cells, with cellSize serving as both width and height. A column count below 1
// becomes 5, but rows are stored as given; GetIndexAt finds no cell in a grid with fewer than one
// row.
KtItemWnd::KtItemWnd(INT columns, INT rows, INT ignored, INT cellSize, INT gapX, INT gapY)
    : m_nColumns(AtLeastOne(columns, 5)), m_nRows(rows), m_nCellWidth(cellSize),
      m_nCellHeight(cellSize), m_nGapX(gapX), m_nGapY(gapY) {}

KtItemWnd::KtItemWnd(INT columns, INT rows, INT maxItem, INT cellWidth, INT cellHeight, INT gapX, INT gapY,
                     INT noSelect, INT noDrag, INT buttonClick)
    : m_nColumns(AtLeastOne(columns, 5)), m_nRows(rows), m_nCellWidth(cellWidth),
      m_nCellHeight(cellHeight), m_nGapX(gapX), m_nGapY(gapY), m_bNoSelect(noSelect), m_bNoDrag(noDrag),
      m_bButtonClick(buttonClick) {}

INT KtItemWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtScrollWnd::DispatchWndMsg(message, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------
// Life

INT KtItemWnd::OnCreate() {
    guard(KtItemWnd::OnCreate);
    KtScrollWnd::OnCreate();
    // The click texture doubles as the selection mark until SetSelectedTexture replaces it. A
    // selection texture set before OnCreate is overwritten here.
    m_pItemClickTexture = KtObject::LoadTexture(TEXT("qxui.kwindow.item_click"), 1);
    m_pSelectedTexture = m_pItemClickTexture;
    m_nSelectedWidth = m_nSelectedHeight = 34;
    m_pMiniTooltipTexture = KtObject::LoadTexture(TEXT("QxUI.tooltip.mini-tool01"), 1);
    m_pDisabledTexture = KtObject::LoadTexture(TEXT("Default.ChatBack"), 1);
    m_pSlotLockTexture = KtObject::LoadTexture(TEXT("QxUI_tz3.TradeWnd.trade_slotlock"), 1);
    // The outline names are read at this point and nowhere else, so SetOutLineTexture has to run
    // before OnCreate to have an effect. An empty name selects the built-in outline.
    m_pOutlineTexture = KtObject::LoadTexture(
        m_strOutline.IsEmpty() ? FString(TEXT("qxui_tz3.InventoryWnd.Inventory_OutLine")) : m_strOutline, 1);
    m_pOutlineDownTexture = KtObject::LoadTexture(
        m_strOutlineDown.IsEmpty() ? FString(TEXT("qxui_tz3.InventoryWnd.Inventory_OutLine_down")) : m_strOutlineDown, 1);
    m_pToggleTexture = KtObject::LoadTexture(TEXT("Qx_SkillTime.ToggleEffect.ToggleEffect001"), 1);
    NotePaintChange();
    SetScrollButtonTime(200);
    if (m_pSlider) {
        m_pSlider->SetRange(m_nFirstRow, m_nRows);
        m_pSlider->SetPosition(m_nFirstRow);
    }
    return 1;
    unguard;
}

INT KtItemWnd::OnDestroy() {
    Clear();
    return KtScrollWnd::OnDestroy();
}

// The list may have grown through AddItem(KtItem*), which leaves the row count alone, so the total
// and the slider are brought up to date on showing.
void KtItemWnd::ShowWindow() {
    KtScrollWnd::ShowWindow();
    UpdateScrollBar();
}

// Looks at both system dialog boxes (first = 1, then 0) and hides those whose owner is this grid's
// handle; a dialog opened by another window stays. The test for a non-null owner keeps an
// ownerless box from matching a grid without a handle.
void KtItemWnd::HideWindow() {
    // A dialog this grid opened does not outlive it on screen.
    if (KConsoleServices* console = Console())
        for (INT first = 1; first >= 0; --first)
            if (KtGaraDialogBox* box = console->GetSystemDialogBox(first))
                if (box->GetOwner() && box->GetOwner() == GetHandle()) box->HideWindow();
    KtWnd::HideWindow();
}

// Deletes the items and puts selection, hover, scroll position and fading back to their starting
// values. Layout, textures and the cool-time flag survive, so the grid can be filled again at
// once.
void KtItemWnd::Clear() {
    // Must come before the deletion below: the console keeps a pointer to the dragged item, which
    // would dangle otherwise. A drag of an item from elsewhere is left running.
    if (KConsoleServices* console = Console()) {
        KtItem* dragged = nullptr;
        if (console->GetDragDropState(&dragged, nullptr) != KConsoleServices::DDS_None) {
            for (KtItem* item : m_Items)
                if (item == dragged) console->SetDragDropState(KConsoleServices::DDS_None, nullptr, nullptr, nullptr);
        }
    }
    for (KtItem* item : m_Items) delete item;
    m_Items.Empty();
    m_nSelectedIndex = m_nHoverIndex = -1;
    m_nFirstRow = m_nTotalRows = 0;
    m_bFaded = 0;
    NotePaintChange();
}

// ---------------------------------------------------------------------------------------------
// Items

void KtItemWnd::CancelDragOf(KtItem* item) {
    KConsoleServices* console = Console();
    KtItem* dragged = nullptr;
    if (console && console->GetDragDropState(&dragged, nullptr) != KConsoleServices::DDS_None && dragged == item)
        console->SetDragDropState(KConsoleServices::DDS_None, nullptr, nullptr, nullptr);
}

// Takes ownership of the item: DeleteItem, SetItem and Clear delete it later. A null item is
// refused with 0. The row count and slider are not updated, so whoever adds through this overload
// calls UpdateScrollBar afterwards, once for a whole batch if need be.
INT KtItemWnd::AddItem(KtItem* item) {
    guard(KtItemWnd::AddItem);
    if (!item) return 0;
    m_Items.AddItem(item);
    // Lets changes to the item's drawn fields mark this grid, which the cached paint depends on.
    item->SetPaintOwner(this);
    NotePaintChange();
    item->ResetIsToggleSkill();
    if (m_bUseCoolTime)
        if (KtCooltimeManager* manager = KConsoleServices::ModuleCooltimeManager())
            manager->CoolTimeAddItem(item->ClassID, item->ItemSubType, item->ReuseDelayShareGroupID);
    return 1;
    unguard;
}

INT KtItemWnd::AddItem(KtItemInfo& info) {
    // The icon is loaded into the record first because the new item is built from that record.
    info.LoadIconTex(1);
    AddItem(ConstructObjectWith<KtItem>(info));
    UpdateScrollBar();
    return 1;
}

// Later items move down by one, so the selected index is dropped rather than left naming a
// neighbour. The hover index is dropped only when it falls off the end: with 10 items and hover 9,
// a deletion leaves 9 items and hover becomes -1, while hover 4 stays and names whatever now sits
// there.
INT KtItemWnd::DeleteItem(INT index) {
    if (!IsItemIndex(index)) return 0;
    KtItem* item = m_Items(index);
    // Done while the item is still alive and comparable; after the delete the console would hold a
    // dead pointer.
    CancelDragOf(item);
    m_Items.Remove(index);
    NotePaintChange();
    if (m_nHoverIndex >= m_Items.Num()) m_nHoverIndex = -1;
    delete item;
    m_nSelectedIndex = -1;
    UpdateScrollBar();
    return 1;
}

// Replaces the item in place, so the other indices, the row count and the selected and hover
// indices keep their values. The old item's drag is cancelled before it is deleted.
INT KtItemWnd::SetItem(INT index, FItemInfo& info) {
    if (!IsItemIndex(index)) return 0;
    KtItemInfo record;
    record.Set(info);
    record.LoadIconTex(1);
    KtItem* item = ConstructObjectWith<KtItem>(record);
    CancelDragOf(m_Items(index));
    delete m_Items(index);
    m_Items(index) = item;
    item->SetPaintOwner(this);
    NotePaintChange();
    return 1;
}

// Null means either an index outside the list or a place that holds no item.
KtItem* KtItemWnd::GetItemAt(INT index) { return IsItemIndex(index) ? m_Items(index) : nullptr; }
KtItem* KtItemWnd::GetItem(INT index) { return GetItemAt(index); }

INT KtItemWnd::GetItemInfo(INT index, FItemInfo& out) {
    if (!IsItemIndex(index) || !m_Items(index)) return 0;
    m_Items(index)->ToFItemInfo(out);
    return 1;
}

// Returns 0 and leaves out untouched when nothing valid is selected.
INT KtItemWnd::GetSelectedItem(FItemInfo& out) {
    const INT selected = GetSelectedNum();
    return selected == -1 ? 0 : GetItemInfo(selected, out);
}

// The stored index can outlive the item it named, so it is checked against the list at the time of
// asking. GetSelectedIndex returns the raw value without this check.
INT KtItemWnd::GetSelectedNum() const { return IsItemIndex(m_nSelectedIndex) ? m_nSelectedIndex : -1; }

INT KtItemWnd::SwapItems(INT a, INT b) {
    if (!IsItemIndex(a) || !IsItemIndex(b) || a == b) return 0;
    KtItem* t = m_Items(a);
    m_Items(a) = m_Items(b);
    m_Items(b) = t;
    NotePaintChange();
    return 1;
}

// Because the item is removed before it is inserted, to is its place in the finished list. Moving
// from 0 to 2 in A B C D gives B C D, then B C A D.
INT KtItemWnd::MoveItem(INT from, INT to) {
    if (!IsItemIndex(from) || !IsItemIndex(to) || from == to) return 0;
    KtItem* item = m_Items(from);
    m_Items.Remove(from);
    m_Items.InsertItem(item, to);
    NotePaintChange();
    return 1;
}

// Ends whatever drag the console has, even one begun in another window, and clears the items'
// selected marks. m_nSelectedIndex is kept, which OnLButtonDown relies on. The result is the
// number of items in the list, not the number that were selected.
INT KtItemWnd::ClearSelect() {
    if (KConsoleServices* console = Console()) console->SetDragDropState(KConsoleServices::DDS_None, nullptr, nullptr, nullptr);
    for (KtItem* item : m_Items)
        if (item) item->ClearSelected();
    return m_Items.Num();
}

// Turns a screen point into a list index, or -1 outside the grid; extraX and extraY shift the
// grid's origin. The result can lie beyond the last item, since empty cells count too, so callers
// check it with IsItemIndex. A gap belongs to the cell on its left or above it.
INT KtItemWnd::GetIndexAt(INT x, INT y, INT extraX, INT extraY) const {
    const INT px = PitchX(), py = PitchY();
    // A grid without a pitch has no cells.
    if (px <= 0 || py <= 0 || m_nColumns < 1 || m_nRows < 1) return -1;
    const INT dx = x - (m_rect.X() + extraX), dy = y - (m_rect.Y() + extraY);
    // The far edges are inclusive, so a point exactly on one would give a column or row too many,
    // and the two steps below pull it back. With 5 columns of pitch 36, dx = 180 gives column 5,
    // which becomes 4; dx = 181 is outside.
    if (dx < 0 || dx > m_nColumns * px || dy < 0 || dy > m_nRows * py) return -1;
    INT column = dx / px, row = dy / py;
    if (column == m_nColumns) --column;
    if (row == m_nRows) --row;
    return (m_nFirstRow + row) * m_nColumns + column;
}

// ---------------------------------------------------------------------------------------------
// Layout and look

void KtItemWnd::SetRow(INT rows) {
    // The cell limit can refuse a grid whose sides are both allowed: 9 rows of 64 columns pass the
    // 64-row limit but make 576 cells, above 512.
    if (!IsGridWithinLimits(m_nColumns, rows)) {
        GWarn->Logf(NAME_Warning, u"ItemWindow %s: %d rows of %d columns are outside the grid's limits (%d rows, %d cells); unchanged",
                    *GetWindowName(), rows, m_nColumns, (INT)MaxRows, (INT)MaxCells);
        return;
    }
    m_nRows = rows;
    NotePaintChange();
}

void KtItemWnd::SetCol(INT columns) {
    if (columns < 1) return;
    if (!IsGridWithinLimits(columns, m_nRows)) {
        GWarn->Logf(NAME_Warning, u"ItemWindow %s: %d columns of %d rows are outside the grid's limits (%d columns, %d cells); unchanged",
                    *GetWindowName(), columns, m_nRows, (INT)MaxColumns, (INT)MaxCells);
        return;
    }
    m_nColumns = columns;
    NotePaintChange();
}

// Call after the list or the layout changes. The division rounds up so that a part-filled last row
// counts: 11 items in 5 columns give (11 + 4) / 5 = 3 rows.
void KtItemWnd::UpdateScrollBar() {
    m_nTotalRows = (m_Items.Num() + m_nColumns - 1) / m_nColumns;
    // Pulls the view back when rows vanish below it. With 3 rows in total, 2 shown and first row
    // 2, just one row would be left to show, so the first row becomes 1.
    if (m_nTotalRows >= m_nRows && m_nTotalRows - m_nFirstRow < m_nRows) SetFirstRow(m_nTotalRows - m_nRows);
    if (m_pSlider) {
        m_pSlider->SetRange(m_nTotalRows, m_nRows);
        m_pSlider->SetPosition(m_nFirstRow);
        // A bar that the owner hid stays hidden whatever the range.
        if (!IsScrollBarShown()) m_pSlider->HideWindow();
    }
}

void KtItemWnd::SyncSlider() {
    if (m_pSlider) m_pSlider->SetPosition(m_nFirstRow);
}

// A name that fails to load keeps the previous texture.
void KtItemWnd::SetDisableTex(const FString& name) {
    if (UTexture* texture = KtObject::LoadTexture(name, 1)) m_pDisabledTexture = texture, NotePaintChange();
}

// Stores the names only; the textures are loaded in OnCreate.
void KtItemWnd::SetOutLineTexture(const FString& up, const FString& down) {
    m_strOutline = up;
    m_strOutlineDown = down;
}

// Shared loader for the three cell textures, which writes through the references to the caller's
// members. On failure, clearOnFail decides between dropping the texture, so that painting skips it
// (selected and unselected marks), and keeping the old texture with its old size (background).
INT KtItemWnd::LoadCellTexture(const FString& name, INT width, INT height, UTexture*& texture, INT& w, INT& h,
                               INT clearOnFail) {
    UTexture* loaded = KtObject::LoadTexture(name, 1);
    if (!loaded) {
        if (clearOnFail) texture = nullptr, w = 0, h = 0, NotePaintChange();
        return 0;
    }
    texture = loaded;
    w = width;
    h = height;
    NotePaintChange();
    return 1;
}

INT KtItemWnd::SetBackgroundTexture(const FString& name, INT width, INT height) {
    return LoadCellTexture(name, width, height, m_pBackgroundTexture, m_nBackgroundWidth, m_nBackgroundHeight, 0);
}

INT KtItemWnd::SetSelectedTexture(const FString& name, INT width, INT height) {
    return LoadCellTexture(name, width, height, m_pSelectedTexture, m_nSelectedWidth, m_nSelectedHeight, 1);
}

INT KtItemWnd::SetUnselectedTexture(const FString& name, INT width, INT height) {
    return LoadCellTexture(name, width, height, m_pUnselectedTexture, m_nUnselectedWidth, m_nUnselectedHeight, 1);
}

INT KtItemWnd::PopItemDlg(KtDialogBoxInfo info) {
    if (KConsoleServices* console = Console()) console->ShowDialogBox(info);
    m_bItemDialog = 1;
    return 1;
}

// Works on the shared box without asking who opened it, and returns 0 with m_bItemDialog unchanged
// when that box is absent or not visible.
INT KtItemWnd::UnpopItemDlg() {
    // The item dialog is the native root window's first system dialog box.
    KConsoleServices* console = Console();
    KtGaraDialogBox* box = console ? console->GetSystemDialogBox(1) : nullptr;
    if (!box || !box->IsShowWindow(0)) return 0;
    box->Clear();
    box->HideWindow();
    m_bItemDialog = 0;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Painting

void KtItemWnd::CellOf(INT index, INT& x, INT& y) const {
    // With 5 columns, pitch 36, no offset and first row 1, index 7 is column 2 and shown row 0, so
    // the cell starts at x = 73, y = 1.
    const INT c = index % m_nColumns, r = index / m_nColumns - m_nFirstRow;
    x = m_nOffsetX + 1 + c * PitchX();
    y = m_nOffsetY + 1 + r * PitchY();
}

// A texture larger than the cell overlaps it evenly: a 34-pixel mark on a 32-pixel cell starts at
// 16 - 17 = -1, one pixel out on each side. The size is also the part taken from the texture, so
// nothing is scaled.
void KtItemWnd::DrawCentred(KtGDevice* device, UTexture* texture, INT w, INT h, INT cellX, INT cellY) {
    device->DrawTexture(cellX + m_nCellWidth / 2 - w / 2, cellY + m_nCellHeight / 2 - h / 2, w, h, 0, 0, w, h, texture,
                        255, 1);
}

// Draws nothing for an item the manager does not know. The end effect and the turning overlay are
// tested separately, so one paint can draw both.
void KtItemWnd::DrawCoolTime(KtGDevice* device, KtItem* item, INT x, INT y) {
    KtCooltimeManager* manager = KConsoleServices::ModuleCooltimeManager();
    KtCoolTimeIcon* icon = nullptr;
    if (!manager || !manager->CoolTimeFindItem(item->ClassID, item->ItemSubType, &icon) || !icon) return;
    if (icon->IsEndEffect()) {
        if (UTexture* end = icon->GetEndEffectMaterial())
            device->DrawTextureColor(x, y, m_nCellWidth, m_nCellHeight, 0, 0, end->USize, end->VSize, end, 0xFF008080);
        // Painting is what plays the end sound; clearing the flag straight away keeps the next
        // paint from playing it again.
        if (icon->GetEndSound()) {
            if (KConsoleServices* console = Console()) console->PlayInterfaceSound(SOUND_CoolTimeEnd);
            icon->ClearEndSound();
        }
    }
    if (!icon->IsCoolTimeEnd())
        if (UTexture* rotation = icon->GetCoolTimeMaterial())
            device->DrawTextureRect(x, y, m_nCellWidth, m_nCellHeight, rotation, 1, 255);
}

// Paints in layers, later ones covering earlier ones: backgrounds, then for each item its icon,
// mark, texts and overlays, then the fade over the whole grid, and last the amount being dragged.
// Anything new that is drawn here from changeable state also has to enter AddPaintKey, or a cached
// picture would hide the change.
INT KtItemWnd::OnPaint(KtGDevice* device) {
    guard(KtItemWnd::OnPaint);
    if (!device) return 0;
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    // From here on, drawing coordinates are relative to the window, as CellOf delivers them.
    device->SetOrigin(m_rect.X(), m_rect.Y());
    const INT first = m_nFirstRow * m_nColumns;
    const INT limit = (m_nCellHeight + 1) * m_nRows;
    if (m_pBackgroundTexture)
        for (INT i = first; i < first + m_nRows * m_nColumns; ++i) {
            INT x, y;
            CellOf(i, x, y);
            DrawCentred(device, m_pBackgroundTexture, m_nBackgroundWidth, m_nBackgroundHeight, x, y);
        }
    // Reset on each paint, so the split-drag tooltip below appears only if the selected item was
    // drawn with its mark this time.
    m_nSelectedCellX = m_nSelectedCellY = -1;
    INT selectedIndex = -1;
    KConsoleServices* console = Console();
    for (INT i = first; i < m_Items.Num(); ++i) {
        INT x, y;
        CellOf(i, x, y);
        // Stopping is enough, with no need to test the rest, because y does not decrease as the
        // index grows.
        if (y >= limit) break;
        KtItem* item = m_Items(i);
        if (!item) continue;
        const INT w = m_nCellWidth, h = m_nCellHeight;
        if (item->GetIconTexture()) device->DrawTextureRect(x, y, w, h, item->GetIconTexture(), 1, 255);
        // Button grids show selection by swapping the outline. They never set selectedIndex, so
        // the dragged-amount tooltip at the end is not drawn for them.
        if (m_bButtonClick) {
            if (UTexture* outline = item->IsSelected() ? m_pOutlineDownTexture : m_pOutlineTexture)
                device->DrawTexture(x - 1, y - 1, 34, 34, 0, 0, 34, 34, outline, 255, 1);
        } else if (item->IsSelected()) {
            if (m_pSelectedTexture && !m_bNoSelect) {
                DrawCentred(device, m_pSelectedTexture, m_nSelectedWidth, m_nSelectedHeight, x, y);
                m_nSelectedCellX = x, m_nSelectedCellY = y, selectedIndex = i;
            }
        } else if (m_pUnselectedTexture) {
            DrawCentred(device, m_pUnselectedTexture, m_nUnselectedWidth, m_nUnselectedHeight, x, y);
        }
        if (item->ItemSubType == SUBTYPE_Macro && item->AdditionalName[0])
            KWndUtil::DrawMacroText(device, x, y, 0xFFDCDCDC, item->AdditionalName);
        // The disabled tint goes under the count, toggle mark and cool time; the lock tint below
        // uses the same texture but goes over them.
        if ((!IsEnable() || item->Disabled) && m_pDisabledTexture)
            device->DrawTextureRect(x, y, w, h, m_pDisabledTexture, 1, 255);
        if (item->ShowCount) {
            TCHAR count[16];
            appSprintf(count, TEXT("%d"), item->ItemNum);
            device->DrawTextW(x, y, 0xFFFF0000, count);
        }
        if (item->ItemSubType == SUBTYPE_Skill && item->IsToggleSkill() && m_pToggleTexture && console &&
            console->IsToggleOn(item->ClassID))
            device->DrawTextureRect(x, y, w, h, m_pToggleTexture, 1, 255);
        if (m_bUseCoolTime) DrawCoolTime(device, item, x, y);
        if (item->Lock && m_pDisabledTexture) device->DrawTextureRect(x, y, w, h, m_pDisabledTexture, 1, 255);
        if (UTexture* fore = item->GetForeTexture()) device->DrawTexture(x, y, w, h, 0, 0, w, h, fore, 255, 1);
    }
    if (m_bFaded && m_pSlotLockTexture)
        device->DrawTextureRect(0, 0, appTrunc(m_rect.width), appTrunc(m_rect.height), m_pSlotLockTexture, 1, 255);
    // Applies to DDS_Item drags, which StartDrag begins for a split stack after putting the amount
    // into the item's tooltip. Ordinary drags use another state and draw nothing here.
    KtItem* dragged = nullptr;
    if (console && console->GetDragDropState(&dragged, nullptr) == KConsoleServices::DDS_Item && selectedIndex >= 0 &&
        dragged == m_Items(selectedIndex) && m_pTooltip)
        m_pTooltip->DrawSimpleTooltip(device, dragged->GetTooltipInfo(), m_nSelectedCellX, m_nSelectedCellY, m_rect);
    device->EndPaint();
    // Puts back the origin that this paint moved.
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// Has two parts: the grid's own values, skipped when the key asks for outside state only, and the
// console state, taken on every call. The item range is computed the same way for both, so they
// describe the same cells.
UBOOL KtItemWnd::AddPaintKey(KtWndPaintKey& key) {
    const INT first = m_nFirstRow * m_nColumns;
    // The rows the paint reaches: it stops at the first cell whose y reaches the limit.
    const INT limit = (m_nCellHeight + 1) * m_nRows;
    // Repeats the stop test of OnPaint, not m_nRows, and the two must stay alike. With 5 rows of
    // 32-pixel cells and a gap of 4, the limit is 165: rows at y = 1, 37, 73, 109 and 145 count,
    // and 181 does not.
    INT rows = 0;
    while (first + rows * m_nColumns < m_Items.Num() && m_nOffsetY + 1 + rows * PitchY() < limit) ++rows;
    // A part-filled last row ends at the item count. The outer Max keeps the range empty, not
    // negative, when the first row lies past the last item.
    const INT end = Max(first, Min(m_Items.Num(), first + rows * m_nColumns));
    // The grid's own values and its items' drawn fields: their setters mark the grid, so this
    // part is taken only after a change.
    if (!key.IsOutsideOnly()) {
        // The size must match the words written below: 6 of packed layout values, 8 textures and 3
        // texture sizes make 17. Adding a value means raising this number too.
        QWORD* v = key.Extend(17);
        *v++ = (QWORD)(DWORD)m_nFirstRow << 32 | (DWORD)m_nColumns;
        *v++ = (QWORD)(DWORD)m_nRows << 32 | (DWORD)(end - first);
        *v++ = (QWORD)(DWORD)m_nCellWidth << 32 | (DWORD)m_nCellHeight;
        *v++ = (QWORD)(DWORD)m_nOffsetX << 32 | (DWORD)m_nOffsetY;
        *v++ = (QWORD)(DWORD)m_nGapX << 32 | (DWORD)m_nGapY;
        *v++ = (QWORD)(DWORD)m_bButtonClick << 32 | (DWORD)m_bNoSelect << 16 | (DWORD)m_bFaded << 8 | (DWORD)m_bUseCoolTime;
        for (UTexture* t : {m_pBackgroundTexture, m_pSelectedTexture, m_pUnselectedTexture, m_pOutlineTexture,
                            m_pOutlineDownTexture, m_pDisabledTexture, m_pToggleTexture, m_pSlotLockTexture})
            *v++ = (QWORD)(UPTRINT)t;
        *v++ = (QWORD)(DWORD)m_nBackgroundWidth << 32 | (DWORD)m_nBackgroundHeight;
        *v++ = (QWORD)(DWORD)m_nSelectedWidth << 32 | (DWORD)m_nSelectedHeight;
        *v++ = (QWORD)(DWORD)m_nUnselectedWidth << 32 | (DWORD)m_nUnselectedHeight;
        m_nKeyedToggleCells = 0;
        // Four words for each cell in the range, whether or not it holds an item.
        v = key.Extend(4 * (end - first));
        for (INT i = first; i < end; ++i) {
            const KtItem* item = m_Items(i);
            if (!item) {
                // An empty place is all zeros, while a present item always has bit 5 of its third
                // word set, so the two cannot produce the same key.
                v[0] = v[1] = v[2] = v[3] = 0;
                v += 4;
                continue;
            }
            // A macro's text is drawn by the macro data.
            if (item->ItemSubType == SUBTYPE_Macro && item->AdditionalName[0]) return 0;
            // The same three conditions are tested again in the loop at the end; they have to
            // agree, as the count made here decides whether that loop runs.
            const UBOOL toggle = item->ItemSubType == SUBTYPE_Skill && m_pToggleTexture && item->IsToggleSkill();
            m_nKeyedToggleCells += toggle ? 1 : 0;
            *v++ = (QWORD)(UPTRINT)item->GetIconTexture();
            *v++ = (QWORD)(UPTRINT)item->GetForeTexture();
            *v++ = (QWORD)(DWORD)item->ItemSubType << 32 | (DWORD)(item->IsSelected() != 0) |
                   (DWORD)(item->Disabled != 0) << 1 | (DWORD)(item->Lock != 0) << 2 | (DWORD)(item->ShowCount != 0) << 3 |
                   (DWORD)(toggle != 0) << 4 | (DWORD)1 << 5;
            *v++ = (QWORD)(DWORD)item->ItemNum;
        }
    }
    // The drag, toggle and cool-time states live in the console: taken again every frame, from
    // the item list alone unless a cell can show a toggle or a cool time. A grid that shows
    // neither reads the drag state alone, which stands while its change number does.
    if (m_bUseCoolTime || m_nKeyedToggleCells) key.ReadsOutside();
    else key.ReadsOutside(KtPaintSource::DragState());
    // While a shown item is being dragged as DDS_Item, OnPaint may draw the amount tooltip, whose
    // content is not in the key, so the paint is refused a key.
    KConsoleServices* console = Console();
    KtItem* dragged = nullptr;
    if (console && console->GetDragDropState(&dragged, nullptr) == KConsoleServices::DDS_Item)
        for (INT i = first; i < end; ++i)
            if (m_Items(i) == dragged) return 0;
    KtCooltimeManager* coolTimes = m_bUseCoolTime ? KConsoleServices::ModuleCooltimeManager() : nullptr;
    // Leaves before walking the items when no shown cell depends on toggles or cool times.
    if (!coolTimes && !m_nKeyedToggleCells) return 1;
    for (INT i = first; i < end; ++i) {
        const KtItem* item = m_Items(i);
        if (!item) continue;
        KtCoolTimeIcon* icon = nullptr;
        // A running cool time turns (or ends) by the clock: the grid repaints while it runs.
        if (coolTimes && coolTimes->CoolTimeFindItem(item->ClassID, item->ItemSubType, &icon) && icon && !icon->IsIdle())
            return 0;
        // Adds one value for each toggle skill in index order, so a change in any of them changes
        // the key.
        if (item->ItemSubType == SUBTYPE_Skill && m_pToggleTexture && item->IsToggleSkill())
            key.Add(console && console->IsToggleOn(item->ClassID) ? 1 : 0);
    }
    return 1;
}

// Draws the hovered item's tooltip in a separate step, outside the cached paint, which is why the
// hover index is not part of the paint key. No hover tooltip appears during a drag.
INT KtItemWnd::OnPostPaint(KtGDevice* device) {
    guard(KtItemWnd::OnPostPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    KConsoleServices* console = Console();
    const UBOOL dragging = console && console->GetDragDropState(nullptr, nullptr) != KConsoleServices::DDS_None;
    if (IsItemIndex(m_nHoverIndex) && m_Items(m_nHoverIndex) && !dragging) {
        KtItem* item = m_Items(m_nHoverIndex);
        if (KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr)
            manager->MakeTooltipInfo(item, m_strTooltipType, nullptr);
        if (m_pTooltip) {
            const INT x = PitchX() * (m_nHoverIndex % m_nColumns);
            const INT y = PitchY() * (m_nHoverIndex / m_nColumns - m_nFirstRow);
            // An unselected item in a selectable grid gets the simple tooltip, and selecting it
            // brings the full one. Grids without selection and button grids show the full tooltip
            // at once.
            if (!item->IsSelected() && !m_bNoSelect && !m_bButtonClick)
                m_pTooltip->DrawSimpleTooltip(device, item->GetTooltipInfo(), x, y, m_rect);
            else
                m_pTooltip->DrawTooltip(device, item->GetTooltipInfo(), x, y, m_rect);
        }
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 0;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Input

void KtItemWnd::StartDrag(KtItem* item) {
    KConsoleServices* console = Console();
    if (!console) return;
    item->AllItemCount = 0;
    KtCopyItemText(item->DragSrcName, *GetWindowName());
    if (item->ItemNum > 1 && (GetAsyncKeyState(VK_MENU) & 0x8000)) {
        // Count is the wanted amount if it lies within the stack; otherwise the whole stack goes.
        // For a stack of 20, Count 5 drags 5, while Count 0 or 30 drags 20.
        const INT n = (item->Count != 0 && item->Count <= item->ItemNum) ? (INT)item->Count : item->ItemNum;
        item->AllItemCount = n;
        console->SetDragDropState(KConsoleServices::DDS_Item, item, item->GetIconTexture(), this);
        // The cell shows the dragged amount while the drag lasts.
        TooltipInfo& tooltip = item->GetTooltipInfo();
        tooltip.Clear();
        KtDrawItem* line = new KtDrawItem;
        line->m_nKind = KtDrawItem::KIND_Text;
        line->m_strText = KWndUtil::MakeStackableNumStr(n);
        tooltip.AddDrawItem(line);
        if (KtTooltipManager* manager = console->GetTooltipManager()) tooltip.SetLanguageVer(manager->GetLanguageVer());
    } else {
        console->SetDragDropState(KConsoleServices::DDS_ShortcutItem, item, item->GetIconTexture(), this);
    }
}

// Tracks the hovered cell and turns a held press into a drag. Hover is tracked without focus too,
// but a drag needs it.
INT KtItemWnd::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    guard(KtItemWnd::OnMouseMove);
    const INT x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    m_nLastMouseX = x;
    m_nLastMouseY = y;
    // The capture taken below lets moves outside the grid still arrive here, where hover is
    // cleared and the capture is given back.
    if (!IsTopWindowAt(x, y)) {
        ReleaseCapture();
        m_nHoverIndex = -1;
        return 0;
    }
    SetCapture();
    m_nHoverIndex = GetIndexAt(x, y, 0, 0);
    if (!IsFocused()) return 1;
    // Both tests are needed: m_bMouseDown says the press began on an item of this grid, and
    // MK_LBUTTON says the button is still down. If it was released elsewhere, the else branch
    // clears the stale press.
    if (m_bMouseDown && (wParam & MK_LBUTTON)) {
        m_bDragging = 1;
        KConsoleServices* console = Console();
        // Requiring DDS_None starts the drag once; the moves that follow find it already running.
        if (IsItemIndex(m_nSelectedIndex) && m_Items(m_nSelectedIndex) && console &&
            console->GetDragDropState(nullptr, nullptr) == KConsoleServices::DDS_None)
            StartDrag(m_Items(m_nSelectedIndex));
    } else {
        m_bDragging = 0;
        m_bMouseDown = 0;
    }
    return 1;
    unguard;
}

// A press on an empty cell or in a disabled grid changes no selection and sends no event.
INT KtItemWnd::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtItemWnd::OnLButtonDown);
    KtWnd::OnLButtonDown(wParam, lParam);
    const INT index = GetIndexAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 0, 0);
    if (!IsEnable() || !IsItemIndex(index) || !m_Items(index)) return 1;
    m_nSelectedIndex = index;
    // Clears the old marks and any drag but not the index just stored, so the new item has to be
    // marked after this call.
    ClearSelect();
    m_Items(index)->SetSelected();
    // The skip flag lasts for one press: it leaves the item dialog open and prevents a drag and
    // its sound, while selection and the script event still happen.
    if (m_bSkip) {
        m_bSkip = 0;
    } else {
        UnpopItemDlg();
        if (!m_bNoDrag) {
            m_bMouseDown = 1;
            if (KConsoleServices* console = Console()) console->PlayInterfaceSound(SOUND_Pickup);
        }
    }
    if (UUIScript* script = GetUIScript())
        script->eventOnSelectItemWithHandle(Cast<UItemWindowHandle>(m_pScriptHandle), m_nSelectedIndex);
    return 1;
    unguard;
}

INT KtItemWnd::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtItemWnd::OnLButtonUp);
    KtWnd::OnLButtonUp(wParam, lParam);
    KConsoleServices* console = Console();
    APawn* pawn = console ? console->GetPlayerPawn() : nullptr;
    // A skill used from the grid waits for its target: this release only ends that.
    if (pawn && pawn->ActionState == 6) {
        pawn->ActionState = 0;
        return 1;
    }
    // The click is reported only when the release falls on the pressed cell, so sliding off
    // cancels it. The script runs before ClearSelect and therefore still finds a button grid's
    // item marked.
    if (IsItemIndex(m_nSelectedIndex)) {
        if (GetIndexAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 0, 0) == m_nSelectedIndex)
            if (UUIScript* script = GetUIScript()) script->eventOnClickItem(GetWindowName(), m_nSelectedIndex);
        m_bDragging = 0;
        m_bMouseDown = 0;
        if (m_bButtonClick) ClearSelect();
    }
    return 1;
    unguard;
}

// Reports the cell under the mouse, not the selected one, and sends both event forms: one with the
// window name, one with the handle.
INT KtItemWnd::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) {
    if (IsEnable() && IsItemIndex(m_nHoverIndex))
        if (UUIScript* script = GetUIScript()) {
            script->eventOnDBClickItem(GetWindowName(), m_nHoverIndex);
            script->eventOnDBClickItemWithHandle(Cast<UItemWindowHandle>(m_pScriptHandle), m_nHoverIndex);
        }
    return KtWnd::OnLButtonDblClick(wParam, lParam);
}

INT KtItemWnd::OnRButtonUp(WPARAM wParam, LPARAM lParam) {
    if (IsItemIndex(m_nHoverIndex))
        if (UUIScript* script = GetUIScript()) {
            script->eventOnRClickItem(GetWindowName(), m_nHoverIndex);
            script->eventOnRClickItemWithHandle(Cast<UItemWindowHandle>(m_pScriptHandle), m_nHoverIndex);
        }
    return KtWnd::OnRButtonUp(wParam, lParam);
}

INT KtItemWnd::OnRButtonDblClick(WPARAM wParam, LPARAM lParam) {
    if (IsItemIndex(m_nSelectedIndex))
        if (UUIScript* script = GetUIScript()) script->eventOnRDBClickItem(GetWindowName(), m_nSelectedIndex);
    return KtWnd::OnRButtonDblClick(wParam, lParam);
}

// ---------------------------------------------------------------------------------------------
// Scrolling by rows

INT KtItemWnd::OnUpBtnClick() {
    if (m_nTotalRows > m_nRows) {
        SetFirstRow(m_nFirstRow - 1 < 0 ? 0 : m_nFirstRow - 1);
        SyncSlider();
    }
    return 1;
}

INT KtItemWnd::OnDownBtnClick() {
    if (m_nTotalRows > m_nRows) {
        // The last first row that still fills the grid: with 8 rows in total and 5 shown, it is 3.
        const INT last = m_nTotalRows - m_nRows;
        SetFirstRow(m_nFirstRow + 1 > last ? last : m_nFirstRow + 1);
        SyncSlider();
    }
    return 1;
}

// The position comes from the slider itself, so it is not written back with SyncSlider.
INT KtItemWnd::OnScrollMove(INT position) {
    SetFirstRow(position);
    return 1;
}

INT KtItemWnd::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
    // The high word is a signed distance of 120 per notch, so the SHORT cast matters: without it,
    // turning the wheel down would read as a large upward move.
    const INT steps = (INT)(SHORT)HIWORD(wParam) / 120;
    if (steps >= 1) {
        SetFirstRow(m_nFirstRow <= steps ? 0 : m_nFirstRow - steps);
    } else if (m_nTotalRows < m_nRows) {
        SetFirstRow(0);
    } else {
        const INT n = -steps;
        // Stops at the last full view. With 8 rows in total, 5 shown and first row 1, one notch
        // leaves 8 - 1 - 1 = 6 > 5 and moves to row 2; three notches leave 4 and give the limit, 8
        // - 5 = 3.
        SetFirstRow((m_nTotalRows - m_nFirstRow - n > m_nRows) ? m_nFirstRow + n : m_nTotalRows - m_nRows);
    }
    // The rows moved under a mouse that stood still, so the hovered cell is found again from the
    // last known position.
    m_nHoverIndex = GetIndexAt(m_nLastMouseX, m_nLastMouseY, 0, 0);
    SyncSlider();
    return 1;
}
