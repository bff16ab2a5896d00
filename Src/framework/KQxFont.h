// The module's glyph font: the engine's font interface over a glyph font file (".gly") and the
// texture that holds the glyph images. The engine (its canvas font slots) creates objects of it,
// loads a file and a texture into each and asks them for glyphs while it draws; the drawing
// device measures and wraps text with the same glyphs.
//
// File (little-endian): an optional tag "v1.0" (format 0) or "v1.1" (format 1), else format 0
// read from offset 0; INT32 header value A, INT32 header value B, INT32 set count; then each set:
// INT32 first code, INT32 count, for format 1 a table of 32 INT32 flag values, then count glyph
// records of 16 bytes (INT32 a, width, b, height) or, for format 1, 20 bytes (the same and a
// UINT32 flag mask).
//
// Every count is checked against the bytes left: a file that ends before its sets and records,
// or that holds a glyph wider or higher than the largest texture, does not load at all (-1, with
// a warning line). A file larger than 16 MB is not read.
//
// Fonts that load the same glyphs (the engine's font slots, one file in each) share one read of
// them (KGlyphSet); each keeps its own texture.
#pragma once

#include "KGlyphSet.h"
#include "KWindowApi.h"
#include "UQxFont.h"

class KWINDOW_API KQxFont : public UQxFont {
    DECLARE_CLASS(KQxFont, UQxFont, 0, KWindow)
public:
    enum : INT {
        MaxFileBytes = 16 * 1024 * 1024,
        // The largest texture is 8192 texels a side; no glyph image is larger.
        MaxGlyphSize = 8192,
    };

    void Destroy() override;

    INT LoadFont(const TCHAR* textureName, const TCHAR* filePath) override;
    UTexture* GetTexture() override { return m_pTexture; }
    const FQxGlyph* GetGlyph(TCHAR code) override;
    DWORD GetGlyphFlags(TCHAR code) override;
    void UnloadFont() override;
    UFinalBlend* GetBlendMaterial(INT which) override;
    UBOOL HasTexture() override { return m_pTexture != nullptr; }
    INT GetFlagValue(TCHAR code, DWORD flagBit) override;
    INT GetHeaderA() override { return m_pGlyphs ? m_pGlyphs->GetHeaderA() : 0; }
    INT GetHeaderB() override { return m_pGlyphs ? m_pGlyphs->GetHeaderB() : 0; }

    // Reads the glyph metrics of a glyph font file held in memory (source names it in the log).
    // 0 on success; -1, with a warning line and nothing kept, when the bytes are no glyph font.
    INT LoadGlyphs(const BYTE* data, SIZE_T size, const TCHAR* source);

    INT GetFormat() const { return m_pGlyphs ? m_pGlyphs->GetFormat() : 0; }
    INT GetSetCount() const { return m_pGlyphs ? m_pGlyphs->GetSetCount() : 0; }
    // The glyph metrics read, shared with the fonts that loaded the same glyphs; null while none.
    const KGlyphSet* GetGlyphSet() const { return m_pGlyphs.get(); }

private:
    UTexture* m_pTexture = nullptr;
    std::shared_ptr<const KGlyphSet> m_pGlyphs;
};
