// The engine's font interface: a bitmap font whose glyph images lie in one texture and whose
// glyph metrics come from a glyph font file. The module implements it; the canvas creates font
// objects of the implementing class for its font slots and asks them for glyphs.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "UObject.h"

class UTexture;
class UFinalBlend;

// Metrics of one glyph (16 bytes in the glyph font file).
struct FQxGlyph {
    INT A = 0;       // read by the engine's text drawing
    INT Width = 0;   // pixels
    INT B = 0;       // read by the engine's text drawing
    INT Height = 0;  // pixels
    bool operator==(const FQxGlyph&) const = default;
};
// Glyph of the extended format (20 bytes): the flag bits select entries of its set's flag table.
struct FQxGlyphEx : FQxGlyph {
    DWORD Flags = 0;
    bool operator==(const FQxGlyphEx&) const = default;
};

class ENGINE_API UQxFont : public UObject {
    DECLARE_CLASS(UQxFont, UObject, CLASS_Abstract, Engine)
public:
    // In slot order.
    // Reads the glyph font file and finds or loads the texture: 0 on success, -1 on failure.
    virtual INT LoadFont(const TCHAR* textureName, const TCHAR* filePath) = 0;
    virtual UTexture* GetTexture() = 0;
    // The glyph for a character, or null.
    virtual const FQxGlyph* GetGlyph(TCHAR code) = 0;
    virtual DWORD GetGlyphFlags(TCHAR code) = 0;
    virtual void UnloadFont() = 0;
    virtual UFinalBlend* GetBlendMaterial(INT which) = 0;
    virtual UBOOL HasTexture() = 0;
    virtual INT GetFlagValue(TCHAR code, DWORD flagBit) = 0;
    // The two header values of the glyph font file, kept by the font for the engine's text
    // drawing (fonts of the glyph font tool: the line height and the baseline).
    virtual INT GetHeaderA() = 0;
    virtual INT GetHeaderB() = 0;

    // The glyph for a character, as GetGlyph answers it: from the direct glyph table when the
    // font has one (one load, no call), else through GetGlyph. Text is measured through this.
    const FQxGlyph* LookupGlyph(TCHAR code) {
        if (!m_bGlyphTable) return GetGlyph(code);
        const DWORD index = (DWORD)code - m_nGlyphTableFirst;
        return index < m_nGlyphTableSize ? m_pGlyphTable[index] : nullptr;
    }

protected:
    // The direct glyph table: entry i is the glyph of code first + i (null where the font has
    // none), over the codes from the lowest to the highest that the font's ranges cover. The
    // table and the glyphs stay owned by the font (fonts of one file may share them); it clears
    // the table before it frees them.
    void SetGlyphTable(DWORD first, const FQxGlyph* const* table, DWORD size) {
        m_pGlyphTable = table;
        m_nGlyphTableSize = table ? size : 0;
        m_nGlyphTableFirst = first;
        m_bGlyphTable = 1;
    }
    void ClearGlyphTable() {
        m_pGlyphTable = nullptr;
        m_nGlyphTableSize = 0;
        m_nGlyphTableFirst = 0;
        m_bGlyphTable = 0;
    }

private:
    const FQxGlyph* const* m_pGlyphTable = nullptr;
    DWORD m_nGlyphTableSize = 0;
    DWORD m_nGlyphTableFirst = 0;
    UBOOL m_bGlyphTable = 0;
};
