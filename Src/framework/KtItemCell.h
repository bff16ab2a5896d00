// One cell of a list row, a tooltip or a draw panel that shows a text or a texture: the text with
// its colour, and the texture with the size it is drawn at and the texel region (from 0, 0) it is
// drawn from. The list control's cells and the draw items keep their text and texture here and
// draw them through it; rows that keep only an icon draw it whole through DrawIcon.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "KtTextMeasure.h"

class KtGDevice;
class UTexture;

class KWINDOW_API KtItemCell {
public:
    explicit KtItemCell(DWORD color) : m_dwColor(color) {}

    // Sets the text; its size is measured again at the next DrawText.
    void SetText(const FString& text) {
        m_strText = text;
        m_Measure.Invalidate();
    }
    // Sets the texture and the size it is drawn at, drawn whole (texel region = the size).
    void SetTexture(UTexture* texture, INT width, INT height) {
        m_pTexture = texture;
        m_nWidth = m_nTexelWidth = width;
        m_nHeight = m_nTexelHeight = height;
    }
    // The texture at (x, y) in the cell's size, from the texel region (0, 0, texel width, texel
    // height); nothing without a texture.
    void DrawTexture(KtGDevice* device, INT x, INT y) const;
    // The text at (x, y) in the cell's colour, on one line, measured once while the text and
    // the fonts stay as they are.
    void DrawText(KtGDevice* device, INT x, INT y);
    // A texture drawn whole at (x, y), width x height (its texel region the same size); nothing
    // for a null texture.
    static void DrawIcon(KtGDevice* device, UTexture* texture, INT x, INT y, INT width, INT height);

    FString m_strText;
    DWORD m_dwColor;
    UTexture* m_pTexture = nullptr;
    // The size on screen and the texel region drawn.
    INT m_nWidth = 0;
    INT m_nHeight = 0;
    INT m_nTexelWidth = 0;
    INT m_nTexelHeight = 0;

private:
    KtTextMeasure m_Measure;
};
