/*
 * Parses a glyph font file from memory into character sets and shares one parsed result among
 * callers that load equal glyphs. Load reads the bytes through Read, hashes them and looks in the
 * module's weak list for an equal set; only when none is found does it build the direct table and
 * list the new set. The table and FindGlyph must give the same answer for a code, so both prefer
 * the earliest set with a valid glyph. Table entries point into the set arrays, which therefore
 * must not change after BuildTable.
 */
#include "KGlyphSet.h"

#include "KGlyphFileReader.h"
#include "KModuleState.h"
#include "KQxFont.h"

#include <cstring>

namespace {

// Refuses a set whose glyphs cannot be the images of a texture.
template <class TGlyph>
UBOOL GlyphsFitATexture(const TGlyph* glyph, INT count, INT& bad) {
    for (INT i = 0; i < count; ++i)
        if (glyph[i].Width > KQxFont::MaxGlyphSize || glyph[i].Height > KQxFont::MaxGlyphSize) {
            // Written only on failure, so a caller that starts bad at -1 can tell an oversized
            // glyph from a set that did not load.
            bad = i;
            return 0;
        }
    return 1;
}

// FNV-1a over the file's bytes.
QWORD HashBytes(const BYTE* data, SIZE_T size) {
    QWORD h = 0xcbf29ce484222325ull;
    for (SIZE_T i = 0; i < size; ++i) h = (h ^ data[i]) * 0x100000001b3ull;
    return h ^ size;
}

// Writes the valid glyphs of one set into the table over [lowest, ...), over what a set later in
// the order wrote: the sets are walked from the last, so the first set holding a valid glyph for
// a code wins, as FindGlyph's walk finds it.
template <class G>
void WriteSet(std::vector<const FQxGlyph*>& table, SQWORD lowest, SQWORD first, INT count, const G* glyphs) {
    for (INT i = 0; i < count; ++i) {
        const SQWORD code = first + i;
        // Codes outside the 16-bit range were left out of the span that sized the table, so
        // writing them would index outside it.
        if (code < 0 || code > 0xFFFF) continue;
        // An invalid glyph leaves the entry alone, so a valid one from a later set still shows
        // through.
        if (KCharSet::IsValid(glyphs[i])) table[(size_t)(code - lowest)] = &glyphs[i];
    }
}

} // namespace

std::shared_ptr<const KGlyphSet> KGlyphSet::Load(const BYTE* data, SIZE_T size, const TCHAR* source) {
    guard(KGlyphSet::Load);
    auto set = std::make_shared<KGlyphSet>();
    if (set->Read(data, size, source) != 0) return nullptr;
    set->m_nHash = HashBytes(data, size);
    // The sets loaded before, dropping those no font holds any longer.
    std::vector<std::weak_ptr<const KGlyphSet>>& loaded = KModule().GlyphSets;
    for (size_t i = 0; i < loaded.size();) {
        std::shared_ptr<const KGlyphSet> other = loaded[i].lock();
        if (!other) {
            // The last entry fills the gap, and i stays put because the entry moved here has not
            // been looked at yet.
            loaded[i] = std::move(loaded.back());
            loaded.pop_back();
            continue;
        }
        // The hash only saves work: different files can share one, so the contents are compared
        // before the new set is dropped for the old.
        if (other->m_nHash == set->m_nHash && other->SameGlyphs(*set)) return other;
        ++i;
    }
    set->BuildTable();
    loaded.push_back(set);
    return set;
    unguard;
}

INT KGlyphSet::Read(const BYTE* data, SIZE_T size, const TCHAR* source) {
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
    // The count is checked before the loop adds any set. With 32 flag values a format 1 set needs
    // at least 8 + 4 * 32 = 136 bytes, so 300 bytes left allow a count of 2 at most.
    if (!file.Holds(count, setHead)) return fail(FString::Printf(u"the set count %d does not fit the file", count));

    for (INT s = 0; s < count; ++s) {
        INT first = 0, n = 0;
        if (!file.ReadInt(first) || !file.ReadInt(n)) return fail(FString::Printf(u"set %d is cut short", s));
        INT bad = -1;
        UBOOL ok = 0;
        if (format == 1) {
            INT flagValues[KCharSetEX::FlagCount] = {};
            for (INT& v : flagValues)
                if (!file.ReadInt(v)) return fail(FString::Printf(u"the flag table of set %d is cut short", s));
            KCharSetEX& set = m_CharSetsEX(m_CharSetsEX.Add());
            ok = set.Load(first, n, &file, flagValues);
            if (ok && !GlyphsFitATexture(set.GetGlyphsEx(), n, bad)) ok = 0;
        } else {
            KCharSet& set = m_CharSets(m_CharSets.Add());
            ok = set.Load(first, n, &file);
            if (ok && !GlyphsFitATexture(set.GetGlyphs(), n, bad)) ok = 0;
        }
        if (!ok && bad >= 0)
            return fail(FString::Printf(u"glyph %d of set %d is larger than %d pixels", bad, s, (INT)KQxFont::MaxGlyphSize));
        if (!ok) return fail(FString::Printf(u"set %d declares %d glyphs that the file does not hold", s, n));
    }
    // The members are filled in only after every set has loaded; on failure Load discards the
    // whole object, including the sets already added.
    m_nFormat = format;
    m_nHeaderA = headerA;
    m_nHeaderB = headerB;
    m_nSetCount = count;
    return 0;
}

UBOOL KGlyphSet::SameGlyphs(const KGlyphSet& other) const {
    if (m_nFormat != other.m_nFormat || m_nHeaderA != other.m_nHeaderA || m_nHeaderB != other.m_nHeaderB ||
        m_nSetCount != other.m_nSetCount || m_CharSets.Num() != other.m_CharSets.Num() ||
        m_CharSetsEX.Num() != other.m_CharSetsEX.Num())
        return 0;
    for (INT s = 0; s < m_CharSets.Num(); ++s)
        if (!m_CharSets(s).Same(other.m_CharSets(s))) return 0;
    for (INT s = 0; s < m_CharSetsEX.Num(); ++s)
        if (!m_CharSetsEX(s).SameEx(other.m_CharSetsEX(s))) return 0;
    return 1;
}

// An invalid glyph does not end the search; the next set is tried. ex is written only for a format
// 1 hit, so callers must initialise it themselves.
const FQxGlyph* KGlyphSet::FindGlyph(TCHAR code, const FQxGlyphEx** ex) const {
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

// A mask of several bits needs them all in the glyph's flags, and its highest bit picks the entry:
// 0x6 requires bits 1 and 2 and reads entry 2. Zero is refused first because the index loop would
// never find a bit. Unlike FindGlyph, this does not ask whether the glyph is valid.
INT KGlyphSet::GetFlagValue(TCHAR code, DWORD flagBit) const {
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

void KGlyphSet::BuildTable() {
    // The codes the sets cover, within the 16-bit code units (first and count come from the
    // file and may be anything).
    SQWORD lowest = 0x10000, highest = -1;
    const auto cover = [&](const KCharSet& set) {
        if (set.GetCount() <= 0) return;
        const SQWORD first = Max<SQWORD>(set.GetFirst(), 0);
        // Widened to 64 bits before adding, since a large first code plus the count could overflow
        // an INT.
        const SQWORD last = Min<SQWORD>((SQWORD)set.GetFirst() + set.GetCount() - 1, 0xFFFF);
        if (first > last) return;
        lowest = Min(lowest, first);
        highest = Max(highest, last);
    };
    if (m_nFormat == 0)
        for (const KCharSet& set : m_CharSets) cover(set);
    else
        for (const KCharSetEX& set : m_CharSetsEX) cover(set);
    // With no code covered, highest stays below lowest and the table is empty. Sets covering 32 to
    // 126 and 200 to 210 give 210 - 32 + 1 = 179 entries, with null in the gap.
    m_Table.assign(highest >= lowest ? (size_t)(highest - lowest + 1) : 0, nullptr);
    if (m_nFormat == 0)
        for (INT s = m_CharSets.Num() - 1; s >= 0; --s)
            WriteSet(m_Table, lowest, m_CharSets(s).GetFirst(), m_CharSets(s).GetCount(), m_CharSets(s).GetGlyphs());
    else if (m_nFormat == 1)
        for (INT s = m_CharSetsEX.Num() - 1; s >= 0; --s)
            WriteSet(m_Table, lowest, m_CharSetsEX(s).GetFirst(), m_CharSetsEX(s).GetCount(),
                     m_CharSetsEX(s).GetGlyphsEx());
    m_nTableFirst = highest >= lowest ? (DWORD)lowest : 0;
}
