/*
 * Replays a frame's recorded canvas calls, in order, as pixels blended into an image. Draw brings
 * the numbers of each call into range and passes it to the helper for its operation; textured
 * rectangles, digits and map marks meet in Region, while lines and glyphs go pixel by pixel
 * through Plot. The helpers share the clip rectangle, which Draw resets to the whole image and a
 * clip call replaces, so the order of calls decides what is cut off. Fonts and the projection must
 * be set before Draw, since texts that lack them are skipped.
 */
#include "CanvasRasterizer.h"

#include "FCanvasCall.h"
#include "FCanvasCallList.h"
#include "FMissingTextures.h"
#include "UCanvas.h"
#include "UMaterial.h"
#include "UQxFont.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The texture that a recorded operation drew with: found by its path name (the recorded
// pointer may be stale); a final-blend material stands for the texture it blends.
UTexture* FindTexture(const FCanvasCall& c)
{
    if (c.Material.IsEmpty()) return nullptr;
    UObject* o = UObject::StaticFindObject(nullptr, nullptr, *c.Material);
    if (UFinalBlend* blend = Cast<UFinalBlend>(o)) o = blend->Material;
    // Going through Drawable means that callers get either a texture with its full set of texels
    // or null.
    return FCanvasRasterizer::Drawable(Cast<UTexture>(o));
}

// Texel (x, y) of a texture as ARGB, wrapping around.
uint32_t Texel(const UTexture* t, long long tx, long long ty)
{
    // The remainder takes the sign of the dividend, so a negative one is moved up by a full side:
    // for a width of 64, x = -1 gives -1 and then 63. Both sides must be above zero, which
    // Drawable checks.
    int x = (int)(tx % t->USize), y = (int)(ty % t->VSize);
    if (x < 0) x += t->USize;
    if (y < 0) y += t->VSize;
    const BYTE* p = &t->Pixels((y * t->USize + x) * 4);  // blue, green, red, alpha
    return (uint32_t)p[3] << 24 | (uint32_t)p[2] << 16 | (uint32_t)p[1] << 8 | p[0];
}

// Each channel of a multiplied by that of b.
uint32_t Modulate(uint32_t a, uint32_t b)
{
    uint32_t out = 0;
    // Adding 127 rounds to nearest, so a channel times 255 stays as it was: (128 * 255 + 127) /
    // 255 = 128. A white tint therefore leaves the texel's colours alone.
    for (int s = 0; s < 32; s += 8) out |= (((a >> s & 0xFF) * (b >> s & 0xFF) + 127) / 255) << s;
    return out;
}

// Only the low eight bits of alpha count, so 256 would turn into 0; callers clamp first where the
// value may be out of range.
uint32_t WithAlpha(uint32_t rgb, unsigned alpha) { return (rgb & 0x00FFFFFF) | (uint32_t)(alpha & 0xFF) << 24; }

// A recorded operation with its positions, sizes and texel region in the coordinate range, so
// that the arithmetic on them stays defined whatever the module asked for.
FCanvasCall InRange(const FCanvasCall& raw)
{
    // Works on a copy, so the recorded call keeps the values that the module asked for.
    FCanvasCall c = raw;
    c.X = appClampCoord((SQWORD)c.X);
    c.Y = appClampCoord((SQWORD)c.Y);
    c.W = appClampCoord((SQWORD)c.W);
    c.H = appClampCoord((SQWORD)c.H);
    c.U = appClampCoordFloat(c.U);
    c.V = appClampCoordFloat(c.V);
    c.UL = appClampCoordFloat(c.UL);
    c.VL = appClampCoordFloat(c.VL);
    c.Params.Width = appClampCoord((SQWORD)c.Params.Width);
    return c;
}

} // namespace

UQxFont* FCanvasRasterizer::FontOf(int slot) const
{
    UQxFont* font = m_canvas ? m_canvas->GetFont(slot) : nullptr;
    // The default font may itself be unset, so callers must still check for null.
    return font ? font : m_default;
}

UTexture* FCanvasRasterizer::Drawable(UTexture* t)
{
    // The sides are tested before the byte count, which must be exactly four per texel: 64 by 32
    // needs 8192. Texel relies on this to stay inside the array.
    return t && t->USize > 0 && t->VSize > 0 && t->Pixels.Num() == t->USize * t->VSize * 4 ? t : nullptr;
}

void FCanvasRasterizer::Plot(FHostImage& img, int x, int y, uint32_t argb)
{
    if (x < m_clip.X0 || y < m_clip.Y0 || x >= m_clip.X1 || y >= m_clip.Y1) return;
    img.Blend(x, y, argb);
}

void FCanvasRasterizer::Fill(FHostImage& img, int x, int y, int w, int h, uint32_t argb)
{
    const int x0 = std::max(x, m_clip.X0), y0 = std::max(y, m_clip.Y0);
    // The sum is taken in 64 bits and cut to the clip before it becomes an int again. With x = -5,
    // w = 20 and a clip from 0 to 100, columns 0 to 14 are filled; a zero or negative size fills
    // nothing.
    const int x1 = (int)std::min<long long>((long long)x + w, m_clip.X1);
    const int y1 = (int)std::min<long long>((long long)y + h, m_clip.Y1);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) img.Blend(px, py, argb);
}

void FCanvasRasterizer::Region(FHostImage& img, int x, int y, int w, int h, UTexture* t, double u, double v,
                               double ul, double vl, uint32_t modulate)
{
    // The size check also protects the divisions by w and h below.
    if (!t || w <= 0 || h <= 0) return;
    const int x0 = std::max(x, m_clip.X0), y0 = std::max(y, m_clip.Y0);
    const int x1 = (int)std::min<long long>((long long)x + w, m_clip.X1);
    const int y1 = (int)std::min<long long>((long long)y + h, m_clip.Y1);
    for (int py = y0; py < y1; ++py) {
        const long long ty = appSaturateInt(std::floor(v + ((double)py - y + 0.5) * vl / h));
        for (int px = x0; px < x1; ++px) {
            // Samples at the pixel's centre, measured from the unclipped x, so cutting off the
            // left part does not shift the picture. For 64 texels over 32 pixels, pixel 0 takes
            // texel floor(0.5 * 64 / 32) = 1 and pixel 1 takes texel 3. Saturating keeps a huge
            // result within the integer range before it is wrapped.
            const long long tx = appSaturateInt(std::floor(u + ((double)px - x + 0.5) * ul / w));
            img.Blend(px, py, Modulate(Texel(t, tx, ty), modulate));
        }
    }
}

void FCanvasRasterizer::Placeholder(FHostImage& img, int x, int y, int w, int h, unsigned alpha)
{
    // The pattern is computed from the full rectangle and the offset within it, so clipping hides
    // part of the checker and frame without moving them.
    if (w <= 0 || h <= 0) return;
    const int x0 = std::max(x, m_clip.X0), y0 = std::max(y, m_clip.Y0);
    const int x1 = (int)std::min<long long>((long long)x + w, m_clip.X1);
    const int y1 = (int)std::min<long long>((long long)y + h, m_clip.Y1);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px)
            img.Blend(px, py, WithAlpha(FMissingTextures::PlaceholderPixel((long long)px - x, (long long)py - y, w, h), alpha));
}

void FCanvasRasterizer::Line(FHostImage& img, int x1, int y1, int x2, int y2, uint32_t argb)
{
    // Bresenham's method with dy held negative, so one error term serves all directions. From
    // (0,0) to (3,1) err starts at 3 - 1 = 2 and the pixels are (0,0), (1,0), (2,1) and (3,1).
    long long dx = std::llabs((long long)x2 - x1), dy = -std::llabs((long long)y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long long err = dx + dy;
    // A line longer than any screen is cut at 16384 steps.
    for (int steps = 0; steps < 16384; ++steps) {
        Plot(img, x1, y1, argb);
        // Tested after plotting, so the end point is drawn too and a line of zero length gives one
        // pixel.
        if (x1 == x2 && y1 == y2) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

void FCanvasRasterizer::Text(FHostImage& img, const FCanvasCall& c)
{
    UQxFont* font = FontOf(c.Params.Font);
    UTexture* texture = font ? Drawable(font->GetTexture()) : nullptr;
    if (!texture) return;
    // A font without a positive line height falls back to 12 pixels, so lines never land on top of
    // each other.
    const int lineHeight = font->GetHeaderA() > 0 ? appClampCoord((SQWORD)font->GetHeaderA()) : 12;
    const int width = c.Params.Width;
    int x = c.X, y = c.Y;
    for (INT i = 0; i < c.Text.Len(); ++i) {
        const TCHAR ch = c.Text[i];
        if (ch == u'\n') {
            x = c.X;
            y = appClampCoord((SQWORD)y + lineHeight);
            continue;
        }
        const FQxGlyph* g = font->LookupGlyph(ch);
        // A glyph larger than any texture is not drawn (nor counted), so that a damaged font
        // cannot stall a screenshot.
        if (!g || g->Width > MaxGlyphSize || g->Height > MaxGlyphSize) continue;
        // A colour range (the links of a page) gives its characters their own colour.
        uint32_t color = c.Color;
        // The first range that holds the character wins, with both ends included. Positions count
        // every character of the text, line feeds too.
        for (const FQxColorRange& r : c.ColorRanges)
            if (i >= r.First && i <= r.Last) {
                color = r.Color;
                break;
            }
        // Wraps before a glyph that would pass the width. With width 20 and glyphs 8 wide, the
        // third would end at 24 and starts a new line. The test on x keeps a glyph wider than the
        // whole width on its line instead of adding an empty one.
        if (width > 0 && x > c.X && (long long)x + g->Width > (long long)c.X + width) {
            x = c.X;
            y = appClampCoord((SQWORD)y + lineHeight);
        }
        // Only the part of the glyph inside the clip is visited.
        const int gx0 = std::max(0, m_clip.X0 - x), gx1 = std::min(g->Width, m_clip.X1 - x);
        const int gy0 = std::max(0, m_clip.Y0 - y), gy1 = std::min(g->Height, m_clip.Y1 - y);
        for (int gy = gy0; gy < gy1; ++gy)
            for (int gx = gx0; gx < gx1; ++gx) {
                const uint32_t texel = Texel(texture, (long long)g->A + gx, (long long)g->B + gy);
                // The texture gives only coverage and the colour comes from the text: alphas of
                // 128 and 128 give (16384 + 127) / 255 = 64.
                const unsigned a = ((texel >> 24) * (color >> 24) + 127) / 255;
                Plot(img, x + gx, y + gy, WithAlpha(color, a));
            }
        // The position moves on even when the glyph was clipped away, so later glyphs keep their
        // places.
        x = appClampCoord((SQWORD)x + g->Width);
    }
}

void FCanvasRasterizer::Digits(FHostImage& img, const FCanvasCall& c, UTexture* t)
{
    if (!t || c.W <= 0 || c.H <= 0) return;
    // Alpha counts the other way round here than in the tile operations: 0 is opaque and 255
    // invisible. The result replaces the alpha of the call's colour.
    const unsigned alpha = (unsigned)std::clamp(255 - c.Alpha, 0, 255);
    int x = c.X;
    for (INT i = 0; i < c.Text.Len(); ++i) {
        const TCHAR ch = c.Text[i];
        const char16_t* cell = ch ? std::char_traits<char16_t>::find(DigitCells, std::char_traits<char16_t>::length(DigitCells), ch) : nullptr;
        // The cell is drawn at one texel per pixel. With cells 10 wide, '5' starts at u = 50 and
        // '/' at u = 100.
        if (cell)
            Region(img, x, c.Y, c.W, c.H, t, (double)(cell - DigitCells) * c.W, 0, c.W, c.H, WithAlpha(c.Color, alpha));
        x = appClampCoord((SQWORD)x + c.W);
    }
}

void FCanvasRasterizer::WorldText(FHostImage& img, const FCanvasCall& c, bool balloon)
{
    int sx = 0, sy = 0;
    UQxFont* font = FontOf(c.Params.Font);
    if (!m_project || !font || !m_project(c.Location.X, c.Location.Y, c.Location.Z, img.Width(), img.Height(), sx, sy)) return;
    // Summed in 64 bits, so a long text cannot overflow the width.
    int64_t width = 0;
    for (INT i = 0; i < c.Text.Len(); ++i)
        if (const FQxGlyph* g = font->LookupGlyph(c.Text[i]); g && g->Width <= MaxGlyphSize) width += g->Width;
    const int lineHeight = font->GetHeaderA() > 0 ? appClampCoord((SQWORD)font->GetHeaderA()) : 12;
    FCanvasCall text = c;
    // Half the width to the left of the point: for sx = 100 and a width of 40 the text starts at
    // 80.
    text.X = appClampCoord((int64_t)sx - width / 2);
    text.Y = appClampCoord((SQWORD)sy - lineHeight);
    // Turns wrapping off, as the centring and the box assume a single line of the measured width.
    text.Params.Width = 0;
    // The box reaches 4 pixels past the text at each side and 2 above and below. It has to be
    // filled before the text, or it would cover it.
    if (balloon) Fill(img, appClampCoord((SQWORD)text.X - 4), appClampCoord((SQWORD)text.Y - 2), appClampCoord((int64_t)(width + 8)), lineHeight + 4, 0xB0101820);
    Text(img, text);
}

void FCanvasRasterizer::Draw(const FCanvasCallList& calls, FHostImage& image)
{
    // Starts from the whole image, so a clip left by the previous frame has no effect.
    m_clip = {0, 0, image.Width(), image.Height()};
    const bool placeholders = FMissingTextures::IsPlaceholderOn();
    for (const FCanvasCall& raw : calls) {
        const FCanvasCall c = InRange(raw);
        // Tints with white, so texels keep their colours and only their alpha is scaled.
        const uint32_t white = WithAlpha(0xFFFFFF, (unsigned)std::clamp(c.Alpha, 0, 255));
        // A missing texture's placeholder covers the rectangle the draw asks for, whatever its
        // texel region, untinted.
        if (placeholders && FMissingTextures::IsPlaceholder(c.Material) &&
            (c.Op == CANVAS_Tile || c.Op == CANVAS_TileUV || c.Op == CANVAS_TileRect || c.Op == CANVAS_TileColor)) {
            Placeholder(image, c.X, c.Y, c.W, c.H, (c.Op == CANVAS_TileColor ? c.Color : white) >> 24);
            continue;
        }
        switch (c.Op) {
        case CANVAS_Tile:
        case CANVAS_TileUV:
            Region(image, c.X, c.Y, c.W, c.H, FindTexture(c), c.U, c.V, c.UL, c.VL, white);
            break;
        case CANVAS_TileRect:
            if (UTexture* t = FindTexture(c)) {
                // The texel region is as large as the rectangle and wraps, so a 64-pixel texture
                // over a width of 100 shows once in full and then its first 36 columns.
                if (c.Value == 2) Region(image, c.X, c.Y, c.W, c.H, t, 0, 0, c.W, c.H, white);
                else Region(image, c.X, c.Y, c.W, c.H, t, 0, 0, t->USize, t->VSize, white);
            }
            break;
        case CANVAS_TileColor:
            Region(image, c.X, c.Y, c.W, c.H, FindTexture(c), c.U, c.V, c.UL, c.VL, c.Color);
            break;
        case CANVAS_FillRect:
            Fill(image, c.X, c.Y, c.W, c.H, c.Color);
            break;
        case CANVAS_Line:
            // For a line, W and H hold the end point and not a size.
            Line(image, c.X, c.Y, c.W, c.H, c.Color);
            break;
        case CANVAS_Text:
            Text(image, c);
            break;
        case CANVAS_Digit:
            Digits(image, c, FindTexture(c));
            break;
        case CANVAS_3DCoordText:
        case CANVAS_Chatting:
            WorldText(image, c, c.Op == CANVAS_Chatting);
            break;
        case CANVAS_Viewport:
            Fill(image, c.X, c.Y, c.W, c.H, SceneColor);
            break;
        // The radar's background fills the clip (the radar window); a target is a dot at its x
        // and y from the radar's corner; the player's map mark is its texture centred on the point.
        case CANVAS_RadarBack:
            // The alpha is forced to opaque, whatever the colour holds.
            Fill(image, m_clip.X0, m_clip.Y0, m_clip.X1 - m_clip.X0, m_clip.Y1 - m_clip.Y0, 0xFF000000u | c.Color);
            break;
        case CANVAS_RadarTarget:
            // Starting 2 pixels back centres the 5-pixel dot: with the clip at 100 and a target at
            // 10 it covers 108 to 112.
            Fill(image, appClampCoord((SQWORD)m_clip.X0 + c.X - 2), appClampCoord((SQWORD)m_clip.Y0 + c.Y - 2), 5, 5,
                 RadarTargetColor);
            break;
        case CANVAS_MinimapLoc:
            if (UTexture* t = FindTexture(c))
                Region(image, appClampCoord((SQWORD)c.X - t->USize / 2), appClampCoord((SQWORD)c.Y - t->VSize / 2),
                       t->USize, t->VSize, t, 0, 0, t->USize, t->VSize, white);
            break;
        case CANVAS_Clip: {
            const long long x1 = (long long)c.X + std::max(c.W, 0), y1 = (long long)c.Y + std::max(c.H, 0);
            // Replaces the earlier clip and does not intersect with it, so a later call can widen
            // the area again. Clamping to the image keeps the helpers' pixels inside it, and a
            // negative size counts as zero and leaves nothing visible.
            m_clip = {std::clamp(c.X, 0, image.Width()), std::clamp(c.Y, 0, image.Height()),
                      (int)std::clamp<long long>(x1, 0, image.Width()), (int)std::clamp<long long>(y1, 0, image.Height())};
            break;
        }
        default:
            break;
        }
    }
}
