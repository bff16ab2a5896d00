/*
 * Implements the cells and records of a list control. A record owns a fixed array of cells, and
 * callers fill them through the cell pointer it hands out. Reserved texts and cell texts are cut
 * to their limits before they are stored.
 */
#include "KtLVRecord.h"

namespace {
FString Cut(const TCHAR* text, INT size) { return text ? FString(text).Left(size - 1) : FString(); }
}  // namespace

void KtLVData::SetText(const TCHAR* text) { KtItemCell::SetText(Cut(text, TextSize)); }

void KtLVData::SetTexture(UTexture* texture, INT width, INT height) {
    if (texture) KtItemCell::SetTexture(texture, width, height);
}

void KtLVData::AddTexture(UTexture* texture, INT x, INT y, INT width, INT height, INT u, INT v, INT ul, INT vl) {
    // An entry counts as taken by its texture alone, so adding a null texture leaves the slot free
    // for the next call.
    for (KtLVTexture& slot : m_Strip)
        if (!slot.texture) {
            slot = KtLVTexture{texture, x, y, width, height, u, v, ul, vl};
            return;
        }
}

void KtLVData::SetReserved(const TCHAR* text) { m_strReserved = Cut(text, ReservedSize); }

void KtLVData::SetReserved(INT n1, INT n2, INT n3) {
    m_nReserved[0] = n1;
    m_nReserved[1] = n2;
    m_nReserved[2] = n3;
}

INT KtLVData::GetStripWidth() const {
    INT width = 0;
    for (const KtLVTexture& entry : m_Strip)
        if (entry.texture) width += entry.width;
    return width;
}

KtLVRecord::KtLVRecord(INT cellCount) {
    // The data pointer stays null and the count 0 here, so GetData answers null for every index
    // and the destructor's delete[] does nothing.
    if (cellCount < 1) return;
    m_pData = new KtLVData[(size_t)cellCount];
    m_nMaxColumn = cellCount;
}

KtLVRecord::~KtLVRecord() { delete[] m_pData; }

const FString& KtLVRecord::GetCellText(INT index) const {
    // The function returns a reference, so the fallback text has to outlive the call.
    static const FString Empty;
    const KtLVData* cell = GetData(index);
    return cell ? cell->GetText() : Empty;
}

void KtLVRecord::SetReserved(const TCHAR* text) { m_strReserved = Cut(text, KtLVData::ReservedSize); }

void KtLVRecord::SetReserved(INT n1, INT n2, INT n3) {
    m_nReserved[0] = n1;
    m_nReserved[1] = n2;
    m_nReserved[2] = n3;
}
