// What the messenger's two tree controls share: the creation of their own kind of tree (placed
// at the control's top-left corner, the control's width less the scroll bar and its full
// height) and the double click, which goes on to the control's parent window unchanged. The
// clearing, painting and scrolling are the tree control's, applied to that tree.
#pragma once

#include "KtTreeCtrl.h"

class MsnItemTree;

class KWINDOW_API MsnItemTreeCtrl : public KtTreeCtrl {
    DECLARE_CLASS(MsnItemTreeCtrl, KtTreeCtrl, 0, KWindow)
public:
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;

protected:
    // The control's tree, made by OnCreate; null when it could not be made.
    virtual MsnItemTree* MakeTree() { return nullptr; }
    // The control id of the tree.
    virtual INT GetTreeID() const { return 0; }
};
