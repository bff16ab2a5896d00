// The script-side handle of a window: scripts reach a window or control through it.
#pragma once

#include "UUIEventManager.h"

class KtWnd;

class KWINDOW_API UWindowHandle : public UUIEventManager {
    DECLARE_CLASS(UWindowHandle, UUIEventManager, 0, KWindow)
public:
    void SetTargetWnd(KtWnd* window) { m_pTargetWnd = window; }
    KtWnd* GetTargetWnd() const { return m_pTargetWnd; }

private:
    KtWnd* m_pTargetWnd = nullptr;
};
