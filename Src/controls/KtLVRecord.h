// A list-control record and its cells. A cell (KtLVData) holds a text, an optional texture drawn
// centred in the cell, a strip of up to 16 small textures drawn before the text, a text colour,
// and a reserved text and three reserved numbers for the scripts. A record (KtLVRecord) holds one
// cell per column, its own reserved text and numbers, and the tooltip record of its row.
#pragma once

#include "KtItemCell.h"
#include "TooltipInfo.h"

class UTexture;

// One texture of a cell's strip: drawn at (x, y) in the cell, width x height, from the texel
// region (u, v, ul, vl); an ul or vl of 0 stands for the width or the height.
struct KtLVTexture {
    UTexture* texture = nullptr;
    INT x = 0, y = 0, width = 0, height = 0, u = 0, v = 0, ul = 0, vl = 0;
};

class KWINDOW_API KtLVData : public KtItemCell {
public:
    enum : INT { TextSize = 2048, ReservedSize = 1024, StripSize = 16 };
    enum : DWORD { DefaultTextColor = 0xFFDCDCDC };

    KtLVData() : KtItemCell(DefaultTextColor) {}

    // Texts are cut to 2047 (cell text) and 1023 (reserved text) characters; null is empty.
    void SetText(const TCHAR* text);
    // Ignored for a null texture.
    void SetTexture(UTexture* texture, INT width, INT height);
    // Fills the first free strip entry (one without texture); ignored when all 16 are taken.
    void AddTexture(UTexture* texture, INT x, INT y, INT width, INT height, INT u, INT v, INT ul, INT vl);
    void SetReserved(const TCHAR* text);
    void SetReserved(INT n1, INT n2, INT n3);
    void SetTextColor(DWORD color) { m_dwColor = color; }
    void SetTextFlag(INT on) { m_bText = on; }

    const FString& GetText() const { return m_strText; }
    const FString& GetReserved() const { return m_strReserved; }
    INT GetReserved1() const { return m_nReserved[0]; }
    INT GetReserved2() const { return m_nReserved[1]; }
    INT GetReserved3() const { return m_nReserved[2]; }
    DWORD GetTextColor() const { return m_dwColor; }
    UTexture* GetTexture() const { return m_pTexture; }
    INT GetTextureWidth() const { return m_nWidth; }
    INT GetTextureHeight() const { return m_nHeight; }
    INT IsTextShown() const { return m_bText; }
    const KtLVTexture& GetStripEntry(INT index) const { return m_Strip[index]; }
    // The sum of the widths of the strip entries that hold a texture.
    INT GetStripWidth() const;

private:
    KtLVTexture m_Strip[StripSize];
    FString m_strReserved;
    INT m_nReserved[3] = {-1, -1, -1};
    INT m_bText = 1;
};

class KWINDOW_API KtLVRecord {
public:
    // A record of that many cells (none for a count below 1), each with the cell defaults.
    explicit KtLVRecord(INT cellCount);
    ~KtLVRecord();
    KtLVRecord(const KtLVRecord&) = delete;
    KtLVRecord& operator=(const KtLVRecord&) = delete;

    INT GetMaxColumn() const { return m_nMaxColumn; }
    // The cell at index, or null outside 0 .. cell count - 1 (a record may have fewer cells than
    // its list has columns).
    KtLVData* GetData(INT index) const { return index >= 0 && index < m_nMaxColumn ? &m_pData[index] : nullptr; }
    // The text of the cell, or the empty text for a cell the record does not have.
    const FString& GetCellText(INT index) const;

    void SetReserved(const TCHAR* text);
    void SetReserved(INT n1, INT n2, INT n3);
    const FString& GetReserved() const { return m_strReserved; }
    INT GetReserved1() const { return m_nReserved[0]; }
    INT GetReserved2() const { return m_nReserved[1]; }
    INT GetReserved3() const { return m_nReserved[2]; }
    TooltipInfo& GetTooltipInfo() { return m_Tooltip; }

private:
    KtLVData* m_pData = nullptr;
    FString m_strReserved;
    INT m_nReserved[3] = {-1, -1, -1};
    TooltipInfo m_Tooltip;
    INT m_nMaxColumn = 0;
};
