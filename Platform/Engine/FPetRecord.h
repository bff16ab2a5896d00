// The engine's record of the player's pet or summon, filled by the network interface. The
// original is read by 4-byte word; the word numbers are kept as documentation.
#pragma once

#include "Core.h"
#include "EngineApi.h"

struct ENGINE_API FPetRecord {
    INT Flags = 0;             // word 0: lowest bit set for a pet, clear for a summon
    INT ObjectId = 0;          // word 1: 0 or less when there is no pet
    INT NpcID = 0;             // the NPC number of the pet or summon plus 1,000,000
    INT AfterNpcID = 0;        // the word that follows the NPC number; not 0 lets the conditional actions be offered
    FString Name;              // byte 8
    INT HP = 0;                // word 17
    INT MaxHP = 0;             // word 18
    INT MP = 0;                // word 19
    INT MaxMP = 0;             // word 20
    INT SP = 0;                // word 21
    INT Level = 0;             // word 22
    SQWORD Exp = 0;            // words 23, 24 (low, high)
    SQWORD MinExp = 0;         // words 25, 26
    SQWORD MaxExp = 0;         // words 27, 28
    INT Fatigue = 0;           // word 29
    INT MaxFatigue = 0;        // word 30
    INT CarringWeight = 0;     // word 31
    INT CarryWeight = 0;       // word 32
    INT Values[10] = {};       // words 33-42
    INT Value184 = 0;          // byte 184
    INT Value188 = 0;          // byte 188
};
