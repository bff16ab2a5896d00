/*
 * Breaks a text into lines no wider than a given width, one line per call. SetParserParam must
 * come first; GetLineBuffer then moves m_pos forward and answers null once the text is used up.
 * The returned pointer refers to m_line, which the next call overwrites, so a caller that keeps a
 * line must copy it.
 */
#include "FQxTextAlignParser.h"

#include "FQxTextMetrics.h"

namespace {

UBOOL IsBlank(TCHAR c) { return c == u' ' || c == u'\t' || c == 0x3000; }

} // namespace

void FQxTextAlignParser::Clear()
{
    m_text.Empty();
    m_pos = 0;
    m_width = 0;
    m_font = nullptr;
    m_renderInterface = nullptr;
    for (INT& o : m_options) o = 0;
    m_afterWrap = 0;
    m_line.Empty();
}

void FQxTextAlignParser::SetParserParam(const TCHAR* text, INT width, UQxFont* font, INT option1, INT option2,
                                        INT option3, INT option4, void* renderInterface, INT option5)
{
    Clear();
    m_text = text;
    m_width = width;
    m_font = font;
    m_renderInterface = renderInterface;
    const INT options[5] = {option1, option2, option3, option4, option5};
    for (INT i = 0; i < 5; ++i) m_options[i] = options[i];
}

const TCHAR* FQxTextAlignParser::GetLineBuffer()
{
    const INT len = m_text.Len();
    if (m_pos >= len) return nullptr;
    auto width = [this](TCHAR c) { return c < 32 ? 0 : FQxTextMetrics::CharWidth(m_font, c); };
    // Only a wrapped line drops the blanks that follow it; after a newline they stay as
    // indentation.
    if (m_afterWrap)
        while (m_pos < len && IsBlank(m_text[m_pos])) ++m_pos;
    m_afterWrap = 0;
    if (m_pos >= len) return nullptr;

    m_line.Empty();
    INT lineWidth = 0;
    while (m_pos < len) {
        const TCHAR c = m_text[m_pos];
        if (c == u'\n') {
            ++m_pos;
            break;
        }
        if (c < 32) {
            ++m_pos;
            continue;
        }
        // The next word: blanks before it, then its characters.
        INT end = m_pos, w = 0;
        while (end < len && IsBlank(m_text[end])) w += width(m_text[end++]);
        // A full-width character is a word of its own, so a line can break between two of them
        // without a blank.
        if (end < len && m_text[end] >= 32 && FQxTextMetrics::IsFullWidth(m_text[end])) {
            w += width(m_text[end++]);
        } else {
            while (end < len && m_text[end] >= 32 && !IsBlank(m_text[end]) && !FQxTextMetrics::IsFullWidth(m_text[end]))
                w += width(m_text[end++]);
        }
        // With width 4 and characters 1 wide, "ab cd" takes "ab" (2), then " cd" would make 5, so
        // the line ends and the next call starts at "cd".
        if (lineWidth + w <= m_width) {
            m_line += m_text.Mid(m_pos, end - m_pos);
            lineWidth += w;
            m_pos = end;
            continue;
        }
        if (m_line.IsEmpty()) {
            // A word wider than the line: as many characters as fit, at least one.
            while (m_pos < end) {
                const INT cw = width(m_text[m_pos]);
                // The first character is taken even when it is too wide; otherwise m_pos would not
                // move and a caller looping until null would never finish.
                if (!m_line.IsEmpty() && lineWidth + cw > m_width) break;
                m_line += m_text[m_pos++];
                lineWidth += cw;
            }
        }
        m_afterWrap = 1;
        break;
    }
    // Blanks where the line breaks are not part of it.
    if (m_afterWrap) m_line = m_line.TrimTrailing();
    return *m_line;
}
