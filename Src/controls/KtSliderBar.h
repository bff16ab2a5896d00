// The vertical scroll thumb of every scrolling control. It knows nothing of what is scrolled:
// the owner gives it a total and a visible count in the owner's own unit (pixels, rows) and a
// position, and hears of a drag through the control notification 0x501 (control id, new
// position). The thumb is at least 15 pixels long; the track itself is not drawn.
#pragma once

#include "KControl.h"

class UTexture;

class KWINDOW_API KtSliderBar : public KControl {
    DECLARE_CLASS(KtSliderBar, KControl, 0, KWindow)
public:
    enum : INT { MinThumbLength = 15, ThumbWidth = 15, ThumbCapHeight = 8 };

    KtSliderBar();
    // The thumb's top, centre and bottom textures, each loaded with the black fallback.
    KtSliderBar(const FString& top, const FString& center, const FString& bottom);

    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;

    // Stores the counts, sizes the thumb (hiding the bar when everything is visible, showing it
    // again while its parent is shown when not) and answers the track length. The thumb offset
    // is left for the following SetPosition.
    INT SetRange(INT total, INT visible);
    // Whether SetRange(total, visible) would change nothing: the counts, the thumb and track
    // lengths and the bar's visibility already are what it would make them.
    UBOOL IsRangeSet(INT total, INT visible) const;
    // Stores the position, limited to 0 .. total - visible, and moves the thumb to it; answers
    // the thumb offset, or the previous position when there is nothing to scroll. Sends nothing.
    INT SetPosition(INT position);
    // The window's placement keeps its name beside the thumb's position.
    using KControl::SetPosition;
    INT GetCurrentPos() const { return m_nPosition; }

    INT GetThumbLength() const { return m_nThumbLength; }
    INT GetThumbOffset() const { return m_nThumbOffset; }
    INT GetTrackLength() const { return m_nTrackLength; }
    INT GetTotal() const { return m_nTotal; }
    INT GetVisible() const { return m_nVisible; }
    INT IsDragging() const { return m_bDragging; }
    UTexture* GetTopTexture() const { return m_pTopTexture; }
    UTexture* GetCenterTexture() const { return m_pCenterTexture; }
    UTexture* GetBottomTexture() const { return m_pBottomTexture; }

protected:
    // The thumb (top and bottom caps, the centre stretched between them), once the clip is set.
    void PaintThumb(KtGDevice* device);
    // The mouse's y (signed high word) relative to the bar's top.
    INT BarY(LPARAM lParam) const;

    INT m_nThumbLength = 0;
    INT m_nThumbOffset = 0;
    INT m_nGrabOffset = 0;
    INT m_nTotal = 0;
    INT m_nTrackLength = 0;
    INT m_nPosition = 0;
    INT m_nVisible = 0;
    INT m_bDragging = 0;
    UTexture* m_pTopTexture = nullptr;
    UTexture* m_pCenterTexture = nullptr;
    UTexture* m_pBottomTexture = nullptr;
};
