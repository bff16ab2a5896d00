/*
 * Owns a list of heap-made draw items, draws them through the layout helper and describes them to
 * the paint cache. InsertDrawItem and Clear change the list and call NotePaintChange, while
 * OnPaint draws whatever the list then holds. AddPaintKey has to cover what the drawing depends
 * on, so a new item field that alters the picture needs a place in the key too.
 */
#include "KtDrawPanel.h"

#include "KWndUtil.h"
#include "FQxGameData.h"
#include "KtGDevice.h"
#include "KtParam.h"
#include "KtWndPaintKey.h"
#include "UDrawPanelHandle.h"

IMPLEMENT_CLASS(KtDrawPanel)

KtDrawPanel::KtDrawPanel() = default;

KtDrawPanel::~KtDrawPanel() { KWndUtil::DeleteDrawItems(m_Items); }

INT KtDrawPanel::OnDestroy() {
    Clear();
    return KControl::OnDestroy();
}

void KtDrawPanel::Clear() {
    KWndUtil::DeleteDrawItems(m_Items);
    NotePaintChange();
}

UClass* KtDrawPanel::GetScriptHandleClass() { return UDrawPanelHandle::StaticClass(); }

void KtDrawPanel::InsertDrawItem(const FDrawItemInfo& info) {
    guard(KtDrawPanel::InsertDrawItem);
    // The list takes the new item over; Clear or the destructor frees it through DeleteDrawItems.
    KtDrawItem* item = new KtDrawItem;
    KWndUtil::DrawInfoToKtDrawItem(info, item);
    m_Items.AddItem(item);
    NotePaintChange();
    unguard;
}

void KtDrawPanel::PreCheckPanelSize(KtRect* out) const {
    KWndUtil::CalculateDrawItemListRect(m_Items, out, nullptr, 0, 1);
}

UBOOL KtDrawPanel::AddPaintKey(KtWndPaintKey& key) const {
    // Set only by the pass over the items' own state. An outside-only call skips that pass and
    // runs the last loop regardless.
    bool systemTexts = false;
    if (!key.IsOutsideOnly()) {
        key.Add((QWORD)m_Items.Num());
        for (const KtDrawItem* item : m_Items) {
            if (!item) {
                // A null entry still takes its place in the key.
                key.Add(0);
                continue;
            }
            key.Add((QWORD)(DWORD)item->m_nKind << 32 | (DWORD)item->m_bNewLine);
            // The DWORD casts stop sign extension: offsets 5 and -1 pack to 0x00000005FFFFFFFF,
            // where a plain -1 would overwrite the upper half.
            key.Add((QWORD)(DWORD)item->m_nOffsetX << 32 | (DWORD)item->m_nOffsetY);
            if (item->m_nKind == KtDrawItem::KIND_Gap) {
                key.Add((QWORD)(DWORD)item->m_nGapHeight);
            } else if (item->m_nKind == KtDrawItem::KIND_Text) {
                // A live condition rewrites the item from the player's items while it is drawn.
                FString type;
                if (!item->m_strParam.IsEmpty() && KtParam(item->m_strParam).GetValue(u"Type", type)) return 0;
                key.Add((QWORD)(DWORD)item->m_nTextOption << 32 | (DWORD)item->m_bNoWrap);
                key.Add(item->m_dwColor);
                key.AddText(item->m_strText);
                systemTexts = systemTexts || item->m_nTextOption >= 1;
            } else if (item->m_nKind == KtDrawItem::KIND_Texture) {
                key.Add((QWORD)(DWORD)item->m_nWidth << 32 | (DWORD)item->m_nHeight);
                key.Add((QWORD)(DWORD)item->m_nTexelWidth << 32 | (DWORD)item->m_nTexelHeight);
                key.AddPointer(item->m_pTexture);
            }
        }
        if (!systemTexts) return 1;
    }
    // The texts given by number are the game's strings, read each time.
    key.ReadsOutside();
    for (const KtDrawItem* item : m_Items)
        if (item && item->m_nKind == KtDrawItem::KIND_Text && item->m_nTextOption >= 1)
            key.AddText(GQxGameData ? GQxGameData->GetSystemString(item->m_nTextOption) : nullptr);
    return 1;
}

INT KtDrawPanel::OnPaint(KtGDevice* device) {
    guard(KtDrawPanel::OnPaint);
    if (!device) return 0;
    // Items are laid out from 0, 0, so the origin moves to the panel's corner first.
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    KWndUtil::DrawItemList(device, m_Items, 0, 0, 0, 0);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
