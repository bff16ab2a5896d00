// The rows of a status icon grid, each a list of icons in display order. The table owns the rows
// and the items; indices out of range are ignored.
#pragma once

#include "TArray.h"
#include "KWindowApi.h"

class KtStatusIconItem;

class KWINDOW_API KtStatusIconTable {
public:
    typedef TArray<KtStatusIconItem*> FRow;

    KtStatusIconTable() = default;
    KtStatusIconTable(const KtStatusIconTable&) = delete;
    KtStatusIconTable& operator=(const KtStatusIconTable&) = delete;
    ~KtStatusIconTable() { Clear(); }

    INT GetRowCount() const { return m_Rows.Num(); }
    // -1 for a row that does not exist.
    INT GetColCount(INT row) const;
    KtStatusIconItem* GetItem(INT row, INT col) const;
    // A negative index appends, 0 .. row count inserts there; null above the row count.
    FRow* AddRow(INT index);
    // Appends to, or inserts into, an existing row; false (the item not taken) otherwise.
    UBOOL AddCol(INT row, KtStatusIconItem* item);
    UBOOL AddCol(INT row, INT col, KtStatusIconItem* item);
    // Deletes the item; a row that becomes empty goes.
    void DelItem(INT row, INT col);
    void DeleteRow(INT row);
    void Clear();
    // Every item in display order, for walks over the whole grid.
    template <class F> void ForEach(F&& f) const {
        for (INT r = 0; r < m_Rows.Num(); ++r)
            for (INT c = 0; c < m_Rows(r)->Num(); ++c) f((*m_Rows(r))(c));
    }
    const FRow* GetRow(INT row) const { return (row >= 0 && row < m_Rows.Num()) ? m_Rows(row) : nullptr; }

private:
    TArray<FRow*> m_Rows;
};
