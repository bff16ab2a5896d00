/*
 * Routes create, destroy and timer messages to virtual handlers and reduces their answers to 1 or
 * 0.
 */
#include "KtCmdTarget.h"

IMPLEMENT_CLASS(KtCmdTarget)

INT KtCmdTarget::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate() ? 1 : 0;
    case WM_DESTROY: return OnDestroy() ? 1 : 0;
    case WM_TIMER: return OnTimer((INT)wParam) ? 1 : 0;
    default: return 0;
    }
}
