// Text measuring and wrapping of the drawing device, on the current canvas.
#include "KtGDevice.h"

#include "EngineGlobals.h"
#include "FQxTextAlignParser.h"
#include "FQxTextMetrics.h"
#include "KModuleState.h"
#include "ThaiCharacter.h"
#include "UCanvas.h"
#include "UQxFont.h"
#include "URenderDevice.h"

namespace {

// Places of a Thai display cell: 0 SARA AM after the base, 1 the base, 5 a combining character
// without a base, 7 any other character alone.
enum : INT { THAI_AfterBase = 0, THAI_Base = 1, THAI_NoBase = 5, THAI_Alone = 7 };

// The width of a character's glyph in the font, 0 without one.
UINT GlyphWidth(UQxFont* font, TCHAR c) {
    // The terminator is never looked up, so an empty place of a Thai cell adds no width. The font
    // itself must not be null.
    const FQxGlyph* g = c ? font->LookupGlyph(c) : nullptr;
    return g ? (UINT)g->Width : 0;
}

UQxFont* SlotFont(UCanvas* canvas, INT slot) { return canvas ? canvas->GetFont(slot) : nullptr; }

// Without a parser, before LoadResources or after Destroy, languages 1 and 6 wrap character by
// character. The answer must stay the same during one wrapping loop, since each way keeps its
// position in a different place.
UBOOL WrapsByParser() { return (GLanguageType == 1 || GLanguageType == 6) && KtGDevice::GetTextAlignParser(); }

// Copies the text into the wrapping state and starts at its beginning; a text longer than the
// state holds is cut (and said so).
void StartWrapping(KtTextWrapState& s, const TCHAR* text) {
    const INT length = appStrlen(text);
    // One place is kept for the terminator written below.
    s.Length = Min(length, (INT)KtTextWrapState::Capacity - 1);
    for (INT i = 0; i < s.Length; ++i) s.Text[i] = text[i];
    s.Text[s.Length] = 0;
    s.Position = 0;
    if (length > s.Length)
        debugf(u"KtGDevice::WrapTextFirst: a text of %d characters is wrapped as its first %d", length, s.Length);
}

} // namespace

// The canvas takes font before option and startX, unlike this signature. Without canvas or text,
// size keeps the caller's values.
INT KtGDevice::Measure(UCanvas* canvas, KtSize& size, const TCHAR* text, INT width, INT flag, INT wrap, INT option,
                       INT startX, INT font) {
    if (!canvas || !text) return 0;
    return canvas->GetTextSize(text, size.width, size.height, width, flag, wrap, font, option, startX);
}

INT KtGDevice::GetTextSize(KtSize& size, const TCHAR* text, INT width, INT flag, INT wrap, INT option, INT startX,
                           INT font) {
    guard(KtGDevice::GetTextSize);
    return Measure(KModule().Canvas, size, text, width, flag, wrap, option, startX, font);
    unguard;
}

void KtGDevice::GetCharSize(KtSize& size, TCHAR c, INT font) {
    guard(KtGDevice::GetCharSize);
    // Cleared first, so every early return below answers 0 x 0.
    size = KtSize();
    UCanvas* canvas = KModule().Canvas;
    if (!canvas) return;
    if (GIsTrueFontUse) {
        UQxFont* trueType = GRenDev ? GRenDev->GetTrueTypeFont() : nullptr;
        if (!trueType) return;
        INT w = 0, h = 0;
        FQxTextMetrics::CharSize(trueType, c, w, h);
        // Fractions are cut off: a width of 7 at a scale of 1.5 gives 10. The font slot plays no
        // part on this path.
        size.width = appTrunc((FLOAT)w * canvas->ScaleFactor);
        size.height = appTrunc((FLOAT)h * canvas->ScaleFactor);
        return;
    }
    UQxFont* glyphFont = canvas->GetFont(font);
    if (const FQxGlyph* g = glyphFont ? glyphFont->LookupGlyph(c) : nullptr) {
        size.width = g->Width;
        size.height = g->Height;
    }
    unguard;
}

const TCHAR* KtGDevice::WrapTextFirst(const TCHAR* text, UINT width, INT font) {
    guard(KtGDevice::WrapTextFirst);
    UQxFont* glyphFont = SlotFont(KModule().Canvas, font);
    // The slot must hold a font on the parser path too, because the parser receives it.
    if (!text || !glyphFont) return nullptr;
    if (WrapsByParser()) {
        FQxTextAlignParser* parser = GetTextAlignParser();
        parser->Clear();
        parser->SetParserParam(text, (INT)width, glyphFont, 0, 0, 1, 0, nullptr, 0);
        return parser->GetLineBuffer();
    }
    KtTextWrapState& state = KModule().TextWrap;
    // The wrapping works on a copy, so on this path the caller's text need not outlive the call.
    StartWrapping(state, text);
    return GLanguageType == 5 ? WrapByThaiCells(state, width, glyphFont) : WrapByCharacters(state, width, glyphFont);
    unguard;
}

const TCHAR* KtGDevice::WrapTextNext(UINT width, INT font) {
    guard(KtGDevice::WrapTextNext);
    if (WrapsByParser()) {
        FQxTextAlignParser* parser = GetTextAlignParser();
        // Only the width is passed on; the text and font were given in WrapTextFirst, so the font
        // argument has no effect here.
        parser->SetWidthParam((INT)width);
        return parser->GetLineBuffer();
    }
    KtTextWrapState& state = KModule().TextWrap;
    UQxFont* glyphFont = SlotFont(KModule().Canvas, font);
    if (state.Position >= state.Length || !glyphFont) return nullptr;
    return GLanguageType == 5 ? WrapByThaiCells(state, width, glyphFont) : WrapByCharacters(state, width, glyphFont);
    unguard;
}

// Breaks at any character, not at words. With glyphs 8 wide and a width of 20, "abc" gives "ab",
// since the third glyph would reach 24; Position stays on "c", which starts the next line.
const TCHAR* KtGDevice::WrapByCharacters(KtTextWrapState& s, UINT width, UQxFont* font) {
    INT n = 0;
    UINT running = 0;
    while (s.Position < s.Length && s.Text[s.Position]) {
        const TCHAR c = s.Text[s.Position];
        if (c == 13) {
            s.Line[n++] = c;
            ++s.Position;
            continue;
        }
        // The line feed stays in the line, so a blank line answers a non-empty string and does not
        // end the caller's loop.
        if (c == 10) {
            s.Line[n++] = c;
            ++s.Position;
            break;
        }
        // Other control characters are dropped from the line, but Position must still pass them or
        // the loop would never end.
        if (c < 32) {
            ++s.Position;
            continue;
        }
        running += GlyphWidth(font, c);
        if (running > width && n > 0) break;
        s.Line[n++] = c;
        ++s.Position;
        // A character wider than the line is a line of its own.
        if (running > width) break;
    }
    s.Line[n] = 0;
    return n > 0 ? s.Line : nullptr;
}

// Breaks only between display cells, so a base is never separated from its marks. Two counts
// advance together: Position in the source text and units in the converted text.
const TCHAR* KtGDevice::WrapByThaiCells(KtTextWrapState& s, UINT width, UQxFont* font) {
    if (s.Position >= s.Length) return nullptr;
    TArray<ThaiCharacter> cells;
    TCHAR converted[KtTextWrapState::Capacity];
    MakeThaiCharArray(s.Text + s.Position, cells, converted);
    INT taken = 0, units = 0;
    UINT running = 0;
    for (const ThaiCharacter& cell : cells) {
        const TCHAR alone = cell.u[THAI_Alone];
        if (alone) {
            running += GlyphWidth(font, alone);
            // Control characters stay in the line here and skip the width test; a line feed also
            // ends the line.
            if (alone < 32) {
                ++taken;
                ++units;
                ++s.Position;
                if (alone == 10) break;
                continue;
            }
        } else if (cell.u[THAI_Base]) {
            // SARA AM takes its own space after the base, so its width is added; the other places
            // of the cell add none.
            running += GlyphWidth(font, cell.u[THAI_Base]) + GlyphWidth(font, cell.u[THAI_AfterBase]);
        } else if (cell.u[THAI_AfterBase]) {
            running += GlyphWidth(font, cell.u[THAI_AfterBase]);
        } else {
            running += GlyphWidth(font, cell.u[THAI_NoBase]);
        }
        // Tested before Position moves, so the cell that does not fit begins the next line.
        if (running > width && taken > 0) break;
        const INT length = cell.GetLength();
        ++taken;
        units += length;
        s.Position += length;
        // A cell wider than the line is a line of its own.
        if (running > width) break;
    }
    if (taken == 0 || units == 0) return nullptr;
    units = Min(units, (INT)KtTextWrapState::Capacity - 1);
    // The line is copied from the converted buffer, not from the source text, so it holds the
    // characters as the canvas prepared them.
    for (INT i = 0; i < units; ++i) s.Line[i] = converted[i];
    s.Line[units] = 0;
    return s.Line;
}
