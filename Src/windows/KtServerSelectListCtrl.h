// The rows of the server select window: one record per game server with its number, name, load,
// time value and hourglass. Besides the list control's column sort it keeps the server order:
// the last-used server on top, then by time value in bands, each band by its number of players,
// and the servers of the closed group (flag 8) at the bottom.
#pragma once

#include "KtListCtrl.h"

class KWINDOW_API KtServerSelectListCtrl : public KtListCtrl {
    DECLARE_CLASS(KtServerSelectListCtrl, KtListCtrl, 0, KWindow)
public:
    // The columns, the flag bit of the bottom rows and the header notification.
    enum : INT { NumberColumn = 0, NameColumn = 1, StatusColumn = 2, TimeColumn = 3, IconColumn = 4 };
    enum : INT { BottomFlag = 8, HeaderNotifyID = 0xf021 };

    KtServerSelectListCtrl();
    KtServerSelectListCtrl(INT maxRecords, INT shownRecords, INT a, INT b, INT flags, INT rowHeight);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    // By the column's cell texts (as numbers in a numeric column), ascending or descending by the
    // column's flag, which then turns; pairs with an empty cell stay as they are; afterwards the
    // first bottom row changes place with the last row. The selected record stays selected.
    INT SortByColumn(INT column) override;

    // The server order: the row of the selected server (if any) first and selected; with
    // language type 0 the rows numbered 34 and 35 next; the rest by time value, then within the
    // bands below 10, 10 to 50 and 51 to 9998 by current users; last, the bottom rows sink.
    void ArrangeServers(INT selectedServerID, INT languageType);

    // Values of a row kept in its cells.
    static INT ServerID(const KtLVRecord& record);
    static INT CurrentUsers(const KtLVRecord& record);
    static INT Flags(const KtLVRecord& record);
    static INT TimeValue(const KtLVRecord& record);

private:
    void SwapRows(INT a, INT b);
    // A stable exchange sort of rows [first, last) by a key, ascending.
    template <class Key>
    void SortRange(INT first, INT last, Key key);
};
