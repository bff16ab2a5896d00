// The item grid: a window that shows a list of items as icons in cells of a fixed number of
// columns, scrolls by whole rows, lets the player select, click, double-click and right-click
// items, starts item drags (Alt splits a stack), draws counts, marks, disabled states and
// cool-time overlays, and shows the hovered item's tooltip. Its events go to the script.
#pragma once

#include "KtScrollWnd.h"

class KtItem;
class KtWndPaintKey;
class KtDialogBoxInfo;
struct FItemInfo;
struct KtItemInfo;
class UTexture;

class KWINDOW_API KtItemWnd : public KtScrollWnd {
    DECLARE_CLASS(KtItemWnd, KtScrollWnd, 0, KWindow)
public:
    // Item sub type that a grid looks cool times up with for items (2 for skills).
    enum : INT { SUBTYPE_Skill = 2, SUBTYPE_Macro = 4 };
    // The most columns, rows and cells (rows times columns) a grid shows, and the most items a
    // definition may name: a grid paints each cell every frame.
    enum : INT { MaxColumns = 64, MaxRows = 64, MaxCells = 512, MaxItems = 10000 };
    // Whether columns by rows is a grid within those limits.
    static bool IsGridWithinLimits(INT columns, INT rows) {
        return columns >= 0 && columns <= MaxColumns && rows >= 0 && rows <= MaxRows && columns * rows <= MaxCells;
    }

    KtItemWnd();
    KtItemWnd(INT columns, INT rows, INT ignored, INT cellSize, INT gapX, INT gapY);
    KtItemWnd(INT columns, INT rows, INT maxItem, INT cellWidth, INT cellHeight, INT gapX, INT gapY, INT noSelect,
              INT noDrag, INT buttonClick);
    ~KtItemWnd() override;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void HideWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key; 0 when the paint cannot be keyed
    // (a cool time or macro text is drawn, or one of its items is being dragged). The grid's
    // values and its items' drawn fields come first (their setters mark the grid); the console's
    // drag, toggle and cool-time states follow as the part taken again every frame.
    UBOOL AddPaintKey(KtWndPaintKey& key);
    INT OnPostPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    INT OnRButtonUp(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;
    INT OnRButtonDblClick(WPARAM wParam, LPARAM lParam) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    UClass* GetScriptHandleClass() override;
    // The scroll window's steps, by whole rows.
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnScrollMove(INT position) override;

    virtual INT AddItem(KtItem* item);
    virtual INT AddItem(KtItemInfo& info);
    virtual INT DeleteItem(INT index);
    virtual INT SetItem(INT index, FItemInfo& info);
    virtual INT GetSelectedItem(FItemInfo& out);
    virtual KtItem* GetItemAt(INT index);
    virtual KtItem* GetItem(INT index);
    virtual INT GetItemInfo(INT index, FItemInfo& out);
    virtual INT SetBackgroundTexture(const FString& name, INT width, INT height);
    virtual INT SetSelectedTexture(const FString& name, INT width, INT height);
    virtual INT SetUnselectedTexture(const FString& name, INT width, INT height);
    // Shows the dialog through the console and remembers that this grid opened one.
    virtual INT PopItemDlg(KtDialogBoxInfo info);
    virtual INT UnpopItemDlg();
    virtual INT ClearSelect();

    INT GetItemNum() const { return m_Items.Num(); }
    INT GetSelectedNum() const;
    virtual INT SwapItems(INT a, INT b);
    INT GetIndexAt(INT x, INT y, INT extraX, INT extraY) const;
    // A grid beyond IsGridWithinLimits is refused with a log line and the grid stays as it was.
    void SetRow(INT rows);
    // A count below 1 is refused: the grid divides by it (a definition without one keeps 5).
    void SetCol(INT columns);
    void UpdateScrollBar();
    void UseCoolTime(INT on);
    void SetDisableTex(const FString& name);
    void SetOutLineTexture(const FString& up, const FString& down);
    void SetOffset(INT x, INT y);
    void SetFaded(INT faded);
    void SetSkipFlag(INT skip) { m_bSkip = skip; }

    INT GetRow() const { return m_nRows; }
    INT GetCol() const { return m_nColumns; }
    INT GetFirstRow() const { return m_nFirstRow; }
    INT GetTotalRows() const { return m_nTotalRows; }
    INT GetHoverIndex() const { return m_nHoverIndex; }
    INT GetSelectedIndex() const { return m_nSelectedIndex; }
    INT IsMouseDown() const { return m_bMouseDown; }
    INT IsDragging() const { return m_bDragging; }
    INT IsFaded() const { return m_bFaded; }
    INT GetCellWidth() const { return m_nCellWidth; }
    INT GetCellHeight() const { return m_nCellHeight; }
    INT GetGapX() const { return m_nGapX; }
    INT GetGapY() const { return m_nGapY; }
    INT GetOffsetX() const { return m_nOffsetX; }
    INT GetOffsetY() const { return m_nOffsetY; }
    INT IsUseCoolTime() const { return m_bUseCoolTime; }
    INT IsNoSelect() const { return m_bNoSelect; }
    INT IsNoDrag() const { return m_bNoDrag; }
    INT IsButtonClick() const { return m_bButtonClick; }
    INT HasItemDialog() const { return m_bItemDialog; }
    UTexture* GetBackgroundTexture() const { return m_pBackgroundTexture; }
    UTexture* GetOutlineTexture() const { return m_pOutlineTexture; }

protected:
    // For grids that handle the press themselves: the press flag and the pressed (selected) index.
    void SetMouseDown(INT down) { m_bMouseDown = down; }
    void SetSelectedIndex(INT index) { m_nSelectedIndex = index; }
    void SetHoverIndex(INT index) { m_nHoverIndex = index; }
    UTexture* GetSelectedTexture() const { return m_pSelectedTexture; }
    // The inventory-style cell walk: from (1, 1) with the first visible row's first index, x
    // grows by icon width + 5 and each new row moves y down by icon height + 3; the walk stops at
    // the first row whose y reaches stop. draw(index, item, x, y) runs for every item present.
    template <class F> void ForEachDrawnCell(INT stop, F draw) {
        const INT columns = m_nColumns, first = m_nFirstRow * columns;
        INT x = 1, y = 1;
        for (INT i = first; i < m_Items.Num(); ++i) {
            if (i % columns == 0) {
                x = 1;
                if (i != first) y += m_nCellHeight + 3;
                if (y >= stop) break;
            } else {
                x += m_nCellWidth + 5;
            }
            if (m_Items(i)) draw(i, m_Items(i), x, y);
        }
    }
    // Moves the item at from to the place to (0 .. count - 1), the items between shifting by one.
    INT MoveItem(INT from, INT to);

private:
    INT PitchX() const { return m_nCellWidth + m_nGapX; }
    INT PitchY() const { return m_nCellHeight + m_nGapY; }
    // The cell of index i relative to the window (valid for indices from the first visible row).
    void CellOf(INT index, INT& x, INT& y) const;
    UBOOL IsItemIndex(INT index) const { return index >= 0 && index < m_Items.Num(); }
    // Cancels the console's drag when it holds item.
    static void CancelDragOf(KtItem* item);
    void StartDrag(KtItem* item);
    void SyncSlider();
    // The first shown row; a change marks the grid for the paint cache.
    void SetFirstRow(INT row);
    void DrawCentred(KtGDevice* device, UTexture* texture, INT w, INT h, INT cellX, INT cellY);
    void DrawCoolTime(KtGDevice* device, KtItem* item, INT x, INT y);
    INT LoadCellTexture(const FString& name, INT width, INT height, UTexture*& texture, INT& w, INT& h, INT clearOnFail);

    UTexture* m_pItemClickTexture = nullptr;
    UTexture* m_pMiniTooltipTexture = nullptr;
    UTexture* m_pBackgroundTexture = nullptr;
    INT m_nBackgroundWidth = 0, m_nBackgroundHeight = 0;
    UTexture* m_pSelectedTexture = nullptr;
    INT m_nSelectedWidth = 0, m_nSelectedHeight = 0;
    UTexture* m_pUnselectedTexture = nullptr;
    INT m_nUnselectedWidth = 0, m_nUnselectedHeight = 0;
    TArray<KtItem*> m_Items;
    INT m_bMouseDown = 0;
    INT m_bSkip = 0;
    INT m_bDragging = 0;
    INT m_nColumns = 5;
    INT m_nRows = 5;
    INT m_nFirstRow = 0;
    INT m_nTotalRows = 0;
    INT m_nCellWidth = 32, m_nCellHeight = 32;
    INT m_nGapX = 0, m_nGapY = 0;
    INT m_nSelectedIndex = -1;
    INT m_nHoverIndex = -1;
    INT m_nOffsetX = 0, m_nOffsetY = 0;
    INT m_bItemDialog = 0;
    UTexture* m_pDisabledTexture = nullptr;
    INT m_bNoSelect = 0;
    INT m_bNoDrag = 0;
    INT m_bButtonClick = 0;
    INT m_bUseCoolTime = 0;
    INT m_nLastMouseX = -1, m_nLastMouseY = -1;
    INT m_bFaded = 0;
    UTexture* m_pSlotLockTexture = nullptr;
    UTexture* m_pOutlineDownTexture = nullptr;
    UTexture* m_pOutlineTexture = nullptr;
    FString m_strOutlineDown, m_strOutline;
    UTexture* m_pToggleTexture = nullptr;
    // The shown cells that can draw the toggle mark, counted when the paint key was last taken
    // whole: the part of the key taken every frame reads the items only when there are any.
    INT m_nKeyedToggleCells = 0;
    // The cell of the selected item at the last paint (for the split-drag amount).
    INT m_nSelectedCellX = -1, m_nSelectedCellY = -1;
};
