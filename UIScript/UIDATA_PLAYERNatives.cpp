// The natives of UUIDATA_PLAYER: the player's own character record and its pawn.
#include "UUIDataClasses.h"

#include "AActor.h"
#include "DataNativeAnswers.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "ScriptBinding.h"
#include "User.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_PLAYER)
IMPLEMENT_AUTOCLASS(UUIDATA_PLAYER)
KW_UIDATA_PLAYER_NATIVES(KW_EXPORT_NATIVE, UUIDATA_PLAYER)

namespace {

// The player's record: absent while the player has no pawn.
const User* Player() {
    KConsoleWnd* console = KModule().Console;
    return console ? console->GetPlayerInfo() : nullptr;
}
const APawn* PlayerPawn() {
    const User* player = Player();
    return player ? player->Pawn : nullptr;
}

// A native without parameters that answers a value of the player's record, or def without one.
template <class T, T (*Value)(const User&)> void AnswerPlayer(FFrame& Stack, RESULT_DECL, T def) {
    P_FINISH;
    const User* player = Player();
    *(T*)Result = player ? Value(*player) : def;
}

INT PlayerID(const User& u) { return u.ObjectId; }
UBOOL IsHero(const User& u) { return u.IsHero != 0; }
UBOOL CanCrystallize(const User& u) { return u.CrystallizeAbility != 0; }
INT InventoryLimit(const User& u) { return (INT)u.InventoryLimit; }
// The progress within the level as a fraction, for levels 1 to 99.
FLOAT ExpRate(const User& u) { return u.Level >= 1 && u.Level <= 99 ? KWndUtil::GetExpRate(u.Exp, u.Level) : 0.f; }

} // namespace

void UUIDATA_PLAYER::execGetPlayerID(FFrame& Stack, RESULT_DECL) { AnswerPlayer<INT, PlayerID>(Stack, Result, 0); }
void UUIDATA_PLAYER::execIsHero(FFrame& Stack, RESULT_DECL) { AnswerPlayer<UBOOL, IsHero>(Stack, Result, 0); }
void UUIDATA_PLAYER::execHasCrystallizeAbility(FFrame& Stack, RESULT_DECL) { AnswerPlayer<UBOOL, CanCrystallize>(Stack, Result, 0); }
void UUIDATA_PLAYER::execGetInventoryLimit(FFrame& Stack, RESULT_DECL) { AnswerPlayer<INT, InventoryLimit>(Stack, Result, 0); }
void UUIDATA_PLAYER::execGetPlayerEXPRate(FFrame& Stack, RESULT_DECL) { AnswerPlayer<FLOAT, ExpRate>(Stack, Result, 0.f); }

void UUIDATA_PLAYER::execGetRecipeShopMsg(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    const APawn* pawn = PlayerPawn();
    *(FString*)Result = pawn ? pawn->RecipeShopMessage : FString();
}

// native function int GetPlayerMoveType(): 1 walking, 2 running, 0 for any other mode and
// without a pawn or its controller.
void UUIDATA_PLAYER::execGetPlayerMoveType(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    const APawn* pawn = PlayerPawn();
    const INT mode = pawn && pawn->Controller ? pawn->Controller->MoveMode : -1;
    *(INT*)Result = mode == 0 ? 1 : mode == 1 ? 2 : 0;
}

// native function int GetPlayerEnvironment(): the environment 0 to 3 as 1 to 4, else 0.
void UUIDATA_PLAYER::execGetPlayerEnvironment(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    const APawn* pawn = PlayerPawn();
    const INT environment = pawn ? pawn->Environment : -1;
    *(INT*)Result = environment >= 0 && environment <= 3 ? environment + 1 : 0;
}
