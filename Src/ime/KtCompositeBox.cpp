/*
 * Keeps a line of text, a caret index and a scroll start, and paints the text from the scroll
 * start over a background texture. SetString leaves the caret where it is, so a caller sets the
 * text first and then steps the caret. Text changes and steps to the right end in Fit, which moves
 * the scroll start forward only.
 */
#include "KtCompositeBox.h"

#include "KEditText.h"
#include "KtGDevice.h"

IMPLEMENT_CLASS(KtCompositeBox)

namespace {
constexpr DWORD GBoxTextColor = 0xFFDCDCDC;
}

KtCompositeBox* KtCompositeBox::Make(INT width, INT height, INT x, INT y, INT showCursor) {
    KtCompositeBox* box = ConstructObject<KtCompositeBox>();
    if (box) {
        box->m_bShowCursor = showCursor;
        box->SetPosition(x, y, (DWORD)width, (DWORD)height, 0, 0, 3);
    }
    return box;
}

INT KtCompositeBox::OnCreate() {
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(TEXT("Default.BlackTexture"), 1);
    m_strText.Empty();
    return 1;
}

INT KtCompositeBox::OnDestroy() {
    KtWnd::OnDestroy();
    return 1;
}

void KtCompositeBox::SetString(const TCHAR* text) {
    if (!text) return;
    m_nScrollStart = 0;
    m_strText = text;
    Fit();
}

// With characters 10 pixels wide and the caret at 12, the start stops at 3: nine characters take
// 90 pixels, ten would take 100.
void KtCompositeBox::Fit() {
    while (m_nScrollStart < m_nCursor &&
           KEditText::TextWidth(m_strText, m_nScrollStart, m_nCursor - m_nScrollStart) > FitWidth)
        ++m_nScrollStart;
}

void KtCompositeBox::MoveCursorRight() {
    if (m_strText.Len() > m_nCursor) ++m_nCursor;
    Fit();
}

void KtCompositeBox::MoveCursorLeft() {
    if (m_nCursor > 0) --m_nCursor;
    if (m_nScrollStart > m_nCursor) m_nScrollStart = m_nCursor;
}

INT KtCompositeBox::OnPaint(KtGDevice* device) {
    guard(KtCompositeBox::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    if (m_pBackTex)
        device->DrawTextureRect(0, 0, appTrunc(m_rect.width), appTrunc(m_rect.height), (UMaterial*)m_pBackTex, 1, 255);
    INT x = 0;
    INT i = m_nScrollStart;
    for (; i < m_strText.Len(); ++i) {
        if (i == m_nCursor && m_bShowCursor) device->DrawTextW(x + 1, 3, GBoxTextColor, TEXT("|"));
        const TCHAR one[2] = {m_strText[i], 0};
        x += device->DrawTextW(x + 3, 3, GBoxTextColor, one);
        if (x > FitWidth) break;
    }
    // With the caret at the end of the text, the loop ends before reaching its index, so it is
    // drawn here.
    if (i == m_nCursor && m_bShowCursor) device->DrawTextW(x + 1, 3, GBoxTextColor, TEXT("|"));
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
