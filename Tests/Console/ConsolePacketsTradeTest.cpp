// The trade, merchant, manor-trade, warehouse and storage packets: the exact events of each, the
// 2590 that precedes the lists of the player's own items, the NPC page that the merchant lists
// close, and the trade request of a creature the client does not know, which is declined.
#include "PacketFamilyTest.h"

#include "KtConsole.h"
#include "KtGaraDialogBox.h"

namespace {

// Fixture for the trade family. Its two known items let item packets raise events, while class 999
// stays unknown.
class ConsolePacketsTradeTest : public PacketFamilyTest {
protected:
    void SetUp() override {
        PacketFamilyTest::SetUp();
        // 2590 has to be among these numbers, as the cases check that it comes before the head of
        // a list.
        Listen({1520, 1950, 1960, 1970, 1980, 1990, 2000, 2070, 2080, 2090, 2100, 2110, 2590, 2680, 2690});
        FGameDataBuilder(*GQxGameData).Item(301, u"Ember Kibble", u"icon.kibble").Item(57, u"Coin");
    }
};

TEST_F(ConsolePacketsTradeTest, EachOperationRaisesItsEventsWithItsKeysInOrder) {
    const ItemPacketData kibble = MakeItemRecord(2, 12, 301, 5), coin = MakeItemRecord(2, 13, 57, 900);
    // Two records that raise no event: one of a class that the game data does not hold, and an
    // empty one with class -1.
    const ItemPacketData unknown = MakeItemRecord(2, 14, 999, 1), none = MakeItemRecord(-1, 0, -1, 0);
    const FString item = Keys(kibble);
    // 2590 comes first for the trade start, both sell heads and the deposit, but not for buying,
    // preview or withdrawal. The keys do not follow the arguments: ReceivePreviewPacket takes npc
    // 3021, adena 700 and merchant 12345, and writes the merchant first. An unknown work type such
    // as 4 still raises 1990, just without its "type" key. The category is a signed 16-bit value,
    // so -2 stays -2.
    RunCases({
        {PACKET(ReceiveTradeStart, 4711), {Ev(2590), Ev(1950, u"targetID=4711")}},
        {PACKET(AddTradeInventoryItem, kibble), {Ev(1960, item + u" destination=" + Wrap(u"inventoryList"))}},
        {PACKET(AddTradeMyItem, kibble), {Ev(1960, item + u" destination=" + Wrap(u"myList"))}},
        {PACKET(AddTradeOtherItem, coin), {Ev(1960, Keys(coin) + u" destination=" + Wrap(u"otherList"))}},
        {PACKET(AddTradeOtherItem, unknown), {}},
        {PACKET(TradePressOtherOk), {Ev(1980)}},
        // The trade list's own order of work types: 1 add, 3 update, 2 delete.
        {PACKET(UpdateTradeItem, 1, kibble), {Ev(1990, item + u" type=" + Wrap(u"add"))}},
        {PACKET(UpdateTradeItem, 3, kibble), {Ev(1990, item + u" type=" + Wrap(u"update"))}},
        {PACKET(UpdateTradeItem, 2, kibble), {Ev(1990, item + u" type=" + Wrap(u"delete"))}},
        {PACKET(UpdateTradeItem, 4, kibble), {Ev(1990, item)}},
        {PACKET(UpdateTradeItem, 2, none), {}},
        {PACKET(ReceiveTradeDoneMsg, 9), {Ev(1970)}},
        {PACKET(ReceivePreviewPacket, 3021, 700, 12345),
         {Ev(2080, u"type=" + Wrap(u"preview") + u" merchant=12345 adena=700 npc=3021")}},
        {PACKET(AddPreviewItem, kibble), {Ev(2090, item)}},
        {PACKET(ReceiveBuyPacket, 5000, 12345), {Ev(2080, u"type=" + Wrap(u"buy") + u" merchant=12345 adena=5000")}},
        {PACKET(AddBuyItem, coin), {Ev(2090, Keys(coin))}},
        {PACKET(ReceiveSellPacket, 5000, 12345),
         {Ev(2590), Ev(2080, u"type=" + Wrap(u"sell") + u" merchant=12345 adena=5000")}},
        {PACKET(AddSellItem, kibble), {Ev(2090, item)}},
        {PACKET(AddSellItem, unknown), {}},
        {PACKET(ReceiveManorBuyPacket, 10, 8), {Ev(2680, u"type=" + Wrap(u"buy") + u" merchant=8 adena=10")}},
        {PACKET(AddManorBuyItem, kibble), {Ev(2690, item)}},
        {PACKET(ReceiveManorSellPacket, -1, 8), {Ev(2590), Ev(2680, u"type=" + Wrap(u"sell") + u" merchant=8 adena=-1")}},
        {PACKET(AddManorSellItem, coin), {Ev(2690, Keys(coin))}},
        {PACKET(ReceiveWarehouseDepositPacket, (SWORD)-2, 77),
         {Ev(2590), Ev(2100, u"category=-2 type=" + Wrap(u"deposit") + u" adena=77")}},
        {PACKET(AddWarehouseDepositItem, kibble), {Ev(2110, item)}},
        {PACKET(ReceiveWarehouseWithdrawPacket, (SWORD)1, 0),
         {Ev(2100, u"category=1 type=" + Wrap(u"withdraw") + u" adena=0")}},
        {PACKET(AddWarehouseWithdrawItem, kibble), {Ev(2110, item)}},
        {PACKET(AddWarehouseWithdrawItem, none), {}},
        {PACKET(AddWarehouseWithdrawItem, unknown), {}},
        {PACKET_STACK(OnExStorageMaxCountPacket, 80, 100, 200, 3, 4, 50, 60),
         {Ev(2070, u"inventory=80 warehousePrivate=100 warehouseClan=200 privateShopSell=3 privateShopBuy=4 "
                   u"dwarvenRecipe=50 recipe=60")}},
        // A short packet: the limits it does not carry read as 0.
        {PACKET_STACK(OnExStorageMaxCountPacket, 80),
         {Ev(2070, u"inventory=80 warehousePrivate=0 warehouseClan=0 privateShopSell=0 privateShopBuy=0 "
                   u"dwarvenRecipe=0 recipe=0")}},
        {PACKET_STACK(ShowQuestMark, 203), {Ev(1520, u"QuestID=203")}},
    });
}

TEST_F(ConsolePacketsTradeTest, MerchantAndWarehouseHeadersCloseTheNPCPage) {
    KtWnd* page = MakeWnd("NPCPage", 0, 0, 100, 100, 0);
    // The console window is told which window is the NPC page; the packets below close that one.
    Console->GetConsoleWnd()->SetNPCHtmlViewer(page);
    // The event lists are left empty because this test does not use RunCases. The loop takes only
    // the name and the call, and looks at the page, not at the events.
    const std::vector<Case> cases = {
        {PACKET(ReceivePreviewPacket, 1, 2, 3), {}},         {PACKET(ReceiveBuyPacket, 1, 2), {}},
        {PACKET(ReceiveSellPacket, 1, 2), {}},               {PACKET(ReceiveManorBuyPacket, 1, 2), {}},
        {PACKET(ReceiveManorSellPacket, 1, 2), {}},          {PACKET(ReceiveWarehouseDepositPacket, (SWORD)1, 2), {}},
        {PACKET(ReceiveWarehouseWithdrawPacket, (SWORD)1, 2), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Shown again on each pass, since the call before has hidden it. Without this the later
        // packets would pass without doing anything.
        page->ShowWindow();
        ASSERT_TRUE(page->IsShowWindow(0));
        c.Call(Console);
        EXPECT_FALSE(page->IsShowWindow(0));
    }
    // Trade and buy-list items leave it as it is.
    page->ShowWindow();
    // A trade start raises 2590 as the sell heads do, yet the page must stay open, so closing it
    // is not tied to that event.
    Console->ReceiveTradeStart(1);
    Console->AddBuyItem(MakeItemRecord(2, 12, 301, 5));
    EXPECT_TRUE(page->IsShowWindow(0));
    // The page is detached again, so the console window does not keep a pointer to a window of
    // this test.
    Console->GetConsoleWnd()->SetNPCHtmlViewer(nullptr);
}

TEST_F(ConsolePacketsTradeTest, TheDoneTradeClosesAnOpenSystemDialog) {
    KtGaraDialogBox* box = Console->GetSystemDialogBox(1);
    // Asserted, as the box is used through its pointer from here on.
    ASSERT_NE(box, nullptr);
    box->ShowWindow();
    // The dialog closes and the 1970 event is still raised, once. The message value, 0 here and 9
    // in the cases above, does not appear in the event.
    Console->ReceiveTradeDoneMsg(0);
    EXPECT_FALSE(box->IsShowWindow(0));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{Ev(1970)});
}

TEST_F(ConsolePacketsTradeTest, ATradeRequestOfAnUnknownCreatureIsDeclinedAtOnce) {
    // No creature 88 has been set up, so the look-up finds none.
    QxParamStack unknown = Stack({88});
    Console->ReceiveTradeRequest(unknown);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
    // The information is asked for first, then the request is answered with 0, and the scripts
    // hear nothing. The extra brackets keep the comma in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"GetUserInfo(88)", "AnswerTradeRequest((0))"}));

    // Makes 42 a creature that the client knows, the one difference from the first request.
    Select(42, u"Hollin", 0);
    QxParamStack known = Stack({42});
    Console->ReceiveTradeRequest(known);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{Ev(2000, u"targetID=42")});
    // No answer is sent for the known creature: the 2000 event hands the request to the scripts,
    // and the reply stays open.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"GetUserInfo(42)"});
}

}  // namespace
