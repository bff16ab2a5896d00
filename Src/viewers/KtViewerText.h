// Text placement shared by the viewers' paints: a text centred in a cell, and the y at which a
// text of the default font sits centred in a 16-pixel row.
#pragma once

#include "KtGDevice.h"
#include "KtSize.h"

inline void KtViewerDrawCentered(KtGDevice* device, INT x, INT y, INT w, INT h, DWORD color, const TCHAR* text) {
    KtSize size;
    KtGDevice::GetTextSize(size, text);
    device->DrawTextW(x + (w - size.width) / 2, y + (h - size.height) / 2, color, text);
}

// A 16-pixel row at y: the text's top so that the height of "1" in the default font is centred.
inline INT KtViewerRowTextY(INT y) {
    KtSize size;
    KtGDevice::GetTextSize(size, u"1");
    return y + (16 - size.height) / 2;
}
