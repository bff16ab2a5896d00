// The common part of the multisell shop's two lists: rows 36 pixels apart, each with an icon box,
// the item's icon and a name control (a child window) that shows the item's name and tooltip;
// 50 name-control places; the name controls follow the list when it scrolls.
#pragma once

#include "KtScrollWnd.h"

class KtNameCtrl;
class UTexture;

class KWINDOW_API KtVIPShopListWnd : public KtScrollWnd {
    DECLARE_CLASS(KtVIPShopListWnd, KtScrollWnd, 0, KWindow)
public:
    enum : INT { MaxRows = 50, RowPitch = 36, IconBoxSize = 34, IconSize = 32, NameX = 46, NameHeight = 14 };

    INT OnCreate() override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnScrollMove(INT position) override;

    KtNameCtrl* GetNameCtrl(INT place) const { return place >= 0 && place < MaxRows ? m_pNames[place] : nullptr; }
    // The scrollable height of a list of n rows.
    static INT ListHeight(INT rows) { return RowPitch * rows + 5; }

protected:
    // The icon box and the icon of row i.
    void DrawRow(KtGDevice* device, INT row, UTexture* icon);
    // A name control in place (0 to 49) at (46, 36 row + 10): the item's name from name, class id,
    // item type, enchant, grade and count. A place already taken keeps its control.
    KtNameCtrl* MakeNameCtrl(INT place, INT row, INT width, const TCHAR* name, INT classID, INT itemType,
                             INT enchant, INT grade, INT count, INT showStack);
    // Unregisters and forgets every name control.
    void ClearNameCtrls();
    // The scroll offset back to the top and the slider with it.
    void ScrollToTop();
    // Whether a name control that leaves the window's height is hidden while it is out.
    virtual UBOOL HidesNamesOutside() const { return 0; }
    // Begins a paint: origin and clip at the window, the origin shifted by the scroll offset.
    void BeginListPaint(KtGDevice* device);
    void EndListPaint(KtGDevice* device);

    UTexture* m_pIconBox = nullptr;
    KtNameCtrl* m_pNames[MaxRows] = {};

private:
    // Moves every name control by the scroll step that the base just took.
    INT Follow(INT before, INT answer);
};
