#include "KtTextListBox.h"
#include "KtWndPaintKey.h"

#include "KConsoleServices.h"
#include "KtGDevice.h"
#include "KtPushButton.h"
#include "KtSize.h"
#include "KtSliderBar.h"
#include "UScriptHandleClasses.h"

#include <climits>

IMPLEMENT_CLASS(KtTextListBox)

KtTextListBox::KtTextListBox() {}

KtTextListBox::KtTextListBox(INT maxRows, INT shownRows, BYTE showScroll, INT lineGap)
    : KtListBox(maxRows, shownRows), m_bShowScroll(showScroll) {
    m_nLineGap = lineGap;
}

UClass* KtTextListBox::GetScriptHandleClass() { return UTextListBoxHandle::StaticClass(); }

INT KtTextListBox::OnCreate() {
    KtListBox::OnCreate();
    m_nTextX = m_nTextY = 0;
    return 1;
}

void KtTextListBox::ShowWindow() {
    KtListBox::ShowWindow();
    if (!m_bShowScroll) m_ScrollBar.Show(0);
}

void KtTextListBox::AddString(const TCHAR* text, DWORD color, INT reserved, INT indent) {
    guard(KtTextListBox::AddString);
    if (!text) return;
    FString lines;
    KConsoleServices::GetNewLineString(text, lines);
    const INT width = appTrunc(m_rect.width);
    INT rowIndent = 0;
    for (const TCHAR* line = KtGDevice::WrapTextFirst(*lines, (UINT)Max(width - 22, 0), 0); line;
         line = KtGDevice::WrapTextNext((UINT)Max(width - 16 - 6 - indent, 0), 0)) {
        KtLBData* row = new KtLBData;
        row->text.Append(line);
        row->text.m_dwHolder1 = color;
        row->text.m_dwHolder2 = (DWORD)rowIndent;
        row->reserved = reserved;
        AppendRow(row, 1);
        rowIndent = indent;
    }
    unguard;
}

void KtTextListBox::SetScrollBarPosition(INT x, INT y, INT bottom) {
    KtPushButton* up = m_ScrollBar.Up();
    KtPushButton* down = m_ScrollBar.Down();
    KtSliderBar* slider = m_ScrollBar.Slider();
    if (!up || !down || !slider) return;
    up->SetWindowSize(15.f, 15.f);
    up->SetAnchor(1, x, y);
    slider->SetWindowSizeRel(0.f, 1.f, KtListScrollBar::ButtonSize, bottom - y - 2 * KtListScrollBar::ButtonSize);
    slider->SetAnchor(1, x, y + KtListScrollBar::ButtonSize);
    down->SetWindowSize(15.f, 15.f);
    down->SetAnchor(7, x, bottom);
}

INT KtTextListBox::OnPaint(KtGDevice* device) {
    guard(KtTextListBox::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    m_nTextX = 2;
    KtSize a;
    KtGDevice::GetCharSize(a, u'A', 0);
    DrawRows(device, GetShowRow(), {2, m_nTextY - a.height / 2 + 9, m_nLineGap, 0, 0.f, INT_MAX});
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

UBOOL KtTextListBox::AddPaintKey(KtWndPaintKey& key) const {
    const INT shown = GetShowRow();
    key.Add((QWORD)(DWORD)m_nFirstRow << 32 | (DWORD)shown);
    key.Add((QWORD)(DWORD)m_nTextY << 32 | (DWORD)m_nLineGap);
    AddRowsKey(key, m_nFirstRow, shown);
    return 1;
}

void KtTextListBox::DrawRows(KtGDevice* device, INT shown, const FRowLayout& layout) {
    for (INT i = m_nFirstRow, r = 0; i < m_nFirstRow + shown && i <= layout.LastRow && i < m_Rows.Num(); ++i, ++r) {
        KtLBData* row = m_Rows(i);
        const INT indent = row->GetIndent();
        const TCHAR* text = row->text.GetText() ? row->text.GetText() : u"";
        // A row drawn without a width keeps its measured size; one wrapped at a width is
        // measured as the device wraps it.
        if (layout.Limited)
            device->DrawTextW(layout.X + indent, layout.Y + r * layout.Pitch, row->GetColor(), text,
                              (INT)(layout.Width - (FLOAT)indent));
        else
            row->measure.Draw(device, layout.X + indent, layout.Y + r * layout.Pitch, row->GetColor(), text,
                              (INT)row->text.GetLength());
    }
}
