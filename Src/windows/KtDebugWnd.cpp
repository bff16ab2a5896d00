/*
 * Passes each message to the list box and reduces the answer to 0 or 1.
 */
#include "KtDebugWnd.h"

IMPLEMENT_CLASS(KtDebugWnd)

INT KtDebugWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtListBox::DispatchWndMsg(message, wParam, lParam) ? 1 : 0;
}
