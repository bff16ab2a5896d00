// A single-column list of coloured text rows with a selection and a scroll bar of its own on its
// right edge. It keeps at most its maximum number of rows and drops the oldest row when a new one
// arrives at the limit, so it serves short pick lists and logs alike. A press on a row selects it
// and reports its index to the parent (0x501).
#pragma once

#include "KControl.h"
#include "KtListScrollBar.h"
#include "KtTextBuffer.h"
#include "KtTextMeasure.h"

class KtGDevice;
class KtWndPaintKey;
class UCanvas;
class TooltipInfo;
class UTexture;

// One row: its text (the buffer's two spare words hold the text colour and, in a text list box,
// the indent of a continuation line), the number its adder attached, the icon that some lists
// draw before the text (null for none), the pointer-sized value an owner keeps with the row
// (the object the row stands for), and its tooltip record, made when the row is too wide to
// show whole. The paints keep what they measured of the text with the row (the line shown and
// its size); SetText, a change of the width or of the fonts measures again.
struct KWINDOW_API KtLBData {
    // The first line of the text that fits a width, as a list box shows it, with what it was
    // made from (the wrapping canvas, its fonts, the language, the width and the text).
    struct FFirstLine {
        FString Line;
        UBOOL Cut = 0;
        UINT Width = 0;
        INT Language = 0;
        UCanvas* Canvas = nullptr;
        QWORD FontGeneration = 0;
        QWORD LifeGeneration = 0;
        const TCHAR* Text = nullptr;
        DWORD Length = 0;
    };

    KtLBData() = default;
    ~KtLBData();
    KtLBData(const KtLBData&) = delete;
    KtLBData& operator=(const KtLBData&) = delete;

    // Replaces the text, keeping the colour and the indent words.
    void SetText(const TCHAR* newText);
    DWORD GetColor() const { return text.m_dwHolder1; }
    INT GetIndent() const { return (INT)text.m_dwHolder2; }

    KtTextBuffer text;
    INT reserved = -1;
    UTexture* icon = nullptr;
    PTRINT data = 0;
    TooltipInfo* tooltip = nullptr;
    // The size of the drawn line (the first line in a list box, the text in a text list box).
    KtTextMeasure measure;
    // Made by the first list box paint that shows the row.
    FFirstLine* firstLine = nullptr;
};

class KWINDOW_API KtListBox : public KControl {
    DECLARE_CLASS(KtListBox, KControl, 0, KWindow)
public:
    enum : INT { RowHeight = 12, SelectionColor = (INT)0xFF646464, SelectedTextColor = (INT)0xFFDCDCDC };
    // The most rows a box keeps and the most it shows at once.
    enum : INT { MaxRowLimit = 100000, MaxShownRows = 256 };

    // At most 100 rows, 10 shown.
    KtListBox();
    // The definition's constructor.
    KtListBox(INT maxRows, INT shownRows);
    ~KtListBox() override;

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // Writes what OnPaint reads into the paint cache's key: the rows in view, the selection and
    // the layout.
    UBOOL AddPaintKey(KtWndPaintKey& key) const;
    INT OnPostPaint(KtGDevice* device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    // Double clicks are consumed and do nothing.
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override { return 1; }
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;

    // The row under the screen point: selects a visible row and answers the selection, which is
    // left as it was for a point inside the box below the rows; -1 outside the box.
    virtual INT GetRowAt(INT x, INT y);
    // Appends a row with a copy of the text (a null text adds nothing); at the limit the oldest
    // row is dropped first, and the selection stays on the row it was on (none when that row is
    // the one dropped).
    virtual void AddString(const TCHAR* text, DWORD color, INT reserved);
    virtual INT OnUpBtnClick();
    virtual INT OnDownBtnClick();
    virtual INT OnScrollMove(INT position);

    INT GetItemReserved(INT index) const;
    // The shown rows, or the height / 12 when they are -1.
    INT GetShowRow() const;
    void SetMaxRow(INT maxRows) { m_nMaxRow = maxRows; }
    INT GetMaxRow() const { return m_nMaxRow; }
    void UpdateScrollBar();

    INT GetRowNum() const { return m_Rows.Num(); }
    const KtLBData* GetRow(INT index) const { return index >= 0 && index < m_Rows.Num() ? m_Rows(index) : nullptr; }
    INT GetRowCount() const { return m_nRowCount; }
    INT GetFirstRow() const { return m_nFirstRow; }
    INT GetSelectedRow() const { return m_nSelectedRow; }
    void SetSelectedRow(INT row) {
        m_nSelectedRow = row;
        NotePaintChange();
    }
    INT GetLineGap() const { return m_nLineGap; }
    void SetLineGap(INT gap) {
        m_nLineGap = gap;
        NotePaintChange();
    }
    INT GetShowLastLine() const { return m_bShowLastLine; }
    void SetShowLastLine(INT on) { m_bShowLastLine = on; }
    void SetTextOffset(INT x, INT y) {
        m_nTextX = x, m_nTextY = y;
        NotePaintChange();
    }
    void SetBackgroundTexture(UTexture* texture) {
        m_pBackTex = texture;
        NotePaintChange();
    }
    UTexture* GetBackgroundTexture() const { return m_pBackTex; }
    INT GetTextX() const { return m_nTextX; }
    INT GetTextY() const { return m_nTextY; }
    const KtListScrollBar& GetScrollBar() const { return m_ScrollBar; }

protected:
    // Counts a new row (moving the first shown row down when follow is set and the rows no
    // longer fit) or, at the limit, drops the oldest; then appends the row and, unless told
    // not to, updates the bar.
    void AppendRow(KtLBData* row, INT follow, INT updateBar = 1);
    // A row of a copy of the text in the colour, with the reserved word, the icon and the owner's
    // value, added as AppendRow adds it (following the newest row); nothing for a null text.
    void AddRow(const TCHAR* text, DWORD color, INT reserved, UTexture* icon, INT updateBar, PTRINT data = 0);
    void FreeRows();
    // Each arrow's and the wheel's new first row, with the slider following.
    INT ScrollTo(INT first);
    INT RowPitch() const { return m_nLineGap + RowHeight; }
    // The key of the rows from first that a paint of shown rows draws: colour, indent and text.
    void AddRowsKey(KtWndPaintKey& key, INT first, INT shown) const;
    // One paint of the shown rows: the device's origin at the box and its clip on it, then
    // draw(row, index, k) for the k-th shown row (k from 0) while rows remain, then the paint ends.
    template <class FDraw>
    void PaintShownRows(KtGDevice* device, FDraw draw) {
        BeginRowsPaint(device);
        const INT shown = GetShowRow();
        for (INT i = m_nFirstRow, k = 0; k < shown && i < m_Rows.Num(); ++i, ++k) draw(*m_Rows(i), i, k);
        EndRowsPaint(device);
    }
    // The first line of the row's text that fits the width, and whether it is not the whole text:
    // the one kept with the row while its text, the width and the fonts stay as they are.
    static const FString& FirstLine(KtLBData& row, UINT width, UBOOL& cut);
    void BeginRowsPaint(KtGDevice* device);
    void EndRowsPaint(KtGDevice* device);

    UTexture* m_pBackTex = nullptr;
    UTexture* m_pSelectTex = nullptr;
    UTexture* m_pSelectTex2 = nullptr;
    UTexture* m_pLineTex = nullptr;
    TArray<KtLBData*> m_Rows;
    KtListScrollBar m_ScrollBar;
    INT m_nShowRow = 10;
    INT m_nMaxRow = 100;
    INT m_nFirstRow = 0;
    INT m_nRowCount = 0;
    INT m_nSelectedRow = -1;
    INT m_nTextX = 0;
    INT m_nTextY = 0;
    INT m_nLineGap = 0;
    INT m_bShowLastLine = 0;
};
