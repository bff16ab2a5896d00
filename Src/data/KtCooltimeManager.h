// One cool-time icon per item class id and per skill id, so that every grid and quick slot
// showing the same item or skill draws the same cool time, and so that items of one reuse group
// cool down together. Type 1 selects the item map, 2 the skill map; any other type selects none
// and makes the operation do nothing.
#pragma once

#include "KtCoolTimeIcon.h"
#include "TMap.h"
#include "UObject.h"

class KWINDOW_API KtCooltimeManager : public UObject {
    DECLARE_CLASS(KtCooltimeManager, UObject, 0, KWindow)
public:
    enum : INT { TYPE_Item = 1, TYPE_Skill = 2 };
    typedef TMap<INT, KtCoolTimeIcon*> FIconMap;

    ~KtCooltimeManager() override;

    // The map of a type, or null.
    FIconMap* GetCoolTimeMap(INT type);
    // The icon of the id (made on first use) with its id and reuse group set; null for a type
    // without a map.
    KtCoolTimeIcon* CoolTimeAddItem(INT id, INT type, INT group);
    // 1 and the icon when one is registered; else 0 and a null icon.
    INT CoolTimeFindItem(INT id, INT type, KtCoolTimeIcon** out);
    // Starts the icon's cool time, and that of every other icon of its reuse group.
    void CoolTimeStart(INT id, INT type, DOUBLE total, DOUBLE remaining);
    // Stops every skill icon, and every item icon unless keepItems is set.
    void CoolTimeReset(INT keepItems);
    // Deletes every skill icon, and every item icon unless skillsOnly is set.
    void CoolTimeClear(INT skillsOnly);

private:
    static void DeleteAll(FIconMap& map);
    FIconMap m_SkillMap;
    FIconMap m_ItemMap;
};
