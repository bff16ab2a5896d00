#include "FMissingTextures.h"

#include "Check.h"
#include "OutputDevice.h"
#include "UMaterial.h"

#include "TFlatHashTable.h"

#include <algorithm>
#include <vector>

namespace {

// The hash of a text without regard to case (as names compare).
size_t HashOf(const TCHAR* text) { return FStringNoCaseHash::Of(text, 0x7fffffff); }

// Texts filed by their hash without regard to case in one flat table, as their index in the list
// that holds them plus one (0 marks a free slot): finding one costs a hash of the text, a probe
// that usually stays in one cache line and a comparison, however long the list grows.
struct FNoCaseIndex {
    TFlatHashTable<INT> ByHash;
    template <class TTextAt>
    INT Find(const TCHAR* text, size_t hash, TTextAt textAt) const {
        return ByHash.FindIf(hash, [&](INT slot) { return appStricmp(textAt(slot - 1), text) == 0; }) - 1;
    }
    void Add(size_t hash, INT index) { ByHash.Add(hash, index + 1); }
};

// What an entry keeps besides its public record: its askers by name, and the loaders'
// generation when it was last found missing.
struct FRecord {
    FNoCaseIndex Askers;
    QWORD LoaderGeneration = 0;
};

struct FState {
    TArray<FMissingTextures::FEntry> Entries;
    FNoCaseIndex EntryIndex;
    std::vector<FRecord> Records;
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

namespace {

// Counts one request of entry `at` (INDEX_NONE: a name not recorded yet, which is recorded) and
// answers the texture drawn for it.
UTexture* Request(FState& s, INT at, const TCHAR* texture, size_t hash, const TCHAR* asker, UTexture* fallback)
{
    const TCHAR* who = asker && *asker ? asker : NoAsker;
    const bool first = at == INDEX_NONE;
    if (first) {
        at = s.Entries.AddItem(FMissingTextures::FEntry{texture, 0, {}});
        s.EntryIndex.Add(hash, at);
        s.Records.emplace_back();
    }
    // The loaders had nothing for it as they stand now.
    FRecord& record = s.Records[(size_t)at];
    record.LoaderGeneration = UObject::GetLoaderGeneration();
    FMissingTextures::FEntry& entry = s.Entries[at];
    ++entry.Requests;
    const size_t whoHash = HashOf(who);
    if (record.Askers.Find(who, whoHash, [&entry](INT i) { return *entry.Askers[i]; }) == INDEX_NONE)
        record.Askers.Add(whoHash, entry.Askers.AddItem(FString(who)));
    UTexture* placeholder = s.Placeholder ? PlaceholderTexture() : nullptr;
    UTexture* answer = placeholder ? placeholder : fallback;
    // Logged last: a log device may do anything, so no entry is held across it.
    if (first && FMissingTextures::IsNamed(FString(texture))) {
        const FString drawn = placeholder ? FString(u"a placeholder") : fallback ? fallback->GetPathName() : FString(u"nothing");
        GLog->Logf(u"Missing texture '%s', asked for by %s: drawn as %s", texture, who, *drawn);
    }
    return answer;
}

} // namespace

UTexture* FMissingTextures::Replace(const TCHAR* name, const TCHAR* asker, UTexture* fallback)
{
    FState& s = State();
    const TCHAR* texture = name ? name : u"";
    const size_t hash = HashOf(texture);
    return Request(s, FindEntry(s, texture, hash), texture, hash, asker, fallback);
}

INT FMissingTextures::FindKnownMissing(const TCHAR* name)
{
    const FState& s = State();
    if (!name || s.Entries.Num() == 0) return INDEX_NONE;
    const INT at = FindEntry(s, name, HashOf(name));
    return at != INDEX_NONE && s.Records[(size_t)at].LoaderGeneration == UObject::GetLoaderGeneration() ? at : INDEX_NONE;
}

UBOOL FMissingTextures::IsKnownMissing(const TCHAR* name) { return FindKnownMissing(name) != INDEX_NONE; }

UTexture* FMissingTextures::ReplaceKnown(INT entry, const TCHAR* asker, UTexture* fallback)
{
    FState& s = State();
    check(entry >= 0 && entry < s.Entries.Num());
    return Request(s, entry, *s.Entries[entry].Name, 0, asker, fallback);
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
