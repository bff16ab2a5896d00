// Turns the recording canvas's operations of a frame into pixels, in their order:
//   Tile, TileUV        a texel region of a texture stretched into a rectangle, with the alpha
//   TileRect            the whole texture: stretched, or repeated at its own size for mode 2
//   TileColor           a texel region tinted with an ARGB colour
//   FillRect            a rectangle of an ARGB colour
//   Line                a one-pixel line of an ARGB colour
//   Text                glyphs of the canvas font slot's glyph font (the module's font objects,
//                       as the engine draws with them; the default font for an empty slot) in
//                       the text colour, lines header value A apart; a line feed starts the next
//                       line, a width above 0 breaks lines that would pass it; the characters
//                       of a colour range are drawn in the range's colour
//   Digit               digit cells of the digit texture ('0' at u 0, '1' at u = cell width, ...)
//   Viewport            the rectangle of a rendered scene, in a plain scene colour
//   3DCoordText, Chatting  a text at a world position, over its projected point
//   Clip                limits every later operation to its rectangle (and the image)
// A missing texture's placeholder (FMissingTextures, while the host draws placeholders) is drawn
// by Tile, TileUV, TileRect and TileColor as a magenta and black checker of 8-pixel cells with a
// one-pixel white frame, over the whole rectangle asked for.
// Texels are picked nearest to the pixel centre and wrap around the texture; textures are found
// by the path name that the canvas recorded. Texts at world positions (3D texts, chat balloons)
// are drawn centred over the point that the projection gives, and nothing without one; text
// animation draws nothing.
#pragma once

#include "HostImage.h"

class UCanvas;
class UQxFont;
class UTexture;
struct FCanvasCall;
class FCanvasCallList;

class FCanvasRasterizer {
public:
    // The colour of a rendered scene's rectangle.
    static constexpr uint32_t SceneColor = 0xFF283848;
    // A radar target's dot.
    static constexpr uint32_t RadarTargetColor = 0xFFFFE070;
    // The largest glyph drawn, in pixels each way (the largest texture's side).
    static constexpr int MaxGlyphSize = 8192;
    // A texture whose texels are known (the PNG textures), or null.
    static UTexture* Drawable(UTexture* texture);

    // Text is drawn with the fonts in the slots of this canvas at the time of drawing, and with
    // the default font where a slot is empty.
    void SetCanvasFonts(const UCanvas* canvas) { m_canvas = canvas; }
    void SetDefaultFont(UQxFont* font) { m_default = font; }
    UQxFont* FontOf(int slot) const;

    // Where a world point appears on the screen, for the texts drawn at world positions (names
    // and balloons over characters); without one (the start) they draw nothing.
    typedef bool (*FProjection)(float x, float y, float z, int width, int height, int& sx, int& sy);
    void SetProjection(FProjection projection) { m_project = projection; }

    void Draw(const FCanvasCallList& calls, FHostImage& image);

    // The characters of a digit texture's cells, left to right: the digits, then the signs that
    // the module draws with them (a fraction's slash, a percentage, a count above the limit).
    static constexpr const char16_t* DigitCells = u"0123456789/.%+-";

private:
    struct FClip {
        int X0, Y0, X1, Y1;  // X1, Y1 exclusive
    };
    void Region(FHostImage& img, int x, int y, int w, int h, UTexture* t, double u, double v, double ul, double vl,
                uint32_t modulate);
    void Fill(FHostImage& img, int x, int y, int w, int h, uint32_t argb);
    void Placeholder(FHostImage& img, int x, int y, int w, int h, unsigned alpha);
    void Line(FHostImage& img, int x1, int y1, int x2, int y2, uint32_t argb);
    void Text(FHostImage& img, const FCanvasCall& c);
    // A text at a world position, centred over the projected point; a balloon on a dark box.
    void WorldText(FHostImage& img, const FCanvasCall& c, bool balloon);
    // A digit texture holds one cell per character of DigitCells, in that order; any other
    // character takes its cell's width and draws nothing.
    void Digits(FHostImage& img, const FCanvasCall& c, UTexture* t);
    void Plot(FHostImage& img, int x, int y, uint32_t argb);

    const UCanvas* m_canvas = nullptr;
    UQxFont* m_default = nullptr;
    FProjection m_project = nullptr;
    FClip m_clip{0, 0, 0, 0};
};
