// A skill's visual effect (content found or loaded by name): triggering it on a caster and a
// target is recorded as "TriggerTransientEffect <caster> <target> <skill id>".
#pragma once

#include "Core.h"
#include "EngineApi.h"
#include "FEngineCallLog.h"
#include "UObject.h"

class AActor;
class APawn;

class ENGINE_API USkillVisualEffect : public UObject {
    DECLARE_CLASS(USkillVisualEffect, UObject, 0, Engine)
public:
    FEngineCallLog Log;
    virtual void TriggerTransientEffect(APawn* caster, AActor* target, INT skillId);
};
