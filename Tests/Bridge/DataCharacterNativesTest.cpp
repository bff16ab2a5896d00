// The data classes of the player, the target, any character, the party, the pet, clans and
// macros, answering from what the network interface and the client game data store hold.
#include "DataNativesWorld.h"

#include "AActor.h"
#include "FClanRecord.h"
#include "FPetRecord.h"
#include "KtDataManager.h"
#include "KtMacro.h"
#include "KtPartyMemberInfo.h"
#include "MacroRecordBytes.h"
#include "ScriptStructs.h"
#include "UMaterial.h"
#include "User.h"

#include <vector>

namespace {

// Fixture that stands up the character records these tests ask about. The tests write straight
// into those records and ask again, so an answer has to come from the current contents rather than
// from a value kept since registration.
class DataCharacterNativesTest : public DataNativesTest {
protected:
    // "Hero" (id 7) is the player, with a pawn.
    APawn* BecomePlayer() {
        // The name is set before AddUser because AddUser is handed Player.Name as it stands at
        // that moment; registering first would pass an empty name.
        Player.Name = u"Hero";
        Net().AddUser(7, Player.Name, &Player);
        APawn* pawn = World->SpawnPlayerPawn(7);
        // Filled in after registration, which works because the network interface was given the
        // record's address. The pawn link is what lets the natives get from the record to pawn
        // values such as Environment.
        Player.ObjectId = 7;
        Player.Pawn = pawn;
        return pawn;
    }
    // A pawn of the level that the player's controller selects.
    APawn* Select(INT objectID) {
        // Spawns a new pawn per call and adds no character record. A test that wants the target to
        // be a known character must register a User under the same id itself, as the target test
        // does for 31 but not for 32.
        APawn* pawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
        pawn->ObjectId = objectID;
        World->Controller->Target = pawn;
        return pawn;
    }
    // A member rather than a local of BecomePlayer, since its address is handed to the network
    // interface and the record is still read and changed after that function returns.
    User Player;
};

// BecomePlayer is deliberately not called here, so there is neither a record nor a pawn. The
// natives must still write a result of their declared type: zero, false or an empty string.
TEST_F(DataCharacterNativesTest, PlayerNativesAreNeutralWithoutAPlayer) {
    UObject* player = MakeData<UUIDATA_PLAYER>();
    const FNativeCase cases[] = {
        {u"GetPlayerID", {}, ST_Int, "0"},
        {u"IsHero", {}, ST_Bool, "false"},
        {u"HasCrystallizeAbility", {}, ST_Bool, "false"},
        {u"GetInventoryLimit", {}, ST_Int, "0"},
        {u"GetRecipeShopMsg", {}, ST_String, ""},
        {u"GetPlayerEXPRate", {}, ST_Float, "0.000000"},
        {u"GetPlayerMoveType", {}, ST_Int, "0"},
        {u"GetPlayerEnvironment", {}, ST_Int, "0"},
    };
    RunCases(player, cases);
}

// The answers come from three places: the User record (id, flags, limit, level and experience),
// its pawn (shop message, environment) and the controller (MoveMode). Level 1 with 34 experience
// gives 0.5, so this rate is a fraction, unlike the pet's, which is a percentage.
TEST_F(DataCharacterNativesTest, PlayerNativesReadTheRecordAndItsPawn) {
    UObject* player = MakeData<UUIDATA_PLAYER>();
    APawn* pawn = BecomePlayer();
    Player.IsHero = 1;
    // A value other than 1 shows that the native turns non-zero into true instead of comparing
    // with 1.
    Player.CrystallizeAbility = 2;
    // A negative limit must reach the script with its sign intact.
    Player.InventoryLimit = -56;
    Player.Level = 1;
    Player.Exp = 34;
    pawn->RecipeShopMessage = u"Potions brewed";
    pawn->Environment = 2;
    World->Controller->MoveMode = 1;
    const FNativeCase cases[] = {
        {u"GetPlayerID", {}, ST_Int, "7"},
        {u"IsHero", {}, ST_Bool, "true"},
        {u"HasCrystallizeAbility", {}, ST_Bool, "true"},
        {u"GetInventoryLimit", {}, ST_Int, "-56"},
        {u"GetRecipeShopMsg", {}, ST_String, "Potions brewed"},
        {u"GetPlayerEXPRate", {}, ST_Float, "0.500000"},
        {u"GetPlayerMoveType", {}, ST_Int, "2"},
        {u"GetPlayerEnvironment", {}, ST_Int, "3"},
    };
    RunCases(player, cases);

    // The rate is the share of the current level's span already gained. Level 2 runs from 68 to
    // 363, so 68 gives 0 and 363 gives 1. The result is not clamped: level 99 with 0 experience
    // lies below that level's start and goes negative. Levels 0 and 100 answer 0 whatever the
    // experience, 34 in the first case.
    const struct {
        INT Level;
        SQWORD Exp;
        const char* Rate;
    } rates[] = {{0, 34, "0.000000"}, {2, 68, "0.000000"}, {2, 363, "1.000000"}, {99, 0, "-0.592182"}, {100, 0, "0.000000"}};
    for (const auto& r : rates) {
        // Both fields are set before asking, since the rate depends on the pair; a level left over
        // from the previous row would give a different span.
        Player.Level = r.Level;
        Player.Exp = r.Exp;
        EXPECT_EQ(Answer(player, u"GetPlayerEXPRate", {}, ST_Float), r.Rate) << r.Level;
    }
    // Pairs of MoveMode and expected answer. Modes 0 and 1 are shifted up by one, which leaves 0
    // free to mean no known mode; 2 and 255 fall there.
    const INT modes[][2] = {{0, 1}, {1, 2}, {2, 0}, {255, 0}};
    for (const auto& m : modes) {
        World->Controller->MoveMode = (BYTE)m[0];
        EXPECT_EQ(Answer(player, u"GetPlayerMoveType", {}, ST_Int), std::to_string(m[1])) << m[0];
    }
    // The same shift for the pawn's environment: 0 to 3 become 1 to 4 (2 is covered above), while
    // 4 and -1, just outside the range at either end, answer 0.
    const INT environments[][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 0}, {-1, 0}};
    for (const auto& e : environments) {
        pawn->Environment = e[0];
        EXPECT_EQ(Answer(player, u"GetPlayerEnvironment", {}, ST_Int), std::to_string(e[1])) << e[0];
    }
}

// Goes through three states of the selection in turn: nothing selected, a pawn with a character
// record, and a pawn without one. The order matters because the later steps build on the records
// registered earlier.
TEST_F(DataCharacterNativesTest, TargetNativesReadTheSelectedCharacter) {
    UObject* target = MakeData<UUIDATA_TARGET>();
    BecomePlayer();
    // There is a player here but no selected pawn, so the neutral answers are due to the missing
    // target and not to a missing player.
    const FNativeCase nothing[] = {
        {u"GetTargetID", {}, ST_Int, "0"},
        {u"GetTargetName", {}, ST_String, ""},
        {u"GetTargetHP", {}, ST_Int, "0"},
        {u"IsNpc", {}, ST_Bool, "false"},
        {u"IsServerObject", {}, ST_Bool, "false"},
    };
    RunCases(target, nothing);

    // The numeric fields hold different values, so a native that reads the wrong one, such as
    // MaxHP for HP, is caught by its answer.
    User npc;
    npc.ObjectId = 31;
    npc.Name = u"Mirefang";
    npc.ClassId = 7002;
    npc.PledgeId = 4;
    npc.Rank = 2;
    npc.HP = 50;
    npc.MaxHP = 80;
    npc.MP = 10;
    npc.MaxMP = 20;
    npc.IsNpc = 1;
    npc.IsPet = 0;
    npc.CanBeAttacked = 3;
    Net().AddUser(31, npc.Name, &npc);
    // Whether the health of an NPC may be shown comes from the game data, not from the character
    // record. The entry is keyed by 7002, the record's ClassId, and not by the object id 31.
    FQxNpcData shown;
    shown.NpcID = 7002;
    shown.ShowHP = 1;
    GQxGameData->Npcs.Set(7002, shown);
    // A server object of the same id does not make the character one.
    FServerObjectRecord object;
    object.ID = 31;
    Net().ServerObjects.Set(31, &object);
    Select(31);
    const FNativeCase known[] = {
        {u"GetTargetID", {}, ST_Int, "31"},
        {u"GetTargetName", {}, ST_String, "Mirefang"},
        {u"GetTargetClassID", {}, ST_Int, "7002"},
        {u"GetTargetPledgeID", {}, ST_Int, "4"},
        {u"GetTargetUserRank", {}, ST_Int, "2"},
        {u"GetTargetHP", {}, ST_Int, "50"},
        {u"GetTargetMaxHP", {}, ST_Int, "80"},
        {u"GetTargetMP", {}, ST_Int, "10"},
        {u"GetTargetMaxMP", {}, ST_Int, "20"},
        {u"IsNpc", {}, ST_Bool, "true"},
        {u"IsPet", {}, ST_Bool, "false"},
        {u"IsCanBeAttacked", {}, ST_Bool, "true"},
        {u"IsHPShowableNPC", {}, ST_Bool, "true"},
        {u"IsServerObject", {}, ST_Bool, "false"},
    };
    RunCases(target, known);

    // A selected actor the client has no character record of: its server id, and a server
    // object when one has that id.
    Select(32);
    EXPECT_EQ(Answer(target, u"GetTargetID", {}, ST_Int), "32");
    EXPECT_EQ(Answer(target, u"GetTargetClassID", {}, ST_Int), "0");
    EXPECT_EQ(Answer(target, u"IsServerObject", {}, ST_Bool), "false");
    // The same record is changed to id 32 and entered under that key as well. Target 32 has no
    // User, so the server object now decides the answer, where for 31 the character record took
    // precedence.
    object.ID = 32;
    Net().ServerObjects.Set(32, &object);
    EXPECT_EQ(Answer(target, u"IsServerObject", {}, ST_Bool), "true");
}

// The colour depends on the argument alone, so no target is selected. The rows hold both edges of
// each inner band: -8 to -6, -5 to -3, -2 to 2, 3 to 5 and 6 to 8. The outer bands are open: -9
// and below is red, 9 and above is blue, up to the largest INT.
TEST_F(DataCharacterNativesTest, TheNameColourFollowsTheValuesBand) {
    UObject* target = MakeData<UUIDATA_TARGET>();
    const FNativeCase cases[] = {
        {u"GetTargetNameColor", {I(-100)}, ST_Color, "255,0,0,255"},  {u"GetTargetNameColor", {I(-9)}, ST_Color, "255,0,0,255"},
        {u"GetTargetNameColor", {I(-8)}, ST_Color, "255,145,145,255"}, {u"GetTargetNameColor", {I(-6)}, ST_Color, "255,145,145,255"},
        {u"GetTargetNameColor", {I(-5)}, ST_Color, "250,254,145,255"}, {u"GetTargetNameColor", {I(-3)}, ST_Color, "250,254,145,255"},
        {u"GetTargetNameColor", {I(-2)}, ST_Color, "220,220,220,255"}, {u"GetTargetNameColor", {I(2)}, ST_Color, "220,220,220,255"},
        {u"GetTargetNameColor", {I(3)}, ST_Color, "162,255,171,255"},  {u"GetTargetNameColor", {I(5)}, ST_Color, "162,255,171,255"},
        {u"GetTargetNameColor", {I(6)}, ST_Color, "162,168,252,255"},  {u"GetTargetNameColor", {I(8)}, ST_Color, "162,168,252,255"},
        {u"GetTargetNameColor", {I(9)}, ST_Color, "0,0,255,255"},      {u"GetTargetNameColor", {I(0x7FFFFFFF)}, ST_Color, "0,0,255,255"},
    };
    RunCases(target, cases);
}

// User natives look a character up by the id passed in, independent of player and target, and the
// party native looks in the data manager's member list instead of the network interface.
TEST_F(DataCharacterNativesTest, UserAndPartyNativesFindTheirCharacter) {
    UObject* user = MakeData<UUIDATA_USER>();
    User clanless, member, unnamed;
    // This record has a ClanType but no PledgeId is set, so it can show that the type alone does
    // not count as belonging to a clan.
    clanless.ClanType = 3;
    member.PledgeId = 9;
    member.ClanType = 2;
    Net().AddUser(40, u"Tamsin", &clanless);
    clanless.Name = u"Tamsin";
    Net().AddUser(41, u"Corvin", &member);
    member.Name = u"Corvin";
    Net().AddUser(42, u"", &unnamed);
    const FNativeCase names[] = {
        {u"GetUserName", {I(40)}, ST_String, "Tamsin"},
        {u"GetUserName", {I(42)}, ST_String, ""},
        {u"GetUserName", {I(43)}, ST_String, ""},
    };
    RunCases(user, names);
    // Calls GetClanType with an out argument and returns the shown Bool, so that a test can check
    // the result and the out value separately.
    auto clanType = [&](INT id, INT& out) {
        FScriptCall call;
        call.Value(I(id)).OutRef(out);
        FScriptResult result(ST_Bool);
        Invoke(user, u"GetClanType", call, &result);
        return Shown(result);
    };
    // -7 is a marker that no record holds. It must survive both failures, the character without a
    // clan (40) and the unknown id (43), because the native writes the out value just on success.
    // For 41 it becomes 2.
    INT type = -7;
    EXPECT_EQ(clanType(40, type), "false");
    EXPECT_EQ(type, -7);
    EXPECT_EQ(clanType(43, type), "false");
    EXPECT_EQ(type, -7);
    EXPECT_EQ(clanType(41, type), "true");
    EXPECT_EQ(type, 2);

    UObject* party = MakeData<UUIDATA_PARTY>();
    KtPartyMemberInfo info;
    info.SetCreatureID(5);
    info.SetName(u"Liesl");
    Console->GetDataManager()->AddPartyMember(info);
    EXPECT_EQ(Answer(party, u"GetMemberName", {I(5)}, ST_String), "Liesl");
    EXPECT_EQ(Answer(party, u"GetMemberName", {I(6)}, ST_String), "");
}

// The pet has no stored record in this test: PetFiller writes the values into the record the
// natives read. Before a filler is set, the natives answer neutral values.
TEST_F(DataCharacterNativesTest, PetNativesReadTheRecordTheLookUpFills) {
    UObject* pet = MakeData<UUIDATA_PET>();
    const FNativeCase without[] = {
        {u"GetPetID", {}, ST_Int, "0"},
        {u"GetPetName", {}, ST_String, ""},
        {u"GetPetEXP", {}, ST_Struct, "{0,0}"},
        {u"GetPetEXPRate", {}, ST_Float, "0.000000"},
    };
    RunCases(pet, without);
    // Distinct numbers per field reveal a native that reads its neighbour. The lambda captures
    // nothing, so it does not depend on locals of the test.
    Net().PetFiller = [](FPetRecord& r) {
        r.Flags = 1;
        r.ObjectId = 501;
        r.Name = u"Pipkin";
        r.HP = 17;
        r.MaxHP = 18;
        r.MP = 19;
        r.MaxMP = 20;
        r.SP = 21;
        r.Level = 22;
        // The three values lie above 32 bits, so truncation would show. The script gets them as a
        // struct of high and low half: 0x100000096 becomes {1,150}. The rate is taken on the full
        // values: (150 - 100) / (300 - 100) is 25 percent.
        r.Exp = 0x100000096LL;
        r.MinExp = 0x100000064LL;
        r.MaxExp = 0x10000012CLL;
        r.Fatigue = 29;
        r.MaxFatigue = 30;
        r.CarringWeight = 31;
        r.CarryWeight = 32;
    };
    const FNativeCase cases[] = {
        {u"GetIsPetOrSummoned", {}, ST_Int, "1"},
        {u"GetPetID", {}, ST_Int, "501"},
        {u"GetPetName", {}, ST_String, "Pipkin"},
        {u"GetPetLevel", {}, ST_Int, "22"},
        {u"GetPetHP", {}, ST_Int, "17"},
        {u"GetPetMaxHP", {}, ST_Int, "18"},
        {u"GetPetMP", {}, ST_Int, "19"},
        {u"GetPetMaxMP", {}, ST_Int, "20"},
        {u"GetPetSP", {}, ST_Int, "21"},
        {u"GetPetFatigue", {}, ST_Int, "29"},
        {u"GetPetMaxFatigue", {}, ST_Int, "30"},
        {u"GetPetCarringWeight", {}, ST_Int, "31"},
        {u"GetPetCarryWeight", {}, ST_Int, "32"},
        {u"GetPetEXP", {}, ST_Struct, "{1,150}"},
        {u"GetPetMinEXP", {}, ST_Struct, "{1,100}"},
        {u"GetPetMaxEXP", {}, ST_Struct, "{1,300}"},
        {u"GetPetEXPRate", {}, ST_Float, "25.000000"},
    };
    RunCases(pet, cases);
    // Each value is asked anew: a pet whose level has no span answers 0, one past it over 100.
    Net().PetFiller = [](FPetRecord& r) { r.Exp = r.MinExp = r.MaxExp = 100; };
    EXPECT_EQ(Answer(pet, u"GetPetEXPRate", {}, ST_Float), "0.000000");
    // (400 - 100) / (300 - 100) gives 150, so experience beyond the level's end is not cut off at
    // 100.
    Net().PetFiller = [](FPetRecord& r) { r.Exp = 400, r.MinExp = 100, r.MaxExp = 300; };
    EXPECT_EQ(Answer(pet, u"GetPetEXPRate", {}, ST_Float), "150.000000");
}

// Clan 9 has a record and textures, clan 10 a bare record, and clan 11 nothing. That separates
// failure for want of a texture from failure for want of a clan.
TEST_F(DataCharacterNativesTest, ClanNativesAnswerTheRecordAndItsTextures) {
    UObject* clan = MakeData<UUIDATA_CLAN>();
    FClanRecord wardens;
    wardens.ClanId = 9;
    wardens.ClanName = u"Ember Wardens";
    wardens.AllianceName = u"Ash Pact";
    wardens.NameValue = 1200;
    wardens.LargeCrestId = 4;
    FClanRecord plain;
    plain.ClanId = 10;
    Net().Clans.Set(9, &wardens);
    Net().Clans.Set(10, &plain);
    Net().EmblemTextureNumber = 2;
    UTexture* crest = ConstructObject<UTexture>();
    UTexture* alliance = ConstructObject<UTexture>();
    // The emblem is found by its object name, not through a map by clan id. The name in package
    // "crest" is put together from EmblemTextureNumber 2 and the clan's LargeCrestId 4, giving
    // crest_2_4_l; a change to either number here must change the name too.
    UTexture* emblem = ConstructObject<UTexture>(UTexture::StaticClass(), UObject::CreatePackage(nullptr, u"crest"),
                                                 FName(u"crest_2_4_l"));
    Net().CrestsByClan.Set(9, crest);
    Net().AllianceCrestsByClan.Set(9, alliance);
    const FNativeCase texts[] = {
        {u"GetName", {I(9)}, ST_String, "Ember Wardens"},
        {u"GetName", {I(11)}, ST_String, ""},
        {u"GetAllianceName", {I(9)}, ST_String, "Ash Pact"},
        {u"GetAllianceName", {I(11)}, ST_String, ""},
    };
    RunCases(clan, texts);

    // The value parameter is generic, so the same helper serves the INT of GetNameValue and the
    // texture pointer of the three texture natives.
    auto out = [&](const TCHAR* native, INT clanID, auto& value) {
        FScriptCall call;
        call.Value(I(clanID)).OutRef(value);
        FScriptResult result(ST_Bool);
        Invoke(clan, native, call, &result);
        return Shown(result);
    };
    INT nameValue = -3;
    EXPECT_EQ(out(u"GetNameValue", 11, nameValue), "false");
    EXPECT_EQ(nameValue, -3);
    EXPECT_EQ(out(u"GetNameValue", 9, nameValue), "true");
    EXPECT_EQ(nameValue, 1200);

    const struct {
        const TCHAR* Native;
        INT ClanID;
        UTexture* Expected;  // null: false and the texture untouched
    } textures[] = {
        {u"GetCrestTexture", 9, crest},          {u"GetCrestTexture", 10, nullptr},
        {u"GetAllianceCrestTexture", 9, alliance}, {u"GetAllianceCrestTexture", 11, nullptr},
        {u"GetEmblemTexture", 9, emblem},        {u"GetEmblemTexture", 10, nullptr},
        {u"GetEmblemTexture", 11, nullptr},
    };
    // A real texture as the starting value: an out argument that a failing native set to null
    // would differ from it, which a null start could not show.
    UTexture* before = ConstructObject<UTexture>();
    for (const auto& t : textures) {
        UTexture* texture = before;
        EXPECT_EQ(out(t.Native, t.ClanID, texture), t.Expected ? "true" : "false") << FString(t.Native).ToUtf8() << t.ClanID;
        EXPECT_EQ(texture, t.Expected ? t.Expected : before) << FString(t.Native).ToUtf8() << t.ClanID;
    }
}

// Covers the path from the raw macro record, through the data manager that keeps it, to the
// command texts the script sees in FMacroInfo.
TEST_F(DataCharacterNativesTest, AMacrosStepsBecomeTheirCommandLines) {
    UObject* macros = MakeData<UUIDATA_MACRO>();
    EXPECT_EQ(Answer(macros, u"GetMacroCount", {}, ST_Int), "0");
    // The command words are taken from the system strings, so they must be present before
    // GetMacroInfo builds the lines.
    GQxGameData->SystemStrings.Set(3025, u"useskill");
    GQxGameData->SystemStrings.Set(3028, u"useshortcut");
    GQxGameData->SystemStrings.Set(3077, u"wait");
    FQxMagicSkillData skill;
    skill.SkillID = 10;
    skill.Level = 2;
    skill.Name = u"Stone Skin";
    // Skills are keyed by id and level together; the macro step below must name both 10 and 2 to
    // find this name.
    GQxGameData->Skills.Set(FQxGameData::MakeKey(10, 2), skill);
    FQxActionData sit;
    sit.ActionID = 0;
    sit.Name = u"Sit";
    GQxGameData->Actions.Set(0, sit);
    // One step for each way of building a line, with the last three for the edge cases: a kind of
    // 0, an item step, and a skill that the game data does not hold.
    FMacroBytes bytes(7, u"Hunt");
    bytes.Description(u"Morning round").Count(8)
        .Step(0, 1, KtMacroItem::KIND_Skill, 10, 2)
        .Step(1, 2, KtMacroItem::KIND_Action, 0)
        .Step(2, 3, KtMacroItem::KIND_Shortcut, 0, 11)
        .Step(3, 4, KtMacroItem::KIND_Command, 0, 0, u"/target Mirefang")
        .Step(4, 5, KtMacroItem::KIND_Wait, 3)
        .Step(5, 6, 0, 1)
        .Step(6, 7, KtMacroItem::KIND_Item, 57)
        .Step(7, 8, KtMacroItem::KIND_Skill, 99, 1);
    KtMacro* held = Console->GetDataManager()->MacroAdd(bytes.Record);
    EXPECT_EQ(Answer(macros, u"GetMacroCount", {}, ST_Int), "1");

    FMacroInfo info;
    FScriptCall call;
    call.Value(I(7)).OutRef(info);
    FScriptResult result(ST_Bool);
    Invoke(macros, u"GetMacroInfo", call, &result);
    EXPECT_EQ(Shown(result), "true");
    EXPECT_EQ(info.MacroID, 7);
    EXPECT_EQ((std::vector<FString>{info.Name, info.IconName, info.Description}),
              (std::vector<FString>{u"Hunt", u"Go", u"Morning round"}));
    EXPECT_EQ(info.IconTextureName, FString(held->GetIconTextureName()));
    // Steps of kind 0 and item steps leave an empty line and keep their place, so later commands
    // do not move up. The shortcut's 0 and 11 come out as "1 12". The unknown skill 99 still gives
    // its command word with the trailing space but no name. The lines after the eight steps stay
    // empty up to CommandCount.
    std::vector<FString> lines(info.CommandList, info.CommandList + FMacroInfo::CommandCount);
    EXPECT_EQ(lines, (std::vector<FString>{u"/useskill Stone Skin", u"/Sit", u"/useshortcut 1 12", u"/target Mirefang",
                                           u"/wait 3", u"", u"", u"/useskill ", u"", u"", u"", u""}));

    // No macro has id 8. The native must answer false and leave the caller's struct as it was; the
    // reused result object has to be overwritten from true to false.
    FMacroInfo kept;
    kept.Name = u"kept";
    FScriptCall unknown;
    unknown.Value(I(8)).OutRef(kept);
    Invoke(macros, u"GetMacroInfo", unknown, &result);
    EXPECT_EQ(Shown(result), "false");
    EXPECT_EQ(kept.Name, u"kept");
}

} // namespace
