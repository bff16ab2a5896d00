// The client game data store: what the server sends and the interface keeps between packets
// (the party, the player's buffs, the macros, the pet's inventory, the manor list, the quest
// target, the target arrow and the radar). It owns the event-match, GM and henna data and the
// cool-time manager, the command parser that the macro natives borrow, and three cursors through
// which the script data natives walk the engine's NPC, skill and item tables. The console makes
// it (CreateManagers) and every other part reaches it through the console.
#pragma once

#include "FString.h"
#include "KWindowApi.h"
#include "TArray.h"
#include "UObject.h"

class KConsoleCmdParser;
class KtCooltimeManager;
class KtCoolTimeIcon;
class KtEventMatchData;
class KtGMData;
class KtHennaData;
class KtItem;
struct KtItemInfo;
class KtMacro;
class KtPartyMemberInfo;
struct FMacroRecord;
struct ItemPacketData;

// A walk over one of the engine's tables in storage order: the table and the position of the
// entry whose key it answers next.
struct KtGameDataCursor {
    enum ETable : INT { TABLE_Npc, TABLE_Skill, TABLE_Item };
    ETable Table = TABLE_Npc;
    INT Position = 0;
    // The key at the position, or -1 past the end of the table (or without game data).
    INT Key() const;
};

class KWINDOW_API KtDataManager : public UObject {
    DECLARE_CLASS(KtDataManager, UObject, 0, KWindow)
public:
    enum : INT { PetInventoryLimit = 160 };
    // The most members a party holds; the party list never holds more.
    enum : INT { PartyMemberLimit = 9 };
    struct ManorInfo {
        INT ID = 0;
        FString Name;
    };
    struct FPosition {
        FLOAT X = 0.f, Y = 0.f, Z = 0.f;
    };

    // Makes the event-match data, the henna data, the GM data and the cool-time manager, in
    // this order; a failed creation stops with the engine's check.
    KtDataManager();
    ~KtDataManager() override;
    // The engine's Destroy, then Clear, then the cursors and the owned objects go.
    void Destroy() override;
    // Empties the party, the buffs, the macros, the cool-time icons and the pet inventory (in
    // this order), as a restart does; the manor list, the target state and the owned data stay.
    void Clear();

    KtEventMatchData* GetEventMatchData() const { return m_pEventMatchData; }
    KtGMData* GetGMData() const { return m_pGMData; }
    KtHennaData* GetHennaData() const { return m_pHennaData; }
    KtCooltimeManager* GetCooltimeManager() const { return m_pCooltimeManager; }
    // The parser that the macro natives borrow (null until the store has made it).
    KConsoleCmdParser* MacroGetCmdParser() const { return m_pCmdParser; }

    // ---- Target, arrow and radar ----
    INT IsShowTargetInRadar() const { return m_bShowTargetInRadar; }
    void SetShowTargetInRadar(INT show) { m_bShowTargetInRadar = show; }
    INT IsShowArrow() const { return m_bShowArrow; }
    void SetShowArrow(INT show) { m_bShowArrow = show; }
    const FString& GetTargetName() const { return m_TargetName; }
    void SetTargetName(const FString& name) { m_TargetName = name; }
    const FPosition& GetQuestTargetPos() const { return m_QuestTargetPos; }
    // The quest target's position; the 3D arrow points there too.
    void SetQuestTargetPos(FLOAT x, FLOAT y, FLOAT z);
    INT GetQuestID() const { return m_QuestID; }
    void SetQuestID(INT id) { m_QuestID = id; }
    INT IsShowPartyBuff() const { return m_bShowPartyBuff; }
    void SetShowPartyBuff(INT show) { m_bShowPartyBuff = show; }
    // Where the 3D target arrow points.
    void SetTargetPos(FLOAT x, FLOAT y, FLOAT z);
    void GetTargetPos(FPosition& out) const { out = m_3DArrowTargetPos; }

    // ---- Party (one record per creature id, in order of arrival) ----
    INT GetPartyMemberCount() const { return m_PartyMemberList.Num(); }
    // 0 and nothing changed when the creature id is held, or (with a log line) when the list
    // already holds PartyMemberLimit members; else a copy is appended and 1.
    INT AddPartyMember(const KtPartyMemberInfo& info);
    // Copies every field into the held record of the creature id (none: nothing); answers 1.
    INT UpdatePartyMember(const KtPartyMemberInfo& info);
    // Removes the first record of the creature id; answers 1, also when none matched.
    INT DeletePartyMember(INT creatureID);
    INT DeleteAllPartyMember();
    INT GetPartyMemberIndexWithCreatureID(INT creatureID) const;
    INT IsPartyMember(INT creatureID) const { return GetPartyMemberIndexWithCreatureID(creatureID) != -1; }
    KtPartyMemberInfo* GetPartyMemberInfoWithCreatureID(INT creatureID) const;
    // The name of record n when it exists and its creature id is above 0; else "".
    FString GetPartyMemberName(INT n) const;

    // ---- Buffs ----
    // The store owns the item from then on.
    void BuffAddList(KtItem* item);
    void BuffClearList();
    INT BuffGetCount() const { return m_BuffList.Num(); }
    // The class id of buff n, or -1 outside the list.
    INT BuffGetClassID(INT n) const;

    // ---- Cool-times (forwarded to the cool-time manager; nothing, null or 0 without one) ----
    KtCoolTimeIcon* CoolTimeAddItem(INT id, INT type, INT group);
    INT CoolTimeFindItem(INT id, INT type, KtCoolTimeIcon** out);
    void CoolTimeStart(INT id, INT type, DOUBLE total, DOUBLE remaining);
    void CoolTimeReset(INT keepItems);
    void CoolTimeClear(INT skillsOnly);

    // ---- Macros (KtDataManagerMacros.cpp) ----
    INT MacroGetCount() const { return m_MacroList.Num(); }
    // Macro n, or null outside the list.
    KtMacro* MacroGetNth(INT n) const;
    KtMacro* MacroGetByMacroID(INT id) const;
    // The icon number, or -1; the name, or null; for the first macro of that id.
    INT MacroGetIconNum(INT id) const;
    const TCHAR* MacroGetName(INT id) const;
    // Sets the running flag of the macro of that id and answers it (null when none).
    KtMacro* MacroSetUsed(INT id, INT used);
    INT MacroIsAnyOn() const;
    void MacroStopAllExecution();
    void MacroSetUsedAll(INT used);
    // Makes a macro from the server's record, with its icon texture for icon numbers 0 to 6,
    // appends it and answers it.
    KtMacro* MacroAdd(const FMacroRecord& record);
    void MacroClear();
    // The notifications a running macro waits for: the hit time of the skill its step uses, a
    // pick-up for the pick-up command, a selected target for the targeting commands.
    void MacroSetUpHitTime(INT skillID, INT hitTime);
    void MacroNotifyToPickUp();
    void MacroSetUpTarget();

    // ---- Pet inventory (at most PetInventoryLimit items) ----
    INT PetInventoryGetCount() const { return m_PetInventory.Num(); }
    KtItem* PetInventoryGetNth(INT n) const;
    // The first item of that server id; null for an id below 1 or when none matches.
    KtItem* PetInventoryFindItem(INT serverID) const;
    // Appends an item made from the record while fewer than PetInventoryLimit are held; at the
    // limit the record is dropped.
    void PetInventoryAddItem(const ItemPacketData& record);
    // 1 add (within the limit), 2 modify, 3 remove; answers 1 when the change was applied.
    INT PetInventoryUpdateItem(INT change, const ItemPacketData& record);
    // The item record of a pet item: its texts and values from the record and the item table.
    static void PetInventoryInfo2ItemInfo(const ItemPacketData& record, KtItemInfo& out);
    void PetInventoryClear();

    // ---- Manor list ----
    void AddManorInfo(INT id, const FString& name);
    void ClearManorInfo() { m_ManorList.Empty(); }
    INT GetManorCount() const { return m_ManorList.Num(); }
    // -1, or "Invalid", outside the list.
    INT GetManorID(INT n) const;
    FString GetManorName(INT n) const;

    // ---- Walks over the engine's tables: first restarts, next advances; -1 ends ----
    INT NPCDataGetFirstID() { return CursorFirst(m_pNPCDataIterator, KtGameDataCursor::TABLE_Npc); }
    INT NPCDataGetNextID() { return CursorNext(m_pNPCDataIterator); }
    INT SkillDataGetFirstID() { return CursorFirst(m_pSkillDataIterator, KtGameDataCursor::TABLE_Skill); }
    INT SkillDataGetNextID() { return CursorNext(m_pSkillDataIterator); }
    INT ItemDataGetFirstID() { return CursorFirst(m_pItemDataIterator, KtGameDataCursor::TABLE_Item); }
    INT ItemDataGetNextID() { return CursorNext(m_pItemDataIterator); }

private:
    // The macro parts (KtDataManagerMacros.cpp): the parser is made with the store and deleted
    // by Destroy.
    void MakeCmdParser();
    void DeleteCmdParser();
    static INT CursorFirst(KtGameDataCursor*& cursor, KtGameDataCursor::ETable table);
    static INT CursorNext(KtGameDataCursor* cursor);
    // An item of the pet inventory made from the record, an engine object in the transient
    // package.
    static KtItem* MakePetItem(const ItemPacketData& record);
    INT FindPetItemIndex(INT serverID) const;

    TArray<KtPartyMemberInfo*> m_PartyMemberList;
    TArray<KtItem*> m_BuffList;
    INT m_bShowTargetInRadar = 0;
    INT m_bShowArrow = 0;
    FString m_TargetName;
    FPosition m_QuestTargetPos;
    INT m_QuestID = 0;
    INT m_bShowPartyBuff = 0;
    FPosition m_3DArrowTargetPos;
    KtEventMatchData* m_pEventMatchData = nullptr;
    KtGMData* m_pGMData = nullptr;
    KtCooltimeManager* m_pCooltimeManager = nullptr;
    KtHennaData* m_pHennaData = nullptr;
    TArray<KtMacro*> m_MacroList;
    // Held by pointer so that the store's header needs only the parser's name.
    KConsoleCmdParser* m_pCmdParser = nullptr;
    TArray<KtItem*> m_PetInventory;
    KtGameDataCursor* m_pNPCDataIterator = nullptr;
    KtGameDataCursor* m_pSkillDataIterator = nullptr;
    KtGameDataCursor* m_pItemDataIterator = nullptr;
    TArray<ManorInfo> m_ManorList;
};
