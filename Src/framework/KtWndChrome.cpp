// KtWnd: the children that the style asks for at creation (the title bar, the resize grip and
// the icon of a minimised window) and the operations that reach the title bar.
#include "KtWnd.h"

#include "KModuleState.h"
#include "KtFrameCtrl.h"
#include "KtIcon.h"
#include "KtResizeFrame.h"

void KtWnd::CreateStyleChildren() {
    guard(KtWnd::CreateStyleChildren);
    if (m_dwStyle & KWS_FRAME) {
        KtFrameCtrl* frame = KtFrameCtrl::Make(1, m_nFrameDirection == 1 ? 1 : 0, m_nFrameSize);
        m_nFrameCtrlID = KModule().NextFrameCtrlID++;
        frame->SetControlID(m_nFrameCtrlID);
        // A strip down the left side, a small strip along the top, or the normal title bar.
        if (m_nFrameSize == 1 && m_nFrameDirection == 1) frame->SetWindowSizeRel(0.f, 1.f, 12, 0);
        else if (m_nFrameSize == 1) frame->SetWindowSizeRel(1.f, 0.f, 0, 12);
        else frame->SetWindowSizeRel(1.f, 0.f, 0, 20);
        frame->SetAnchor(1, 0, 0);
        m_pFrameCtrl = frame;
        if (!AttachChild(frame, KWS_VISIBLE)) m_pFrameCtrl = nullptr;
    }
    if (m_dwStyle & KWS_RESIZEFRAME) {
        const INT d = m_nResizeFrameDirection;
        KtResizeFrame* grip = KtResizeFrame::Make((d == 1 || d == 3 || d == 4) ? d : 2, 1);
        grip->SetControlID(KWND_RESIZEFRAME_ID);
        grip->SetPosition(m_rcResizeFrame.position.x, m_rcResizeFrame.position.y, (DWORD)appTrunc(m_rcResizeFrame.width),
                          (DWORD)appTrunc(m_rcResizeFrame.height), 0, 0, 3);
        m_pResizeFrame = grip;
        if (!AttachChild(grip, KWS_ALWAYSONTOP | KWS_NOEXITBUTTON | KWS_VISIBLE)) m_pResizeFrame = nullptr;
    }
    if (m_dwStyle & KWS_ICONABLE) {
        KtIcon* icon = ConstructObject<KtIcon>();
        icon->SetControlID(KtIcon::IconID);
        icon->SetPosition(0, 0, 32, 32, 0, 0, 0);
        m_pIcon = icon;
        NoteHitChange();
        if (AttachChild(icon, KWS_ALWAYSFULLALPHA | KWS_STUCKABLE | KWS_TOOLTIP)) icon->HideWindow();
        else m_pIcon = nullptr;
    }
    unguard;
}

void KtWnd::SetWindowTitle(INT id) {
    if (KtFrameCtrl* frame = Cast<KtFrameCtrl>(m_pFrameCtrl)) frame->InsertTitle(id);
}

void KtWnd::SetWindowTitle(const TCHAR* text) {
    if (!text || !text[0]) return;
    if (KtFrameCtrl* frame = Cast<KtFrameCtrl>(m_pFrameCtrl)) frame->InsertTitle(text);
}

void KtWnd::CreateExpandBtn(INT collapsedHeight, INT expandedHeight) {
    if (!(m_dwStyle & KWS_FRAME)) return;
    if (KtFrameCtrl* frame = Cast<KtFrameCtrl>(m_pFrameCtrl)) frame->CreateExpandBtn(collapsedHeight, expandedHeight);
}
