// KtMultiEdit: construction, creation and destruction, the message table, focus, the text
// operations and scrolling.
#include "KtMultiEdit.h"

#include "EngineGlobals.h"
#include "KEditText.h"
#include "KImeMode.h"
#include "KtGDevice.h"
#include "KtIME.h"
#include "KtIMEManager.h"
#include "KtPushButton.h"
#include "KtSliderBar.h"
#include "Win32.h"

#include <cstring>

// Holds the text as a list of lines and the caret in two forms: line and column within the text,
// and row and horizontal offset within the wrapped layout. A character enters through
// InsertCharacter, which changes the list, moves both forms of the caret, scrolls the caret's row
// into view and then passes the row counts to the slider. Scroll parts and the input method report
// through DispatchWndMsg. OnCreate measures the line height and builds the child controls, whose
// pointers may be null afterwards, so the scrolling code tests the slider before using it.
IMPLEMENT_CLASS(KtMultiEdit)

KtMultiEdit::KtMultiEdit(INT maxRow, INT showRow, INT third) : m_nMaxRow(maxRow), m_nShowRow(showRow), m_nThird(third) {
    m_Lines.InsertAt(-1);
}

KtMultiEdit::~KtMultiEdit() {
    delete[] m_pJoined;
    m_pJoined = nullptr;
}

INT KtMultiEdit::OnCreate() {
    guard(KtMultiEdit::OnCreate);
    if (!KtWnd::OnCreate()) return 0;
    m_pWhiteTex = LoadTexture(TEXT("Default.WhiteTexture"), 1);
    m_pIMEManager = KtIMEManager::Make(0, 0);
    AttachChild(m_pIMEManager, KWS_VISIBLE);
    m_nCaretTimer = SetTimer(CaretTimerID, CaretInterval);
    // Language 5, the one IsThai tests, has a fixed line height; elsewhere it is measured from one
    // Hangul syllable.
    if (GLanguageType == 5) {
        m_nLineHeight = 12;
    } else {
        KtSize size;
        KtGDevice::GetTextSize(size, TEXT("\xAC00"));
        m_nLineHeight = size.height;
    }
    m_nLineGap = LineGap;
    // A row takes the line height plus a gap of 2, with one more gap above the first row: a height
    // of 100 with lines of 12 gives 98 / 14 = 7 rows.
    m_nVisibleRows = (appTrunc(m_rect.height) - 2) / (m_nLineHeight + 2);
    m_nLineCount = 1;

    const INT W = appTrunc(m_rect.width), H = appTrunc(m_rect.height);
    m_pUpButton = KtPushButton::Make(TEXT("QxUI_Tz3.ScrollBar.ScrollBarUpBtn"), TEXT("QxUI_Tz3.ScrollBar.ScrollBarUpOnBtn"));
    m_pDownButton = KtPushButton::Make(TEXT("QxUI_Tz3.ScrollBar.ScrollBarDownBtn"), TEXT("QxUI_Tz3.ScrollBar.ScrollBarDownOnBtn"));
    m_pSlider = ConstructObjectWith<KtSliderBar>(FString(TEXT("QxUI_Tz3.ScrollBar.SliderBarTop")),
                                                 FString(TEXT("QxUI_Tz3.ScrollBar.SliderBarCenter")),
                                                 FString(TEXT("QxUI_Tz3.ScrollBar.SliderBarBottom")));
    const struct {
        KControl* child;
        INT id, x, y, w, h, anchor, offsetY;
    } children[] = {
        {m_pUpButton, UpButtonID, W - 15, 0, 15, 15, 3, 0},
        {m_pDownButton, DownButtonID, W - 15, H - 15, 15, 15, 9, 0},
        {m_pSlider, SliderID, W - 15, 15, 15, H - 30 > 0 ? H - 30 : 0, 3, 15},
    };
    for (const auto& c : children) {
        if (!c.child) continue;
        c.child->SetControlID(c.id);
        c.child->SetPosition(c.x, c.y, (DWORD)c.w, (DWORD)c.h, 0, 0, 0);
        if (!AttachChildWnd(c.child, KWS_VISIBLE)) {
            // The tree refused the part (and it is gone): the edit goes on without it.
            if (c.child == m_pUpButton) m_pUpButton = nullptr;
            if (c.child == m_pDownButton) m_pDownButton = nullptr;
            if (c.child == m_pSlider) m_pSlider = nullptr;
            continue;
        }
        if (c.child == m_pSlider) c.child->SetWindowSizeRel(0.f, 1.f, 15, -30);
        // Top-right (3) or bottom-right (9) corner of the control.
        c.child->SetAnchor(c.anchor, 0, c.offsetY);
    }
    if (m_pUpButton) m_pUpButton->SetRepeat(1);
    if (m_pDownButton) m_pDownButton->SetRepeat(1);
    if (m_pSlider) {
        m_pSlider->SetRange(0, m_nVisibleRows);
        m_pSlider->SetPosition(0);
    }
    return 1;
    unguard;
}

INT KtMultiEdit::OnDestroy() {
    guard(KtMultiEdit::OnDestroy);
    m_nCaretLine = 0;
    m_nCaretColumn = 0;
    // Unlike Clear, this puts no empty line back, so LineText answers null until a line is
    // inserted again.
    m_Lines.RemoveAll();
    delete[] m_pJoined;
    m_pJoined = nullptr;
    if (m_nCaretTimer) {
        KillTimer(CaretTimerID);
        m_nCaretTimer = 0;
    }
    // With these pointers null, UpdateScrollBar and IsComposing return 0 if they are reached
    // during or after the base class teardown.
    m_pUpButton = nullptr;
    m_pDownButton = nullptr;
    m_pSlider = nullptr;
    m_pIMEManager = nullptr;
    KtWnd::OnDestroy();
    return 1;
    unguard;
}

INT KtMultiEdit::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtMultiEdit::DispatchWndMsg);
    // The base class sees the message first, and what it handles never reaches the switch.
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    INT result = 0;
    switch (message) {
    case 0x501:
        // wParam names the child that reports and, for the slider, lParam is the row to show
        // first. An unknown id counts as not handled.
        if ((INT)wParam == UpButtonID) result = OnUpBtnClick();
        else if ((INT)wParam == DownButtonID) result = OnDownBtnClick();
        else if ((INT)wParam == SliderID) result = OnSliderMove((INT)lParam);
        else return 0;
        break;
    case KIME_COMPSTR: result = OnKIMECompStr(wParam, lParam); break;
    case KIME_RESULTSTR: result = OnKIMEResultStr(wParam, lParam); break;
    case KIME_CANDCURSORPOS: result = OnKIMECandCursorPos(wParam, lParam); break;
    case KIME_BOPOMOFOSTR: result = OnKIMEBopomofoStr(wParam, lParam); break;
    case KIME_CANDSTR: result = OnKIMECandStr(wParam, lParam); break;
    default: return 0;
    }
    return result ? 1 : 0;
    unguard;
}

void KtMultiEdit::SetFocus() {
    KtWnd::SetFocus();
    // The input method is activated after the window has taken the focus, and ReleaseFocus undoes
    // the two steps in reverse order.
    if (m_pIMEManager && m_pIMEManager->HasIME()) m_pIMEManager->ActivateIME();
}

void KtMultiEdit::ReleaseFocus() {
    if (m_pIMEManager && m_pIMEManager->HasIME()) m_pIMEManager->DeactivateIME();
    KtWnd::ReleaseFocus();
}

void KtMultiEdit::ShowWindow() {
    KtWnd::ShowWindow();
    // OnCreate gave the slider a total of 0 rows; showing the edit replaces that with the current
    // counts.
    UpdateScrollBar();
}

INT KtMultiEdit::OnTimer(INT timerId) {
    m_bBlink = !m_bBlink;
    return 1;
}

void KtMultiEdit::SetWindowSize(FLOAT width, FLOAT height) {
    KtWnd::SetWindowSize(width, height);
    m_nVisibleRows = (appTrunc(height) - m_nLineGap) / (m_nLineHeight + m_nLineGap);
}

void KtMultiEdit::Clear() {
    // Nothing below touches the slider, whose update would mark the edit for repainting, so the
    // change is noted here.
    NotePaintChange();
    m_Lines.RemoveAll();
    m_Lines.InsertAt(-1);
    m_nLineCount = 1;
    m_nTotalRows = 1;
    m_nCaretLine = m_nCaretColumn = 0;
    m_nFirstRow = m_nCaretRow = m_nCaretOffset = 0;
    m_bRowInComposition = 0;
    m_bReading = 0;
    delete[] m_pJoined;
    m_pJoined = nullptr;
}

INT KtMultiEdit::IsComposing() {
    return m_pIMEManager && m_pIMEManager->HasIME() && m_pIMEManager->IsEndComposition() == 0;
}

INT KtMultiEdit::ComposesInline() {
    if (!IsComposing()) return 0;
    const INT mode = GetIMEMode();
    return mode < 9 || mode > 12;
}

INT KtMultiEdit::IsThai() const { return GLanguageType == 5; }
INT KtMultiEdit::Width(TCHAR c) const { return KEditText::CharWidth(c); }
INT KtMultiEdit::RowWidth() const { return appTrunc(m_rect.width - 36.f); }

FString* KtMultiEdit::LineText(INT line) {
    KtLineNode* node = m_Lines.GetAt(line);
    // The pointer leads into the list's own node: it must not be used once that line has been
    // removed.
    return node ? &node->Text : nullptr;
}

FString KtMultiEdit::LinePart(INT line, INT from, INT to) {
    FString* text = LineText(line);
    if (!text || from >= text->Len()) return FString();
    if (from < 0) from = 0;
    // An end of 0, or one past the text, means the rest of the line: for "abcdef", 2 to 4 gives
    // "cd" and 2 to 0 gives "cdef".
    return to <= 0 || to > text->Len() ? text->Mid(from) : text->Mid(from, to - from);
}

INT KtMultiEdit::GetLineLengthWithoutBreak(const FString& line) {
    INT n = line.Len();
    // "ab\r\n" and "ab\n" both give 2. A carriage return without a line feed after it still counts
    // as text.
    if (n > 0 && line[n - 1] == TEXT('\n')) {
        --n;
        if (n > 0 && line[n - 1] == TEXT('\r')) --n;
    }
    return n;
}

// ---------------------------------------------------------------------------------------------
// Text

void KtMultiEdit::InsertInLine(TCHAR c) {
    // The line's rows are counted before the text changes, because AddVisibleLineNum below needs
    // the old count.
    const INT rows = CalculateLineNum(m_nCaretLine, 1);
    if (FString* text = LineText(m_nCaretLine)) *text = text->Left(m_nCaretColumn) + FString::Chr(c) + text->Mid(m_nCaretColumn);
    ++m_nCaretColumn;
    AdvanceCaret(Width(c));
    AddVisibleLineNum(m_nCaretLine, rows, 0);
}

void KtMultiEdit::AdvanceCaret(INT w) {
    // A character that does not fit begins the next row; one wider than a row still takes a
    // row of its own.
    if (m_nCaretOffset > 0 && m_nCaretOffset + w > RowWidth()) {
        // With a row width of 164, a character of 12 at offset 160 would end at 172, so it opens
        // the next row and leaves the offset at 12. One that ends exactly at 164 still fits.
        ++m_nCaretRow;
        m_nCaretOffset = w;
    } else {
        m_nCaretOffset += w;
    }
}

void KtMultiEdit::InsertLineFeed() {
    FString* text = LineText(m_nCaretLine);
    // When the list refuses the line, neither the text nor the caret has changed yet.
    if (!m_Lines.InsertAt(m_nCaretLine + 1)) return;
    if (text) {
        FString* next = LineText(m_nCaretLine + 1);
        text = LineText(m_nCaretLine);
        // The tail is copied before the upper line is cut. With the caret at 2, "abcd" becomes
        // "ab\n" and "cd"; the break stays stored in the upper line, which lets GetString join
        // lines without adding separators.
        if (next) *next = text->Mid(m_nCaretColumn);
        *text = text->Left(m_nCaretColumn) + FString(TEXT("\n"));
    }
    ++m_nCaretLine;
    m_nCaretColumn = 0;
    m_nLineCount = m_Lines.GetCount();
    m_nCaretOffset = 0;
    ++m_nCaretRow;
    ++m_nTotalRows;
}

void KtMultiEdit::InsertCharacter(TCHAR c) {
    guard(KtMultiEdit::InsertCharacter);
    // A carriage return is stored like an ordinary character, so "\r\n" first extends the line and
    // then splits it after the return.
    if (c == TEXT('\n')) InsertLineFeed();
    else InsertInLine(c);
    EnsureCaretVisible();
    UpdateScrollBar();
    unguard;
}

void KtMultiEdit::SetString(const TCHAR* text) {
    guard(KtMultiEdit::SetString);
    // The text goes in at the caret and replaces nothing; a caller that wants new contents calls
    // Clear first.
    if (text)
        for (const TCHAR* p = text; *p; ++p) InsertCharacter(*p);
    EnsureCaretVisible();
    UpdateScrollBar();
    unguard;
}

const TCHAR* KtMultiEdit::GetString() {
    delete[] m_pJoined;
    m_pJoined = nullptr;
    const INT total = m_Lines.GetTotalLength();
    if (total == 0) return nullptr;
    // The total leaves out the terminator: lines "ab\n" and "cd" add up to 5 and need 6
    // characters.
    m_pJoined = new TCHAR[(size_t)total + 1];
    INT at = 0;
    for (INT i = 0; i < m_Lines.GetCount(); ++i) {
        const FString& text = m_Lines.GetAt(i)->Text;
        if (text.Len() > 0) memcpy(m_pJoined + at, *text, (size_t)text.Len() * sizeof(TCHAR));
        at += text.Len();
    }
    m_pJoined[at] = 0;
    return m_pJoined;
}

// ---------------------------------------------------------------------------------------------
// Scrolling

// The slider's range and position mark it and every window above it: each edit that ends here
// (a typed character, a line break, the input method's result) marks the multi-line edit so.
INT KtMultiEdit::UpdateScrollBar() {
    if (!m_pSlider) return 0;
    m_pSlider->SetRange(m_nTotalRows, m_nVisibleRows);
    return m_pSlider->SetPosition(m_nFirstRow);
}

INT KtMultiEdit::OnUpBtnClick() {
    if (m_nTotalRows > m_nVisibleRows) {
        if (m_nFirstRow > 0) --m_nFirstRow;
        if (m_pSlider) m_pSlider->SetPosition(m_nFirstRow);
    }
    return 1;
}

INT KtMultiEdit::OnDownBtnClick() {
    if (m_nTotalRows > m_nVisibleRows) {
        // The first row shown runs from 0 to total minus visible: with 10 rows and 4 visible, the
        // last stop is 6.
        if (m_nFirstRow < m_nTotalRows - m_nVisibleRows) ++m_nFirstRow;
        if (m_pSlider) m_pSlider->SetPosition(m_nFirstRow);
    }
    return 1;
}

INT KtMultiEdit::OnSliderMove(INT position) {
    // The position comes from the slider and is not sent back to it, so the repaint is requested
    // here.
    NotePaintChange();
    m_nFirstRow = position;
    return 1;
}

INT KtMultiEdit::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
    // The high word is signed and 120 is one notch, so -240 gives -2 and moves the view two rows
    // down. Less than a full notch gives 0.
    const INT notches = (INT)(SHORT)HIWORD((DWORD)wParam) / 120;
    if (notches > 0) {
        m_nFirstRow -= notches;
        if (m_nFirstRow < 0) m_nFirstRow = 0;
    } else {
        const INT last = m_nTotalRows - m_nVisibleRows;
        m_nFirstRow -= notches;
        if (m_nFirstRow > last) m_nFirstRow = last;
        // A text shorter than the view makes the last stop negative, which must end as row 0.
        if (m_nFirstRow < 0) m_nFirstRow = 0;
    }
    if (m_pSlider) m_pSlider->SetPosition(m_nFirstRow);
    return 1;
}

void KtMultiEdit::EnsureCaretVisible() {
    // The caret is below the view: with 4 rows visible and the caret on row 6, the view starts at
    // row 3.
    if (m_nFirstRow + m_nVisibleRows <= m_nCaretRow) m_nFirstRow = m_nCaretRow - m_nVisibleRows + 1;
    // After rows were removed the view may reach past the text: from row 3 with 4 visible and 5 in
    // total, it moves back to row 1.
    if (m_nFirstRow + m_nVisibleRows > m_nTotalRows && m_nFirstRow >= 1) {
        m_nFirstRow = m_nTotalRows - m_nVisibleRows;
        if (m_nFirstRow < 0) m_nFirstRow = 0;
    }
    // This comes last so that a caret above the view decides the result.
    if (m_nCaretRow < m_nFirstRow) m_nFirstRow = m_nCaretRow;
}
