/*
 * Hosts one tree window inside a scroll window. Creation makes the tree 16 units narrower than the
 * control, painting only reports the tree's height to the scroll base, and a scroll step moves the
 * tree window while its clip offset shifts the opposite way.
 */
#include "KtTreeCtrl.h"

#include "KtGDevice.h"
#include "KtSliderBar.h"
#include "KtTree.h"
#include "KtTreeScroll.h"

IMPLEMENT_CLASS(KtTreeCtrl)

KtTreeCtrl::KtTreeCtrl() {}

INT KtTreeCtrl::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtScrollTreeWnd::DispatchWndMsg(message, wParam, lParam);
}

INT KtTreeCtrl::OnCreate() {
    guard(KtTreeCtrl::OnCreate);
    KtScrollTreeWnd::OnCreate();
    m_pTree = ConstructObject<KtTree>();
    if (!m_pTree) return 1;
    m_pTree->SetControlID(TreeID);
    m_pTree->SetPosition(0, 0, 0, 0, 0, 0, 0);
    m_pTree->SetWindowSize((FLOAT)appTrunc(m_rect.width - 16), (FLOAT)appTrunc(m_rect.height));
    AttachChild(m_pTree, KWS_VISIBLE);
    return 1;
    unguard;
}

void KtTreeCtrl::MoveTreeBy(INT delta) { KtMoveTreeBy(m_pTree, delta); }

void KtTreeCtrl::Clear() {
    if (!m_pTree) return;
    m_pTree->DeleteAllItems();
    // MoveWindow takes a distance, so the gap between the two corners brings the tree back to the
    // top from any offset: control at y 100 and tree at y 40 give a move of 60.
    m_pTree->MoveWindow(m_rect.X() - m_pTree->GetRect().X(), m_rect.Y() - m_pTree->GetRect().Y(), 0.0f);
    m_pTree->SetClipOffset(0);
    m_nScrollOffset = 0;
    m_nLastChange = 0;
    m_nMinOffset = 0;
    if (m_pSlider) m_pSlider->SetPosition(0);
}

UBOOL KtTreeCtrl::AddPaintKey(KtWndPaintKey&) const {
    return !m_pTree || IsMaxHeight2Set(m_pTree->GetTotalHeight() + 21);
}

INT KtTreeCtrl::OnPaint(KtGDevice* device) {
    guard(KtTreeCtrl::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    if (m_pTree) SetMaxHeight2(m_pTree->GetTotalHeight() + 21);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
