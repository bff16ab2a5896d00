/*
 * Shows a warning text in a panel above an OK button. OnCreate builds both children from a table
 * that also stores their pointers in the members, and the text calls do nothing while there is no
 * panel. The button, through DispatchWndMsg, and the Enter key both end in the console's
 * RequestServerList.
 */
#include "KtWarningWnd.h"

#include "KConsoleServices.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtNoticeInfoWnd.h"
#include "KtRouteTable.h"
#include "KtWindowPaint.h"
#include "UMaterial.h"
#include "VirtualKeys.h"

IMPLEMENT_CLASS(KtWarningWnd)

namespace {
// Gives the panel's creation the function form that the kind column of the child table expects.
KtWnd* MakePanel(KtWnd& owner, const KtChildRow& row) { return owner.MakeChild<KtNoticeInfoWnd>(row.Place()); }
}  // namespace

void KtWarningWnd::AddWarning(const TCHAR* text) {
    // An empty text leaves the panel's present text alone; only Clear empties it.
    if (text && *text && m_pPanel) m_pPanel->SetText(text);
}

void KtWarningWnd::Clear() {
    if (m_pPanel) m_pPanel->Clear();
}

INT KtWarningWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base has first call: a message it answers with non-zero never reaches the routes below.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtWarningWnd;
    static const KtRoute<W> routes[] = {
        {OKButtonID, KtRoute<W>::AnyEvent, &W::OnOkBtnClick},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtWarningWnd::OnCreate() {
    guard(KtWarningWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_tz3.LobbyWnd.lobby3_back", 1);
    using W = KtWarningWnd;
    // Built anew on each call because the button's x depends on the window's width. Half the
    // button's 76 pixels is 38, so a width of 548 puts it at 274 - 38 = 236, centred.
    const KtChildRow children[] = {
        // kind            id          x                                      y    w    h    textures                                                            caption  keep
        {&MakePanel,      0,          6,                                     6,   536, 375, {},                                                                 -1,      KtKeep<&W::m_pPanel>},
        {KtChild::Button, OKButtonID, appTrunc(m_rect.width * 0.5f - 38.f), 396, 76,  23,  {u"QxUI_tz3.button.btn1_normal", u"QxUI_tz3.button.btn1_normalon"}, 140,     KtKeep<&W::m_pOKButton>},
    };
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtWarningWnd::OnDestroy() {
    // With the pointers cleared, a later AddWarning or Clear finds no panel and returns.
    m_pPanel = nullptr;
    m_pOKButton = nullptr;
    return KtWnd::OnDestroy();
}

INT KtWarningWnd::OnPaint(KtGDevice* device) {
    // The destructor of this local resets the origin and ends the paint on return, so drawing has
    // to happen while it is in scope.
    KtWindowPaint paint(*this, device);
    paint.Background(m_pBackTex);
    return 1;
}

INT KtWarningWnd::OnOkBtnClick() {
    if (KConsoleServices* console = KConsoleServices::Get()) console->RequestServerList();
    return 1;
}

INT KtWarningWnd::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    if (wParam == VK_RETURN)
        if (KConsoleServices* console = KConsoleServices::Get()) {
            console->RequestServerList();
            console->PlayInterfaceSound(0);
        }
    return KtWnd::OnKeyDown(wParam, lParam);
}
