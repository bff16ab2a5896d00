// The tree control natives by window name (the tree has no handle class of its own).
#pragma once

#include "UUIAPI_WINDOW.h"

#define KW_TREECTRL_NATIVES(X, ...)                                                                                                                                                \
    X(InsertNode, __VA_ARGS__) X(InsertNodeItem, __VA_ARGS__) X(SetNodeItemText, __VA_ARGS__) X(SetExpandedNode, __VA_ARGS__) X(IsNodeNameExist, __VA_ARGS__)                      \
        X(IsExpandedNode, __VA_ARGS__) X(GetChildNode, __VA_ARGS__) X(GetExpandedNode, __VA_ARGS__) X(GetParentNode, __VA_ARGS__) X(DeleteNode, __VA_ARGS__) X(Clear, __VA_ARGS__) \
            X(ShowScrollBar, __VA_ARGS__)

class KWINDOW_API UUIAPI_TREECTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_TREECTRL, UUIAPI_WINDOW, 0, KWindow)
public:
    KW_TREECTRL_NATIVES(KW_DECLARE_NATIVE)
};
