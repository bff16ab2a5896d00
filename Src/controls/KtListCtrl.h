// A multi-column list: a row of column headers (KtHeaderCtrl children) over a list of records,
// each record one cell per column. Cells show a text, a centred texture or a strip of small
// textures; a click on a header sorts the records by that column, alternately ascending and
// descending, as text or as numbers. A scroll bar on the right edge, a selection highlight,
// striped rows and a tooltip for the hovered selected record. A press on a record raises
// OnClickListCtrlRecord; a double click also reports the record to the parent (0x501).
#pragma once

#include "KControl.h"
#include "KtListScrollBar.h"

class KtGDevice;
class KtWndPaintKey;
class KtHeaderCtrl;
class KtLVColumn;
class KtLVRecord;
class UTexture;
struct FLVDataRecord;

class KWINDOW_API KtListCtrl : public KControl {
    DECLARE_CLASS(KtListCtrl, KControl, 0, KWindow)
public:
    // Bit 0 of the flags: no scroll bar.
    enum : INT { LF_NoScroll = 1 };
    // The most records a list keeps and the most it shows at once (it paints each shown row).
    enum : INT { MaxRecordLimit = 100000, MaxShownRecords = 256 };

    KtListCtrl();
    explicit KtListCtrl(INT flags);
    // The definition's constructor; a and b play no part.
    KtListCtrl(INT maxRecords, INT shownRecords, INT a, INT b, INT flags, INT rowHeight);
    ~KtListCtrl() override;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key: the textures, the layout, the column
    // widths, the first and the selected record and the cells of the records in view.
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    // The key function of the list control's classes (their paint is the list control's).
    static UBOOL PaintKeyOf(KtWnd* window, KtWndPaintKey& key);
    INT OnPostPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    UClass* GetScriptHandleClass() override;

    // The record under the screen point, -1 for none (the header row, below the records).
    virtual INT GetRecordAt(INT x, INT y);
    virtual INT OnUpBtnClick();
    virtual INT OnDownBtnClick();
    virtual INT OnScrollMove(INT position);
    // Sorts by the column (as numbers for a numeric column, else as texts without regard to
    // case), ascending and descending in turn; the selected record stays selected.
    virtual INT SortByColumn(INT column);

    INT InsertColumn(const KtLVColumn& column);
    // 0 when full (the structure untouched); else appends a record made from it and empties it.
    INT InsertRecord(FLVDataRecord& record);
    // 0 when full; else takes the record (a null record is not added) and answers 1.
    INT AddLVRecord(KtLVRecord* record);
    void GetRecord(INT index, FLVDataRecord& out) const;
    void GetSelectedRecord(FLVDataRecord& out) const { GetRecord(m_nSelectedIndex, out); }
    INT ModifyRecord(INT index, const FLVDataRecord& record);
    void DeleteRecord(INT index);
    void DeleteAllItems();
    INT GetRecordCount() const { return m_Records.Num(); }
    INT GetSelectedIndex() const { return m_nSelectedIndex; }
    KtLVRecord* GetSelectedLVRecord() const;
    KtLVRecord* GetLVRecord(INT index) const { return index >= 0 && index < m_Records.Num() ? m_Records(index) : nullptr; }
    void SetSelectedIndex(INT index, BYTE makeVisible);
    void SetRecordOffset(INT x, INT y) {
        m_nRecordOffsetX = x, m_nRecordOffsetY = y;
        NotePaintChange();
    }
    void UpdateScrollBar();
    // Shows or hides the three parts of the scroll bar; nothing without one.
    void ShowScrollBar(INT show) { m_ScrollBar.Show(show); }

    INT GetColumnCount() const { return m_Columns.Num(); }
    KtHeaderCtrl* GetColumn(INT index) const { return index >= 0 && index < m_Columns.Num() ? m_Columns(index) : nullptr; }
    INT GetFirstRecord() const { return m_nFirstRecord; }
    INT GetShownRecords() const { return m_nShownRecords; }
    INT GetMaxRecords() const { return m_nMaxRecords; }
    INT GetHoverIndex() const { return m_nHoverIndex; }
    INT GetHeaderHeight() const { return m_nHeaderHeight; }
    INT GetRowHeight() const { return m_nRowHeight; }
    INT GetFlags() const { return m_dwFlags; }
    const KtListScrollBar& GetScrollBar() const { return m_ScrollBar; }

protected:
    void InitScrollBar();
    void DeleteRecords();
    INT ScrollTo(INT first);
    // The selected and hovered record after a press or a double click at the point.
    INT PickAt(LPARAM lParam);
    void PaintRecord(KtGDevice* device, const KtLVRecord& record, INT r, INT selected);

    INT m_dwFlags = 0;
    UTexture* m_pSelectTex = nullptr;
    UTexture* m_pSelectEndTex = nullptr;
    UTexture* m_pStripeTex = nullptr;
    TArray<KtLVRecord*> m_Records;
    TArray<KtHeaderCtrl*> m_Columns;
    KtListScrollBar m_ScrollBar;
    INT m_nShownRecords = 10;
    INT m_nMaxRecords = 100;
    INT m_nFirstRecord = 0;
    INT m_nTotal = 0;
    INT m_nSelectedIndex = -1;
    INT m_nHoverIndex = -1;
    INT m_nHeaderHeight = 0;
    INT m_nRecordOffsetX = 0;
    INT m_nRecordOffsetY = 3;
    INT m_nRowHeight = 17;
    INT m_nLastMouseX = -1;
    INT m_nLastMouseY = -1;
};
