/*
 * Holds the lists of the store and the operations that fill, search and empty them. The party,
 * buff and pet lists hold pointers the store owns, so an entry's object is deleted when the entry
 * goes. Look-ups scan from the front and answer -1 or null on a miss, and the other methods build
 * on them. Cool-time calls pass through to the manager made in the constructor, and the table
 * walks keep a position in a cursor between calls. Destroy empties the lists first and then
 * deletes the owned objects.
 */
#include "KtDataManager.h"

#include "FQxGameData.h"
#include "ItemPacketData.h"
#include "KtCooltimeManager.h"
#include "KtEventMatchData.h"
#include "KtGMData.h"
#include "KtHennaData.h"
#include "KtItem.h"
#include "KtItemInfo.h"
#include "KtPartyMemberInfo.h"

IMPLEMENT_CLASS(KtDataManager)

namespace {
template <class T>
T* MakeOwnedObject() {
    // The store deletes these objects itself in Destroy, so they are flagged to stay out of
    // garbage collection.
    T* object = ConstructObject<T>();
    if (object) object->SetFlags(RF_NotForGC);
    return object;
}

template <class T>
void DeleteObject(T*& object) {
    delete object;
    // The null makes a second delete harmless and lets the cool-time methods see that their
    // manager is gone.
    object = nullptr;
}
}  // namespace

INT KtGameDataCursor::Key() const {
    // The position is checked against the table's present size on every call, so a cursor holds no
    // pointer into the table.
    if (!GQxGameData || Position < 0) return -1;
    switch (Table) {
    case TABLE_Npc:
        return Position < GQxGameData->Npcs.Num() ? (GQxGameData->Npcs.begin() + Position)->Key : -1;
    case TABLE_Skill:
        // A skill answers with the SkillID inside its entry, while NPCs and items answer with the
        // map key.
        return Position < GQxGameData->Skills.Num() ? (GQxGameData->Skills.begin() + Position)->Value.SkillID : -1;
    case TABLE_Item:
        return Position < GQxGameData->Items.Num() ? (GQxGameData->Items.begin() + Position)->Key : -1;
    }
    return -1;
}

KtDataManager::KtDataManager() {
    guard(KtDataManager::KtDataManager);
    m_pEventMatchData = MakeOwnedObject<KtEventMatchData>();
    check(m_pEventMatchData);
    m_pHennaData = MakeOwnedObject<KtHennaData>();
    check(m_pHennaData);
    m_pGMData = MakeOwnedObject<KtGMData>();
    check(m_pGMData);
    m_pCooltimeManager = MakeOwnedObject<KtCooltimeManager>();
    check(m_pCooltimeManager);
    MakeCmdParser();
    unguard;
}

// Called here because a base class destructor could no longer reach this class's Destroy through
// the virtual call.
KtDataManager::~KtDataManager() { ConditionalDestroy(); }

void KtDataManager::Destroy() {
    guard(KtDataManager::Destroy);
    UObject::Destroy();
    // Has to come before the deletes below: Clear reaches the cool-time icons through
    // m_pCooltimeManager and does nothing to them once that is null.
    Clear();
    DeleteObject(m_pNPCDataIterator);
    DeleteObject(m_pSkillDataIterator);
    DeleteObject(m_pItemDataIterator);
    DeleteObject(m_pEventMatchData);
    DeleteObject(m_pGMData);
    DeleteObject(m_pCooltimeManager);
    DeleteObject(m_pHennaData);
    DeleteCmdParser();
    unguard;
}

void KtDataManager::Clear() {
    DeleteAllPartyMember();
    BuffClearList();
    MacroClear();
    CoolTimeClear(0);
    PetInventoryClear();
}

void KtDataManager::SetQuestTargetPos(FLOAT x, FLOAT y, FLOAT z) {
    m_QuestTargetPos = {x, y, z};
    // A later SetTargetPos turns the arrow elsewhere and leaves the quest position as it is.
    m_3DArrowTargetPos = m_QuestTargetPos;
}

void KtDataManager::SetTargetPos(FLOAT x, FLOAT y, FLOAT z) { m_3DArrowTargetPos = {x, y, z}; }

// ---- Party ----

INT KtDataManager::AddPartyMember(const KtPartyMemberInfo& info) {
    // The list never grows past a party's size, so this look-up stays short.
    if (IsPartyMember(info.GetCreatureID())) return 0;
    // With 9 members held, a new creature id is logged and refused; a held id has already returned
    // above without a log line.
    if (m_PartyMemberList.Num() >= PartyMemberLimit) {
        GWarn->Logf(NAME_Warning, u"Party list: already holds %d members; member %d refused", (INT)PartyMemberLimit,
                    info.GetCreatureID());
        return 0;
    }
    m_PartyMemberList.AddItem(new KtPartyMemberInfo(info));
    return 1;
}

INT KtDataManager::UpdatePartyMember(const KtPartyMemberInfo& info) {
    // Assigned in place, so the member keeps its index and pointers to the held record stay valid.
    if (KtPartyMemberInfo* held = GetPartyMemberInfoWithCreatureID(info.GetCreatureID())) *held = info;
    return 1;
}

INT KtDataManager::DeletePartyMember(INT creatureID) {
    const INT index = GetPartyMemberIndexWithCreatureID(creatureID);
    if (index != -1) {
        // The object goes first, while the list still has its pointer. Later members then move
        // down by one: after index 2 is removed, the former index 3 is found at 2.
        delete m_PartyMemberList(index);
        m_PartyMemberList.Remove(index);
    }
    return 1;
}

INT KtDataManager::DeleteAllPartyMember() {
    for (INT i = 0; i < m_PartyMemberList.Num(); ++i) {
        m_PartyMemberList(i)->Init();
        delete m_PartyMemberList(i);
    }
    m_PartyMemberList.Empty();
    return 1;
}

INT KtDataManager::GetPartyMemberIndexWithCreatureID(INT creatureID) const {
    for (INT i = 0; i < m_PartyMemberList.Num(); ++i)
        if (m_PartyMemberList(i)->GetCreatureID() == creatureID) return i;
    return -1;
}

KtPartyMemberInfo* KtDataManager::GetPartyMemberInfoWithCreatureID(INT creatureID) const {
    const INT index = GetPartyMemberIndexWithCreatureID(creatureID);
    return index == -1 ? nullptr : m_PartyMemberList(index);
}

FString KtDataManager::GetPartyMemberName(INT n) const {
    if (n < 0 || n >= m_PartyMemberList.Num() || m_PartyMemberList(n)->GetCreatureID() <= 0) return FString();
    return m_PartyMemberList(n)->GetName();
}

// ---- Buffs ----

void KtDataManager::BuffAddList(KtItem* item) {
    // Null is kept out of the list because BuffClearList and BuffGetClassID use the entries
    // without a test.
    if (item) m_BuffList.AddItem(item);
}

void KtDataManager::BuffClearList() {
    for (INT i = 0; i < m_BuffList.Num(); ++i) {
        m_BuffList(i)->Clear();
        delete m_BuffList(i);
    }
    m_BuffList.Empty();
}

INT KtDataManager::BuffGetClassID(INT n) const {
    return (n >= 0 && n < m_BuffList.Num()) ? m_BuffList(n)->ClassID : -1;
}

// ---- Cool-times ----

KtCoolTimeIcon* KtDataManager::CoolTimeAddItem(INT id, INT type, INT group) {
    return m_pCooltimeManager ? m_pCooltimeManager->CoolTimeAddItem(id, type, group) : nullptr;
}

INT KtDataManager::CoolTimeFindItem(INT id, INT type, KtCoolTimeIcon** out) {
    if (m_pCooltimeManager) return m_pCooltimeManager->CoolTimeFindItem(id, type, out);
    // Without a manager the caller's pointer is still set, as the manager itself does on a miss.
    if (out) *out = nullptr;
    return 0;
}

void KtDataManager::CoolTimeStart(INT id, INT type, DOUBLE total, DOUBLE remaining) {
    if (m_pCooltimeManager) m_pCooltimeManager->CoolTimeStart(id, type, total, remaining);
}

void KtDataManager::CoolTimeReset(INT keepItems) {
    if (m_pCooltimeManager) m_pCooltimeManager->CoolTimeReset(keepItems);
}

void KtDataManager::CoolTimeClear(INT skillsOnly) {
    if (m_pCooltimeManager) m_pCooltimeManager->CoolTimeClear(skillsOnly);
}

// ---- Pet inventory ----

KtItem* KtDataManager::PetInventoryGetNth(INT n) const {
    return (n >= 0 && n < m_PetInventory.Num()) ? m_PetInventory(n) : nullptr;
}

INT KtDataManager::FindPetItemIndex(INT serverID) const {
    // Ids below 1 are never searched for, so an item carrying ServerID 0 cannot be found, modified
    // or removed by id.
    if (serverID < 1) return -1;
    for (INT i = 0; i < m_PetInventory.Num(); ++i)
        if (m_PetInventory(i)->ServerID == serverID) return i;
    return -1;
}

KtItem* KtDataManager::PetInventoryFindItem(INT serverID) const {
    const INT index = FindPetItemIndex(serverID);
    return index == -1 ? nullptr : m_PetInventory(index);
}

void KtDataManager::PetInventoryInfo2ItemInfo(const ItemPacketData& record, KtItemInfo& out) {
    // The item made from a server record carries exactly the texts and values a pet item takes
    // from the record and the item table; the record keeps them.
    out = KtItemInfo();
    KtItem* item = MakePetItem(record);
    // When no item could be made, out stays at the default values set above.
    if (!item) return;
    KtCopyItemFields(out, *item);
    out.Equipped = item->Equipped;
    out.Arrow = item->Arrow;
    delete item;
}

// The caller owns the result: PetInventoryAddItem hands it to the list, while the other users
// delete it after copying from it.
KtItem* KtDataManager::MakePetItem(const ItemPacketData& record) {
    KtItem* item = ConstructObjectWith<KtItem>(record);
    if (item) item->SetFlags(RF_NotForGC);
    return item;
}

void KtDataManager::PetInventoryAddItem(const ItemPacketData& record) {
    if (m_PetInventory.Num() >= PetInventoryLimit) return;
    if (KtItem* item = MakePetItem(record)) m_PetInventory.AddItem(item);
}

INT KtDataManager::PetInventoryUpdateItem(INT change, const ItemPacketData& record) {
    switch (change) {
    case 1:
        // The add of a change keeps the limit of the list, as the list's own add does.
        if (m_PetInventory.Num() >= PetInventoryLimit) return 0;
        PetInventoryAddItem(record);
        return 1;
    case 2: {
        const INT index = FindPetItemIndex(record.ServerId);
        if (index == -1) return 0;
        KtItem* temporary = MakePetItem(record);
        if (!temporary) return 0;
        // The new values go into the held item, so its place in the list and pointers from
        // PetInventoryGetNth stay good; the temporary only carries the record's values over.
        m_PetInventory(index)->CopyItem(*temporary);
        delete temporary;
        return 1;
    }
    case 3: {
        const INT index = FindPetItemIndex(record.ServerId);
        if (index == -1) return 0;
        delete m_PetInventory(index);
        m_PetInventory.Remove(index);
        return 1;
    }
    // An unknown change code leaves the list alone.
    default:
        return 0;
    }
}

void KtDataManager::PetInventoryClear() {
    for (INT i = 0; i < m_PetInventory.Num(); ++i) delete m_PetInventory(i);
    m_PetInventory.Empty();
}

// ---- Manor list ----

void KtDataManager::AddManorInfo(INT id, const FString& name) {
    ManorInfo info;
    info.ID = id;
    info.Name = name;
    // Appended without a search for the id, so the n of GetManorID and GetManorName is the order
    // of adding.
    m_ManorList.AddItem(info);
}

INT KtDataManager::GetManorID(INT n) const { return (n >= 0 && n < m_ManorList.Num()) ? m_ManorList(n).ID : -1; }

FString KtDataManager::GetManorName(INT n) const {
    return (n >= 0 && n < m_ManorList.Num()) ? m_ManorList(n).Name : FString(u"Invalid");
}

// ---- Table walks ----

INT KtDataManager::CursorFirst(KtGameDataCursor*& cursor, KtGameDataCursor::ETable table) {
    guard(KtDataManager::CursorFirst);
    // The cursor is taken by reference because the first call makes it; it then lives until
    // Destroy, and later calls only set it back to the start.
    if (!cursor) {
        cursor = new KtGameDataCursor;
        check(cursor);
        cursor->Table = table;
    }
    cursor->Position = 0;
    return cursor->Key();
    unguard;
}

INT KtDataManager::CursorNext(KtGameDataCursor* cursor) {
    // No cursor exists until the matching first call has run, so a walk begun with next ends at
    // once.
    if (!cursor) return -1;
    // Past the end the cursor stays there, so that every later call answers -1 too.
    if (cursor->Key() == -1) return -1;
    // In a table of 3 entries the first call answers position 0, two calls here answer 1 and 2,
    // and the third moves to 3 and answers -1.
    ++cursor->Position;
    return cursor->Key();
}
