// Game data tables: any bytes, given to any table, load or are refused without fault; a refused
// text leaves the table as it was.
#include "FQxGameData.h"
#include "FuzzSupport.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSilenceLogs();
    if (size < 1) return 0;
    static const TArray<FString> tables = FQxGameData::GetTableNames();
    const FString& table = tables(data[0] % tables.Num());
    const std::string text((const char*)data + 1, size - 1);
    FQxGameData gameData;
    FQxItemDataBase kept;
    kept.ClassID = -5;
    gameData.Items.Set(-5, kept);
    FString error;
    const UBOOL ok = gameData.LoadTable(table, text, TEXT("fuzz.json"), &error);
    if (!ok && (error.IsEmpty() || (table == TEXT("Item") && !gameData.GetItemData(-5)))) std::abort();
    // Every look-up copes with what was loaded.
    for (INT i = -1; i < 4; ++i) {
        gameData.GetItemName(i);
        gameData.GetSystemMsgData(i);
        gameData.GetRecipeDataByIndex(i);
        gameData.GetGameTipData(i);
        gameData.GetCastleName(i);
        gameData.GetZoneID((FLOAT)i, 0.f, 0.f);
        gameData.GetItemSetListID(i, i);
    }
    return 0;
}
