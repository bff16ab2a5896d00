// The size of a text on one line, as the drawing device measures it for a plain draw (no width,
// no wrap) in a font slot, kept with the text so that a paint does not measure it again. It is
// taken again when the owner says its text changed (Invalidate), for another text buffer or
// length, on another canvas, when a font slot of the canvas changes, or when an object died
// since (a font among them).
#pragma once

#include "Core.h"
#include "KWindowApi.h"
#include "KtSize.h"

class KtGDevice;
class UCanvas;

class KWINDOW_API KtTextMeasure {
public:
    void Invalidate() { m_pCanvas = nullptr; }
    // The text's size on the device's canvas in the font slot: the kept one while it holds, else
    // measured now and kept.
    // length is the text's (its owner keeps it).
    const KtSize& Get(KtGDevice* device, const TCHAR* text, INT length, INT font = 0);
    // Draws the text at (x, y) in the colour on one line, as KtGDevice::DrawTextW draws it
    // without a width, measured through Get.
    INT Draw(KtGDevice* device, INT x, INT y, DWORD color, const TCHAR* text, INT length, INT font = 0);

private:
    UCanvas* m_pCanvas = nullptr;
    const TCHAR* m_pText = nullptr;
    INT m_nLength = 0;
    INT m_nFont = 0;
    QWORD m_nFontGeneration = 0;
    QWORD m_nLifeGeneration = 0;
    KtSize m_Size;
};
