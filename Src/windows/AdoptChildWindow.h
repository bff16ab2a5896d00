// Places a made child window inside its parent and registers it there with the style: the
// child, or null (a child that cannot be registered is deleted again).
#pragma once

#include "KtWnd.h"

template <class T> T* AdoptChildWindow(KtWnd* parent, T* child, INT x, INT y, INT w, INT h, DWORD style) {
    if (!child) return nullptr;
    child->SetPosition(x, y, 0, 0, 0, 0, 0);
    child->SetWindowSize((FLOAT)w, (FLOAT)h);
    KtWndHandle* handle = parent->RegisterChildWindow(child, style);
    if (!handle) {
        delete child;
        return nullptr;
    }
    child->SetHandle(handle);
    return child;
}
