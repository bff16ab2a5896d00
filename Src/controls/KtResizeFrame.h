// The grip at one edge of a resizable window (style 0x8000000): dragging it reports to the
// window, with the grip's control id, how far the edge should move; the window grows or shrinks
// by that amount within its range and places the grip again.
#pragma once

#include "KtFrameCtrl.h"

class KWINDOW_API KtResizeFrame : public KtFrameCtrl {
    DECLARE_CLASS(KtResizeFrame, KtFrameCtrl, 0, KWindow)
public:
    // The way the window grows.
    enum : INT { DIR_Left = 1, DIR_Right = 2, DIR_Up = 3, DIR_Down = 4 };

    KtResizeFrame();
    static KtResizeFrame* Make(INT direction, INT showGrip);

    INT OnPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    void ReleaseFocus() override;

    INT GetDirection() const { return m_nDirection; }
    INT IsResizing() const { return m_bResizing; }
    INT IsHover() const { return m_bHover; }

protected:
    KtPoint m_ptGripGrab;
    UTexture* m_pGripH = nullptr;
    UTexture* m_pGripV = nullptr;
    INT m_bPressed = 0;
    INT m_nDirection = 0;
    INT m_bResizing = 0;
    INT m_bHover = 0;
    INT m_bShowGrip = 0;
};
