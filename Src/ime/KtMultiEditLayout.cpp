// KtMultiEdit: the row layout. A line wraps where the next character would take its row past
// the row width; a sum equal to the width still fits, and a character wider than a whole row
// takes a row of its own (so no walk revisits it without end). While composing, the
// composition is measured at the caret, before the character at the caret column.
#include "KtMultiEdit.h"

#include "KImeMode.h"

namespace {
// One row-wrapping walk: adds widths and answers whether w begins a new row.
struct FRowWalk {
    INT W;
    INT Running = 0;
    UBOOL Add(INT w) {
        if (Running > 0 && Running + w > W) {
            Running = w;
            return 1;
        }
        Running += w;
        return 0;
    }
};
}

void KtMultiEdit::BuildRows(std::vector<FRow>& rows) {
    guard(KtMultiEdit::BuildRows);
    rows.clear();
    const UBOOL composing = ComposesInline();
    const INT count = m_Lines.GetCount();
    for (INT l = 0; l < count; ++l) {
        const FString& text = m_Lines.GetAt(l)->Text;
        const UBOOL caretLine = composing && l == m_nCaretLine;
        rows.push_back(FRow{l, 0, caretLine && m_nCaretColumn == 0 && m_strComp.Len() > 0, 0, 0});
        FRowWalk walk{RowWidth()};
        for (INT col = 0; col <= text.Len(); ++col) {
            if (caretLine && col == m_nCaretColumn)
                for (INT k = 0; k < m_strComp.Len(); ++k)
                    if (walk.Add(Width(m_strComp[k]))) rows.push_back(FRow{l, k, 1, 0, 0});
            if (col < text.Len() && walk.Add(Width(text[col]))) rows.push_back(FRow{l, col, 0, 0, 0});
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        FRow& row = rows[i];
        const FRow* next = i + 1 < rows.size() ? &rows[i + 1] : nullptr;
        if (next && next->Line == row.Line) {
            row.End = next->StartInComposition && !row.StartInComposition ? m_nCaretColumn : next->Start;
            row.EndInComposition = next->StartInComposition;
        } else {
            row.End = 0;
            row.EndInComposition = next ? next->StartInComposition : 0;
        }
    }
    unguard;
}

INT KtMultiEdit::CalculateLineNum(INT line, INT withComposition) {
    if (line < 0 || line >= m_nLineCount) return 0;
    FString* text = LineText(line);
    if (!text) return 0;
    const UBOOL comp = withComposition && line == m_nCaretLine;
    FRowWalk walk{RowWidth()};
    INT rows = 1;
    for (INT col = 0; col <= text->Len(); ++col) {
        if (comp && col == m_nCaretColumn)
            for (INT k = 0; k < m_strComp.Len(); ++k) rows += walk.Add(Width(m_strComp[k]));
        if (col < text->Len()) rows += walk.Add(Width((*text)[col]));
    }
    return rows;
}

INT KtMultiEdit::AddVisibleLineNum(INT line, INT oldRows, INT withComposition) {
    const INT rows = CalculateLineNum(line, withComposition);
    if (rows > oldRows) {
        m_nTotalRows += rows - oldRows;
        return rows - oldRows;
    }
    return rows;
}

void KtMultiEdit::RecalculateLayout() {
    guard(KtMultiEdit::RecalculateLayout);
    m_nTotalRows = 1;
    const INT count = m_Lines.GetCount();
    for (INT l = 0; l < count; ++l) {
        const FString& text = m_Lines.GetAt(l)->Text;
        const INT n = GetLineLengthWithoutBreak(text);
        FRowWalk walk{RowWidth()};
        for (INT col = 0; col <= n; ++col) {
            const UBOOL caret = l == m_nCaretLine && col == m_nCaretColumn;
            if (caret) {
                m_nCaretRow = m_nTotalRows - 1;
                m_nCaretOffset = walk.Running;
            }
            if (col < text.Len() && walk.Add(Width(text[col]))) {
                ++m_nTotalRows;
                if (caret) {
                    m_nCaretRow = m_nTotalRows - 1;
                    m_nCaretOffset = 0;
                }
            }
        }
        if (text.Len() > 0 && text[text.Len() - 1] == TEXT('\n')) ++m_nTotalRows;
    }
    EnsureCaretVisible();
    unguard;
}

void KtMultiEdit::UpdateCaretOffset(INT line, INT column) {
    FString* text = LineText(line);
    if (line >= m_nLineCount || !text || column < 0 || column > text->Len()) return;
    FRowWalk walk{RowWidth()};
    for (INT col = 0; col < column; ++col) walk.Add(Width((*text)[col]));
    m_nCaretOffset = walk.Running;
}

INT KtMultiEdit::GetRowStartColumn(INT row) {
    std::vector<FRow> rows;
    BuildRows(rows);
    if (row < 0 || row >= m_nTotalRows || row >= (INT)rows.size()) {
        m_bRowInComposition = 0;
        return -1;
    }
    m_bRowInComposition = rows[(size_t)row].StartInComposition;
    return rows[(size_t)row].Start;
}

INT KtMultiEdit::GetRowEndColumn(INT startColumn, INT line) {
    if (line < 0 || line >= m_nLineCount) {
        m_bRowInComposition = 0;
        return -1;
    }
    std::vector<FRow> rows;
    BuildRows(rows);
    // The row of the line that begins there (inside the composition when the flag says so);
    // for a start that begins no row, the line's last row.
    const FRow* found = nullptr;
    for (const FRow& r : rows) {
        if (r.Line != line) continue;
        if (r.Start == startColumn && (r.StartInComposition != 0) == (m_bRowInComposition != 0)) {
            found = &r;
            break;
        }
        found = &r;
    }
    if (!found) {
        m_bRowInComposition = 0;
        return 0;
    }
    m_bRowInComposition = found->EndInComposition;
    return found->End;
}

INT KtMultiEdit::GetRowLine(INT row) {
    std::vector<FRow> rows;
    BuildRows(rows);
    return row >= 0 && row < (INT)rows.size() && row < m_nTotalRows ? rows[(size_t)row].Line : -1;
}
