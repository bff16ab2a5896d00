// A scroll window that holds one tree window and scrolls it: the arrow buttons and the wheel step
// the scroll offset by the line step (KtTreeScroll), the thumb sets it exactly, and each change
// moves the tree window by the change and keeps the tree's clip offset on the visible part.
// The two tree controls derive from it and say only how their tree moves.
#pragma once

#include "KtScrollWnd.h"

class KWINDOW_API KtScrollTreeWnd : public KtScrollWnd {
    DECLARE_CLASS(KtScrollTreeWnd, KtScrollWnd, 0, KWindow)
public:
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    // The thumb's position exactly, not snapped to line steps.
    INT OnScrollMove(INT position) override;

protected:
    // Moves the tree by the change of the offset and keeps its clip offset in step.
    void ScrollTreeTo(INT offset, INT moveSlider);
    // Moves the tree window by delta and its clip offset against it (nothing without a tree).
    virtual void MoveTreeBy(INT delta) = 0;
};
