/*
 * Keeps a text of bounded length and paints it over striped bands, shifted by the scroll offset.
 * Each paint of a non-empty text also measures its wrapped height and gives that to the scroll
 * base as the range.
 */
#include "KtNoticeInfoWnd.h"

#include "KtSize.h"
#include "KtWindowPaint.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtNoticeInfoWnd)

void KtNoticeInfoWnd::SetText(const TCHAR* text) {
    Clear();
    // Null or empty text leaves the panel blank, because Clear has already dropped the old string.
    if (text && *text) m_strText = FString(text).Left(TextLimit);
    NotePaintChange();
}

void KtNoticeInfoWnd::Clear() {
    m_strText = FString();
    NotePaintChange();
}

INT KtNoticeInfoWnd::OnCreate() {
    KtScrollWnd::OnCreate();
    m_pBandTex = LoadTexture(u"qxui_tz3.etc.textbackline", 1);
    return 1;
}

INT KtNoticeInfoWnd::OnPaint(KtGDevice* device) {
    guard(KtNoticeInfoWnd::OnPaint);
    KtWindowPaint paint(*this, device);
    const INT w = paint.Width(), h = paint.Height();
    // Bands on the odd lines only.
    for (INT i = 1; i < h / 15; i += 2) device->DrawTexture(0, 18 * i, w - 15, 15, 0, 0, 8, 15, m_pBandTex, 255, 1);
    if (!m_strText.IsEmpty()) {
        device->PushOrigin(0, GetScrollOffset());
        device->DrawTextW(1, 2, TextColor, *m_strText, w - 20);
        KtSize size;
        // Measured with the draw call's wrap width, w - 20; different widths would make the scroll
        // range disagree with the lines shown.
        KtGDevice::GetTextSize(size, *m_strText, w - 20, 0, 1);
        SetMaxHeight(size.height);
        device->PopOrigin();
    }
    return 1;
    unguard;
}
