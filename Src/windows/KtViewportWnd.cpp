/*
 * Keeps a scene handle with its rectangle and hands both to the device, cutting the float size to
 * whole pixels; a null device draws nothing.
 */
#include "KtViewportWnd.h"

#include "KtGDevice.h"

IMPLEMENT_CLASS(KtViewportWnd)

void KtViewport::SetViewport(PTRINT handle, INT x, INT y, INT width, INT height) {
    m_Handle = handle;
    m_nX = x;
    m_nY = y;
    m_fWidth = (FLOAT)width;
    m_fHeight = (FLOAT)height;
}

void KtViewport::DrawViewport(KtGDevice* device) const {
    if (device) device->DrawViewport(m_Handle, m_nX, m_nY, appTrunc(m_fWidth), appTrunc(m_fHeight));
}
