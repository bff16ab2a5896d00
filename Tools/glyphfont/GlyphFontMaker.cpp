// Makes a glyph font (a ".gly" metrics file and the PNG texture that holds the glyph images)
// from a scalable font file, with FreeType.
//
//   glyph-font-maker --font FILE[:FILE...] --size PIXELS --gly OUT.gly --png OUT.png [--chars "TEXT"]
//
// The characters are U+0020 to U+007E plus those of --chars (UTF-8). Each character comes from the
// first font of the list that has it (the line height and baseline are the first font's; a
// character that no font has is left out and named). Each glyph is a cell as wide as its advance
// (a mark that does not advance, such as a Thai vowel sign above its consonant, gets a cell as
// wide as its image, since a cell cannot reach over its neighbour) and as high as the line,
// white with the coverage in alpha, packed into rows of a 256-pixel-wide texture. The file is format "v1.0": header A the line height, header B the
// baseline from the top of the line, then one set per run of consecutive codes; each record
// a = x of the cell in the texture, width, b = y of the cell, height.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const int TextureWidth = 256;

struct Cell {
    int X = 0, Y = 0, W = 0, H = 0;
};

bool DecodeUtf8(const std::string& s, std::set<uint32_t>& out)
{
    for (size_t i = 0; i < s.size();) {
        unsigned char c = (unsigned char)s[i];
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : -1;
        if (n < 0 || i + n >= s.size() + (n == 0)) return false;
        uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : (c & 0x0F);
        for (int k = 1; k <= n; ++k) {
            unsigned char d = (unsigned char)s[i + k];
            if ((d & 0xC0) != 0x80) return false;
            cp = cp << 6 | (d & 0x3F);
        }
        i += (size_t)n + 1;
        out.insert(cp);
    }
    return true;
}

void PutInt(std::vector<unsigned char>& out, int32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back((unsigned char)((uint32_t)v >> (8 * i)));
}

int Usage()
{
    std::fprintf(stderr, "usage: glyph-font-maker --font FILE[:FILE...] --size PIXELS --gly OUT.gly --png OUT.png [--chars TEXT]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    if (argc % 2 == 0 || !args.count("--font") || !args.count("--size") || !args.count("--gly") || !args.count("--png"))
        return Usage();
    const int size = std::atoi(args["--size"].c_str());
    if (size < 6 || size > 64) return Usage();
    std::set<uint32_t> codes;
    for (uint32_t c = 0x20; c <= 0x7E; ++c) codes.insert(c);
    if (args.count("--chars") && !DecodeUtf8(args["--chars"], codes)) {
        std::fprintf(stderr, "glyph-font-maker: --chars is not UTF-8\n");
        return 2;
    }

    FT_Library lib;
    if (FT_Init_FreeType(&lib)) return 1;
    std::vector<FT_Face> faces;
    const std::string fontList = args["--font"];
    for (size_t start = 0; start <= fontList.size();) {
        size_t end = fontList.find(':', start);
        if (end == std::string::npos) end = fontList.size();
        const std::string file = fontList.substr(start, end - start);
        FT_Face face;
        if (file.empty() || FT_New_Face(lib, file.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, (FT_UInt)size)) {
            std::fprintf(stderr, "glyph-font-maker: %s cannot be opened as a font\n", file.c_str());
            return 1;
        }
        faces.push_back(face);
        start = end + 1;
    }
    const FT_Face first = faces.front();
    const int ascent = (int)((first->size->metrics.ascender + 63) >> 6);
    const int descent = (int)((-first->size->metrics.descender + 63) >> 6);
    const int line = ascent + descent;

    // Lay the cells out in rows, each from the first font that has its character.
    std::map<uint32_t, Cell> cells;
    std::map<uint32_t, FT_Face> faceOf;
    std::map<uint32_t, bool> mark;
    int x = 0, y = 0;
    for (uint32_t c : codes) {
        FT_Face face = nullptr;
        for (FT_Face f : faces)
            if (FT_Get_Char_Index(f, c)) {
                face = f;
                break;
            }
        if (c > 0xFFFF || !face || FT_Load_Char(face, c, FT_LOAD_DEFAULT)) {
            std::fprintf(stderr, "glyph-font-maker: no font of the list has U+%04X; it is left out\n", (unsigned)c);
            continue;
        }
        const int advance = (int)((face->glyph->advance.x + 32) >> 6);
        const int w = std::max(1, advance > 0 ? advance : (int)((face->glyph->metrics.width + 63) >> 6));
        if (x + w > TextureWidth) x = 0, y += line;
        cells[c] = {x, y, w, line};
        faceOf[c] = face;
        mark[c] = advance <= 0;
        x += w;
    }
    int height = 1;
    while (height < y + line) height *= 2;

    std::vector<uint8_t> rgba((size_t)TextureWidth * height * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    for (const auto& [c, cell] : cells) {
        FT_Face face = faceOf[c];
        if (FT_Load_Char(face, c, FT_LOAD_RENDER)) continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        const int ox = cell.X + (mark[c] ? 0 : face->glyph->bitmap_left);
        const int oy = cell.Y + ascent - face->glyph->bitmap_top;
        for (unsigned r = 0; r < bm.rows; ++r)
            for (unsigned k = 0; k < bm.width; ++k) {
                const int px = ox + (int)k, py = oy + (int)r;
                if (px < cell.X || px >= cell.X + cell.W || py < cell.Y || py >= cell.Y + cell.H) continue;
                uint8_t& a = rgba[((size_t)py * TextureWidth + px) * 4 + 3];
                a = std::max(a, bm.buffer[r * bm.pitch + k]);
            }
    }

    // One set per run of consecutive codes.
    std::vector<unsigned char> gly = {'v', '1', '.', '0'};
    PutInt(gly, line);
    PutInt(gly, ascent);
    std::vector<std::vector<uint32_t>> runs;
    for (const auto& [c, cell] : cells) {
        if (runs.empty() || runs.back().back() + 1 != c) runs.emplace_back();
        runs.back().push_back(c);
    }
    PutInt(gly, (int32_t)runs.size());
    for (const auto& run : runs) {
        PutInt(gly, (int32_t)run.front());
        PutInt(gly, (int32_t)run.size());
        for (uint32_t c : run) {
            const Cell& cell = cells[c];
            PutInt(gly, cell.X);
            PutInt(gly, cell.W);
            PutInt(gly, cell.Y);
            PutInt(gly, cell.H);
        }
    }
    FILE* f = std::fopen(args["--gly"].c_str(), "wb");
    if (!f || std::fwrite(gly.data(), 1, gly.size(), f) != gly.size()) {
        std::fprintf(stderr, "glyph-font-maker: %s cannot be written\n", args["--gly"].c_str());
        if (f) std::fclose(f);
        return 1;
    }
    std::fclose(f);

    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = TextureWidth;
    image.height = (png_uint_32)height;
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, args["--png"].c_str(), 0, rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "glyph-font-maker: %s cannot be written\n", args["--png"].c_str());
        return 1;
    }
    std::printf("glyph-font-maker: %zu glyphs, line %d, texture %dx%d\n", cells.size(), line, TextureWidth, height);
    for (FT_Face face : faces) FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return 0;
}
