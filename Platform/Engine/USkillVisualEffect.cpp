/*
 * Logs the trigger with both actors' names, writing None for a null caster or target.
 */
#include "USkillVisualEffect.h"

#include "AActor.h"

IMPLEMENT_CLASS(USkillVisualEffect)

void USkillVisualEffect::TriggerTransientEffect(APawn* caster, AActor* target, INT skillId) {
    Log.Note(u"TriggerTransientEffect %s %s %d", caster ? caster->GetName() : u"None", target ? target->GetName() : u"None",
             skillId);
}
