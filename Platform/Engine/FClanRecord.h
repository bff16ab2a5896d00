// The engine's clan record, as clan packets carry it and the clan look-up answers it.
#pragma once

#include "Core.h"
#include "EngineApi.h"

struct ENGINE_API FClanRecord {
    INT ClanId = 0;
    FString ClanName;
    FString MasterName;
    INT SkillLevel = 0;
    INT Rank = 0;
    INT NameValue = 0;
    INT Status = 0;
    INT Guilty = 0;
    INT CrestId = 0;
    INT AllianceId = 0;
    FString AllianceName;
    INT AllianceCrestId = 0;
    INT CastleId = 0;
    INT AgitId = 0;            // clan hall
    INT InWar = 0;
    INT LargeCrestId = 0;      // the clan's emblem
    // The player's own clan member entry: the master's id and the seven right flags in the order
    // join, nickname, clan crest, war, grade, manage master, oust member.
    INT ClanMaster = 0;
    BYTE Rights[7] = {};
};
