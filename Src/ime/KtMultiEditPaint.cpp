// KtMultiEdit: painting. The rows in view come from one layout walk per paint, so a paint costs
// one pass over the text whatever the number of rows shown. The composition is drawn inline at
// the caret in the style of the language; the drawers record where the candidate window goes.
#include "KtMultiEdit.h"

#include "EngineGlobals.h"
#include "KEditText.h"
#include "KImeMode.h"
#include "KtCandidateBox.h"
#include "KtChineseIME.h"
#include "KtCompositeBox.h"
#include "KtGDevice.h"
#include "KtIME.h"
#include "KtIMEManager.h"
#include "KtWndPaintKey.h"

namespace {
constexpr DWORD GGrey = 0xFFDCDCDC, GBlack = 0xFF000000, GRed = 0xFFFF0000, GBlue = 0xFF0000FF;

// The dotted underline of unconverted input: "." every 3 pixels below width.
void DrawDots(KtGDevice* device, INT x, INT y, INT width) {
    for (INT d = 0; d < width; d += 3) device->DrawTextW(x + d, y + 3, GGrey, TEXT("."));
}

// The index of the clause boundary after the clause that holds start.
INT NextClauseIndex(const KtIME* ime, INT start) {
    const INT count = ime->GetCompClauseLen();
    const DWORD* clauses = ime->GetCompClause();
    INT clause = 0;
    for (INT i = 0; i < count; ++i)
        if ((INT)clauses[i] > start) {
            clause = i > 0 ? i - 1 : 0;
            return clause + 1;
        }
    return 1;
}

// The drawn end of composition character p: one pixel short before a clause boundary (the
// boundary then moves on to the next clause start), so that neighbouring underlines stay apart.
INT ClauseEnd(const KtIME* ime, INT p, INT& boundaryIndex, INT end) {
    if (boundaryIndex < ime->GetCompClauseLen() && p + 1 == (INT)ime->GetCompClause()[boundaryIndex]) {
        ++boundaryIndex;
        return end - 1;
    }
    return end;
}

BYTE AttributeAt(const KtIME* ime, INT p) { return p >= 0 && p < ime->GetCompAttrLen() ? ime->GetCompAttr()[p] : 0; }
}

// One walk builds the rows; each row in view is then painted by its kind: a row that starts
// inside the composition, the caret's row, a row before the last, or the last row.
INT KtMultiEdit::OnPaint(KtGDevice* device) {
    guard(KtMultiEdit::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, appTrunc(m_rect.width), appTrunc(m_rect.height));
    PaintLines(device);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void KtMultiEdit::PaintLines(KtGDevice* device) {
    std::vector<FRow> rows;
    BuildRows(rows);
    FRowPaint paint{device, GLanguageType, KtWnd::IsFocused(), IsComposing(), GetIMEMode(), 0, 2};

    const INT last = Min<INT>(Min<INT>(m_nFirstRow + m_nVisibleRows, m_nTotalRows), (INT)rows.size());
    for (INT row = m_nFirstRow; row < last; ++row) {
        const FRow& r = rows[(size_t)row];
        const FRow* next = row + 1 < (INT)rows.size() ? &rows[(size_t)row + 1] : nullptr;
        const INT k = row - m_nFirstRow + 1;
        // The composition characters that this row holds when it ends inside the composition.
        const INT compEnd = next && r.EndInComposition && next->Line == r.Line ? next->Start : m_strComp.Len();
        if (r.StartInComposition) PaintCompositionRow(paint, row, r, next, k, compEnd);
        else if (row == m_nCaretRow) PaintCaretRow(paint, row, r, next, k, compEnd);
        else if (row + 1 < m_nTotalRows) PaintInnerRow(paint, r, next, k, compEnd);
        else PaintRowText(paint, 0, LinePart(r.Line, r.Start, 0));
        paint.Y += m_nLineHeight + 2;
    }
}

INT KtMultiEdit::PaintRowText(FRowPaint& paint, INT w, const FString& text) {
    return text.IsEmpty() ? 0 : paint.Device->DrawTextW(2 + w, paint.Y, GGrey, *text);
}

INT KtMultiEdit::PaintRowComposition(FRowPaint& paint, const FString& part, INT start, INT w, INT k, UBOOL korean) {
    KtGDevice* device = paint.Device;
    const INT y = paint.Y;
    INT c = 0;
    switch (paint.Language) {
    case 2: c = PaintRowText(paint, w, part); DrawJapaneseComposition(part, start, w, y, k, device, paint.Placed); break;
    case 3: c = PaintRowText(paint, w, part); DrawTaiwanComposition(part, start, w, y, k, device, paint.Placed); break;
    case 4:
        if (paint.Mode == 8 && start == 0) c = PaintRowText(paint, w, part);
        DrawChineseComposition(part, start, w, y, k, device, paint.Placed);
        break;
    case 0:
        c = PaintRowText(paint, w, part);
        if (korean) DrawKoreanComposition(part, w, y, device);
        break;
    default: c = PaintRowText(paint, w, part); break;
    }
    return c;
}

// A row that starts inside the composition: its part of the composition, then the rest of the
// line when the composition ends on this row.
void KtMultiEdit::PaintCompositionRow(FRowPaint& paint, INT row, const FRow& r, const FRow* next, INT k, INT compEnd) {
    const FString part = m_strComp.Mid(r.Start, compEnd - r.Start);
    const INT w = PaintRowComposition(paint, part, r.Start, 0, k, 1);
    if (!r.EndInComposition || (next && next->Line != r.Line))
        PaintRowText(paint, paint.Language == 4 ? 0 : w, LinePart(r.Line, m_nCaretColumn, r.End));
    if (row == m_nCaretRow && m_bBlink && paint.Language == 2)
        paint.Device->DrawTextW(m_nCaretOffset + 2 - 3, paint.Y, GGrey, TEXT("|"));
}

// The caret's row: the text before the caret, then the composition and the rest of the line, or
// the caret and the rest of the line (hiding the composition box of the modes that use one).
void KtMultiEdit::PaintCaretRow(FRowPaint& paint, INT row, const FRow& r, const FRow* next, INT k, INT compEnd) {
    KtGDevice* device = paint.Device;
    INT w = 0;
    if (m_nCaretOffset != 0) w = PaintRowText(paint, 0, LinePart(r.Line, r.Start, m_nCaretColumn));
    if (paint.Composing) {
        if (r.EndInComposition && next && next->Line == r.Line) {
            PaintRowComposition(paint, m_strComp.Left(compEnd), 0, w, k, 0);
        } else {
            w += PaintRowComposition(paint, m_strComp, 0, w, k, 1);
            PaintRowText(paint, w, LinePart(r.Line, m_nCaretColumn, r.End));
        }
        if (paint.Focused && m_bBlink && paint.Language == 2) device->DrawTextW(2 + m_nCaretOffset, paint.Y, GGrey, TEXT("|"));
        return;
    }
    if (paint.Mode >= 8 && paint.Mode <= 12 && m_pIMEManager && m_pIMEManager->HasIME())
        if (KtCompositeBox* box = m_pIMEManager->GetIME()->GetCompositeBox()) box->HideWindow();
    if (paint.Focused && m_bBlink) device->DrawTextW(2 + w - 3, paint.Y, GGrey, TEXT("|"));
    PaintRowText(paint, w, LinePart(r.Line, m_nCaretColumn, row + 1 >= m_nTotalRows ? 0 : r.End));
}

// A row before the last that is not the caret's: its text, or, when it ends inside the
// composition, its text to the caret and the composition's start.
void KtMultiEdit::PaintInnerRow(FRowPaint& paint, const FRow& r, const FRow* next, INT k, INT compEnd) {
    if (!(r.EndInComposition && next && next->Line == r.Line)) {
        PaintRowText(paint, 0, LinePart(r.Line, r.Start, r.End));
        return;
    }
    const INT w = PaintRowText(paint, 0, LinePart(r.Line, r.Start, m_nCaretColumn));
    const FString part = m_strComp.Left(compEnd);
    PaintRowText(paint, w, part);
    if (paint.Language == 2) DrawJapaneseComposition(part, 0, w, paint.Y, k, paint.Device, paint.Placed);
    else if (paint.Language == 3) DrawTaiwanComposition(part, 0, w, paint.Y, k, paint.Device, paint.Placed);
}

void KtMultiEdit::DrawKoreanComposition(const FString& text, INT x, INT y, KtGDevice* device) {
    const INT width = KEditText::TextWidth(text);
    if (m_bBlink) {
        if (m_pWhiteTex) device->DrawTextureRect(x + 2, y, width, 12, (UMaterial*)m_pWhiteTex, 1, 255);
        device->DrawTextW(x + 2, y, GBlack, *text);
    } else {
        device->DrawTextW(x + 2, y, GGrey, *text);
    }
}

void KtMultiEdit::DrawJapaneseComposition(const FString& text, INT start, INT x, INT y, INT k, KtGDevice* device,
                                          INT& placed) {
    guard(KtMultiEdit::DrawJapaneseComposition);
    if (!m_pIMEManager || !m_pIMEManager->HasIME()) return;
    const KtIME* ime = m_pIMEManager->GetIME();
    INT boundaryIndex = NextClauseIndex(ime, start);
    const UBOOL focused = KtWnd::IsFocused();
    INT r = 0, u = 0, o = 0;
    UBOOL recorded = 0;
    for (INT i = 0; i < text.Len(); ++i) {
        const INT p = start + i;
        const BYTE a = AttributeAt(ime, p);
        if ((a & 1) && !recorded) {
            recorded = 1;
            if (!placed) {
                m_nCandX = 2 + r + x;
                m_nCandY = 15 * k + 2;
                placed = 1;
            }
        }
        const INT cx = 2 + r + x;
        const TCHAR one[2] = {p < m_strComp.Len() ? m_strComp[p] : text[i], 0};
        const INT wc = device->DrawTextW(cx, y, GGrey, one);
        r += wc;
        const INT ex = ClauseEnd(ime, p, boundaryIndex, 2 + r + x);
        if (focused) {
            if ((a & 1) && wc > 0) {
                device->DrawLine(cx, y + 13, ex, y + 14, GGrey, 0);
                device->DrawLine(cx, y + 13, ex, y + 13, GGrey, 0);
            }
            if ((a & 3) && wc > 0) device->DrawLine(cx, y + 13, ex, y + 13, GGrey, 0);
            if (a & 2) device->DrawLine(cx, y + 13, ex, y + 13, GGrey, 0);
            if (a & 4) device->DrawLine(cx, y + 13, ex, y + 13, GRed, 0);
        }
        if (a == 0) {
            if (i == 0 || AttributeAt(ime, p - 1) != 0) o = KEditText::TextWidth(m_strComp, start, i);
            u += wc;
        }
    }
    if (u > 0) DrawDots(device, 2 + x + o, y, u);
    unguard;
}

void KtMultiEdit::DrawTaiwanComposition(const FString& text, INT start, INT x, INT y, INT k, KtGDevice* device,
                                        INT& placed) {
    guard(KtMultiEdit::DrawTaiwanComposition);
    const INT mode = GetIMEMode();
    INT rw = KEditText::TextWidth(m_strReading);
    if (rw > 0 && mode == 6) rw = 12;
    if (!m_pIMEManager || !m_pIMEManager->HasIME()) return;
    const KtIME* ime = m_pIMEManager->GetIME();
    INT boundaryIndex = NextClauseIndex(ime, start);
    const UBOOL focused = KtWnd::IsFocused();
    UMaterial* grey = (UMaterial*)LoadTexture(TEXT("Default.GrayTexture"), 1);
    INT r = 0, readingAt = 0;
    UBOOL recorded = 0, readingKnown = 0;
    for (INT i = 0; i < text.Len(); ++i) {
        const INT p = start + i;
        const BYTE a = AttributeAt(ime, p);
        const INT cx = 2 + r + x;
        const TCHAR one[2] = {text[i], 0};
        const INT wc = device->DrawTextW(cx, y, GGrey, one);
        if ((a & 1) && !recorded) {
            recorded = 1;
            if (!placed) {
                m_nCandX = 2 + r + x;
                m_nCandY = -(15 * k + 2);
                placed = 1;
            }
            if (wc == 0) {
                readingAt = r;
                readingKnown = 1;
            }
        }
        r += wc;
        const INT ex = ClauseEnd(ime, p, boundaryIndex, 2 + r + x);
        if (focused) {
            UBOOL applied = 0;
            if ((a & 1) && wc > 0) {
                if (grey) device->DrawTextureRect(cx, y, ex - cx, 12, grey, 1, 255);
                device->DrawTextW(cx, y, GBlack, one);
                applied = 1;
            }
            if (a & 4) {
                device->DrawLine(cx, y + 13, ex, y + 13, GRed, 0);
                applied = 1;
            }
            if (!applied && (mode == 5 || mode == 7)) device->DrawTextW(cx, y, GRed, one);
        }
    }
    if (!text.IsEmpty() && mode != 5 && mode != 7) DrawDots(device, x, y, KEditText::TextWidth(text));
    if (m_bReading && readingKnown) {
        const INT px = 2 + readingAt + x;
        if (mode == 6) {
            device->SetClip(m_rect.position.x, m_rect.position.y, appTrunc(m_rect.width), appTrunc(m_rect.height) + 100);
            if (m_pWhiteTex) device->DrawTextureRect(px, y + 6, 12, 48, (UMaterial*)m_pWhiteTex, 1, 255);
            for (INT i = 0; i < m_strReading.Len(); ++i) {
                const TCHAR one[2] = {m_strReading[i], 0};
                const INT cy = y + 6 + 12 * i;
                if (i >= m_nReadingError) {
                    if (grey) device->DrawTextureRect(px, cy, 12, 12, grey, 1, 255);
                    device->DrawTextW(px, cy, GRed, one);
                } else {
                    device->DrawTextW(px, cy, GBlue, one);
                }
            }
            device->EndPaint();
        } else if (mode == 4) {
            if (grey) device->DrawTextureRect(px, y, rw, 12, grey, 1, 255);
            device->DrawTextW(px, y, GBlack, *m_strReading);
        }
    }
    unguard;
}

void KtMultiEdit::DrawChineseComposition(const FString& text, INT start, INT x, INT y, INT k, KtGDevice* device,
                                         INT& placed) {
    guard(KtMultiEdit::DrawChineseComposition);
    KtCompositeBox* box = m_pIMEManager ? m_pIMEManager->GetCompositeBox() : nullptr;
    if (!IsComposing()) {
        if (box) box->HideWindow();
        return;
    }
    KtCandidateBox* candidates = m_pIMEManager->GetCandidateBox();
    const INT mode = GetIMEMode();
    // Positions here are relative to the control; the boxes are placed on the screen.
    auto place = [&](KtWnd* wnd, INT px, INT py, INT w, INT h) {
        if (!wnd) return;
        wnd->MoveWindowAbs(m_rect.position.x + px, m_rect.position.y + py, 0.f);
        if (w > 0) wnd->SetWindowSize((FLOAT)w, (FLOAT)h);
    };
    const UBOOL focused = KtWnd::IsFocused();
    if (mode >= 9 && mode <= 12) {
        m_nCandX = 2 + x + 105;
        m_nCandY = y + 15;
        if (box) {
            if (mode <= 10) box->SetString(*m_strComp);
            place(box, 2 + x, y + 15, 100, 15);
            box->ShowWindow();
        }
        place(candidates, m_nCandX, m_nCandY, 0, 0);
        if (focused && m_bBlink) device->DrawTextW(x, y, GGrey, TEXT("|"));
    } else if (mode == 8) {
        check(m_pIMEManager);
        KtChineseIME* chinese = Cast<KtChineseIME>(m_pIMEManager->GetIME());
        check(chinese);
        device->DrawTextW(2 + x, y, GGrey, *text);
        DrawDots(device, x, y, KEditText::TextWidth(text));
        INT r = 0, i = 0;
        for (; i < text.Len(); ++i) {
            if (AttributeAt(chinese, start + i) == 1 || AttributeAt(chinese, i) == 0) break;
            r += KEditText::CharWidth(text[i]);
        }
        m_nCandX = 2 + r + x + 5;
        m_nCandY = y + 15;
        UBOOL allConverted = 1;
        for (INT j = 0; j < m_strComp.Len(); ++j) allConverted &= AttributeAt(chinese, j) > 1;
        if (focused && m_bBlink && i == m_strComp.Len() - start && allConverted)
            device->DrawTextW(x + KEditText::TextWidth(text), y, GGrey, TEXT("|"));
        if (i < text.Len()) {
            const TCHAR one[2] = {text[i], 0};
            if (m_pWhiteTex) device->DrawTextureRect(2 + r + x, y, KEditText::CharWidth(text[i]), 12, (UMaterial*)m_pWhiteTex, 1, 255);
            device->DrawTextW(2 + r + x, y, GBlack, one);
        }
        if (box) {
            box->SetString(*m_strReading);
            place(box, m_nCandX, m_nCandY, 50, 15);
            if (m_strReading.IsEmpty()) box->HideWindow();
            else box->ShowWindow();
        }
        place(candidates, m_nCandX, m_nCandY, 0, 0);
    }
    if (box) box->SetShowCursor(mode == 10 ? 1 : 0);
    (void)k;
    (void)placed;
    unguard;
}

// What the paint reads, for the paint cache. A composition or a reading is drawn by the
// language's drawers, which read the input method's clauses and attributes and place the
// candidate and composition boxes: the control is then painted every frame (answers 0). The
// lines, the caret and the scroll are vouched for by the marks; the focus, the caret's blink
// phase, whether the input method composes and the language are taken again every frame.
UBOOL KtMultiEdit::AddPaintKey(KtWndPaintKey& key) {
    if (!m_strComp.IsEmpty() || !m_strReading.IsEmpty()) return 0;
    if (!key.IsOutsideOnly()) {
        key.Add((QWORD)(DWORD)m_nFirstRow << 32 | (DWORD)m_nVisibleRows);
        key.Add((QWORD)(DWORD)m_nTotalRows << 32 | (DWORD)m_nCaretRow);
        key.Add((QWORD)(DWORD)m_nCaretLine << 32 | (DWORD)m_nCaretColumn);
        key.Add((QWORD)(DWORD)m_nCaretOffset << 32 | (DWORD)m_nLineHeight);
        const INT count = m_Lines.GetCount();
        key.Add((QWORD)(DWORD)count);
        for (INT l = 0; l < count; ++l) key.AddText(m_Lines.GetAt(l)->Text);
    }
    key.ReadsOutside();
    if (IsComposing()) return 0;
    const UBOOL focused = KtWnd::IsFocused() != 0;
    key.Add((QWORD)(DWORD)GLanguageType << 32 | (focused ? 2u : 0u) | (focused && m_bBlink ? 1u : 0u));
    return 1;
}
