/*
 * Keeps the item records in three lists, each paired with an index from server id to the first
 * record and the number of records sharing that id. Adding, deleting and clearing change list and
 * index together, and the two must stay in step. Look-ups by server id start at the index, while
 * look-ups and sums by class id walk the lists. An update overwrites a record in place or moves it
 * over from one other list.
 */
#include "KtInventoryManager.h"

#include "KtItem.h"

#include <climits>

INT KtInventoryManager::ListOf(const ItemPacketData& item) {
    // The worn test comes first, so a worn item of type 3 goes to the equipment list, not the
    // quest list.
    if (IsEquippedItem(item)) return LIST_Equip;
    if (IsQuestItem(item)) return LIST_Quest;
    return LIST_Inventory;
}

const KtInventoryManager::FItemList* KtInventoryManager::GetItemList(INT kind) const {
    return (kind >= 0 && kind < ListCount) ? &m_Lists[kind] : nullptr;
}

INT KtInventoryManager::FindBy(INT kind, INT ItemPacketData::* field, INT value) const {
    const FItemList* list = GetItemList(kind);
    if (!list) return -1;
    for (INT i = 0; i < list->Num(); ++i)
        if ((*list)(i)->*field == value) return i;
    return -1;
}

ItemPacketData* KtInventoryManager::FirstWithServerID(INT kind, INT serverID) const {
    const auto found = m_ByServerID[kind].find(serverID);
    return found == m_ByServerID[kind].end() ? nullptr : found->second.First;
}

INT KtInventoryManager::FindItem(INT kind, INT serverID) const {
    const FItemList* list = GetItemList(kind);
    const ItemPacketData* record = list ? FirstWithServerID(kind, serverID) : nullptr;
    if (!record) return -1;
    // The index gives the record but not its position, which shifts with removals, so the pointer
    // is searched for in the list.
    return list->FindItemIndex(const_cast<ItemPacketData*>(record));
}

UBOOL KtInventoryManager::FindCarriedItem(INT serverID, ItemPacketData& out) const {
    for (INT kind : {LIST_Inventory, LIST_Equip})
        if (const ItemPacketData* record = FirstWithServerID(kind, serverID)) {
            out = *record;
            return 1;
        }
    return 0;
}

INT KtInventoryManager::FindItemByClassID(INT kind, INT classID) const {
    return FindBy(kind, &ItemPacketData::ClassId, classID);
}

SQWORD KtInventoryManager::GetAdena() const {
    // Summed in 64 bits: several stacks of currency can hold more than a 32-bit count.
    SQWORD sum = 0;
    for (const ItemPacketData* item : m_Lists[LIST_Inventory])
        if (item->ClassId == AdenaClassID) sum += item->Count;
    return sum;
}

UBOOL KtInventoryManager::GetItem(INT kind, INT index, ItemPacketData& out) const {
    const FItemList* list = GetItemList(kind);
    if (!list || index < 0 || index >= list->Num()) return 0;
    out = *(*list)(index);
    return 1;
}

INT KtInventoryManager::GetServerID(INT classID) const {
    for (INT kind : {LIST_Inventory, LIST_Equip, LIST_Quest}) {
        const INT index = FindItemByClassID(kind, classID);
        if (index != -1) return m_Lists[kind](index)->ServerId;
    }
    return 0;
}

INT KtInventoryManager::GetItemCount(INT classID) const {
    // Summed in 64 bits and held at the largest INT, so that large stacks cannot wrap round.
    SQWORD sum = 0;
    for (INT kind : {LIST_Quest, LIST_Inventory})
        for (const ItemPacketData* item : m_Lists[kind])
            if (item->ClassId == classID) sum += item->Count;
    // Two stacks of 1,500,000,000 sum to 3,000,000,000 and are returned as 2,147,483,647.
    return (INT)Clamp<SQWORD>(sum, INT_MIN, INT_MAX);
}

void KtInventoryManager::Clear() {
    for (INT kind = 0; kind < ListCount; ++kind) {
        for (ItemPacketData* item : m_Lists[kind]) delete item;
        m_Lists[kind].Empty();
        // The index points at the records just deleted, so it has to be cleared along with the
        // list.
        m_ByServerID[kind].clear();
    }
}

void KtInventoryManager::AddToList(INT kind, const ItemPacketData& item) {
    ItemPacketData* record = new ItemPacketData(item);
    m_Lists[kind].AddItem(record);
    // Indexing the map creates an entry with count 0 for a new id. A duplicate id raises the count
    // and leaves First on the earlier record, which matches the list order because records are
    // appended.
    FServerIDEntry& entry = m_ByServerID[kind][record->ServerId];
    if (entry.Count++ == 0) entry.First = record;
}

void KtInventoryManager::DeleteItem(INT kind, INT serverID) {
    if (!GetItemList(kind)) return;
    const auto found = m_ByServerID[kind].find(serverID);
    if (found == m_ByServerID[kind].end()) return;
    FItemList& list = m_Lists[kind];
    const INT index = list.FindItemIndex(found->second.First);
    check(index != -1);
    delete list(index);
    // Later records move down one place, so the search for the next duplicate can start at the
    // same index. With server ids 7, 9, 7, deleting 7 leaves 9, 7 and First becomes the record now
    // at index 1.
    list.Remove(index);
    if (--found->second.Count == 0) {
        m_ByServerID[kind].erase(found);
        return;
    }
    // Another record has the id (a server that sent it twice): the next one becomes the first.
    for (INT i = index; i < list.Num(); ++i)
        if (list(i)->ServerId == serverID) {
            found->second.First = list(i);
            return;
        }
    // Reached when the count promises another record that the list does not hold, meaning that
    // index and list disagree.
    check(0);
}

void KtInventoryManager::UpdateList(INT kind, INT movedFrom, const ItemPacketData& item) {
    // Overwriting keeps the record's address and server id, so the index entry stays valid.
    if (ItemPacketData* record = FirstWithServerID(kind, item.ServerId)) {
        *record = item;
        return;
    }
    // When the other list does not hold the id either, this does nothing and the update acts as an
    // add.
    DeleteItem(movedFrom, item.ServerId);
    AddToList(kind, item);
}

void KtInventoryManager::UpdateItem(const ItemPacketData& item) {
    switch (ListOf(item)) {
    case LIST_Equip: UpdateEquipItem(item); break;
    case LIST_Quest: UpdateQuestItem(item); break;
    default: UpdateInvenItem(item); break;
    }
}

void KtInventoryManager::UpdateItem(INT workType, const ItemPacketData& item) {
    switch (workType) {
    case 1: AddItem(item); break;
    case 2: UpdateItem(item); break;
    case 3: DeleteItem(item); break;
    default: break;
    }
}

KtItem* KtInventoryManager::MakeCarriedItem(INT serverID) const {
    ItemPacketData record;
    return FindCarriedItem(serverID, record) ? ConstructObjectWith<KtItem>(record) : nullptr;
}
