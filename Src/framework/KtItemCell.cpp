/*
 * Draws a cell's content: textures go straight to the device, a null one being skipped, while text
 * goes through the cell's measure object, which SetText invalidates.
 */
#include "KtItemCell.h"

#include "KtGDevice.h"
#include "UMaterial.h"

void KtItemCell::DrawTexture(KtGDevice* device, INT x, INT y) const {
    if (m_pTexture)
        device->DrawTexture(x, y, m_nWidth, m_nHeight, 0, 0, m_nTexelWidth, m_nTexelHeight, m_pTexture, 255, 1);
}

void KtItemCell::DrawText(KtGDevice* device, INT x, INT y) {
    m_Measure.Draw(device, x, y, m_dwColor, *m_strText, m_strText.Len());
}

void KtItemCell::DrawIcon(KtGDevice* device, UTexture* texture, INT x, INT y, INT width, INT height) {
    if (texture) device->DrawTexture(x, y, width, height, 0, 0, width, height, texture, 255, 1);
}
