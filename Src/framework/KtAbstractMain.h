// The window-manager root's abstract interface. Windows reach the root only through the
// root pointer of their own handle.
#pragma once

#include "KtObject.h"

class KtWnd;
struct KtWndHandle;

// All methods are pure virtual, so a concrete root must implement every one before it can be
// created.
class KWINDOW_API KtAbstractMain : public KtObject {
    DECLARE_CLASS(KtAbstractMain, KtObject, CLASS_Abstract, KWindow)
public:
    // Answers the handle that stands for the window from then on; the modal, captured and
    // stuckable calls below take such handles, not window pointers.
    virtual KtWndHandle* RegisterKWindow(KtWnd* window, DWORD style, KtWndHandle* parent) = 0;
    virtual void UnRegisterKWindow(KtWndHandle* handle) = 0;
    virtual KtWndHandle* FindKWindow(INT x, INT y) = 0;
    virtual void ClearFocus() = 0;
    virtual void AddModalWindow(KtWndHandle* handle) = 0;
    virtual void DeleteModalWindow(KtWndHandle* handle) = 0;
    virtual void AddCapturedWindow(KtWndHandle* handle) = 0;
    virtual void DeleteCapturedWindow(KtWndHandle* handle) = 0;
    virtual void AddStuckableWindow(KtWndHandle* handle) = 0;
    virtual void DeleteStuckableWindow(KtWndHandle* handle) = 0;
    virtual INT GetModalWindowCount() = 0;
    virtual UBOOL IsTopWindowAt(INT x, INT y, KtWndHandle* handle) = 0;
};
