// The engine's character record: one per known character (the player, other players, NPCs,
// pets), as the network interface's look-ups answer it and the lobby packets carry it. The
// original record is 788 bytes read by byte offset; the offsets are kept here as documentation
// of which field is which.
#pragma once

#include "Core.h"
#include "EngineApi.h"

class APawn;

struct ENGINE_API User {
    // Body slots 0-19 (6 head, 7 right hand, 8 left hand, 9 gloves, 10 chest, 11 legs, 12 feet,
    // 13 back, 14 both hands, 15-19 further slots).
    enum : INT { EquipSlotCount = 20 };

    INT IsNpc = 0;              // 0x008 lowest bit: not a player
    INT IsPet = 0;              // 0x00C lowest bit: a pet or summon
    INT CanBeAttacked = 0;      // 0x010 lowest bit
    INT ClassId = 0;            // 0x014 class id (for a non-player its template id)
    INT ObjectId = 0;           // 0x018 creature id (server id)
    FString Name;               // 0x01C
    INT Value050 = 0;           // 0x050 kept with the lobby's chosen character
    INT Value054 = 0;           // 0x054 kept with the lobby's chosen character
    INT Level = 0;              // 0x058
    SQWORD Exp = 0;             // 0x05C 64-bit, low half first
    INT Values64[6] = {};       // 0x064 .. 0x078 (FUserInfo Value23 .. Value28)
    INT MaxHP = 0;              // 0x07C
    INT HP = 0;                 // 0x080
    INT MaxMP = 0;              // 0x084
    INT MP = 0;                 // 0x088
    INT MaxCarryWeight = 0;     // 0x08C
    INT CriminalRate = 0;       // 0x198 (FUserInfo Value29)
    INT Value19C = 0;           // 0x19C (FUserInfo Value19)
    INT Value1A0 = 0;           // 0x1A0 (FUserInfo Value20)
    INT Values1A4[4] = {};      // 0x1A4 .. 0x1B0 (FUserInfo Value15 .. Value18)
    DOUBLE Value1C4 = 0.0;      // 0x1C4 (FUserInfo Value21, narrowed to a float)
    APawn* Pawn = nullptr;      // 0x204 the character's pawn, may be absent
    BYTE Blocked = 0;           // 0x20C the lobby forbids selecting, starting and deleting
    INT DeleteSeconds = 0;      // 0x210 seconds until a pending deletion
    INT CarryWeight = 0;        // 0x214
    INT Value218 = 0;           // 0x218 (FUserInfo Value2; the lobby prints it)
    INT Value21C = 0;           // 0x21C (FUserInfo Value9)
    INT Value220 = 0;           // 0x220 (Value10)
    INT Value224 = 0;           // 0x224 (Value7)
    INT Value228 = 0;           // 0x228 (Value11)
    INT Value22C = 0;           // 0x22C (Value8)
    INT Value230 = 0;           // 0x230 (Value14)
    INT Value234 = 0;           // 0x234 (Value12)
    INT Value238 = 0;           // 0x238 (Value13)
    INT Value23C = 0;           // 0x23C (Value22)
    INT HairStyle = 0;          // 0x240 appearance of the character's pawn
    INT HairColor = 0;          // 0x244
    INT Face = 0;               // 0x248
    FString SecondText;         // 0x254 (FUserInfo Value1)
    INT Value284 = 0;           // 0x284 (Value5)
    INT Value28C = 0;           // 0x28C (Value6)
    INT Value2B4 = 0;           // 0x2B4 (Value31)
    INT Value2B8 = 0;           // 0x2B8 (Value30)
    INT ClassStep = 0;          // 0x2C0 class id of class-step and crafting checks; the lobby's class
    INT Value2C4 = 0;           // 0x2C4 (Value4)
    INT Value2C8 = 0;           // 0x2C8 (Value3)
    INT LastUsed = 0;           // 0x2CC the lobby selects the last-used character
    SWORD Value2E0 = 0;         // 0x2E0 (Value33)
    SWORD Value2E2 = 0;         // 0x2E2 (Value32)
    INT Value2F8 = 0;           // 0x2F8 (Value34)
    INT IsHero = 0;             // 0x2FC lowest bit
    INT Rank = 0;               // 0x30C user rank

    // Fields whose place the module does not fix.
    INT BuilderLevel = 0;       // builder authority of the player
    INT CombatValue = 0;        // above 0 while fighting
    INT CrystallizeAbility = 0;
    SWORD InventoryLimit = 0;
    INT ClanType = 0;
    INT PledgeId = 0;
    INT SurrenderWarId = 0;     // the clan war the character's clan surrendered in
    DWORD PledgePower = 0;
    // The clan rights the engine derives from the power value: join, nickname, clan crest, war,
    // grade, manage master, oust member; right i is bit i of the power.
    enum : INT { PledgeRightCount = 7 };
    BYTE PledgeRights[PledgeRightCount] = {};
    INT IsPledgeMasterFlag = 0;
    INT PrivateStoreState = 0;
    DWORD StateFlags = 0;       // bit 0: the player's state forbids dropping items
    INT MeshType = 0;
    INT Race = 0;
    INT Sex = 0;
    INT BaseClassId = 0;
    INT Equipment[EquipSlotCount] = {};  // class id of the item worn in each body slot
    // Server ids of the items worn in the accessory slots (0 for none): the first and second
    // earring (slot bits 0x2 and 0x4) and the first and second ring (slot bits 0x10 and 0x20).
    INT EarringServerId[2] = {};
    INT RingServerId[2] = {};
    FString PawnClassName;      // class of the pawn to spawn for the record
    mutable FString DerivedClassName;  // the class GetClassNamePointer answers without one
    INT NpcId = 0;              // the NPC template the record shows
    INT PawnResourceApplied = 0; // how many times SetPawnResource ran (for tests)

    // Accessors as the engine gives them. A null name means the record has none.
    const TCHAR* GetName() const { return Name.IsEmpty() ? nullptr : *Name; }
    INT GetPledgeID() const { return PledgeId; }
    INT GetCriminalRate() const { return CriminalRate; }
    INT GetMeshType() const { return MeshType; }
    INT GetPrivateStoreState() const { return PrivateStoreState; }
    UBOOL IsPledgeMaster() const { return IsPledgeMasterFlag != 0; }
    void SetPledgePower(DWORD power) {
        PledgePower = power;
        for (INT i = 0; i < PledgeRightCount; ++i) PledgeRights[i] = (BYTE)((power >> i) & 1);
    }
    // The class of the record's pawn: PawnClassName when set, else the player class of the
    // record's model ("TalvarWarrior.<model>Pawn", the model from race, sex and base class).
    const TCHAR* GetClassNamePointer() const;
    // The model (character-type number 0-13) of a player record: race, sex and whether the base
    // class is a mystic one.
    INT GetCharacterType() const;
    // Applies the record's appearance and equipment to its pawn: counted, and recorded in the
    // pawn's log as "SetPawnResource race,sex,class hair=s,c face=f npc=n equip=slot:id,...";
    // nothing reaches a pawn that is missing or destroyed. The pawn gets the mesh of its model
    // ("<package>.<model>", e.g. "Fighter.MFighter") or of its NPC when the content has it.
    void SetPawnResource();
};
