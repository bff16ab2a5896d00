// Quest records by quest id and level, with the last record found kept and asked first, and a
// walk over the quest ids of the engine's quest table (each id once: the steps of one quest
// stand next to each other in the table).
#pragma once

#include "Core.h"
#include "KWindowApi.h"
#include "TLastRecordCache.h"


class KWINDOW_API KQuestDataManager : public TSingleton<KQuestDataManager> {
public:
    const FQxQuestData* GetQuestData(INT id, INT level);
    // The first quest id of the table (the walk restarts), or -1 for an empty table.
    INT GetFirstID();
    // The next quest id after the current one, or -1 past the end or before GetFirstID.
    INT GetNextID();

private:
    TLastRecordCache<FQxQuestData> m_Last;
    // The walk's position in the table's storage order; -1 until GetFirstID. A position is
    // checked against the table's size at every step, so a table that changed ends the walk.
    INT m_Iterator = -1;
};
