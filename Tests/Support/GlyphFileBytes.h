// Builds the bytes of a glyph font file for tests:
//   FGlyphFileBytes().Tag("v1.1").Int(15).Int(12).Int(1)         header A, header B, one set
//       .Int('A').Int(2).FlagTable(0).Glyph(0, 7, 0, 15).Int(4)  first, count, flag table, records
#pragma once

#include <string>
#include <vector>

struct FGlyphFileBytes {
    std::vector<unsigned char> B;

    FGlyphFileBytes& Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) B.push_back((unsigned char)tag[i]);
        return *this;
    }
    FGlyphFileBytes& Int(int v) {
        for (int i = 0; i < 4; ++i) B.push_back((unsigned char)((unsigned)v >> (8 * i)));
        return *this;
    }
    // A glyph record's four values (a format 1 record adds its flags with Int).
    FGlyphFileBytes& Glyph(int a, int width, int b, int height) { return Int(a).Int(width).Int(b).Int(height); }
    // A format 1 set's 32 flag values: first, first + 1, ...
    FGlyphFileBytes& FlagTable(int first) {
        for (int i = 0; i < 32; ++i) Int(first + i);
        return *this;
    }
    std::string Text() const { return std::string(B.begin(), B.end()); }
};
