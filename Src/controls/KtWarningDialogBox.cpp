/*
 * Shows a modal warning with an icon, a text and one OK button. Creation loads the textures and
 * builds the button, painting draws the background, icon and text in that order, and the button's
 * notification is routed to OnOKBtnClick, where the exit flag decides between closing the dialog
 * and ending the application.
 */
#include "KtWarningDialogBox.h"

#include "KtButton.h"
#include "KtChild.h"
#include "KtGDevice.h"
#include "KtRouteTable.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtWarningDialogBox)

KtWarningDialogBox::KtWarningDialogBox() {}

INT KtWarningDialogBox::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base handles the message first; its result goes into the routing call together with the
    // route table.
    const INT handled = KtDialogBox::DispatchWndMsg(message, wParam, lParam);
    using D = KtWarningDialogBox;
    static const KtRoute<D> routes[] = {
        // control id  event                 handler
        {OKButtonID,   KtRoute<D>::AnyEvent, &D::OnOKBtnClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam, handled);
}

INT KtWarningDialogBox::OnCreate() {
    guard(KtWarningDialogBox::OnCreate);
    KtDialogBox::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_tz3.dialog.system_back", 1);
    m_pIconTex = LoadTexture(u"QxUI_tz3.dialog.warningicon", 1);
    // Positions relative to the dialog.
    using D = KtWarningDialogBox;
    // Half the width less half of the 76 wide button centres it: a dialog 300 wide gives x = 150 -
    // 38 = 112.
    const KtChildRow children[] = {
        // kind          id          x                                      y   w   h   textures                                                           caption  keep
        {KtChild::Button, OKButtonID, appTrunc(m_rect.width * 0.5f - 38.f), 75, 76, 23, {u"QxUI_tz3.button.btn1_normal", u"QxUI_tz3.button.btn1_normalon"}, 140,     KtKeep<&D::m_pOKButton>},
    };
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtWarningDialogBox::OnDestroy() {
    m_pOKButton = nullptr;
    return KtDialogBox::OnDestroy();
}

INT KtWarningDialogBox::OnOKBtnClick() {
    // With the flag set the modal state is not ended here; the exit request takes its place.
    if (m_bExit) {
        appRequestExit(0);
        return 1;
    }
    EndModal();
    m_bExit = 0;
    return 1;
}

INT KtWarningDialogBox::OnPaint(KtGDevice* device) {
    guard(KtWarningDialogBox::OnPaint);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->DrawTexture(0, 0, w, h, 0, 0, w, h, m_pBackTex, 255, 1);
    device->DrawTexture(11, 15, 24, 24, 0, 0, 24, 24, m_pIconTex, 255, 1);
    if (!m_strText.IsEmpty()) device->DrawTextW(41, 16, 0xFFDCDCDCu, *m_strText, 200);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
