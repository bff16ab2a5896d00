// The player's ten pages of twelve quick slots: what each of the 120 slots holds, the use delay
// of each slot and the page shown. The server owns the contents: its shortcut packets fill and
// change slots, and the manager asks it to delete a slot the player removes. Every change of a
// slot raises UI event 630 ("ShortcutID"), every change of page 640 ("ShortcutPage"). Slot
// indexes are page x 12 + position and are checked unsigned against 120 wherever they arrive.
#pragma once

#include "KWindowApi.h"
#include "UObject.h"

class KtItem;
class KtShortCutItem;
struct KtItemInfo;

// The use delay of one slot.
struct KWINDOW_API FDelayInfo {
    INT Elapsed = 0;    // milliseconds counted since the last use
    INT MaxTime = 0;    // milliseconds a use waits
    INT Ready = 1;      // the slot may be used again
    INT NoDelay = 0;    // the slot has no delay of its own
    INT CoolTime = 0;   // the slot waits for the shared cool-time icon of its item or skill

    void Reset() { *this = FDelayInfo(); }
    void SetMaxTime(INT ms) { MaxTime = ms; }
    // Counts ms while the slot waits on its own timer; ready once the count exceeds the maximum.
    void Update(INT ms);
    // A slot without a timer of its own becomes ready at once.
    void Finish();
    void FinishCoolTime();
};

// One slot: its delay and its item, an engine object in the root set for the slot's life.
struct KWINDOW_API FShortcutItemInfo {
    FShortcutItemInfo();
    ~FShortcutItemInfo();
    FShortcutItemInfo(const FShortcutItemInfo&) = delete;
    FShortcutItemInfo& operator=(const FShortcutItemInfo&) = delete;

    FDelayInfo Delay;
    KtShortCutItem* m_pShortcutItem = nullptr;
};

class KWINDOW_API KtShortcutItemManager : public UObject {
    DECLARE_CLASS(KtShortcutItemManager, UObject, 0, KWindow)
public:
    enum : INT { PageCount = 10, SlotsPerPage = 12, SlotCount = PageCount * SlotsPerPage };
    enum : INT { EVENT_ShortcutID = 630, EVENT_ShortcutPage = 640 };
    // Use delays in milliseconds.
    enum : INT { DELAY_Item = 200, DELAY_ToggleSkill = 1000, DELAY_Action2 = 200, DELAY_Action5 = 500 };

    KtShortcutItemManager();
    ~KtShortcutItemManager() override;
    void Destroy() override;

    // Fills the slot that the record's Reserved names with the record and the owner kind;
    // false for a slot outside 0-119.
    UBOOL AddShortcutItem(KtItemInfo& info, INT ownerKind = -1);
    // The player removes the slot: the server is asked to delete it (a locked quick-slot window
    // keeps it and answers true); false for a slot outside 0-119.
    UBOOL DeleteShortcutItem(INT slot);
    // Refreshes every item slot of the player's item with that server id from the inventory (the
    // inventory list, then the equipment list): its enchant level, or its count for an item that
    // counts its units; a slot whose item neither list holds is emptied. 630 for each slot.
    UBOOL UpdateItem(INT serverID);
    // The same for the pet's items, from the pet inventory of the client game data.
    UBOOL UpdatePetItem(INT serverID);
    // Mode 2: the macro changed; mode 0: it was deleted. Only the lowest slot holding it.
    UBOOL UpdateMacro(INT macroID, INT mode);
    void UpdateSkill(const KtItemInfo& skill);
    UBOOL SetAutoSoulShot(INT classID, INT on);
    UBOOL IsAutoEquipItem(INT classID) const;
    void ResetItemLanguage();

    KtShortCutItem* GetShortcutItem(INT slot) const;
    FDelayInfo* GetShortcutDelay(INT slot) const;
    UBOOL ClearShortcutItem(INT slot);
    void Clear();

    INT GetShortcutPage() const { return m_nPage; }
    UBOOL SetShortcutPage(INT page);
    UBOOL ShortcutPageUp();
    UBOOL ShortcutPageDown();

    void Tick(FLOAT seconds);

    // True when a slot index is one of the 120.
    static bool IsSlot(INT slot) { return static_cast<DWORD>(slot) < static_cast<DWORD>(SlotCount); }

private:
    // UpdateItem and UpdatePetItem: find answers a temporary item made from the held record
    // (deleted here), or null when none is held.
    UBOOL RefreshItemSlots(INT serverID, KtItem* (*find)(INT serverID));
    // True when another used slot than `except` holds the class id with automatic use on.
    UBOOL OtherSlotHasAutoUse(INT classID, INT except) const;
    // Asks the server to switch automatic use of the class off.
    static void RequestAutoSoulShotOff(INT classID);
    static void RaiseSlotChanged(INT slot);
    // Asks the server to delete the slot.
    static void RequestDelete(INT slot);

    FShortcutItemInfo* m_Slots[SlotCount] = {};
    INT m_nPage = 0;
};
