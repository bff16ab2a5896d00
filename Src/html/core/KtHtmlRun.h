// The positioned runs of a laid-out page: what the page draws, in drawing order, each with the
// origin that the frames around it have pushed. The viewer replays them on the drawing device
// (push the origin, draw, pop), so a page is walked once per layout and not every frame.
#pragma once

#include "KWindowApi.h"

#include <vector>

class UTexture;

struct KtHtmlColorRange {
    INT First = 0;  // index of the first character
    INT Last = 0;   // index of the last character, inclusive
    DWORD Color = 0;
};

struct KWINDOW_API KtHtmlRun {
    enum EKind : INT { RUN_Text, RUN_Image, RUN_Line, RUN_Fill };
    EKind Kind = RUN_Text;
    // The origin pushed by the frames that hold the run, relative to the page.
    INT OriginX = 0, OriginY = 0;
    // Text: position and wrap width (W). Image and fill: the rectangle. Line: from (X, Y) to
    // (X2, Y2).
    INT X = 0, Y = 0, W = 0, H = 0, X2 = 0, Y2 = 0;
    DWORD Color = 0;  // text base colour, line or fill colour
    INT Font = 0;
    INT IsLink = 0;
    DWORD LinkColor = 0;
    FString Text;
    std::vector<KtHtmlColorRange> Ranges;
    UTexture* Texture = nullptr;

    // One line that tells the run apart from every other, for tests and logs:
    // text (x,y)+(ox,oy) w=.. font=.. FFDCDCDC link=0/FF6699FF "text" [first-last:colour ...]
    FString Describe() const;
    // The four sides of the rectangle from (x1, y1) to (x2, y2) as lines: top, right, bottom,
    // left.
    static void AddBox(std::vector<KtHtmlRun>& runs, INT ox, INT oy, INT x1, INT y1, INT x2, INT y2, DWORD color);
};

typedef std::vector<KtHtmlRun> KtHtmlRunList;
