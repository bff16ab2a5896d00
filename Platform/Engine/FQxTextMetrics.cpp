/*
 * Sizes single characters and walks a text once to find the box it fills. MeasureText skips
 * control characters, asks CharSize for the others and adds up their widths; CharSize takes the
 * font's glyph or, without a font, picks a fixed width by IsFullWidth. Nothing is kept between
 * calls.
 */
#include "FQxTextMetrics.h"

#include "UQxFont.h"

UBOOL FQxTextMetrics::IsFullWidth(TCHAR c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

void FQxTextMetrics::CharSize(UQxFont* font, TCHAR c, INT& width, INT& height)
{
    if (font) {
        const FQxGlyph* g = font->LookupGlyph(c);
        width = g ? g->Width : 0;
        height = g ? g->Height : 0;
        return;
    }
    height = LineHeight;
    width = c < 32 ? 0 : IsFullWidth(c) ? FullWidth : HalfWidth;
}

INT FQxTextMetrics::CharWidth(UQxFont* font, TCHAR c)
{
    INT w = 0, h = 0;
    CharSize(font, c, w, h);
    return w;
}

INT FQxTextMetrics::MeasureText(UQxFont* font, const TCHAR* text, INT width, UBOOL wrap, INT startX, INT& outWidth,
                                INT& outHeight)
{
    outWidth = 0;
    outHeight = 0;
    INT lineHeight = font ? 0 : (INT)LineHeight;
    INT lines = 1;
    // Subtracted from x when a line closes, so startX shifts the wrap point of the first line but
    // does not add to its width.
    INT lineStart = startX;
    INT x = startX;
    UBOOL lineHasChars = 0;
    for (const TCHAR* p = text ? text : u""; *p; ++p) {
        const TCHAR c = *p;
        if (c == u'\n') {
            outWidth = Max(outWidth, x - lineStart);
            ++lines;
            lineStart = x = 0;
            lineHasChars = 0;
            continue;
        }
        if (c < 32) continue;
        INT w = 0, h = 0;
        CharSize(font, c, w, h);
        lineHeight = Max(lineHeight, h);
        // Without a font, at width 20 and startX 0, four half-width characters reach 6, 12 and 18;
        // the fourth would reach 24, so it opens line two. Result: outWidth 18, outHeight 24,
        // answer 6.
        if (wrap && width > 0 && lineHasChars && x + w > width) {
            outWidth = Max(outWidth, x - lineStart);
            ++lines;
            lineStart = x = 0;
        }
        x += w;
        lineHasChars = 1;
    }
    outWidth = Max(outWidth, x - lineStart);
    outHeight = lines * lineHeight;
    return x;
}
