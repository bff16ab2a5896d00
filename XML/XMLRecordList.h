// Owned lists of plain definition records: written to and read from Interface.xdat as an INT
// count and the records, and freed as a whole.
#pragma once

#include "Core.h"

// Saving: the count, then each record. Loading: the count is checked against the bytes left
// (each record takes at least minBytes), then one record is made, appended and read per count;
// a damaged count or record sets the archive's error and stops.
template <class Record>
void SerializeRecordList(FArchive& ar, TArray<Record*>& list, INT minBytes, const TCHAR* what) {
    INT count = list.Num();
    ar << count;
    if (ar.IsSaving()) {
        for (Record* record : list) record->Serialize(ar);
        return;
    }
    if (ar.IsError() || !ar.CheckCount(count, minBytes, what)) return;
    for (INT i = 0; i < count && !ar.IsError(); ++i) {
        Record* record = new Record();
        list.AddItem(record);
        record->Serialize(ar);
    }
}

// Deletes every record (a missing one is an invariant failure) and empties the list.
template <class Record>
void DeleteRecordList(TArray<Record*>& list) {
    for (Record* record : list) {
        check(record);
        delete record;
    }
    list.Empty();
}
