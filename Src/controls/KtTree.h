// A tree of items drawn one under the other: each shows its expand button, its icon and its
// label, and the children of an expanded item follow it, indented. A left click selects an item
// and toggles it. Only native code fills these trees; the messenger's trees derive from it and
// draw their own items.
#pragma once

#include "KControl.h"

class KtTVItem;
class KtTVItemInfo;
class KtWndPaintKey;
class UTexture;

class KWINDOW_API KtTree : public KControl {
    DECLARE_CLASS(KtTree, KControl, 0, KWindow)
public:
    KtTree();
    ~KtTree() override;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key: the items' changes mark the tree.
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    INT OnPostPaint(KtGDevice* device) override { return 1; }
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;

    // With a parent: a new item with a copy of the data, appended to it. Without one: the root,
    // only while the tree has none. Null when nothing was made.
    virtual KtTVItem* InsertItem(const KtTVItemInfo* info, KtTVItem* parent);
    virtual void DeleteAllItems();
    // Draws the item and its shown children at (x, y) of the tree; answers the height drawn.
    virtual INT DrawItem(KtGDevice* device, KtTVItem* item, INT x, INT y);

    // Deletes the item with its subtree. The selected and hovered items are forgotten when they
    // are the item or lie below it; a root's pointer is set to null.
    void DeleteItem(KtTVItem*& item);
    // Deletes every child of the item with its subtree in one go (the item stays), in time linear
    // in what goes; the selected and hovered items are forgotten when they lie below it.
    void DeleteChildItems(KtTVItem* parent);
    // The shown item whose button or label holds the point (tree coordinates), searched from
    // the item through its children.
    KtTVItem* FindItemAt(INT x, INT y, KtTVItem* item);

    KtTVItem* GetRoot() const { return m_pRoot; }
    KtTVItem* GetSelectedItem() const { return m_pSelected; }
    KtTVItem* GetHoverItem() const { return m_pHover; }
    INT GetTotalHeight() const { return m_nTotalHeight; }
    INT GetClipOffset() const { return m_nClipOffset; }
    void SetClipOffset(INT offset) {
        m_nClipOffset = offset;
        NotePaintChange();
    }

protected:
    KtTVItem* m_pRoot = nullptr;
    KtTVItem* m_pSelected = nullptr;
    KtTVItem* m_pHover = nullptr;
    INT m_nTotalHeight = 0;
    INT m_nClipOffset = 0;
    UTexture* m_pSelectTex[2] = {};
};
