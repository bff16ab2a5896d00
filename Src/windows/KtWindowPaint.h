// The frame of a native window's paint: clipped to the window, the origin at its top-left corner
// while it lives, then the origin back at (0, 0) and the paint ended. Background draws a texture
// over the whole window from the texel region (0, 0, width, height), or stretched from a given
// region.
#pragma once

#include "KtGDevice.h"
#include "KtWnd.h"

class KtWindowPaint {
public:
    KtWindowPaint(const KtWnd& window, KtGDevice* device) : m_device(device), m_rect(window.GetRect()) {
        m_device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
        m_device->SetOrigin(m_rect.position.x, m_rect.position.y);
    }
    ~KtWindowPaint() {
        m_device->SetOrigin(0, 0);
        m_device->EndPaint();
    }
    KtWindowPaint(const KtWindowPaint&) = delete;
    KtWindowPaint& operator=(const KtWindowPaint&) = delete;

    INT Width() const { return appTrunc(m_rect.width); }
    INT Height() const { return appTrunc(m_rect.height); }
    void Background(UMaterial* texture) { Background(texture, Width(), Height()); }
    void Background(UMaterial* texture, INT ul, INT vl) {
        m_device->DrawTexture(0, 0, Width(), Height(), 0, 0, ul, vl, texture, 255, 1);
    }

private:
    KtGDevice* m_device;
    KtRect m_rect;
};
