#include "KtTestHtmlViewer.h"

#include "KtButton.h"
#include "KtEditBox.h"
#include "KtWndDefs.h"

IMPLEMENT_CLASS(KtTestHtmlViewer)

INT KtTestHtmlViewer::OnCreate() {
    guard(KtTestHtmlViewer::OnCreate);
    KtNPCHtmlViewer::OnCreate();
    KtRect client;
    GetClientRect(client);
    const INT h = appTrunc(client.height);
    if ((m_pFileName = KtEditBox::Make(0, u"Default.BlackTexture")) != nullptr) {
        m_pFileName->SetPosition(0, h - 20, 0, 0, 0, 0, 0);
        m_pFileName->SetWindowSize(192.f, 16.f);
        if (KtWndHandle* handle = RegisterChildWindow(m_pFileName, 0x22)) m_pFileName->SetHandle(handle);
        m_pFileName->HideWindow();
    }
    if ((m_pLoadButton = KtButton::Make(u"Default.WhiteTexture", u"Default.WhiteTexture", 0)) != nullptr) {
        m_pLoadButton->SetControlID(LoadButtonID);
        m_pLoadButton->SetPosition(192, h - 20, 0, 0, 0, 0, 0);
        m_pLoadButton->SetWindowSize(16.f, 16.f);
        if (KtWndHandle* handle = RegisterChildWindow(m_pLoadButton, 2)) m_pLoadButton->SetHandle(handle);
    }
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
