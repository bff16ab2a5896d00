// The natives of UUIDATA_TARGET: the character record of the player's selected target, the
// server object selected instead of a character, and the colour of a target's name.
#include "UUIDataClasses.h"

#include "AActor.h"
#include "DataNativeAnswers.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "ScriptBinding.h"
#include "User.h"
#include "WindowTwinNatives.h"

IMPLEMENT_CLASS(UUIDATA_TARGET)
IMPLEMENT_AUTOCLASS(UUIDATA_TARGET)
KW_UIDATA_TARGET_NATIVES(KW_EXPORT_NATIVE, UUIDATA_TARGET)

namespace {

KConsoleWnd* Console() { return KModule().Console; }

// The target's record: absent when nothing or no known character is selected.
const User* Target() {
    KConsoleWnd* console = Console();
    return console ? console->GetSelectedActor() : nullptr;
}

// A native without parameters that answers an integer of the target's record, 0 without one.
template <INT (*Value)(const User&)> void AnswerTarget(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    const User* target = Target();
    *(INT*)Result = target ? Value(*target) : 0;
}

INT ClassID(const User& u) { return u.ClassId; }
INT PledgeID(const User& u) { return u.GetPledgeID(); }
INT UserRank(const User& u) { return u.Rank; }
INT HP(const User& u) { return u.HP; }
INT MaxHP(const User& u) { return u.MaxHP; }
INT MP(const User& u) { return u.MP; }
INT MaxMP(const User& u) { return u.MaxMP; }
INT IsNpc(const User& u) { return u.IsNpc != 0; }
INT IsPet(const User& u) { return u.IsPet != 0; }
INT CanBeAttacked(const User& u) { return u.CanBeAttacked != 0; }
INT ShowsHP(const User& u) { return KConsoleWnd::IsHPShowableNPC(u.ClassId) ? 1 : 0; }

// The name colours by the value the script passes, from the lowest band up: the first band
// whose upper end holds the value.
const struct {
    INT UpTo;
    FColor Colour;
} GNameColours[] = {
    {-9, FColor(255, 0, 0, 255)},     {-6, FColor(255, 145, 145, 255)}, {-3, FColor(250, 254, 145, 255)},
    {2, FColor(220, 220, 220, 255)},  {5, FColor(162, 255, 171, 255)},  {8, FColor(162, 168, 252, 255)},
    {0x7FFFFFFF, FColor(0, 0, 255, 255)}};

} // namespace

// native function int GetTargetID(): the record's id, else the selected actor's server id, else
// the console's selected creature id (the first that is not 0).
void UUIDATA_TARGET::execGetTargetID(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KConsoleWnd* console = Console();
    if (!console) {
        *(INT*)Result = 0;
        return;
    }
    const User* target = Target();
    const AActor* actor = console->GetSelectedActorPointer();
    INT id = target ? target->ObjectId : 0;
    if (!id && actor) id = actor->ObjectId;
    if (!id) id = console->GetSelectedCreatureID();
    *(INT*)Result = id;
}

void UUIDATA_TARGET::execGetTargetName(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    const User* target = Target();
    DataNativeAnswers::AnswerText(Result, target ? target->GetName() : nullptr);
}

void UUIDATA_TARGET::execGetTargetClassID(FFrame& Stack, RESULT_DECL) { AnswerTarget<ClassID>(Stack, Result); }
void UUIDATA_TARGET::execGetTargetPledgeID(FFrame& Stack, RESULT_DECL) { AnswerTarget<PledgeID>(Stack, Result); }
void UUIDATA_TARGET::execGetTargetUserRank(FFrame& Stack, RESULT_DECL) { AnswerTarget<UserRank>(Stack, Result); }
void UUIDATA_TARGET::execGetTargetHP(FFrame& Stack, RESULT_DECL) { AnswerTarget<HP>(Stack, Result); }
void UUIDATA_TARGET::execGetTargetMaxHP(FFrame& Stack, RESULT_DECL) { AnswerTarget<MaxHP>(Stack, Result); }
void UUIDATA_TARGET::execGetTargetMP(FFrame& Stack, RESULT_DECL) { AnswerTarget<MP>(Stack, Result); }
void UUIDATA_TARGET::execGetTargetMaxMP(FFrame& Stack, RESULT_DECL) { AnswerTarget<MaxMP>(Stack, Result); }
void UUIDATA_TARGET::execIsNpc(FFrame& Stack, RESULT_DECL) { AnswerTarget<IsNpc>(Stack, Result); }
void UUIDATA_TARGET::execIsPet(FFrame& Stack, RESULT_DECL) { AnswerTarget<IsPet>(Stack, Result); }
void UUIDATA_TARGET::execIsCanBeAttacked(FFrame& Stack, RESULT_DECL) { AnswerTarget<CanBeAttacked>(Stack, Result); }
void UUIDATA_TARGET::execIsHPShowableNPC(FFrame& Stack, RESULT_DECL) { AnswerTarget<ShowsHP>(Stack, Result); }

// native function bool IsServerObject(): a selected actor without a character record whose
// server id names a server object.
void UUIDATA_TARGET::execIsServerObject(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    KConsoleWnd* console = Console();
    const AActor* actor = console && !Target() ? console->GetSelectedActorPointer() : nullptr;
    *(UBOOL*)Result = actor && console->GetServerObjectInfo(actor->ObjectId) != nullptr;
}

// native function color GetTargetNameColor(int Value)
void UUIDATA_TARGET::execGetTargetNameColor(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Value);
    P_FINISH;
    for (const auto& band : GNameColours)
        if (Value <= band.UpTo) {
            *(FColor*)Result = band.Colour;
            return;
        }
}
