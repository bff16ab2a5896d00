// The quest table of the engine's game data: one record per quest step (id and level).
#pragma once

#include "Core.h"

struct FQxQuestData {
    INT QuestID = 0;
    INT Level = 0;
    INT Valid = 1;
    FString Name;
    FString JournalName;
    FVector TargetLoc;
    INT MinLevel = 0;
    INT MaxLevel = 0;
    INT QuestType = 0;
    FString TargetName;
    INT MinimapOnly = 0;
    INT StartNpcID = 0;
    FVector StartNpcLoc;
    FString Requirement;
    FString Intro;
    FString Description;
    INT ClearedQuest = 0;
    INT Zone = 0;
    INT ShowJournal = 0;
    INT ShowItemNum = 0;
    TArray<INT> ItemIDs;     // quest items, one count per id
    TArray<INT> ItemCounts;
};
