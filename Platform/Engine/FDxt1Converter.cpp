/*
 * Turns a bitmap into a DXT1 texture file. ConvertFile reads the whole source, DecodeBmp unpacks
 * it, EncodeDds compresses the result, and only then is the target opened. Between the two steps a
 * picture is four bytes a pixel (blue, green, red, alpha), top row first, without row padding, and
 * both sides depend on that layout. The functions share no state; alpha is decoded but plays no
 * part in the encoding.
 */
#include "FDxt1Converter.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Little-endian. The cast through BYTE keeps a char above 0x7F from spreading its sign over the
// higher bytes. Nothing checks the range, so the caller must know that at + 4 is within the data.
DWORD ReadU32(const std::string& b, size_t at)
{
    return (DWORD)(BYTE)b[at] | ((DWORD)(BYTE)b[at + 1] << 8) | ((DWORD)(BYTE)b[at + 2] << 16) |
           ((DWORD)(BYTE)b[at + 3] << 24);
}
_WORD ReadU16(const std::string& b, size_t at) { return (_WORD)((BYTE)b[at] | ((BYTE)b[at + 1] << 8)); }

void PutU32(std::string& out, DWORD v)
{
    for (INT i = 0; i < 4; ++i) out += (char)((v >> (8 * i)) & 0xFF);
}

// Drops the low bits of each channel and puts red highest: the bytes 0, 0, 255 (pure red) give
// 0xF800.
_WORD To565(const BYTE* bgra) { return (_WORD)(((bgra[2] & 0xF8) << 8) | ((bgra[1] & 0xFC) << 3) | (bgra[0] >> 3)); }

// Widens each field back to 0..255 so that it compares with texel bytes: a red of 16 gives 16 *
// 255 / 31 = 131. The order here is red first, the reverse of a texel.
void From565(_WORD c, INT rgb[3])
{
    rgb[0] = ((c >> 11) & 0x1F) * 255 / 31;
    rgb[1] = ((c >> 5) & 0x3F) * 255 / 63;
    rgb[2] = (c & 0x1F) * 255 / 31;
}

std::string ModulePath(const TCHAR* path)
{
    std::string p = appToUtf8(path ? path : u"");
    for (char& ch : p)
        if (ch == '\\') ch = '/';
    return p;
}

} // namespace

// The outputs are assigned only after the last check, so a refused file leaves the caller's values
// as they were.
UBOOL FDxt1Converter::DecodeBmp(const std::string& b, INT& width, INT& height, TArray<BYTE>& pixels)
{
    // 54 bytes are the 14-byte file header and the smallest information header accepted (40),
    // which covers each fixed field read below.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return 0;
    const DWORD offset = ReadU32(b, 10);
    const DWORD infoSize = ReadU32(b, 14);
    const INT w = (INT)ReadU32(b, 18);
    const INT h = (INT)ReadU32(b, 22);
    const INT bits = ReadU16(b, 28);
    const DWORD compression = ReadU32(b, 30);
    const bool palettised = bits == 4 || bits == 8;
    // The size limits also protect the arithmetic: -h cannot overflow, and 4096 * 4096 * 4 bytes
    // still fits an INT.
    if (infoSize < 40 || infoSize > b.size() - 14 || w <= 0 || h == 0 || w > 4096 || h > 4096 || h < -4096 ||
        (bits != 24 && bits != 32 && !palettised) || compression != 0)
        return 0;
    // The palette of a 4- or 8-bit picture follows the information header, four bytes (blue,
    // green, red, unused) an entry: as many as the header says are used (0: all of them), and
    // never past the pixel rows. An index the palette lacks is black.
    BYTE palette[256][4] = {};
    if (palettised) {
        const DWORD most = 1u << bits;
        DWORD used = ReadU32(b, 46);
        if (used == 0 || used > most) used = most;
        const size_t first = 14 + (size_t)infoSize;
        // With a 40-byte header the palette starts at 54, so pixel rows at 62 leave room for (62 -
        // 54) / 4 = 2 entries, whatever count the header gives.
        const size_t room = offset > first ? ((size_t)offset - first) / 4 : 0;
        const size_t entries = Min<size_t>((size_t)used, room);
        if (first + entries * 4 > b.size()) return 0;
        for (size_t i = 0; i < entries; ++i) {
            for (INT k = 0; k < 3; ++k) palette[i][k] = (BYTE)b[first + i * 4 + (size_t)k];
            palette[i][3] = 255;
        }
    }
    const INT rows = h < 0 ? -h : h;
    // Stored rows are padded to four bytes: 3 pixels of 24 bits take 9 bytes but a stride of 12.
    const size_t stride = (((size_t)w * (size_t)bits + 31) / 32) * 4;
    // The first test keeps the subtraction from wrapping below zero. The last row must be there
    // with its padding too.
    if (offset > b.size() || (b.size() - offset) / stride < (size_t)rows) return 0;
    width = w;
    height = rows;
    pixels.SetNum(w * rows * 4);
    for (INT y = 0; y < rows; ++y) {
        // A positive height means the bottom row is stored first: with 4 rows, y = 0 reads stored
        // row 3.
        const INT srcRow = h < 0 ? y : rows - 1 - y;
        const BYTE* src = (const BYTE*)b.data() + offset + stride * (size_t)srcRow;
        BYTE* dst = pixels.GetData() + (size_t)y * (size_t)w * 4;
        for (INT x = 0; x < w; ++x) {
            if (palettised) {
                // At 4 bits a byte holds two pixels, the left one in the high half.
                const INT index = bits == 8 ? src[x] : (x % 2 == 0 ? src[x / 2] >> 4 : src[x / 2] & 0x0F);
                for (INT k = 0; k < 3; ++k) dst[x * 4 + k] = palette[index][k];
                dst[x * 4 + 3] = 255;
                continue;
            }
            dst[x * 4 + 0] = src[x * bits / 8 + 0];
            dst[x * 4 + 1] = src[x * bits / 8 + 1];
            dst[x * 4 + 2] = src[x * bits / 8 + 2];
            dst[x * 4 + 3] = bits == 32 ? src[x * 4 + 3] : 255;
        }
    }
    return 1;
}

std::string FDxt1Converter::EncodeDds(INT width, INT height, const TArray<BYTE>& pixels)
{
    // Rounded up to whole 4 x 4 blocks of 8 bytes: 16 x 12 gives 4 * 3 * 8 = 96 bytes after the
    // header. DdsSize repeats this sum and must stay in step.
    const INT bw = (width + 3) / 4, bh = (height + 3) / 4;
    std::string out = "DDS ";
    PutU32(out, 124);
    PutU32(out, 0x00081007);  // caps, height, width, pixel format, linear size
    PutU32(out, (DWORD)height);
    PutU32(out, (DWORD)width);
    PutU32(out, (DWORD)(bw * bh * 8));
    for (INT i = 0; i < 13; ++i) PutU32(out, 0);  // depth, mip count, 11 reserved
    PutU32(out, 32);
    PutU32(out, 0x4);  // four-character code
    out += "DXT1";
    for (INT i = 0; i < 5; ++i) PutU32(out, 0);
    PutU32(out, 0x1000);  // texture
    for (INT i = 0; i < 4; ++i) PutU32(out, 0);
    for (INT by = 0; by < bh; ++by) {
        for (INT bx = 0; bx < bw; ++bx) {
            // The block's texels, edges repeated; endpoints are the darkest and brightest texel.
            const BYTE* texel[16];
            INT lo = 0, hi = 0, loLum = 1 << 30, hiLum = -1;
            for (INT i = 0; i < 16; ++i) {
                // At width 5 the second block asks for columns 4 to 7 and gets column 4 each time.
                const INT x = Min(bx * 4 + i % 4, width - 1), y = Min(by * 4 + i / 4, height - 1);
                texel[i] = pixels.GetData() + ((size_t)y * (size_t)width + (size_t)x) * 4;
                // Brightness weighs red 3, green 6 and blue 1; it serves only to pick the
                // endpoints.
                const INT lum = texel[i][2] * 3 + texel[i][1] * 6 + texel[i][0];
                if (lum < loLum) loLum = lum, lo = i;
                if (lum > hiLum) hiLum = lum, hi = i;
            }
            _WORD c0 = To565(texel[hi]), c1 = To565(texel[lo]);
            // The larger endpoint must come first, as that order selects DXT1's four-colour mode.
            // Brightness does not ensure it: pure green (0x07E0) is brighter than pure red
            // (0xF800) but the smaller number.
            if (c0 < c1) Exchange(c0, c1);
            INT pal[4][3];
            From565(c0, pal[0]);
            From565(c1, pal[1]);
            for (INT k = 0; k < 3; ++k) {
                pal[2][k] = (2 * pal[0][k] + pal[1][k]) / 3;
                pal[3][k] = (pal[0][k] + 2 * pal[1][k]) / 3;
            }
            DWORD indices = 0;
            // Equal endpoints skip the search and leave index 0 throughout, since in that mode
            // index 3 would no longer be a blend.
            for (INT i = 0; i < 16 && c0 != c1; ++i) {
                INT best = 0, bestDist = 1 << 30;
                for (INT p = 0; p < 4; ++p) {
                    const INT dr = pal[p][0] - texel[i][2], dg = pal[p][1] - texel[i][1], db = pal[p][2] - texel[i][0];
                    const INT d = dr * dr + dg * dg + db * db;
                    if (d < bestDist) bestDist = d, best = p;
                }
                // Two bits a texel, the first texel lowest: index 3 for texel 5 sets bits 10 and
                // 11.
                indices |= (DWORD)best << (2 * i);
            }
            out += (char)(c0 & 0xFF);
            out += (char)(c0 >> 8);
            out += (char)(c1 & 0xFF);
            out += (char)(c1 >> 8);
            PutU32(out, indices);
        }
    }
    return out;
}

UBOOL FDxt1Converter::ConvertFile(const TCHAR* bmpPath, const TCHAR* ddsPath, INT& outSize)
{
    std::ifstream in(ModulePath(bmpPath), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    INT w = 0, h = 0;
    TArray<BYTE> pixels;
    if (!in || !DecodeBmp(ss.str(), w, h, pixels)) {
        debugf(NAME_Warning, u"MakeBMPToDXT1: '%s' is not a readable bitmap", bmpPath ? bmpPath : u"");
        return 0;
    }
    const std::string dds = EncodeDds(w, h, pixels);
    // Opened after decoding, so an unreadable bitmap does not truncate an existing target.
    std::ofstream out(ModulePath(ddsPath), std::ios::binary | std::ios::trunc);
    out.write(dds.data(), (std::streamsize)dds.size());
    if (!out) {
        debugf(NAME_Warning, u"MakeBMPToDXT1: cannot write '%s'", ddsPath ? ddsPath : u"");
        return 0;
    }
    outSize = (INT)dds.size();
    return 1;
}
