// KtEditBox: painting. Besides drawing, each paint keeps the view consistent: the text width
// limit, the not-full flag of a box without a maximum length, the caret x that the mouse and the
// arrow keys use, and the show start that keeps the caret visible.
#include "KtEditBox.h"

#include "EngineGlobals.h"
#include "KEditText.h"
#include "KImeMode.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtIMEManager.h"
#include "KtWndPaintKey.h"

namespace {
constexpr DWORD GTextColor = 0xFFDCDCDC;
constexpr DWORD GHintColor = 0xFF787878;
constexpr BYTE GSelectionAlpha = 0x80;

// The colour of an amount by its digit count, commas ignored.
DWORD NumericColor(const FString& text) {
    INT digits = 0;
    for (INT i = 0; i < text.Len(); ++i) digits += text[i] != TEXT(',');
    if (digits < 5) return GTextColor;
    static const DWORD colors[4] = {0xFFFF80FF, 0xFFFFFF00, 0xFF00FF00, 0xFF00FFFF};
    return colors[(digits - 2) % 4];
}

// The index at which the summed widths of text's characters from start on reach goal; the
// text's length when they reach it only at its end; -1 when they never do.
INT IndexCovering(const FString& text, INT start, INT goal) {
    INT sum = 0;
    for (INT i = start < 0 ? 0 : start; i < text.Len(); ++i) {
        sum += KEditText::CharWidth(text[i]);
        if (sum >= goal) return i + 1 < text.Len() ? i + 1 : text.Len();
    }
    return -1;
}
}

// The steps of a paint, in their order: the frame, the width limit, the fore string, the
// language's composition, the back string, the hint, then the caret (with the show start that
// keeps it in view) and the selection.
INT KtEditBox::OnPaint(KtGDevice* device) {
    guard(KtEditBox::OnPaint);
    if (!device) return 0;
    const INT x = m_rect.position.x, y = m_rect.position.y;
    device->SetOrigin(x, y);
    device->SetClip(x, y, WindowWidth(), appTrunc(m_rect.height));
    PaintBody(device, m_nEditType == EBT_NUMBER ? NumericColor(m_strFore + m_strBack) : GTextColor);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void KtEditBox::PaintBody(KtGDevice* device, DWORD textColour) {
    const INT W = WindowWidth(), H = appTrunc(m_rect.height);
    const UBOOL focused = KtWnd::IsFocused();
    FEditPaint paint{m_nEditType == EBT_PASSWORD, textColour, focused, 0, W};

    PaintFrame(device, H, focused);
    UpdateTextWidthLimit(W);
    const INT F = PaintForeString(device, paint);
    const INT C = KEditText::TextWidth(m_strComp);
    INT R = KEditText::TextWidth(m_strReading);
    paint.Mode = GetIMEMode();
    if (R > 0 && paint.Mode == 6) R = 12;
    INT targetOffset = 0;
    PaintComposition(device, paint, F, &targetOffset);
    PaintBackString(device, paint, F, C, R);
    if (!GetBuffer() && !focused && !m_strDefault.IsEmpty()) device->DrawTextW(2, 2, GHintColor, *m_strDefault);
    if (IsComposing()) {
        PaintComposingCaret(device, paint, F, C, R, targetOffset);
    } else {
        PlaceCaret(paint, F + C);
        PaintCaretAndSelection(device, paint);
    }
}

// Left, middle and right pieces of the focused or the unfocused frame, then the highlight.
void KtEditBox::PaintFrame(KtGDevice* device, INT H, UBOOL focused) {
    const INT W = WindowWidth();
    UTexture* const* frame = focused ? &m_pFrameTex[0] : &m_pFrameTex[3];
    if (frame[0]) device->DrawTextureUV(0, 0, 8, H, 0, 0, 8, 17, (UMaterial*)frame[0], 255);
    if (frame[1]) device->DrawTextureUV(8, 0, W - 16, H, 0, 0, 8, 17, (UMaterial*)frame[1], 255);
    if (frame[2]) device->DrawTextureUV(W - 8, 0, 8, H, 0, 0, 8, 17, (UMaterial*)frame[2], 255);
    if (m_bHighLight && m_pHighLightTex) device->DrawTextureUV(0, 0, W, H, 0, 0, 193, 16, (UMaterial*)m_pHighLightTex, 255);
}

// The width the text may take, and the not-full flag of a box without a maximum length.
void KtEditBox::UpdateTextWidthLimit(INT W) {
    m_nTextWidthLimit = m_nExtraTextWidth > 0 ? appTrunc(m_rect.width + (FLOAT)m_nExtraTextWidth) : W;
    if (m_nMaxLength <= 0)
        m_bNotFull = ShownTextWidth() < m_nTextWidthLimit - 12 ? 1 : 0;
}

// The fore string from the show start; a password box draws its whole mask and never scrolls.
// Answers the drawn width.
INT KtEditBox::PaintForeString(KtGDevice* device, const FEditPaint& paint) {
    if (paint.Password) return device->DrawTextW(2, 2, GTextColor, *KEditText::PasswordString(m_strFore));
    if (m_nShowStart >= m_strFore.Len()) return 0;
    const FString shown = m_strFore.Mid(m_nShowStart);
    device->DrawTextW(2, 2, paint.Color, *shown);
    return KEditText::TextWidth(shown);
}

// The composition of the language, never in a password box (which shows no clear text).
void KtEditBox::PaintComposition(KtGDevice* device, const FEditPaint& paint, INT F, INT* targetOffset) {
    if (paint.Password) return;
    switch (GLanguageType) {
    case 2: DrawJapaneseAttribute(2, 2, F, 0, device); break;
    case 0: DrawKoreanAttribute(2, 2, F, 0, device); break;
    case 3: DrawTaiwanAttribute(2, 2, F, targetOffset, device); break;
    case 4: DrawChineseAttribute(2, 2, F, device); break;
    default: break;
    }
}

// The back string after the reading, the fore string and the composition (which modes 9 and 10
// keep in their composition box).
void KtEditBox::PaintBackString(KtGDevice* device, const FEditPaint& paint, INT F, INT C, INT R) {
    if (paint.Password) {
        device->DrawTextW(2 + R + F + C, 2, GTextColor, *KEditText::PasswordString(m_strBack));
        return;
    }
    const INT Cb = (paint.Mode == 9 || paint.Mode == 10) ? 0 : C;
    const FString back = m_nShowStart > m_strFore.Len() ? m_strBack.Mid(m_nShowStart - m_strFore.Len()) : m_strBack;
    device->DrawTextW(2 + R + F + Cb, 2, paint.Color, *back);
}

// While composing: the language's caret, the plain caret before an empty composition, and one
// more character scrolled out when the text passes the window's width.
void KtEditBox::PaintComposingCaret(KtGDevice* device, const FEditPaint& paint, INT F, INT C, INT R, INT targetOffset) {
    if (paint.Focused && !paint.Password) {
        switch (GLanguageType) {
        case 0: DrawCursorInKorean(2, 2, F, C, device); break;
        case 2: DrawCursorInJapanese(2, 2, F, C, device); break;
        case 3: DrawCursorInTaiwan(2, 2, F, C, targetOffset, R, device); break;
        case 4: DrawCursorInChinese(2, 2, F, C, device); break;
        default: break;
        }
    }
    if (paint.Focused && C == 0 && m_bShowCursor && m_bBlink) device->DrawTextW(F - 1, 2, GTextColor, TEXT("|"));
    if (F + C > paint.Width) ++m_nShowStart;
}

// The caret x, and the show start that keeps the caret inside the window (no selection, no
// password). A moved show start marks the box: the next paint draws the text from there.
void KtEditBox::PlaceCaret(const FEditPaint& paint, INT caretX) {
    m_nCaretX = caretX;
    if (m_nSelLength != 0 || paint.Password) return;
    const INT W = paint.Width;
    const INT before = m_nShowStart;
    if (m_nCaretX >= W) {
        const INT at = IndexCovering(m_strFore, m_nShowStart, m_nCaretX - W);
        if (at >= 0) m_nShowStart = at;
    } else {
        const INT G = KEditText::TextWidth(m_strFore);
        const INT at = IndexCovering(m_strFore, 0, G - m_nCaretX);
        if (at >= 0) m_nShowStart = G - m_nCaretX > 0 ? at : 0;
    }
    if (m_nShowStart != before) NotePaintChange();
}

// The blinking caret, then the selection: before the caret as one block, after it character by
// character over the back string in view.
void KtEditBox::PaintCaretAndSelection(KtGDevice* device, const FEditPaint& paint) {
    if (m_bShowCursor && paint.Focused && m_bBlink) device->DrawTextW(m_nCaretX - 1, 2, GTextColor, TEXT("|"));
    if (m_nSelLength < 0) {
        device->DrawTextureRect(m_nCaretX - m_nSelWidth + 2, 2, m_nSelWidth, 12, (UMaterial*)m_pWhiteTex, 1, GSelectionAlpha);
        return;
    }
    INT before = 0;
    for (INT i = 0; i < m_nSelLength; ++i) {
        if (m_strFore.Len() + i < m_nShowStart || i >= m_strBack.Len()) continue;
        const INT w = IsThai() && i < m_BackCells.Num() ? m_BackCells(i).GetWidth(KModule().Canvas, 0)
                                                         : DrawnCharWidth(m_strBack[i]);
        device->DrawTextureRect(m_nCaretX + before + 1, 2, w, 12, (UMaterial*)m_pWhiteTex, 1, GSelectionAlpha);
        before += w;
    }
}

// What the paint reads, for the paint cache. A composition or a reading is drawn by the
// language's drawers, which read the input method's clauses and attributes and place the
// candidate and composition boxes: such a box is painted every frame (answers 0). The box's own
// fields are vouched for by its marks; the focus, the caret's blink phase, whether the input
// method composes and the language are taken again every frame.
UBOOL KtEditBox::AddPaintKey(KtWndPaintKey& key) {
    if (!m_strComp.IsEmpty() || !m_strReading.IsEmpty()) return 0;
    if (!key.IsOutsideOnly()) {
        key.Add((QWORD)(DWORD)m_nEditType << 32 | (m_bHighLight ? 2u : 0u) | (m_bShowCursor ? 1u : 0u));
        for (UTexture* t : m_pFrameTex) key.AddPointer(t);
        key.AddPointer(m_pHighLightTex);
        key.AddPointer(m_pWhiteTex);
        key.Add((QWORD)(DWORD)m_nShowStart << 32 | (DWORD)m_nSelLength);
        key.Add((QWORD)(DWORD)m_nSelWidth);
        key.AddText(m_strFore);
        key.AddText(m_strBack);
        key.AddText(m_strDefault);
    }
    key.ReadsOutside();
    if (IsComposing()) return 0;
    const UBOOL focused = KtWnd::IsFocused() != 0;
    // The caret's phase only where the caret is drawn: an unfocused box does not change with it.
    const UBOOL caret = focused && m_bShowCursor && m_bBlink;
    key.Add((QWORD)(DWORD)GLanguageType << 32 | (focused ? 2u : 0u) | (caret ? 1u : 0u));
    return 1;
}
