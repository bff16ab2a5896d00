/*
 * Turns a scroll position in the owner's unit into a thumb offset in pixels, and a drag of the
 * thumb back into a position. SetRange sizes the thumb and the track from the two counts, and
 * SetPosition has to follow it, as it places the thumb with that track length. A press on the
 * thumb stores where it was grabbed, mouse moves shift it from there and notify the owner, and the
 * release ends the drag.
 */
#include "KtSliderBar.h"

#include "KtGDevice.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtSliderBar)

KtSliderBar::KtSliderBar() {}

KtSliderBar::KtSliderBar(const FString& top, const FString& center, const FString& bottom)
    : m_pTopTexture(KtObject::LoadTexture(top, 1)), m_pCenterTexture(KtObject::LoadTexture(center, 1)),
      m_pBottomTexture(KtObject::LoadTexture(bottom, 1)) {}

// The thumb length of 0 makes PaintThumb draw nothing until the next SetRange. The total, the
// track length and the textures keep their values.
void KtSliderBar::Clear() {
    NotePaintChange();
    m_nThumbOffset = 0;
    m_nPosition = 0;
    m_nVisible = 0;
    m_nThumbLength = 0;
    m_nGrabOffset = 0;
    m_bDragging = 0;
}

INT KtSliderBar::SetRange(INT total, INT visible) {
    guard(KtSliderBar::SetRange);
    NotePaintChange();
    m_nTotal = total;
    m_nVisible = visible;
    const FLOAT height = m_rect.height;
    if (total <= visible) {
        m_nThumbLength = appTrunc(height);
        HideWindow();
    } else {
        // The thumb takes the visible share of the bar: height 200, total 1000 and visible 250
        // give a thumb of 50 and a track of 150. With total 10000 and visible 200 the share is
        // only 4, so the minimum of 15 applies and the track is 185.
        m_nThumbLength = appTrunc((FLOAT)visible * height / (FLOAT)total);
        KtWnd* parent = GetParentWnd();
        if (parent && parent->IsShowWindow(0) && !IsShowWindow(0)) ShowWindow();
    }
    if (m_nThumbLength < MinThumbLength) m_nThumbLength = MinThumbLength;
    m_nTrackLength = appTrunc(height - (FLOAT)m_nThumbLength);
    return m_nTrackLength;
    unguard;
}

// Repeats the arithmetic of SetRange without storing anything, so a change to the sizing there has
// to be made here too. A hidden bar with something to scroll still counts as set while its parent
// is hidden, since SetRange would not show it then.
UBOOL KtSliderBar::IsRangeSet(INT total, INT visible) const {
    if (m_nTotal != total || m_nVisible != visible) return 0;
    const FLOAT height = m_rect.height;
    const UBOOL shown = (m_dwStyle & KWS_VISIBLE) != 0;
    INT thumb = 0;
    if (total <= visible) {
        if (shown) return 0;
        thumb = appTrunc(height);
    } else {
        KtWnd* parent = GetParentWnd();
        if (parent && (parent->GetWindowStyle() & KWS_VISIBLE) && !shown) return 0;
        thumb = appTrunc((FLOAT)visible * height / (FLOAT)total);
    }
    if (thumb < MinThumbLength) thumb = MinThumbLength;
    return m_nThumbLength == thumb && m_nTrackLength == appTrunc(height - (FLOAT)thumb);
}

INT KtSliderBar::SetPosition(INT position) {
    NotePaintChange();
    const INT previous = m_nPosition;
    const INT range = m_nTotal - m_nVisible;
    // Owners pass positions within the range; one outside it is limited here, so that the
    // stored position always matches the thumb.
    m_nPosition = position < 0 || range <= 0 ? 0 : (position > range ? range : position);
    if (range <= 0) {
        m_nThumbOffset = 0;
        return previous;
    }
    // The product is taken in 64 bits because track length times position can exceed an INT. Track
    // 150, range 750 and position 300 put the thumb at 60.
    m_nThumbOffset = (INT)((SQWORD)m_nTrackLength * m_nPosition / range);
    return m_nThumbOffset;
}

INT KtSliderBar::BarY(LPARAM lParam) const { return (INT)(SWORD)HIWORD(lParam) - m_rect.position.y; }

INT KtSliderBar::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    guard(KtSliderBar::OnLButtonDown);
    KControl::OnLButtonDown(wParam, lParam);
    const INT y = BarY(lParam);
    if (m_nThumbOffset <= y && y <= m_nThumbOffset + m_nThumbLength) {
        // Remembering the grabbed point keeps the thumb from jumping to the mouse: a thumb at 60
        // pressed at 75 stores 15, and a move to 95 then puts it at 80.
        m_nGrabOffset = y - m_nThumbOffset;
        if (m_nTotal > m_nVisible) m_bDragging = 1;
    }
    return 1;
    unguard;
}

INT KtSliderBar::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    guard(KtSliderBar::OnLButtonUp);
    KControl::OnLButtonUp(wParam, lParam);
    m_bDragging = 0;
    m_nGrabOffset = 0;
    PassFocusToParent();
    return 1;
    unguard;
}

INT KtSliderBar::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    guard(KtSliderBar::OnMouseMove);
    if (!(wParam & MK_LBUTTON) || !m_bDragging) return 1;
    const INT y = BarY(lParam);
    const INT target = y - m_nGrabOffset;
    const INT delta = target - m_nThumbOffset;
    if (delta != 0) {
        // A thumb at an end stays there while the mouse is beyond the point that grabbed it.
        if (m_nThumbOffset < 1 && m_nGrabOffset > y) return 1;
        if (m_nThumbOffset >= m_nTrackLength && y > m_nThumbOffset + m_nGrabOffset) return 1;
    }
    INT moved = 0;
    NotePaintChange();
    if (delta > 0 && m_nThumbOffset < m_nTrackLength) {
        m_nThumbOffset = target > m_nTrackLength ? m_nTrackLength : target;
        moved = 1;
    } else if (delta < 0 && m_nThumbOffset >= 1) {
        m_nThumbOffset = target < 0 ? 0 : target;
        moved = 1;
    }
    // Truncation can map several offsets to one position: with range 10 and track 150, offsets 75
    // to 89 all give 5, so the owner can be told the same position repeatedly.
    if (moved) {
        // A bar too short for its thumb has no track: the thumb then stands for the top.
        m_nPosition = m_nTrackLength > 0
                          ? (INT)((SQWORD)(m_nTotal - m_nVisible) * m_nThumbOffset / m_nTrackLength)
                          : 0;
        SendEventMessage(m_nPosition);
    }
    return 1;
    unguard;
}

INT KtSliderBar::OnPaint(KtGDevice* device) {
    guard(KtSliderBar::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, appTrunc(m_rect.width), appTrunc(m_rect.height));
    PaintThumb(device);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void KtSliderBar::PaintThumb(KtGDevice* device) {
    if (m_nThumbLength > 0) {
        if (m_pTopTexture)
            device->DrawTexture(0, m_nThumbOffset, ThumbWidth, ThumbCapHeight, 0, 0, ThumbWidth, ThumbCapHeight,
                                m_pTopTexture, 255, 1);
        if (m_pBottomTexture)
            device->DrawTexture(0, m_nThumbOffset + m_nThumbLength - ThumbCapHeight, ThumbWidth, ThumbCapHeight, 0, 0,
                                ThumbWidth, ThumbCapHeight, m_pBottomTexture, 255, 1);
        // A thumb of 50 at offset 60 has its caps at 60 and 102, and the centre is stretched over
        // the 34 pixels between them.
        if (m_pCenterTexture)
            device->DrawTexture(0, m_nThumbOffset + ThumbCapHeight, ThumbWidth, m_nThumbLength - 2 * ThumbCapHeight, 0,
                                0, ThumbWidth, ThumbCapHeight, m_pCenterTexture, 255, 1);
    }
}
