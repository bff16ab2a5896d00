// The last record a look-up found in one of the engine's game tables, asked before the table.
// The record is a pointer into the table: it is trusted only while the game data object, its
// generation (emptied or loaded) and the table's size are what they were when it was found.
#pragma once

#include "FQxGameData.h"

template <class Record>
class TLastRecordCache {
public:
    // The kept record when matches(record) holds, else fetch() (kept when not null).
    template <class Matches, class Fetch>
    const Record* Get(INT tableCount, Matches matches, Fetch fetch) {
        if (m_pRecord && m_pData == GQxGameData && GQxGameData && m_Generation == GQxGameData->Generation &&
            m_TableCount == tableCount && matches(*m_pRecord))
            return m_pRecord;
        const Record* found = fetch();
        if (found) {
            m_pRecord = found;
            m_pData = GQxGameData;
            m_Generation = GQxGameData->Generation;
            m_TableCount = tableCount;
        }
        return found;
    }

private:
    const Record* m_pRecord = nullptr;
    const FQxGameData* m_pData = nullptr;
    INT m_Generation = 0;
    INT m_TableCount = 0;
};
