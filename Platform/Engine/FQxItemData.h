// Records of the item tables of the engine's game data: items, item sets, refinement options
// and their effects, recipes and hennas.
#pragma once

#include "Core.h"

// The texts of an item class.
struct FQxItemDataBase {
    INT ClassID = 0;
    FString Name;
    FString AdditionalName;
    FString IconName;
    FString Description;
};

// An item set: up to three part lists ("class id,class id,...") with their effect texts, and the
// enchant bonus.
struct FQxItemSetData {
    INT SetID = 0;
    TArray<FString> ListIDs;  // part 0, 1, 2
    TArray<FString> Effects;  // part 0, 1, 2
    INT EnchantCount = 0;
    FString EnchantEffect;
};

// A refinement option: its quality (the effect value whose pair with another option's names a
// refined item) and its three description lines.
struct FQxVariationData {
    INT OptionID = 0;
    INT Quality = 0;
    TArray<FString> Descriptions;  // at most three
};

// The name of a pair of refinement effects.
struct FQxVariationEffectData {
    INT Effect1 = 0;
    INT Effect2 = 0;
    FString Text;
};

// A crafting recipe; MaterialIDs and MaterialCounts pair up entry by entry.
struct FQxRecipeData {
    INT Index = 0;
    INT ClassID = 0;  // the recipe item's class id
    INT Level = 0;
    INT ProductID = 0;
    INT ProductCount = 0;
    INT MpConsume = 0;
    INT SuccessRate = 0;
    TArray<INT> MaterialIDs;
    TArray<INT> MaterialCounts;
};

// A henna's texts: its item's name, its icon texture, its additional name and its description.
struct FQxHennaData {
    INT HennaID = 0;
    FString Name;
    FString IconName;
    FString AdditionalName;
    FString Description;
};
