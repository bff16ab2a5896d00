#include "LoadingWnd.h"

#include "MsnGameText.h"
#include "MsnPanelPaint.h"

IMPLEMENT_CLASS(LoadingWnd)

INT LoadingWnd::OnCreate() {
    guard(LoadingWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(MsnPanelPaint::BackTextureName(), 1);
    return 1;
    unguard;
}

void LoadingWnd::ShowLoading(INT mode) {
    m_nMode = mode;
    NotePaintChange();
    ShowWindow();
}

INT LoadingWnd::OnPaint(KtGDevice* device) {
    guard(LoadingWnd::OnPaint);
    MsnPanelPaint::Begin(*this, device, m_pBackTex);
    device->DrawTexture(43, 144, 39, 33, 0, 0, 39, 33, LoadTexture(u"QxUI_Tz3.Msn.msnlogin01", 1), 255, 1);
    device->DrawTextW(83, 160, MsnPanelPaint::TextColor, *MsnGameText::SystemMessage(m_nMode != 0 ? 1324 : 1358));
    MsnPanelPaint::End(device);
    return 1;
    unguard;
}
