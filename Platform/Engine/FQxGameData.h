// The engine's static game tables (GQxGameData). The interface only reads them. Tables are
// filled from the JSON files of the game folder (System\GameData\<Table>.json, see Load) or
// from code (tests set the public tables directly); maps keep their storage order.
//
// Look-ups answer null (a record or a text) for a key that the table lacks; the number and
// text getters answer the neutral value named at each.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FQxItemData.h"
#include "GameDataItemRecord.h"
#include "FQxQuestData.h"
#include "FQxSkillData.h"
#include "FQxTextData.h"
#include "FQxWorldData.h"

#include <string>

class ENGINE_API FQxGameData {
public:
    // Number of system message records (numbers 0 to 2999).
    enum { MAX_SYSTEM_MESSAGES = 3000, MAX_CASTLES = 100 };
    // The largest table file read; a larger one is refused before it is read.
    enum { MaxTableFileBytes = 64 * 1024 * 1024 };

    // Empties every table and loads the files of "GameData" under the working folder (the game's
    // System folder). A missing file leaves its table empty. Answers 0 when a file failed; that
    // table stays empty and the failure is logged.
    UBOOL Load(INT flags);
    // The same from a real folder path.
    UBOOL LoadFromFolder(const std::string& folder);
    // Replaces one table ("Item", "Skill", ...; see the file names in FQxGameData.cpp) from a
    // JSON text. On failure the table keeps what it held, the answer is 0, error names the entry
    // and the key, and a warning line goes to the log under source (a file name).
    UBOOL LoadTable(const FString& table, const std::string& jsonText, const FString& source, FString* error = nullptr);
    // The names of the tables that files fill, in load order.
    static TArray<FString> GetTableNames();
    void Empty();

    // Items.
    const TCHAR* GetItemName(INT classID) const;
    const TCHAR* GetItemAdditionalName(INT classID) const;
    const TCHAR* GetItemDescription(INT classID) const;
    const FQxItemDataBase* GetItemData(INT classID) const { return Items.Find(classID); }
    // The static item record of a class id.
    const GameDataItemRecord* GetItemRecord(INT classID) const { return ItemRecords.Find(classID); }
    INT GetItemCount() const { return Items.Num(); }
    // Item sets: part 0 to 2; an unknown set or part answers an empty text (0 for the count).
    FString GetItemSetListID(INT setID, INT part) const;
    FString GetItemSetEffect(INT setID, INT part) const;
    INT GetItemSetEnchantCount(INT setID) const;
    FString GetItemSetEnchantEffect(INT setID) const;
    const FQxVariationData* GetVariationData(INT optionID) const { return Variations.Find(optionID); }
    // The name of a pair of effects; the last two values are not used by these tables.
    const FQxVariationEffectData* GetVariationEffectData(INT effect1, INT effect2, INT unused1, INT unused2) const;
    // The index-th recipe in storage order.
    const FQxRecipeData* GetRecipeDataByIndex(INT index) const;
    // The recipe of that recipe item class id and level.
    const FQxRecipeData* GetRecipeDataBy2Condition(INT classID, INT level) const;
    const FQxHennaData* GetHennaData(INT hennaID) const { return Hennas.Find(hennaID); }

    // Skills and quests, by id and level.
    // Each call is counted (MSDataLookups, QuestDataLookups) so that tests see what reaches the tables.
    const FQxMagicSkillData* GetMSData(INT skillID, INT level) const {
        ++MSDataLookups;
        return Skills.Find(MakeKey(skillID, level));
    }
    INT GetMSDataCount() const { return Skills.Num(); }
    // The skill a chat command names (compared without regard to case).
    const FQxMSCommandData* GetMSCommandData(const TCHAR* command) const;
    const FQxQuestData* GetQuestData(INT questID, INT level) const {
        ++QuestDataLookups;
        return Quests.Find(MakeKey(questID, level));
    }
    // Grows whenever the tables are emptied or a table is loaded: records found before may be gone.
    INT Generation = 0;
    mutable INT MSDataLookups = 0;
    mutable INT QuestDataLookups = 0;

    // World.
    const TCHAR* GetNpcName(INT npcID) const;
    const FQxNpcData* GetNpcData(INT npcID) const { return Npcs.Find(npcID); }
    const TCHAR* GetStaticObjectName(INT nameID) const;
    const FQxHuntingZoneData* GetHuntingZoneData(INT id) const { return HuntingZones.Find(id); }
    const FQxRaidData* GetRaidData(INT id) const { return Raids.Find(id); }
    // The zone the player is in: CurrentZoneID, set by the engine as the player moves.
    INT GetCurrentZoneID() const { return CurrentZoneID; }
    const TCHAR* GetCurrentZoneName() const;
    const TCHAR* GetZoneName(INT zoneID) const;
    // The record of a zone id; null when the table lacks it.
    const FQxZoneData* GetZoneData(INT zoneID) const;
    // The first zone whose box holds the position; -1 for none.
    INT GetZoneID(FLOAT x, FLOAT y, FLOAT z) const;
    // The first text of the first defined castle entry with that id; null for none.
    const TCHAR* GetCastleName(INT castleID) const;
    const FQxCastleData* GetCastleData(INT castleID) const;

    // Texts.
    // The system message of a number 0 to 2999; null outside or when the number has no record.
    const FQxSystemMsgData* GetSystemMsgData(INT index) const;
    const TCHAR* GetSystemString(INT index) const;
    const FQxGameTipData* GetGameTipData(INT index) const;
    INT GetGameTipDataCount() const { return GameTips.Num(); }
    const FQxCreditData* GetCreditData(INT page) const { return Credits.Find(page); }
    INT GetCreditCount() const { return Credits.Num(); }
    const TCHAR* GetServerName(INT id) const;
    // A named fixed text ("Eula", "EulaTest", "Warning", "NoDrop", "PartyRoomTitle", ...); null
    // when the table lacks it.
    const TCHAR* GetText(const FString& name) const;
    const FQxActionData* GetActionData(INT actionID) const { return Actions.Find(actionID); }
    // Chat commands: the number of a command word, with or without its one slash (-1 unknown;
    // 0x10000000 for a word of two slashes, a server builder command, 0x10000001 for three, a
    // client one), of an action name (-1 unknown), and the command word of an action id (null
    // unknown).
    INT GetCommandType(const TCHAR* command) const;
    INT GetCommandTypeFromAction(const TCHAR* action) const;
    const TCHAR* GetCmdStringByActionID(INT actionID) const;

    static SQWORD MakeKey(INT id, INT level) { return ((SQWORD)id << 32) | (SQWORD)(DWORD)level; }

    // The tables.
    TMap<INT, FQxItemDataBase> Items;
    TMap<INT, GameDataItemRecord> ItemRecords;  // the same class ids as Items, from the same file
    TMap<INT, FQxItemSetData> ItemSets;
    TMap<INT, FQxVariationData> Variations;
    TArray<FQxVariationEffectData> VariationEffects;
    TArray<FQxRecipeData> Recipes;
    TMap<INT, FQxHennaData> Hennas;
    TMap<SQWORD, FQxMagicSkillData> Skills;  // by MakeKey(id, level)
    TArray<FQxMSCommandData> SkillCommands;
    TMap<SQWORD, FQxQuestData> Quests;       // by MakeKey(id, level); the steps of a quest together
    TMap<INT, FQxNpcData> Npcs;
    TMap<INT, FString> StaticObjectNames;
    TMap<INT, FQxHuntingZoneData> HuntingZones;
    TMap<INT, FQxRaidData> Raids;
    TArray<FQxZoneData> Zones;
    TArray<FQxCastleData> Castles;           // at most MAX_CASTLES entries
    TMap<INT, FQxSystemMsgData> SystemMessages;
    TMap<INT, FString> SystemStrings;
    TArray<FQxGameTipData> GameTips;
    TMap<INT, FQxCreditData> Credits;        // by page index
    TMap<INT, FString> ServerNames;
    TMap<FString, FString> Texts;
    TMap<INT, FQxActionData> Actions;        // in table order
    TArray<FQxCommandData> Commands;
    TArray<FString> BadWords;
    // What a found bad word is replaced by.
    FString BadWordMask = TEXT("***");
    INT CurrentZoneID = -1;
};

// The engine's one game data object.
ENGINE_API extern FQxGameData* GQxGameData;
