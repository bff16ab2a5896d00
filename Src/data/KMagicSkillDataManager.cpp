/*
 * Answers questions about a skill at a level, each through GetMagicSkillData, which asks the kept
 * record before the table. The getters read the record and fall back to null or 0 without one. The
 * icon, name and description pointers point into the record's own strings, so they last no longer
 * than those do.
 */
#include "KMagicSkillDataManager.h"

#include "FQxGameData.h"

const FQxMagicSkillData* KMagicSkillDataManager::GetMagicSkillData(INT id, INT level) {
    if (!GQxGameData) return nullptr;
    // Both id and level must match: a kept skill 5 at level 2 does not answer for level 3.
    return m_Last.Get(
        GQxGameData->GetMSDataCount(), [&](const FQxMagicSkillData& r) { return r.SkillID == id && r.Level == level; },
        [&] { return GQxGameData->GetMSData(id, level); });
}

const TCHAR* KMagicSkillDataManager::GetMSIcon(INT id, INT level) {
    const FQxMagicSkillData* skill = GetMagicSkillData(id, level);
    return skill ? *skill->IconName : nullptr;
}

const TCHAR* KMagicSkillDataManager::GetMSName(INT id, INT level) {
    const FQxMagicSkillData* skill = GetMagicSkillData(id, level);
    return skill ? *skill->Name : nullptr;
}

const TCHAR* KMagicSkillDataManager::GetMSItemDescription(INT id, INT level) {
    const FQxMagicSkillData* skill = GetMagicSkillData(id, level);
    return skill ? *skill->Description : nullptr;
}

const TCHAR* KMagicSkillDataManager::GetMSOperateType(INT id, INT level) {
    const FQxMagicSkillData* skill = GetMagicSkillData(id, level);
    if (!skill) return nullptr;
    INT index;
    // A non-zero SecondKind decides alone. OperateType counts only when it is 0, and then any type
    // but 2, toggle type 3 included, gives string 311.
    if (skill->SecondKind != 0)
        index = skill->SecondKind == 3 ? 1500 : 313;
    else
        index = skill->OperateType == 2 ? 312 : 311;
    // GQxGameData needs no check here, since a record is found only when it is set.
    return GQxGameData->GetSystemString(index);
}

UBOOL KMagicSkillDataManager::IsDeBuff(INT id, INT level) {
    const FQxMagicSkillData* skill = GetMagicSkillData(id, level);
    return skill && skill->IsDebuff != 0;
}

UBOOL KMagicSkillDataManager::IsToggleSkill(INT id, INT level) {
    const FQxMagicSkillData* skill = GetMagicSkillData(id, level);
    return skill && skill->OperateType == 3;
}

INT KMagicSkillDataManager::GetMSHpConsume(INT id, INT level) {
    const FQxMagicSkillData* skill = GetMagicSkillData(id, level);
    return skill ? skill->HpConsume : 0;
}

INT KMagicSkillDataManager::GetMSMpConsume(INT id, INT level) {
    const FQxMagicSkillData* skill = GetMagicSkillData(id, level);
    return skill ? skill->MpConsume : 0;
}

INT KMagicSkillDataManager::GetMSCastRange(INT id, INT level) {
    const FQxMagicSkillData* skill = GetMagicSkillData(id, level);
    return skill ? skill->CastRange : 0;
}
