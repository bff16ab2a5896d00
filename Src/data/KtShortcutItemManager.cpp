/*
 * Holds the 120 quick slots, each pairing an item with a use delay, and keeps them in step with
 * the inventory, macros, skills and language. AddShortcutItem fills a slot and picks its kind of
 * delay: none, a timer of its own, or the shared cool-time icon. Tick then drives that delay each
 * frame until the slot is ready again. Lookups by slot go through GetShortcutItem, which answers
 * null for a bad index, and UI events carry just the slot or page number, so state is changed
 * before the event is raised.
 */
#include "KtShortcutItemManager.h"

#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtCoolTimeIcon.h"
#include "KtCooltimeManager.h"
#include "KtDataManager.h"
#include "KtInventoryManager.h"
#include "KtObject.h"
#include "KtParam.h"
#include "KtShortCutItem.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtShortcutItemManager)

namespace {

// The chat command that uses a quick slot; its word, from the game data, starts the slot's
// macro command.
const INT GShortcutCommand = 27;
// The word comes back without its leading slash because AddShortcutItem puts one in front itself.
// The built-in word serves when the game data is absent or has no filled entry for the command.
const TCHAR* ShortcutCommandWord() {
    if (GQxGameData)
        for (INT i = 0; i < GQxGameData->Commands.Num(); ++i)
            if (GQxGameData->Commands(i).Number == GShortcutCommand && !GQxGameData->Commands(i).Command.IsEmpty()) {
                const TCHAR* word = *GQxGameData->Commands(i).Command;
                return word[0] == u'/' ? word + 1 : word;
            }
    return u"useshortcut";
}

KtCooltimeManager* CoolTimes() {
    KConsoleWnd* console = KModule().Console;
    return console ? console->GetCooltimeManager() : nullptr;
}

// Without a console the window counts as unlocked.
UBOOL IsShortcutWndLocked() {
    KConsoleWnd* console = KModule().Console;
    return console && console->IsShortcutWndLocked();
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void FDelayInfo::Update(INT ms) {
    // Only a slot waiting on its own timer counts; a ready slot would otherwise gather time before
    // its next use.
    if (NoDelay || CoolTime || Ready) return;
    Elapsed += ms;
    // The count must pass the maximum, not just reach it: with a maximum of 200 and frames of 50
    // ms, the fourth frame gives 200 and the slot still waits, the fifth gives 250 and it is
    // ready. The count returns to 0 for the next wait.
    if (Elapsed > MaxTime) {
        Elapsed = 0;
        Ready = 1;
    }
}

// With both flags 0 nothing changes, so a slot that runs its own timer cannot be made ready from
// here.
void FDelayInfo::Finish() {
    if (NoDelay && !Ready)
        Ready = 1;
    else if (CoolTime && !Ready)
        Ready = 1;
}

void FDelayInfo::FinishCoolTime() {
    if (CoolTime && !Ready) Ready = 1;
}

// The root set keeps the garbage collector from freeing the item, which only this plain struct
// points to. The destructor takes it out of the root set before deleting it.
FShortcutItemInfo::FShortcutItemInfo() : m_pShortcutItem(ConstructObjectWith<KtShortCutItem>()) {
    check(m_pShortcutItem);
    m_pShortcutItem->AddToRoot();
    Delay.Reset();
}

FShortcutItemInfo::~FShortcutItemInfo() {
    Delay.Reset();
    if (m_pShortcutItem) {
        m_pShortcutItem->RemoveFromRoot();
        delete m_pShortcutItem;
        m_pShortcutItem = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------

KtShortcutItemManager::KtShortcutItemManager() {
    SetFlags(RF_NotForGC);
    for (FShortcutItemInfo*& slot : m_Slots) slot = new FShortcutItemInfo;
}

KtShortcutItemManager::~KtShortcutItemManager() { ConditionalDestroy(); }

// The slot pointers are nulled after deletion, so a later lookup answers null instead of a freed
// item, and a second pass would delete nothing.
void KtShortcutItemManager::Destroy() {
    UObject::Destroy();
    ClearFlags(RF_NotForGC);
    for (FShortcutItemInfo*& slot : m_Slots) {
        delete slot;
        slot = nullptr;
    }
}

KtShortCutItem* KtShortcutItemManager::GetShortcutItem(INT slot) const {
    return IsSlot(slot) && m_Slots[slot] ? m_Slots[slot]->m_pShortcutItem : nullptr;
}

FDelayInfo* KtShortcutItemManager::GetShortcutDelay(INT slot) const {
    return IsSlot(slot) && m_Slots[slot] ? &m_Slots[slot]->Delay : nullptr;
}

// Whoever handles the event gets the index alone and has to read the slot itself, so callers
// finish their change first.
void KtShortcutItemManager::RaiseSlotChanged(INT slot) {
    KtParam param;
    param.AddParam(u"ShortcutID", slot);
    XMLUIManager::RaiseUIEvent(EVENT_ShortcutID, param.GetString());
}

// An `except` of -1 matches no index, so the search then covers every slot; IsAutoEquipItem relies
// on that.
UBOOL KtShortcutItemManager::OtherSlotHasAutoUse(INT classID, INT except) const {
    for (INT i = 0; i < SlotCount; ++i) {
        const KtShortCutItem* item = GetShortcutItem(i);
        if (i != except && item && item->IsUsed() && item->ClassID == classID && item->IsAutoUse()) return 1;
    }
    return 0;
}

// The order of the two values matters: the class id goes first, then 0 for off.
void KtShortcutItemManager::RequestAutoSoulShotOff(INT classID) {
    KConsoleWnd* console = KModule().Console;
    if (!console) return;
    QxParamStack stack(2);
    stack.PushBack(classID);
    stack.PushBack(0);
    console->RequestAutoSoulShot(stack);
}

void KtShortcutItemManager::RequestDelete(INT slot) {
    KConsoleWnd* console = KModule().Console;
    if (!console) return;
    QxParamStack stack(1);
    stack.PushBack(slot);
    console->RequestShortCutDel(stack);
}

// The record is the caller's and is changed here: its icon texture is loaded into it before the
// slot takes it over.
UBOOL KtShortcutItemManager::AddShortcutItem(KtItemInfo& info, INT ownerKind) {
    guard(KtShortcutItemManager::AddShortcutItem);
    const INT slot = info.Reserved;
    // The slot number arrives inside the record, so it is checked before it indexes the array.
    if (!IsSlot(slot)) {
        GWarn->Logf(NAME_Warning, u"Quick slots: a registration for slot %d is outside 0 to %d; dropped", slot, (INT)SlotCount - 1);
        return 0;
    }
    FShortcutItemInfo* pShortcutItemInfo = m_Slots[slot];
    check(pShortcutItemInfo);
    KtShortCutItem* pShortcutItem = pShortcutItemInfo->m_pShortcutItem;
    check(pShortcutItem);
    FDelayInfo* pShortcutDelay = &pShortcutItemInfo->Delay;

    info.LoadIconTex(0);
    // The fallback picture is used only when the record's own icon did not load; a macro gets a
    // macro icon, other kinds a black one.
    if (!info.Textures[0])
        info.Textures[0] = KtObject::LoadTexture(
            info.ItemSubType == KtShortCutItem::TYPE_Macro ? u"QxUI.MacroWnd.Macro_Icon1" : u"Default.BlackTexture", 1);

    // A shot item that leaves the slot stops its automatic use unless another slot keeps it.
    const INT previous = pShortcutItem->ClassID;
    // This must run before Init, which overwrites the class id and the flags of the item that
    // leaves.
    if (pShortcutItem->IsUsed() && KConsoleWnd::IsAutoSoulShotItem(previous) && !OtherSlotHasAutoUse(previous, slot))
        RequestAutoSoulShotOff(previous);

    pShortcutItem->Init(info, ownerKind);
    pShortcutItem->SetUsed(1);
    // Registered before the switch, whose skill case looks up the cool-time icon by the same class
    // id and kind.
    if (KtCooltimeManager* coolTimes = CoolTimes())
        coolTimes->CoolTimeAddItem(pShortcutItem->ClassID, pShortcutItem->ItemSubType, pShortcutItem->ReuseDelayShareGroupID);
    // The command counts pages and positions from 1: slot 27 gives 27 / 12 + 1 = 3 and 27 % 12 + 1
    // = 4, so with the built-in word the text is "/useshortcut 3 4".
    KtCopyItemText(pShortcutItem->MacroCommand,
                   *FString::Printf(u"%s%s %d %d", u"/", ShortcutCommandWord(), slot / SlotsPerPage + 1, slot % SlotsPerPage + 1));

    FDelayInfo& delay = *pShortcutDelay;
    // The flag has to be set before Finish, which makes a slot ready only when one of the two
    // flags is on.
    auto noDelay = [&delay] {
        delay.NoDelay = 1;
        delay.Finish();
    };
    // The delay outlives the slot's contents, so each kind handled below sets the flags anew
    // instead of inheriting those of the previous item.
    switch (pShortcutItem->ItemSubType) {
    case KtShortCutItem::TYPE_Item:
        delay.NoDelay = delay.CoolTime = 0;
        if (KConsoleWnd::HasShortcutUseDelay(pShortcutItem->ClassID)) {
            delay.SetMaxTime(DELAY_Item);
            // Init has just set this slot's own flag to 0, so a true answer comes from another
            // slot: a second slot with the same shot item joins its automatic use.
            if (KConsoleWnd::IsAutoSoulShotItem(pShortcutItem->ClassID) && IsAutoEquipItem(pShortcutItem->ClassID))
                pShortcutItem->SetAutoUse(1);
        } else {
            noDelay();
        }
        break;
    case KtShortCutItem::TYPE_Skill: {
        delay.NoDelay = delay.CoolTime = 0;
        // A toggle skill runs a timer of its own; other skills wait for the shared cool-time icon
        // and start out ready.
        if (KConsoleWnd::IsToggleSkill(pShortcutItem->ClassID, pShortcutItem->Level)) {
            delay.SetMaxTime(DELAY_ToggleSkill);
        } else {
            delay.CoolTime = 1;
            delay.Finish();
        }
        const FQxMagicSkillData* skill =
            GQxGameData ? GQxGameData->Skills.Find(FQxGameData::MakeKey(pShortcutItem->ClassID, pShortcutItem->Level)) : nullptr;
        if (skill && !skill->EnchantName.IsEmpty()) KtCopyItemText(pShortcutItem->AdditionalName, *skill->EnchantName);
        // An icon with time left is set again with its own total and remaining time, so the
        // running cool time carries on; one with nothing left is not touched.
        KtCoolTimeIcon* icon = nullptr;
        if (KtCooltimeManager* coolTimes = CoolTimes())
            if (coolTimes->CoolTimeFindItem(pShortcutItem->ClassID, pShortcutItem->ItemSubType, &icon) && icon &&
                icon->GetRemaining() != 0.0)
                icon->SetCoolTime(icon->GetTotal(), icon->GetRemaining());
        break;
    }
    // Two actions have timers of their own, 200 and 500 ms; the others can be used again at once.
    case KtShortCutItem::TYPE_Action:
        delay.NoDelay = delay.CoolTime = 0;
        if (pShortcutItem->ClassID == 2)
            delay.SetMaxTime(DELAY_Action2);
        else if (pShortcutItem->ClassID == 5)
            delay.SetMaxTime(DELAY_Action5);
        else
            noDelay();
        break;
    case KtShortCutItem::TYPE_Macro:
    case KtShortCutItem::TYPE_Recipe:
        delay.CoolTime = 0;
        noDelay();
        break;
    default: break;
    }
    RaiseSlotChanged(slot);
    return 1;
    unguard;
}

UBOOL KtShortcutItemManager::DeleteShortcutItem(INT slot) {
    if (!IsSlot(slot)) return 0;
    if (IsShortcutWndLocked()) return 1;
    KtShortCutItem* item = GetShortcutItem(slot);
    check(item);
    // Tested before Clear, which sets the automatic-use flag to 0.
    if (KConsoleWnd::IsAutoSoulShotItem(item->ClassID) && item->IsAutoUse() && !OtherSlotHasAutoUse(item->ClassID, slot))
        RequestAutoSoulShotOff(item->ClassID);
    RequestDelete(slot);
    item->Clear();
    RaiseSlotChanged(slot);
    return 1;
}

// The player's item of that server id, or null.
static KtItem* MakePlayerItem(INT serverID) {
    KConsoleWnd* console = KModule().Console;
    KtInventoryManager* inventory = console ? console->GetInventoryManager() : nullptr;
    return inventory ? inventory->MakeCarriedItem(serverID) : nullptr;
}

// A copy of the pet's item of that server id; null when the pet inventory does not hold it.
static KtItem* MakePetItem(INT serverID) {
    KConsoleWnd* console = KModule().Console;
    KtDataManager* store = console ? console->GetDataManager() : nullptr;
    const KtItem* held = store ? store->PetInventoryFindItem(serverID) : nullptr;
    if (!held) return nullptr;
    // The caller deletes what it receives, so it gets a copy and the pet inventory keeps its own
    // record.
    KtItem* copy = ConstructObjectWith<KtItem>();
    copy->CopyItem(*held);
    return copy;
}

// The item is fetched afresh for every matching slot and deleted after use, so `find` must hand
// over an object that nothing else owns.
UBOOL KtShortcutItemManager::RefreshItemSlots(INT serverID, KtItem* (*find)(INT serverID)) {
    guard(KtShortcutItemManager::RefreshItemSlots);
    for (INT i = 0; i < SlotCount; ++i) {
        KtShortCutItem* slot = GetShortcutItem(i);
        // Only item slots carry an item's server id (a recipe slot keeps its recipe index there).
        if (!slot || !slot->IsUsed() || slot->ItemSubType != KtShortCutItem::TYPE_Item || slot->ServerID != serverID)
            continue;
        if (KtItem* item = find(serverID)) {
            // An enchant level above 0 takes precedence; the count is read only for an item
            // without one.
            if (item->Enchanted > 0)
                slot->Enchanted = item->Enchanted;
            else if (item->HasItemCount())
                slot->SetItemNum(item->ItemNum);
            delete item;
        } else {
            // Clearing also drops the used flag, so later refreshes pass over this slot.
            slot->Clear();
        }
        RaiseSlotChanged(i);
    }
    return 1;
    unguard;
}

UBOOL KtShortcutItemManager::UpdateItem(INT serverID) { return RefreshItemSlots(serverID, &MakePlayerItem); }

UBOOL KtShortcutItemManager::UpdatePetItem(INT serverID) { return RefreshItemSlots(serverID, &MakePetItem); }

UBOOL KtShortcutItemManager::UpdateMacro(INT macroID, INT mode) {
    INT slot = 0;
    for (; slot < SlotCount; ++slot) {
        const KtShortCutItem* item = GetShortcutItem(slot);
        if (item && item->IsUsed() && item->ItemSubType == KtShortCutItem::TYPE_Macro && item->ClassID == macroID) break;
    }
    // A macro that sits in no slot is no failure: the answer is still true, with no event.
    if (slot == SlotCount) return 1;
    KtShortCutItem* item = GetShortcutItem(slot);
    KConsoleWnd* console = KModule().Console;
    // Any mode other than 0 and 2 leaves the contents alone and just raises the event.
    if (mode == 2) {
        if (console) console->RefreshMacroSlot(*item);
    } else if (mode == 0) {
        RequestDelete(slot);
        item->Clear();
    }
    RaiseSlotChanged(slot);
    return 1;
}

// Matches on the class id and not on the level, so slots that hold the old level of the skill
// receive the new one.
void KtShortcutItemManager::UpdateSkill(const KtItemInfo& skill) {
    for (INT i = 0; i < SlotCount; ++i) {
        KtShortCutItem* item = GetShortcutItem(i);
        if (item && item->IsUsed() && item->ItemSubType == KtShortCutItem::TYPE_Skill && item->ClassID == skill.ClassID) {
            item->Level = skill.Level;
            item->SetLock(skill.Lock);
        }
    }
}

UBOOL KtShortcutItemManager::SetAutoSoulShot(INT classID, INT on) {
    for (INT i = 0; i < SlotCount; ++i) {
        KtShortCutItem* item = GetShortcutItem(i);
        // Class id 0 together with off is a switch for all used slots; class id 0 with on gets no
        // such treatment.
        if (item && item->IsUsed() && (item->ClassID == classID || (classID == 0 && on == 0))) item->SetAutoUse(on);
    }
    return 1;
}

UBOOL KtShortcutItemManager::IsAutoEquipItem(INT classID) const { return OtherSlotHasAutoUse(classID, -1); }

void KtShortcutItemManager::ResetItemLanguage() {
    for (INT i = 0; i < SlotCount; ++i) {
        KtShortCutItem* item = GetShortcutItem(i);
        if (!item || !item->IsUsed()) continue;
        const TCHAR* name = nullptr;
        switch (item->ItemSubType) {
        case KtShortCutItem::TYPE_Item: name = KConsoleWnd::GetItemName(item->ClassID); break;
        case KtShortCutItem::TYPE_Skill: name = KConsoleWnd::GetMSName(item->ClassID, item->Level); break;
        case KtShortCutItem::TYPE_Action: name = KConsoleWnd::GetActionName(item->ClassID); break;
        // The macro's text is refreshed as a whole, so `name` stays null and the copy below is
        // skipped, while the event is still raised.
        case KtShortCutItem::TYPE_Macro:
            if (KConsoleWnd* console = KModule().Console) console->RefreshMacroSlot(*item);
            break;
        // This continues the loop over the slots, so a recipe slot gets neither a new name nor an
        // event.
        default: continue;
        }
        if (name) KtCopyItemText(item->Name, name);
        RaiseSlotChanged(i);
    }
}

// Empties the slot on the client alone: unlike DeleteShortcutItem it sends the server no request
// and raises no event.
UBOOL KtShortcutItemManager::ClearShortcutItem(INT slot) {
    KtShortCutItem* item = GetShortcutItem(slot);
    if (!item) return 0;
    item->Clear();
    return 1;
}

void KtShortcutItemManager::Clear() {
    for (INT i = 0; i < SlotCount; ++i) ClearShortcutItem(i);
}

UBOOL KtShortcutItemManager::SetShortcutPage(INT page) {
    // The unsigned comparison refuses negative pages as well, since -1 turns into a very large
    // number.
    if (static_cast<DWORD>(page) >= static_cast<DWORD>(PageCount)) return 0;
    m_nPage = page;
    KtParam param;
    param.AddParam(u"ShortcutPage", page);
    XMLUIManager::RaiseUIEvent(EVENT_ShortcutPage, param.GetString());
    return 1;
}

// The pages form a ring: up from page 0 leads to 9, and down from 9 gives (9 + 1) % 10 = 0.
UBOOL KtShortcutItemManager::ShortcutPageUp() { return SetShortcutPage(m_nPage == 0 ? PageCount - 1 : m_nPage - 1); }

UBOOL KtShortcutItemManager::ShortcutPageDown() { return SetShortcutPage((m_nPage + 1) % PageCount); }

void KtShortcutItemManager::Tick(FLOAT seconds) {
    const INT ms = static_cast<INT>(seconds * 1000.0f);
    KtCooltimeManager* coolTimes = CoolTimes();
    for (INT i = 0; i < SlotCount; ++i) {
        KtShortCutItem* item = GetShortcutItem(i);
        // Slots without a positive class id have nothing to wait for and are skipped.
        if (!item || item->ClassID < 1) continue;
        FDelayInfo& delay = m_Slots[i]->Delay;
        if (delay.CoolTime) {
            KtCoolTimeIcon* icon = nullptr;
            // Until an icon is found and reports its end, a slot on shared cool time stays as it
            // is; its own timer is not consulted.
            if (coolTimes && coolTimes->CoolTimeFindItem(item->ClassID, item->ItemSubType, &icon) && icon &&
                icon->IsCoolTimeEnd())
                delay.FinishCoolTime();
        } else {
            delay.Update(ms);
        }
    }
}
