/*
 * Holds one HTML viewer over a background texture: OnCreate loads both, OnPaint draws only the
 * background, and OnDestroy drops the viewer pointer before the base class cleans up.
 */
#include "KtServerInfoWnd.h"

#include "EngineGlobals.h"
#include "KtGDevice.h"
#include "KtWindowPaint.h"
#include "KtHtmlViewer.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtServerInfoWnd)

INT KtServerInfoWnd::OnCreate() {
    guard(KtServerInfoWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.Serverselectwnd.Serverinfo_back", 1);
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    // A margin of 7 stays free on each side: a window 300 wide gets a viewer 286 wide.
    m_pViewer = MakeChild<KtHtmlViewer>(KtChildPlace{0, 7, 7, w - 14, h - 14, KWS_VISIBLE});
    // In the Thai HTML mode the page is the line-breaking tool's to show.
    if (m_pViewer && !GQxThaiHtmlMode) m_pViewer->LoadHtml(HelpPage());
    return 1;
    unguard;
}

INT KtServerInfoWnd::OnDestroy() {
    m_pViewer = nullptr;
    return KtWnd::OnDestroy();
}

INT KtServerInfoWnd::OnPaint(KtGDevice* device) {
    guard(KtServerInfoWnd::OnPaint);
    KtWindowPaint paint(*this, device);
    paint.Background(m_pBackTex);
    return 1;
    unguard;
}
