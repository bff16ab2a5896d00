// The engine's text-align parser: breaks a text into lines of a pixel width for the languages
// that wrap by words (language types 1 and 6).
//
// Greedy rule: a word is a run of characters that are neither blanks nor full-width; every
// full-width character is a word of its own. A line takes words, with the blanks between them,
// while its width stays within the width; blanks where a line breaks are dropped, and a line
// after such a break starts with its first non-blank. A word wider than the width on an empty
// line is broken by characters (a line takes at least one character). A line feed ends the line
// and is not part of it; other control characters are dropped. Widths come from the font's
// glyphs, or from the fixed metrics without a font.
#pragma once

#include "Core.h"
#include "EngineApi.h"

class UQxFont;

class ENGINE_API FQxTextAlignParser {
public:
    void Clear();
    // Sets the text, the width and the font; the option values and the render interface are
    // kept as given (they select drawing details the parser does not use for breaking).
    void SetParserParam(const TCHAR* text, INT width, UQxFont* font, INT option1, INT option2, INT option3,
                        INT option4, void* renderInterface, INT option5);
    // A new width for the lines that follow.
    void SetWidthParam(INT width) { m_width = width; }
    // The next line, or null when the text is used up. Valid until the next call.
    const TCHAR* GetLineBuffer();

    INT GetWidth() const { return m_width; }
    INT GetOption(INT index) const { return index >= 0 && index < 5 ? m_options[index] : 0; }

private:
    FString m_text;
    INT m_pos = 0;
    INT m_width = 0;
    UQxFont* m_font = nullptr;
    void* m_renderInterface = nullptr;
    INT m_options[5] = {0, 0, 0, 0, 0};
    UBOOL m_afterWrap = 0;
    FString m_line;
};
