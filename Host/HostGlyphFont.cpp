#include "HostGlyphFont.h"

#include "FString.h"
#include "UMaterial.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

const size_t MaxGlyphFileBytes = 16 * 1024 * 1024;
// Largest glyph width or height the host draws.
const int MaxGlyphSize = 1024;

class FByteReader {
public:
    explicit FByteReader(const std::vector<unsigned char>& b) : m_b(b) {}
    size_t Left() const { return m_b.size() - m_pos; }
    bool Int(int& out)
    {
        if (Left() < 4) return false;
        unsigned v = (unsigned)m_b[m_pos] | (unsigned)m_b[m_pos + 1] << 8 | (unsigned)m_b[m_pos + 2] << 16 |
                     (unsigned)m_b[m_pos + 3] << 24;
        m_pos += 4;
        out = (int)v;
        return true;
    }
    size_t Pos() const { return m_pos; }

private:
    const std::vector<unsigned char>& m_b;
    size_t m_pos = 0;
};

} // namespace

bool FHostGlyphFont::LoadBytes(const std::vector<unsigned char>& bytes, const std::string& source, std::string& error)
{
    Sets.clear();
    Format = HeaderA = HeaderB = 0;
    FByteReader r(bytes);
    auto fail = [&](const std::string& what) {
        Sets.clear();
        error = source + ": " + what;
        return false;
    };
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "v1.0", 4) == 0) {
        int tag = 0;
        r.Int(tag);
    } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "v1.1", 4) == 0) {
        int tag = 0;
        r.Int(tag);
        Format = 1;
    }
    int count = 0;
    if (!r.Int(HeaderA) || !r.Int(HeaderB) || !r.Int(count)) return fail("the glyph font header is cut short");
    const size_t setHead = Format == 1 ? 8 + 128 : 8;
    const size_t recordSize = Format == 1 ? 20 : 16;
    if (count < 0 || (size_t)count > r.Left() / setHead)
        return fail("the set count " + std::to_string(count) + " does not fit the file");
    for (int s = 0; s < count; ++s) {
        FCharSet set;
        int n = 0;
        if (!r.Int(set.First) || !r.Int(n)) return fail("set " + std::to_string(s) + " is cut short");
        if (Format == 1)
            for (int& v : set.FlagValues)
                if (!r.Int(v)) return fail("the flag table of set " + std::to_string(s) + " is cut short");
        if (n < 0 || (size_t)n > r.Left() / recordSize)
            return fail("set " + std::to_string(s) + " declares " + std::to_string(n) + " glyphs that the file does not hold");
        if (set.First < 0 || (long long)set.First + n > 0x10000)
            return fail("set " + std::to_string(s) + " covers codes outside U+0000 to U+FFFF");
        set.Glyphs.resize((size_t)n);
        for (FGlyph& g : set.Glyphs) {
            int flags = 0;
            r.Int(g.A), r.Int(g.Width), r.Int(g.B), r.Int(g.Height);
            if (Format == 1) r.Int(flags);
            g.Flags = (unsigned)flags;
            if (g.Width < 0 || g.Width > MaxGlyphSize || g.Height < 0 || g.Height > MaxGlyphSize)
                return fail("glyph " + std::to_string(&g - set.Glyphs.data()) + " of set " + std::to_string(s) +
                            " is " + std::to_string(g.Width) + "x" + std::to_string(g.Height) +
                            " pixels; a glyph is at most " + std::to_string(MaxGlyphSize) + " pixels each way");
        }
        Sets.push_back(std::move(set));
    }
    return true;
}

bool FHostGlyphFont::LoadFile(const std::string& path, std::string& error)
{
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = path + ": the glyph font file cannot be opened";
        return false;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (bytes.size() > MaxGlyphFileBytes) {
        error = path + ": the glyph font file is larger than 16 MB";
        return false;
    }
    return LoadBytes(bytes, path, error);
}

bool FHostGlyphFont::LoadTexture(const std::string& textureName, std::string& error)
{
    TextureName = textureName;
    Texture = UTexture::Load(*FString::FromUtf8(textureName.c_str()));
    if (!Texture || Texture->USize <= 0 || Texture->VSize <= 0 ||
        Texture->Pixels.Num() != Texture->USize * Texture->VSize * 4) {
        Texture = nullptr;
        error = "the glyph texture \"" + textureName + "\" does not load";
        return false;
    }
    Texture->SetFlags(RF_NotForGC);
    return true;
}

const FHostGlyphFont::FGlyph* FHostGlyphFont::GetGlyph(char16_t code) const
{
    for (const FCharSet& s : Sets) {
        const int i = (int)code - s.First;
        if (i < 0 || i >= (int)s.Glyphs.size()) continue;
        const FGlyph& g = s.Glyphs[(size_t)i];
        if (g.Width >= 1 && g.Height > 0) return &g;
    }
    return nullptr;
}
