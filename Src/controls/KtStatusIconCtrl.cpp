/*
 * Keeps a table of icons, lays it out and paints it. Changes to the set of icons or their size go
 * through m_Table and finish in CalculateSize, which places the cells, resizes the window and asks
 * for a repaint. Two timers change the items in place: one counts the seconds down, the other
 * moves the blink alpha. OnPaint also finds the icon under the mouse and leaves it in
 * m_pHoverItem, from which OnPostPaint draws the tooltip. That pointer refers to an item the table
 * owns, so whatever deletes items must clear it.
 */
#include "KtStatusIconCtrl.h"

#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtDrawItem.h"
#include "KtGDevice.h"
#include "KtParam.h"
#include "KtSize.h"
#include "KtStatusIconItem.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "KtWndPaintKey.h"
#include "ScriptStructs.h"
#include "UMaterial.h"
#include "UStatusIconHandle.h"

IMPLEMENT_CLASS(KtStatusIconCtrl)

UClass* KtStatusIconCtrl::GetScriptHandleClass() { return UStatusIconHandle::StaticClass(); }

INT KtStatusIconCtrl::OnCreate() {
    KtWnd::OnCreate();
    m_nCountdownTimer = SetTimer(TIMER_Countdown, CountdownMs);
    m_nBlinkTimer = SetTimer(TIMER_Blink, BlinkMs);
    m_pDebuffTexture = KtObject::LoadTexture(TEXT("QxUI_Tz3.PlayerStatusWnd.debuff"), 1);
    NotePaintChange();
    return 1;
}

INT KtStatusIconCtrl::OnDestroy() {
    // The timers stop before the items go, and the base class is torn down last.
    KillTimer(TIMER_Countdown);
    KillTimer(TIMER_Blink);
    Clear();
    return KtWnd::OnDestroy();
}

void KtStatusIconCtrl::AddItem(INT row, INT col, const FStatusIconInfo& info) {
    KtStatusIconItem* item = ConstructObjectWith<KtStatusIconItem>();
    item->CopyStatusIconInfo(info);
    // A negative column appends to the row; otherwise the item is inserted at that column. The row
    // must already exist.
    const UBOOL taken = col < 0 ? m_Table.AddCol(row, item) : m_Table.AddCol(row, col, item);
    // The table owns the item only if it accepted it; a refused one would leak without this.
    if (!taken) delete item;
    CalculateSize();
}

void KtStatusIconCtrl::AddCol(INT row, const FStatusIconInfo& info) { AddItem(row, -1, info); }

void KtStatusIconCtrl::AddCol(INT row, INT col, const FStatusIconInfo& info) {
    // A negative column names no place in the row.
    if (col < 0) return;
    AddItem(row, col, info);
}

void KtStatusIconCtrl::GetItem(INT row, INT col, FStatusIconInfo& out) const {
    if (const KtStatusIconItem* item = m_Table.GetItem(row, col)) item->GetStatusIconInfo(out);
}

void KtStatusIconCtrl::SetItem(INT row, INT col, const FStatusIconInfo& info) {
    if (KtStatusIconItem* item = m_Table.GetItem(row, col)) item->CopyStatusIconInfo(info), NotePaintChange();
}

void KtStatusIconCtrl::SetIconSize(INT size) {
    // Reaches only the icons already in the table; one added later takes its size from its own
    // info.
    m_Table.ForEach([size](KtStatusIconItem* item) { item->SetIconSize(size); });
    CalculateSize();
}

void KtStatusIconCtrl::DelItem(INT row, INT col) {
    // Has to come before the deletion, while the item can still be looked up; afterwards the hover
    // pointer would dangle.
    if (m_pHoverItem == m_Table.GetItem(row, col)) m_pHoverItem = nullptr;
    m_Table.DelItem(row, col);
    CalculateSize();
}

void KtStatusIconCtrl::Clear() {
    m_Table.Clear();
    // With both totals already zero, CalculateSize finds no change for the empty table, so it does
    // not call SetWindowSize and only asks for a repaint.
    m_nTotalHeight = 0;
    m_nTotalWidth = 0;
    m_pHoverItem = nullptr;
    CalculateSize();
}

void KtStatusIconCtrl::CalculateSize() {
    INT y = 0, width = 0;
    for (INT r = 0; r < m_Table.GetRowCount(); ++r) {
        const KtStatusIconTable::FRow* row = m_Table.GetRow(r);
        // An empty row takes no height, so the rows below it move up.
        if (row->Num() == 0) continue;
        INT x = 0, rowHeight = 0;
        for (INT c = 0; c < row->Num(); ++c) {
            KtStatusIconItem* item = (*row)(c);
            if (item->Shown && item->GetIconTexture())
                item->Cell = KtRect(x, y, (FLOAT)item->CellSize, (FLOAT)item->CellSize);
            // A hidden icon or one without a texture gets no new cell but still takes its place:
            // of three cells 26 wide with the middle one hidden, the others stand at 0 and 52.
            x += item->CellSize;
            if (rowHeight < item->CellSize) rowHeight = item->CellSize;
        }
        if (width < x) width = x;
        y += rowHeight;
    }
    if (y != m_nTotalHeight || width != m_nTotalWidth) {
        m_nTotalHeight = y;
        m_nTotalWidth = width;
        SetWindowSize((FLOAT)width, (FLOAT)y);
    }
    // Every change of the table ends here.
    NotePaintChange();
}

// Moves the alpha one step and turns round at either end. From 255 it falls by 25 to 5 in ten
// steps, the eleventh is cut off at 0, and the way back up takes eleven steps too, so a full cycle
// is 22 blink ticks.
void KtStatusIconCtrl::Blink(KtStatusIconItem& item) {
    if (item.CenteredDigits) {
        if (item.Alpha == 0) item.Fading = 0;
        else if (item.Alpha == 255) item.Fading = 1;
    }
    // Brings an alpha outside 0 to 255 back into range and sets the direction before the step is
    // taken.
    if (item.Alpha < 0) item.Alpha = 0, item.Fading = 0;
    if (item.Alpha > 255) item.Alpha = 255, item.Fading = 1;
    if (item.Fading) {
        item.Alpha -= BlinkStep;
        if (item.Alpha <= 0) item.Alpha = 0, item.Fading = 0;
    } else {
        item.Alpha += BlinkStep;
        if (item.Alpha >= 255) item.Alpha = 255, item.Fading = 1;
    }
}

// The timer, the paint key and the paint all ask here, so they agree on when a number is visible.
// Debuffs and a control with m_bNoClip set show none.
INT KtStatusIconCtrl::DrawnSeconds(const KtStatusIconItem& item) const {
    return !m_bNoClip && !item.Debuff && item.RemainTime >= 0 && item.RemainTime <= 59 ? item.RemainTime : -1;
}

INT KtStatusIconCtrl::OnTimer(INT timerId) {
    guard(KtStatusIconCtrl::OnTimer);
    if (timerId == TIMER_Countdown) {
        m_Table.ForEach([this](KtStatusIconItem* item) {
            const INT shown = DrawnSeconds(*item);
            if (item->RemainTime > 0) --item->RemainTime;
            // Repaints only when the drawn number changes: 61 to 60 is -1 both times, while 60 to
            // 59 goes from -1 to 59.
            if (DrawnSeconds(*item) != shown) NotePaintChange();
            // Reserved is the time the tooltip shows; a debuff gets -1 there although its
            // RemainTime goes on counting.
            item->Reserved = item->Debuff ? -1 : item->RemainTime;
            // An open tooltip shows the new time.
            if (KtDrawItem* line = item->GetTooltipInfo().GetDrawItem(TEXT("RemainTime"))) {
                KtParam param;
                param.AddParam(u"Type", u"RemainTime");
                param.AddParam(u"Value", item->Reserved);
                line->m_strParam = param.GetString();
            }
        });
    } else if (timerId == TIMER_Blink && !m_bNoClip) {
        m_Table.ForEach([this](KtStatusIconItem* item) {
            // Zero still blinks, so an icon whose time has run out goes on until it is removed or
            // refilled; negative times are left alone.
            if (item->RemainTime >= 0 && item->RemainTime <= 30) Blink(*item), NotePaintChange();
        });
    }
    return 1;
    unguard;
}

UBOOL KtStatusIconCtrl::AddPaintKey(KtWndPaintKey& key) const {
    key.Add((QWORD)(DWORD)m_bNoClip << 1 | (DWORD)(m_bNoTooltip != 0));
    key.AddPointer(m_pDebuffTexture);
    // The paint also finds the hovered icon (kept for the tooltip): a replay keeps the one found
    // with the same mouse place and cells.
    if (!m_bNoTooltip) key.Add((QWORD)(DWORD)m_nMouseX << 32 | (DWORD)m_nMouseY);
    INT count = 0;
    m_Table.ForEach([&](const KtStatusIconItem* item) {
        ++count;
        key.AddPointer(item);
        key.AddPointer(item->GetIconTexture());
        key.AddPointer(item->FrameTexture);
        key.Add((QWORD)(DWORD)item->Cell.X() << 32 | (DWORD)item->Cell.Y());
        key.Add((QWORD)(DWORD)item->CellSize << 32 | (DWORD)item->IconSize);
        // The key takes the drawn seconds, not RemainTime, so counting from 500 to 499 leaves it
        // unchanged.
        key.Add((QWORD)(DWORD)item->Alpha << 32 | (DWORD)DrawnSeconds(*item));
        key.Add((QWORD)(DWORD)(item->Shown != 0) << 2 | (DWORD)(item->Debuff != 0) << 1 | (DWORD)(item->CenteredDigits != 0));
    });
    key.Add((QWORD)(DWORD)count);
    return 1;
}

INT KtStatusIconCtrl::OnPaint(KtGDevice* device) {
    guard(KtStatusIconCtrl::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    // Found afresh in each paint, so the hover ends when the mouse is over no visible icon.
    m_pHoverItem = nullptr;
    const INT flag = m_bNoClip ? 0 : 1;
    m_Table.ForEach([&](KtStatusIconItem* item) {
        if (!item->Shown || !item->GetIconTexture()) return;
        const INT cx = item->Cell.X(), cy = item->Cell.Y();
        // A framed cell is two pixels larger than its icon, so the icon moves in by one: 24 pixels
        // inside 26.
        const INT d = item->FrameTexture ? 1 : 0;
        const BYTE alpha = (BYTE)Clamp(item->Alpha, 0, 255);
        if (item->FrameTexture) device->DrawTextureRect(cx, cy, item->CellSize, item->CellSize, item->FrameTexture, flag, 255);
        device->DrawTextureRect(cx + d, cy + d, item->IconSize, item->IconSize, item->GetIconTexture(), flag, alpha);
        if (DrawnSeconds(*item) >= 0) {
            const FString seconds = FString::Printf(TEXT("%d"), item->RemainTime);
            if (item->CenteredDigits) {
                KtSize size;
                KtGDevice::GetTextSize(size, *seconds);
                // Centres the number on x = 12, the middle of an icon 24 wide; a text of 14 pixels
                // starts at 5.
                device->DrawSpecialDigit(1, cx + 12 - size.width / 2, cy + 8, 0xFFDCDCDC, *seconds, 255);
            } else {
                // A single digit starts five pixels further right than two digits do.
                device->DrawSpecialDigit(2, item->RemainTime < 10 ? cx + 7 : cx + 2, cy + 10, 0xFFDCDCDC, *seconds, 204);
            }
        }
        // The mark uses the icon's alpha, so both fade together, while the frame stays at full
        // strength.
        if (item->Debuff && m_pDebuffTexture)
            device->DrawTexture(cx + d, cy + d, item->IconSize, item->IconSize, 0, 0, 26, 26, m_pDebuffTexture, alpha, flag);
        if (!m_bNoTooltip && item->Cell.PtInRect(m_nMouseX, m_nMouseY)) m_pHoverItem = item;
    });
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtStatusIconCtrl::OnPostPaint(KtGDevice* device) {
    guard(KtStatusIconCtrl::OnPostPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    KtStatusIconItem* item = m_pHoverItem;
    // Checked again because SetItem may have refilled the item since the paint that found it.
    if (item && item->Shown && item->GetIconTexture()) {
        KConsoleServices* console = KConsoleServices::Get();
        // The manager is given the item first, since DrawTooltip below reads the item's tooltip
        // info.
        if (KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr)
            manager->MakeTooltipInfo(item, m_strTooltipType, nullptr);
        if (m_pTooltip)
            m_pTooltip->DrawTooltip(device, item->GetTooltipInfo(), item->Cell.X() + 1, item->Cell.Y() + 1, m_rect);
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtStatusIconCtrl::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    KtWnd::OnMouseMove(wParam, lParam);
    // Relative to the control, like the cells, so the paint can compare them directly.
    const INT x = GET_X_LPARAM(lParam) - m_rect.X(), y = GET_Y_LPARAM(lParam) - m_rect.Y();
    // The paint finds the hovered icon for the tooltip.
    if (x != m_nMouseX || y != m_nMouseY) m_nMouseX = x, m_nMouseY = y, NotePaintChange();
    return 1;
}
