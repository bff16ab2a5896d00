// A place for an engine 3D view inside a window (KtViewport), and the plain window that paints
// nothing of its own (KtViewportWnd), so that the scene drawn under it shows through.
#pragma once

#include "KtWnd.h"

class KtGDevice;

// Where in a window the engine draws the 3D view of a scene handle.
class KWINDOW_API KtViewport {
public:
    KtViewport() = default;
    void SetViewport(PTRINT handle, INT x, INT y, INT width, INT height);
    // The engine's 3D view for the handle at (x, y), window-relative, with the truncated size.
    void DrawViewport(KtGDevice* device) const;

    PTRINT GetHandle() const { return m_Handle; }
    INT GetX() const { return m_nX; }
    INT GetY() const { return m_nY; }
    FLOAT GetWidth() const { return m_fWidth; }
    FLOAT GetHeight() const { return m_fHeight; }

private:
    INT m_nX = 0;
    INT m_nY = 0;
    FLOAT m_fWidth = 0.f;
    FLOAT m_fHeight = 0.f;
    PTRINT m_Handle = 0;
};

class KWINDOW_API KtViewportWnd : public KtWnd {
    DECLARE_CLASS(KtViewportWnd, KtWnd, 0, KWindow)
public:
    INT OnCreate() override { return KtWnd::OnCreate(); }
    INT OnDestroy() override { return KtWnd::OnDestroy(); }
    // Draws nothing; answers 1.
    INT OnPaint(KtGDevice*) override { return 1; }
};
