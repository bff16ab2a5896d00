// A list box for debugging views: at most 50 rows, 10 shown, with no behaviour of its own. The
// developer viewers' character lists derive from it.
#pragma once

#include "KtListBox.h"

class KWINDOW_API KtDebugWnd : public KtListBox {
    DECLARE_CLASS(KtDebugWnd, KtListBox, 0, KWindow)
public:
    enum : INT { MaxRows = 50, ShownRows = 10 };

    KtDebugWnd() : KtListBox(MaxRows, ShownRows) {}
    // The list box's handling, as a truth value.
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
};
