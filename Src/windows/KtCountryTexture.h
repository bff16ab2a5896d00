// A texture named per country: the key made from the format and the engine's country name (for
// example "%s_LogoTexture") in the section of that country name of "localization.ini", or the
// fallback name when the key is missing.
#pragma once

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "FString.h"

inline FString KtCountryTextureName(const TCHAR* keyFormat, const TCHAR* fallback) {
    FString name;
    const FString key = FString::Printf(keyFormat, *GCountryName);
    if (!GConfig || !GConfig->GetString(*GCountryName, *key, name, u"localization.ini") || name.IsEmpty())
        name = fallback;
    return name;
}
