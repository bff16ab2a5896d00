// The action lists: which records of the game tables' action table the player, the player's pet
// and the player's summon may use, each handed to the scripts as one UI event after the list's
// opening event. Nothing is sent to the server.
#include "FeatureNatives.h"
#include "KConsoleWnd.h"

#include "AActor.h"
#include "FPetRecord.h"
#include "FQxGameData.h"
#include "KtParam.h"
#include "UFeatureAPIClasses.h"
#include "User.h"
#include "XMLUIManager.h"

using namespace FeatureNatives;

namespace {
enum : INT { TYPE_Player = 1, TYPE_Pet = 4, TYPE_Summon = 5 };
enum : INT { KIND_Summon = 1, KIND_Pet = 2 };
constexpr INT ItemCreationAction = 37;
constexpr INT NpcNumberBase = 1000000;

// The ids that carry no chat command.
bool IsExcluded(INT id) {
    return id == 20 || id == 27 || id == 32 || id == 36 || id == 39 || (id >= 41 && id <= 49) || id >= 1000;
}

FPetRecord FetchPet(KConsoleWnd* console) {
    FPetRecord pet;
    if (console) console->GetPetInfo(&pet);
    return pet;
}
INT PetKind(const FPetRecord& pet) { return (pet.Flags & 1) ? KIND_Pet : KIND_Summon; }
bool HasPet(const FPetRecord& pet) { return pet.ObjectId > 0; }

// What goes under "Command" for an excluded id: nothing in the player's list, "Error!" in the
// pet and summon lists.
void RaiseAction(INT eventID, const FQxActionData& action, const TCHAR* excludedCommand) {
    KtParam param;
    param.AddParam(u"Type", action.Type);
    param.AddParam(u"ActionID", action.ActionID);
    if (!action.Name.IsEmpty()) param.AddParam(u"Name", action.Name);
    if (!action.IconName.IsEmpty()) param.AddParam(u"IconName", action.IconName);
    if (!action.Description.IsEmpty()) param.AddParam(u"Description", action.Description);
    if (IsExcluded(action.ActionID)) {
        if (excludedCommand) param.AddParam(u"Command", excludedCommand);
    } else if (action.ActionID >= 0) {
        if (const TCHAR* word = GQxGameData->GetCmdStringByActionID(action.ActionID))
            param.AddParam(u"Command", FString::Printf(u"%s%s", u"/", word));
    }
    XMLUIManager::RaiseUIEvent(eventID, param.GetString());
}

// The player's conditional actions need the player's pawn, and either the pawn's flag for them
// or a pet whose word after its NPC number is set.
bool PlayerActionOffered(KConsoleWnd* console, const FQxActionData& action) {
    if (action.ActionID == ItemCreationAction && !console->AmIItemCreator()) return false;
    const FPetRecord pet = FetchPet(console);
    if (action.IDs.Num() > 0 && action.IDs(0) == -1) {
        const User* player = console->GetPlayerInfo();
        if (!player || !player->Pawn) return false;
        return player->Pawn->ConditionalActions || (pet.AfterNpcID != 0 && HasPet(pet));
    }
    return true;
}

// The pet or summon actions of that type that apply to the creature's NPC number.
void RaiseCreatureList(INT openEvent, INT actionEvent, INT kind, INT type, bool skipLeadingZero) {
    KConsoleWnd* console = Console();
    XMLUIManager::RaiseUIEvent(openEvent, FString());
    if (!console || !GQxGameData) return;
    const FPetRecord pet = FetchPet(console);
    if (!HasPet(pet) || PetKind(pet) != kind) return;
    const INT npc = pet.NpcID - NpcNumberBase;
    for (const auto& entry : GQxGameData->Actions) {
        const FQxActionData& action = entry.Value;
        if (action.Type != type || (skipLeadingZero && action.Leading == 0)) continue;
        bool applies = action.IDs.Num() > 0 && action.IDs(0) == -2;
        for (INT i = 0; !applies && i < action.IDs.Num(); ++i) applies = action.IDs(i) == npc;
        if (applies) RaiseAction(actionEvent, action, u"Error!");
    }
}
}  // namespace

void UActionAPI::execRequestActionList(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KConsoleWnd* console = Console();
    XMLUIManager::RaiseUIEvent(1300, FString());
    if (!console || !GQxGameData) return;
    for (const auto& entry : GQxGameData->Actions) {
        const FQxActionData& action = entry.Value;
        if (action.Leading == 0) continue;
        if (action.Type == TYPE_Player && !PlayerActionOffered(console, action)) continue;
        RaiseAction(1310, action, nullptr);
    }
}

void UActionAPI::execRequestPetActionList(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    RaiseCreatureList(1320, 1330, KIND_Pet, TYPE_Pet, false);
}

void UActionAPI::execRequestSummonedActionList(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    RaiseCreatureList(1340, 1350, KIND_Summon, TYPE_Summon, true);
}
