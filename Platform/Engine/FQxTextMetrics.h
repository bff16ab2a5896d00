// How the canvas measures text: with the glyphs of a slot's font when the slot has one, else
// with fixed metrics (a half-width character 6 pixels wide, a full-width one 12, every line 12
// pixels high).
#pragma once

#include "Core.h"
#include "EngineApi.h"

class UQxFont;

struct ENGINE_API FQxTextMetrics {
    enum : INT { HalfWidth = 6, FullWidth = 12, LineHeight = 12 };

    // Full-width characters: Hangul Jamo U+1100-U+115F, U+2E80-U+A4CF (CJK, kana, Yi),
    // Hangul syllables U+AC00-U+D7A3, CJK compatibility U+F900-U+FAFF, U+FE30-U+FE4F and the
    // full-width forms U+FF00-U+FF60 and U+FFE0-U+FFE6.
    static UBOOL IsFullWidth(TCHAR c);

    // Size of one character. With a font: its glyph's width and height, 0 x 0 without a glyph.
    // Without a font: 0 x 12 for a control character (below 32), else 6 or 12 by IsFullWidth, 12
    // high.
    static void CharSize(UQxFont* font, TCHAR c, INT& width, INT& height);
    static INT CharWidth(UQxFont* font, TCHAR c);

    // Measures text. A line feed starts a new line; other control characters measure nothing.
    // With wrap set and width > 0 a character that would pass width starts a new line (a line
    // takes at least one character). The first line starts at startX, later lines at 0.
    // outWidth is the widest line (the first one without startX), outHeight the number of lines
    // times the line height (12, or with a font the tallest glyph of the text). Answers the x at
    // which the last line ends.
    static INT MeasureText(UQxFont* font, const TCHAR* text, INT width, UBOOL wrap, INT startX, INT& outWidth,
                           INT& outHeight);
};
