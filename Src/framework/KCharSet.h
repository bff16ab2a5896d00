// The character sets of a glyph font: a run of consecutive character codes with one glyph
// record each. KCharSet holds the 16-byte records of format 0; KCharSetEX the 20-byte records of
// format 1 with their flag bits and the set's table of 32 flag values.
#pragma once

#include "KWindowApi.h"
#include "UQxFont.h"

class KGlyphFileReader;

class KWINDOW_API KCharSet {
public:
    virtual ~KCharSet() = default;

    // Stores first and count and reads count 16-byte records from the reader, in order. False
    // for a null reader, a negative count or records that the file does not hold (nothing kept).
    virtual UBOOL Load(INT first, INT count, KGlyphFileReader* file);

    // The record for a code, valid or not; null when the set does not cover the code.
    const FQxGlyph* Find(TCHAR code) const;
    // Index of a code in the set, or -1.
    INT IndexOf(TCHAR code) const;

    // The records, in code order (GetCount of them).
    const FQxGlyph* GetGlyphs() const { return m_Glyphs.GetData(); }
    INT GetFirst() const { return m_nFirst; }
    INT GetCount() const { return m_nCount; }

    // A glyph is valid when it is at least one pixel wide and more than 0 high.
    static UBOOL IsValid(const FQxGlyph& glyph) { return glyph.Width >= 1 && glyph.Height > 0; }

    // True when both cover the same codes with the same records.
    UBOOL Same(const KCharSet& other) const {
        return m_nFirst == other.m_nFirst && m_nCount == other.m_nCount && m_Glyphs == other.m_Glyphs;
    }

protected:
    INT m_nFirst = 0;
    INT m_nCount = 0;

private:
    TArray<FQxGlyph> m_Glyphs;
};

class KWINDOW_API KCharSetEX : public KCharSet {
public:
    enum : INT { FlagCount = 32 };

    // Stores first and count, copies the 32 flag values and reads count 20-byte records. False
    // for a null reader or table, a negative count or records that the file does not hold.
    UBOOL Load(INT first, INT count, KGlyphFileReader* file, const INT* flagValues);

    const FQxGlyphEx* FindEx(TCHAR code) const;
    const FQxGlyphEx* GetGlyphsEx() const { return m_GlyphsEx.GetData(); }
    INT GetFlagValue(INT index) const { return index >= 0 && index < FlagCount ? m_FlagValues[index] : 0; }

    // True when both cover the same codes with the same records and flag values.
    UBOOL SameEx(const KCharSetEX& other) const {
        if (!Same(other) || !(m_GlyphsEx == other.m_GlyphsEx)) return 0;
        for (INT i = 0; i < FlagCount; ++i)
            if (m_FlagValues[i] != other.m_FlagValues[i]) return 0;
        return 1;
    }

private:
    // The plain form is not a format 1 set: it reads nothing.
    UBOOL Load(INT, INT, KGlyphFileReader*) override { return 0; }

    TArray<FQxGlyphEx> m_GlyphsEx;
    INT m_FlagValues[FlagCount] = {};
};
