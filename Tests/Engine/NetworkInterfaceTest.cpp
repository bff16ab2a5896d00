// The engine network interface: every request reaches its operation with its values, look-ups
// answer from the tables of known objects.
#include "CallWithDefaults.h"
#include "EngineTestWorld.h"
#include "KWindowTestEnv.h"
#include "RecordingNetwork.h"
#include "RecordingNetworkInterface.h"

class NetworkInterfaceTest : public KWindowTest {
protected:
    RecordingNetworkInterface Recorder;
    NetworkInterface* Net = &Recorder;
};

TEST_F(NetworkInterfaceTest, EveryOperationRunsThroughTheBaseAndIsRecordedInOrder) {
    NetworkInterface plain;
    TArray<FString> names;
#define NETWORK_OP(Ret, Name, Params, Args)                                                     \
    CallWithDefaults(&plain, static_cast<Ret (NetworkInterface::*) Params>(&NetworkInterface::Name)); \
    CallWithDefaults(Net, static_cast<Ret (NetworkInterface::*) Params>(&NetworkInterface::Name));    \
    names.AddItem(TEXT(#Name));
#define NETWORK_LOOKUP NETWORK_OP
#include "NetworkOps.def"
#undef NETWORK_OP
#undef NETWORK_LOOKUP
    const TArray<FRecordedCall>& calls = Recorder.Recorder.GetCalls();
    ASSERT_EQ(calls.Num(), names.Num());
    for (INT i = 0; i < calls.Num(); ++i) EXPECT_TRUE(calls(i).Name.Equals(names(i))) << i;
    // The first and last operations of the engine's order, and the count of this list.
    EXPECT_TRUE(names(0).Equals(TEXT("GetEmblemTexture")));
    EXPECT_TRUE(names.Last().Equals(TEXT("GetPartyMemberMarks")));
    EXPECT_EQ(names.Num(), 228);
}

TEST_F(NetworkInterfaceTest, ForwardedStackIsRecordedWithItsValuesAndStaysReadableFirstInFirstOut) {
    FString text = TEXT("abc");
    QxParamStack stack(10);
    stack.PushBack(5);
    stack.PushBack(*text);
    stack.PushBack(-1);
    Net->RequestSellItem(stack);
    text = TEXT("xyz");  // the record was decoded during the call
    const FRecordedCall call = Recorder.Recorder.LastCall();
    EXPECT_TRUE(call.ToString().Equals(TEXT("RequestSellItem((5, \"abc\", -1))")));
    EXPECT_EQ(stack.TopInt(), 5);  // the forwarder read nothing
    EXPECT_EQ(stack.TopString(), *text);
    EXPECT_EQ(stack.TopInt(), -1);
    EXPECT_EQ(stack.TopInt(), 0);
    EXPECT_EQ(stack.GetUnderflowCount(), 1);
}

TEST_F(NetworkInterfaceTest, PlainValuesAndRecordsAreDecoded) {
    ItemPacketData item;
    item.ServerId = 700;
    item.ClassId = 57;
    item.Count = 3;
    Net->RequestDropItem(item, 1.5f, -2.0f, 0.0f);
    Net->RequestAuthLogin(TEXT("account"), nullptr, 0);
    Net->RequestClanAuth(4, 2, nullptr);
    const TArray<FRecordedCall>& calls = Recorder.Recorder.GetCalls();
    ASSERT_EQ(calls.Num(), 3);
    EXPECT_TRUE(calls(0).ToString().Equals(
        TEXT("RequestDropItem(Item{serverID=700 classID=57 count=3}, 1.500000, -2.000000, 0.000000)")));
    EXPECT_TRUE(calls(1).ToString().Equals(TEXT("RequestAuthLogin(\"account\", null, 0)")));
    EXPECT_TRUE(calls(2).ToString().Equals(TEXT("RequestClanAuth(4, 2, null)")));
}

TEST_F(NetworkInterfaceTest, CallsGoToTheLogOnlyWithAPrefix) {
    QxParamStack stack;
    stack.PushBack(TEXT("hello"));
    Net->SendChatMessage(stack);
    EXPECT_EQ(Log->Count(TEXT("SendChatMessage")), 0);
    Recorder.Recorder.SetLogPrefix(TEXT("Network: "));
    Net->SendChatMessage(stack);
    EXPECT_EQ(Log->Count(TEXT("Network: SendChatMessage((\"hello\"))")), 1);
}

TEST_F(NetworkInterfaceTest, RequestsAnswerWhatTheTestSetAndZeroOtherwise) {
    EXPECT_EQ(Net->RequestAuthLogin(TEXT("a"), TEXT("b"), 0), 0);
    Recorder.Recorder.SetAnswer(TEXT("RequestAuthLogin"), 1);
    EXPECT_EQ(Net->RequestAuthLogin(TEXT("a"), TEXT("b"), 0), 1);
    EXPECT_EQ(Net->RequestServerList(), 0);
    EXPECT_EQ(Recorder.Recorder.CallsOf(TEXT("RequestAuthLogin")).Num(), 2);
}

TEST_F(NetworkInterfaceTest, LookUpsAnswerFromTheTablesAndNullForUnknownObjects) {
    User player;
    player.ObjectId = 11;
    player.Name = TEXT("Hero");
    FClanRecord clan;
    FServerObjectRecord door;
    Net->AddUser(11, player.Name, &player);
    Net->Clans.Set(3, &clan);
    Net->ServerObjects.Set(90, &door);
    Net->ClanWars.AddItem({3, 8});

    EXPECT_EQ(Net->GetUserInfo(11), &player);
    EXPECT_EQ(Net->GetUserInfo(12), nullptr);
    EXPECT_EQ(Net->GetUserInfoByName(TEXT("HERO")), &player);  // names compare without case
    EXPECT_EQ(Net->GetUserInfoByName(nullptr), nullptr);
    EXPECT_EQ(Net->GetClanInfo(3), &clan);
    EXPECT_EQ(Net->GetServerObjectInfo(90), &door);
    EXPECT_EQ(Net->GetCrestTexture(3), nullptr);
    EXPECT_EQ(Net->IsClanWar(3, 8), 1);
    EXPECT_EQ(Net->IsClanWar(8, 3), 0);

    // The pet look-up fills the caller's record only when the engine knows a pet.
    FPetRecord pet;
    EXPECT_EQ(Net->GetPetInfo(&pet), 0);
    Net->PetFiller = [](FPetRecord& out) { out.ObjectId = 42; };
    EXPECT_EQ(Net->GetPetInfo(&pet), 1);
    EXPECT_EQ(pet.ObjectId, 42);
    EXPECT_EQ(Net->GetPetInfo(nullptr), 0);

    // Look-ups are recorded too, in order.
    EXPECT_TRUE(Recorder.Recorder.CallsOf(TEXT("GetUserInfoByName"))(0).ToString().Equals(
        TEXT("GetUserInfoByName(\"HERO\")")));

    Net->ClearKnownObjects();
    EXPECT_EQ(Net->GetUserInfo(11), nullptr);
    EXPECT_EQ(Net->GetUserInfoByName(TEXT("Hero")), nullptr);
}

TEST_F(NetworkInterfaceTest, TestNetworkHangsOnTheEngineObjectAndComesOffAgain) {
    FEngineTestWorld world(GameDir());
    NetworkInterface* before = world.Engine->Network;
    {
        FRecordingNetwork network(world.Engine);
        ASSERT_EQ(world.Engine->Network, &network.Net);
        QxParamStack stack;
        world.Engine->Network->RequestRestart(stack);
        EXPECT_TRUE(network.Net.Recorder.LastCall().ToString().Equals(TEXT("RequestRestart(())")));
    }
    EXPECT_EQ(world.Engine->Network, before);
}
