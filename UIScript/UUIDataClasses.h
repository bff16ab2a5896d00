// The data classes: script classes under the script data manager through which the interface
// scripts read the game data, the tables of the engine's game data and what the server has said
// about characters, their groups and the player's macros. None of them keeps state: every native
// reads its source at the moment of the call and answers the neutral value, or writes no result,
// for an id its source does not know.
#pragma once

#include "UUIDataManager.h"

// Items, recipes, refinement options and hennas (UIDATA_ITEMNatives.cpp and the like).
#define KW_UIDATA_ITEM_NATIVES(X, ...)                                                                                      \
    X(GetFirstID, __VA_ARGS__) X(GetNextID, __VA_ARGS__) X(GetDataCount, __VA_ARGS__) X(GetItemName, __VA_ARGS__)          \
    X(GetItemAdditionalName, __VA_ARGS__) X(GetItemTextureName, __VA_ARGS__) X(GetItemDescription, __VA_ARGS__)            \
    X(GetItemClassID, __VA_ARGS__) X(GetItemWeight, __VA_ARGS__) X(GetItemDataType, __VA_ARGS__)                           \
    X(GetItemCrystalType, __VA_ARGS__) X(IsCrystallizable, __VA_ARGS__) X(GetItemInfo, __VA_ARGS__)                        \
    X(GetRefineryItemName, __VA_ARGS__) X(GetSetItemIDList, __VA_ARGS__) X(GetSetItemEffectDescription, __VA_ARGS__)       \
    X(GetSetItemEnchantEffectDescription, __VA_ARGS__) X(GetSetItemEnchantValue, __VA_ARGS__)
// Four natives end in By2Condition. Three of them, for the icon name, the description and the
// material item, have a plain twin in this list; the recipe name has none, so
// GetRecipeNameBy2Condition is the only name native here.
#define KW_UIDATA_RECIPE_NATIVES(X, ...)                                                                                    \
    X(GetRecipeIconName, __VA_ARGS__) X(GetRecipeDescription, __VA_ARGS__) X(GetRecipeCrystalType, __VA_ARGS__)            \
    X(GetRecipeProductID, __VA_ARGS__) X(GetRecipeProductNum, __VA_ARGS__) X(GetRecipeMpConsume, __VA_ARGS__)              \
    X(GetRecipeLevel, __VA_ARGS__) X(GetRecipeIndex, __VA_ARGS__) X(GetRecipeClassID, __VA_ARGS__)                         \
    X(GetRecipeSuccessRate, __VA_ARGS__) X(GetRecipeMaterialItem, __VA_ARGS__) X(GetRecipeNameBy2Condition, __VA_ARGS__)   \
    X(GetRecipeIconNameBy2Condition, __VA_ARGS__) X(GetRecipeDescriptionBy2Condition, __VA_ARGS__)                         \
    X(GetRecipeMaterialItemBy2Condition, __VA_ARGS__)
// Neither this list nor the henna one has GetFirstID or GetNextID, so a script cannot walk these
// tables with the natives declared here and has to bring the id along.
#define KW_UIDATA_REFINERYOPTION_NATIVES(X, ...) X(GetQuality, __VA_ARGS__) X(GetOptionDescription, __VA_ARGS__)
// GetItemName is a row of the item list as well. The two classes are siblings under
// UUIDataManager, so these are two functions, each with its own definition.
#define KW_UIDATA_HENNA_NATIVES(X, ...) X(GetItemName, __VA_ARGS__) X(GetDescription, __VA_ARGS__) X(GetIconTex, __VA_ARGS__)

// Skills, NPCs, quests, hunting zones, raid monsters, game tips and static objects.
#define KW_UIDATA_SKILL_NATIVES(X, ...)                                                                                     \
    X(GetFirstID, __VA_ARGS__) X(GetNextID, __VA_ARGS__) X(GetDataCount, __VA_ARGS__) X(GetName, __VA_ARGS__)              \
    X(GetIconName, __VA_ARGS__) X(GetDescription, __VA_ARGS__) X(GetOperateType, __VA_ARGS__) X(GetHpConsume, __VA_ARGS__) \
    X(GetMpConsume, __VA_ARGS__) X(GetCastRange, __VA_ARGS__) X(GetEnchantName, __VA_ARGS__)                               \
    X(GetEnchantSkillLevel, __VA_ARGS__)
// GetFirstID and GetNextID walk the table as they do for items and skills, but there is no
// GetDataCount row here or in the quest list, so these lists offer no count to size the walk
// beforehand.
#define KW_UIDATA_NPC_NATIVES(X, ...)                                                                                       \
    X(GetFirstID, __VA_ARGS__) X(GetNextID, __VA_ARGS__) X(GetNPCName, __VA_ARGS__) X(IsValidData, __VA_ARGS__)            \
    X(GetNpcProperty, __VA_ARGS__)
// The longest of the lists, with 21 rows. GetMinLevel and GetMaxLevel appear under the same names
// in the hunting zone list, where they are separate functions: a change to one class's pair leaves
// the other's alone.
#define KW_UIDATA_QUEST_NATIVES(X, ...)                                                                                     \
    X(GetFirstID, __VA_ARGS__) X(GetNextID, __VA_ARGS__) X(GetQuestName, __VA_ARGS__) X(IsValidData, __VA_ARGS__)          \
    X(GetQuestJournalName, __VA_ARGS__) X(GetQuestDescription, __VA_ARGS__) X(IsShowableJournalQuest, __VA_ARGS__)         \
    X(IsShowableItemNumQuest, __VA_ARGS__) X(IsMinimapOnly, __VA_ARGS__) X(GetQuestType, __VA_ARGS__)                      \
    X(GetMinLevel, __VA_ARGS__) X(GetMaxLevel, __VA_ARGS__) X(GetClearedQuest, __VA_ARGS__) X(GetQuestZone, __VA_ARGS__)   \
    X(GetStartNPCID, __VA_ARGS__) X(GetStartNPCLoc, __VA_ARGS__) X(GetTargetName, __VA_ARGS__) X(GetTargetLoc, __VA_ARGS__) \
    X(GetIntro, __VA_ARGS__) X(GetRequirement, __VA_ARGS__) X(GetQuestItem, __VA_ARGS__)
// IsValidData matters because an unknown id gets a neutral answer rather than an error: without
// asking it first, a script may take that answer for real data. The NPC, quest and raid lists have
// the same row.
#define KW_UIDATA_HUNTINGZONE_NATIVES(X, ...)                                                                               \
    X(IsValidData, __VA_ARGS__) X(GetHuntingZoneName, __VA_ARGS__) X(GetHuntingDescription, __VA_ARGS__)                   \
    X(GetHuntingZoneType, __VA_ARGS__) X(GetMinLevel, __VA_ARGS__) X(GetMaxLevel, __VA_ARGS__) X(GetHuntingZone, __VA_ARGS__) \
    X(GetHuntingZoneLoc, __VA_ARGS__)
// No row here gives a monster's name; GetRaidMonsterID gives its id instead.
#define KW_UIDATA_RAID_NATIVES(X, ...)                                                                                      \
    X(IsValidData, __VA_ARGS__) X(GetRaidMonsterID, __VA_ARGS__) X(GetRaidMonsterLevel, __VA_ARGS__)                       \
    X(GetRaidMonsterZone, __VA_ARGS__) X(GetRaidLoc, __VA_ARGS__) X(GetRaidDescription, __VA_ARGS__)
// Tips are reached by position, not by id: GetDataCount bounds the index given to GetDataByIndex,
// and there is no first and next pair.
#define KW_UIDATA_GAMETIP_NATIVES(X, ...) X(GetDataCount, __VA_ARGS__) X(GetDataByIndex, __VA_ARGS__)
// Two prefixes are in use: four rows say ServerObject and two say StaticObject. The row's text
// becomes the native's declared name, so evening them out would rename natives that scripts call.
#define KW_UIDATA_STATICOBJECT_NATIVES(X, ...)                                                                              \
    X(GetServerObjectType, __VA_ARGS__) X(GetServerObjectNameID, __VA_ARGS__) X(GetServerObjectHP, __VA_ARGS__)            \
    X(GetServerObjectMaxHP, __VA_ARGS__) X(GetStaticObjectShowHP, __VA_ARGS__) X(GetStaticObjectName, __VA_ARGS__)

// The player, the target, any character, the party, the pet, clans and macros.
#define KW_UIDATA_PLAYER_NATIVES(X, ...)                                                                                    \
    X(GetPlayerID, __VA_ARGS__) X(IsHero, __VA_ARGS__) X(HasCrystallizeAbility, __VA_ARGS__)                               \
    X(GetInventoryLimit, __VA_ARGS__) X(GetRecipeShopMsg, __VA_ARGS__) X(GetPlayerEXPRate, __VA_ARGS__)                    \
    X(GetPlayerMoveType, __VA_ARGS__) X(GetPlayerEnvironment, __VA_ARGS__)
// Unlike the pet list, which has rows for level, experience and fatigue, this one offers only HP
// and MP with their maxima as gauges; the Is rows answer questions about what kind of thing the
// target is.
#define KW_UIDATA_TARGET_NATIVES(X, ...)                                                                                    \
    X(GetTargetID, __VA_ARGS__) X(GetTargetName, __VA_ARGS__) X(GetTargetClassID, __VA_ARGS__)                             \
    X(GetTargetPledgeID, __VA_ARGS__) X(GetTargetUserRank, __VA_ARGS__) X(GetTargetHP, __VA_ARGS__)                        \
    X(GetTargetMaxHP, __VA_ARGS__) X(GetTargetMP, __VA_ARGS__) X(GetTargetMaxMP, __VA_ARGS__) X(IsNpc, __VA_ARGS__)        \
    X(IsPet, __VA_ARGS__) X(IsCanBeAttacked, __VA_ARGS__) X(IsHPShowableNPC, __VA_ARGS__) X(IsServerObject, __VA_ARGS__)   \
    X(GetTargetNameColor, __VA_ARGS__)
// A list may be as short as one row, as the party's is; it must still take X and the variadic
// part, because KW_UIDATA_CLASS expands every list in the same way.
#define KW_UIDATA_USER_NATIVES(X, ...) X(GetUserName, __VA_ARGS__) X(GetClanType, __VA_ARGS__)
#define KW_UIDATA_PARTY_NATIVES(X, ...) X(GetMemberName, __VA_ARGS__)
// GetPetCarringWeight and GetPetCarryWeight are two different natives whose names differ by a few
// letters. The spelling of the first is its declared name, so correcting it here alone would part
// the declaration from its definition and from the scripts that call it.
#define KW_UIDATA_PET_NATIVES(X, ...)                                                                                       \
    X(GetIsPetOrSummoned, __VA_ARGS__) X(GetPetID, __VA_ARGS__) X(GetPetName, __VA_ARGS__) X(GetPetLevel, __VA_ARGS__)     \
    X(GetPetHP, __VA_ARGS__) X(GetPetMaxHP, __VA_ARGS__) X(GetPetMP, __VA_ARGS__) X(GetPetMaxMP, __VA_ARGS__)              \
    X(GetPetSP, __VA_ARGS__) X(GetPetFatigue, __VA_ARGS__) X(GetPetMaxFatigue, __VA_ARGS__)                                \
    X(GetPetCarringWeight, __VA_ARGS__) X(GetPetCarryWeight, __VA_ARGS__) X(GetPetEXP, __VA_ARGS__)                        \
    X(GetPetMinEXP, __VA_ARGS__) X(GetPetMaxEXP, __VA_ARGS__) X(GetPetEXPRate, __VA_ARGS__)
// GetName is also a row of the skill list, again as a separate function. Crest, alliance crest and
// emblem each have their own texture native.
#define KW_UIDATA_CLAN_NATIVES(X, ...)                                                                                      \
    X(GetName, __VA_ARGS__) X(GetAllianceName, __VA_ARGS__) X(GetNameValue, __VA_ARGS__) X(GetCrestTexture, __VA_ARGS__)   \
    X(GetAllianceCrestTexture, __VA_ARGS__) X(GetEmblemTexture, __VA_ARGS__)
// As with the tips, a count comes with a native that reads one entry.
#define KW_UIDATA_MACRO_NATIVES(X, ...) X(GetMacroCount, __VA_ARGS__) X(GetMacroInfo, __VA_ARGS__)

// List is the bare name of one of the macros above; it expands only in the body, where parentheses
// follow it. For example, KW_UIDATA_CLASS(UUIDATA_PARTY, KW_UIDATA_PARTY_NATIVES) yields the class
// UUIDATA_PARTY with the single member KW_DECLARE_NATIVE(GetMemberName, ). The second argument is
// empty because List is given nothing after X, so KW_DECLARE_NATIVE has to accept it. The macro
// ends with the class's own semicolon, which is why the uses below have none.
#define KW_UIDATA_CLASS(Class, List)                          \
    class KWINDOW_API Class : public UUIDataManager {         \
        DECLARE_CLASS(Class, UUIDataManager, 0, KWindow)      \
    public:                                                   \
        List(KW_DECLARE_NATIVE)                               \
    };

// Each line pairs a class with its list; a list paired with the wrong class would still expand,
// but declare the wrong natives. The classes all derive directly from UUIDataManager and not from
// one another, so their order is free. The generating macro is undefined after the last one, while
// the lists stay defined for files that include this header and want to expand them with another
// X.
KW_UIDATA_CLASS(UUIDATA_ITEM, KW_UIDATA_ITEM_NATIVES)
KW_UIDATA_CLASS(UUIDATA_RECIPE, KW_UIDATA_RECIPE_NATIVES)
KW_UIDATA_CLASS(UUIDATA_REFINERYOPTION, KW_UIDATA_REFINERYOPTION_NATIVES)
KW_UIDATA_CLASS(UUIDATA_HENNA, KW_UIDATA_HENNA_NATIVES)
KW_UIDATA_CLASS(UUIDATA_SKILL, KW_UIDATA_SKILL_NATIVES)
KW_UIDATA_CLASS(UUIDATA_NPC, KW_UIDATA_NPC_NATIVES)
KW_UIDATA_CLASS(UUIDATA_QUEST, KW_UIDATA_QUEST_NATIVES)
KW_UIDATA_CLASS(UUIDATA_HUNTINGZONE, KW_UIDATA_HUNTINGZONE_NATIVES)
KW_UIDATA_CLASS(UUIDATA_RAID, KW_UIDATA_RAID_NATIVES)
KW_UIDATA_CLASS(UUIDATA_GAMETIP, KW_UIDATA_GAMETIP_NATIVES)
KW_UIDATA_CLASS(UUIDATA_STATICOBJECT, KW_UIDATA_STATICOBJECT_NATIVES)
KW_UIDATA_CLASS(UUIDATA_PLAYER, KW_UIDATA_PLAYER_NATIVES)
KW_UIDATA_CLASS(UUIDATA_TARGET, KW_UIDATA_TARGET_NATIVES)
KW_UIDATA_CLASS(UUIDATA_USER, KW_UIDATA_USER_NATIVES)
KW_UIDATA_CLASS(UUIDATA_PARTY, KW_UIDATA_PARTY_NATIVES)
KW_UIDATA_CLASS(UUIDATA_PET, KW_UIDATA_PET_NATIVES)
KW_UIDATA_CLASS(UUIDATA_CLAN, KW_UIDATA_CLAN_NATIVES)
KW_UIDATA_CLASS(UUIDATA_MACRO, KW_UIDATA_MACRO_NATIVES)

#undef KW_UIDATA_CLASS
