// The console's request operations: each reaches its network operation with the caller's values
// unchanged, answers that operation's result, and sends nothing without a network interface.
#include "ConsoleWorld.h"

#include "ItemPacketData.h"
#include "RecordingNetwork.h"

#include <functional>

namespace {

class ConsoleRequestsTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Network = new FRecordingNetwork(World->Engine);
        Console->m_Engine = World->Engine;
    }
    void TearDown() override {
        Console->m_Engine = nullptr;
        delete Network;
        ConsoleTest::TearDown();
    }
    const TArray<FRecordedCall>& Sent() const { return Network->Net.Recorder.GetCalls(); }
    FRecordingNetwork* Network = nullptr;
};

// Calls the operation of that name on the console with the values given after it.
#define REQUEST(Name, ...) #Name, [&](KConsoleWnd* c) { c->Name(__VA_ARGS__); }

TEST_F(ConsoleRequestsTest, EachRequestReachesItsNetworkOperationWithTheValuesUnchanged) {
    QxParamStack sell(3 * 2 + 2);
    for (INT v : {7, 2, 301, 1463, 5, 302, 57, 1}) sell.PushBack(v);
    QxParamStack answer;
    answer.PushBack(1);
    ItemPacketData item;
    item.ServerId = 301;
    item.Count = 12;
    const FString message = u"Fresh bread";
    const BYTE rights[4] = {1, 0, 1, 1};
    struct Case {
        const char* Name;
        std::function<void(KConsoleWnd*)> Call;
        const TCHAR* Sent;
    } cases[] = {
        {REQUEST(RequestItemList), u"RequestItemList()"},
        {REQUEST(RequestTrade, 4711), u"RequestTrade(4711)"},
        {REQUEST(RequestAddTradeItem, item), u"RequestAddTradeItem(Item{serverID=301 classID=0 count=12})"},
        {REQUEST(RequestTradeDone, 0), u"RequestTradeDone(0)"},
        {REQUEST(RequestSellItem, sell), u"RequestSellItem((7, 2, 301, 1463, 5, 302, 57, 1))"},
        {REQUEST(AnswerTradeRequest, answer), u"AnswerTradeRequest((1))"},
        {REQUEST(RequestCrystallizeItem, 301, 3), u"RequestCrystallizeItem(301, 3)"},
        {REQUEST(SetPrivateShopSellMessage, *message), u"SetPrivateShopSellMessage(\"Fresh bread\")"},
        {REQUEST(RequestClanUnregisterCrest), u"UploadClanCrest(0, null)"},
        {REQUEST(RequestClanUnregisterEmblem), u"UploadClanEmblem(0, null)"},
        {REQUEST(RequestClanLeave), u"RequestClanLeave()"},
        {REQUEST(RequestClanChangeGrade, u"Mirelle", 3), u"RequestClanChangeGrade(\"Mirelle\", 3)"},
        {REQUEST(RequestPCCafeCouponUse, FString(u"QX-0042")), u"RequestPCCafeCouponUse(\"QX-0042\")"},
        {REQUEST(RequestUnregisterAllianceCrest), u"UploadAllianceCrest(0, null)"},
        {REQUEST(RequestClanAuth, 9, 2, rights), u"RequestClanAuth(9, 2, ptr)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Network->Net.Recorder.ClearCalls();
        c.Call(Console);
        ASSERT_EQ(Sent().Num(), 1);
        EXPECT_EQ(Sent()(0).ToString().ToUtf8(), FString(c.Sent).ToUtf8());
    }
    // The stack is the caller's: passed on as it is, read by nobody on the way.
    EXPECT_EQ(sell.GetReadPos(), 0);
}

TEST_F(ConsoleRequestsTest, ForwardersAnswerTheNetworkResultAndNothingWithoutANetwork) {
    Network->Net.Recorder.SetAnswer(u"RequestTrade", 17);
    Network->Net.Recorder.SetAnswer(u"UploadClanCrest", 5);
    EXPECT_EQ(Console->RequestTrade(4711), 17);
    EXPECT_EQ(Console->RequestClanUnregisterCrest(), 5);
    EXPECT_EQ(Console->RequestClanLeave(), 0);

    Network->Net.Recorder.ClearCalls();
    World->Engine->Network = nullptr;
    EXPECT_EQ(Console->RequestTrade(4711), 0);
    EXPECT_EQ(Console->RequestClanUnregisterEmblem(), 0);
    Console->RequestClanAuth(9, 1, nullptr);
    Console->m_Engine = nullptr;
    EXPECT_EQ(Console->RequestItemList(), 0);
    Console->RequestCrystallizeItem(1, 1);
    EXPECT_EQ(Sent().Num(), 0);
}

// The engine reaches the console's slots through its base class.
TEST_F(ConsoleRequestsTest, SlotRequestsAreTheConsoleInterfacesOperations) {
    UQxConsoleWnd* engineSide = Console;
    QxParamStack refuse;
    refuse.PushBack(0);
    engineSide->AnswerTradeRequest(refuse);
    engineSide->RequestCrystallizeItem(44, 2);
    ASSERT_EQ(Sent().Num(), 2);
    EXPECT_EQ(Sent()(0).ToString().ToUtf8(), "AnswerTradeRequest((0))");
    EXPECT_EQ(Sent()(1).ToString().ToUtf8(), "RequestCrystallizeItem(44, 2)");
}

}  // namespace
