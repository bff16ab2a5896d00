#include "KtNPCHtmlViewer.h"

#include "KtFrameCtrl.h"
#include "KtGDevice.h"
#include "KtHtmlViewer.h"

IMPLEMENT_CLASS(KtNPCHtmlViewer)

INT KtNPCHtmlViewer::OnCreate() {
    guard(KtNPCHtmlViewer::OnCreate);
    KtWnd::OnCreate();
    KtRect client;
    GetClientRect(client);
    const INT w = appTrunc(client.width), h = appTrunc(client.height);
    if (KtFrameCtrl* frame = KtFrameCtrl::Make(1, 0, 0)) {
        frame->SetControlID(TitleBarID);
        frame->SetPosition(0, 0, 0, 0, 0, 0, 0);
        frame->SetWindowSize((FLOAT)w, (FLOAT)TitleBarHeight);
        if (KtWndHandle* handle = RegisterChildWindow(frame, 2)) frame->SetHandle(handle);
        m_pFrameCtrl = frame;
    }
    SetBackground(u"QxUI.etcwnd.NPCHtml_BACK");
    if ((m_pViewer = ConstructObject<KtHtmlViewer>()) != nullptr) {
        m_pViewer->SetPosition(7, 30, 0, 0, 0, 0, 0);
        m_pViewer->SetWindowSize((FLOAT)(w - 14), (FLOAT)(h - 37));
        if (KtWndHandle* handle = RegisterChildWindow(m_pViewer, 2)) m_pViewer->SetHandle(handle);
        m_pViewer->SetParentWndHandle(GetHandle());
    }
    return 1;
    unguard;
}

INT KtNPCHtmlViewer::OnDestroy() {
    m_pViewer = nullptr;
    return KtWnd::OnDestroy();
}

void KtNPCHtmlViewer::SetBackground(const TCHAR* textureName) { m_pBackTexture = LoadTexture(textureName); }

INT KtNPCHtmlViewer::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtNPCHtmlViewer::DispatchWndMsg);
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == KtHtmlViewer::MsgClosePage) return OnHideMsg(wParam, lParam) > 0;
    return 0;
    unguard;
}

INT KtNPCHtmlViewer::OnHideMsg(WPARAM, LPARAM) {
    HideWindow();
    return 1;
}

void KtNPCHtmlViewer::LoadHtml(const TCHAR* text) {
    if (text && *text && m_pViewer) m_pViewer->LoadHtmlFormString(text);
}

void KtNPCHtmlViewer::LoadHtmlFile(const TCHAR* path) {
    if (path && *path && m_pViewer) m_pViewer->LoadHtml(path);
}

INT KtNPCHtmlViewer::OnPaint(KtGDevice* device) {
    guard(KtNPCHtmlViewer::OnPaint);
    const INT x = m_rect.position.x, y = m_rect.position.y;
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    device->SetOrigin(x, y);
    device->SetClip(x, y, w, h);
    if (m_pBackTexture)
        device->DrawTexture(0, TitleBarHeight, w, h - TitleBarHeight, 0, 0, w, h - TitleBarHeight,
                            (UMaterial*)m_pBackTexture, 255, 0);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
