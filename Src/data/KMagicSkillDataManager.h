// The properties of a skill at a level, from the engine's skill table. The last record found is
// kept and asked first: repeated look-ups of one skill level reach the table once.
#pragma once

#include "Core.h"
#include "KWindowApi.h"
#include "TLastRecordCache.h"


class KWINDOW_API KMagicSkillDataManager : public TSingleton<KMagicSkillDataManager> {
public:
    // The kept record when it has that id and level, else the table's (kept when found); null
    // for a skill level the table lacks.
    const FQxMagicSkillData* GetMagicSkillData(INT id, INT level);

    // Texts: null for a skill the table lacks.
    const TCHAR* GetMSIcon(INT id, INT level);
    const TCHAR* GetMSName(INT id, INT level);
    const TCHAR* GetMSItemDescription(INT id, INT level);
    // The display text of the skill's kind (a system string); null for an unknown skill.
    const TCHAR* GetMSOperateType(INT id, INT level);
    // Flags: false for an unknown skill. A toggle skill has operate type 3.
    UBOOL IsDeBuff(INT id, INT level);
    UBOOL IsToggleSkill(INT id, INT level);
    // Costs and range: 0 for an unknown skill.
    INT GetMSHpConsume(INT id, INT level);
    INT GetMSMpConsume(INT id, INT level);
    INT GetMSCastRange(INT id, INT level);

private:
    TLastRecordCache<FQxMagicSkillData> m_Last;
};
