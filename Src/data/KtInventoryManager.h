// The client's copy of the player's items as the server describes them, in three lists of
// item records: the inventory (kind 0), the quest items (kind 1) and the items worn (kind 2).
// Each list holds copies that the manager owns; the Get operations hand out copies. A record
// belongs to the equipment list when it is worn, else to the quest list when its item type is
// 3, else to the inventory list. Items keep the order in which they came; removal keeps the
// order of the rest. The console makes the one manager with the client game data store.
// Each list keeps an index from server id to its first record, so that a packet's look-up by
// server id costs the same however many items the player carries.
#pragma once

#include "ItemPacketData.h"
#include "KWindowApi.h"
#include "TArray.h"

#include <unordered_map>

class KtItem;

class KWINDOW_API KtInventoryManager {
public:
    enum : INT { LIST_Inventory = 0, LIST_Quest = 1, LIST_Equip = 2, ListCount = 3 };
    // The class id of the game currency.
    enum : INT { AdenaClassID = 57 };
    typedef TArray<ItemPacketData*> FItemList;

    KtInventoryManager() = default;
    ~KtInventoryManager() { Clear(); }
    KtInventoryManager(const KtInventoryManager&) = delete;
    KtInventoryManager& operator=(const KtInventoryManager&) = delete;

    static INT IsEquippedItem(const ItemPacketData& item) { return item.Equipped; }
    static INT IsQuestItem(const ItemPacketData& item) { return item.ItemType == 3 ? 1 : 0; }
    // The list that a record belongs to.
    static INT ListOf(const ItemPacketData& item);

    // The list of that kind, or null. The lists change only through the manager, which keeps
    // their server-id index.
    const FItemList* GetItemList(INT kind) const;
    INT GetInvenItemCount() const { return m_Lists[LIST_Inventory].Num(); }
    INT GetQuestItemCount() const { return m_Lists[LIST_Quest].Num(); }
    INT GetEquipItemCount() const { return m_Lists[LIST_Equip].Num(); }

    // The index of the first record with that server id (or class id); -1 when none or no list.
    INT FindItem(INT kind, INT serverID) const;
    INT FindItemByClassID(INT kind, INT classID) const;
    INT FindInvenItem(INT serverID) const { return FindItem(LIST_Inventory, serverID); }
    INT FindQuestItem(INT serverID) const { return FindItem(LIST_Quest, serverID); }
    INT FindEquipItem(INT serverID) const { return FindItem(LIST_Equip, serverID); }
    INT FindEquipItemByClassID(INT classID) const { return FindItemByClassID(LIST_Equip, classID); }

    // The currency carried in the inventory list (worn and quest records are not counted).
    SQWORD GetAdena() const;
    // Copies record index of the list into out; false, and out untouched, outside the list.
    UBOOL GetItem(INT kind, INT index, ItemPacketData& out) const;
    UBOOL GetInvenItem(INT index, ItemPacketData& out) const { return GetItem(LIST_Inventory, index, out); }
    UBOOL GetQuestItem(INT index, ItemPacketData& out) const { return GetItem(LIST_Quest, index, out); }
    UBOOL GetEquipItem(INT index, ItemPacketData& out) const { return GetItem(LIST_Equip, index, out); }
    // The record of a carried or worn item (the inventory list, then the equipment list) by its
    // server id; false, and out untouched, when neither holds it.
    UBOOL FindCarriedItem(INT serverID, ItemPacketData& out) const;
    // An item made from that record, which the caller deletes; null when neither list holds it.
    KtItem* MakeCarriedItem(INT serverID) const;
    // The server id of the first record of the class in the inventory, equipment, then quest
    // list; 0 when none.
    INT GetServerID(INT classID) const;
    // The count of the class over the quest and inventory lists (worn records are not counted).
    INT GetItemCount(INT classID) const;

    void Clear();
    void AddInvenItem(const ItemPacketData& item) { AddToList(LIST_Inventory, item); }
    void AddQuestItem(const ItemPacketData& item) { AddToList(LIST_Quest, item); }
    void AddEquipItem(const ItemPacketData& item) { AddToList(LIST_Equip, item); }
    // Appends a copy to the list the record belongs to.
    void AddItem(const ItemPacketData& item) { AddToList(ListOf(item), item); }
    // Removes the first record with that server id from the list; nothing when none.
    void DeleteItem(INT kind, INT serverID);
    void DeleteInvenItem(INT serverID) { DeleteItem(LIST_Inventory, serverID); }
    void DeleteQuestItem(INT serverID) { DeleteItem(LIST_Quest, serverID); }
    void DeleteEquipItem(INT serverID) { DeleteItem(LIST_Equip, serverID); }
    // Removes the record's server id from the list the record belongs to.
    void DeleteItem(const ItemPacketData& item) { DeleteItem(ListOf(item), item.ServerId); }
    // Overwrites the record of the same server id in place; when the list does not hold it, the
    // item has moved between lists: it leaves the list it came from and goes to the end of this.
    void UpdateInvenItem(const ItemPacketData& item) { UpdateList(LIST_Inventory, MovedFromList(LIST_Inventory), item); }
    void UpdateQuestItem(const ItemPacketData& item) { UpdateList(LIST_Quest, MovedFromList(LIST_Quest), item); }
    void UpdateEquipItem(const ItemPacketData& item) { UpdateList(LIST_Equip, MovedFromList(LIST_Equip), item); }
    // The list an updated record that its own list lacks comes from: the worn items for the
    // inventory, the inventory for the quest items and the worn ones.
    static INT MovedFromList(INT kind) { return kind == LIST_Inventory ? LIST_Equip : LIST_Inventory; }
    void UpdateItem(const ItemPacketData& item);
    // 1 add, 2 update, 3 delete; any other work type changes nothing.
    void UpdateItem(INT workType, const ItemPacketData& item);

private:
    // The index of the first record of the list whose field holds the value; -1 when none.
    INT FindBy(INT kind, INT ItemPacketData::* field, INT value) const;
    // The first record of the list with that server id, or null (kind already checked).
    ItemPacketData* FirstWithServerID(INT kind, INT serverID) const;
    void AddToList(INT kind, const ItemPacketData& item);
    void UpdateList(INT kind, INT movedFrom, const ItemPacketData& item);

    // A list's records by server id: the first record with the id, and how many have it.
    struct FServerIDEntry {
        ItemPacketData* First = nullptr;
        INT Count = 0;
    };
    FItemList m_Lists[ListCount];
    std::unordered_map<INT, FServerIDEntry> m_ByServerID[ListCount];
};
