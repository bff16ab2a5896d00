/*
 * Opens and closes a modal dialog: what DoModal registers by window handle, EndModal takes off
 * again.
 */
#include "KtDialogBox.h"

IMPLEMENT_CLASS(KtDialogBox)

KtDialogBox::KtDialogBox() {}

INT KtDialogBox::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KControl::DispatchWndMsg(message, wParam, lParam);
}

INT KtDialogBox::OnCreate() {
    KControl::OnCreate();
    return 1;
}

INT KtDialogBox::OnDestroy() {
    KControl::OnDestroy();
    return 1;
}

void KtDialogBox::HideWindow() {
    if (m_dwStyle & KWS_MODAL) return;
    KControl::HideWindow();
}

void KtDialogBox::DoModal() {
    KtWnd::ShowWindow();
    AddModalWindow(m_pHandle);
    SetFocus();
}

void KtDialogBox::EndModal() {
    // Named on KtWnd because the override above returns at once while KWS_MODAL is in the style.
    KtWnd::HideWindow();
    DeleteModalWindow(m_pHandle);
}
