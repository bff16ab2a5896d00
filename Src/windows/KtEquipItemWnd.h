// The equipment panel of the inventory window: fifteen item positions in three rows of five,
// items that cover several positions drawn across them, and the mouse handling that unequips
// items (double click, right press, a drag to an inventory grid) or registers them in a quick
// slot.
#pragma once

#include "KtWnd.h"

class KtItem;
struct KtItemInfo;
class UTexture;

class KWINDOW_API KtEquipItemWnd : public KtWnd {
    DECLARE_CLASS(KtEquipItemWnd, KtWnd, 0, KWindow)
public:
    enum : INT { CellCount = 15, HiddenPosition = 19 };

    explicit KtEquipItemWnd(INT iconSize = 32);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // The hovered position's item tooltip, source "Inventory".
    INT OnPostPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;
    // The position (0 .. 19) of an item of that body-slot mask and server id, or -1.
    virtual INT GetSlotIndex(INT slotMask, INT serverID) const;

    // Takes an equipped item into the list (the window owns it).
    INT AddItem(KtItemInfo& info);
    // The first item with the record's server id takes the record in its place (its icons
    // loaded as AddItem loads them); 0 when none has it.
    INT UpdateItem(KtItemInfo& info);
    // The first item with that server id leaves the list; 0 when none has it.
    INT DeleteServerItem(INT serverID);
    INT GetItemNum() const { return m_Items.Num(); }
    KtItem* GetItemAt(INT index) const { return index >= 0 && index < m_Items.Num() ? m_Items(index) : nullptr; }
    // The cell (0 .. 14) under a screen point, or -1.
    INT GetSlotAt(INT x, INT y) const;
    void ClearSelection();
    // The first cell of a span position (15 to 18), else the position itself.
    static INT FirstCellOf(INT position);
    INT GetPressedItem() const { return m_nPressedItem; }

private:
    // The first item whose position is p or a span that begins at p; -1 when none.
    INT FindItemAt(INT p) const;
    // The body-slot value that unequips item.
    INT UnequipValue(const KtItem* item) const;
    void Unequip(const KtItem* item) const;
    void DrawCell(KtGDevice* device, KtItem* item, INT x, INT y, UTexture* icon, INT outline);

    INT m_nPressedItem = -1;
    INT m_bDoubleClick = 0;
    TArray<KtItem*> m_Items;
    UTexture* m_pClick = nullptr;
    UTexture* m_pOutlineDown = nullptr;
    UTexture* m_pOutline = nullptr;
    UTexture* m_pSpanCap = nullptr;
    UTexture* m_pMark = nullptr;
    INT m_bPressPending = 0;
    INT m_nIconSize = 32;
    INT m_nPressedPosition = -1;
    INT m_nHoverPosition = -1;
};
