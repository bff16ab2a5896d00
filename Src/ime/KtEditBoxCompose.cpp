// KtEditBox: the drawing of the input method's composition for each language, with the
// placement of the candidate box and of the simplified-Chinese composition box. Positions are
// worked out relative to the edit box (x, y is the text origin inside it) and turned into
// screen positions where a box is placed.
#include "KtEditBox.h"

#include "EngineGlobals.h"
#include "KEditText.h"
#include "KImeMode.h"
#include "KtCandidateBox.h"
#include "KtChineseIME.h"
#include "KtCompositeBox.h"
#include "KtGDevice.h"
#include "KtIMEManager.h"
#include "KtJapaneseIME.h"
#include "KtKoreanIME.h"
#include "KtTaiwanIME.h"

namespace {
constexpr DWORD GGrey = 0xFFDCDCDC, GBlack = 0xFF000000, GRed = 0xFFFF0000, GBlue = 0xFF0000FF;

// An index outside the attribute array answers 0, which the callers read as no flag set, so a
// composition longer than its attributes can still be walked.
BYTE AttributeOf(const KtIME* ime, INT i) { return i >= 0 && i < ime->GetCompAttrLen() ? ime->GetCompAttr()[i] : 0; }

// The dotted underline of unconverted input: "." every 3 pixels below width.
void Dots(KtGDevice* device, INT x, INT y, INT width) {
    // A width of 10 puts dots at offsets 0, 3, 6 and 9; a width of 0 draws none.
    for (INT d = 0; d < width; d += 3) device->DrawTextW(x + d, y + 3, GGrey, TEXT("."));
}
}

void KtEditBox::PlaceRelative(KtWnd* wnd, INT x, INT y) {
    // A null box is skipped, so the drawing code may pass the candidate box without testing it
    // first.
    if (wnd) wnd->MoveWindowAbs(m_rect.position.x + x, m_rect.position.y + y, 0.f);
}

// The characters of the composition, each drawn after the fore string; answers through
// visit (index, x, end, width, attribute) for each one. Clause boundaries pull a character's
// end in by a pixel.
template <class F>
static void WalkComposition(const FString& comp, const KtIME* ime, INT x0, KtGDevice* device, INT y, F&& visit) {
    // Counting starts at clause entry 1 because entry 0 is the start of the first clause and
    // closes nothing.
    INT drawn = 0, nextClause = 1;
    for (INT i = 0; i < comp.Len(); ++i) {
        const TCHAR one[2] = {comp[i], 0};
        const INT cx = x0 + drawn;
        const INT cw = device->DrawTextW(cx, y, GGrey, one);
        drawn += cw;
        INT end = x0 + drawn;
        // With clause entries 0, 2, 5 over five characters, the ends of characters 1 and 4 move in
        // by a pixel, which leaves a gap between neighbouring underlines. Only end changes: drawn
        // keeps the full width, so the next character's x is unaffected.
        if (nextClause < ime->GetCompClauseLen() && i + 1 == (INT)ime->GetCompClause()[nextClause]) {
            --end;
            ++nextClause;
        }
        // The character is already on screen in grey here, so whatever visit draws lands on top of
        // it.
        visit(i, cx, end, cw, AttributeOf(ime, i));
    }
}

void KtEditBox::DrawKoreanAttribute(INT x, INT y, INT foreWidth, INT startOffset, KtGDevice* device) {
    // This fallback stays in force when the language IME is not the Korean one or when no
    // character carries attribute bit 1.
    m_nCandX = foreWidth;
    KtKoreanIME* ime = HasLanguageIME() ? Cast<KtKoreanIME>(m_pIMEManager->GetIME()) : nullptr;
    if (!ime) return;
    const INT underlineY = m_bCandidateAbove ? y - 1 : y + 13;
    const UBOOL focused = KtWnd::IsFocused();
    UBOOL found = 0;
    WalkComposition(m_strComp, ime, x + foreWidth, device, y, [&](INT, INT cx, INT end, INT, BYTE a) {
        // Attributes are tested as bits, so a value of 3 counts as well as 1. The found flag keeps
        // the candidate x at the first such character; later ones do not move it.
        if ((a & 1) && !found) {
            found = 1;
            m_nCandX = cx;
        }
        if (focused && (a & 4)) device->DrawLine(cx, underlineY, end, underlineY, GRed, 0);
    });
}

void KtEditBox::DrawCursorInKorean(INT x, INT y, INT foreWidth, INT compWidth, KtGDevice* device) {
    // Korean shows no bar: the composition itself blinks, black on a white block in one phase and
    // plain grey in the other. Without the white texture only the text colour alternates.
    if (m_bBlink) {
        if (m_pWhiteTex) device->DrawTextureRect(x + foreWidth, y, compWidth, 12, (UMaterial*)m_pWhiteTex, 1, 255);
        device->DrawTextW(x + foreWidth, y, GBlack, *m_strComp);
    } else {
        device->DrawTextW(x + foreWidth, y, GGrey, *m_strComp);
    }
}

void KtEditBox::DrawJapaneseAttribute(INT x, INT y, INT foreWidth, INT startOffset, KtGDevice* device) {
    m_nCandX = foreWidth;
    KtJapaneseIME* ime = HasLanguageIME() ? Cast<KtJapaneseIME>(m_pIMEManager->GetIME()) : nullptr;
    if (!ime) return;
    const UBOOL focused = KtWnd::IsFocused();
    UBOOL found = 0;
    WalkComposition(m_strComp, ime, x + foreWidth, device, y, [&](INT, INT cx, INT end, INT cw, BYTE a) {
        if ((a & 1) && !found) {
            found = 1;
            m_nCandX = cx;
        }
        if (!focused) return;
        // Zero-width characters get no line here. The two lines, one sloping down by a pixel, make
        // the marking of a bit-1 character heavier than that of one with bit 2 alone.
        if ((a & 1) && cw > 0) {
            device->DrawLine(cx, y + 13, end, y + 14, GGrey, 0);
            device->DrawLine(cx, y + 13, end, y + 13, GGrey, 0);
        }
        if ((a & 3) && cw > 0) device->DrawLine(cx, y + 13, end, y + 13, GGrey, 0);
        if (a & 2) device->DrawLine(cx, y + 13, end, y + 13, GGrey, 0);
        // Red comes last because it shares row y + 13 with the grey lines: a value of 5 is drawn
        // grey first and ends up red.
        if (a & 4) device->DrawLine(cx, y + 13, end, y + 13, GRed, 0);
    });
}

void KtEditBox::DrawCursorInJapanese(INT x, INT y, INT foreWidth, INT compWidth, KtGDevice* device) {
    // Stored before the IME test, so the caret x is refreshed even when the method leaves early.
    m_nCaretX = GetCandCursorPos();
    KtJapaneseIME* ime = HasLanguageIME() ? Cast<KtJapaneseIME>(m_pIMEManager->GetIME()) : nullptr;
    if (!ime) return;
    INT input = 0, start = 0;
    for (INT i = 0; i < ime->GetCompLen() && i < m_strComp.Len(); ++i) {
        if (AttributeOf(ime, i) != 0) continue;
        // A character with attribute 0 opens a run when it is the first one or follows a character
        // with another attribute. For 12-pixel characters with attributes 1, 0, 0, start becomes
        // 12 and input 24, which gives eight dots below the last two characters.
        if (i == 0 || AttributeOf(ime, i - 1) != 0) start = KEditText::TextWidth(m_strComp, 0, i);
        input += KEditText::CharWidth(m_strComp[i]);
    }
    for (INT i = 0; input > 0 && i < input; i += 3) device->DrawTextW(x + foreWidth + start + i - 2, y + 3, GGrey, TEXT("."));
    if (m_bBlink) {
        // Two bars one pixel apart give a thicker caret.
        device->DrawTextW(x + m_nCaretX - 1, y, GGrey, TEXT("|"));
        device->DrawTextW(x + m_nCaretX, y, GGrey, TEXT("|"));
    }
}

void KtEditBox::DrawTaiwanAttribute(INT x, INT y, INT foreWidth, INT* targetOffset, KtGDevice* device) {
    m_nCandX = foreWidth;
    KtTaiwanIME* ime = HasLanguageIME() ? Cast<KtTaiwanIME>(m_pIMEManager->GetIME()) : nullptr;
    if (!ime) return;
    const INT underlineY = m_bCandidateAbove ? y - 1 : y + 13;
    const UBOOL focused = KtWnd::IsFocused();
    UMaterial* grey = (UMaterial*)LoadTexture(TEXT("Default.GrayTexture"), 1);
    UBOOL found = 0;
    INT before = 0;
    WalkComposition(m_strComp, ime, x + foreWidth, device, y, [&](INT i, INT cx, INT end, INT cw, BYTE a) {
        if ((a & 1) && !found) {
            found = 1;
            m_nCandX = cx;
            // Written only when the first bit-1 character has no width, otherwise the caller's
            // value stands. Widths 12, 12, 0 with the third as target give 24, because before is
            // increased only after this test. DrawCursorInTaiwan uses such an offset to place the
            // reading.
            if (cw == 0 && targetOffset) *targetOffset = before;
        }
        before += cw;
        if (!focused) return;
        if ((a & 1) && cw > 0) {
            // The block covers the grey character WalkComposition has just drawn, so the character
            // must be drawn again in black afterwards.
            if (grey) device->DrawTextureRect(cx, y, end - cx, 12, grey, 1, 255);
            const TCHAR one[2] = {m_strComp[i], 0};
            device->DrawTextW(cx, y, GBlack, one);
        }
        if (a & 4) device->DrawLine(cx, underlineY, end, underlineY, GRed, 0);
    });
}

void KtEditBox::DrawCursorInTaiwan(INT x, INT y, INT foreWidth, INT compWidth, INT targetOffset, INT readingWidth,
                                   KtGDevice* device) {
    const INT mode = GetIMEMode();
    // Modes 5 and 7 get no dotted underline.
    if (compWidth > 0 && mode != 5 && mode != 7)
        for (INT i = 0; i < compWidth; i += 3) device->DrawTextW(x + i + foreWidth - 2, y + 3, GGrey, TEXT("."));
    if (compWidth == 0 && mode == 7 && KtWnd::IsFocused() && m_bBlink) device->DrawTextW(foreWidth - 1, y, GGrey, TEXT("|"));
    if (!m_bReadingShown) return;
    UMaterial* grey = (UMaterial*)LoadTexture(TEXT("Default.GrayTexture"), 1);
    const INT p = x + foreWidth + targetOffset;
    if (mode == 6) {
        // The reading column may leave the box by 100 pixels.
        const INT W = WindowWidth(), H = appTrunc(m_rect.height);
        // When the candidates go above, the clip starts 100 higher and is 100 taller, so its
        // bottom edge stays at the bottom of the box; otherwise only the bottom edge moves down.
        if (m_bCandidateAbove) device->SetClip(m_rect.position.x, m_rect.position.y - 100, W, H + 100);
        else device->SetClip(m_rect.position.x, m_rect.position.y, W, H + 100);
        // The column is 48 pixels high, four cells of 12. Above, it runs from y - 42 to y + 6,
        // below from y + 6 to y + 54, so both versions meet the text line at its middle.
        const INT top = m_bCandidateAbove ? y - 42 : y + 6;
        if (m_pWhiteTex) device->DrawTextureRect(p, top, 12, 48, (UMaterial*)m_pWhiteTex, 1, 255);
        for (INT i = 0; i < m_strReading.Len(); ++i) {
            const TCHAR one[2] = {m_strReading[i], 0};
            const INT cy = top + 12 * i;
            // Symbols from the error index onward are red and those before it blue: index 2 in a
            // reading of four leaves two blue and two red. An index at or past the length leaves
            // all of them blue.
            if (i >= m_nReadingError) {
                if (m_bCandidateAbove && grey) device->DrawTextureRect(p, cy, 12, 12, grey, 1, 255);
                device->DrawTextW(p, cy, GRed, one);
            } else {
                device->DrawTextW(p, cy, GBlue, one);
            }
        }
        device->EndPaint();
    } else if (mode == 4) {
        if (grey) device->DrawTextureRect(p, y, readingWidth, 12, grey, 1, 255);
        device->DrawTextW(p, y, GBlack, *m_strReading);
    }
}

INT KtEditBox::ChineseCandidateOffset() {
    const INT mode = GetIMEMode();
    // The stored offset has no sign; OnKIMECandCursorPos sends it on as it is. In mode 9 with
    // candidates above, 152 is stored and -152 answered; below, both are 17.
    if (m_bCandidateAbove) m_nCandY = (mode == 5 || mode == 9 || mode == 12) ? 152 : 137;
    else m_nCandY = 17;
    return m_bCandidateAbove ? -m_nCandY : m_nCandY;
}

void KtEditBox::DrawChineseAttribute(INT x, INT y, INT foreWidth, KtGDevice* device) {
    if (!m_pIMEManager) return;
    m_nCandX = 0;
    KtChineseIME* ime = m_pIMEManager->HasIME() ? Cast<KtChineseIME>(m_pIMEManager->GetIME()) : nullptr;
    if (!ime) return;
    KtCompositeBox* composite = m_pIMEManager->GetCompositeBox();
    // Once the composition has ended the composite box is hidden and nothing else is touched. This
    // must come before the check below, which requires a composite box only while a composition is
    // open.
    if (ime->IsEndComposition() != 0) {
        if (composite) composite->HideWindow();
        return;
    }
    // The converted characters that open the visible composition.
    INT first = m_nShowStart > m_strFore.Len() ? m_nShowStart - m_strFore.Len() : 0, a = 0;
    // Adds up the leading characters until one has attribute 0 or 1. If the fore string has 5
    // characters and the show start is 7, counting begins at composition character 2, as the first
    // two are scrolled out. Attributes 2, 2, 1 from there at 12 pixels each give an offset of 24.
    for (INT i = first; i < m_strComp.Len(); ++i) {
        const BYTE attr = AttributeOf(ime, i);
        if (attr == 0 || attr == 1) break;
        a += KEditText::CharWidth(m_strComp[i]);
    }
    check(composite);
    const INT mode = GetIMEMode();
    KtCandidateBox* candidates = m_pIMEManager->GetCandidateBox();
    // In these modes the composite box holds the composition, so it and the candidate box are
    // placed at the same height, on the side chosen by the candidate-above flag.
    if (mode >= 9 && mode <= 12) {
        const INT dy = ChineseCandidateOffset();
        PlaceRelative(composite, x + foreWidth, dy);
        composite->ShowWindow();
        PlaceRelative(candidates, m_nCandX, dy);
    } else if (mode == 8) {
        // In mode 8 the composite box carries the reading only, placed just after the converted
        // characters, and it is hidden while the reading is empty.
        composite->SetString(*m_strReading);
        PlaceRelative(composite, x + a + foreWidth + 5, y - 10);
        if (m_strReading.IsEmpty()) composite->HideWindow();
        else composite->ShowWindow();
    }
    composite->SetShowCursor(mode == 10 ? 1 : 0);
}

void KtEditBox::DrawCursorInChinese(INT x, INT y, INT foreWidth, INT compWidth, KtGDevice* device) {
    if (!m_pIMEManager || !IsComposing()) return;
    const INT mode = GetIMEMode();
    const UBOOL focused = KtWnd::IsFocused();
    // The composition is not drawn in the line in these modes, so the caret stays directly after
    // the fore string.
    if (mode >= 9 && mode <= 12) {
        if (focused && m_bBlink) device->DrawTextW(x + foreWidth - 2, y, GGrey, TEXT("|"));
        return;
    }
    if (mode != 8) return;
    const INT dy = ChineseCandidateOffset();
    const INT s0 = m_nShowStart >= m_strFore.Len() ? m_nShowStart - m_strFore.Len() : 0;
    const INT W = WindowWidth();
    // The loop below stops before the first character that would cross the right edge. With W 100,
    // foreWidth 70 and 12-pixel characters it takes two (94) and refuses the third (106), so width
    // ends at 24.
    INT width = 0, n = s0;
    while (n < m_strComp.Len() && foreWidth + width + KEditText::CharWidth(m_strComp[n]) <= W) width += KEditText::CharWidth(m_strComp[n++]);
    const FString shown = m_strComp.Mid(s0, n - s0);
    device->DrawTextW(x + foreWidth, y, GGrey, *shown);
    Dots(device, x + foreWidth, y, width);
    KtChineseIME* ime = Cast<KtChineseIME>(m_pIMEManager->GetIME());
    KtCandidateBox* candidates = m_pIMEManager->GetCandidateBox();
    if (!ime || !candidates) return;
    KtCompositeBox* composite = m_pIMEManager->GetCompositeBox();
    INT running = x + foreWidth, target = -1;
    // This runs to the end of the composition rather than to n, so that a target beyond the right
    // edge is still found and can be scrolled to.
    for (INT i = s0; i < ime->GetCompLen() && i < m_strComp.Len(); ++i) {
        const INT cw = KEditText::CharWidth(m_strComp[i]);
        // Here the attribute must equal 1 exactly, unlike the bit tests of the other languages.
        if (AttributeOf(ime, i) == 1) {
            if (target < 0) target = i;
            if (m_pWhiteTex) device->DrawTextureRect(running, y, cw, 12, (UMaterial*)m_pWhiteTex, 1, 255);
            const TCHAR one[2] = {m_strComp[i], 0};
            device->DrawTextW(running, y, GBlack, one);
            if (composite) composite->MoveWindow(5, 0, 0.f);
        }
        running += cw;
    }
    PlaceRelative(candidates, m_nCandX, dy);
    // Without a target the caret belongs at the end, and running now stands after the last
    // character walked.
    if (target < 0 && focused && m_bBlink) device->DrawTextW(running - 2, y, GGrey, TEXT("|"));
    // Keep the target in view.
    if (target >= 0) {
        if (target < m_nShowStart - m_strFore.Len()) {
            --m_nShowStart;
        } else {
            // v is the width from the show start through the target: the visible rest of the fore
            // string plus the composition up to it. With 72 pixels of fore string, a target at
            // index 2 and 12-pixel characters, v is 108; a W of 100 then scrolls by one character.
            // Each call moves one step at most, so a distant target takes several paints.
            INT v = m_nShowStart >= m_strFore.Len() ? 0 : KEditText::TextWidth(m_strFore.Mid(m_nShowStart));
            for (INT i = s0; i <= target && i < m_strComp.Len(); ++i) v += KEditText::CharWidth(m_strComp[i]);
            if (v > W) m_nLastShowStart = ++m_nShowStart;
        }
    }
}
