// The message entry point that every window inherits, and the query slots that the root and
// the windows ask of each other.
#pragma once

#include "KtObject.h"

class KWINDOW_API KtCmdTarget : public KtObject {
    DECLARE_CLASS(KtCmdTarget, KtObject, 0, KWindow)
public:
    // Create (1), destroy (2) and timer (0x113) reach OnCreate, OnDestroy and OnTimer; each
    // answers 1 when its handler did. Everything else answers 0.
    virtual INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam);
    virtual INT IsEnable() { return 0; }
    virtual INT HitTest(INT x, INT y) { return 0; }
    virtual INT IsFocused() { return 0; }
    virtual void SetFocus() {}
    virtual void ReleaseFocus() {}
    virtual void SetWindowStyle(DWORD style) {}
    virtual DWORD GetWindowStyle() { return 0; }
    virtual INT IsTextInputWnd() { return 0; }
    virtual INT ReservedQuery() { return 0; }
    virtual INT IsEnglishIMEOnly() { return 0; }
    virtual INT OnTimer(INT timerId) { return 0; }
    virtual INT OnCreate() { return 0; }
    virtual INT OnDestroy() { return 0; }
    virtual INT OnLoad() { return 0; }
    virtual INT OnTick() { return 0; }
};
