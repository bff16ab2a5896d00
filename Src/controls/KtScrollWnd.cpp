/*
 * Scrolls a window's content with two arrow buttons and a slider, which it creates as its own
 * children. The offset is 0 at the top and falls to m_nMinOffset at the bottom, while the slider
 * holds the same place as a positive position. Arrows and slider report through DispatchWndMsg;
 * these, the keys and the wheel end in ScrollTo, which stores the offset and then lets
 * RearrangeChildWnd shift the children. That shift follows the slider's position, not the offset,
 * so the slider has to be set first.
 */
#include "KtScrollWnd.h"

#include "KModuleState.h"
#include "KtGDevice.h"
#include "KtPushButton.h"
#include "KtSliderBar.h"
#include "KtTreeScroll.h"

IMPLEMENT_CLASS(KtScrollWnd)

KtScrollWnd::KtScrollWnd() {}

INT KtScrollWnd::LimitOffset(INT offset) const {
    if (offset > 0) return 0;
    if (offset < m_nMinOffset) return m_nMinOffset;
    return offset;
}

// Stores the offset as given, so callers limit it beforehand. Going from -20 to -50 sets
// m_nLastChange to 30 and returns -30, the distance the content has to move.
INT KtScrollWnd::SetScrollOffsetTo(INT offset, INT moveSlider) {
    const INT previous = m_nScrollOffset;
    m_nScrollOffset = offset;
    // What the window draws moves with the offset.
    if (offset != previous) NotePaintChange();
    if (moveSlider && m_pSlider) m_pSlider->SetPosition(-m_nScrollOffset);
    m_nLastChange = previous - m_nScrollOffset;
    return -m_nLastChange;
}

void KtScrollWnd::ScrollTo(INT offset, INT moveSlider) {
    SetScrollOffsetTo(offset, moveSlider);
    RearrangeChildWnd();
}

KtWnd* KtScrollWnd::PlaceBarPart(KtWnd* part, INT x, INT y, FLOAT w, FLOAT h) {
    KControl* control = static_cast<KControl*>(part);
    // A module-wide counter gives the parts distinct ids, by which DispatchWndMsg tells them
    // apart.
    control->SetControlID(KModule().NextScrollCtrlID++);
    // Placed before registration, so relative to the window.
    control->SetPosition(x, y, 0, 0, 0, 0, 0);
    control->SetWindowSize(w, h);
    return AttachChildWnd(control, KWS_VISIBLE);
}

INT KtScrollWnd::OnCreate() {
    guard(KtScrollWnd::OnCreate);
    KtWnd::OnCreate();
    KtRect client;
    GetClientRect(client);
    const INT w = appTrunc(client.width), h = appTrunc(client.height);
    m_pUpBtn = KtPushButton::Make(u"QxUI_Tz3.ScrollBar.ScrollBarUpBtn", u"QxUI_Tz3.ScrollBar.ScrollBarUpOnBtn");
    const INT b = m_nBarSize;
    // A part that could not be attached is dropped, and the window works on without it; the other
    // methods test the pointers for this reason.
    if (m_pUpBtn && !PlaceBarPart(m_pUpBtn, w - b, 0, (FLOAT)b, (FLOAT)b)) m_pUpBtn = nullptr;
    if (m_pUpBtn) m_nUpBtnID = m_pUpBtn->GetControlID();
    m_pDownBtn = KtPushButton::Make(u"QxUI_Tz3.ScrollBar.ScrollBarDownBtn", u"QxUI_Tz3.ScrollBar.ScrollBarDownOnBtn");
    if (m_pDownBtn && !PlaceBarPart(m_pDownBtn, w - b, h - b, (FLOAT)b, (FLOAT)b)) m_pDownBtn = nullptr;
    if (m_pDownBtn) m_nDownBtnID = m_pDownBtn->GetControlID();
    m_pSlider = ConstructObjectWith<KtSliderBar>(FString(u"QxUI_Tz3.ScrollBar.SliderBarTop"),
                                                 FString(u"QxUI_Tz3.ScrollBar.SliderBarCenter"),
                                                 FString(u"QxUI_Tz3.ScrollBar.SliderBarBottom"));
    // The slider fills the space between the arrows: with a bar size of 14 and a height of 300 it
    // starts at 14 and is 272 high.
    if (m_pSlider && !PlaceBarPart(m_pSlider, w - b, b, (FLOAT)b, (FLOAT)(h - 2 * b))) m_pSlider = nullptr;
    if (m_pSlider) m_nSliderID = m_pSlider->GetControlID();
    return 1;
    unguard;
}

INT KtScrollWnd::OnDestroy() {
    // The window tree destroys the three parts as children.
    m_pUpBtn = nullptr;
    // Cleared before the base call, so that nothing run by it reaches a part through these
    // pointers.
    m_pDownBtn = nullptr;
    m_pSlider = nullptr;
    return KtWnd::OnDestroy();
}

void KtScrollWnd::SetWindowSize(FLOAT width, FLOAT height) {
    guard(KtScrollWnd::SetWindowSize);
    KtWnd::SetWindowSize(width, height);
    // Read from m_rect after the base call, so the bar follows the size stored there rather than
    // the arguments.
    PlaceBar(appTrunc(m_rect.width), appTrunc(m_rect.height));
    unguard;
}

void KtScrollWnd::PlaceBar(INT w, INT h) {
    const INT b = m_nBarSize;
    if (m_pUpBtn) m_pUpBtn->MoveWindowClient(w - b, 0);
    if (m_pDownBtn) m_pDownBtn->MoveWindowClient(w - b, h - b);
    if (m_pSlider) {
        m_pSlider->MoveWindowClient(w - b, b);
        m_pSlider->SetWindowSize((FLOAT)b, (FLOAT)(h - 2 * b));
    }
}

INT KtScrollWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtScrollWnd::DispatchWndMsg);
    // The base class goes first; a message it handles does not reach the scroll bar.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message != KWM_NOTIFY) return 0;
    const INT id = (INT)wParam;
    // Ids of parts that were never made (0) match nothing.
    if (m_pUpBtn && id == m_nUpBtnID) return OnUpBtnClick() > 0;
    // The button's lParam is not looked at, so the repeated notifications of a held arrow scroll
    // just as the first press does.
    if (m_pDownBtn && id == m_nDownBtnID) return OnDownBtnClick() > 0;
    if (m_pSlider && id == m_nSliderID) return OnScrollMove((INT)lParam) > 0;
    return 0;
    unguard;
}

void KtScrollWnd::ShowScrollBar(INT show) {
    KtWnd* parts[] = {m_pSlider, m_pUpBtn, m_pDownBtn};
    for (KtWnd* part : parts) {
        if (!part) continue;
        if (show) part->ShowWindow();
        else part->HideWindow();
    }
    // Kept for ShowWindow, which applies a hidden bar again.
    m_bShowScrollBar = show;
}

void KtScrollWnd::SetMaxHeight(INT maxHeight) {
    guard(KtScrollWnd::SetMaxHeight);
    const INT h = appTrunc(m_rect.height);
    if (maxHeight <= h) {
        m_nMinOffset = 0;
        if (m_pSlider) m_pSlider->SetRange(0, h);
    } else {
        // The lowest offset is the window height less the content height: 200 - 500 gives -300.
        // Content that fits gets 0 and cannot scroll.
        m_nMinOffset = appTrunc(m_rect.height - (FLOAT)maxHeight);
        if (m_pSlider) m_pSlider->SetRange(maxHeight, h);
    }
    unguard;
}

void KtScrollWnd::SetMaxHeight2(INT maxHeight) {
    guard(KtScrollWnd::SetMaxHeight2);
    const INT h = appTrunc(m_rect.height);
    // A thumb ending in the last 30 units sends the content back to the top, and the new range is
    // not set. At a height of 200, a thumb at 100 with length 80 ends at 180, past 170, and
    // resets.
    if (m_pSlider && m_pSlider->GetThumbOffset() + m_pSlider->GetThumbLength() > h - 30) {
        OnScrollMove(0);
        m_nMinOffset = 0;
        m_pSlider->SetPosition(0);
        return;
    }
    m_nMinOffset = maxHeight <= h ? 0 : appTrunc(m_rect.height - (FLOAT)maxHeight);
    if (m_pSlider) m_pSlider->SetRange(maxHeight, h);
    unguard;
}

// Tells whether SetMaxHeight2 with this height would leave everything as it is. It repeats that
// method's two branches, so a change to one must be made in both.
UBOOL KtScrollWnd::IsMaxHeight2Set(INT maxHeight) const {
    const INT h = appTrunc(m_rect.height);
    // The thumb ends low: SetMaxHeight2 goes back to the top, which changes nothing only there.
    if (m_pSlider && m_pSlider->GetThumbOffset() + m_pSlider->GetThumbLength() > h - 30)
        return m_nScrollOffset == 0 && m_nLastChange == 0 && m_nMinOffset == 0 && m_pSlider->GetCurrentPos() == 0 &&
               m_pSlider->GetThumbOffset() == 0 && (!m_bScrollArea || m_nArrangedPos == 0);
    const INT minOffset = maxHeight <= h ? 0 : appTrunc(m_rect.height - (FLOAT)maxHeight);
    return m_nMinOffset == minOffset && (!m_pSlider || m_pSlider->IsRangeSet(maxHeight, h));
}

void KtScrollWnd::SetScrollPosition(INT position) {
    if (!m_pSlider) return;
    m_pSlider->SetPosition(position);
    // Sent as if the thumb had been dragged, so the content follows through OnScrollMove.
    m_pSlider->SendEventMessage(position);
}

void KtScrollWnd::SetScrollButtonTime(INT time) {
    if (!m_pUpBtn || !m_pDownBtn) return;
    m_pUpBtn->SetAutoHitTime(time);
    m_pDownBtn->SetAutoHitTime(time);
}

void KtScrollWnd::RearrangeChildWnd() {
    guard(KtScrollWnd::RearrangeChildWnd);
    if (!m_bScrollArea || !m_pSlider) return;
    const INT position = m_pSlider->GetCurrentPos();
    // With the children arranged for 40 and the slider now at 60, delta is -20 and they move up by
    // 20. Storing the position at once keeps a second call from moving them again.
    const INT delta = m_nArrangedPos - position;
    m_nArrangedPos = position;
    if (delta == 0) return;
    TArray<KtWnd*> children;
    GetChildren(children);
    for (KtWnd* child : children) {
        // The list is a snapshot, and moving one child may destroy another.
        if (!UObject::IsValidObject(child)) continue;
        // The bar's own parts are children too, but must stay in place.
        if (child == m_pSlider || child == m_pUpBtn || child == m_pDownBtn) continue;
        child->MoveWindow(0, delta, 0.0f);
    }
    unguard;
}

INT KtScrollWnd::OnUpBtnClick() {
    // At -10 with a line step of 16 the sum is 6, which is limited to 0. Already at the top, the
    // offset is kept and the slider left alone.
    if (m_nScrollOffset < 0) ScrollTo(LimitOffset(m_nScrollOffset + m_nLineStep), 1);
    else ScrollTo(m_nScrollOffset, 0);
    return 1;
}

INT KtScrollWnd::OnDownBtnClick() {
    if (m_nScrollOffset > m_nMinOffset) ScrollTo(LimitOffset(m_nScrollOffset - m_nLineStep), 1);
    else ScrollTo(m_nScrollOffset, 0);
    return 1;
}

INT KtScrollWnd::OnScrollMove(INT position) {
    const INT step = SafeLineStep();
    // The slider's position rounded up to whole line steps, computed wide so that no position
    // overflows.
    const SQWORD steps = ((SQWORD)step + position - 1) / step;
    // With a line step of 16, position 20 gives 2 steps and an offset of -32. The result is then
    // held between m_nMinOffset and 0, so the bottom can be reached even when it is no multiple of
    // the step.
    const SQWORD wanted = -(steps * step);
    ScrollTo(wanted > 0 ? 0 : (wanted < m_nMinOffset ? m_nMinOffset : (INT)wanted), 0);
    return 1;
}

INT KtScrollWnd::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    guard(KtScrollWnd::OnKeyDown);
    INT offset = m_nScrollOffset;
    INT handled = 1;
    switch ((INT)wParam) {
    case VK_PRIOR:
        if (offset < 0) offset = LimitOffset(offset + m_nPageStep);
        break;
    case VK_NEXT:
        if (offset > m_nMinOffset) offset = LimitOffset(offset - m_nPageStep);
        break;
    case VK_UP:
        if (offset < 0) offset = LimitOffset(offset + m_nLineStep);
        break;
    case VK_DOWN:
        if (offset > m_nMinOffset) offset = LimitOffset(offset - m_nLineStep);
        break;
    default: handled = 0; break;
    }
    // Runs for unhandled keys as well, with the offset unchanged; the slider is moved only when
    // the offset differs.
    ScrollTo(offset, offset != m_nScrollOffset);
    const INT base = KtWnd::OnKeyDown(wParam, lParam);
    // The base class sees every key, and the key counts as handled if either side took it.
    return base || handled ? 1 : 0;
    unguard;
}

INT KtScrollWnd::OnMouseWheel(WPARAM wParam, LPARAM) {
    guard(KtScrollWnd::OnMouseWheel);
    // A turn that cannot move still lays the children out again at the same offset.
    const KtTreeScroll step = KtTreeScroll::Wheel(m_nScrollOffset, m_nMinOffset, m_nLineStep, wParam);
    ScrollTo(step.offset, step.moved);
    return 1;
    unguard;
}

INT KtScrollWnd::OnPaint(KtGDevice* device) {
    guard(KtScrollWnd::OnPaint);
    if (!m_bScrollArea) return KtWnd::OnPaint(device);
    if (!device) return 0;
    device->SetBaseClip(m_rect, 0);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    // The first paint arranges the children once, to take in a slider position set earlier.
    if (!m_bArranged) {
        m_bArranged = 1;
        RearrangeChildWnd();
    }
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void KtScrollWnd::ShowWindow() {
    guard(KtScrollWnd::ShowWindow);
    KtWnd::ShowWindow();
    // Applied after the base call, so that a bar switched off by ShowScrollBar stays hidden when
    // the window is shown.
    if (!m_bShowScrollBar) ShowScrollBar(0);
    unguard;
}
