/*
 * Holds one text size under a key of canvas, buffer address, length, font slot and two generation
 * counters; Draw goes through Get, so drawing and asking share it.
 */
#include "KtTextMeasure.h"

#include "KtGDevice.h"
#include "UCanvas.h"

const KtSize& KtTextMeasure::Get(KtGDevice* device, const TCHAR* text, INT length, INT font) {
    UCanvas* canvas = device->GetCanvas();
    // The buffer is compared by address, so text rewritten in place at the same length needs
    // Invalidate.
    if (!canvas || canvas != m_pCanvas || text != m_pText || length != m_nLength || font != m_nFont ||
        canvas->GetFontGeneration() != m_nFontGeneration || UObject::GetLifeGeneration() != m_nLifeGeneration) {
        m_Size = KtSize();
        device->MeasureLine(m_Size, text, font);
        m_pCanvas = canvas;
        m_pText = text;
        m_nLength = length;
        m_nFont = font;
        // Without a canvas each call measures again, so this 0 is never compared.
        m_nFontGeneration = canvas ? canvas->GetFontGeneration() : 0;
        m_nLifeGeneration = UObject::GetLifeGeneration();
    }
    return m_Size;
}

INT KtTextMeasure::Draw(KtGDevice* device, INT x, INT y, DWORD color, const TCHAR* text, INT length, INT font) {
    if (!device->GetCanvas() || !text) return 0;
    return device->DrawMeasuredText(x, y, color, text, Get(device, text, length, font), font);
}
