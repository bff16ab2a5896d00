// The host's reading of a glyph font file (".gly") for its screenshots: the glyph metrics and
// the texture that holds the glyph images.
//
// File (little-endian): an optional tag "v1.0" (format 0) or "v1.1" (format 1), else format 0
// from offset 0; INT32 header A, INT32 header B, INT32 set count; then each set: INT32 first
// code, INT32 count, for format 1 a table of 32 INT32 flag values, then count glyph records of
// 16 bytes (format 0) or 20 bytes (format 1, with UINT32 flags). A glyph record is INT32 a,
// width, b, height. The host's engine gives a and b their meaning: the glyph image is the
// rectangle (a, b, width, height) of the font's texture. Fonts made by Tools/GlyphFontMaker
// keep the line height in header A and the baseline in header B.
//
// Every count is checked against the bytes that are left: a file that ends early, a negative
// count, a code range beyond U+FFFF or a glyph wider or higher than 1024 pixels does not load.
#pragma once

#include <string>
#include <vector>

class UTexture;

class FHostGlyphFont {
public:
    struct FGlyph {
        int A = 0, Width = 0, B = 0, Height = 0;
        unsigned Flags = 0;
    };
    struct FCharSet {
        int First = 0;
        std::vector<FGlyph> Glyphs;
        int FlagValues[32] = {};
    };

    // Reads the glyph file from bytes; false and error (naming source) when they are not a
    // glyph font.
    bool LoadBytes(const std::vector<unsigned char>& bytes, const std::string& source, std::string& error);
    bool LoadFile(const std::string& path, std::string& error);
    // Finds the texture by its path name ("Package.Group.Name"), loading it when needed; false
    // when there is none.
    bool LoadTexture(const std::string& textureName, std::string& error);

    // The first valid glyph (width >= 1, height > 0) for the code in set order, or null.
    const FGlyph* GetGlyph(char16_t code) const;

    int Format = 0;
    int HeaderA = 0, HeaderB = 0;
    std::vector<FCharSet> Sets;
    UTexture* Texture = nullptr;
    std::string TextureName;
};
