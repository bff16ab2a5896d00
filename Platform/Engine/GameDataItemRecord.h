// The engine's static item record, found by class id in the game data's item map. The original
// is read by 4-byte word index; the word numbers are kept here as documentation.
#pragma once

#include "Core.h"
#include "EngineApi.h"

struct ENGINE_API GameDataItemRecord {
    enum EKind : INT { KIND_Weapon = 0, KIND_Armor = 1, KIND_Other = 2 };

    INT ClassId = 0;
    INT Kind = KIND_Other;          // word 1
    INT BodyPart = 0;               // the body slot the item is worn in (6-19)
    INT WeaponHoldType = 0;         // weapon: how it is held (0 hand .. 7 dual fists)
    INT WeaponOption = -1;          // weapon: its optional look (-1 for none)
    FString IconName;               // word 15
    FString IconNameEx[4];          // words 16-19
    FString Name;                   // word 20
    FString AdditionalName;         // word 21
    FString Description;
    INT PopMsgNum = 0;              // word 25 confirmation message id
    INT Durability = 0;             // word 48
    INT Weight = 0;                 // word 49
    INT MaterialType = 0;           // word 50
    INT ConsumeType = 0;            // word 63 (other)
    INT SubType = 0;                // word 64 (other)
    INT OtherCrystalType = 0;       // word 65 (other)
    INT RandomDamage = 0;           // word 73 (weapon)
    INT PhysicalDamage = 0;         // word 74
    INT MagicalDamage = 0;          // word 75
    INT WeaponType = 0;             // word 76
    INT WeaponCrystalType = 0;      // word 77
    INT Critical = 0;               // word 78
    INT HitModify = 0;              // word 79
    INT WeaponAvoidModify = 0;      // word 80
    INT ShieldDefense = 0;          // word 81
    INT ShieldDefenseRate = 0;      // word 82
    INT AttackSpeed = 0;            // word 83
    INT MpConsume = 0;              // word 84
    INT SoulshotCount = 0;          // word 85
    INT SpiritshotCount = 0;        // word 86
    FString RefinedIconName[5];     // words 147-151, chosen by the icon index
    INT ArmorType = 0;              // word 377 (armour)
    INT ArmorCrystalType = 0;       // word 378
    INT ArmorAvoidModify = 0;       // word 379
    INT PhysicalDefense = 0;        // word 380
    INT MagicalDefense = 0;         // word 381
    INT MpBonus = 0;                // word 382
    UBOOL Crystallizable = 0;
    // The engine names of the item's models: query 0 and 1, each by character type (0-13) and
    // index (0 or 1), keyed by MakeModelKey; a missing key answers "None".
    TMap<INT, FString> ModelNames[2];

    static INT MakeModelKey(INT characterType, INT index) { return characterType * 2 + index; }
    // Query 0 (the first name query) or 1 (the second) for a character type and an index.
    FString GetModelName(INT query, INT characterType, INT index) const
    {
        if (query < 0 || query > 1) return FString(TEXT("None"));
        const FString* name = ModelNames[query].Find(MakeModelKey(characterType, index));
        return name ? *name : FString(TEXT("None"));
    }

    // The crystal type of the record's kind.
    INT GetCrystalType() const
    {
        return Kind == KIND_Weapon ? WeaponCrystalType : Kind == KIND_Armor ? ArmorCrystalType : OtherCrystalType;
    }
};
