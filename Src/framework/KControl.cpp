/*
 * Carries messages from a control to its parent window or to the window behind a handle.
 */
#include "KControl.h"

IMPLEMENT_CLASS(KControl)

KControl::KControl() {}

INT KControl::SendEventMessage(INT event) { return SendMessageToParent(KWM_NOTIFY, (WPARAM)m_nControlID, (LPARAM)event); }

INT KControl::SendMessageToParent(UINT message, WPARAM wParam, LPARAM lParam) {
    KtWnd* parent = GetParentWnd();
    if (!parent) return 0;
    // The parent's verdict is dropped: 1 only says that a parent existed, unlike SendMessageTo,
    // which passes the verdict on.
    parent->DispatchWndMsg(message, wParam, lParam);
    return 1;
}

INT KControl::SendMessageTo(KtWndHandle* handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!handle || !handle->window) return 0;
    return handle->window->DispatchWndMsg(message, wParam, lParam) ? 1 : 0;
}

void KControl::PassFocusToParent() {
    if (KtWnd* parent = GetParentWnd()) parent->SetFocus();
    ReleaseFocus();
}

void KControl::SetVarName(const TCHAR* name) {
    if (!name) return;
    appStrncpy(m_szVarName, name, VarNameSize);
}
