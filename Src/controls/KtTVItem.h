// A tree item: its data, its parent and its children (owned, destroyed with it), expanded or
// collapsed, shown (0 once its parent was collapsed: it and everything below it cannot be hit)
// and selected.
#pragma once

#include "KtTVItemInfo.h"
#include "TArray.h"

class KtWnd;

class KWINDOW_API KtTVItem : public KtTVItemInfo {
public:
    explicit KtTVItem(INT type);
    ~KtTVItem() override;
    KtTVItem(const KtTVItem&) = delete;
    KtTVItem& operator=(const KtTVItem&) = delete;

    // Inserts the child at the index, or appends it for -1; answers the child (null for none).
    KtTVItem* AddChildItem(KtTVItem* child, INT index);
    // Removes every occurrence of the child and destroys it with its subtree.
    void DeleteChildItem(KtTVItem* child);
    void DeleteAllChildItems();
    void Expand();
    void Collapse();
    // The item after the given one among its parent's children; null for the last, a root or null.
    static KtTVItem* GetNextSibling(KtTVItem* item);
    // The item's first child, else its next sibling (the walk does not climb back up).
    static KtTVItem* GetNextItem(KtTVItem* item);
    // The item itself or one of its ancestors is the given one.
    bool IsWithin(const KtTVItem* ancestor) const;
    // What the tree draws of the item, changed through the item: the tree that shows it (the
    // root's paint owner) is marked for the paint cache.
    void SetLabel(const TCHAR* text);
    void SetIcon(UTexture* icon);
    void SetSelected(INT selected);
    // The window that draws the tree of this root (set on the root only; the tree sets it).
    void SetPaintOwner(KtWnd* owner) { m_pPaintOwner = owner; }
    // Marks the window that draws the item's tree, if any.
    void NotePaintChange() const;

    KtTVItem* m_pParent = nullptr;
    TArray<KtTVItem*> m_Children;
    INT m_nType;
    INT m_bExpanded = 0;
    INT m_bShown = 1;
    INT m_bSelected = 0;

private:
    KtWnd* m_pPaintOwner = nullptr;
};
