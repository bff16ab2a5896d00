/*
 * Looks up a name by its kind and number in the game data or the console's tables and copies it
 * out.
 */
#include "KtHtmlGameNames.h"

#include "FQxGameData.h"
#include "KConsoleWnd.h"

bool KtHtmlGameNames::FindName(EName which, INT number, FString& out) {
    const TCHAR* name = nullptr;
    switch (which) {
    case NAME_SystemString: name = GQxGameData ? GQxGameData->GetSystemString(number) : nullptr; break;
    case NAME_CastleName: name = KConsoleWnd::GetCastleName(number); break;
    case NAME_CastleText2: name = KConsoleWnd::GetCastleText2(number); break;
    case NAME_CastleText3: name = KConsoleWnd::GetCastleText3(number); break;
    case NAME_NpcName: name = GQxGameData ? GQxGameData->GetNpcName(number) : nullptr; break;
    case NAME_ItemName: name = KConsoleWnd::GetItemName(number); break;
    }
    // A kind without a case, absent game data and an unknown name all end here, with out left as
    // it was.
    if (!name) return false;
    out = name;
    return true;
}
