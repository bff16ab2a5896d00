#include "KtTree.h"

#include "KtGDevice.h"
#include "KtSize.h"
#include "KtTVItem.h"
#include "KtWndPaintKey.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtTree)

namespace {
// A texture drawn whole at the size given.
void DrawWhole(KtGDevice* device, INT x, INT y, INT w, INT h, UTexture* texture) {
    device->DrawTexture(x, y, w, h, 0, 0, texture->USize, texture->VSize, texture, 255, 1);
}

// What DrawItem reads of the item and of its children while it is expanded (the positions of
// its rectangles are written by the paint, not read).
void AddItemKey(KtWndPaintKey& key, const KtTVItem* item) {
    if (!item) {
        key.Add(0);
        return;
    }
    for (const KtRect* r : {&item->m_rcButton, &item->m_rcIcon, &item->m_rcLabel}) {
        key.AddFloat(r->width);
        key.AddFloat(r->height);
    }
    key.Add((QWORD)(DWORD)item->m_nIndent << 32 | (DWORD)item->m_nShutButtonY);
    key.Add((QWORD)(DWORD)item->m_bCentreOnIcon << 2 | (DWORD)(item->m_bSelected != 0) << 1 | (DWORD)(item->m_bExpanded != 0));
    key.AddPointer(item->m_pIcon);
    key.AddPointer(item->m_pOpenButton);
    key.AddPointer(item->m_pShutButton);
    key.AddText(item->m_szLabel);
    if (!item->m_bExpanded) return;
    key.Add((QWORD)item->m_Children.Num());
    for (const KtTVItem* child : item->m_Children) AddItemKey(key, child);
}

bool InRect(const KtRect& r, INT x, INT y) {
    return x >= r.X() && x < r.X() + appTrunc(r.width) && y >= r.Y() && y < r.Y() + appTrunc(r.height);
}
}  // namespace

KtTree::KtTree() {}

// A tree deleted without being destroyed still frees its items (the items no longer mark it).
KtTree::~KtTree() {
    if (m_pRoot) m_pRoot->SetPaintOwner(nullptr);
    KtTVItem* root = m_pRoot;
    m_pRoot = m_pSelected = m_pHover = nullptr;
    delete root;
}

INT KtTree::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KControl::DispatchWndMsg(message, wParam, lParam);
}

INT KtTree::OnCreate() {
    KControl::OnCreate();
    m_pSelectTex[0] = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect", 1);
    m_pSelectTex[1] = LoadTexture(u"QxUI_Tz3.ListCtrl.TextSelect2", 1);
    return 1;
}

INT KtTree::OnDestroy() {
    KControl::OnDestroy();
    DeleteAllItems();
    return 1;
}

KtTVItem* KtTree::InsertItem(const KtTVItemInfo* info, KtTVItem* parent) {
    if (!info) return nullptr;
    if (!parent && m_pRoot) return nullptr;
    KtTVItem* item = new KtTVItem(-1);
    static_cast<KtTVItemInfo&>(*item) = *info;
    if (parent) {
        item->m_pParent = parent;
        parent->AddChildItem(item, -1);
    } else {
        m_pRoot = item;
        item->SetPaintOwner(this);
        NotePaintChange();
    }
    return item;
}

void KtTree::DeleteItem(KtTVItem*& item) {
    if (!item) return;
    if (m_pSelected && m_pSelected->IsWithin(item)) m_pSelected = nullptr;
    if (m_pHover && m_pHover->IsWithin(item)) m_pHover = nullptr;
    if (item->m_pParent) {
        item->m_pParent->DeleteChildItem(item);
        return;
    }
    // The caller's pointer may be the root field itself: the item is held before either is cleared.
    KtTVItem* doomed = item;
    if (doomed == m_pRoot) m_pRoot = nullptr;
    item = nullptr;
    doomed->SetPaintOwner(nullptr);
    NotePaintChange();
    delete doomed;
}

void KtTree::DeleteChildItems(KtTVItem* parent) {
    if (!parent || parent->m_Children.Num() == 0) return;
    if (m_pSelected && m_pSelected != parent && m_pSelected->IsWithin(parent)) m_pSelected = nullptr;
    if (m_pHover && m_pHover != parent && m_pHover->IsWithin(parent)) m_pHover = nullptr;
    parent->DeleteAllChildItems();
}

void KtTree::DeleteAllItems() {
    DeleteItem(m_pRoot);
    m_pSelected = nullptr;
    m_pHover = nullptr;
}

KtTVItem* KtTree::FindItemAt(INT x, INT y, KtTVItem* item) {
    if (!item || !item->m_bShown) return nullptr;
    if (InRect(item->m_rcButton, x, y) || InRect(item->m_rcLabel, x, y)) return item;
    for (KtTVItem* child : item->m_Children)
        if (KtTVItem* hit = FindItemAt(x, y, child)) return hit;
    return nullptr;
}

INT KtTree::DrawItem(KtGDevice* device, KtTVItem* item, INT x, INT y) {
    if (!item) return 0;
    const INT bw = appTrunc(item->m_rcButton.width), bh = appTrunc(item->m_rcButton.height);
    const INT iw = appTrunc(item->m_rcIcon.width), ih = appTrunc(item->m_rcIcon.height);
    bool button = false;
    if (item->m_bExpanded && item->m_pOpenButton) {
        DrawWhole(device, x, y, bw, bh, item->m_pOpenButton);
        button = true;
    } else if (!item->m_bExpanded && item->m_pShutButton) {
        DrawWhole(device, x, y + item->m_nShutButtonY, bw, bh, item->m_pShutButton);
        button = true;
    }
    if (button) item->m_rcButton.position = KtPoint(x, y);
    const INT left = x + bw + item->m_nIndent;
    if (item->m_bSelected) {
        const INT lw = appTrunc(item->m_rcLabel.width), lh = appTrunc(item->m_rcLabel.height);
        device->DrawTexture(left, y, lw - 49, lh, 0, 0, 16, 13, m_pSelectTex[0], 255, 1);
        device->DrawTexture(left + lw - 49, y, 32, lh, 0, 0, 32, 13, m_pSelectTex[1], 255, 1);
    }
    if (item->m_pIcon) {
        DrawWhole(device, left, y, iw, ih, item->m_pIcon);
        item->m_rcIcon.position = KtPoint(left, y);
    }
    item->m_rcLabel.position = KtPoint(left, y);
    KtSize letter;
    KtGDevice::GetCharSize(letter, u'A');
    const INT labelY = item->m_bCentreOnIcon ? y + (ih - letter.height) / 2 + 1 : y + (bh - letter.height) / 2 + 1;
    device->DrawTextW(x + iw + bw + item->m_nIndent + 3, labelY, 0xFFDCDCDCu, item->m_szLabel);
    INT h = ih + 4;
    if (item->m_bExpanded) {
        for (KtTVItem* child : item->m_Children) h += DrawItem(device, child, x + bw + 3, y + h);
    } else {
        for (KtTVItem* child : item->m_Children) child->m_bShown = 0;
    }
    return h;
}

INT KtTree::OnPaint(KtGDevice* device) {
    guard(KtTree::OnPaint);
    KtWnd* parent = GetParentWnd();
    if (!parent) return 1;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y() + m_nClipOffset, m_rect.width, parent->GetRect().height);
    m_nTotalHeight = DrawItem(device, m_pRoot, 0, 0);
    KControl::SetWindowSize(m_rect.width, (FLOAT)m_nTotalHeight);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

UBOOL KtTree::AddPaintKey(KtWndPaintKey& key) const {
    KtWnd* parent = GetParentWnd();
    if (!parent) {
        key.Add(0);
        return 1;
    }
    // The clip runs down the parent's height from the clip offset.
    key.AddFloat(parent->GetRect().height);
    key.Add((QWORD)(DWORD)m_nClipOffset);
    key.AddPointer(m_pSelectTex[0]);
    key.AddPointer(m_pSelectTex[1]);
    AddItemKey(key, m_pRoot);
    return 1;
}

INT KtTree::OnMouseMove(WPARAM, LPARAM lParam) {
    const INT px = LOWORD(lParam), py = HIWORD(lParam);
    KtWnd* parent = GetParentWnd();
    const INT top = m_rect.Y() + m_nClipOffset;
    if (parent && px > m_rect.X() && px <= m_rect.X() + appTrunc(parent->GetRect().width) && py > top &&
        py < top + appTrunc(parent->GetRect().height))
        m_pHover = FindItemAt((WORD)(px - m_rect.X()), (WORD)(py - m_rect.Y()), m_pRoot);
    else
        m_pHover = nullptr;
    return 1;
}

INT KtTree::OnLButtonDown(WPARAM, LPARAM lParam) {
    KtTVItem* item = FindItemAt((WORD)(LOWORD(lParam) - m_rect.X()), (WORD)(HIWORD(lParam) - m_rect.Y()), m_pRoot);
    if (!item) return 1;
    if (item != m_pSelected) {
        if (m_pSelected) m_pSelected->SetSelected(0);
        item->SetSelected(1);
        m_pSelected = item;
    }
    if (item->m_bExpanded)
        item->Collapse();
    else
        item->Expand();
    return 1;
}
