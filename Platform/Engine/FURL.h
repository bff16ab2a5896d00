// A travel address of the engine: a map and its options ("Lobby?QxRestart?Name=Player"). The
// default-player settings come from a section of an ini file (LoadURLConfig); a new address made
// relative to another keeps that one's options.
#pragma once

#include "Core.h"
#include "EngineApi.h"

// Travel types of a relative address.
enum ETravelType : INT { TRAVEL_Absolute = 0, TRAVEL_Partial = 1, TRAVEL_Relative = 2 };

struct ENGINE_API FURL {
    FString Map;
    TArray<FString> Op;

    FURL() = default;
    // The address of the text (a map name, options after "?") relative to base: with a travel
    // type other than absolute the base's options come first.
    FURL(const FURL* base, const TCHAR* text, ETravelType type);
    // Every key of the section of the ini file (through the configuration cache) as an option
    // "key=value".
    void LoadURLConfig(const TCHAR* section, const TCHAR* filename);
    void AddOption(const TCHAR* option);
    UBOOL HasOption(const TCHAR* option) const;
    // "Map?Op1?Op2".
    FString String() const;
};

// The engine's localised text of a key: the key of the section of "<package>.int" through the
// configuration cache, or "<?package.section.key?>" when the file lacks it.
ENGINE_API FString Localize(const TCHAR* section, const TCHAR* key, const TCHAR* package = u"Engine");
