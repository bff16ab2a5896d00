// The engine's network interface: every request of the interface to the game server is one of
// its virtual operations (NetworkOps.def, in the engine's order), and it answers look-ups of the
// objects the client knows. Requests have empty bodies that answer 0; look-ups answer from the
// tables below, which the engine (and tests) fill.
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FClanRecord.h"
#include "FPetRecord.h"
#include "ItemPacketData.h"
#include "NetworkRecords.h"
#include "QxParamStack.h"
#include "User.h"

#include <functional>

class UTexture;

// One entry of the player's quest list.
struct FQuestListEntry {
    INT Value0 = 0;
    INT QuestID = 0;
    INT Value2 = 0;
};
typedef TArray<FQuestListEntry> FQuestList;

// A party member's record as the party member list gives it: id and position.
struct FPartyMemberRecord {
    INT CreatureID = 0;
    INT X = 0, Y = 0, Z = 0;
};
typedef TMap<INT, FPartyMemberRecord> FPartyMemberList;

// A party member's mark on the minimap: x and y are -1 while the position is unknown.
struct FPartyMemberMark {
    INT CreatureID = 0;
    INT X = -1, Y = -1;
};
typedef TArray<FPartyMemberMark> FPartyMemberMarks;

class ENGINE_API NetworkInterface {
public:
    NetworkInterface() = default;
    virtual ~NetworkInterface() = default;

#define NETWORK_OP(Ret, Name, Params, Args) virtual Ret Name Params;
#define NETWORK_LOOKUP(Ret, Name, Params, Args) virtual Ret Name Params;
#include "NetworkOps.def"
#undef NETWORK_OP
#undef NETWORK_LOOKUP

    // Registers a known creature under its id and its name (the name look-up ignores case).
    void AddUser(INT creatureID, const FString& name, User* user);
    // The first number of the emblem texture names "crest_<number>_<emblem id>_l".
    INT GetEmblemTextureNumber() const { return EmblemTextureNumber; }
    // Forgets every known object.
    void ClearKnownObjects();

    // The objects the client knows; records belong to whoever filled the tables.
    TMap<INT, User*> Users;
    TMap<FString, User*> UsersByName;
    TMap<INT, FServerObjectRecord*> ServerObjects;
    TMap<INT, FPickupRecord*> Pickups;
    TMap<INT, FClanRecord*> Clans;
    TMap<INT, UTexture*> Emblems;            // by emblem id
    TMap<INT, UTexture*> PledgeCrestsByID;   // by crest id
    TMap<INT, UTexture*> AllianceCrestsByID; // by crest id
    TMap<INT, UTexture*> CrestsByClan;       // by clan id
    TMap<INT, UTexture*> AllianceCrestsByClan;
    INT EmblemTextureNumber = 0;
    // Fills the caller's pet record with the player's pet or summon; unset: no pet.
    std::function<void(FPetRecord&)> PetFiller;
    // Answers of the range look-ups; null: nothing in range.
    FPickupRecord* NearestItem = nullptr;
    User* NearestObject = nullptr;
    User* NextObject = nullptr;
    // What the interface keeps from the last login.
    FString UserAccount, UserPassword;
    INT UserOneTimePassword = 0;
    // Clan wars as (clan, other clan) pairs and surrenders as (clan, surrender war id) pairs.
    TArray<std::pair<INT, INT>> ClanWars, Surrenders;
    FQuestList QuestList;
    FPartyMemberList PartyMembers;
    FPartyMemberMarks PartyMemberMarks;
};
