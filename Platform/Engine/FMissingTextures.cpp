#include "FMissingTextures.h"

#include "OutputDevice.h"
#include "UMaterial.h"

#include <algorithm>

namespace {

struct FState {
    TArray<FMissingTextures::FEntry> Entries;
    UBOOL Placeholder = 0;
    FMissingTextures::FNamedFilter Filter = nullptr;
    void* FilterContext = nullptr;
};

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
    const FString texture = name ? name : u"";
    const FString who = asker && *asker ? asker : NoAsker;
    FEntry* entry = nullptr;
    for (FEntry& e : s.Entries)
        if (e.Name == texture) {
            entry = &e;
            break;
        }
    const bool first = !entry;
    if (first) {
        s.Entries.AddItem(FEntry{texture, 0, {}});
        entry = &s.Entries.Last();
    }
    ++entry->Requests;
    entry->Askers.AddUniqueItem(who);
    UTexture* placeholder = s.Placeholder ? PlaceholderTexture() : nullptr;
    UTexture* answer = placeholder ? placeholder : fallback;
    // Logged last: a log device may do anything, so no entry is held across it.
    if (first && IsNamed(texture)) {
        const FString drawn = placeholder ? FString(u"a placeholder") : fallback ? fallback->GetPathName() : FString(u"nothing");
        GLog->Logf(u"Missing texture '%s', asked for by %s: drawn as %s", *texture, *who, *drawn);
    }
    return answer;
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

void FMissingTextures::Reset()
{
    State().Entries.Empty();
    State().Placeholder = 0;
    SetNamedFilter(nullptr, nullptr);
}
