/*
 * Checks text typed or named elsewhere: lengths in characters and in ANSI bytes decide on names,
 * and a path is judged by its text alone, without touching the disk.
 */
#include "KWndUtil.h"

#include "CodePages.h"
#include "KConsoleServices.h"
#include "KModuleState.h"

INT KWndUtil::GetAnsiByteCount(const TCHAR* text) {
    if (!text || !*text) return 0;
    // With length -1 the count includes the terminator, so one is taken off; a failed call returns
    // 0 and stays 0.
    const INT bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    return bytes > 0 ? bytes - 1 : 0;
}

UBOOL KWndUtil::CheckCharacterName(const FString& name) {
    if (name.Len() < 1 || name.Len() > 16) return 0;
    if (KConsoleServices::HasInvalidCharacter(*name)) return 0;
    KConsoleServices* console = KConsoleServices::Get();
    if (!console) return 0;
    TCHAR copy[KConsoleServices::NAME_BUFFER] = {};
    appStrncpy(copy, *name, KConsoleServices::NAME_BUFFER);
    return console->IsAllowedName(copy);
}

UBOOL KWndUtil::CheckClanName(const FString& name) {
    if (name.Len() < 1 || name.Len() > 16) return 0;
    const INT bytes = GetAnsiByteCount(*name);
    // Nine double-byte characters pass the length test but take 18 bytes, so they fail here.
    if (bytes < 1 || bytes > 16) return 0;
    return !KConsoleServices::HasInvalidCharacter(*name) && KConsoleServices::IsAmpersandFree(*name);
}

UBOOL KWndUtil::IsGameFolderPath(const FString& path, UBOOL plainName) {
    UBOOL safe = !path.StartsWith(u"\\") && !path.StartsWith(u"/") && path.InStr(u":") == INDEX_NONE;
    FString rest = path;
    while (safe && !rest.IsEmpty()) {
        INT cut = 0;
        while (cut < rest.Len() && rest[cut] != u'\\' && rest[cut] != u'/') ++cut;
        // Each part between separators is compared whole, so "a..b" passes; plainName refuses any
        // separator.
        safe = !rest.Left(cut).Equals(u"..") && !(plainName && cut < rest.Len());
        rest = rest.Mid(cut + 1);
    }
    return safe;
}
