// An inventory grid: the item grid with the inventory's paint (outlines around every cell), an
// item limit that its owner raises, removal by server id, the adena sum, use by right press or
// double click (with the recipe and confirmation dialogs), and reordering by a drag within the
// grid or handing the item to a quick slot on release.
#pragma once

#include "KtItemWnd.h"

#include <unordered_map>

class KWINDOW_API KtInvenItemWnd : public KtItemWnd {
    DECLARE_CLASS(KtInvenItemWnd, KtItemWnd, 0, KWindow)
public:
    enum : INT { AdenaClassID = 57, DIALOG_Recipe = 33, DIALOG_Confirm = 69, MSG_Recipe = 798 };

    KtInvenItemWnd();
    KtInvenItemWnd(INT columns, INT rows, INT iconSize, INT gapX, INT gapY);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    INT OnRButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;
    using KtItemWnd::AddItem;
    // Refused (0) while the item limit is not above the count.
    INT AddItem(KtItemInfo& info) override;
    // Removes the item with that server id; 0 when none has it. (Of two items with one id, which
    // a broken server can send, the one found before is taken while it stays in its place.)
    INT DeleteItem(INT serverID) override;
    // The item with the record's server id takes the record in its place (its icons loaded); 0
    // when none has it.
    INT UpdateItem(KtItemInfo& info);

    INT GetAdenaCount() const;
    void SetItemLimit(INT limit) { m_nItemLimit = limit; }
    INT GetItemLimit() const { return m_nItemLimit; }
    INT IsDoubleClicked() const { return m_bDoubleClick; }

private:
    // The index of the item with that server id, or -1. The place each id was added at or last
    // found at is kept and tried first (it still holds the id unless the grid changed there), so an update of
    // a large inventory reads one item instead of walking every item before it.
    INT FindServerItem(INT serverID);
    // Empties the table of found places when it holds many more ids than the grid has items
    // (ids of items that left the grid by a clear or a removal by place).
    void KeepServerIndexBounded();
    // Uses the item at the point: the recipe or confirmation dialog, else the use request.
    void UseItemAt(LPARAM lParam);
    // Released over the game world: nothing while a creature is under the pointer, else the drop
    // dialog (all of an item that drops whole, an amount of a counted one, else the plain drop).
    void DropIntoWorld(KtItem& item);
    INT m_bDoubleClick = 0;
    INT m_nItemLimit = 0;
    UTexture* m_pOutlineDown = nullptr;
    UTexture* m_pOutline = nullptr;
    // Server id -> where it was added or last found; an entry is checked against the item before
    // use.
    std::unordered_map<INT, INT> m_ServerIndex;
};
