/*
 * Loads runs of glyph records from a font file and finds them by character code, with both set
 * classes sharing IndexOf for the range check.
 */
#include "KCharSet.h"

#include "KGlyphFileReader.h"

namespace {

// Reads the four INT32 fields that every glyph record starts with.
void ReadGlyph(KGlyphFileReader& file, FQxGlyph& g) {
    file.ReadInt(g.A);
    file.ReadInt(g.Width);
    file.ReadInt(g.B);
    file.ReadInt(g.Height);
}

} // namespace

UBOOL KCharSet::Load(INT first, INT count, KGlyphFileReader* file) {
    // The size is checked before any member changes, so a refused load leaves the earlier content
    // intact.
    if (!file || !file->Holds(count, 16)) return 0;
    m_nFirst = first;
    m_nCount = count;
    m_Glyphs.Empty(count);
    m_Glyphs.AddZeroed(count);
    for (FQxGlyph& g : m_Glyphs) ReadGlyph(*file, g);
    return 1;
}

INT KCharSet::IndexOf(TCHAR code) const {
    // In 64 bits: first and count come from the file and may be anything.
    const SQWORD index = (SQWORD)code - m_nFirst;
    // With first 32 and count 96, code 65 gives 33, while code 128 gives 96 and so -1.
    return index >= 0 && index < m_nCount ? (INT)index : -1;
}

const FQxGlyph* KCharSet::Find(TCHAR code) const {
    const INT i = IndexOf(code);
    // The array size is tested too, since KCharSetEX sets the count but leaves this array empty.
    return i >= 0 && i < m_Glyphs.Num() ? &m_Glyphs(i) : nullptr;
}

UBOOL KCharSetEX::Load(INT first, INT count, KGlyphFileReader* file, const INT* flagValues) {
    if (!file || !flagValues || !file->Holds(count, 20)) return 0;
    m_nFirst = first;
    m_nCount = count;
    for (INT i = 0; i < FlagCount; ++i) m_FlagValues[i] = flagValues[i];
    m_GlyphsEx.Empty(count);
    m_GlyphsEx.AddZeroed(count);
    for (FQxGlyphEx& g : m_GlyphsEx) {
        ReadGlyph(*file, g);
        file->ReadDword(g.Flags);
    }
    return 1;
}

const FQxGlyphEx* KCharSetEX::FindEx(TCHAR code) const {
    const INT i = IndexOf(code);
    return i >= 0 && i < m_GlyphsEx.Num() ? &m_GlyphsEx(i) : nullptr;
}
