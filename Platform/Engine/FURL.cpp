/*
 * Builds a travel address from text, a base address and configuration keys, and joins it back into
 * text. Every option added goes through AddOption, which drops empty ones and repeats; Localize
 * reads the same configuration cache.
 */
#include "FURL.h"

#include "FConfigCache.h"

FURL::FURL(const FURL* base, const TCHAR* text, ETravelType type) {
    // Copied before the text is parsed, so an option the text repeats is dropped and the base's
    // spelling stays.
    if (base && type != TRAVEL_Absolute) Op = base->Op;
    FString rest(text ? text : u"");
    INT mark = rest.InStr(u"?");
    Map = mark == INDEX_NONE ? rest : rest.Left(mark);
    // "Lobby?A?B" gives Map "Lobby", then rest "A?B" yields "A", and rest "B" has no further mark,
    // yields "B" and ends the loop.
    while (mark != INDEX_NONE) {
        rest = rest.Mid(mark + 1);
        mark = rest.InStr(u"?");
        const FString option = mark == INDEX_NONE ? rest : rest.Left(mark);
        if (!option.IsEmpty()) AddOption(*option);
    }
}

void FURL::LoadURLConfig(const TCHAR* section, const TCHAR* filename) {
    TArray<FString> keys, values;
    if (!GConfig || !GConfig->GetSection(section, keys, values, filename)) return;
    for (INT i = 0; i < keys.Num() && i < values.Num(); ++i) AddOption(*(keys(i) + u"=" + values(i)));
}

void FURL::AddOption(const TCHAR* option) {
    // Compares the whole option without case: "name=a" repeats "Name=A", but "Name=B" is kept
    // beside it.
    if (option && *option && !HasOption(option)) Op.AddItem(FString(option));
}

UBOOL FURL::HasOption(const TCHAR* option) const {
    for (const FString& o : Op)
        if (appStricmp(*o, option) == 0) return 1;
    return 0;
}

FString FURL::String() const {
    FString text = Map;
    for (const FString& o : Op) text = text + u"?" + o;
    return text;
}

FString Localize(const TCHAR* section, const TCHAR* key, const TCHAR* package) {
    FString value;
    const FString file = FString(package ? package : u"Engine") + u".int";
    if (GConfig && GConfig->GetString(section, key, value, *file)) return value;
    return FString::Printf(u"<?%s.%s.%s?>", package ? package : u"Engine", section ? section : u"", key ? key : u"");
}
