// A window whose content is taller than the window and scrolls vertically: a scroll offset in
// pixels (0 at the top, negative when scrolled down), a scroll bar on the right edge made of an
// up button, a down button and a slider bar between them, scrolling by arrow clicks, keys, the
// wheel and thumb drags, and in scroll-area mode the moving and clipping of its child windows.
// Item grids, trees and the HTML viewer derive from it and scroll by rows through the three
// scroll operations.
#pragma once

#include "KtWnd.h"

class KtPushButton;
class KtSliderBar;

class KWINDOW_API KtScrollWnd : public KtWnd {
    DECLARE_CLASS(KtScrollWnd, KtWnd, 0, KWindow)
public:
    enum : INT { DefaultBarSize = 15 };

    KtScrollWnd();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void SetWindowSize(FLOAT width, FLOAT height) override;
    void ShowWindow() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnKeyDown(WPARAM wParam, LPARAM lParam) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    // The scroll steps of the arrow buttons and the thumb; subclasses scroll by rows instead.
    virtual INT OnUpBtnClick();
    virtual INT OnDownBtnClick();
    virtual INT OnScrollMove(INT position);

    // Shows (non-zero) or hides the slider and both arrow buttons, and keeps the choice.
    void ShowScrollBar(INT show);
    // The scrollable height: the slider's range runs from the window's height to it.
    void SetMaxHeight(INT maxHeight);
    // As SetMaxHeight, but a thumb that ends low in the bar goes back to the top instead.
    void SetMaxHeight2(INT maxHeight);
    // Whether SetMaxHeight2 with the height would change nothing (a paint that calls it with a
    // height another window's paint sets can then be replayed without the call).
    UBOOL IsMaxHeight2Set(INT maxHeight) const;
    // Scroll-area mode: the window moves and clips its own child windows.
    void SetBaseClip(INT on) { m_bScrollArea = on, NotePaintChange(); }
    // Moves the slider there and scrolls as if the thumb had been dragged there.
    void SetScrollPosition(INT position);
    // The repeat interval of both held arrow buttons.
    void SetScrollButtonTime(INT time);
    // In scroll-area mode, moves the children (but the bar's three) by the slider's change
    // since the last call.
    void RearrangeChildWnd();

    INT GetScrollOffset() const { return m_nScrollOffset; }
    INT GetLastChange() const { return m_nLastChange; }
    INT GetMinOffset() const { return m_nMinOffset; }
    INT GetLineStep() const { return m_nLineStep; }
    INT GetPageStep() const { return m_nPageStep; }
    // The line step stays at least 1 (the thumb rounds to whole steps).
    void SetLineStep(INT step) { m_nLineStep = step < 1 ? 1 : step; }
    void SetPageStep(INT step) { m_nPageStep = step; }
    // The width of the bar and the height of its arrow buttons (15 unless an owner sets another
    // before the window is created); the slider fills the height between the buttons.
    void SetScrollBarSize(INT size) { m_nBarSize = size < 1 ? 1 : size; }
    INT GetScrollBarSize() const { return m_nBarSize; }
    // The horizontal scroll offset: owners that scroll sideways keep it; this window never does.
    INT GetScrollOffsetX() const { return m_nScrollOffsetX; }
    void SetScrollOffsetX(INT offset) { m_nScrollOffsetX = offset; }
    INT IsScrollArea() const { return m_bScrollArea; }
    INT IsScrollBarShown() const { return m_bShowScrollBar; }
    KtPushButton* GetUpButton() const { return m_pUpBtn; }
    KtPushButton* GetDownButton() const { return m_pDownBtn; }
    KtSliderBar* GetSlider() const { return m_pSlider; }
    INT GetUpButtonID() const { return m_nUpBtnID; }
    INT GetDownButtonID() const { return m_nDownBtnID; }
    INT GetSliderID() const { return m_nSliderID; }

protected:
    // The offset limited to minimum .. 0.
    INT LimitOffset(INT offset) const;
    // Moves to the new offset: the slider follows when moveSlider is set, the last change is
    // recorded and the children are rearranged.
    void ScrollTo(INT offset, INT moveSlider);
    // ScrollTo without the rearranging, for owners that move a child window themselves (the
    // trees); answers the change of the offset.
    INT SetScrollOffsetTo(INT offset, INT moveSlider);
    // The line step for a division: never below 1.
    INT SafeLineStep() const { return m_nLineStep < 1 ? 1 : m_nLineStep; }
    // Makes one bar part at (x, y) of the window, with the next control id, and registers it.
    // Gives the part its id, place and size and registers it; null when the tree refused it
    // (then deleted).
    KtWnd* PlaceBarPart(KtWnd* part, INT x, INT y, FLOAT w, FLOAT h);
    // Moves the three parts to the right edge of a window of that size.
    void PlaceBar(INT w, INT h);

    INT m_nScrollOffset = 0;
    INT m_nLastChange = 0;
    INT m_nPageStep = 100;
    INT m_nLineStep = 15;
    INT m_nMinOffset = 0;
    INT m_bShowScrollBar = 1;
    KtPushButton* m_pUpBtn = nullptr;
    KtPushButton* m_pDownBtn = nullptr;
    INT m_nUpBtnID = 0, m_nDownBtnID = 0;
    KtSliderBar* m_pSlider = nullptr;
    INT m_nSliderID = 0;
    INT m_bScrollArea = 0;
    INT m_nArrangedPos = 0;
    INT m_bArranged = 0;
    INT m_nBarSize = DefaultBarSize;
    INT m_nScrollOffsetX = 0;
};
