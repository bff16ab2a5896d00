// The private store and shop list packets: the four list heads with "type" first (only the
// selling forms carry "bulk"), the store items with their list and target, the upper and lower
// records' rules, the shop list entries with "ID" before the class, the party notice and the
// event code; and the item limit type that the count dialogs use.
#include "PacketFamilyTest.h"

#include "GameDataItemRecord.h"

namespace {

// Fixture whose three items serve both tests: their records let the store items through, and their
// consume types feed the limit look-up.
class ConsolePacketsStoresTest : public PacketFamilyTest {
protected:
    void SetUp() override {
        PacketFamilyTest::SetUp();
        Listen({550, 1700, 2120, 2130, 2530, 2540, 2550, 2560});
        FGameDataBuilder(*GQxGameData).Item(301, u"Ember Kibble").Item(402, u"Reed Cuirass").Item(57, u"Coin");
        GQxGameData->ItemRecords.Find(402)->Kind = GameDataItemRecord::KIND_Armor;
        // The armour gets the same consume type as the coin on purpose. The limit test expects 0
        // for it and 3 for the coin, so the kind must decide and not the value.
        GQxGameData->ItemRecords.Find(402)->ConsumeType = 3;
        GQxGameData->ItemRecords.Find(57)->ConsumeType = 3;
        GQxGameData->ItemRecords.Find(301)->ConsumeType = 2;
    }
};

TEST_F(ConsolePacketsStoresTest, EachOperationRaisesItsEventsWithItsKeysInOrder) {
    const ItemPacketData kibble = MakeItemRecord(2, 12, 301, 5), coin = MakeItemRecord(2, 13, 57, 900);
    // Three records that must raise nothing: class ids -1 and -5 are negative, and 999 below has
    // no entry in the game data.
    const ItemPacketData empty = MakeItemRecord(-1, 0, -1, 0), negative = MakeItemRecord(2, 1, -5, 1);
    const ItemPacketData unknown = MakeItemRecord(2, 14, 999, 1);
    // Builds the expected 2130 event: the list's type and the target come before the item's own
    // keys.
    const auto item = [](const TCHAR* type, const TCHAR* target, const ItemPacketData& record) {
        return Ev(2130, u"type=" + Wrap(type) + u" target=" + Wrap(target) + u" " + Keys(record));
    };
    // The two records of a manage packet are judged apart, upper first: an empty upper one still
    // lets the coin through to "bottomList", and a refused lower one leaves the kibble in
    // "topList". The words name the list from the player's side, so StartPrivateStoreList gives
    // "buy" and StartPrivateStoreBuyList gives "sell". Bulk is written when it is 0 too. Of the
    // event codes tried, 4393 raises 1700 while its neighbours 4392 and 4394 raise nothing.
    RunCases({
        {PACKET(StartShopList, 77), {Ev(2530, u"shopID=77")}},
        {PACKET(AddShopListOutput, 0, 1, 501, 2, 3, 301, 16, 2, 5, 4, 6, 7),
         {Ev(2540, u"index=0 type=1 ID=501 refineryOp1=2 refineryOp2=3 classID=301 slotBitType=16 itemType=2 "
                   u"itemCount=5 enchant=4 OutputRefineryOp1=6 OutputRefineryOp2=7")}},
        {PACKET(AddShopListInput, 502, 2, 3, 57, 900, 0, 8, 9),
         {Ev(2550, u"ID=502 refineryOp1=2 refineryOp2=3 ClassID=57 count=900 enchant=0 inputRefineryOp1=8 "
                   u"inputRefineryOp2=9")}},
        {PACKET(EndShopList), {Ev(2560)}},
        {PACKET(NotifyPartyUpdate), {Ev(550)}},
        {PACKET(ReceiveEventCode, 4393), {Ev(1700)}},
        {PACKET(ReceiveEventCode, 4392), {}},
        {PACKET(ReceiveEventCode, 4394), {}},
        {PACKET_STACK(StartPrivateStoreManageList, 4711, 1, 250000),
         {Ev(2120, u"type=" + Wrap(u"sellList") + u" userID=4711 bulk=1 adena=250000")}},
        {PACKET_STACK(StartPrivateStoreList, 4712, 0, 30),
         {Ev(2120, u"type=" + Wrap(u"buy") + u" userID=4712 bulk=0 adena=30")}},
        {PACKET_STACK(StartPrivateStoreBuyManageList, 4711, 250000),
         {Ev(2120, u"type=" + Wrap(u"buyList") + u" userID=4711 adena=250000")}},
        {PACKET_STACK(StartPrivateStoreBuyList, 4712, 30), {Ev(2120, u"type=" + Wrap(u"sell") + u" userID=4712 adena=30")}},
        {PACKET(AddPrivateStoreManageItem, kibble, coin),
         {item(u"sellList", u"topList", kibble), item(u"sellList", u"bottomList", coin)}},
        {PACKET(AddPrivateStoreManageItem, empty, coin), {item(u"sellList", u"bottomList", coin)}},
        {PACKET(AddPrivateStoreManageItem, kibble, empty), {item(u"sellList", u"topList", kibble)}},
        {PACKET(AddPrivateStoreManageItem, kibble, negative), {item(u"sellList", u"topList", kibble)}},
        {PACKET(AddPrivateStoreManageItem, unknown, unknown), {}},
        {PACKET(AddPrivateStoreItem, coin), {item(u"buy", u"topList", coin)}},
        {PACKET(AddPrivateStoreItem, empty), {}},
        {PACKET(AddPrivateStoreBuyManageItem, coin, kibble),
         {item(u"buyList", u"topList", coin), item(u"buyList", u"bottomList", kibble)}},
        {PACKET(AddPrivateStoreBuyManageItem, negative, unknown), {}},
        {PACKET(AddPrivateStoreBuyItem, kibble), {item(u"sell", u"topList", kibble)}},
        {PACKET(AddPrivateStoreBuyItem, unknown), {}},
    });
}

TEST_F(ConsolePacketsStoresTest, TheItemLimitTypeIsTheConsumeTypeOfOtherItemsOnly) {
    // Kibble and coin return their own consume types, 2 and 3. The armour returns 0 in spite of
    // its 3, and so do the unknown class 999 and the negative -1.
    const struct {
        INT ClassID;
        INT Type;
    } cases[] = {{301, 2}, {57, 3}, {402, 0}, {999, 0}, {-1, 0}};
    // The class id is streamed into the message, so that a failure names its row.
    for (const auto& c : cases) EXPECT_EQ(KConsoleWnd::GetItemLimitType(c.ClassID), c.Type) << c.ClassID;
}

}  // namespace
