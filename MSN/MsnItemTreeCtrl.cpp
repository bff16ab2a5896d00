#include "MsnItemTreeCtrl.h"

#include "MsnItemTree.h"

IMPLEMENT_CLASS(MsnItemTreeCtrl)

INT MsnItemTreeCtrl::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtTreeCtrl::DispatchWndMsg(message, wParam, lParam);
}

// The scroll window's buttons and slider, then the control's own tree in place of the plain one.
INT MsnItemTreeCtrl::OnCreate() {
    guard(MsnItemTreeCtrl::OnCreate);
    KtScrollTreeWnd::OnCreate();
    MsnItemTree* tree = MakeTree();
    m_pTree = tree;
    if (!tree) return 1;
    tree->SetControlID(GetTreeID());
    tree->SetPosition(0, 0, 0, 0, 0, 0, 0);
    tree->SetWindowSize((FLOAT)appTrunc(m_rect.width - 16), (FLOAT)appTrunc(m_rect.height));
    if (!AttachChild(tree, KWS_VISIBLE | KWS_TOOLTIP)) m_pTree = nullptr;
    return 1;
    unguard;
}

INT MsnItemTreeCtrl::OnDestroy() {
    m_pTree = nullptr;
    return KtTreeCtrl::OnDestroy();
}

INT MsnItemTreeCtrl::OnLButtonDblClick(WPARAM wParam, LPARAM lParam) {
    if (KtWnd* parent = GetParentWnd()) parent->DispatchWndMsg(WM_LBUTTONDBLCLK, wParam, lParam);
    return 1;
}
