#include "KQxFont.h"

#include "FFileManager.h"
#include "KGlyphFileReader.h"
#include "KModuleState.h"
#include "UGlobalTempObjects.h"
#include "UMaterial.h"

#include <cstdio>
#include <cstring>
#include <vector>

IMPLEMENT_CLASS(KQxFont)

namespace {

// The engine deletes its temporary objects at times of its own: the font materials are
// forgotten then, and made again on their next use.
void ForgetBlendMaterials() {
    for (UFinalBlend*& blend : KModule().FontBlends) blend = nullptr;
}

// Reads a whole file with the runtime's file functions; false (and why) when it cannot be
// opened or read, or is larger than maxBytes.
UBOOL ReadWholeFile(const std::string& path, SIZE_T maxBytes, std::vector<BYTE>& out, const TCHAR*& why) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        why = u"the file cannot be opened";
        return 0;
    }
    UBOOL ok = 0;
    why = u"the file cannot be read";
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        if (size >= 0 && (unsigned long)size > maxBytes) {
            why = u"the file is larger than 16 MB";
        } else if (size >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            out.resize((size_t)size);
            ok = out.empty() || std::fread(out.data(), 1, out.size(), f) == out.size();
        }
    }
    std::fclose(f);
    return ok;
}

// Refuses a set whose glyphs cannot be the images of a texture.
template <class TGlyph>
UBOOL GlyphsFitATexture(const TGlyph* glyph, INT count, INT& bad) {
    for (INT i = 0; i < count; ++i)
        if (glyph[i].Width > KQxFont::MaxGlyphSize || glyph[i].Height > KQxFont::MaxGlyphSize) {
            bad = i;
            return 0;
        }
    return 1;
}

} // namespace

void KQxFont::Destroy() {
    UnloadFont();
    Super::Destroy();
}

INT KQxFont::LoadFont(const TCHAR* textureName, const TCHAR* filePath) {
    guard(KQxFont::LoadFont);
    UnloadFont();
    const TCHAR* path = filePath ? filePath : u"";
    std::string real;
    std::vector<BYTE> bytes;
    const TCHAR* why = u"the file cannot be opened";
    if (!*path || !GFileManager->GetRealPath(path, real) || !ReadWholeFile(real, MaxFileBytes, bytes, why)) {
        debugf(NAME_Warning, u"Glyph font %s: %s", path, why);
        return -1;
    }
    if (LoadGlyphs(bytes.data(), bytes.size(), path) != 0) return -1;

    if (textureName && *textureName) {
        UObject* found = UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, textureName);
        if (!found) found = UObject::StaticLoadObject(UTexture::StaticClass(), nullptr, textureName, nullptr, 1);
        m_pTexture = Cast<UTexture>(found);
    }
    if (m_pTexture) m_pTexture->SetFlags(RF_NotForGC);
    return 0;
    unguard;
}

INT KQxFont::LoadGlyphs(const BYTE* data, SIZE_T size, const TCHAR* source) {
    guard(KQxFont::LoadGlyphs);
    KGlyphFileReader file(data, size);
    auto fail = [&](const FString& why) {
        debugf(NAME_Warning, u"Glyph font %s: %s", source ? source : u"", *why);
        return -1;
    };
    INT format = 0;
    if (size >= 4 && std::memcmp(data, "v1.1", 4) == 0) format = 1;
    if (size >= 4 && (format == 1 || std::memcmp(data, "v1.0", 4) == 0)) {
        INT tag = 0;
        file.ReadInt(tag);
    }
    INT headerA = 0, headerB = 0, count = 0;
    if (!file.ReadInt(headerA) || !file.ReadInt(headerB) || !file.ReadInt(count))
        return fail(u"the header is cut short");
    // Each set takes at least its first code and count (and the flag table in format 1).
    const SIZE_T setHead = format == 1 ? 8 + 4 * KCharSetEX::FlagCount : 8;
    if (!file.Holds(count, setHead)) return fail(FString::Printf(u"the set count %d does not fit the file", count));

    TArray<KCharSet> sets;
    TArray<KCharSetEX> setsEX;
    for (INT s = 0; s < count; ++s) {
        INT first = 0, n = 0;
        if (!file.ReadInt(first) || !file.ReadInt(n)) return fail(FString::Printf(u"set %d is cut short", s));
        INT bad = -1;
        UBOOL ok = 0;
        if (format == 1) {
            INT flagValues[KCharSetEX::FlagCount] = {};
            for (INT& v : flagValues)
                if (!file.ReadInt(v)) return fail(FString::Printf(u"the flag table of set %d is cut short", s));
            KCharSetEX& set = setsEX(setsEX.Add());
            ok = set.Load(first, n, &file, flagValues);
            if (ok && !GlyphsFitATexture(set.GetGlyphsEx(), n, bad)) ok = 0;
        } else {
            KCharSet& set = sets(sets.Add());
            ok = set.Load(first, n, &file);
            if (ok && !GlyphsFitATexture(set.GetGlyphs(), n, bad)) ok = 0;
        }
        if (!ok && bad >= 0)
            return fail(FString::Printf(u"glyph %d of set %d is larger than %d pixels", bad, s, (INT)MaxGlyphSize));
        if (!ok) return fail(FString::Printf(u"set %d declares %d glyphs that the file does not hold", s, n));
    }
    m_nFormat = format;
    m_nHeaderA = headerA;
    m_nHeaderB = headerB;
    m_nSetCount = count;
    ClearGlyphTable();
    m_CharSets = std::move(sets);
    m_CharSetsEX = std::move(setsEX);
    BuildGlyphTable();
    return 0;
    unguard;
}

const FQxGlyph* KQxFont::FindGlyph(TCHAR code, const FQxGlyphEx** ex) const {
    if (m_nFormat == 0) {
        for (const KCharSet& set : m_CharSets)
            if (const FQxGlyph* g = set.Find(code); g && KCharSet::IsValid(*g)) return g;
    } else if (m_nFormat == 1) {
        for (const KCharSetEX& set : m_CharSetsEX)
            if (const FQxGlyphEx* g = set.FindEx(code); g && KCharSet::IsValid(*g)) {
                if (ex) *ex = g;
                return g;
            }
    }
    return nullptr;
}

namespace {

// Writes the valid glyphs of one set into the table over [lowest, ...), over what a set later in
// the order wrote: the sets are walked from the last, so the first set holding a valid glyph for
// a code wins, as FindGlyph's walk finds it.
template <class G>
void WriteSet(std::vector<const FQxGlyph*>& table, SQWORD lowest, SQWORD first, INT count, const G* glyphs) {
    for (INT i = 0; i < count; ++i) {
        const SQWORD code = first + i;
        if (code < 0 || code > 0xFFFF) continue;
        if (KCharSet::IsValid(glyphs[i])) table[(size_t)(code - lowest)] = &glyphs[i];
    }
}

} // namespace

void KQxFont::BuildGlyphTable() {
    // The codes the sets cover, within the 16-bit code units (first and count come from the
    // file and may be anything).
    SQWORD lowest = 0x10000, highest = -1;
    const auto cover = [&](const KCharSet& set) {
        if (set.GetCount() <= 0) return;
        const SQWORD first = Max<SQWORD>(set.GetFirst(), 0);
        const SQWORD last = Min<SQWORD>((SQWORD)set.GetFirst() + set.GetCount() - 1, 0xFFFF);
        if (first > last) return;
        lowest = Min(lowest, first);
        highest = Max(highest, last);
    };
    if (m_nFormat == 0)
        for (const KCharSet& set : m_CharSets) cover(set);
    else
        for (const KCharSetEX& set : m_CharSetsEX) cover(set);
    std::vector<const FQxGlyph*> table(highest >= lowest ? (size_t)(highest - lowest + 1) : 0, nullptr);
    if (m_nFormat == 0)
        for (INT s = m_CharSets.Num() - 1; s >= 0; --s)
            WriteSet(table, lowest, m_CharSets(s).GetFirst(), m_CharSets(s).GetCount(), m_CharSets(s).GetGlyphs());
    else if (m_nFormat == 1)
        for (INT s = m_CharSetsEX.Num() - 1; s >= 0; --s)
            WriteSet(table, lowest, m_CharSetsEX(s).GetFirst(), m_CharSetsEX(s).GetCount(),
                     m_CharSetsEX(s).GetGlyphsEx());
    SetGlyphTable(highest >= lowest ? (DWORD)lowest : 0, std::move(table));
}

const FQxGlyph* KQxFont::GetGlyph(TCHAR code) { return FindGlyph(code); }

DWORD KQxFont::GetGlyphFlags(TCHAR code) {
    const FQxGlyphEx* ex = nullptr;
    return m_nFormat == 1 && FindGlyph(code, &ex) && ex ? ex->Flags : 0;
}

INT KQxFont::GetFlagValue(TCHAR code, DWORD flagBit) {
    if (m_nFormat != 1 || flagBit == 0) return 0;
    // The table entry of a flag bit is the index of its highest bit.
    INT index = 31;
    while (!(flagBit >> index)) --index;
    for (const KCharSetEX& set : m_CharSetsEX) {
        const FQxGlyphEx* g = set.FindEx(code);
        if (g && (g->Flags & flagBit) == flagBit) return set.GetFlagValue(index);
    }
    return 0;
}

void KQxFont::UnloadFont() {
    ClearGlyphTable();
    m_CharSets.Empty();
    m_CharSetsEX.Empty();
    m_nSetCount = 0;
    m_nFormat = 0;
    m_nHeaderA = 0;
    m_nHeaderB = 0;
    if (UObject::IsValidObject(m_pTexture)) m_pTexture->ClearFlags(RF_NotForGC);
    m_pTexture = nullptr;
}

UFinalBlend* KQxFont::GetBlendMaterial(INT which) {
    guard(KQxFont::GetBlendMaterial);
    if (!m_pTexture) return nullptr;
    UFinalBlend*& blend = KModule().FontBlends[which == 1 ? 0 : 1];
    if (!UObject::IsValidObject(blend)) {
        blend = ConstructObject<UFinalBlend>();
        if (!blend) return nullptr;
        UGlobalTempObjects::AddClearCallback(&ForgetBlendMaterials);
        UGlobalTempObjects::AddGlobalObject(blend);
    }
    blend->Material = m_pTexture;
    blend->FrameBufferBlending = UFinalBlend::FB_AlphaBlend;
    blend->ZWrite = blend->ZTest = blend->AlphaTest = blend->TwoSided = 1;
    blend->AlphaRef = 0;
    return blend;
    unguard;
}
