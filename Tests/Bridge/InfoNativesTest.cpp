// The natives that read the player, the target, any known character, the pet, a skill, the party
// and the player pawn's animation, and the converters from the engine's records.
#include "BridgeWorld.h"

#include "AActor.h"
#include "FPetRecord.h"
#include "FQxGameData.h"
#include "NetworkInterface.h"
#include "RecordingNetwork.h"
#include "ScriptStructs.h"
#include "User.h"

#include <memory>
#include <vector>

namespace {

// Calls the information natives through the script bridge and compares what they write with
// records planted by the test. The data goes into the places the natives read: the recording
// network's known users, pet filler and party list, the console's lobby choice, the skill table,
// or the controller and its pawn. WithOut then builds the call, passes the structure by reference
// and gives the bool answer as text. Tests reuse one structure over several calls, so a refused
// call can be checked for leaving the earlier contents alone. Planted users and meshes are locals
// of the test body, so TearDown drops the pointers to them before the base fixture ends.
class InfoNativesTest : public BridgeTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the script and the network below are built on its
        // world and engine.
        BridgeTest::SetUp();
        Script = MakeScript();
        Network = std::make_unique<FRecordingNetwork>(World->Engine);
    }
    void TearDown() override {
        // The known users were locals of the test body and are gone by now, so their entries are
        // dropped before the network itself is destroyed.
        Network->Net.ClearKnownObjects();
        Network.reset();
        // The animation test points the pawn at a mesh on its own stack. The pointer is cleared
        // before the base tear-down can work on the pawn; the checks cover tests that never
        // spawned one.
        if (World->Controller && World->Controller->Pawn) World->Controller->Pawn->MeshInstance = nullptr;
        BridgeTest::TearDown();
    }
    NetworkInterface& Net() { return Network->Net; }
    // Calls a native whose last parameter is an out structure, and answers its result.
    template <class T> std::string WithOut(const TCHAR* native, std::vector<FScriptValue> args, T& out) {
        // The arguments go in as plain values in the order given and the out reference last, so a
        // native with its structure anywhere else cannot be called this way. The structure is not
        // reset first, which lets a caller preset a marker and see whether it survives.
        FScriptCall call;
        for (const FScriptValue& v : args) call.Value(v);
        call.OutRef(out);
        FScriptResult result(ST_Bool);
        const auto outcome = Invoke(Script, native, call, &result);
        // A native that stops before the end of its parameters fails here under its own name, even
        // when its answer happens to be right.
        EXPECT_TRUE(outcome.ConsumedAll()) << FString(native).ToUtf8();
        return Shown(result);
    }

    UUIScript* Script = nullptr;
    // Held by pointer so that TearDown can destroy it before the world it was built on.
    std::unique_ptr<FRecordingNetwork> Network;
};

// Every field of the character record lands in its own field of the structure.
TEST_F(InfoNativesTest, TheCharacterRecordIsCopiedFieldByField) {
    User u;
    u.ObjectId = 24;
    u.Name = u"Orsolya";
    u.SecondText = u"Wayfarer";
    u.Level = 88;
    u.ClassId = 20;
    u.ClassStep = 704;
    u.Value218 = 536;
    u.HP = 128;
    u.MaxHP = 124;
    u.MP = 136;
    u.MaxMP = 132;
    u.Value2C8 = 712;
    u.Value2C4 = 708;
    // Needs more than 32 bits, so both halves are tested: the high half is 1 and the low half
    // 0x23456789.
    u.Exp = 0x123456789LL;
    u.Rank = 780;
    u.Value284 = 644;
    u.Value28C = 652;
    u.MaxCarryWeight = 140;
    u.CarryWeight = 532;
    u.Value224 = 548;
    u.Value22C = 556;
    u.Value21C = 540;
    u.Value220 = 544;
    u.Value228 = 552;
    u.Value234 = 564;
    u.Value238 = 568;
    u.Value230 = 560;
    // Gives 420, 424, 428 and 432, which are expected in the four separate fields Value15 to
    // Value18.
    for (INT i = 0; i < 4; ++i) u.Values1A4[i] = 420 + 4 * i;
    u.Value19C = 412;
    u.Value1A0 = 416;
    u.Value1C4 = 452.25;
    u.Value23C = 572;
    for (INT i = 0; i < 6; ++i) u.Values64[i] = 100 + 4 * i;
    u.CriminalRate = 408;
    u.Value2B8 = 696;
    u.Value2B4 = 692;
    // Negative values show that the sign survives the copy into a wider field.
    u.Value2E2 = -738;
    u.Value2E0 = -736;
    // Only the lowest bit counts: 3 is expected as 1 here, and the 2 below as 0.
    u.IsHero = 3;
    u.Value2F8 = 2;  // the lowest bit is clear
    u.IsNpc = 1;
    u.IsPet = 0;
    u.CanBeAttacked = 1;
    // The record is registered by address, so the pawn assigned to it further down is seen by the
    // next call without registering it again.
    Net().AddUser(24, u.Name, &u);

    FUserInfo info;
    // A marker that no source holds, so a location written without a pawn would show.
    info.Location = FVector(1.f, 2.f, 3.f);
    EXPECT_EQ(WithOut(u"GetUserInfo", {I(24)}, info), "true");
    // The two lists are matched by position, so a field added to one needs its value at the same
    // place in the other. Apart from the flags and the high half of the experience, the planted
    // numbers all differ, so two swapped fields change the list.
    const std::vector<INT> got = {
        info.ID, info.Level, info.ClassID, info.Class, info.Value2, info.HP, info.MaxHP, info.MP, info.MaxMP,
        info.Value3, info.Value4, info.EXP.high, info.EXP.low, info.UserRank, info.Value5, info.Value6,
        info.MaxCarryWeight, info.CarryWeight, info.Value7, info.Value8, info.Value9, info.Value10, info.Value11,
        info.Value12, info.Value13, info.Value14, info.Value15, info.Value16, info.Value17, info.Value18,
        info.Value19, info.Value20, info.Value22, info.Value23, info.Value24, info.Value25, info.Value26,
        info.Value27, info.Value28, info.Value29, info.Value30, info.Value31, info.Value32, info.Value33,
        (INT)info.IsHero, (INT)info.Value34, (INT)info.IsNpc, (INT)info.IsPet, (INT)info.CanBeAttacked};
    const std::vector<INT> want = {24,  88,  20,  704, 536, 128, 124, 136, 132, 712, 708, 1,   0x23456789,
                                   780, 644, 652, 140, 532, 548, 556, 540, 544, 552, 564, 568, 560,
                                   420, 424, 428, 432, 412, 416, 572, 100, 104, 108, 112, 116, 120,
                                   408, 696, 692, -738, -736, 1, 0, 1, 0, 1};
    EXPECT_EQ(got, want);
    EXPECT_EQ(info.Name, u"Orsolya");
    EXPECT_EQ(info.Value1, u"Wayfarer");
    // Compared apart from the list because the cast to INT would lose the fraction; 452.25 is
    // exact in a float.
    EXPECT_FLOAT_EQ(info.Value21, 452.25f);
    // Without a pawn the location stays; with one it is the pawn's.
    EXPECT_EQ(info.Location, FVector(1.f, 2.f, 3.f));
    APawn* pawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(5.f, 6.f, 7.f), FRotator()));
    u.Pawn = pawn;
    EXPECT_EQ(WithOut(u"GetUserInfo", {I(24)}, info), "true");
    EXPECT_EQ(info.Location, FVector(5.f, 6.f, 7.f));

    // An unknown id answers false and leaves the structure.
    FUserInfo untouched;
    // A fresh structure with a marker name: a native that cleared or filled it before looking up
    // the id would lose the marker.
    untouched.Name = u"kept";
    EXPECT_EQ(WithOut(u"GetUserInfo", {I(25)}, untouched), "false");
    EXPECT_EQ(untouched.Name, u"kept");
}

// Goes through the sources in order: with neither, the call is refused; with only the lobby's
// choice, that is answered; once a player pawn and its user exist, the user wins although the
// lobby's choice is still saved.
TEST_F(InfoNativesTest, ThePlayerIsTheLobbysChoiceUntilTheEngineKnowsHim) {
    FUserInfo info;
    info.Name = u"kept";
    EXPECT_EQ(WithOut(u"GetPlayerInfo", {}, info), "false");
    EXPECT_EQ(info.Name, u"kept");

    User chosen;
    chosen.Name = u"Bryndis";
    chosen.Level = 12;
    chosen.HP = 80;
    chosen.ClassStep = 4;
    chosen.Rank = 3;  // not kept from the lobby
    Console->SaveLobbySelectedCharacterInfo(chosen);
    EXPECT_EQ(WithOut(u"GetPlayerInfo", {}, info), "true");
    EXPECT_EQ(info.Name, u"Bryndis");
    EXPECT_EQ((std::vector<INT>{info.Level, info.HP, info.Class, info.UserRank}), (std::vector<INT>{12, 80, 4, 0}));

    User player;
    player.Name = u"Hero";
    player.Level = 40;
    // The id 7 ties this record to the pawn spawned next; both are in place before the native is
    // called again.
    Net().AddUser(7, player.Name, &player);
    World->SpawnPlayerPawn(7);
    EXPECT_EQ(WithOut(u"GetPlayerInfo", {}, info), "true");
    EXPECT_EQ(info.Name, u"Hero");
    EXPECT_EQ(info.Level, 40);
}

TEST_F(InfoNativesTest, TheTargetIsTheControllersSelection) {
    FUserInfo info;
    EXPECT_EQ(WithOut(u"GetTargetInfo", {}, info), "false");
    User player, target;
    Net().AddUser(7, u"Hero", &player);
    World->SpawnPlayerPawn(7);
    target.Name = u"Gnarlroot";
    Net().AddUser(30, target.Name, &target);
    APawn* pawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
    // The controller selects a pawn, not a user. The pawn's id 30 leads to the user registered
    // under 30, so the two numbers must match.
    pawn->ObjectId = 30;
    World->Controller->Target = pawn;
    EXPECT_EQ(WithOut(u"GetTargetInfo", {}, info), "true");
    // The player is known as well, so this also shows that the target's record was read and not
    // the player's.
    EXPECT_EQ(info.Name, u"Gnarlroot");
}

TEST_F(InfoNativesTest, APetAnswersOnlyWithAnObjectId) {
    FPetInfo info;
    info.Name = u"kept";
    EXPECT_EQ(WithOut(u"GetPetInfo", {}, info), "false");
    // The filler does supply a record with a name, but id 0 counts as no pet: the answer is false
    // and the name is not copied.
    Net().PetFiller = [](FPetRecord& r) { r.ObjectId = 0; r.Name = u"Nobody"; };
    EXPECT_EQ(WithOut(u"GetPetInfo", {}, info), "false");
    EXPECT_EQ(info.Name, u"kept");

    Net().PetFiller = [](FPetRecord& r) {
        r.Flags = 3;
        r.ObjectId = 501;
        r.Name = u"Pipkin";
        r.HP = 17;
        r.MaxHP = 18;
        r.MP = 19;
        r.MaxMP = 20;
        r.SP = 21;
        r.Level = 22;
        // Splits into a high half of 1 and a low half of 0x17.
        r.Exp = 0x100000017LL;
        r.MinExp = 25;
        r.MaxExp = 27;
        r.Fatigue = 29;
        r.MaxFatigue = 30;
        r.CarringWeight = 31;
        r.CarryWeight = 32;
        // Fills 33 to 42; the first and the last are checked as Value1 and Value10.
        for (INT i = 0; i < 10; ++i) r.Values[i] = 33 + i;
        r.Value184 = 184;
        r.Value188 = 188;
    };
    EXPECT_EQ(WithOut(u"GetPetInfo", {}, info), "true");
    EXPECT_EQ(info.Name, u"Pipkin");
    // CarryWeight (32) and CarringWeight (31) are different fields with similar names, and the
    // differing values catch a mix-up. For the two experience limits only the low halves are
    // compared.
    const std::vector<INT> got = {info.ID,          info.Level,      info.SP,          info.HP,        info.MaxHP,
                                  info.MP,          info.MaxMP,      info.EXP.high,    info.EXP.low,   info.MinEXP.low,
                                  info.MaxEXP.low,  info.CarryWeight, info.CarringWeight, info.Value1, info.Value10,
                                  info.Value11,     info.Value12,    info.Fatigue,     info.MaxFatigue, (INT)info.IsPetOrSummoned};
    EXPECT_EQ(got, (std::vector<INT>{501, 22, 21, 17, 18, 19, 20, 1, 0x17, 25, 27, 32, 31, 33, 42, 184, 188, 29, 30, 1}));
}

TEST_F(InfoNativesTest, ASkillAnswersForItsLevelOnly) {
    FQxMagicSkillData skill;
    skill.SkillID = 12;
    skill.Level = 2;
    skill.Name = u"Flare";
    skill.Description = u"A burst of light.";
    skill.OperateType = 1;
    skill.MpConsume = 30;
    skill.HpConsume = 4;
    skill.CastRange = 600;
    skill.Value1 = 7;
    skill.Value2 = 1.5f;
    skill.Flag1 = 1;
    skill.Value4 = 8;
    skill.Name1 = u"five";
    skill.Name2 = u"six";
    skill.IconName = u"SkillIcon.flare";
    skill.IsDebuff = 1;
    skill.EnchantName = u"Bright";
    skill.Text2 = u"seven";
    skill.Value8 = 9;
    skill.EnchantSkillLevel = 101;
    skill.Value9 = 10;
    skill.Value10 = 11;
    // Skills are keyed by id and level together, so only level 2 of skill 12 exists and the
    // request for level 1 below finds nothing.
    GQxGameData->Skills.Set(FQxGameData::MakeKey(12, 2), skill);

    FSkillInfo info;
    info.Name = u"kept";
    EXPECT_EQ(WithOut(u"GetSkillInfo", {I(12), I(1)}, info), "false");
    EXPECT_EQ(info.Name, u"kept");
    EXPECT_EQ(WithOut(u"GetSkillInfo", {I(12), I(2)}, info), "true");
    // The texts change names on the way: Name1 arrives in Value5, Name2 in Value6 and Text2 in
    // Value7.
    EXPECT_EQ((std::vector<FString>{info.Name, info.Description, info.Value5, info.Value6, info.IconName, info.EnchantName,
                                    info.Value7}),
              (std::vector<FString>{u"Flare", u"A burst of light.", u"five", u"six", u"SkillIcon.flare", u"Bright", u"seven"}));
    // Flag1 of the record arrives in Value3; the other numbers keep their names.
    EXPECT_EQ((std::vector<INT>{info.SkillID, info.Level, info.OperateType, info.MpConsume, info.HpConsume, info.CastRange,
                                info.Value1, (INT)info.Value3, info.Value4, (INT)info.IsDebuff, info.Value8,
                                info.EnchantSkillLevel, info.Value9, info.Value10}),
              (std::vector<INT>{12, 2, 1, 30, 4, 600, 7, 1, 8, 1, 9, 101, 10, 11}));
    EXPECT_FLOAT_EQ(info.Value2, 1.5f);
}

TEST_F(InfoNativesTest, PartyMembersAreCountedAndPlacedInTheListsOrder) {
    EXPECT_EQ(Answer(Script, u"GetPartyMemberCount", {}, ST_Int), "0");
    FVector where(1.f, 1.f, 1.f);
    EXPECT_EQ(WithOut(u"GetPartyMemberLocation", {I(0)}, where), "false");
    // The ids run against the order of insertion, 40 before 20, so a list sorted by id would give
    // the wrong member for each index.
    FPartyMemberRecord first, second;
    first.CreatureID = 40;
    first.X = 10, first.Y = 20, first.Z = 30;
    second.CreatureID = 20;
    second.X = -1, second.Y = -2, second.Z = -3;
    Net().PartyMembers.Set(40, first);
    Net().PartyMembers.Set(20, second);
    EXPECT_EQ(Answer(Script, u"GetPartyMemberCount", {}, ST_Int), "2");
    // Index 1 is asked before index 0, so each call has to change the vector to pass.
    EXPECT_EQ(WithOut(u"GetPartyMemberLocation", {I(1)}, where), "true");
    EXPECT_EQ(where, FVector(-1.f, -2.f, -3.f));
    EXPECT_EQ(WithOut(u"GetPartyMemberLocation", {I(0)}, where), "true");
    EXPECT_EQ(where, FVector(10.f, 20.f, 30.f));
    // With two members the valid indices are 0 and 1; these are the first one past the end and one
    // below the start. Both must leave the location of the last successful call.
    for (INT index : {2, -1}) {
        EXPECT_EQ(WithOut(u"GetPartyMemberLocation", {I(index)}, where), "false") << index;
        EXPECT_EQ(where, FVector(10.f, 20.f, 30.f));
    }
}

TEST_F(InfoNativesTest, ThePawnsPositionAndAnimationAreZeroWithoutAPawnOrMesh) {
    EXPECT_EQ(Answer(Script, u"GetPlayerPosition", {}, ST_Vector), "0,0,0");
    EXPECT_EQ(Answer(Script, u"GetPawnFrameCount", {}, ST_Float), "0.000000");
    APawn* pawn = World->SpawnPlayerPawn(7);
    pawn->Location = FVector(100.f, -50.f, 8.f);
    EXPECT_EQ(Answer(Script, u"GetPlayerPosition", {}, ST_Vector), "100,-50,8");
    // The pawn exists now but has no mesh, which must give zero as well.
    EXPECT_EQ(Answer(Script, u"GetPawnCurrentFrame", {}, ST_Float), "0.000000");
    FMeshInstance mesh;
    mesh.FrameCounts.Set(u"Run", 24.f);
    // Two channels with different frames: the expected 6.5 shows that the first one is read.
    mesh.ChannelFrames = {6.5f, 2.f};
    pawn->MeshInstance = &mesh;
    pawn->CurAnimName = FName(u"Run");
    EXPECT_EQ(Answer(Script, u"GetPawnFrameCount", {}, ST_Float), "24.000000");
    EXPECT_EQ(Answer(Script, u"GetPawnCurrentFrame", {}, ST_Float), "6.500000");
    // The mesh has no frame count for this name, so the answer falls to zero and does not keep the
    // 24 of the previous animation.
    pawn->CurAnimName = FName(u"Walk");
    EXPECT_EQ(Answer(Script, u"GetPawnFrameCount", {}, ST_Float), "0.000000");
}

} // namespace
