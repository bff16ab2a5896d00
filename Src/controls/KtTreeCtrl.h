// A tree (KtTree) in a scroll window: scrolling moves the tree window up and down inside the
// control and keeps the tree's clip offset on the visible part.
#pragma once

#include "KtScrollWnd.h"

class KtTree;

class KWINDOW_API KtTreeCtrl : public KtScrollWnd {
    DECLARE_CLASS(KtTreeCtrl, KtScrollWnd, 0, KWindow)
public:
    enum : INT { TreeID = 0xA00001 };

    KtTreeCtrl();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    // Empties the tree and scrolls back to the top.
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnMouseWheel(WPARAM wParam, LPARAM lParam) override;
    INT OnUpBtnClick() override;
    INT OnDownBtnClick() override;
    INT OnScrollMove(INT position) override;

    KtTree* GetTree() const { return m_pTree; }

protected:
    // Moves the tree by the change of the offset and keeps its clip offset in step.
    void ScrollTreeTo(INT offset, INT moveSlider);

    KtTree* m_pTree = nullptr;
};
