// The glyph metrics of one glyph font file, read once and shared: every font object that loads
// the same glyphs (the engine registers one font in each of its 32 canvas font slots) holds the
// same set, with one direct glyph table for them all. A set never changes once read; it is freed
// when the last font holding it lets go.
#pragma once

#include "KCharSet.h"
#include "KWindowApi.h"

#include <memory>
#include <vector>

class KWINDOW_API KGlyphSet {
public:
    // Reads the glyph metrics of a glyph font file held in memory (source names it in the log)
    // and answers the shared set with the same glyphs when one is loaded, else the new set. Null,
    // with a warning line, when the bytes are no glyph font.
    static std::shared_ptr<const KGlyphSet> Load(const BYTE* data, SIZE_T size, const TCHAR* source);

    // The first valid glyph for the code in set order (of the sets of the font's format); ex gets
    // the extended record of a format 1 font.
    const FQxGlyph* FindGlyph(TCHAR code, const FQxGlyphEx** ex = nullptr) const;
    // The flag value of the first extended set whose glyph for the code has all of flagBit.
    INT GetFlagValue(TCHAR code, DWORD flagBit) const;

    INT GetFormat() const { return m_nFormat; }
    INT GetHeaderA() const { return m_nHeaderA; }
    INT GetHeaderB() const { return m_nHeaderB; }
    INT GetSetCount() const { return m_nSetCount; }

    // The direct glyph table: entry i is what FindGlyph answers for code GetTableFirst() + i.
    const FQxGlyph* const* GetTable() const { return m_Table.data(); }
    DWORD GetTableSize() const { return (DWORD)m_Table.size(); }
    DWORD GetTableFirst() const { return m_nTableFirst; }

    // True when both hold the same format, header values, sets and records.
    UBOOL SameGlyphs(const KGlyphSet& other) const;

private:
    // The sets of a file, or -1 with a warning line.
    INT Read(const BYTE* data, SIZE_T size, const TCHAR* source);
    void BuildTable();

    INT m_nFormat = 0;
    INT m_nHeaderA = 0;
    INT m_nHeaderB = 0;
    INT m_nSetCount = 0;
    TArray<KCharSet> m_CharSets;
    TArray<KCharSetEX> m_CharSetsEX;
    std::vector<const FQxGlyph*> m_Table;
    DWORD m_nTableFirst = 0;
    // Hash of the file's bytes: sets are compared only when their hashes agree.
    QWORD m_nHash = 0;
};
