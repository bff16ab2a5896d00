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
};
// Glyph of the extended format (20 bytes): the flag bits select entries of its set's flag table.
struct FQxGlyphEx : FQxGlyph {
    DWORD Flags = 0;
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
};
