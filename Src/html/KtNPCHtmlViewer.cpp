/*
 * Hosts an HTML viewer under a title bar and paints a picture behind it. OnCreate makes both
 * children and gives the viewer this window's handle. Page text and file paths go straight to the
 * viewer, so a load before OnCreate or after OnDestroy does nothing. When a page asks to close,
 * the viewer sends MsgClosePage through that handle and the dialog hides, keeping its children.
 */
#include "KtNPCHtmlViewer.h"

#include "KtChildTable.h"
#include "KtFrameCtrl.h"
#include "KtGDevice.h"
#include "KtHtmlViewer.h"
#include "KtWndPaintCache.h"
#include "KtWndPaintKey.h"

IMPLEMENT_CLASS(KtNPCHtmlViewer)

namespace {
// The dialog paints its background picture.
struct FPaintKey {
    // Runs as GPaintKey is constructed; the key holds the texture's pointer, so a different
    // picture gives a different key.
    FPaintKey() {
        KtWndPaintCache::RegisterClassKey(&KtNPCHtmlViewer::StaticClass, [](KtWnd* window, KtWndPaintKey& key) -> UBOOL {
            key.AddPointer(static_cast<KtNPCHtmlViewer*>(window)->GetBackground());
            return 1;
        });
    }
} GPaintKey;
}  // namespace

INT KtNPCHtmlViewer::OnCreate() {
    guard(KtNPCHtmlViewer::OnCreate);
    KtWnd::OnCreate();
    KtRect client;
    GetClientRect(client);
    // A client area of 300 by 400 gives a viewer of 286 by 363 at (7, 30), leaving 7 free at the
    // left, right and bottom.
    const INT w = appTrunc(client.width), h = appTrunc(client.height);
    using W = KtNPCHtmlViewer;
    // The places follow the window's size.
    const KtChildRow children[] = {
        // kind                        id          x  y   w       h               textures  caption                keep                     values
        {KtChildWith<KtFrameCtrl, 3>,  TitleBarID, 0, 0,  w,      TitleBarHeight, {},       KtChildRow::NoCaption, KtKeep<&W::m_pFrameCtrl>, {1, 0, 0}},
        {KtChildWith<KtHtmlViewer>,    0,          7, 30, w - 14, h - 37,         {},       KtChildRow::NoCaption, KtKeep<&W::m_pViewer>},
    };
    SetBackground(u"QxUI.etcwnd.NPCHtml_BACK");
    KtMakeChildren(*this, children);
    // Without this handle a closing page would hide only the viewer and leave the empty dialog
    // standing.
    if (m_pViewer) m_pViewer->SetParentWndHandle(GetHandle());
    return 1;
    unguard;
}

INT KtNPCHtmlViewer::OnDestroy() {
    m_pViewer = nullptr;
    return KtWnd::OnDestroy();
}

void KtNPCHtmlViewer::SetBackground(const TCHAR* textureName) {
    m_pBackTexture = LoadTexture(textureName);
    NotePaintChange();
}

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
    // The picture starts below the title bar: a window 400 high draws 380 rows from y 20.
    if (m_pBackTexture)
        device->DrawTexture(0, TitleBarHeight, w, h - TitleBarHeight, 0, 0, w, h - TitleBarHeight,
                            (UMaterial*)m_pBackTexture, 255, 0);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
