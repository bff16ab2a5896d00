/*
 * Orders the server rows in two ways: by the column of a header notification, or by the fixed
 * server order of ArrangeServers. Both exchange record pointers in m_Records through SwapRows,
 * which notes the paint change but leaves the selected index alone, so the selection is the
 * sorting method's concern. The sort keys are read back from cell texts and from reserved numbers
 * stored in the record and its cells.
 */
#include "KtServerSelectListCtrl.h"

#include "KtHeaderCtrl.h"
#include "KtLVRecord.h"
#include "KtWndPaintCache.h"

IMPLEMENT_CLASS(KtServerSelectListCtrl)

namespace {
// The server rows paint as the list control's.
struct FServerListKey {
    FServerListKey() { KtWndPaintCache::RegisterClassKey(&KtServerSelectListCtrl::StaticClass, &KtListCtrl::PaintKeyOf); }
} GServerListKey;
}  // namespace

KtServerSelectListCtrl::KtServerSelectListCtrl() {}

KtServerSelectListCtrl::KtServerSelectListCtrl(INT maxRecords, INT shownRecords, INT a, INT b, INT flags, INT rowHeight)
    : KtListCtrl(maxRecords, shownRecords, a, b, flags, rowHeight) {}

INT KtServerSelectListCtrl::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtListCtrl::DispatchWndMsg(message, wParam, lParam)) return 1;
    // The base class has the first word; here wParam is the control id and lParam the column to
    // sort by. An unknown column makes SortByColumn return 0, so the message counts as not
    // handled.
    if (message == KWM_NOTIFY && (INT)wParam == HeaderNotifyID) return SortByColumn((INT)lParam) > 0;
    return 0;
}

INT KtServerSelectListCtrl::ServerID(const KtLVRecord& record) { return record.GetReserved1(); }

INT KtServerSelectListCtrl::CurrentUsers(const KtLVRecord& record) {
    const KtLVData* cell = record.GetData(NameColumn);
    return cell ? cell->GetReserved1() : 0;
}

INT KtServerSelectListCtrl::Flags(const KtLVRecord& record) {
    const KtLVData* cell = record.GetData(StatusColumn);
    return cell ? cell->GetReserved1() : 0;
}

INT KtServerSelectListCtrl::TimeValue(const KtLVRecord& record) { return appAtoi(*record.GetCellText(TimeColumn)); }

void KtServerSelectListCtrl::SwapRows(INT a, INT b) {
    if (a == b || a < 0 || b < 0 || a >= m_Records.Num() || b >= m_Records.Num()) return;
    KtLVRecord* t = m_Records(a);
    m_Records(a) = m_Records(b);
    m_Records(b) = t;
    NotePaintChange();
}

template <class Key>
void KtServerSelectListCtrl::SortRange(INT first, INT last, Key key) {
    // Only a strictly smaller key moves up, so rows with equal keys keep their order. The sort by
    // users below relies on this: equal counts stay in time order.
    for (INT end = last; end - first > 1; --end)
        for (INT j = first; j + 1 < end; ++j)
            if (key(*m_Records(j + 1)) < key(*m_Records(j))) SwapRows(j, j + 1);
}

void KtServerSelectListCtrl::ArrangeServers(INT selectedServerID, INT languageType) {
    guard(KtServerSelectListCtrl::ArrangeServers);
    const INT count = m_Records.Num();
    INT start = 0;
    if (selectedServerID != -1)
        for (INT i = 0; i < count; ++i)
            if (ServerID(*m_Records(i)) == selectedServerID) {
                SwapRows(0, i);
                SetSelectedIndex(0, 0);
                start = 1;
                break;
            }
    if (languageType == 0)
        for (INT i = start; i < count; ++i) {
            // Read from the cell text, which can be filled even where the number column has width
            // 0. An empty cell counts as 0.
            const INT number = appAtoi(*m_Records(i)->GetCellText(NumberColumn));
            // The row displaced from the front lands at i; its place does not matter, as the rows
            // from start on are sorted next.
            if (number == 34 || number == 35) SwapRows(i, start++);
        }
    SortRange(start, count, [](const KtLVRecord& r) { return TimeValue(r); });
    // Bands of time values; the last band (9999 and above) keeps its order.
    auto band = [](INT time) { return time < 10 ? 0 : time <= 50 ? 1 : time <= 9998 ? 2 : 3; };
    for (INT first = start; first < count;) {
        const INT b = band(TimeValue(*m_Records(first)));
        INT last = first + 1;
        while (last < count && band(TimeValue(*m_Records(last))) == b) ++last;
        // Users outrank time inside a band: times 12 and 40 with 900 and 300 users end as 40, 12.
        if (b < 3) SortRange(first, last, [](const KtLVRecord& r) { return (DWORD)CurrentUsers(r); });
        first = last;
    }
    // A flagged row moved to i + 1 is met again in the next step, so one pass carries it down:
    // from row 2 of 0 to 4 it goes to 3, then 4.
    for (INT i = 0; i + 1 < count; ++i)
        if (Flags(*m_Records(i)) & BottomFlag) SwapRows(i, i + 1);
    unguard;
}

INT KtServerSelectListCtrl::SortByColumn(INT column) {
    guard(KtServerSelectListCtrl::SortByColumn);
    KtHeaderCtrl* header = GetColumn(column);
    if (!header) return 0;
    // Kept as a pointer because the exchanges change its index, which is looked up again after the
    // sort.
    KtLVRecord* selected = GetSelectedLVRecord();
    const INT count = m_Records.Num();
    const INT ascend = header->IsAscend(), numeric = header->IsNumber();
    auto compare = [&](const KtLVRecord& a, const KtLVRecord& b) {
        const FString& x = a.GetCellText(column);
        const FString& y = b.GetCellText(column);
        if (numeric) {
            const INT p = appAtoi(*x), q = appAtoi(*y);
            return p < q ? -1 : p > q ? 1 : 0;
        }
        return appStricmp(*x, *y);
    };
    for (INT end = count; end > 1; --end)
        for (INT j = 0; j + 1 < end; ++j) {
            const KtLVRecord& a = *m_Records(j);
            const KtLVRecord& b = *m_Records(j + 1);
            if (a.GetCellText(column).IsEmpty() || b.GetCellText(column).IsEmpty()) continue;
            const INT c = compare(a, b);
            if (ascend ? c > 0 : c < 0) SwapRows(j, j + 1);
        }
    for (INT i = 0; i < count; ++i)
        if (Flags(*m_Records(i)) & BottomFlag) {
            SwapRows(i, count - 1);
            break;
        }
    // Turned after the sort, so the next call on the same column sorts the other way.
    header->SetAscend(!ascend);
    if (selected) m_nSelectedIndex = m_Records.FindItemIndex(selected);
    return 1;
    unguard;
}
