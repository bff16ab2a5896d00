// The textures that a loader could not find and replaced by its fallback. The loader hands each
// such request here with the window that asked for it: the first request of a name logs one line
// naming the texture and the window, every request is counted, and the list gives each missing
// texture with its count and the windows that asked, for the summary at the end of a run. A
// filter may keep some textures out of the log lines (counted all the same).
// With the placeholder on (an author's aid of the host), the texture answered in place of the
// fallback is a placeholder texture that the host's rasteriser draws as a magenta and black
// checker with a frame, sized as the draw asks, so that a missing texture shows where it stands.
#pragma once

#include "EngineApi.h"
#include "FString.h"
#include "TArray.h"

class UTexture;

class ENGINE_API FMissingTextures {
public:
    // The path name of the placeholder texture.
    static constexpr const TCHAR* PlaceholderName = u"Default.MissingTexture";
    // Its look: a checker of square cells of two colours, with a one-pixel frame (ARGB).
    static constexpr INT PlaceholderCell = 8;
    static constexpr DWORD PlaceholderMagenta = 0xFFFF00FF;
    static constexpr DWORD PlaceholderBlack = 0xFF000000;
    static constexpr DWORD PlaceholderFrame = 0xFFFFFFFF;
    // The colour of pixel (x, y) of a placeholder drawn w x h pixels large.
    static constexpr DWORD PlaceholderPixel(long long x, long long y, long long w, long long h)
    {
        return x == 0 || y == 0 || x == w - 1 || y == h - 1            ? PlaceholderFrame
               : (x / PlaceholderCell + y / PlaceholderCell) % 2 == 0 ? PlaceholderMagenta
                                                                      : PlaceholderBlack;
    }

    struct FEntry {
        FString Name;              // the texture that was asked for
        INT Requests = 0;          // how many times it was asked for
        TArray<FString> Askers;    // the windows that asked, each once, in the order of asking
    };

    // The texture to draw for the missing texture `name`, asked for by `asker` (a window's name
    // or class, or null for none), in place of `fallback`: the placeholder while it is on, else
    // the fallback. Logs one line at the first request of the name and counts every request.
    // The caller has asked the loaders (or knows them to lack the name, IsKnownMissing).
    static UTexture* Replace(const TCHAR* name, const TCHAR* asker, UTexture* fallback);
    // True when the name was recorded missing and no loader came or went since (nor a loader's
    // source changed): asking the loaders again would find nothing, so a caller may go straight
    // to Replace.
    static UBOOL IsKnownMissing(const TCHAR* name);
    // The entry of a name that IsKnownMissing answers true for, else INDEX_NONE; with it,
    // ReplaceKnown counts a request as Replace does without looking the name up again.
    static INT FindKnownMissing(const TCHAR* name);
    static UTexture* ReplaceKnown(INT entry, const TCHAR* asker, UTexture* fallback);

    // The placeholder: off at the start and after Reset.
    static void SetPlaceholder(UBOOL on);
    static UBOOL IsPlaceholderOn();
    // True for the placeholder texture's path name.
    static UBOOL IsPlaceholder(const FString& pathName);

    // The missing textures in the order of their first request.
    static const TArray<FEntry>& Entries();
    // "'<name>': <n> request(s), asked for by <asker>, <asker>..." for the summary of an entry
    // (the first four windows named, the others counted: "... and 5 other windows").
    static FString Describe(const FEntry& entry);

    // Which textures are named in the log at their first request: with a filter set, those it
    // answers true for (context is handed to it); the others are only counted, for a summary.
    // Without one (the start, and after Reset) every texture is named.
    typedef UBOOL (*FNamedFilter)(const FString& name, void* context);
    static void SetNamedFilter(FNamedFilter filter, void* context);
    // Whether the texture is named one by one (true without a filter).
    static UBOOL IsNamed(const FString& name);

    // Forgets every entry, the filter, and turns the placeholder off.
    static void Reset();
};
