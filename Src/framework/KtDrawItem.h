// One entry of a draw-item list: a text, a texture or a vertical gap, laid out in lines by
// KWndUtil::CalculateDrawItemListRect and drawn by KWndUtil::DrawItemList. Tooltip records and
// draw panels own their items. The text with its colour (white unless set) and the texture with
// its size and texel region are the item's cell.
#pragma once

#include "KtItemCell.h"

struct KWINDOW_API KtDrawItem : KtItemCell {
    enum : INT { KIND_Gap = 0, KIND_Text = 1, KIND_Texture = 2 };

    KtDrawItem() : KtItemCell(0xFFFFFFFF) {}

    INT m_nKind = KIND_Text;
    // Horizontal distance from the previous item on the line (from the line start for the
    // first item of a line), and the vertical offset within the line.
    INT m_nOffsetX = 0;
    INT m_nOffsetY = 0;
    // 1: the item starts a new line.
    INT m_bNewLine = 0;
    // Gap: extra vertical space.
    INT m_nGapHeight = 0;
    // Text: when 1 or more, the number of the system string shown instead of the text.
    INT m_nTextOption = 0;
    // Text: 1 keeps the text on one line.
    INT m_bNoWrap = 0;
    FString m_strTextureName;
    // A parameter text attached to the item (its key "Type" names a live condition and lets a
    // tooltip find the item).
    FString m_strParam;

    // A line break: an item with the new-line flag, or a gap.
    INT BreaksLine() const { return m_bNewLine || m_nKind == KIND_Gap; }
};
