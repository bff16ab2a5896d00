// The console's look-ups of known objects and its player, target and PK operations, read from
// the engine at every call.
#include "ConsoleWorld.h"

#include "EngineGlobals.h"
#include "NetworkInterface.h"
#include "RecordingNetwork.h"
#include "KtDataManager.h"
#include "KtPartyMemberInfo.h"
#include "ULevel.h"
#include "User.h"

#include <string>

namespace {

class ConsolePlayerTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Network = new FRecordingNetwork(World->Engine);
        Console->m_Engine = World->Engine;
    }
    void TearDown() override {
        Console->m_Engine = nullptr;
        Network->Net.ClearKnownObjects();
        delete Network;
        ConsoleTest::TearDown();
    }
    NetworkInterface& Net() { return Network->Net; }
    // A known character with a pawn in the level.
    APawn* SpawnCharacter(INT id, User& user, INT isNpc = 0) {
        APawn* pawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
        pawn->ObjectId = id;
        user.ObjectId = id;
        user.IsNpc = isNpc;
        user.Pawn = pawn;
        Net().AddUser(id, *FString::Printf(u"Char%d", id), &user);
        return pawn;
    }
    FRecordingNetwork* Network = nullptr;
};

TEST_F(ConsolePlayerTest, LookUpsAnswerWhatTheNetworkInterfaceKnowsAndNullWithoutIt) {
    User user;
    Net().AddUser(41, u"Mirelle", &user);
    FServerObjectRecord object;
    Net().ServerObjects.Set(7, &object);
    FPickupRecord pickup;
    Net().Pickups.Set(8, &pickup);
    FClanRecord clan;
    Net().Clans.Set(9, &clan);
    UTexture* texture = ConstructObject<UTexture>();
    Net().Emblems.Set(1, texture);
    Net().PledgeCrestsByID.Set(2, texture);
    Net().AllianceCrestsByID.Set(3, texture);
    Net().CrestsByClan.Set(4, texture);
    Net().AllianceCrestsByClan.Set(5, texture);

    EXPECT_EQ(Console->GetUserInfo(41), &user);
    EXPECT_EQ(Console->GetUserInfoByName(u"Mirelle"), &user);
    EXPECT_EQ(Console->GetServerObjectInfo(7), &object);
    EXPECT_EQ(Console->GetPickupInfo(8), &pickup);
    EXPECT_EQ(Console->GetClanInfo(9), &clan);
    EXPECT_EQ(Console->GetEmblemTexture(1), texture);
    EXPECT_EQ(Console->GetPledgeCrestTexFromPledgeCrestID(2), texture);
    EXPECT_EQ(Console->GetAllianceCrestTexFromAllianceCrestID(3), texture);
    EXPECT_EQ(Console->GetCrestTexture(4), texture);
    EXPECT_EQ(Console->GetAllianceCrestTexture(5), texture);
    EXPECT_EQ(Console->GetUserInfo(42), nullptr);
    EXPECT_EQ(Console->GetCrestTexture(5), nullptr);

    // The pet record is answered whether the engine knows a pet or not.
    FPetRecord pet;
    pet.ObjectId = -5;
    EXPECT_EQ(Console->GetPetInfo(&pet), &pet);
    EXPECT_EQ(pet.ObjectId, -5);
    Net().PetFiller = [](FPetRecord& r) { r.ObjectId = 77; };
    EXPECT_EQ(Console->GetPetInfo(&pet), &pet);
    EXPECT_EQ(pet.ObjectId, 77);

    Console->m_Engine = nullptr;
    EXPECT_EQ(Console->GetUserInfo(41), nullptr);
    EXPECT_EQ(Console->GetCrestTexture(4), nullptr);
    EXPECT_EQ(Console->GetPetInfo(&pet), &pet);
    delete texture;
}

TEST_F(ConsolePlayerTest, BeforePlayBeginsThereIsNoPlayerAndNoTarget) {
    FLOAT position[3] = {9.f, 9.f, 9.f};
    EXPECT_EQ(Console->GetPlayerPawn(), nullptr);
    EXPECT_EQ(Console->GetPlayerInfo(), nullptr);
    EXPECT_EQ(Console->GetSelectedActor(), nullptr);
    EXPECT_EQ(Console->GetSelectedActorPointer(), nullptr);
    EXPECT_EQ(Console->GetSelectedCreatureID(), 0);
    EXPECT_EQ(Console->AmIItemCreator(), 0);
    Console->GetPlayerPawnPosition(position);
    EXPECT_EQ(position[0], 0.f);
    EXPECT_EQ(position[1], 0.f);
    EXPECT_EQ(position[2], 0.f);
    Console->m_Engine = nullptr;
    EXPECT_EQ(Console->GetPlayerController(), nullptr);
    Console->GetCameraPosition(position);
    EXPECT_EQ(position[2], 0.f);
}

TEST_F(ConsolePlayerTest, ThePlayerItsTargetAndTheActorUnderTheMouse) {
    User player, foe, npc;
    APawn* pawn = SpawnCharacter(1, player);
    pawn->Controller = World->Controller;
    World->Controller->Pawn = pawn;
    pawn->Location = FVector(10.f, 20.f, 30.f);
    World->Controller->Location = FVector(1.f, 2.f, 3.f);
    player.ClassId = 117;
    APawn* foePawn = SpawnCharacter(2, foe);
    APawn* npcPawn = SpawnCharacter(3, npc, 1);

    EXPECT_EQ(Console->GetPlayerPawn(), pawn);
    EXPECT_EQ(Console->GetPlayerInfo(), &player);
    EXPECT_EQ(Console->GetPlayerController(), World->Controller);
    EXPECT_EQ(Console->AmIItemCreator(), 1);
    player.ClassId = 52;
    EXPECT_EQ(Console->AmIItemCreator(), 0);
    FLOAT position[3];
    Console->GetPlayerPawnPosition(position);
    EXPECT_EQ(position[1], 20.f);
    Console->GetCameraPosition(position);
    EXPECT_EQ(position[2], 3.f);

    EXPECT_EQ(Console->GetSelectedCreatureID(), 0);
    World->Controller->Target = foePawn;
    EXPECT_EQ(Console->GetSelectedActorPointer(), foePawn);
    EXPECT_EQ(Console->GetSelectedActor(), &foe);
    EXPECT_EQ(Console->GetSelectedCreatureID(), 2);

    World->Controller->TargetedActor = npcPawn;
    EXPECT_EQ(Console->GetTargetedActor(0), npcPawn);
    EXPECT_EQ(Console->GetTargetedActor(1), nullptr);
    World->Controller->TargetedActor = foePawn;
    EXPECT_EQ(Console->GetTargetedActor(1), foePawn);
    EXPECT_EQ(Console->GetTargetedPickup(), nullptr);
    AQxPickup* item = Cast<AQxPickup>(World->Level->SpawnActor(AQxPickup::StaticClass(), FVector(), FRotator()));
    World->Controller->TargetedActor = item;
    EXPECT_EQ(Console->GetTargetedPickup(), item);
    EXPECT_EQ(Console->GetTargetedActor(0), nullptr);
    World->Controller->TargetedActor = nullptr;
    World->Controller->Target = nullptr;
}

TEST_F(ConsolePlayerTest, PKModeFromCtrlOrTheFlagExceptForYoungUsersOfLanguageZero) {
    struct Case {
        INT Language, YoungUsers, Ctrl, Flag, PK;
    } cases[] = {
        {0, 0, 0, 0, 0}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 1}, {0, 1, 1, 1, 0}, {1, 1, 1, 0, 1}, {1, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Language << c.YoungUsers << c.Ctrl << c.Flag);
        GLanguageType = c.Language;
        Console->YoungUsersAnswer = c.YoungUsers;
        World->Input->SetKeyDown(17, c.Ctrl);
        c.Flag ? Console->SetPKModeOn() : Console->SetPKModeOff();
        EXPECT_EQ(Console->IsPKMode(), c.PK);
    }
    GLanguageType = 0;
    World->Input->SetKeyDown(17, 0);
}

}  // namespace

namespace {

class ConsoleQuestTargetTest : public ConsoleTest {};

// The quest target, its radar mark, the 3D arrow and the party look-up live in the data store;
// without one every answer is 0, empty or zeros and nothing is kept.
TEST_F(ConsoleQuestTargetTest, TargetRadarArrowAndPartyAnswerFromTheDataStore) {
    ASSERT_EQ(Console->GetDataManager(), nullptr);
    FLOAT point[3] = {1.f, 2.f, 3.f};
    Console->SetQuestTarget(u"Old Well", point, 7);
    Console->SetShowArrow(1);
    FString name = u"unset";
    FLOAT out[3] = {9.f, 9.f, 9.f};
    Console->GetTargetInfo(name, out);
    EXPECT_EQ(name, FString());
    EXPECT_EQ(out[0], 0.f);
    EXPECT_EQ(out[2], 0.f);
    EXPECT_EQ(Console->GetQuestID(), 0);
    EXPECT_EQ(Console->IsShowArrow(), 0);
    EXPECT_EQ(Console->IsPartyMember(5), 0);

    Console->GetCooltimeManager();  // makes the store
    KtDataManager* store = Console->GetDataManager();
    ASSERT_NE(store, nullptr);
    Console->SetQuestTarget(u"Old Well", point, 7);
    Console->GetTargetInfo(name, out);
    EXPECT_TRUE(name.Equals(u"Old Well"));
    EXPECT_EQ(out[0], 1.f);
    EXPECT_EQ(out[1], 2.f);
    EXPECT_EQ(out[2], 3.f);
    EXPECT_EQ(Console->GetQuestID(), 7);
    FLOAT arrow[3] = {};
    Console->Get3DArrowTargetPos(arrow);
    EXPECT_EQ(arrow[1], 2.f);

    // The arrow alone moves without the quest target; the quest target's point moves both.
    Console->Set3DArrowTargetPos(10.f, 20.f, 30.f);
    Console->Get3DArrowTargetPos(arrow);
    Console->GetTargetPos(out);
    EXPECT_EQ(arrow[0], 10.f);
    EXPECT_EQ(out[0], 1.f);
    Console->SetTargetPos(4.f, 5.f, 6.f);
    Console->Get3DArrowTargetPos(arrow);
    Console->GetTargetPos(out);
    EXPECT_EQ(arrow[2], 6.f);
    EXPECT_EQ(out[2], 6.f);

    Console->SetShowTargetInRadar(1);
    Console->SetShowArrow(1);
    EXPECT_EQ(Console->IsShowTargetInRadar(), 1);
    EXPECT_EQ(Console->IsShowArrow(), 1);
    KtPartyMemberInfo member;
    member.SetCreatureID(5);
    store->AddPartyMember(member);
    EXPECT_EQ(Console->IsPartyMember(5), 1);
    EXPECT_EQ(Console->IsPartyMember(6), 0);
}

// Worn earrings and rings go to the slot of their pair that holds them; every other mask has one
// slot, and a mask without one (or a pair member the player does not wear) has none.
TEST_F(ConsolePlayerTest, TheEquipmentSlotOfAnItemFollowsItsMaskAndThePlayersWornJewels) {
    User player;
    player.EarringServerId[0] = 301;
    player.EarringServerId[1] = 302;
    player.RingServerId[0] = 401;
    player.RingServerId[1] = 402;
    const struct {
        INT Mask, ServerID, Slot;
    } beforePlay[] = {{0x6, 301, -1}, {0x1, 5, 3}, {0x2, 0, -1}};
    for (const auto& c : beforePlay) EXPECT_EQ(Console->GetEquipSlotIndex(c.Mask, c.ServerID), c.Slot) << c.Mask;
    SpawnCharacter(7, player);
    World->Controller->Pawn = player.Pawn;
    const struct {
        INT Mask, ServerID, Slot;
    } cases[] = {
        {0x2, 301, 8},    {0x4, 302, 9},    {0x6, 302, 9},    {0x4, 301, 8},    {0x10, 401, 13},  {0x20, 402, 14},
        {0x30, 401, 13},  {0x2, 999, -1},   {0x6, 999, -1},   {0x30, 999, -1},  {0x10, 301, -1},  {0x2, 0, -1},
        {0x1, 5, 3},      {0x8, 5, 4},      {0x40, 5, 1},     {0x80, 5, 5},     {0x100, 5, 7},    {0x200, 5, 10},
        {0x400, 5, 6},    {0x800, 5, 11},   {0x1000, 5, 12},  {0x2000, 5, 19},  {0x4000, 5, 16},  {0x8000, 5, 15},
        {0x10000, 5, 0},  {0x20000, 5, 17}, {0x40000, 5, 2},  {0x80000, 5, 18}, {0x0, 5, -1},     {0x3, 5, -1},
        {0x100000, 5, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Console->GetEquipSlotIndex(c.Mask, c.ServerID), c.Slot) << std::hex << c.Mask << " " << std::dec << c.ServerID;
}

}  // namespace

namespace {

// The engine's entry that cycles through the characters a level check hits: the hits as the
// engine's multiple-hit check lists them, walked from the current character.
TEST_F(ConsolePlayerTest, PickNextHitActorWalksTheHitsFromTheCurrentCharacter) {
    User a, b, c;
    APawn* pawns[] = {SpawnCharacter(11, a), SpawnCharacter(12, b), SpawnCharacter(13, c)};
    ULevel* level = World->Level;
    for (APawn* pawn : pawns) level->MultiHits.AddItem(pawn);
    struct Case {
        INT Current, Forward;
        const User* Answer;
    };
    const Case cases[] = {
        {0, 1, &a},         // no current character: the first hit
        {-3, 0, &a},        // nor a negative id
        {11, 1, &b},        // forward: the next hit
        {12, 1, &c},
        {13, 1, nullptr},   // after the last there is none
        {12, 0, &a},        // backward: the hit before
        {11, 0, &c},        // before the first: the last (the list wraps)
        {99, 1, &a},        // an id not among the hits keeps the first
        {99, 0, &a},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.Current) + (k.Forward ? " forward" : " back"));
        level->Log.Clear();
        EXPECT_EQ(Console->PickNextHitActor(7.9f, k.Current, k.Forward, 1, 2, 3, 4), k.Answer);
        // The check gets the four values and the whole part of the value; its memory is released.
        ASSERT_EQ(level->Log.Lines.Num(), 2);
        EXPECT_EQ(level->Log.Lines(0).ToUtf8(), "MultiHitCheck 1 2 3 4 7");
        EXPECT_EQ(level->Log.Lines(1).ToUtf8(), "ReleaseTempMemory");
    }
    // A hit whose character the network does not know answers null.
    APawn* stranger = Cast<APawn>(level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
    stranger->ObjectId = 40;
    level->MultiHits.Empty();
    level->MultiHits.AddItem(stranger);
    EXPECT_EQ(Console->PickNextHitActor(1.f, 0, 1, 0, 0, 0, 0), nullptr);
    // No hits: null.
    level->MultiHits.Empty();
    EXPECT_EQ(Console->PickNextHitActor(1.f, 0, 1, 0, 0, 0, 0), nullptr);
    // With the controller's state at 0, or without a level, no check is made.
    level->MultiHits.AddItem(pawns[0]);
    level->Log.Clear();
    World->Controller->HitPickState = 0;
    EXPECT_EQ(Console->PickNextHitActor(1.f, 0, 1, 0, 0, 0, 0), nullptr);
    World->Controller->HitPickState = 1;
    World->Controller->Level = nullptr;
    EXPECT_EQ(Console->PickNextHitActor(1.f, 0, 1, 0, 0, 0, 0), nullptr);
    World->Controller->Level = level;
    EXPECT_EQ(level->Log.Lines.Num(), 0);
    // The engine reaches the entry through the console's slot.
    UQxConsoleWnd* engineSide = Console;
    EXPECT_EQ(engineSide->PickNextHitActor(1.f, 11, 1, 0, 0, 0, 0), nullptr);  // only a is hit now
    EXPECT_EQ(engineSide->PickNextHitActor(1.f, 0, 1, 0, 0, 0, 0), &a);
}

}  // namespace
