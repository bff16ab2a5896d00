/*
 * Keeps an owned array of record pointers and an array of header children, and draws the rows
 * itself from a first shown index. Child notices and mouse messages change that index, the
 * selection or the record order. Changes to what OnPaint reads are announced with NotePaintChange,
 * and AddPaintKey describes the same state to the paint cache, so painting and key have to be kept
 * in step. Inserting the first column also builds the scroll bar, and UpdateScrollBar carries the
 * record count into m_nTotal, which hit testing and scrolling read instead of the array.
 */
#include "KtListCtrl.h"

#include "KConsoleServices.h"
#include "FQxGameData.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtHeaderCtrl.h"
#include "KtLVColumn.h"
#include "KtLVRecord.h"
#include "KtPushButton.h"
#include "KtSliderBar.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "KtWndPaintCache.h"
#include "KtWndPaintKey.h"
#include "ScriptStructs.h"
#include "UMaterial.h"
#include "UScriptHandleClasses.h"
#include "UUIScript.h"

IMPLEMENT_CLASS(KtListCtrl)

namespace {
// The base-10 integer a text starts with: blanks, then a sign, then digits; 0 without digits.
SQWORD LeadingNumber(const FString& text) {
    // Parsing stops at the first character that does not fit, so " -12 pcs" reads as -12 and
    // "1,234" as 1.
    INT i = 0;
    while (text[i] == u' ' || text[i] == u'\t') ++i;
    INT sign = 1;
    // One sign at most is consumed; a second one ends the number before any digit, which gives 0.
    if (text[i] == u'-' || text[i] == u'+') sign = text[i++] == u'-' ? -1 : 1;
    SQWORD value = 0;
    for (; text[i] >= u'0' && text[i] <= u'9'; ++i)
        if (value < 1000000000000000000ll) value = value * 10 + (text[i] - u'0');
    return sign * value;
}

// -1, 0 or 1 as a's cell value is below, equal to or above b's.
INT CompareCells(const KtLVRecord& a, const KtLVRecord& b, INT column, INT numeric) {
    // A record with fewer cells than the list has columns reads as empty in the others.
    const FString& left = a.GetCellText(column);
    const FString& right = b.GetCellText(column);
    if (numeric) {
        // The 64-bit values are compared rather than subtracted, since their difference need not
        // fit the INT result.
        const SQWORD l = LeadingNumber(left), r = LeadingNumber(right);
        return l < r ? -1 : l > r ? 1 : 0;
    }
    // Texts that differ only in case count as equal here, so a sort leaves them in their present
    // order.
    const INT c = appStricmp(*left, *right);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Leaves room for a terminator: with size 8, at most 7 characters remain.
FString Cut(const FString& text, INT size) { return text.Left(size - 1); }

// What a column header's paint reads: its state, the textures of every state (the hover state
// falls back on the normal ones) and its title, a system string looked up by id in each paint.
UBOOL HeaderKey(KtWnd* window, KtWndPaintKey& key) {
    const KtHeaderCtrl* header = static_cast<KtHeaderCtrl*>(window);
    // State goes in the upper 32 bits and title in the lower. The DWORD cast matters for a
    // negative title: sign extension would otherwise fill the upper half and hide the state.
    key.Add((QWORD)(DWORD)header->GetState() << 32 | (DWORD)header->GetTitle());
    for (INT state = 0; state < 3; ++state) {
        key.AddPointer(header->GetBackground(state));
        for (INT k = 0; k < 3; ++k) key.AddPointer(header->GetPiece(state, k));
    }
    // A negative title id means no title, so nothing is looked up. Otherwise the text itself joins
    // the key, because the string behind an unchanged id can change.
    if (header->GetTitle() >= 0) {
        key.ReadsOutside();
        key.AddText(GQxGameData ? GQxGameData->GetSystemString(header->GetTitle()) : nullptr);
    }
    return 1;
}

// The constructor of this one static object registers both key functions when the module's statics
// are initialised. It hands over the address of StaticClass, not its result, so no class object is
// requested at that early point.
struct FListCtrlKeys {
    FListCtrlKeys() {
        KtWndPaintCache::RegisterClassKey(&KtListCtrl::StaticClass, &KtListCtrl::PaintKeyOf);
        KtWndPaintCache::RegisterClassKey(&KtHeaderCtrl::StaticClass, &HeaderKey);
    }
} GListCtrlKeys;
}  // namespace

KtListCtrl::KtListCtrl() {}

KtListCtrl::KtListCtrl(INT flags) : m_dwFlags(flags) {}

KtListCtrl::KtListCtrl(INT maxRecords, INT shownRecords, INT, INT, INT flags, INT rowHeight)
    : m_dwFlags(flags), m_nShownRecords(shownRecords), m_nMaxRecords(maxRecords), m_nRowHeight(rowHeight) {}

// Records belong to the list and are not child windows, so they have to be freed here.
KtListCtrl::~KtListCtrl() { DeleteRecords(); }

UClass* KtListCtrl::GetScriptHandleClass() { return UListCtrlHandle::StaticClass(); }

// Frees the records only. Selection, hover, first index and m_nTotal still describe the old array
// afterwards, so a caller that keeps the list in use must reset them, as Clear, DeleteAllItems and
// OnDestroy do.
void KtListCtrl::DeleteRecords() {
    NotePaintChange();
    for (KtLVRecord* record : m_Records) delete record;
    m_Records.Empty();
}

INT KtListCtrl::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtListCtrl::DispatchWndMsg);
    // The base class goes first, and a message it handles never reaches the cases below.
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == WM_LBUTTONDBLCLK) return OnLButtonDblClick(wParam, lParam) > 0;
    if (message != KWM_NOTIFY) return 0;
    // For a notice, wParam is the sending child's control id. The cast to INT keeps the low 32
    // bits, which lets it match ids such as 0xF0F01406 that are negative as an INT.
    switch ((INT)wParam) {
    // Here lParam is taken as the column index, the number InsertColumn gave the header;
    // SortByColumn answers 0 for one out of range.
    case KtHeaderCtrl::HeaderID: return SortByColumn((INT)lParam) > 0;
    case KtListScrollBar::UpButtonID: return OnUpBtnClick() > 0;
    case KtListScrollBar::DownButtonID: return OnDownBtnClick() > 0;
    case KtListScrollBar::SliderID: return OnScrollMove((INT)lParam) > 0;
    default: return 0;
    }
    unguard;
}

INT KtListCtrl::OnCreate() {
    KControl::OnCreate();
    // Any of the three textures may be null later on: painting tests each one and leaves out the
    // part it belongs to.
    m_pSelectTex = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect", 1);
    m_pSelectEndTex = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect2", 1);
    m_pStripeTex = LoadTexture(u"QxUI_Tz3.Etc.textbackline", 1);
    NotePaintChange();
    return 1;
}

// Only the records are deleted. Headers and scroll bar parts are child windows, so the list just
// drops its pointers to them before the base class finishes the teardown.
INT KtListCtrl::OnDestroy() {
    DeleteRecords();
    m_Columns.Empty();
    m_ScrollBar.Forget();
    m_nSelectedIndex = m_nHoverIndex = -1;
    m_nFirstRecord = m_nTotal = 0;
    return KControl::OnDestroy();
}

void KtListCtrl::ShowWindow() {
    KControl::ShowWindow();
    UpdateScrollBar();
}

// Goes further than DeleteAllItems by dropping the columns too. The scroll bar is emptied but not
// forgotten, so Exists stays true and the next InsertColumn does not build a second bar.
void KtListCtrl::Clear() {
    DeleteRecords();
    m_Columns.Empty();
    m_ScrollBar.ClearSlider();
    m_nSelectedIndex = m_nHoverIndex = -1;
    m_nFirstRecord = m_nTotal = 0;
}

// ---------------------------------------------------------------------------------------------
// Columns and the scroll bar

INT KtListCtrl::InsertColumn(const KtLVColumn& column) {
    guard(KtListCtrl::InsertColumn);
    KtHeaderCtrl* header = ConstructObject<KtHeaderCtrl>();
    if (!header) return 1;
    header->SetColumn(column);
    // The new header starts where the existing ones end: after columns of 100 and 60 it is placed
    // at x 160.
    INT left = 0;
    for (KtHeaderCtrl* h : m_Columns) left += h->GetColumnWidth();
    header->SetPosition(left, 0, 0, 0, 0, 0, 0);
    header->SetWindowSize((FLOAT)column.m_nWidth, (FLOAT)column.m_nHeight);
    if (!AttachChild(header, KWS_VISIBLE)) return 0;
    // Must be read before AddItem: the count is then the position the header is about to take in
    // m_Columns, which is how GetColumn finds it again for a sort.
    header->SetColumnIndex(m_Columns.Num());
    m_Columns.AddItem(header);
    NotePaintChange();
    // Comes after AddItem because InitScrollBar takes its top edge from the first column's height.
    if (!m_ScrollBar.Exists()) InitScrollBar();
    UpdateScrollBar();
    // The latest column sets the height used for rows and hit tests, while InitScrollBar uses the
    // first column's, so columns of one list should share one height.
    m_nHeaderHeight = column.m_nHeight;
    return 1;
    unguard;
}

void KtListCtrl::InitScrollBar() {
    guard(KtListCtrl::InitScrollBar);
    // No parts are made, so Exists stays false and this test is met again with every further
    // column.
    if (m_dwFlags & LF_NoScroll) return;
    if (!m_ScrollBar.Make()) return;
    // The slider fills the space between the arrows. In a 200 by 220 list with a header of 20 and
    // buttons of 15, the up arrow is at (185, 20), the down arrow at (185, 205), and the slider at
    // (185, 35) with height 170.
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    const INT t = m_Columns.Num() ? m_Columns(0)->GetColumnHeight() : 0;
    const INT size = KtListScrollBar::ButtonSize;
    m_ScrollBar.Up()->SetPosition(w - size, t, 0, 0, 0, 0, 0);
    m_ScrollBar.Up()->SetWindowSize((FLOAT)size, (FLOAT)size);
    m_ScrollBar.Down()->SetPosition(w - size, h - size, 0, 0, 0, 0, 0);
    m_ScrollBar.Down()->SetWindowSize((FLOAT)size, (FLOAT)size);
    m_ScrollBar.Slider()->SetPosition(w - size, t + size, 0, 0, 0, 0, 0);
    m_ScrollBar.Slider()->SetWindowSize((FLOAT)size, (FLOAT)(h - 2 * size - t));
    // On failure the parts are deleted and forgotten, so the pointers used above must not be
    // touched after this call. InsertColumn follows with UpdateScrollBar, which sets the range
    // from the record count.
    m_ScrollBar.Register(this, m_nFirstRecord, m_nShownRecords);
    unguard;
}

// Has to run after every change in the number of records. It refreshes m_nTotal even when there is
// no slider, because wheel and hit tests depend on it in a list without a bar too.
void KtListCtrl::UpdateScrollBar() {
    m_nTotal = m_Records.Num();
    m_ScrollBar.Update(m_nTotal, m_nShownRecords, m_nFirstRecord);
}

// ---------------------------------------------------------------------------------------------
// Records

INT KtListCtrl::AddLVRecord(KtLVRecord* record) {
    // A full list does not take the record, so on 0 it still belongs to the caller.
    if (m_Records.Num() >= m_nMaxRecords) {
        UpdateScrollBar();
        return 0;
    }
    if (record) m_Records.AddItem(record);
    NotePaintChange();
    UpdateScrollBar();
    return 1;
}

INT KtListCtrl::InsertRecord(FLVDataRecord& source) {
    guard(KtListCtrl::InsertRecord);
    // Tested before anything is allocated. The result of AddLVRecord is not looked at below, so
    // this test is what guarantees that the new record finds room and an owner.
    if (m_Records.Num() >= m_nMaxRecords) return 0;
    // The record gets as many cells as the source has entries, whatever the number of columns;
    // painting and sorting cope with the difference.
    KtLVRecord* record = new KtLVRecord(source.LVDataList.Num());
    record->SetReserved(*source.szReserved);
    record->SetReserved(source.nReserved1, source.nReserved2, source.nReserved3);
    for (INT i = 0; i < source.LVDataList.Num(); ++i) {
        const FLVData& from = source.LVDataList(i);
        KtLVData* cell = record->GetData(i);
        cell->SetText(*from.szData);
        cell->SetReserved(*from.szReserved);
        cell->SetReserved(from.nReserved1, from.nReserved2, from.nReserved3);
        // Packs an opaque colour with alpha 0xFF on top, then red, green and blue: R 255, G 128, B
        // 0 becomes 0xFFFF8000. Without the flag the cell keeps the colour it was built with.
        if (from.bUseTextColor)
            cell->SetTextColor(0xFF000000u + from.TextColor.R * 65536u + from.TextColor.G * 256u + from.TextColor.B);
        if (!from.szTexture.IsEmpty()) {
            cell->SetTexture(LoadTexture(from.szTexture, 1), from.nTextureWidth, from.nTextureHeight);
            cell->SetTextFlag(0);
        }
        // A strip entry names its texture by the object's index in the object table.
        for (const FLVTexture& t : from.arrTexture)
            cell->AddTexture(Cast<UTexture>(UObject::GetObjectAt(t.objTex)), t.X, t.Y, t.Width, t.Height, t.U, t.V, t.UL,
                             t.VL);
    }
    AddLVRecord(record);
    // Must stay last, since the loop reads the entries by reference from source.
    source = FLVDataRecord();
    return 1;
    unguard;
}

void KtListCtrl::GetRecord(INT index, FLVDataRecord& out) const {
    const KtLVRecord* record = GetLVRecord(index);
    // An index out of range leaves out exactly as the caller passed it.
    if (!record) return;
    out.szReserved = record->GetReserved();
    out.nReserved1 = record->GetReserved1();
    out.nReserved2 = record->GetReserved2();
    out.nReserved3 = record->GetReserved3();
    out.LVDataList.Empty();
    for (INT i = 0; i < record->GetMaxColumn(); ++i) {
        const KtLVData* cell = record->GetData(i);
        // Only texts and reserved values are copied back. Colour and textures are not, so
        // inserting a record that was read here does not bring them along.
        FLVData data;
        data.szData = cell->GetText();
        data.szReserved = cell->GetReserved();
        data.nReserved1 = cell->GetReserved1();
        data.nReserved2 = cell->GetReserved2();
        data.nReserved3 = cell->GetReserved3();
        out.LVDataList.AddItem(data);
    }
}

INT KtListCtrl::ModifyRecord(INT index, const FLVDataRecord& source) {
    KtLVRecord* record = GetLVRecord(index);
    if (!record) return 0;
    NotePaintChange();
    // The temporary string returned by Cut lives until the end of this statement, so the pointer
    // is valid for the duration of the call.
    record->SetReserved(*Cut(source.szReserved, KtLVData::ReservedSize));
    record->SetReserved(source.nReserved1, source.nReserved2, source.nReserved3);
    // Touches only cells that both sides have. Five entries against a record of three cells change
    // three, and cells beyond the source keep their content. Colours and textures are left alone.
    for (INT i = 0; i < source.LVDataList.Num() && i < record->GetMaxColumn(); ++i) {
        const FLVData& from = source.LVDataList(i);
        KtLVData* cell = record->GetData(i);
        cell->SetText(*from.szData);
        cell->SetReserved(*from.szReserved);
        cell->SetReserved(from.nReserved1, from.nReserved2, from.nReserved3);
    }
    return 1;
}

void KtListCtrl::DeleteRecord(INT index) {
    KtLVRecord* record = GetLVRecord(index);
    if (!record) return;
    NotePaintChange();
    delete record;
    // Later records move down by one, so indices held for them no longer name the same record.
    m_Records.Remove(index);
    UpdateScrollBar();
}

// Keeps the columns, so new records can be added straight away.
void KtListCtrl::DeleteAllItems() {
    DeleteRecords();
    m_ScrollBar.ClearSlider();
    m_nSelectedIndex = m_nHoverIndex = -1;
    m_nFirstRecord = m_nTotal = 0;
}

KtLVRecord* KtListCtrl::GetSelectedLVRecord() const { return GetLVRecord(m_nSelectedIndex); }

void KtListCtrl::SetSelectedIndex(INT index, BYTE makeVisible) {
    // An invalid index is ignored, which means that passing -1 does not clear the selection.
    if (!GetLVRecord(index)) return;
    NotePaintChange();
    m_nSelectedIndex = index;
    // Puts the selected record on the bottom row: with 10 shown rows, index 14 gives first index
    // 5, and records 5 to 14 are in view.
    if (makeVisible && index > m_nShownRecords - 1) m_nFirstRecord = index - m_nShownRecords + 1;
}

INT KtListCtrl::SortByColumn(INT column) {
    guard(KtListCtrl::SortByColumn);
    KtHeaderCtrl* header = GetColumn(column);
    if (!header) return 0;
    // The pointer is remembered because the sort changes the indices; the selection is looked up
    // again by it afterwards.
    KtLVRecord* selected = GetSelectedLVRecord();
    const INT count = m_Records.Num();
    const INT ascend = header->IsAscend();
    // A bubble sort: pass p carries one more record to its final place at the end, so the inner
    // range shrinks by one. The cost grows with the square of the count; 100 records take 4950
    // comparisons.
    for (INT p = 0; p < count; ++p)
        for (INT j = 0; j + 1 < count - p; ++j) {
            const INT c = CompareCells(*m_Records(j), *m_Records(j + 1), column, header->IsNumber());
            // Equal cells are never swapped, in either direction. Sorting by one column and then
            // by another therefore keeps the first order among records that tie in the second.
            if (ascend ? c > 0 : c < 0) {
                KtLVRecord* t = m_Records(j);
                m_Records(j) = m_Records(j + 1);
                m_Records(j + 1) = t;
            }
        }
    // Flipped only after the sort, so the next sort by this column runs the other way.
    header->SetAscend(!ascend);
    if (selected) m_nSelectedIndex = m_Records.FindItemIndex(selected);
    NotePaintChange();
    return 1;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Mouse and scrolling

INT KtListCtrl::GetRecordAt(INT x, INT y) {
    const INT rx = x - m_rect.X(), ry = y - m_rect.Y();
    const INT width = appTrunc(m_rect.width), height = appTrunc(m_rect.height);
    // The header row counts as outside, so a press there does not pick a record.
    if (rx < 0 || rx > width || ry < m_nHeaderHeight || ry > height) return -1;
    // Walks the shown rows from the top. With a header of 20, rows of 17 and first index 5, a
    // point at height 60 falls in the third row (54 to 70) and gives 7.
    for (INT i = m_nFirstRecord, top = m_nHeaderHeight;; ++i, top += m_nRowHeight) {
        // The loop has no other end: it stops after the shown rows or after the last record,
        // whichever comes first.
        if (i >= m_nFirstRecord + m_nShownRecords || i >= m_nTotal) return -1;
        if (rx < width && top <= ry && ry < top + m_nRowHeight) return i;
    }
}

INT KtListCtrl::OnMouseMove(WPARAM, LPARAM lParam) {
    // Kept for OnMouseWheel, which has to find the hovered record without a new move.
    m_nLastMouseX = GET_X_LPARAM(lParam);
    m_nLastMouseY = GET_Y_LPARAM(lParam);
    // Once another window is on top at the point, the hover ends and the capture is given up.
    if (!IsTopWindowAt(m_nLastMouseX, m_nLastMouseY)) {
        m_nHoverIndex = -1;
        ReleaseCapture();
        return 0;
    }
    // With the capture, moves still arrive after the pointer leaves the list, and the branch above
    // can then clear the hover. No paint change is noted, because OnPaint does not read the hover
    // index.
    SetCapture();
    m_nHoverIndex = GetRecordAt(m_nLastMouseX, m_nLastMouseY);
    return 1;
}

INT KtListCtrl::PickAt(LPARAM lParam) {
    NotePaintChange();
    // A press outside the records yields -1 and so clears the selection. Setting hover and
    // selection together also meets the condition OnPostPaint has for a tooltip.
    m_nSelectedIndex = m_nHoverIndex = GetRecordAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return GetLVRecord(m_nSelectedIndex) != nullptr;
}

INT KtListCtrl::OnLButtonDown(WPARAM, LPARAM lParam) {
    guard(KtListCtrl::OnLButtonDown);
    if (PickAt(lParam))
        if (UUIScript* script = GetUIScript()) script->eventOnClickListCtrlRecord(GetWindowName());
    return 1;
    unguard;
}

INT KtListCtrl::OnLButtonDblClick(WPARAM, LPARAM lParam) {
    guard(KtListCtrl::OnLButtonDblClick);
    if (PickAt(lParam)) {
        // The parent hears of the record before the script does.
        SendEventMessage(m_nSelectedIndex);
        if (UUIScript* script = GetUIScript()) script->eventOnDBClickListCtrlRecord(GetWindowName());
    }
    return 1;
    unguard;
}

// Does no range check: the row arithmetic in KtListScrollBar has already limited the value.
// Without a slider the list still scrolls.
INT KtListCtrl::ScrollTo(INT first) {
    NotePaintChange();
    m_nFirstRecord = first;
    if (KtSliderBar* slider = m_ScrollBar.Slider()) slider->SetPosition(m_nFirstRecord);
    return 1;
}

INT KtListCtrl::OnUpBtnClick() { return ScrollTo(KtListScrollBar::StepUp(m_nFirstRecord, m_nTotal, m_nShownRecords)); }

INT KtListCtrl::OnDownBtnClick() {
    return ScrollTo(KtListScrollBar::StepDown(m_nFirstRecord, m_nTotal, m_nShownRecords));
}

INT KtListCtrl::OnScrollMove(INT position) {
    NotePaintChange();
    // The slider is where this position came from, so it is not set again as ScrollTo would do.
    m_nFirstRecord = position;
    return 1;
}

INT KtListCtrl::OnMouseWheel(WPARAM wParam, LPARAM) {
    ScrollTo(KtListScrollBar::Wheel(m_nFirstRecord, m_nTotal, m_nShownRecords, wParam));
    // The rows have moved under a resting pointer, so another record may now be hovered.
    m_nHoverIndex = GetRecordAt(m_nLastMouseX, m_nLastMouseY);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Painting

void KtListCtrl::PaintRecord(KtGDevice* device, const KtLVRecord& record, INT r, INT selected) {
    const INT width = appTrunc(m_rect.width);
    // Here r is the row on screen, not the record index. Row 2 with rows of 17 and a header of 20
    // starts at 54.
    const INT y0 = r * m_nRowHeight + m_nHeaderHeight;
    // Clips in screen coordinates while drawing is relative to the origin. Leaving the header out
    // matters for row 0, whose highlight starts one pixel above the row.
    device->SetClip(m_rect.X(), m_rect.Y() + m_nHeaderHeight, m_rect.width, m_rect.height - (FLOAT)m_nHeaderHeight);
    if (selected) {
        // Drawn before the cells, whose loop narrows the clip. In a list 200 wide the body covers
        // 1 to 152 and the end piece 152 to 184, which leaves 16 pixels at the right, enough for
        // the 15 pixel scroll bar.
        if (m_pSelectTex) device->DrawTexture(1, y0 - 1, width - 49, m_nRowHeight, 0, 0, 16, 13, m_pSelectTex, 255, 1);
        if (m_pSelectEndTex)
            device->DrawTexture(width - 48, y0 - 1, 32, m_nRowHeight, 0, 0, 32, 13, m_pSelectEndTex, 255, 1);
    }
    const INT cellY = y0 + m_nRecordOffsetY;
    INT x = m_nRecordOffsetX;
    for (INT c = 0; c < m_Columns.Num(); ++c) {
        const INT columnWidth = m_Columns(c)->GetColumnWidth();
        // A record with fewer cells than columns shows the others empty.
        if (KtLVData* cell = record.GetData(c)) {
            // Limits drawing to this column, so a long text is cut off at the column's edge
            // instead of running into the next one.
            device->SetClip(m_rect.X() + x, m_rect.Y() + cellY - 1, columnWidth, 15);
            for (INT k = 0; k < KtLVData::StripSize; ++k) {
                const KtLVTexture& e = cell->GetStripEntry(k);
                if (!e.texture) continue;
                // A source size of 0 stands for the drawn size, so the texture is then copied
                // unscaled.
                device->DrawTexture(x + e.x, cellY + e.y, e.width, e.height, e.u, e.v, e.ul ? e.ul : e.width,
                                    e.vl ? e.vl : e.height, e.texture, 255, 1);
            }
            // The centred texture, then the text after the texture and the strip.
            cell->DrawTexture(device, x + columnWidth / 2 - cell->GetTextureWidth() / 2,
                              y0 + m_nRowHeight / 2 - cell->GetTextureHeight() / 2);
            if (cell->IsTextShown())
                cell->DrawText(device, x + cell->GetTextureWidth() + cell->GetStripWidth() + 10, cellY);
        }
        // Advances even where the record has no cell, which keeps the later columns under their
        // headers.
        x += columnWidth;
    }
}

INT KtListCtrl::OnPaint(KtGDevice* device) {
    guard(KtListCtrl::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    const INT width = appTrunc(m_rect.width);
    // Every second row gets a stripe, whether or not a record fills it; the stripes come first so
    // that the records are drawn over them.
    if (m_pStripeTex)
        for (INT r = 1; r <= m_nShownRecords; r += 2)
            device->DrawTexture(0, r * m_nRowHeight + m_nHeaderHeight - 1, width, m_nRowHeight, 0, 0, 8, 15, m_pStripeTex,
                                255, 1);
    for (INT i = m_nFirstRecord, r = 0; i < m_nFirstRecord + m_nShownRecords && i < m_Records.Num(); ++i, ++r)
        PaintRecord(device, *m_Records(i), r, i == m_nSelectedIndex);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

UBOOL KtListCtrl::PaintKeyOf(KtWnd* window, KtWndPaintKey& key) {
    return static_cast<KtListCtrl*>(window)->AddPaintKey(key);
}

// Must cover whatever OnPaint and PaintRecord read from the list. A value added to the painting
// but not here would let the cache treat a changed list as unchanged.
UBOOL KtListCtrl::AddPaintKey(KtWndPaintKey& key) const {
    key.AddPointer(m_pStripeTex);
    key.AddPointer(m_pSelectTex);
    key.AddPointer(m_pSelectEndTex);
    key.Add((QWORD)(DWORD)m_nFirstRecord << 32 | (DWORD)m_nShownRecords);
    key.Add((QWORD)(DWORD)m_nSelectedIndex << 32 | (DWORD)m_nRowHeight);
    key.Add((QWORD)(DWORD)m_nHeaderHeight << 32 | (DWORD)m_Columns.Num());
    key.Add((QWORD)(DWORD)m_nRecordOffsetX << 32 | (DWORD)m_nRecordOffsetY);
    for (const KtHeaderCtrl* header : m_Columns) key.Add((QWORD)(DWORD)header->GetColumnWidth());
    const INT end = Min(m_nFirstRecord + m_nShownRecords, m_Records.Num());
    // Clamped because the first index can lie past the end: with first 20, 10 shown rows and 15
    // records, end is 15 and the count is 0, not -5.
    key.Add((QWORD)(DWORD)Max(end - m_nFirstRecord, 0));
    for (INT i = Max(m_nFirstRecord, 0); i < end; ++i) {
        const KtLVRecord& record = *m_Records(i);
        // The same limit the painting has: cells beyond the columns are not drawn and so do not
        // count.
        const INT cells = Min(record.GetMaxColumn(), m_Columns.Num());
        key.Add((QWORD)(DWORD)cells);
        for (INT c = 0; c < cells; ++c) {
            const KtLVData& cell = *record.GetData(c);
            key.AddPointer(cell.m_pTexture);
            key.Add((QWORD)(DWORD)cell.m_nWidth << 32 | (DWORD)cell.m_nHeight);
            key.Add((QWORD)(DWORD)cell.m_nTexelWidth << 32 | (DWORD)cell.m_nTexelHeight);
            key.Add((QWORD)cell.GetTextColor() << 32 | (DWORD)cell.IsTextShown());
            if (cell.IsTextShown()) key.AddText(cell.GetText());
            INT strip = 0;
            for (INT k = 0; k < KtLVData::StripSize; ++k) strip += cell.GetStripEntry(k).texture ? 1 : 0;
            // Writing the number of entries ahead of them keeps cells with different strips from
            // running together into the same sequence of values.
            key.Add((QWORD)(DWORD)strip);
            for (INT k = 0; k < KtLVData::StripSize; ++k) {
                const KtLVTexture& e = cell.GetStripEntry(k);
                if (!e.texture) continue;
                key.AddPointer(e.texture);
                key.Add((QWORD)(DWORD)e.x << 32 | (DWORD)e.y);
                key.Add((QWORD)(DWORD)e.width << 32 | (DWORD)e.height);
                key.Add((QWORD)(DWORD)e.u << 32 | (DWORD)e.v);
                key.Add((QWORD)(DWORD)e.ul << 32 | (DWORD)e.vl);
            }
        }
    }
    return 1;
}

INT KtListCtrl::OnPostPaint(KtGDevice* device) {
    guard(KtListCtrl::OnPostPaint);
    KtLVRecord* record = GetLVRecord(m_nHoverIndex);
    // A tooltip needs the hovered record to be the selected one too. When both indices are -1, the
    // null record ends it here.
    if (!record || m_nHoverIndex != m_nSelectedIndex || m_nHoverIndex >= m_nMaxRecords) return 1;
    // The hovered record can have been scrolled out of view, and then there is no row to place the
    // tooltip at.
    if (m_nHoverIndex < m_nFirstRecord || m_nHoverIndex >= m_nFirstRecord + m_nShownRecords) return 1;
    KConsoleServices* console = KConsoleServices::Get();
    // Fills the record's tooltip info, so it has to come before DrawTooltip reads it.
    if (KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr)
        manager->MakeTooltipInfo(record, m_strTooltipType);
    if (!m_pTooltip || m_nShownRecords <= 0) return 1;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    // With hover 7, first 5, rows of 17, offset 3 and a header of 20, the tooltip belongs at
    // height 57.
    const INT y = ((m_nHoverIndex - m_nFirstRecord) % m_nShownRecords) * m_nRowHeight + m_nRecordOffsetY + m_nHeaderHeight;
    m_pTooltip->DrawTooltip(device, record->GetTooltipInfo(), 0, y, m_rect);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
