// A window's tooltip painter: the nine pieces of the tooltip frame and the window's tooltip
// record. It draws its own record or any other (list rows, tree nodes, items) in a box beside
// a point, kept on the screen.
#pragma once

#include "TooltipInfo.h"

class KtGDevice;
class UTexture;

class KWINDOW_API KtTooltip {
public:
    // The frame pieces in order: top-left corner, top edge, top-right corner, left edge,
    // centre, right edge, bottom-left corner, bottom edge, bottom-right corner.
    enum : INT { PieceCount = 9, CornerSize = 8, Padding = 5 };

    KtTooltip();
    ~KtTooltip();
    KtTooltip(const KtTooltip&) = delete;
    KtTooltip& operator=(const KtTooltip&) = delete;
    // Every window makes one when it is created and frees it when it is destroyed: painters come
    // from a pool of their own, so a page of links made and dropped does not go to the heap for
    // each of its windows.
    static void* operator new(size_t size);
    static void operator delete(void* painter, size_t size) noexcept;

    TooltipInfo& GetTooltipInfo() { return m_Info; }
    UTexture* GetPiece(INT index) const { return index >= 0 && index < PieceCount ? m_pPieces[index] : nullptr; }

    // The caller has set the device origin to rect's position; (dx, dy) is the point, relative
    // to rect, at which the tooltip belongs. The whole list goes above the point (below it,
    // clear of the cursor, when that leaves the screen).
    void DrawTooltip(KtGDevice* device, const TooltipInfo& info, INT dx, INT dy, KtRect rect);
    // The short form: the items before the record's line count, above the point or at it.
    void DrawSimpleTooltip(KtGDevice* device, const TooltipInfo& info, INT dx, INT dy, KtRect rect);

private:
    // Box x and y relative to the origin for a box of that size at the point.
    static INT PlaceX(INT dx, INT boxWidth, const KtRect& rect, const KtRect& screen);
    void DrawFrame(KtGDevice* device, INT x, INT y, INT width, INT height);
    // Places a box of that size beside the point (above it; belowY under it when there is no
    // room above), then draws the clip, the frame and the items.
    void DrawBox(KtGDevice* device, const TooltipInfo& info, INT boxW, INT boxH, INT dx, INT dy, const KtRect& rect,
                 INT belowY, INT maximumWidth, INT lineCount);
    static KtRect ScreenRect();

    UTexture* m_pPieces[PieceCount] = {};
    TooltipInfo m_Info;
};
