// KtMultiEdit: typed characters, the editing keys and the input method's reports. A line break
// is a line feed, or a carriage return with a line feed (Enter): the caret never stands between
// the two, and Backspace at the start of a line removes the whole break.
#include "KtMultiEdit.h"

#include "EngineGlobals.h"
#include "KEditText.h"
#include "KImeMode.h"
#include "KtChineseIME.h"
#include "KtCandidateBox.h"
#include "KtCompositeBox.h"
#include "KtGDevice.h"
#include "KtIMEManager.h"
#include "ThaiCharacter.h"
#include "Win32.h"

namespace {
// The character count of the first or the last display cell of a Thai text (0 when empty).
INT ThaiCellLength(const FString& text, UBOOL last) {
    TArray<ThaiCharacter> cells;
    KtGDevice::MakeThaiCharArray(*text, cells, nullptr);
    if (cells.Num() == 0) return 0;
    // Callers pass the text before the caret to get its last cell, or the text after it to get the
    // first. A Thai vowel or tone mark can share a cell with its consonant, so one caret step may
    // span several characters.
    return cells(last ? cells.Num() - 1 : 0).GetLength();
}

INT ThaiCellCount(const FString& text) {
    TArray<ThaiCharacter> cells;
    KtGDevice::MakeThaiCharArray(*text, cells, nullptr);
    return cells.Num();
}

// The characters that the first count display cells of a Thai text stand for.
INT ThaiCellsLength(const FString& text, INT count) {
    TArray<ThaiCharacter> cells;
    KtGDevice::MakeThaiCharArray(*text, cells, nullptr);
    INT length = 0;
    // Cells of 2, 1 and 3 characters give 3 for a count of 2; a count beyond the last cell gives
    // the whole length.
    for (INT i = 0; i < count && i < cells.Num(); ++i) length += cells(i).GetLength();
    return length;
}
}

INT KtMultiEdit::OnChar(WPARAM wParam, LPARAM lParam) {
    const TCHAR c = (TCHAR)wParam;
    // Control characters are dropped because Enter and Backspace do their work in OnKeyDown and
    // would otherwise also be stored as text. The tilde, 126, is dropped as well.
    if (c >= 32 && c != 126) InsertCharacter(c);
    return 1;
}

INT KtMultiEdit::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    guard(KtMultiEdit::OnKeyDown);
    NotePaintChange();
    // While a composition is open, the keys that change text or move between rows are left to the
    // input method. In modes 9 to 12 the composition shows in its own box, so Left and Right still
    // move the caret.
    const INT still = !IsComposing();
    const INT mode = GetIMEMode();
    const INT boxMode = mode >= 9 && mode <= 12;
    switch (wParam) {
    case VK_RETURN:
        if (still) SetString(TEXT("\r\n"));
        break;
    case VK_LEFT:
        if (still || boxMode) KeyLeft();
        break;
    case VK_RIGHT:
        if (still || boxMode) KeyRight();
        break;
    case VK_UP:
        if (still) KeyUp();
        break;
    case VK_DOWN:
        if (still) MoveCursorDown();
        break;
    // Home and End are called without a test here because both check for an open composition
    // themselves.
    case VK_HOME: KeyHome(); break;
    case VK_END: KeyEnd(); break;
    case VK_BACK:
        if (still) KeyBackspace();
        else {
            // The input method shortens its own composition, so the text stays as it is and just
            // the line count and the scroll state are refreshed.
            m_nLineCount = m_Lines.GetCount();
            EnsureCaretVisible();
            UpdateScrollBar();
        }
        break;
    case VK_DELETE:
        if (still) KeyDelete();
        break;
    case VK_PROCESSKEY:
        if (mode == 10 && m_pIMEManager)
            if (KtCompositeBox* box = m_pIMEManager->GetCompositeBox()) {
                // The key code is the same for whichever key the input method took, so lParam has
                // to tell the two directions apart.
                if (lParam == 0x14B0001) box->MoveCursorLeft();
                else if (lParam == 0x14D0001) box->MoveCursorRight();
            }
        break;
    default: break;
    }
    return 1;
    unguard;
}

void KtMultiEdit::KeyLeft() {
    FString* text = LineText(m_nCaretLine);
    INT step = 1;
    if (IsThai()) step = text ? ThaiCellLength(text->Left(m_nCaretColumn), 1) : 0;
    if (m_nCaretColumn > 0) {
        // The width is measured while the column still stands behind the step: column 5 at offset
        // 40 after a character of 8 goes to column 4, offset 32.
        const INT w = text ? KEditText::TextWidth(*text, m_nCaretColumn - step, step) : 0;
        m_nCaretColumn -= step;
        if (m_nCaretOffset > 0) m_nCaretOffset -= w;
        else {
            // An offset of 0 inside a line's first row comes from characters without width:
            // there is no row above it in this edit.
            if (m_nCaretRow > 0) --m_nCaretRow;
            UpdateCaretOffset(m_nCaretLine, m_nCaretColumn);
        }
    } else {
        if (m_nCaretLine > 0) {
            --m_nCaretLine;
            FString* prev = LineText(m_nCaretLine);
            // The caret lands before the previous line's break, never between its carriage return
            // and line feed.
            m_nCaretColumn = prev ? GetLineLengthWithoutBreak(*prev) : 0;
        }
        if (m_nCaretRow > 0) --m_nCaretRow;
        UpdateCaretOffset(m_nCaretLine, m_nCaretColumn);
    }
    EnsureCaretVisible();
    UpdateScrollBar();
}

void KtMultiEdit::KeyRight() {
    FString* text = LineText(m_nCaretLine);
    if (!text) return;
    INT step = 1;
    if (IsThai()) step = ThaiCellLength(text->Mid(m_nCaretColumn), 0);
    UBOOL within = 0;
    // A line with another below it ends in a break: at column 2 of "ab\r\n" the next step goes to
    // column 0 of the following line. The last line is walked to its full length.
    if (m_nCaretLine + 1 < m_nLineCount) {
        if (m_nCaretColumn < GetLineLengthWithoutBreak(*text)) within = 1;
        else {
            ++m_nCaretLine;
            m_nCaretColumn = 0;
            ++m_nCaretRow;
            m_nCaretOffset = 0;
        }
    } else if (m_nCaretColumn < text->Len()) {
        within = 1;
    }
    if (within) {
        // The width is taken from the old column, so the column moves afterwards. A Thai cell
        // advances as one width and is not split between rows.
        AdvanceCaret(KEditText::TextWidth(*text, m_nCaretColumn, step));
        m_nCaretColumn += step;
    }
    EnsureCaretVisible();
    UpdateScrollBar();
}

void KtMultiEdit::CommitLeftover() {
    if (!m_strComp.IsEmpty() && !IsComposing()) {
        // The copy is needed: UpdateCompositionString takes its text by reference and cuts
        // m_strComp before inserting, so passing the member itself would insert nothing.
        const FString leftover = m_strComp;
        UpdateCompositionString(leftover, 1);
    }
}

void KtMultiEdit::KeyUp() {
    // The commit can change the line and the caret's row, so it comes before either is read.
    CommitLeftover();
    FString* text = LineText(m_nCaretLine);
    if (!text || m_nCaretRow == 0) {
        EnsureCaretVisible();
        UpdateScrollBar();
        return;
    }
    // Up and Down keep the caret's distance from the start of its row in characters, or in cells
    // for Thai, not its horizontal position.
    const INT s = GetRowStartColumn(m_nCaretRow);
    const INT p = GetRowStartColumn(m_nCaretRow - 1);
    if (s < 0 || p < 0) {
        // The caret's row or the one above is not among the rows the layout builds (the row
        // count and the rows can disagree where a line's break wraps onto a row of its own in
        // a narrow edit): the caret stays where it is rather than take a column outside its line.
        EnsureCaretVisible();
        UpdateScrollBar();
        return;
    }
    // A row that starts at column 0 is the first of its line, so the row above is the last one of
    // the previous line and p is a column in that line. If p is 8 and that line ends at 10, a
    // caret at column 1 goes to 9 and one at column 5 goes to 10.
    if (s == 0) {
        FString* prev = LineText(m_nCaretLine - 1);
        const INT end = prev ? GetLineLengthWithoutBreak(*prev) : 0;
        if (!prev || prev->Len() == 0) {
            m_nCaretColumn = 0;
        } else if (IsThai()) {
            // Display cells: as many cells of the row above as the caret had before it.
            const INT before = ThaiCellCount(text->Left(m_nCaretColumn));
            const FString above = prev->Mid(p, end - p);
            m_nCaretColumn = ThaiCellCount(above) < before ? end : p + ThaiCellsLength(above, before);
        } else if (end - p < m_nCaretColumn) {
            m_nCaretColumn = end;
        } else {
            m_nCaretColumn = p + m_nCaretColumn;
        }
        --m_nCaretLine;
    } else if (IsThai()) {
        const INT before = ThaiCellCount(text->Mid(s, m_nCaretColumn - s));
        const FString above = text->Mid(p, s - p);
        m_nCaretColumn = before > ThaiCellCount(above) ? s : p + ThaiCellsLength(above, before);
    } else {
        // Within one wrapped line: with rows starting at 0 and 8, column 11 is 3 into its row and
        // moves to column 3. An offset as long as the row above ends at s.
        const INT offset = m_nCaretColumn - s;
        m_nCaretColumn = offset < s - p ? p + offset : s;
    }
    --m_nCaretRow;
    UpdateCaretOffset(m_nCaretLine, m_nCaretColumn);
    EnsureCaretVisible();
    UpdateScrollBar();
}

void KtMultiEdit::MoveCursorDown() {
    guard(KtMultiEdit::MoveCursorDown);
    CommitLeftover();
    FString* text = LineText(m_nCaretLine);
    if (!text || m_nCaretRow >= m_nTotalRows - 1) return;
    const INT s = GetRowStartColumn(m_nCaretRow);
    if (s < 0) return;  // a row the layout does not build, as for Up
    const INT e = GetRowEndColumn(s, m_nCaretLine);
    const INT offset = IsThai() ? ThaiCellCount(text->Mid(s, m_nCaretColumn - s)) : m_nCaretColumn - s;
    INT start = e;
    // An end of 0 means the row runs to the end of its line, so the next row starts the following
    // line; otherwise it starts at e in the same line.
    if (e == 0) {
        if (m_nCaretLine + 1 >= m_nLineCount) return;
        ++m_nCaretLine;
        start = 0;
    }
    FString* next = LineText(m_nCaretLine);
    m_bRowInComposition = 0;
    const INT e2 = GetRowEndColumn(start, m_nCaretLine);
    const INT lastRow = m_nCaretRow + 1 >= m_nTotalRows - 1;
    // The row's end leaves out the line break. For 10 characters wrapped at 8, the second row has
    // length 2: an offset of 1 goes to column 9 and an offset of 3 stops at 10.
    const INT rowEnd = (e2 != 0 && !lastRow) ? e2 : (next ? GetLineLengthWithoutBreak(*next) : 0);
    const FString row = next ? next->Mid(start, rowEnd - start) : FString();
    const INT nextLength = IsThai() ? ThaiCellCount(row) : rowEnd - start;
    ++m_nCaretRow;
    if (offset > nextLength) m_nCaretColumn = e2 != 0 ? e2 : (next ? GetLineLengthWithoutBreak(*next) : 0);
    else m_nCaretColumn = start + (IsThai() ? ThaiCellsLength(row, offset) : offset);
    UpdateCaretOffset(m_nCaretLine, m_nCaretColumn);
    EnsureCaretVisible();
    UpdateScrollBar();
    unguard;
}

void KtMultiEdit::KeyHome() {
    const INT mode = GetIMEMode();
    if (!IsComposing() || (mode >= 9 && mode <= 12)) {
        // Home goes to the start of the wrapped row rather than of the line, which can leave a
        // column above 0 at offset 0. KeyLeft handles that state by stepping up a row.
        const INT s = GetRowStartColumn(m_nCaretRow);
        if (s >= 0 && !m_bRowInComposition) m_nCaretColumn = s;
    }
    m_nCaretOffset = 0;
}

void KtMultiEdit::KeyEnd() {
    const INT mode = GetIMEMode();
    FString* text = LineText(m_nCaretLine);
    if (text && (!IsComposing() || (mode >= 9 && mode <= 12))) {
        if (m_nCaretRow + 1 < m_nTotalRows) {
            const INT next = GetRowStartColumn(m_nCaretRow + 1);
            // A start above 0 means the line wraps on, and the caret takes the column where the
            // next row begins. Otherwise the next row belongs to another line and the caret stops
            // before the break.
            m_nCaretColumn = next > 0 ? next : GetLineLengthWithoutBreak(*text);
        } else {
            m_nCaretColumn = text->Len();
        }
    }
    UpdateCaretOffset(m_nCaretLine, m_nCaretColumn);
}

void KtMultiEdit::KeyBackspace() {
    // OnKeyDown comes here with no composition open, so this drops a leftover, which Up and Down
    // would commit instead.
    m_strComp.Empty();
    FString* text = LineText(m_nCaretLine);
    if (text && m_nCaretColumn > 0) {
        *text = text->Left(m_nCaretColumn - 1) + text->Mid(m_nCaretColumn);
        // One character goes, even in Thai, so a mark can be removed without its consonant;
        // KeyDelete takes the whole cell.
        --m_nCaretColumn;
    } else if (text && m_nCaretColumn == 0 && m_nCaretLine > 0) {
        const FString rest = *text;
        FString* prev = LineText(m_nCaretLine - 1);
        if (prev) {
            // The whole line break goes: a carriage return before the line feed with it.
            m_nCaretColumn = GetLineLengthWithoutBreak(*prev);
            *prev = prev->Left(m_nCaretColumn) + rest;
        }
        // By now the rest has been appended to the line above: "ab\r\n" and "cd" have become
        // "abcd" with the caret at 2. The index is still the old line's, so the caret line drops
        // afterwards.
        m_Lines.RemoveAt(m_nCaretLine);
        --m_nCaretLine;
    }
    m_nLineCount = m_Lines.GetCount();
    RecalculateLayout();
    m_nLineCount = m_Lines.GetCount();
    EnsureCaretVisible();
    UpdateScrollBar();
}

void KtMultiEdit::KeyDelete() {
    FString* text = LineText(m_nCaretLine);
    if (text && (m_nCaretLine + 1 < m_nLineCount || m_nCaretColumn < text->Len())) {
        // Delete steps right and then removes what was passed. Stepping over a break leaves the
        // caret at column 0 of the next line, where KeyBackspace joins the two lines.
        KeyRight();
        if (IsThai() && !(m_nCaretColumn == 0 && m_nCaretLine > 0)) {
            text = LineText(m_nCaretLine);
            // The cell just passed is now the last one before the caret: from 2, a cell of 3
            // characters moves the caret to 5, and removing them brings it back to 2.
            const INT n = text ? ThaiCellLength(text->Left(m_nCaretColumn), 1) : 0;
            if (text && n > 0) {
                *text = text->Left(m_nCaretColumn - n) + text->Mid(m_nCaretColumn);
                m_nCaretColumn -= n;
            }
            RecalculateLayout();
        } else {
            KeyBackspace();
        }
    }
    m_nLineCount = m_Lines.GetCount();
    EnsureCaretVisible();
    UpdateScrollBar();
}

// ---------------------------------------------------------------------------------------------
// The input method's reports

INT KtMultiEdit::OnKIMECompStr(WPARAM wParam, LPARAM lParam) {
    guard(KtMultiEdit::OnKIMECompStr);
    m_bReading = 0;
    m_strReading.Empty();
    const TCHAR* comp = m_pIMEManager && m_pIMEManager->HasIME() ? m_pIMEManager->GetCompStr() : nullptr;
    // An empty report has to clear the composition here, because UpdateCompositionString leaves it
    // alone when given an empty text.
    if (comp && *comp) UpdateCompositionString(comp, 0);
    else m_strComp.Empty();
    KtChineseIME::FollowCompositionOf(m_pIMEManager, m_strComp);
    return 1;
    unguard;
}

INT KtMultiEdit::OnKIMEResultStr(WPARAM wParam, LPARAM lParam) {
    guard(KtMultiEdit::OnKIMEResultStr);
    m_bReading = 0;
    m_strReading.Empty();
    const TCHAR* result = m_pIMEManager && m_pIMEManager->HasIME() ? m_pIMEManager->GetResultStr() : nullptr;
    // A result without text inserts nothing and discards the composition.
    if (result && *result) UpdateCompositionString(result, 1);
    else m_strComp.Empty();
    return 1;
    unguard;
}

INT KtMultiEdit::OnKIMECandCursorPos(WPARAM wParam, LPARAM lParam) {
    KtWndHandle* handle = reinterpret_cast<KtWndHandle*>(wParam);
    if (!handle) return 1;
    // The x is taken as unsigned, as the input method's coordinates are.
    const KtCandidateBox* box = m_pIMEManager ? m_pIMEManager->GetCandidateBox() : nullptr;
    // The answer goes back as a message to the window whose handle came in wParam.
    SendMessageTo(handle, KIME_CANDPOS, (WPARAM)KtCandidateBox::FitInside(box, (FLOAT)(DWORD)m_nCandX, m_rect.width), (LPARAM)m_nCandY);
    return 1;
}

INT KtMultiEdit::OnKIMEBopomofoStr(WPARAM wParam, LPARAM lParam) {
    m_bReading = 1;
    m_strReading.Empty();
    const TCHAR* reading = m_pIMEManager && m_pIMEManager->HasIME() ? m_pIMEManager->GetReadingStr() : nullptr;
    if (reading && *reading) {
        // The error value is taken together with a reading; an empty report leaves the previous
        // one in place.
        m_nReadingError = (INT)lParam;
        m_strReading = reading;
    }
    return 1;
}

INT KtMultiEdit::OnKIMECandStr(WPARAM wParam, LPARAM lParam) {
    m_bReading = 0;
    m_strReading.Empty();
    return 1;
}

INT KtMultiEdit::UpdateCompositionString(const FString& text, INT isResult) {
    guard(KtMultiEdit::UpdateCompositionString);
    if (!text.IsEmpty() && !isResult) {
        // An open composition stays out of the line and lives in m_strComp, yet it takes room in
        // the rows, so the line's rows are counted before it changes.
        const INT rows = CalculateLineNum(m_nCaretLine, 1);
        m_strComp = text;
        AddVisibleLineNum(m_nCaretLine, rows, 1);
    } else if (!text.IsEmpty() && LineText(m_nCaretLine)) {
        // The open rest of a partly finished composition stays composed.
        m_strComp = m_strComp.Len() > text.Len() ? m_strComp.Mid(text.Len()) : FString();
        // A line feed inside the result splits the line as a typed one does.
        INT from = 0;
        // The loop runs one past the end so that the text after the last line feed is inserted
        // too: "ab\ncd" yields "ab" at index 2, a line break, then "cd" at index 5.
        for (INT i = 0; i <= text.Len(); ++i) {
            if (i < text.Len() && text[i] != TEXT('\n')) continue;
            const FString part = text.Mid(from, i - from);
            if (!part.IsEmpty()) {
                const INT rows = CalculateLineNum(m_nCaretLine, 1);
                // The line is fetched anew for each part, since a line feed moves the caret to
                // another line. It exists because InsertLineFeed moves the caret only once the new
                // line is in the list.
                FString* line = LineText(m_nCaretLine);
                *line = line->Left(m_nCaretColumn) + part + line->Mid(m_nCaretColumn);
                m_nCaretColumn += part.Len();
                // The characters advance one by one because a long part can wrap several times,
                // while a single advance by the total width would add one row at most.
                for (INT k = 0; k < part.Len(); ++k) AdvanceCaret(Width(part[k]));
                AddVisibleLineNum(m_nCaretLine, rows, 1);
            }
            if (i < text.Len()) InsertLineFeed();
            from = i + 1;
        }
    }
    EnsureCaretVisible();
    return UpdateScrollBar();
    unguard;
}
