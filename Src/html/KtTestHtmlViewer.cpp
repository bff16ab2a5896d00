#include "KtTestHtmlViewer.h"

#include "KtButton.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtWndDefs.h"

IMPLEMENT_CLASS(KtTestHtmlViewer)

INT KtTestHtmlViewer::OnCreate() {
    guard(KtTestHtmlViewer::OnCreate);
    KtNPCHtmlViewer::OnCreate();
    KtRect client;
    GetClientRect(client);
    const INT h = appTrunc(client.height);
    using W = KtTestHtmlViewer;
    // Along the bottom edge: the file name (shown by the tester) and its load button.
    const KtChildRow children[] = {
        // kind           id            x    y       w    h   textures                                           caption                keep                     values           event                style
        {KtChild::EditBox, 0,            0,   h - 20, 192, 16, {u"Default.BlackTexture"},                          KtChildRow::NoCaption, KtKeep<&W::m_pFileName>,   {0, 1, 0, 0, 0}, KtChildRow::NoEvent, KWS_VISIBLE | KWS_TOOLTIP},
        {KtChild::Button,  LoadButtonID, 192, h - 20, 16,  16, {u"Default.WhiteTexture", u"Default.WhiteTexture"}, KtChildRow::NoCaption, KtKeep<&W::m_pLoadButton>},
    };
    KtMakeChildren(*this, children);
    if (m_pFileName) m_pFileName->HideWindow();
    return 1;
    unguard;
}

INT KtTestHtmlViewer::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtNPCHtmlViewer::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == KWM_NOTIFY && (INT)wParam == LoadButtonID) return OnTestBtnClick() > 0;
    return 0;
}

INT KtTestHtmlViewer::OnTestBtnClick() {
    guard(KtTestHtmlViewer::OnTestBtnClick);
    const TCHAR* name = m_pFileName ? m_pFileName->GetBuffer() : nullptr;
    if (!name || !*name) return 1;
    // The test folder's file: a name that climbs out of it is refused by the file manager.
    LoadHtmlFile(*FString::Printf(u"..\\test_html\\%s", name));
    return 1;
    unguard;
}
