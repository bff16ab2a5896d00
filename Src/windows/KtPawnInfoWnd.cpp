/*
 * Draws a class description, wrapped to the panel, over a striped background. OnCreate loads the
 * textures and sets the first description, SetText replaces it, and OnPaint draws whatever text is
 * held at that moment.
 */
#include "KtPawnInfoWnd.h"

#include "KtGDevice.h"
#include "KtLobbyCommon.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtPawnInfoWnd)

INT KtPawnInfoWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtWnd::DispatchWndMsg(message, wParam, lParam) ? 1 : 0;
}

INT KtPawnInfoWnd::OnCreate() {
    guard(KtPawnInfoWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.LobbyWnd.select2_back", 1);
    m_pStripeTex = LoadTexture(u"QxUI_Tz3.Etc.textbackline", 1);
    SetText(*KtLobbyCommon::SystemString(FirstDescription));
    return 1;
    unguard;
}

INT KtPawnInfoWnd::OnDestroy() {
    m_strText.Empty();
    return KtWnd::OnDestroy();
}

void KtPawnInfoWnd::Clear() { m_strText.Empty(); }

void KtPawnInfoWnd::SetText(const TCHAR* text) {
    // Empty text leaves the old description standing, so a caller that wants a blank panel must
    // use Clear.
    if (!text || !*text) return;
    // The description buffer's capacity, the terminator included.
    m_strText = FString(text).Left(TextCapacity - 1);
}

INT KtPawnInfoWnd::OnPaint(KtGDevice* device) {
    guard(KtPawnInfoWnd::OnPaint);
    if (!device) return 0;
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    if (m_pBackTex) device->DrawTexture(0, 0, w, h, 0, 0, w, h, m_pBackTex, 255, 1);
    // The stripes cover every other 15-pixel row: row 1 gives y 20, row 3 gives y 50 and row 11
    // gives y 170, six in all.
    if (m_pStripeTex)
        for (INT row = 1; row <= 11; row += 2) device->DrawTexture(5, 15 * row + 5, w - 10, 15, 0, 0, 8, 15, m_pStripeTex, 255, 1);
    if (!m_strText.IsEmpty()) device->DrawTextW(7, 7, 0xFFDCDCDC, *m_strText, w - 14, 0, 1);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
