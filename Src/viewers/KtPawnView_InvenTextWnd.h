// One page of the pawn viewer's item catalogue as a list of item names: clicking a row puts the
// item on the chosen character record, or takes it off, and dresses the player's pawn. The page
// keeps the items of its rows (a row's reserved value is the index of its item).
#pragma once

#include "KtWnd.h"

class KtItem;
struct KtItemInfo;
class KtListBox;

class KWINDOW_API KtPawnView_InvenTextWnd : public KtWnd {
    DECLARE_CLASS(KtPawnView_InvenTextWnd, KtWnd, 0, KWindow)
public:
    enum : INT { ListID = 245, MaxRows = 3000, ShownRows = 11 };

    KtPawnView_InvenTextWnd();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;

    virtual INT OnInvenItemList(INT row);

    // Appends a row with the item's name and keeps an item made from the record.
    void AddItemRow(const KtItemInfo& info, DWORD color);
    // Empties the list and frees the items.
    void ClearRows();
    KtListBox* GetList() const { return m_pList; }
    // The item of a row, or null.
    KtItem* GetRowItem(INT row) const;

private:
    KtListBox* m_pList = nullptr;
    TArray<KtItem*> m_Items;
};
