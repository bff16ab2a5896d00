/*
 * Lets an icon be dragged, clicked, blinked and labelled. A press records the grab point, moves
 * shift the icon by the mouse delta and set m_bMoved, and the release uses that flag to tell a
 * click from a drag. While a drag lasts, OnPaint also realigns the icon with the current mouse
 * position. The alarm timer flips the blink flag that OnPaint reads, and the title box is drawn in
 * OnPostPaint while the mouse hovers.
 */
#include "KtIcon.h"

#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "KConsoleServices.h"
#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtSize.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtIcon)

namespace {
// GET_X_LPARAM sign-extends its 16 bits, so coordinates left of or above the origin stay negative.
INT PointX(LPARAM l) { return GET_X_LPARAM(l); }
INT PointY(LPARAM l) { return GET_Y_LPARAM(l); }
}  // namespace

KtIcon::KtIcon() { m_pTitleBackTex = KtObject::LoadTexture(u"Default.ChatBack", 1); }

void KtIcon::LoadIconTexture(const TCHAR* texture) {
    // Without a name the current picture stays, so a caller can change only the title or the flag.
    if (texture && texture[0]) m_pIconTex = KtObject::LoadTexture(texture, 1);
}

void KtIcon::SetIconEnable(const TCHAR* texture, INT titleId, BYTE flag) {
    LoadIconTexture(texture);
    if (titleId >= 0) {
        // A valid id whose string cannot be fetched empties the title, whereas a negative id
        // leaves it alone.
        const TCHAR* text = GQxGameData ? GQxGameData->GetSystemString(titleId) : nullptr;
        m_strTitle = text ? FString(text) : FString();
    }
    m_bTitleAbove = flag;
}

void KtIcon::SetIconEnable(const TCHAR* texture, const TCHAR* title, BYTE flag) {
    LoadIconTexture(texture);
    if (title) m_strTitle = title;
    m_bTitleAbove = flag;
}

void KtIcon::HideWindow() {
    KControl::HideWindow();
    // The title-above flag does not survive hiding; SetIconEnable has to set it again for the next
    // showing.
    m_bTitleAbove = 0;
}

void KtIcon::NotifyAlarm() {
    // A hidden icon ignores the alarm, so no timer runs for it.
    if (!IsShowWindow(0)) return;
    m_bAlarm = 1;
    m_nAlarmTimerID = SetTimer(AlarmTimerID, AlarmInterval);
}

INT KtIcon::OnTimer(INT timerId) {
    // Each tick flips the flag, so with a 500 ms interval a full blink takes one second. A flag
    // left on after the alarm has no effect, because OnPaint also tests m_bAlarm.
    if (timerId == AlarmTimerID) m_bBlink = !m_bBlink;
    return 1;
}

void KtIcon::MoveSelf(INT dx, INT dy) {
    // Both deltas are packed into 16 bits each, so a step of -3 travels as 0xFFFD.
    SendMessageTo(m_pHandle, WM_MOVE, 0, MAKELPARAM(dx, dy));
}

// ---------------------------------------------------------------------------------------------
// Dragging and clicking

INT KtIcon::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtIcon::OnLButtonDown);
    KControl::OnLButtonDown(wParam, lParam);
    KtObject::LockQxCursor();
    m_ptLastDrag = KtPoint(PointX(lParam), PointY(lParam));
    // The grab point is relative to the icon: a press at (110, 215) on an icon at (100, 200) gives
    // (10, 15).
    m_ptPress = KtPoint(m_ptLastDrag.x - m_rect.position.x, m_ptLastDrag.y - m_rect.position.y);
    return 1;
    unguard;
}

INT KtIcon::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    guard(KtIcon::OnMouseMove);
    const KtPoint point(PointX(lParam), PointY(lParam));
    // Hover is updated only with the left button up; during a drag it keeps its last value.
    if (!(wParam & MK_LBUTTON)) {
        m_bHover = IsPointInRect(point.x, point.y, m_rect) ? 1 : 0;
        return 1;
    }
    const INT dx = point.x - m_ptLastDrag.x, dy = point.y - m_ptLastDrag.y;
    // The flag stays set until the release, so a drag that returns to its starting point is still
    // not a click. A move message without displacement does not set it.
    if (dx != 0 || dy != 0) m_bMoved = 1;
    MoveSelf(dx, dy);
    m_ptLastDrag = point;
    return 1;
    unguard;
}

INT KtIcon::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtIcon::OnLButtonUp);
    KControl::OnLButtonUp(wParam, lParam);
    // The cursor was locked by the press; it is let go whether the click restores or ends a drag.
    KtObject::UnlockQxCursor();
    // A click restores the owner and ends the alarm; a drag leaves the alarm running and clears
    // m_bMoved for the next press.
    if (!m_bMoved) {
        if (KtWnd* owner = GetParentWnd()) owner->MaximizeWindow();
        m_bAlarm = 0;
        KillTimer(m_nAlarmTimerID);
    } else {
        PassFocusToParent();
        m_bMoved = 0;
    }
    return 1;
    unguard;
}

// ---------------------------------------------------------------------------------------------
// Painting

INT KtIcon::OnPaint(KtGDevice* device) {
    guard(KtIcon::OnPaint);
    if (m_bMoved) {
        // The icon catches up with the mouse: its press point goes under the mouse again.
        INT mx = 0, my = 0;
        if (KConsoleServices* console = KConsoleServices::Get()) console->GetMousePosition(mx, my);
        // With grab point (10, 15), the icon at (100, 200) and the mouse at (150, 260), the step
        // is (40, 45), which puts the icon at (140, 245). This precedes SetOrigin and SetClip,
        // which read the icon's rectangle.
        MoveSelf(mx - m_ptPress.x - m_rect.position.x, my - m_ptPress.y - m_rect.position.y);
    }
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    if (m_pIconTex) {
        device->DrawTexture(0, 0, 32, 32, 0, 0, 32, 32, m_pIconTex, 255, 1);
        if (m_bAlarm && m_bBlink) device->DrawTextureColor(0, 0, 32, 32, 0, 0, 32, 32, m_pIconTex, 0xFF388080u);
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT KtIcon::OnPostPaint(KtGDevice* device) {
    guard(KtIcon::OnPostPaint);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    if (!m_strTitle.IsEmpty() && m_bHover) {
        KtSize size;
        KtGDevice::GetTextSize(size, *m_strTitle);
        KConsoleServices* console = KConsoleServices::Get();
        KtWnd* root = console ? console->GetRootWnd() : nullptr;
        const INT screenWidth = root ? appTrunc(root->GetRect().width) : 0;
        INT left = m_rect.position.x;
        // A title that would cross the right edge is shifted left: on a 1024-pixel screen, an icon
        // at 1000 with a 60-pixel title gets left = 964.
        if (root && left + size.width > screenWidth) left = screenWidth - size.width;
        const INT top = m_bTitleAbove ? m_rect.position.y - size.height : m_rect.position.y + appTrunc(m_rect.height);
        // The title lies outside the icon's rectangle, so the clip set above has to be replaced by
        // the title's own box.
        device->SetClip(left, top, size.width, size.height);
        // Drawn relative to the origin, which stays at the icon.
        const INT bx = left - m_rect.position.x, by = top - m_rect.position.y;
        if (m_pTitleBackTex) device->DrawTextureRect(bx, by, size.width, size.height, m_pTitleBackTex, 1, 255);
        device->DrawTextW(bx, by, 0xFFDCDCDCu, *m_strTitle);
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
