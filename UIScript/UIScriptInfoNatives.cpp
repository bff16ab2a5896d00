// The natives of UUIScript that read the player's character, the selected target, any known
// character, the pet, a skill of the skill table, the party and the player pawn's animation,
// and the converters from the engine's records to the scripts' structures.
#include "UUIScript.h"

#include "AActor.h"
#include "FPetRecord.h"
#include "FQxGameData.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KWndUtil.h"
#include "NetworkInterface.h"
#include "ScriptBinding.h"
#include "ScriptStructs.h"
#include "User.h"
#include "WindowTwinNatives.h"

KW_UISCRIPT_INFO_NATIVES(KW_EXPORT_NATIVE, UUIScript)

#define P_GET_VECTOR_REF(var) P_GET_TYPED_REF(FVector, ST_Vector, nullptr, var, FVector(0, 0, 0))

void UUIScript::User2FUserInfo(const User* user, FUserInfo* out) { KWndUtil::User2FUserInfo(user, out); }

void UUIScript::MagicSkillData2FSkillInfo(const FQxMagicSkillData* skill, FSkillInfo* out) {
    if (!skill || !out) return;
    const FQxMagicSkillData& s = *skill;
    FSkillInfo& o = *out;
    o.Name = s.Name;
    o.Description = s.Description;
    o.SkillID = s.SkillID;
    o.Level = s.Level;
    o.OperateType = s.OperateType;
    o.MpConsume = s.MpConsume;
    o.HpConsume = s.HpConsume;
    o.CastRange = s.CastRange;
    o.Value1 = s.Value1;
    o.Value2 = s.Value2;
    o.Value3 = s.Flag1 & 1;
    o.Value4 = s.Value4;
    o.Value5 = s.Name1;
    o.Value6 = s.Name2;
    o.IconName = s.IconName;
    o.IsDebuff = s.IsDebuff & 1;
    o.EnchantName = s.EnchantName;
    o.Value7 = s.Text2;
    o.Value8 = s.Value8;
    o.EnchantSkillLevel = s.EnchantSkillLevel;
    o.Value9 = s.Value9;
    o.Value10 = s.Value10;
}

void UUIScript::Pet2FPetInfo(const FPetRecord* pet, FPetInfo* out) {
    if (!pet || !out) return;
    const FPetRecord& p = *pet;
    FPetInfo& o = *out;
    o.ID = p.ObjectId;
    o.Name = p.Name;
    o.Level = p.Level;
    o.SP = p.SP;
    o.HP = p.HP;
    o.MaxHP = p.MaxHP;
    o.MP = p.MP;
    o.MaxMP = p.MaxMP;
    KWndUtil::Int64ToStruct(p.Exp, o.EXP);
    KWndUtil::Int64ToStruct(p.MaxExp, o.MaxEXP);
    KWndUtil::Int64ToStruct(p.MinExp, o.MinEXP);
    o.CarryWeight = p.CarryWeight;
    o.CarringWeight = p.CarringWeight;
    INT* values[] = {&o.Value1, &o.Value2, &o.Value3, &o.Value4, &o.Value5,  &o.Value6,
                     &o.Value7, &o.Value8, &o.Value9, &o.Value10, &o.Value11, &o.Value12};
    for (INT i = 0; i < 10; ++i) *values[i] = p.Values[i];
    *values[10] = p.Value184;
    *values[11] = p.Value188;
    o.Fatigue = p.Fatigue;
    o.MaxFatigue = p.MaxFatigue;
    o.IsPetOrSummoned = p.Flags & 1;
}

namespace {

KConsoleWnd* Console() { return KModule().Console; }

// Converts a found record into the script's structure and answers whether there was one.
UBOOL AnswerUser(const User* user, FUserInfo& info) {
    if (!user) return 0;
    UUIScript::User2FUserInfo(user, &info);
    return 1;
}

} // namespace

// native function bool GetPlayerInfo(out UserInfo Info): before the engine knows the player,
// the character chosen in the lobby answers.
void UUIScript::execGetPlayerInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT_REF(FUserInfo, Info);
    P_FINISH;
    KConsoleWnd* console = Console();
    const User* user = console ? console->GetPlayerInfo() : nullptr;
    if (!user && console) user = console->GetLobbySelectedCharacterInfo();
    *(UBOOL*)Result = AnswerUser(user, Info);
}

// native function bool GetTargetInfo(out UserInfo Info)
void UUIScript::execGetTargetInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT_REF(FUserInfo, Info);
    P_FINISH;
    KConsoleWnd* console = Console();
    *(UBOOL*)Result = AnswerUser(console ? console->GetSelectedActor() : nullptr, Info);
}

// native function bool GetUserInfo(int ID, out UserInfo Info)
void UUIScript::execGetUserInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(ID);
    P_GET_STRUCT_REF(FUserInfo, Info);
    P_FINISH;
    KConsoleWnd* console = Console();
    *(UBOOL*)Result = AnswerUser(console ? console->GetUserInfo(ID) : nullptr, Info);
}

// native function bool GetPetInfo(out PetInfo Info): true for a pet whose object id is 1 or more.
void UUIScript::execGetPetInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_STRUCT_REF(FPetInfo, Info);
    P_FINISH;
    UBOOL known = 0;
    if (KConsoleWnd* console = Console()) {
        FPetRecord pet;
        console->GetPetInfo(&pet);
        if (pet.ObjectId >= 1) {
            Pet2FPetInfo(&pet, &Info);
            known = 1;
        }
    }
    *(UBOOL*)Result = known;
}

// native function bool GetSkillInfo(int SkillID, int Level, out SkillInfo Info)
void UUIScript::execGetSkillInfo(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(SkillID);
    P_GET_INT(Level);
    P_GET_STRUCT_REF(FSkillInfo, Info);
    P_FINISH;
    const FQxMagicSkillData* skill = GQxGameData ? GQxGameData->GetMSData(SkillID, Level) : nullptr;
    MagicSkillData2FSkillInfo(skill, &Info);
    *(UBOOL*)Result = skill != nullptr;
}

namespace {
const FPartyMemberList* PartyMembers() {
    KConsoleWnd* console = Console();
    NetworkInterface* network = console ? console->GetNetwork() : nullptr;
    return network ? network->GetPartyMemberList() : nullptr;
}
} // namespace

// native function int GetPartyMemberCount(): the entries of the network interface's list.
void UUIScript::execGetPartyMemberCount(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    const FPartyMemberList* list = PartyMembers();
    *(INT*)Result = list ? list->Num() : 0;
}

// native function bool GetPartyMemberLocation(int Index, out vector Location): the member at
// that position of the list in its storage order.
void UUIScript::execGetPartyMemberLocation(FFrame& Stack, RESULT_DECL) {
    P_GET_INT(Index);
    P_GET_VECTOR_REF(Location);
    P_FINISH;
    const FPartyMemberList* list = PartyMembers();
    if (!list || Index < 0 || Index >= list->Num()) {
        *(UBOOL*)Result = 0;
        return;
    }
    const FPartyMemberRecord& member = (list->begin() + Index)->Value;
    Location = FVector((FLOAT)member.X, (FLOAT)member.Y, (FLOAT)member.Z);
    *(UBOOL*)Result = 1;
}

// native function vector GetPlayerPosition(): (0, 0, 0) without a pawn.
void UUIScript::execGetPlayerPosition(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    FLOAT position[3] = {0.f, 0.f, 0.f};
    if (KConsoleWnd* console = Console()) console->GetPlayerPawnPosition(position);
    *(FVector*)Result = FVector(position[0], position[1], position[2]);
}

namespace {
FMeshInstance* PlayerMesh(APawn*& pawn) {
    KConsoleWnd* console = Console();
    pawn = console ? console->GetPlayerPawn() : nullptr;
    return pawn ? pawn->MeshInstance : nullptr;
}
} // namespace

// native function float GetPawnFrameCount(): of the animation the pawn plays on channel 0.
void UUIScript::execGetPawnFrameCount(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    APawn* pawn = nullptr;
    FMeshInstance* mesh = PlayerMesh(pawn);
    *(FLOAT*)Result = mesh ? mesh->GetAnimFrameCount(pawn->GetCurAnimName(0)) : 0.f;
}

// native function float GetPawnCurrentFrame(): the current frame of channel 0.
void UUIScript::execGetPawnCurrentFrame(FFrame& Stack, RESULT_DECL) {
    P_FINISH;
    APawn* pawn = nullptr;
    FMeshInstance* mesh = PlayerMesh(pawn);
    *(FLOAT*)Result = mesh ? mesh->GetAnimFrame(0) : 0.f;
}
