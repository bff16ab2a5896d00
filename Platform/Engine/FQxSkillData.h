// Records of the skill tables of the engine's game data.
#pragma once

#include "Core.h"

// A skill at one level.
struct FQxMagicSkillData {
    FString Name;
    FString Description;
    INT SkillID = 0;
    INT Level = 0;
    INT OperateType = 0;
    INT MpConsume = 0;
    INT HpConsume = 0;
    INT CastRange = 0;
    INT SecondKind = 0;  // the skill's kind beside its operate type (0 none)
    INT Value1 = 0;
    FLOAT Value2 = 0;
    INT Flag1 = 0;
    INT Value4 = 0;
    FString Name1;
    FString Name2;
    FString IconName;
    INT IsDebuff = 0;
    INT TargetType = 0;  // 12: the skill is aimed at a location the player chooses
    INT IsEnchant = 0;
    FString EnchantName;
    FString Text2;
    INT Value8 = 0;
    INT EnchantSkillLevel = 0;
    INT Value9 = 0;
    INT Value10 = 0;
    // The name the skill is shown by ("None" when it has none), its hit time, whether it is cast
    // (1) or only shown (0), and its visual effect ("none" for none).
    FString DisplayName = TEXT("None");
    FLOAT HitTime = 0.0f;
    INT CastFlag = 0;
    FString EffectName = TEXT("none");
};

// A skill as a chat command names it; the skill id comes first.
struct FQxMSCommandData {
    INT SkillID = 0;
    FString Command;
};
