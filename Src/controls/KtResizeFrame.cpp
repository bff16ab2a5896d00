/*
 * Turns a mouse drag on the grip into resize amounts for the parent. The press stores where inside
 * the grip the mouse took hold, each held move reports the distance from that point, and the
 * release clears the drag. The grip does not move itself here: the amounts are measured against
 * m_rect, so they rely on the parent placing the grip again after a report.
 */
#include "KtResizeFrame.h"

#include "KtGDevice.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtResizeFrame)

namespace {
INT PointX(LPARAM l) { return GET_X_LPARAM(l); }
INT PointY(LPARAM l) { return GET_Y_LPARAM(l); }
}  // namespace

KtResizeFrame::KtResizeFrame() {
    m_nKind = 0;
    m_pGripH = KtObject::LoadTexture(u"QxUI_Tz3.PlayerStatusWnd.ps_sizecontrol2", 1);
    m_pGripV = KtObject::LoadTexture(u"QxUI_Tz3.ChatWnd.Chatting_sizeControl", 1);
}

KtResizeFrame* KtResizeFrame::Make(INT direction, INT showGrip) {
    KtResizeFrame* grip = ConstructObject<KtResizeFrame>();
    grip->m_nDirection = direction;
    grip->m_bShowGrip = showGrip;
    return grip;
}

INT KtResizeFrame::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtResizeFrame::OnLButtonDown);
    PressFrame(wParam, lParam);
    const INT x = PointX(lParam), y = PointY(lParam);
    m_ptLastMouse = KtPoint(x, y);
    if (IsPointInRect(x, y, m_rect)) {
        // The hold point relative to the grip's corner; without it the edge would jump by that
        // distance on the first move.
        m_ptGripGrab = KtPoint(x - m_rect.position.x, y - m_rect.position.y);
        m_bResizing = m_bPressed = 1;
    }
    return 1;
    unguard;
}

INT KtResizeFrame::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    guard(KtResizeFrame::OnMouseMove);
    KtWnd::OnMouseMove(wParam, lParam);
    const INT x = PointX(lParam), y = PointY(lParam);
    const INT held = (wParam & MK_LBUTTON) != 0;
    if (IsPointInRect(x, y, m_rect)) {
        // Captured already on hover, so that the move which leaves the grip still arrives here and
        // can unlock the cursor.
        SetCapture();
        KtObject::SetQxCursor((m_nDirection == DIR_Up || m_nDirection == DIR_Down) ? 5 : 6, nullptr, nullptr);
        KtObject::LockQxCursor();
        m_bHover = 1;
    } else {
        if (!held) ReleaseCapture();
        // A held drag goes on outside the grip, since the mouse can outrun it. Otherwise the hover
        // ends, and the cursor is unlocked once, on the first move outside.
        if (!m_bResizing || !held) {
            if (m_bHover) KtObject::UnlockQxCursor();
            m_bHover = 0;
            return 1;
        }
    }
    if (m_bResizing && held) {
        // Grip at x 100, taken hold of at 103, mouse now at 110: ox is 110 - 3 - 100 = 7. A right
        // grip reports 7 and a left grip -7, so a positive amount means growth in either
        // direction.
        const INT ox = x - m_ptGripGrab.x - m_rect.position.x, oy = y - m_ptGripGrab.y - m_rect.position.y;
        INT amount = 0;
        INT known = 1;
        switch (m_nDirection) {
        case DIR_Left: amount = -ox; break;
        case DIR_Right: amount = ox; break;
        case DIR_Up: amount = -oy; break;
        case DIR_Down: amount = oy; break;
        default: known = 0; break;
        }
        if (known) SendMessageToParent(KWM_NOTIFY, (WPARAM)m_nControlID, (LPARAM)amount);
        m_ptLastMouse = KtPoint(x, y);
    }
    return 1;
    unguard;
}

INT KtResizeFrame::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtResizeFrame::OnLButtonUp);
    ReleaseFrame(wParam, lParam);
    m_bResizing = m_bPressed = 0;
    m_ptGripGrab = KtPoint(0, 0);
    return 1;
    unguard;
}

void KtResizeFrame::ReleaseFocus() {
    KtFrameCtrl::ReleaseFocus();
    // Losing the focus ends the drag too, as no button release may follow.
    m_bResizing = m_bPressed = 0;
}

INT KtResizeFrame::OnPaint(KtGDevice* device) {
    guard(KtResizeFrame::OnPaint);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    if (m_bShowGrip) {
        if ((m_nDirection == DIR_Left || m_nDirection == DIR_Right) && m_pGripH)
            device->DrawTexture(1, 4, 9, 13, 0, 0, 9, 13, m_pGripH, 255, 1);
        else if ((m_nDirection == DIR_Up || m_nDirection == DIR_Down) && m_pGripV)
            device->DrawTexture(0, -3, 24, 10, 0, 0, 24, 10, m_pGripV, 255, 1);
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
