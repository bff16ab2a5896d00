/*
 * Prints runs as text and makes the line runs of a rectangle. Frames and tables use the latter for
 * their borders.
 */
#include "KtHtmlRun.h"

// Positions and origin are printed apart, not summed. An image tells just whether it has a
// texture, and an unknown kind gives an empty string.
FString KtHtmlRun::Describe() const {
    switch (Kind) {
    case RUN_Text: {
        FString line = FString::Printf(u"text (%d,%d)+(%d,%d) w=%d font=%d %08X link=%d/%08X \"%s\"", X, Y, OriginX,
                                       OriginY, W, Font, Color, IsLink, LinkColor, *Text);
        for (const KtHtmlColorRange& r : Ranges) line += FString::Printf(u" [%d-%d:%08X]", r.First, r.Last, r.Color);
        return line;
    }
    case RUN_Image:
        return FString::Printf(u"image (%d,%d)+(%d,%d) %dx%d %s", X, Y, OriginX, OriginY, W, H,
                               Texture ? u"texture" : u"none");
    case RUN_Line:
        return FString::Printf(u"line (%d,%d)-(%d,%d)+(%d,%d) %08X", X, Y, X2, Y2, OriginX, OriginY, Color);
    case RUN_Fill:
        return FString::Printf(u"fill (%d,%d)+(%d,%d) %dx%d %08X", X, Y, OriginX, OriginY, W, H, Color);
    }
    return FString();
}

// Corners belong to the lines, and the origin is stored beside them, not added. From (0, 0) to (9,
// 5), the right side runs from (9, 0) to (9, 5).
void KtHtmlRun::AddBox(std::vector<KtHtmlRun>& runs, INT ox, INT oy, INT x1, INT y1, INT x2, INT y2, DWORD color) {
    const INT sides[4][4] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x1, y2, x2, y2}, {x1, y1, x1, y2}};
    for (const auto& s : sides) {
        KtHtmlRun line;
        line.Kind = RUN_Line;
        line.OriginX = ox, line.OriginY = oy;
        line.X = s[0], line.Y = s[1], line.X2 = s[2], line.Y2 = s[3];
        line.Color = color;
        runs.push_back(std::move(line));
    }
}
