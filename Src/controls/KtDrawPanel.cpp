#include "KtDrawPanel.h"

#include "KWndUtil.h"
#include "KtGDevice.h"
#include "UDrawPanelHandle.h"

IMPLEMENT_CLASS(KtDrawPanel)

KtDrawPanel::KtDrawPanel() = default;

KtDrawPanel::~KtDrawPanel() { KWndUtil::DeleteDrawItems(m_Items); }

INT KtDrawPanel::OnDestroy() {
    Clear();
    return KControl::OnDestroy();
}

void KtDrawPanel::Clear() { KWndUtil::DeleteDrawItems(m_Items); }

UClass* KtDrawPanel::GetScriptHandleClass() { return UDrawPanelHandle::StaticClass(); }

void KtDrawPanel::InsertDrawItem(const FDrawItemInfo& info) {
    guard(KtDrawPanel::InsertDrawItem);
    KtDrawItem* item = new KtDrawItem;
    KWndUtil::DrawInfoToKtDrawItem(info, item);
    m_Items.AddItem(item);
    unguard;
}

void KtDrawPanel::PreCheckPanelSize(KtRect* out) const {
    KWndUtil::CalculateDrawItemListRect(m_Items, out, nullptr, 0, 1);
}

INT KtDrawPanel::OnPaint(KtGDevice* device) {
    guard(KtDrawPanel::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    KWndUtil::DrawItemList(device, m_Items, 0, 0, 0, 0);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
