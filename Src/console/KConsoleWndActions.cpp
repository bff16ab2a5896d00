// The console's actions and the use of quick slots: an action id becomes its request, a quick
// slot's content is used (items with a confirmation first, ground-targeted skills through the
// engine's location choice). Force and Shift come from the caller unless PK mode and the
// keyboard say otherwise.
#include "KConsoleWnd.h"

#include "AActor.h"
#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "FQxReplayManager.h"
#include "GameDataItemRecord.h"
#include "KModuleState.h"
#include "KtDialogBoxInfo.h"
#include "KtDataManager.h"
#include "KtMacro.h"
#include "KtObject.h"
#include "KtShortCutItem.h"
#include "KtShortcutItemManager.h"
#include "NetworkInterface.h"
#include "QxParamStack.h"
#include "UEngine.h"
#include "UViewport.h"
#include "User.h"
#include "XMLUIManager.h"

namespace {

const DWORD GNoticeColour = 0xFFB09B79;
// The pawn waits for the player to choose a location for a skill; no such choice may start.
const INT GPawnChoosingLocation = 6;
// A pawn in this state ignores a location skill: UsePlayerSkill returns without changing the pawn
// and without sending a request.
const INT GPawnNoLocationChoice = 5;
// The skill record's target type of a skill aimed at a location.
const INT GLocationSkill = 12;
const INT GActionRange = 200;

// Both ends belong to the range, so a single id is written twice, as in {1835, 1835}.
struct FClassRange {
    INT First, Last;
};
// With inclusive ends, 1463 and 1467 both match the first row, while 1468 matches no row.
const FClassRange GAutoSoulShotItems[] = {
    {1463, 1467}, {1835, 1835}, {2509, 2514}, {3947, 3952}, {5789, 5790}, {6535, 6540}, {6645, 6647},
};
// Neither table contains the other: 1831 to 1834 stand only here, 6535 to 6540 only in the table
// above. An id that belongs to both must be entered in both.
const FClassRange GShortcutDelayItems[] = {
    {734, 735},   {1060, 1061}, {1374, 1375}, {1463, 1467}, {1539, 1540}, {1831, 1835}, {2509, 2514},
    {3947, 3952}, {4677, 4680}, {5234, 5234}, {5591, 5592}, {5789, 5790}, {6035, 6036},
};
// The array is taken by reference so that N is deduced from the table: a new row is searched
// without changing a count. The order of the rows does not matter.
template <size_t N>
UBOOL InRanges(const FClassRange (&ranges)[N], INT classID) {
    for (const FClassRange& range : ranges)
        if (classID >= range.First && classID <= range.Last) return 1;
    return 0;
}

// The social actions of the action list.
const INT GSocialActions[] = {12, 13, 14, 24, 25, 26, 29, 30, 31, 33, 34, 35};

// A null user gives false, so code behind a positive answer may dereference the target. Only the
// lowest bit of IsNpc counts.
bool IsPlayer(const User* user) { return user && !(user->IsNpc & 1); }

// The question before an item is used: the system message (with the item's name as its parameter
// where it has one), the item's server id kept for the OK button's use request.
void AskItemUse(KConsoleWnd& console, INT kind, INT number, const TCHAR* name, INT serverID) {
    KtDialogBoxInfo info;
    info.Kind = kind;
    info.SetSystemMessage(number);
    info.SetMessageParams(name, nullptr, nullptr);
    info.SetReserved(serverID, -1, -1);
    console.ShowDialogBox(info);
}

}  // namespace

UBOOL KConsoleWnd::IsAutoSoulShotItem(INT classID) { return InRanges(GAutoSoulShotItems, classID); }
UBOOL KConsoleWnd::HasShortcutUseDelay(INT classID) { return InRanges(GShortcutDelayItems, classID); }

// Without a viewport or its input object, Shift counts as not held.
INT KConsoleWnd::IsShiftDown() const {
    UViewport* viewport = GetFirstViewport();
    return viewport && viewport->Input && viewport->Input->KeyDown(16) ? 1 : 0;
}

// The result is null when there is no manager, so callers must check it before use.
KtShortCutItem* KConsoleWnd::GetShortcutItem(INT slot) const {
    return m_pShortcutItemManager ? m_pShortcutItemManager->GetShortcutItem(slot) : nullptr;
}

void KConsoleWnd::DoAction(INT id, INT force, INT shift) {
    guard(KConsoleWnd::DoAction);
    User* target = GetSelectedActor();
    // The text is looked up in the game data first; when the data, the message or the console is
    // missing, nothing is shown.
    auto toChat = [](INT number) {
        const FQxSystemMsgData* msg = GQxGameData ? GQxGameData->GetSystemMsgData(number) : nullptr;
        if (msg && KModule().Console) KModule().Console->ShowSystemMessageText(*msg->Text, 0, FColor(GNoticeColour));
    };
    // This dereferences the target unchecked, so call it only in a branch where IsPlayer(target)
    // has passed.
    auto nameStack = [target](QxParamStack& stack) { stack.PushBack(*target->Name); };
    // Social actions are settled before the switch. A listed id returns even when its record is
    // missing or its SocialAction is not positive, so it never reaches the default branch and is
    // not sent as an ordinary action.
    for (INT social : GSocialActions)
        if (id == social) {
            const FQxActionData* action = GQxGameData ? GQxGameData->GetActionData(id) : nullptr;
            if (action && action->SocialAction > 0) RequestSocialAction(action->SocialAction);
            return;
        }
    switch (id) {
    // Force and shift go out here as the caller gave them. For a quick slot, UseShortcut has
    // already applied PK mode and the keyboard.
    case 2: {
        APawn* pawn = GetPlayerPawn();
        if (!GetPlayerInfo() || !pawn) return;
        const FVector at = pawn->Location;
        // A selected User takes precedence; the selected actor pointer is tried only without one.
        // With neither, no request is sent.
        if (target)
            RequestAttack(target->ObjectId, at.X, at.Y, at.Z, force, shift);
        else if (AActor* object = GetSelectedActorPointer())
            RequestAttack(object->ObjectId, at.X, at.Y, at.Z, force, shift);
        return;
    }
    case 3:
        if (target && target->Pawn) RequestTrade(target->Pawn->ObjectId);
        return;
    // The object id of the current target's pawn goes along, or -1 when there is no target or it
    // has no pawn.
    case 4: RequestNextTargetInRange(GActionRange, target && target->Pawn ? target->Pawn->ObjectId : -1); return;
    case 5: RequestTargetInRange(GActionRange, -1); return;
    case 6:
        if (APawn* pawn = GetPlayerPawn()) {
            const FVector at = pawn->Location;
            RequestAssist(GetSelectedCreatureID(), at.X, at.Y, at.Z);
        }
        return;
    case 7:
        if (IsPlayer(target)) {
            QxParamStack stack;
            nameStack(stack);
            stack.PushBack(GQxPartyLooting);
            RequestInviteParty(stack);
        } else {
            toChat(185);
        }
        return;
    case 8: {
        QxParamStack stack;
        RequestFromChatCommand17(stack);
        return;
    }
    case 9:
        if (IsPlayer(target)) {
            QxParamStack stack;
            nameStack(stack);
            RequestFromChatCommand18(stack);
        } else {
            toChat(187);
        }
        return;
    case 10: RequestPrivateShopSellManage(); return;
    case 11: {
        QxParamStack stack;
        stack.PushBack(1);
        stack.PushBack(-1);
        stack.PushBack(1);
        RequestPartyRoomList(stack);
        // The event is raised straight after the request, whatever becomes of the request.
        XMLUIManager::RaiseUIEvent(1630, FString());
        return;
    }
    case 18: RequestPetOnNearestObject(GActionRange, -1); return;
    case 28: RequestPrivateShopBuyManage(); return;
    case 40:
        if (IsPlayer(target)) {
            // The pawn's object id is preferred; a player without a pawn is addressed by the id
            // kept in its User.
            if (NetworkInterface* network = GetNetwork())
                network->RequestActionOnCreature(target->Pawn ? target->Pawn->ObjectId : target->ObjectId);
        } else {
            // Message 144 answers a selection that is not a player, 242 an empty selection.
            AddSystemMessage(target ? 144 : 242, GNoticeColour);
        }
        return;
    case 50:
        if (IsPlayer(target)) {
            QxParamStack stack;
            nameStack(stack);
            RequestFromChatCommand85(stack);
        } else {
            toChat(1400);
        }
        return;
    case 55:
        if (m_Engine && m_Engine->ReplayManager) m_Engine->ReplayManager->OnSaveStartStop();
        return;
    case 56:
        if (IsPlayer(target)) {
            QxParamStack stack;
            nameStack(stack);
            RequestCommandChannelAskJoin(stack);
        } else {
            AddSystemMessage(50, GNoticeColour);
        }
        return;
    case 57: {
        // The question for a name: dialog 88 with message 1722 and an edit field of type 0.
        KtDialogBoxInfo info;
        info.Kind = 88;
        info.SetSystemMessage(1722);
        info.EditShown = 1;
        info.EditType = 0;
        ShowDialogBox(info);
        return;
    }
    // Both duel actions share the checks and differ only in the last argument: 58 sends 0, 60
    // sends 1. A target that fails them is passed over without a message.
    case 58:
    case 60:
        if (IsPlayer(target) && !(target->IsPet & 1)) RequestDuelStart(target->Name, id == 58 ? 0 : 1);
        return;
    case 59: RequestDuelSurrender(); return;
    // Ids without a case of their own are passed on as they are. PK mode replaces force with its
    // own value, while Shift can only be switched on by the keyboard. With force 0, shift 0,
    // IsPKMode() returning 1 and Shift up, the stack holds id, 1, 0.
    default: {
        QxParamStack stack;
        stack.PushBack(id);
        stack.PushBack(IsPKMode() ? IsPKMode() : force);
        stack.PushBack(IsShiftDown() ? 1 : shift);
        RequestActionUse(stack);
        return;
    }
    }
    unguard;
}

void KConsoleWnd::UseShortcut(KtShortCutItem* item, INT force, INT shift) {
    guard(KConsoleWnd::UseShortcut);
    if (!item) return;
    APawn* pawn = GetPlayerPawn();
    // While a location is being chosen, using a filled slot of whatever kind only cancels the
    // choice. The slot's content is not used; that takes a second use.
    if (pawn && pawn->ActionState == GPawnChoosingLocation) {
        pawn->ActionState = 0;
        return;
    }
    // The flags are settled before the switch so that skills and actions get the same values. The
    // default branch of DoAction applies the same rules again, which leaves them unchanged.
    if (const INT pk = IsPKMode()) force = pk;
    if (IsShiftDown()) shift = 1;
    switch (item->ItemSubType) {
    case KtShortCutItem::TYPE_Item:
        // The order decides which question appears: a recipe in the hands of an item creator asks
        // 798 even if it has a confirmation message of its own. For others it is treated like the
        // remaining items. Where a question is shown, no use request is sent here; the owner kind
        // matters only for items without one.
        if (item->Recipe && AmIItemCreator())
            AskItemUse(*this, 33, 798, item->GetName(), item->ServerID);
        else if (item->GetConfirmSystemMsgID() > 0)
            AskItemUse(*this, 69, item->GetConfirmSystemMsgID(), nullptr, item->ServerID);
        else if (item->GetOwnerKind() == KtShortCutItem::OWNER_Player)
            RequestUseItem(item->ServerID);
        else if (item->GetOwnerKind() == KtShortCutItem::OWNER_Pet)
            RequestPetUseItem(item->ServerID);
        return;
    case KtShortCutItem::TYPE_Skill:
        // A null record is allowed: UsePlayerSkill then takes the skill for an ordinary one and
        // sends the request.
        UsePlayerSkill(item->ClassID, GQxGameData ? GQxGameData->GetMSData(item->ClassID, item->Level) : nullptr,
                       force, shift);
        return;
    case KtShortCutItem::TYPE_Action: DoAction(item->ClassID, force, shift); return;
    case KtShortCutItem::TYPE_Macro: MarkMacroUsed(item->ClassID); return;
    // A recipe is requested by its server id, whereas skills, actions and macros go by ClassID.
    case KtShortCutItem::TYPE_Recipe: RequestRecipeItemMakeInfo(item->ServerID); return;
    default: return;
    }
    unguard;
}

void KConsoleWnd::UseShortcut(INT slot, INT force, INT shift) {
    if (KtShortCutItem* item = GetShortcutItem(slot)) UseShortcut(item, force, shift);
}

// Unlike UseShortcut, this asks no question and leaves a running location choice alone.
void KConsoleWnd::Equip(INT slot) {
    KtShortCutItem* item = GetShortcutItem(slot);
    if (!item || !item->IsUsed()) return;
    if (item->ItemType < 0 || item->ItemType > 2) return;
    const GameDataItemRecord* record = GQxGameData ? GQxGameData->GetItemRecord(item->ClassID) : nullptr;
    // The item type alone is not enough: an item of type 0 to 2 is still refused unless its record
    // says weapon or armor.
    if (!record || (record->Kind != GameDataItemRecord::KIND_Weapon && record->Kind != GameDataItemRecord::KIND_Armor)) return;
    RequestUseItem(item->ServerID);
}

// The macros, the buffs and their names live in the client game data store; without it no skill
// is toggled on and no macro is known.
INT KConsoleWnd::IsToggleOn(INT skillID) {
    KtDataManager* store = GetDataManager();
    if (!store) return 0;
    // Only the class id is compared, so the level of the buff plays no part.
    for (INT i = 0; i < store->BuffGetCount(); ++i)
        if (store->BuffGetClassID(i) == skillID) return 1;
    return 0;
}

void KConsoleWnd::MarkMacroUsed(INT macroID) {
    if (KtDataManager* store = GetDataManager()) store->MacroSetUsed(macroID, 1);
}

KtMacro* KConsoleWnd::FindMacro(INT macroID) const {
    KtDataManager* store = GetDataManager();
    return store ? store->MacroGetByMacroID(macroID) : nullptr;
}

void KConsoleWnd::RefreshMacroSlot(KtShortCutItem& item) {
    KtMacro* macro = FindMacro(item.ClassID);
    // An unknown macro leaves the slot's icon and name as they were.
    if (!macro) return;
    // Icon numbers count from 0 but the texture names from 1: number 0 gives Macro_Icon1.
    const FString icon = FString::Printf(u"QxUI.MacroWnd.Macro_Icon%d", macro->GetIconNum() + 1);
    KtCopyItemText(item.IconName, *icon);
    item.SetIconTexture(KtObject::LoadTexture(icon, 1));
    if (macro->GetMacroName()) KtCopyItemText(item.Name, macro->GetMacroName());
}

void KConsoleWnd::RefreshMacroRecord(KtItemInfo& info) {
    KtDataManager* store = GetDataManager();
    if (!store) return;
    const INT icon = store->MacroGetIconNum(info.ClassID);
    // The name must be built as in RefreshMacroSlot, so that record and slot show the same icon:
    // number 3 gives Macro_Icon4. A negative number keeps the old icon, and the name below is
    // still refreshed.
    if (icon >= 0) KtCopyItemText(info.IconName, *FString::Printf(u"%s%d", u"QxUI.MacroWnd.Macro_Icon", icon + 1));
    if (const TCHAR* name = store->MacroGetName(info.ClassID)) KtCopyItemText(info.Name, name);
}

void KConsoleWnd::UsePlayerSkill(INT skillID, const FQxMagicSkillData* record, INT force, INT shift) {
    guard(KConsoleWnd::UsePlayerSkill);
    if (record && record->TargetType == GLocationSkill) {
        APawn* pawn = GetPlayerPawn();
        // No request is sent on this path; the pawn only remembers the skill and waits. Force and
        // shift are not kept. If a choice is already running, the new skill replaces the pending
        // one.
        if (pawn && pawn->ActionState != GPawnNoLocationChoice) {
            pawn->KActionStop();
            pawn->ActionState = GPawnChoosingLocation;
            pawn->PendingSkillId = skillID;
        }
        // This return also covers a missing pawn and the barred state, so a location skill never
        // falls through to the ordinary request.
        return;
    }
    QxParamStack stack(10);
    stack.PushBack(skillID);
    stack.PushBack(force);
    stack.PushBack(shift);
    RequestUseSkill(stack);
    unguard;
}
