/*
 * Keeps one map of icons per type and owns what the maps hold: an icon is made on the first add of
 * its id, found again under that id and deleted when its whole map is emptied. CoolTimeStart
 * ignores an id that was not added before. An icon pointer handed out stays valid until
 * CoolTimeClear empties its map or the manager goes.
 */
#include "KtCooltimeManager.h"

IMPLEMENT_CLASS(KtCooltimeManager)

KtCooltimeManager::~KtCooltimeManager() {
    DeleteAll(m_SkillMap);
    DeleteAll(m_ItemMap);
}

void KtCooltimeManager::DeleteAll(FIconMap& map) {
    for (FIconMap::TIterator it(map); it; ++it) delete it.Value();
    map.Empty();
}

KtCooltimeManager::FIconMap* KtCooltimeManager::GetCoolTimeMap(INT type) {
    if (type == TYPE_Item) return &m_ItemMap;
    if (type == TYPE_Skill) return &m_SkillMap;
    return nullptr;
}

KtCoolTimeIcon* KtCooltimeManager::CoolTimeAddItem(INT id, INT type, INT group) {
    FIconMap* map = GetCoolTimeMap(type);
    if (!map) return nullptr;
    KtCoolTimeIcon** found = map->Find(id);
    KtCoolTimeIcon* icon = found ? *found : nullptr;
    if (!icon) {
        icon = new KtCoolTimeIcon;
        map->Set(id, icon);
    }
    // Set on a found icon too, so adding an id again can move it to another reuse group.
    icon->SetID(id);
    icon->SetShareGroup(group);
    return icon;
}

INT KtCooltimeManager::CoolTimeFindItem(INT id, INT type, KtCoolTimeIcon** out) {
    FIconMap* map = GetCoolTimeMap(type);
    KtCoolTimeIcon** found = map ? map->Find(id) : nullptr;
    if (out) *out = found ? *found : nullptr;
    return found ? 1 : 0;
}

void KtCooltimeManager::CoolTimeStart(INT id, INT type, DOUBLE total, DOUBLE remaining) {
    // Times (10, 12) and (0, 0) change nothing; (10, 10) passes.
    if (total <= 0.0 || total < remaining) return;
    KtCoolTimeIcon* icon = nullptr;
    if (!CoolTimeFindItem(id, type, &icon)) return;
    icon->SetCoolTime(total, remaining);
    const INT group = icon->GetShareGroup();
    // Group -1 means no group; without this return, starting one ungrouped icon would start all
    // the others.
    if (group == -1) return;
    for (FIconMap::TIterator it(*GetCoolTimeMap(type)); it; ++it)
        if (it.Key() != id && it.Value()->GetShareGroup() == group) it.Value()->SetCoolTime(total, remaining);
}

void KtCooltimeManager::CoolTimeReset(INT keepItems) {
    for (FIconMap::TIterator it(m_SkillMap); it; ++it) it.Value()->ResetCoolTime();
    if (!keepItems)
        for (FIconMap::TIterator it(m_ItemMap); it; ++it) it.Value()->ResetCoolTime();
}

void KtCooltimeManager::CoolTimeClear(INT skillsOnly) {
    DeleteAll(m_SkillMap);
    if (!skillsOnly) DeleteAll(m_ItemMap);
}
