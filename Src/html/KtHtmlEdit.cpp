/*
 * Builds a page's edit box, draws it clipped to its holder's rows, and on a press takes the focus
 * before telling the parent where the box stands.
 */
#include "KtHtmlEdit.h"

#include "KtGDevice.h"
#include "KtHtmlClip.h"
#include "KtWndDefs.h"

IMPLEMENT_CLASS(KtHtmlEdit)

KtHtmlEdit* KtHtmlEdit::Make(INT extraWidth, INT editType) {
    KtHtmlEdit* edit = ConstructObject<KtHtmlEdit>();
    if (edit) edit->Init(editType, u"QxUI.EtcWnd.Edit_Back", 1, extraWidth, 0, 0);
    return edit;
}

INT KtHtmlEdit::OnPaint(KtGDevice* device) {
    guard(KtHtmlEdit::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    KtHtmlClip::ClipToHolderRows(device, this);
    PaintBody(device, TextColour);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtHtmlEdit::PressNotice(const KtWnd* control) {
    KtRect own, viewer;
    control->GetWindowRect(own);
    INT top = own.position.y;
    if (KtWnd* holder = KtHtmlClip::FindViewer(control)) {
        holder->GetWindowRect(viewer);
        top -= viewer.position.y;
    }
    // A top 150 below the viewer's gives 150 * 65536 + 100 = 9830500. A top 20 above it is masked
    // to 65516, which read as a signed 16-bit number is -20 again.
    return (INT)((DWORD)(top & 0xFFFF) << 16) + 100;
}

INT KtHtmlEdit::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtHtmlEdit::OnLButtonDown);
    SetFocus();
    SendMessageToParent(KWM_NOTIFY, (WPARAM)GetControlID(), (LPARAM)PressNotice(this));
    return 1;
    unguard;
}
