#include "FMissingTextures.h"

#include "OutputDevice.h"
#include "UMaterial.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// Texts filed by their hash without regard to case, as indexes into a list that holds them:
// finding one costs a hash of the text and a comparison, however long the list grows.
struct FNoCaseIndex {
    std::unordered_multimap<size_t, INT> ByHash;
    static size_t HashOf(const TCHAR* text) { return FStringNoCaseHash::Of(text, 0x7fffffff); }
    template <class TTextAt>
    INT Find(const TCHAR* text, size_t hash, TTextAt textAt) const {
        auto range = ByHash.equal_range(hash);
        for (auto it = range.first; it != range.second; ++it)
            if (appStricmp(textAt(it->second), text) == 0) return it->second;
        return INDEX_NONE;
    }
    void Add(size_t hash, INT index) { ByHash.emplace(hash, index); }
};

struct FState {
    TArray<FMissingTextures::FEntry> Entries;
    FNoCaseIndex EntryIndex;
    // Per entry: its askers by name, and the loaders' generation when it was recorded.
    std::vector<FNoCaseIndex> AskerIndex;
    std::vector<QWORD> LoaderGeneration;
    UBOOL Placeholder = 0;
    FMissingTextures::FNamedFilter Filter = nullptr;
    void* FilterContext = nullptr;
};

INT FindEntry(const FState& s, const TCHAR* name, size_t hash)
{
    return s.EntryIndex.Find(name, hash, [&s](INT i) { return *s.Entries[i].Name; });
}

FState& State()
{
    static FState state;
    return state;
}

const TCHAR* const NoAsker = u"no window";
// The summary of a texture names this many of the windows that asked for it, then counts the rest
// (every window's tooltip asks for the same nine textures).
const INT MaxNamedAskers = 4;

// The placeholder's own texels, for a draw that samples it: a 16 x 16 placeholder.
const INT PlaceholderSize = 16;

UTexture* PlaceholderTexture()
{
    UTexture* t = Cast<UTexture>(UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, FMissingTextures::PlaceholderName));
    if (t) return t;
    t = UTexture::Declare(FMissingTextures::PlaceholderName, PlaceholderSize, PlaceholderSize);
    if (!t) return nullptr;
    for (INT y = 0; y < PlaceholderSize; ++y)
        for (INT x = 0; x < PlaceholderSize; ++x) {
            const DWORD argb = FMissingTextures::PlaceholderPixel(x, y, PlaceholderSize, PlaceholderSize);
            BYTE* p = &t->Pixels((y * PlaceholderSize + x) * 4);
            p[0] = (BYTE)(argb & 0xFF);
            p[1] = (BYTE)(argb >> 8 & 0xFF);
            p[2] = (BYTE)(argb >> 16 & 0xFF);
            p[3] = (BYTE)(argb >> 24);
        }
    return t;
}

} // namespace

UTexture* FMissingTextures::Replace(const TCHAR* name, const TCHAR* asker, UTexture* fallback)
{
    FState& s = State();
    const TCHAR* texture = name ? name : u"";
    const TCHAR* who = asker && *asker ? asker : NoAsker;
    const size_t hash = FNoCaseIndex::HashOf(texture);
    INT at = FindEntry(s, texture, hash);
    const bool first = at == INDEX_NONE;
    if (first) {
        at = s.Entries.AddItem(FEntry{texture, 0, {}});
        s.EntryIndex.Add(hash, at);
        s.AskerIndex.emplace_back();
        s.LoaderGeneration.push_back(0);
    }
    // The loaders had nothing for it as they stand now.
    s.LoaderGeneration[(size_t)at] = UObject::GetLoaderGeneration();
    FEntry& entry = s.Entries[at];
    ++entry.Requests;
    FNoCaseIndex& askers = s.AskerIndex[(size_t)at];
    const size_t whoHash = FNoCaseIndex::HashOf(who);
    if (askers.Find(who, whoHash, [&entry](INT i) { return *entry.Askers[i]; }) == INDEX_NONE)
        askers.Add(whoHash, entry.Askers.AddItem(FString(who)));
    UTexture* placeholder = s.Placeholder ? PlaceholderTexture() : nullptr;
    UTexture* answer = placeholder ? placeholder : fallback;
    // Logged last: a log device may do anything, so no entry is held across it.
    if (first && IsNamed(texture)) {
        const FString drawn = placeholder ? FString(u"a placeholder") : fallback ? fallback->GetPathName() : FString(u"nothing");
        GLog->Logf(u"Missing texture '%s', asked for by %s: drawn as %s", texture, who, *drawn);
    }
    return answer;
}

UBOOL FMissingTextures::IsKnownMissing(const TCHAR* name)
{
    const FState& s = State();
    if (!name || s.Entries.Num() == 0) return 0;
    const INT at = FindEntry(s, name, FNoCaseIndex::HashOf(name));
    return at != INDEX_NONE && s.LoaderGeneration[(size_t)at] == UObject::GetLoaderGeneration();
}

void FMissingTextures::SetPlaceholder(UBOOL on) { State().Placeholder = on ? 1 : 0; }

UBOOL FMissingTextures::IsPlaceholderOn() { return State().Placeholder; }

UBOOL FMissingTextures::IsPlaceholder(const FString& pathName) { return pathName == PlaceholderName; }

const TArray<FMissingTextures::FEntry>& FMissingTextures::Entries() { return State().Entries; }

FString FMissingTextures::Describe(const FEntry& entry)
{
    FString out = FString::Printf(u"'%s': %d %s, asked for by ", *entry.Name, entry.Requests,
                                  entry.Requests == 1 ? u"request" : u"requests");
    const INT named = std::min(entry.Askers.Num(), MaxNamedAskers);
    for (INT i = 0; i < named; ++i) {
        if (i) out += u", ";
        out += entry.Askers[i];
    }
    const INT others = entry.Askers.Num() - named;
    if (others > 0) out += FString::Printf(u" and %d other %s", others, others == 1 ? u"window" : u"windows");
    return out;
}

void FMissingTextures::SetNamedFilter(FNamedFilter filter, void* context)
{
    State().Filter = filter;
    State().FilterContext = context;
}

UBOOL FMissingTextures::IsNamed(const FString& name)
{
    const FState& s = State();
    return !s.Filter || s.Filter(name, s.FilterContext);
}

void FMissingTextures::Reset() { State() = FState(); }
