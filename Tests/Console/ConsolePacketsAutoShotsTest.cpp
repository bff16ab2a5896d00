// The automatic shots and the packets beside them: which automatic quick slots' shots are used
// for the grade of the worn weapon in each mode, and the exact events of the PC cafe points, the
// compass zone, the boss record, the guide book, the screen message and the routing type.
#include "PacketFamilyTest.h"

#include "GameDataItemRecord.h"
#include "KtInventoryManager.h"
#include "KtShortCutItem.h"

namespace {

// Sets up weapons whose class id tells their grade, and a way to dress the character and fill the
// quick slots, so that a row of the first test needs only class ids, server ids and flags.
class ConsolePacketsAutoShotsTest : public PacketFamilyTest {
protected:
    void SetUp() override {
        PacketFamilyTest::SetUp();
        // These are the event ids that the cases below expect; a case for another event needs its
        // id here as well.
        Listen({110, 120, 130, 140, 1400, 1910});
        FGameDataBuilder builder(*GQxGameData);
        // Class ids 100 to 105 become weapons of grade 0 to 5, so a row that wears 103 tests grade
        // 3. No record is made for 777, which the row with the unknown weapon relies on.
        for (INT grade = 0; grade <= 5; ++grade) {
            builder.Item(100 + grade, u"Blade");
            GameDataItemRecord* record = GQxGameData->ItemRecords.Find(100 + grade);
            record->Kind = GameDataItemRecord::KIND_Weapon;
            record->WeaponCrystalType = grade;
        }
        // A worn item that is not a weapon: a row wearing only this one sends nothing, and a row
        // wearing it before a weapon must skip it.
        builder.Item(402, u"Reed Cuirass");
        GQxGameData->ItemRecords.Find(402)->Kind = GameDataItemRecord::KIND_Armor;
    }
    // The worn items (weapon class first, of item type 0; armour of type 1) and the quick slots
    // {class id, server id, automatic} from slot 0 on.
    struct Slot {
        INT ClassID, ServerID, Auto;
    };
    void Equip(std::initializer_list<INT> worn, std::initializer_list<Slot> slots) {
        KtInventoryManager* items = Console->GetInventoryManager();
        items->Clear();
        // Worn items get server ids from 900 up, while the rows' slots use ids below 100, so a
        // request naming a worn item would stand out.
        INT serverID = 900;
        for (INT classID : worn) items->AddItem(MakeItemRecord(classID == 402 ? 1 : 0, serverID++, classID, 1, 1));
        // The rows share one console, so slots 0 to 119 are emptied first; a shot left over from
        // the row before could otherwise be used again.
        for (INT i = 0; i < 120; ++i) {
            KtShortCutItem* item = Console->GetShortcutItem(i);
            ASSERT_NE(item, nullptr);
            item->Clear();
        }
        INT index = 0;
        for (const Slot& s : slots) {
            KtShortCutItem* item = Console->GetShortcutItem(index++);
            item->ClassID = s.ClassID;
            item->ServerID = s.ServerID;
            item->SetUsed(1);
            item->SetAutoUse(s.Auto);
        }
        // Drops whatever the preparation sent, so that a row compares only the requests of the
        // call under test.
        TakeSent();
    }
    // Gives the recorded text of one use request: Use(11) is "RequestUseItem((11, 0))".
    static std::string Use(INT serverID) { return "RequestUseItem((" + std::to_string(serverID) + ", 0))"; }
};

// Mode 0 uses every fitting automatic slot in slot order, while the rows with modes 1 and 7 send
// one request at most. There the order of preference beats the slot order: 5790 lies in slot 0 and
// 3947 in slot 1, yet only server id 52, the 3947, is used.
TEST_F(ConsolePacketsAutoShotsTest, ShotsFittingTheWornWeaponsGradeAreUsed) {
    const struct {
        const char* Label;
        std::initializer_list<INT> Worn;
        std::initializer_list<Slot> Slots;
        INT Mode;
        std::vector<std::string> Sent;
    } cases[] = {
        {"no worn weapon", {402}, {{1835, 1, 1}}, 0, {}},
        {"grade 2: each fitting automatic slot", {102}, {{1464, 11, 1}, {1463, 12, 1}, {1464, 13, 0}}, 0, {Use(11)}},
        {"a shot held twice is used twice", {100}, {{1835, 21, 1}, {5789, 22, 1}, {1835, 23, 1}}, 0,
         {Use(21), Use(22), Use(23)}},
        {"the first worn weapon counts", {402, 105, 101}, {{1463, 31, 1}, {1467, 32, 1}}, 0, {Use(32)}},
        {"a weapon the table lacks uses nothing", {777}, {{1835, 41, 1}}, 0, {}},
        {"preference: the first listed that a slot holds", {100}, {{5790, 51, 1}, {3947, 52, 1}}, 1, {Use(52)}},
        {"preference: once only", {103}, {{2512, 61, 1}, {2512, 62, 1}, {3950, 63, 1}}, 7, {Use(61)}},
        {"preference: nothing automatic", {104}, {{2513, 71, 0}}, 1, {}},
        {"preference: no fitting shot", {105}, {{2509, 81, 1}}, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        Equip(c.Worn, c.Slots);
        Console->EquipAutoSpirit(c.Mode);
        // The whole list is compared, so an extra request or a different order fails the row just
        // as a missing one does.
        EXPECT_EQ(TakeSent(), c.Sent);
    }
}

TEST_F(ConsolePacketsAutoShotsTest, EachPacketRaisesItsEventWithItsKeysInOrder) {
    // Both values are read before the call, so an operation that went on from the read position
    // would not find the 3 that the event must carry.
    QxParamStack routing = Stack({3, 99});
    routing.Top();
    routing.Top();
    // The texts must match exactly, signs included: the colour 0xFFEEDDCC is written as a signed
    // number, -1122868. The bosses of a record share one event, their keys numbered from 0, and a
    // count of 0 still raises it.
    RunCases({
        // Period and point types are bytes: 255 is -1.
        {PACKET_STACK(OnExPCCafePointInfo, 1200, 20, 255, 3600, 1),
         {Ev(1910, u"TotalPoint=1200 AddPoint=20 PeriodType=-1 RemainTime=3600 PointType=1")}},
        {PACKET_STACK(OnExSetCompassZoneCode, 11), {Ev(110, u"ZoneCode=11")}},
        {PACKET_STACK(OnExGetBossRecord, 4, 900, 0), {Ev(120, u"RaidRank=4 SeasonPoint=900 Count=0")}},
        {PACKET_STACK(OnExGetBossRecord, 4, 900, 2, 25001, 10, 300, 25002, 0, 50),
         {Ev(120, u"RaidRank=4 SeasonPoint=900 Count=2 MonsterID0=25001 CurrentPoint0=10 TotalPoint0=300 "
                  u"MonsterID1=25002 CurrentPoint1=0 TotalPoint1=50")}},
        {PACKET(OnExShowAdventurerGuideBook, 5), {Ev(130)}},
        {PACKET_STACK(OnExShowScreenMessage, 1, 2, 3, 4, 5, (INT)0xFFEEDDCC, 7, 8, 9000, 10, u"The gate opens"),
         {Ev(140, u"MsgType=1 MsgNo=2 WindowType=3 FontSize=4 FontType=5 MsgColor=-1122868 ShadowType=7 "
                  u"BackgroundType=8 LifeTime=9000 AnimationType=10 Msg=" +
                      Wrap(u"The gate opens"))}},
        // The routing type is the stack's first value, whatever the engine had read.
        {"OnExSetMpccRouting", [=](UQxConsoleWnd* c) { QxParamStack s = routing; c->OnExSetMpccRouting(s); },
         {Ev(1400, u"RoutingType=3")}},
    });
}

TEST_F(ConsolePacketsAutoShotsTest, ABossRecordLongerThanItsPacketEndsAtTheLastWholeBoss) {
    Log->ExpectLine(u"OnExGetBossRecord: the packet ends after 1 of the 6 entries it announces");
    // Six bosses are announced, but only 25001 has its three values; 25002 stands alone and is
    // dropped. The event's Count is the 1 boss written, not the 6 announced.
    QxParamStack stack = Stack({1, 2, 6, 25001, 10, 300, 25002});
    Console->OnExGetBossRecord(stack);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{Ev(
                                120, u"RaidRank=1 SeasonPoint=2 Count=1 MonsterID0=25001 CurrentPoint0=10 TotalPoint0=300")});
    // The shortage is noticed before a missing value is read, so the stack counts no read past its
    // end.
    EXPECT_EQ(stack.GetUnderflowCount(), 0);
}

}  // namespace
