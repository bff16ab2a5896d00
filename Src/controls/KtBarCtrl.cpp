/*
 * Paints a two-layer gauge from a stored maximum and value. The setter and Clear only store the
 * pair and note a paint change; the width of the fill is worked out afresh in OnPaint from the
 * control's current width.
 */
#include "KtBarCtrl.h"

#include "KtGDevice.h"
#include "KtGaugeFill.h"
#include "UMaterial.h"
#include "UScriptHandleClasses.h"

IMPLEMENT_CLASS(KtBarCtrl)

KtBarCtrl::KtBarCtrl() {}

KtBarCtrl::KtBarCtrl(const FString& fore, const FString& back, INT usize, INT vsize)
    : m_pBackTexture(KtObject::LoadTexture(back, 1)), m_pForeTexture(KtObject::LoadTexture(fore, 1)),
      m_nUSize(usize), m_nVSize(vsize) {}

UClass* KtBarCtrl::GetScriptHandleClass() { return UBarHandle::StaticClass(); }

void KtBarCtrl::Clear() {
    m_nMax = 0;
    m_nValue = 0;
    NotePaintChange();
}

INT KtBarCtrl::OnDestroy() {
    Clear();
    return KControl::OnDestroy();
}

INT KtBarCtrl::OnPaint(KtGDevice* device) {
    guard(KtBarCtrl::OnPaint);
    if (!device) return 0;
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    if (m_pBackTexture) device->DrawTexture(0, 0, w, h, 0, 0, m_nUSize, m_nVSize, m_pBackTexture, 255, 1);
    // A maximum of 0, the state Clear leaves behind, draws the background alone and keeps a zero
    // maximum away from GaugeFill.
    if (m_pForeTexture && m_nMax != 0) {
        const INT fill = GaugeFill(m_nValue, m_nMax, w);
        if (fill > 0) device->DrawTexture(0, 0, fill, h, 0, 0, m_nUSize, m_nVSize, m_pForeTexture, 255, 1);
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
