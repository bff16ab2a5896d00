// Reads the little-endian values of a glyph font file that is held in memory. Every read checks
// the bytes left: a read past the end answers false and leaves the value 0.
#pragma once

#include "KWindowApi.h"

class KGlyphFileReader {
public:
    KGlyphFileReader(const BYTE* data, SIZE_T size) : m_data(data), m_size(size) {}

    SIZE_T Left() const { return m_size - m_pos; }
    SIZE_T Pos() const { return m_pos; }
    void Rewind() { m_pos = 0; }

    UBOOL ReadInt(INT& out) {
        out = 0;
        if (Left() < 4) return 0;
        const BYTE* p = m_data + m_pos;
        out = (INT)((DWORD)p[0] | (DWORD)p[1] << 8 | (DWORD)p[2] << 16 | (DWORD)p[3] << 24);
        m_pos += 4;
        return 1;
    }
    UBOOL ReadDword(DWORD& out) {
        INT v = 0;
        const UBOOL ok = ReadInt(v);
        out = (DWORD)v;
        return ok;
    }
    // True when count records of recordSize bytes are left (a negative count never is).
    UBOOL Holds(INT count, SIZE_T recordSize) const { return count >= 0 && (SIZE_T)count <= Left() / recordSize; }

private:
    const BYTE* m_data;
    SIZE_T m_size;
    SIZE_T m_pos = 0;
};
