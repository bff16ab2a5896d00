/*
 * Stores the grid as separately allocated rows of item pointers. An item passes to the table only
 * when AddCol returns 1; after 0 the caller still has to delete it. Removing an item or a row
 * shifts the later indices down, so stored positions go stale.
 */
#include "KtStatusIconTable.h"

#include "KtStatusIconItem.h"

INT KtStatusIconTable::GetColCount(INT row) const {
    const FRow* r = GetRow(row);
    return r ? r->Num() : -1;
}

KtStatusIconItem* KtStatusIconTable::GetItem(INT row, INT col) const {
    const FRow* r = GetRow(row);
    return (r && col >= 0 && col < r->Num()) ? (*r)(col) : nullptr;
}

KtStatusIconTable::FRow* KtStatusIconTable::AddRow(INT index) {
    // An index equal to the row count is allowed and appends.
    if (index > m_Rows.Num()) return nullptr;
    FRow* row = new FRow;
    if (index < 0) m_Rows.AddItem(row);
    else m_Rows.InsertItem(row, index);
    return row;
}

UBOOL KtStatusIconTable::AddCol(INT row, KtStatusIconItem* item) {
    FRow* r = (row >= 0 && row < m_Rows.Num()) ? m_Rows(row) : nullptr;
    if (!r || !item) return 0;
    r->AddItem(item);
    return 1;
}

UBOOL KtStatusIconTable::AddCol(INT row, INT col, KtStatusIconItem* item) {
    FRow* r = (row >= 0 && row < m_Rows.Num()) ? m_Rows(row) : nullptr;
    if (!r || !item || col < 0 || col > r->Num()) return 0;
    r->InsertItem(item, col);
    return 1;
}

void KtStatusIconTable::DelItem(INT row, INT col) {
    KtStatusIconItem* item = GetItem(row, col);
    if (!item) return;
    // Taken out of the row before it is deleted, so the row holds no dead pointer.
    m_Rows(row)->Remove(col);
    delete item;
    if (m_Rows(row)->Num() == 0) {
        delete m_Rows(row);
        m_Rows.Remove(row);
    }
}

void KtStatusIconTable::DeleteRow(INT row) {
    if (row < 0 || row >= m_Rows.Num()) return;
    FRow* r = m_Rows(row);
    for (INT i = 0; i < r->Num(); ++i) {
        (*r)(i)->Clear();
        delete (*r)(i);
    }
    delete r;
    // The row's memory is already freed; this drops its pointer, which also lets the loop in Clear
    // end.
    m_Rows.Remove(row);
}

void KtStatusIconTable::Clear() {
    while (m_Rows.Num() > 0) DeleteRow(m_Rows.Num() - 1);
}
