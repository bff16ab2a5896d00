// The tree control natives by window name (the tree has no handle class of its own).
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_TREECTRL_NATIVES(X)                                                                           \
    X(InsertNode) X(InsertNodeItem) X(SetNodeItemText) X(SetExpandedNode) X(IsNodeNameExist)            \
        X(IsExpandedNode) X(GetChildNode) X(GetExpandedNode) X(GetParentNode) X(DeleteNode) X(Clear)     \
            X(ShowScrollBar)

class KWINDOW_API UUIAPI_TREECTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_TREECTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_TREECTRL_NATIVES(KW_DECLARE_NATIVE)
};
