// A tree (KtTree) in a scroll window: scrolling moves the tree window up and down inside the
// control and keeps the tree's clip offset on the visible part.
#pragma once

#include "KtScrollTreeWnd.h"

class KtTree;
class KtWndPaintKey;

class KWINDOW_API KtTreeCtrl : public KtScrollTreeWnd {
    DECLARE_CLASS(KtTreeCtrl, KtScrollTreeWnd, 0, KWindow)
public:
    enum : INT { TreeID = 0xA00001 };

    KtTreeCtrl();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    // Empties the tree and scrolls back to the top.
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // The paint draws nothing but sets the scroll height from the tree's: keyed while that
    // would change nothing (0 otherwise, so that the paint runs).
    UBOOL AddPaintKey(KtWndPaintKey& key) const;

    KtTree* GetTree() const { return m_pTree; }

protected:
    void MoveTreeBy(INT delta) override;

    KtTree* m_pTree = nullptr;
};
