// An item record of the server for tests: item type, server id, class id, count and whether it
// is worn; every other field keeps its default.
#pragma once

#include "ItemPacketData.h"

inline ItemPacketData MakeItemRecord(INT itemType, INT serverID, INT classID, INT count, INT equipped = 0) {
    ItemPacketData item;
    item.ItemType = (SWORD)itemType;
    item.ServerId = serverID;
    item.ClassId = classID;
    item.Count = count;
    item.Equipped = (SWORD)equipped;
    return item;
}
