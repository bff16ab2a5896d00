#include "KtTVItem.h"

#include "KtWnd.h"

void KtTVItemInfo::CopyText(TCHAR* field, INT size, const TCHAR* text) {
    INT i = 0;
    if (text)
        for (; i < size - 1 && text[i]; ++i) field[i] = text[i];
    field[i] = 0;
}

KtTVItem::KtTVItem(INT type) : m_nType(type) {}

KtTVItem::~KtTVItem() { DeleteAllChildItems(); }

void KtTVItem::NotePaintChange() const {
    const KtTVItem* root = this;
    while (root->m_pParent) root = root->m_pParent;
    if (root->m_pPaintOwner) root->m_pPaintOwner->NotePaintChange();
}

void KtTVItem::SetLabel(const TCHAR* text) {
    KtTVItemInfo::SetLabel(text);
    NotePaintChange();
}

void KtTVItem::SetIcon(UTexture* icon) {
    m_pIcon = icon;
    NotePaintChange();
}

void KtTVItem::SetSelected(INT selected) {
    m_bSelected = selected;
    NotePaintChange();
}

KtTVItem* KtTVItem::AddChildItem(KtTVItem* child, INT index) {
    if (!child) return nullptr;
    NotePaintChange();
    if (index == -1)
        m_Children.AddItem(child);
    else
        m_Children.InsertItem(child, index);
    return child;
}

void KtTVItem::DeleteChildItem(KtTVItem* child) {
    if (!child) return;
    bool found = false;
    for (INT i = m_Children.Num() - 1; i >= 0; --i)
        if (m_Children(i) == child) {
            m_Children.Remove(i);
            found = true;
        }
    if (!found) return;
    NotePaintChange();
    delete child;
}

void KtTVItem::DeleteAllChildItems() {
    TArray<KtTVItem*> children = m_Children;
    if (children.Num() > 0) NotePaintChange();
    m_Children.Empty();
    for (KtTVItem* child : children) delete child;
}

void KtTVItem::Expand() {
    NotePaintChange();
    m_bExpanded = 1;
    for (KtTVItem* child : m_Children) child->m_bShown = 1;
}

void KtTVItem::Collapse() {
    NotePaintChange();
    m_bExpanded = 0;
    for (KtTVItem* child : m_Children) child->m_bShown = 0;
}

KtTVItem* KtTVItem::GetNextSibling(KtTVItem* item) {
    if (!item || !item->m_pParent) return nullptr;
    const TArray<KtTVItem*>& siblings = item->m_pParent->m_Children;
    for (INT i = 0; i + 1 < siblings.Num(); ++i)
        if (siblings(i) == item) return siblings(i + 1);
    return nullptr;
}

KtTVItem* KtTVItem::GetNextItem(KtTVItem* item) {
    if (!item) return nullptr;
    if (item->m_Children.Num() > 0) return item->m_Children(0);
    return GetNextSibling(item);
}

bool KtTVItem::IsWithin(const KtTVItem* ancestor) const {
    for (const KtTVItem* at = this; at; at = at->m_pParent)
        if (at == ancestor) return true;
    return false;
}
