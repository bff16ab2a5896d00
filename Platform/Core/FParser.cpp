/*
 * Cuts a stored line into tokens. SetString resets the position that GetNextToken advances and
 * GetRemainStr only reads, so the separators must be set before SetString, which already takes the
 * first token.
 */
#include "FParser.h"

void FParser::SetSperator(const TCHAR* separators) { m_separators = separators; }

TCHAR* FParser::SetString(const TCHAR* line) {
    m_line = line;
    m_pos = 0;
    m_token[0] = 0;
    if (!line) return nullptr;
    if (m_line[0] == u'$') m_pos = 1;
    return GetNextToken();
}

TCHAR* FParser::GetNextToken() {
    const INT len = m_line.Len();
    while (m_pos < len && IsSeparator(m_line[m_pos])) ++m_pos;
    if (m_pos >= len) return nullptr;
    INT n = 0;
    // Characters beyond the token's capacity are dropped but still consumed, so the next call
    // starts after the whole run.
    for (; m_pos < len && !IsSeparator(m_line[m_pos]); ++m_pos)
        if (n < TOKEN_SIZE - 1) m_token[n++] = m_line[m_pos];
    m_token[n] = 0;
    return m_token;
}

TCHAR* FParser::GetRemainStr() {
    INT pos = m_pos;
    const INT len = m_line.Len();
    while (pos < len && IsSeparator(m_line[pos])) ++pos;
    if (pos >= len) return nullptr;
    return m_line.Std().data() + pos;
}
