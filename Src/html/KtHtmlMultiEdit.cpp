#include "KtHtmlMultiEdit.h"

#include "KtHtmlEdit.h"
#include "KtWndDefs.h"

IMPLEMENT_CLASS(KtHtmlMultiEdit)

INT KtHtmlMultiEdit::OnLButtonDown(WPARAM, LPARAM) {
    guard(KtHtmlMultiEdit::OnLButtonDown);
    SetFocus();
    SendMessageToParent(KWM_NOTIFY, (WPARAM)GetControlID(), (LPARAM)KtHtmlEdit::PressNotice(this));
    return 1;
    unguard;
}
