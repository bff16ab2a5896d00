/*
 * Runs a scrolling list of text rows that the box owns by pointer. New rows pass through
 * AppendRow, which enforces the row limit and moves the view and the selection to match. Arrow,
 * wheel and slider input ends in a new first row, from which both painting and hit testing count.
 * Painting wraps each visible text to one line and keeps that line with the row until its inputs
 * change. Changes to rows, scroll position or selection call NotePaintChange, and AddPaintKey
 * describes the same state to the paint cache.
 */
#include "KtListBox.h"
#include "KtWndPaintKey.h"

#include "EngineGlobals.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtPushButton.h"
#include "KtSliderBar.h"
#include "KtTooltip.h"
#include "KtTooltipManager.h"
#include "TooltipInfo.h"
#include "UCanvas.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtListBox)

KtLBData::~KtLBData() {
    delete tooltip;
    delete firstLine;
}

void KtLBData::SetText(const TCHAR* newText) {
    // The colour and indent live in the buffer's spare words, so assigning a new buffer would lose
    // them. They are saved here and put back after the assignment.
    const DWORD color = text.m_dwHolder1, indent = text.m_dwHolder2;
    text = KtTextBuffer(newText ? newText : u"");
    text.m_dwHolder1 = color;
    text.m_dwHolder2 = indent;
    measure.Invalidate();
    // FirstLine recognises a text by its address and length, which a new text could happen to
    // share with the old one. Dropping the kept line forces a fresh wrap.
    delete firstLine;
    firstLine = nullptr;
}

KtListBox::KtListBox() {}

KtListBox::KtListBox(INT maxRows, INT shownRows) : m_nShowRow(shownRows), m_nMaxRow(maxRows) {}

KtListBox::~KtListBox() { FreeRows(); }

// Leaves the array empty, so the destructor can call this again after OnDestroy without deleting a
// row twice. It does not touch m_nRowCount, the selection or the first row; Clear resets those.
void KtListBox::FreeRows() {
    NotePaintChange();
    for (KtLBData* row : m_Rows) delete row;
    m_Rows.Empty();
}

INT KtListBox::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtListBox::DispatchWndMsg);
    // The base class sees each message first, and what it consumes never reaches the scroll bar
    // handling. In a notification wParam carries the ID of the bar part that sent it, and for the
    // slider lParam is the new position.
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message != KWM_NOTIFY) return 0;
    switch ((INT)wParam) {
    case KtListScrollBar::UpButtonID: return OnUpBtnClick() > 0;
    case KtListScrollBar::DownButtonID: return OnDownBtnClick() > 0;
    case KtListScrollBar::SliderID: return OnScrollMove((INT)lParam) > 0;
    default: return 0;
    }
    unguard;
}

INT KtListBox::OnCreate() {
    guard(KtListBox::OnCreate);
    KControl::OnCreate();
    m_pSelectTex = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect", 1);
    m_pSelectTex2 = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect2", 1);
    m_pLineTex = LoadTexture(u"QxUI_tz3.etc.textbackline", 1);
    if (!m_ScrollBar.Make()) return 1;
    m_ScrollBar.Up()->SetWindowSize(15.f, 15.f);
    m_ScrollBar.Down()->SetWindowSize(15.f, 15.f);
    // A bar the tree refused a part of is gone: the list goes on without it.
    if (!m_ScrollBar.Register(this, m_nFirstRow, m_nShowRow)) return 1;
    KtPushButton* up = m_ScrollBar.Up();
    KtPushButton* down = m_ScrollBar.Down();
    KtSliderBar* slider = m_ScrollBar.Slider();
    up->SetAnchor(3, 0, 0);
    down->SetAnchor(9, 0, 0);
    // The slider spans the box's height less one button at each end, and its anchor starts it one
    // button below the top.
    slider->SetWindowSizeRel(0.f, 1.f, KtListScrollBar::ButtonSize, -2 * KtListScrollBar::ButtonSize);
    slider->SetAnchor(3, 0, KtListScrollBar::ButtonSize);
    return 1;
    unguard;
}

INT KtListBox::OnDestroy() {
    FreeRows();
    m_ScrollBar.Forget();
    return KControl::OnDestroy();
}

void KtListBox::ShowWindow() {
    KControl::ShowWindow();
    UpdateScrollBar();
}

void KtListBox::Clear() {
    FreeRows();
    m_ScrollBar.ClearSlider();
    NotePaintChange();
    m_nSelectedRow = -1;
    m_nFirstRow = 0;
    // Must be zeroed by hand, because UpdateScrollBar keeps the old count when the array is empty.
    m_nRowCount = 0;
}

// With -1 the number follows the box's height: a height of 125 gives 125 / 12 = 10 rows, the
// remainder being dropped.
INT KtListBox::GetShowRow() const { return m_nShowRow == -1 ? appTrunc(m_rect.height) / RowHeight : m_nShowRow; }

INT KtListBox::GetItemReserved(INT index) const {
    const KtLBData* row = GetRow(index);
    return row ? row->reserved : -1;
}

void KtListBox::UpdateScrollBar() {
    if (m_Rows.Num()) m_nRowCount = m_Rows.Num();
    m_ScrollBar.Update(m_nRowCount, GetShowRow(), m_nFirstRow);
}

// Takes ownership of the row. While the count is below the limit the list grows, and with follow
// set the view moves one row once the rows no longer fit: with 10 shown, the 11th row moves the
// first row from 0 to 1. At the limit m_nFirstRow stays as it is, yet the view still advances,
// because dropping row 0 shifts every later row up by one index.
void KtListBox::AppendRow(KtLBData* row, INT follow, INT updateBar) {
    NotePaintChange();
    if (m_nRowCount < m_nMaxRow) {
        ++m_nRowCount;
        if (follow && m_nRowCount > GetShowRow()) ++m_nFirstRow;
    } else if (m_Rows.Num()) {
        delete m_Rows(0);
        m_Rows.Remove(0);
        // The selection follows its row up, and goes with it when it is the one dropped.
        if (m_nSelectedRow >= 0) --m_nSelectedRow;
    }
    m_Rows.AddItem(row);
    if (updateBar) UpdateScrollBar();
}

void KtListBox::AddString(const TCHAR* text, DWORD color, INT reserved) {
    guard(KtListBox::AddString);
    if (!text) return;
    KtLBData* row = new KtLBData;
    row->text.Append(text);
    row->text.m_dwHolder1 = color;
    row->reserved = reserved;
    // Here the box's show-last-line setting decides whether the view follows the new row, while
    // AddRow always follows.
    AppendRow(row, m_bShowLastLine);
    unguard;
}

void KtListBox::AddRow(const TCHAR* text, DWORD color, INT reserved, UTexture* icon, INT updateBar, PTRINT data) {
    if (!text) return;
    KtLBData* row = new KtLBData;
    row->text.Append(text);
    row->text.m_dwHolder1 = color;
    row->reserved = reserved;
    row->icon = icon;
    row->data = data;
    AppendRow(row, 1, updateBar);
}

INT KtListBox::GetRowAt(INT x, INT y) {
    const INT rx = x - m_rect.X(), ry = y - m_rect.Y();
    const INT width = appTrunc(m_rect.width), height = appTrunc(m_rect.height);
    if (rx < 0 || rx > width || ry < 0 || ry > height) return -1;
    const INT shown = GetShowRow();
    for (INT i = m_nFirstRow, r = 0; i < m_nFirstRow + shown && i < m_nRowCount; ++i, ++r)
        if (rx < width && RowPitch() * r + m_nTextY <= ry && ry < RowPitch() * (r + 1) + m_nTextY) {
            if (m_nSelectedRow != i) NotePaintChange();
            m_nSelectedRow = i;
            break;
        }
    return m_nSelectedRow;
}

INT KtListBox::OnLButtonDown(WPARAM, LPARAM lParam) {
    guard(KtListBox::OnLButtonDown);
    const INT row = GetRowAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // GetRowAt can answer -1 or a selection set from outside through SetSelectedRow, so the index
    // is checked against the rows before the parent hears of it.
    if (row >= 0 && row < m_Rows.Num()) SendEventMessage(row);
    return 1;
    unguard;
}

INT KtListBox::ScrollTo(INT first) {
    NotePaintChange();
    m_nFirstRow = first;
    // The slider is missing when the bar could not be made or registered; the list still scrolls
    // without it.
    if (KtSliderBar* slider = m_ScrollBar.Slider()) slider->SetPosition(m_nFirstRow);
    return 1;
}

INT KtListBox::OnUpBtnClick() { return ScrollTo(KtListScrollBar::StepUp(m_nFirstRow, m_nRowCount, GetShowRow())); }

INT KtListBox::OnDownBtnClick() {
    return ScrollTo(KtListScrollBar::StepDown(m_nFirstRow, m_nRowCount, GetShowRow()));
}

// The position comes from the slider itself, so it is only stored and not sent back as ScrollTo
// would do.
INT KtListBox::OnScrollMove(INT position) {
    NotePaintChange();
    m_nFirstRow = position;
    return 1;
}

INT KtListBox::OnMouseWheel(WPARAM wParam, LPARAM) {
    return ScrollTo(KtListScrollBar::Wheel(m_nFirstRow, m_nRowCount, GetShowRow(), wParam));
}

INT KtListBox::OnPaint(KtGDevice* device) {
    guard(KtListBox::OnPaint);
    // From here on coordinates are relative to the box, so row r starts at RowPitch() * r.
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    const INT width = appTrunc(m_rect.width);
    if (m_pBackTex) device->DrawTextureRect(0, 0, width, appTrunc(m_rect.height), m_pBackTex, 0, 255);
    const INT shown = GetShowRow();
    for (INT i = m_nFirstRow, r = 0; i < m_nFirstRow + shown && i < m_Rows.Num(); ++i, ++r) {
        KtLBData* row = m_Rows(i);
        DWORD color = row->GetColor();
        const TCHAR* whole = row->text.GetText() ? row->text.GetText() : u"";
        UBOOL cut = 0;
        // The text gets the box's width less 15, so a box of 200 wraps at 185. Max holds the
        // result at 0 or more, since a negative number cast to UINT would become a huge width.
        const FString& line = FirstLine(*row, (UINT)Max(width - 15, 0), cut);
        if (i == m_nSelectedRow) {
            device->FillRect(0, RowPitch() * r, width - 18, RowPitch(), (DWORD)SelectionColor);
            color = (DWORD)SelectedTextColor;
            if (cut) {
                if (!row->tooltip) row->tooltip = new TooltipInfo;
                // The record is reused from paint to paint, so it is emptied before the whole text
                // is put in again. OnPostPaint draws it later.
                row->tooltip->Clear();
                KConsoleServices* console = KConsoleServices::Get();
                if (KtTooltipManager* manager = console ? console->GetTooltipManager() : nullptr)
                    manager->MakeTooltipInfo(FString(whole), row->tooltip, 0);
            }
        }
        row->measure.Draw(device, m_nTextX, RowPitch() * r + m_nTextY, color, *line, line.Len());
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

const FString& KtListBox::FirstLine(KtLBData& row, UINT width, UBOOL& cut) {
    UCanvas* canvas = KModule().Canvas;
    const TCHAR* whole = row.text.GetText() ? row.text.GetText() : u"";
    KtLBData::FFirstLine* kept = row.firstLine;
    // The kept line is reused only if everything it was made from is unchanged. Without a canvas
    // there is no font generation to compare, so the line is made again on each call.
    if (!kept || kept->Width != width || kept->Language != GLanguageType || kept->Canvas != canvas || !canvas ||
        kept->FontGeneration != canvas->GetFontGeneration() || kept->LifeGeneration != UObject::GetLifeGeneration() ||
        kept->Text != row.text.GetText() || kept->Length != row.text.GetLength()) {
        if (!kept) kept = row.firstLine = new KtLBData::FFirstLine;
        const TCHAR* first = KtGDevice::WrapTextFirst(whole, width, 0);
        // When the wrap yields no line the whole text stands in, and the comparison below then
        // reports it as not cut.
        kept->Line = first ? FString(first) : FString(whole);
        kept->Cut = !kept->Line.Equals(whole);
        kept->Width = width;
        kept->Language = GLanguageType;
        kept->Canvas = canvas;
        kept->FontGeneration = canvas ? canvas->GetFontGeneration() : 0;
        kept->LifeGeneration = UObject::GetLifeGeneration();
        kept->Text = row.text.GetText();
        kept->Length = row.text.GetLength();
        // The line is another text now: its size is measured again.
        row.measure.Invalidate();
    }
    cut = kept->Cut;
    return kept->Line;
}

UBOOL KtListBox::AddPaintKey(KtWndPaintKey& key) const {
    const INT shown = GetShowRow();
    key.AddPointer(m_pBackTex);
    // Two 32-bit values share one 64-bit word. The casts to DWORD keep a negative value from
    // spreading its sign bits into the other half: a selection of -1 fills only the upper 32 bits
    // and leaves the line gap readable below.
    key.Add((QWORD)(DWORD)m_nFirstRow << 32 | (DWORD)shown);
    key.Add((QWORD)(DWORD)m_nSelectedRow << 32 | (DWORD)m_nLineGap);
    key.Add((QWORD)(DWORD)m_nTextX << 32 | (DWORD)m_nTextY);
    AddRowsKey(key, m_nFirstRow, shown);
    return 1;
}

// Stops at the end of the rows as OnPaint does, so rows outside the view do not affect the key.
void KtListBox::AddRowsKey(KtWndPaintKey& key, INT first, INT shown) const {
    for (INT i = first; i < first + shown && i < m_Rows.Num(); ++i) {
        const KtLBData* row = m_Rows(i);
        key.Add((QWORD)row->GetColor() << 32 | (DWORD)row->GetIndent());
        key.AddText(row->text.GetText());
    }
}

// Pair this with EndRowsPaint, which ends the paint and puts the origin back to 0, 0 for whatever
// is drawn next.
void KtListBox::BeginRowsPaint(KtGDevice* device) {
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
}

void KtListBox::EndRowsPaint(KtGDevice* device) {
    device->EndPaint();
    device->SetOrigin(0, 0);
}

INT KtListBox::OnPostPaint(KtGDevice* device) {
    guard(KtListBox::OnPostPaint);
    const INT shown = GetShowRow();
    for (INT i = m_nFirstRow, r = 0; i < m_nFirstRow + shown && i < m_Rows.Num(); ++i, ++r)
        if (i == m_nSelectedRow && m_Rows(i)->tooltip && m_pTooltip) {
            device->SetOrigin(m_rect.X(), m_rect.Y());
            // The tooltip is placed at the top of its row, in box coordinates, and the box's
            // rectangle is passed along with it.
            m_pTooltip->DrawTooltip(device, *m_Rows(i)->tooltip, 0, RowPitch() * r, m_rect);
            device->EndPaint();
            device->SetOrigin(0, 0);
        }
    return 1;
    unguard;
}
