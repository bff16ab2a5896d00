// The client game data store: party records by creature id, the pet inventory with its limit,
// buffs, the manor list, the walks over the engine's tables, what a restart empties, and the
// event-match, GM and henna data it owns.
#include "DataWorld.h"

#include "ItemPacketData.h"
#include "KtCooltimeManager.h"
#include "KtDataManager.h"
#include "KtEventMatchData.h"
#include "KtHennaData.h"
#include "KtItem.h"
#include "KtItemInfo.h"
#include "KtPartyMemberInfo.h"
#include "UObject.h"

namespace {

// Gives each test a fresh store on top of the data tables that DataTest sets up. The store is made
// after the base is ready and deleted before the base goes, so it does not outlive the tables it
// reads.
class DataStoreTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Store = ConstructObject<KtDataManager>();
        ASSERT_NE(Store, nullptr);
        // The root keeps the object alive if a garbage collection runs, as the fixture's own
        // pointer is not a reference the collector sees.
        Store->AddToRoot();
    }
    void TearDown() override {
        // Undoes AddToRoot before the delete, so the root does not keep an object that is gone.
        Store->RemoveFromRoot();
        delete Store;
        DataTest::TearDown();
    }
    // Builds a party record with only these three fields set; the rest stay as the constructor
    // left them.
    static KtPartyMemberInfo Member(INT creatureID, const TCHAR* name, INT level) {
        KtPartyMemberInfo info;
        info.SetCreatureID(creatureID);
        info.SetName(name);
        info.SetLevel(level);
        return info;
    }
    // Builds the packet record of one item. Here serverID names the single item and classID its
    // entry in the item table, so many items can share a class.
    static ItemPacketData PetItem(INT serverID, INT classID, INT count) {
        ItemPacketData item;
        item.ItemType = 0;
        item.ServerId = serverID;
        item.ClassId = classID;
        item.Count = count;
        return item;
    }
    KtDataManager* Store = nullptr;
};

TEST_F(DataStoreTest, PartyKeepsOneRecordPerCreatureInOrderOfArrival) {
    EXPECT_EQ(Store->AddPartyMember(Member(11, u"Orrin", 20)), 1);
    EXPECT_EQ(Store->AddPartyMember(Member(12, u"Vessa", 31)), 1);
    EXPECT_EQ(Store->AddPartyMember(Member(13, u"Tamsel", 9)), 1);
    // A second add of a held creature keeps the first record.
    EXPECT_EQ(Store->AddPartyMember(Member(11, u"Impostor", 99)), 0);
    ASSERT_EQ(Store->GetPartyMemberCount(), 3);
    EXPECT_EQ(Utf8(Store->GetPartyMemberInfoWithCreatureID(11)->GetName()), "Orrin");
    EXPECT_EQ(Store->GetPartyMemberInfoWithCreatureID(11)->GetLevel(), 20);

    // An update copies every field into the held record; one for a stranger changes nothing.
    KtPartyMemberInfo update = Member(12, u"Vessa", 32);
    // HP and CP are fields that Member() does not set, so they show that the update copies more
    // than the name and level.
    update.SetCurHP(140);
    update.SetMaxCP(77);
    EXPECT_EQ(Store->UpdatePartyMember(update), 1);
    // The answer is 1 for a stranger as well, so it does not tell whether a record changed; only
    // the count and the lookups do.
    EXPECT_EQ(Store->UpdatePartyMember(Member(40, u"Nobody", 1)), 1);
    EXPECT_EQ(Store->GetPartyMemberCount(), 3);
    const KtPartyMemberInfo* vessa = Store->GetPartyMemberInfoWithCreatureID(12);
    EXPECT_EQ(vessa->GetLevel(), 32);
    EXPECT_EQ(vessa->GetCurHP(), 140);
    EXPECT_EQ(vessa->GetMaxCP(), 77);

    // Removal keeps the order of the others; removing a stranger still answers 1.
    EXPECT_EQ(Store->DeletePartyMember(11), 1);
    EXPECT_EQ(Store->DeletePartyMember(11), 1);
    EXPECT_FALSE(Store->IsPartyMember(11));
    // With Orrin gone from the front, Vessa moves from index 1 to 0 and Tamsel from 2 to 1. An
    // index is therefore not a lasting handle for a member; the creature id is.
    EXPECT_EQ(Utf8(Store->GetPartyMemberName(0)), "Vessa");
    EXPECT_EQ(Utf8(Store->GetPartyMemberName(1)), "Tamsel");
    EXPECT_EQ(Store->GetPartyMemberIndexWithCreatureID(13), 1);
    EXPECT_EQ(Store->GetPartyMemberInfoWithCreatureID(11), nullptr);
}

// Creature ids 0 and -4 are stored and take up indices 0 and 1, as "Kept" at index 2 shows, but
// their names read as empty. An empty name therefore does not mean that the index is past the end.
TEST_F(DataStoreTest, PartyMemberNameIsEmptyOutsideTheListAndForUnsetCreatures) {
    Store->AddPartyMember(Member(0, u"Unset", 1));
    Store->AddPartyMember(Member(-4, u"Negative", 1));
    Store->AddPartyMember(Member(5, u"Kept", 1));
    const struct {
        INT N;
        const char* Name;
    } cases[] = {{-1, ""}, {0, ""}, {1, ""}, {2, "Kept"}, {3, ""}};
    for (const auto& c : cases) EXPECT_EQ(Utf8(Store->GetPartyMemberName(c.N)), c.Name) << c.N;
}

TEST_F(DataStoreTest, PartyRefusesMembersBeyondAPartysSize) {
    // Ids and levels run from 1 to the limit together, so the level of a member can later tell the
    // first record from an impostor's.
    for (INT id = 1; id <= KtDataManager::PartyMemberLimit; ++id) EXPECT_EQ(Store->AddPartyMember(Member(id, u"Crew", id)), 1);
    ASSERT_EQ(Store->GetPartyMemberCount(), 9);
    // A stream of newcomers is refused, each with a line; a held member is still a duplicate.
    Log->ExpectLine(u"Party list: already holds 9 members; member ");
    // Far more newcomers than places, to show that the list does not grow however many adds
    // arrive.
    for (INT id = 10; id <= 30000; ++id) EXPECT_EQ(Store->AddPartyMember(Member(id, u"Stranger", 1)), 0) << id;
    // Ids 10 to 30000 are 30000 - 9 = 29991 refusals, one line each.
    EXPECT_EQ(Log->Count(u"Party list: already holds 9 members; member "), 29991);
    // The word "refused" closes the number: without it, this text would also match the lines of
    // members 100 or 1000.
    EXPECT_EQ(Log->Count(u"Party list: already holds 9 members; member 10 refused"), 1);
    EXPECT_EQ(Log->Count(u"Party list: already holds 9 members; member 30000 refused"), 1);
    EXPECT_EQ(Store->AddPartyMember(Member(4, u"Impostor", 99)), 0);
    // The duplicate test comes before the size test, so a held member is turned down without a log
    // line even when the list is full.
    EXPECT_EQ(Log->Count(u"member 4 refused"), 0);
    EXPECT_EQ(Store->GetPartyMemberCount(), 9);
    EXPECT_FALSE(Store->IsPartyMember(10));
    EXPECT_EQ(Store->GetPartyMemberInfoWithCreatureID(4)->GetLevel(), 4);
    // A member who leaves makes room for the next.
    Store->DeletePartyMember(2);
    EXPECT_EQ(Store->AddPartyMember(Member(31, u"Newcomer", 7)), 1);
    // Removing one of nine leaves eight, so the newcomer is appended at index 8, the last place.
    EXPECT_EQ(Utf8(Store->GetPartyMemberName(8)), "Newcomer");
}

TEST_F(DataStoreTest, PetInventoryHoldsAtMostItsLimitAlsoThroughAnUpdateAdd) {
    // The class is put in the table first, because converting a record of an unknown class leaves
    // only constructed values.
    Data().Item(301, u"Ember Kibble");
    for (INT i = 1; i <= KtDataManager::PetInventoryLimit; ++i) Store->PetInventoryAddItem(PetItem(i, 301, 1));
    ASSERT_EQ(Store->PetInventoryGetCount(), 160);
    // The 161st add is ignored, through either way in.
    Store->PetInventoryAddItem(PetItem(500, 301, 1));
    // The first argument picks the action: 1 adds, 2 changes and 3 removes. An add to a full
    // inventory answers 0.
    EXPECT_EQ(Store->PetInventoryUpdateItem(1, PetItem(501, 301, 1)), 0);
    EXPECT_EQ(Store->PetInventoryGetCount(), 160);
    EXPECT_EQ(Store->PetInventoryFindItem(500), nullptr);
    EXPECT_EQ(Store->PetInventoryFindItem(501), nullptr);
    // Below the limit an update add appends.
    EXPECT_EQ(Store->PetInventoryUpdateItem(3, PetItem(160, 301, 1)), 1);
    EXPECT_EQ(Store->PetInventoryUpdateItem(1, PetItem(502, 301, 4)), 1);
    ASSERT_EQ(Store->PetInventoryGetCount(), 160);
    // Removing item 160 left 159 records at indices 0 to 158, so the added one lands at 159.
    EXPECT_EQ(Store->PetInventoryGetNth(159)->ServerID, 502);
}

TEST_F(DataStoreTest, PetInventoryUpdatesFindTheirItemByServerID) {
    Data().Item(301, u"Ember Kibble").Item(302, u"Copper Collar");
    Store->PetInventoryAddItem(PetItem(7, 301, 3));
    Store->PetInventoryAddItem(PetItem(8, 302, 1));
    // A change for a server id that is not held answers 0 and changes nothing.
    EXPECT_EQ(Store->PetInventoryUpdateItem(2, PetItem(9, 301, 5)), 0);
    EXPECT_EQ(Store->PetInventoryUpdateItem(3, PetItem(9, 301, 5)), 0);
    // An action number outside 1 to 3 answers 0 even though item 7 is held, and its count stays at
    // 3.
    EXPECT_EQ(Store->PetInventoryUpdateItem(7, PetItem(7, 301, 5)), 0);
    EXPECT_EQ(Store->PetInventoryGetCount(), 2);

    EXPECT_EQ(Store->PetInventoryUpdateItem(2, PetItem(7, 301, 12)), 1);
    ASSERT_NE(Store->PetInventoryFindItem(7), nullptr);
    EXPECT_EQ(Store->PetInventoryFindItem(7)->ItemNum, 12);
    EXPECT_EQ(Utf8(Store->PetInventoryFindItem(7)->GetName()), "Ember Kibble");
    // Both lookups point at the same held record; neither hands out a copy.
    EXPECT_EQ(Store->PetInventoryGetNth(0), Store->PetInventoryFindItem(7));

    // Removal goes by the server id; the count in the record plays no part. Item 8 then moves up
    // to index 0, and index 1 is past the end.
    EXPECT_EQ(Store->PetInventoryUpdateItem(3, PetItem(7, 301, 0)), 1);
    EXPECT_EQ(Store->PetInventoryGetCount(), 1);
    EXPECT_EQ(Store->PetInventoryGetNth(0)->ServerID, 8);
    EXPECT_EQ(Store->PetInventoryGetNth(1), nullptr);
    EXPECT_EQ(Store->PetInventoryGetNth(-1), nullptr);
    // Server ids below 1 name no item.
    Store->PetInventoryAddItem(PetItem(0, 301, 1));
    // The lookup turns such an id away even just after an item with that very id was passed to the
    // add.
    EXPECT_EQ(Store->PetInventoryFindItem(0), nullptr);
}

// The conversion joins two sources: the name, added name, icon and description come from the table
// entry of the class, the ids, count, enchantment and equipped state from the packet record.
TEST_F(DataStoreTest, PetItemRecordTakesTheTextsAndValuesOfItsClass) {
    Data().Item(302, u"Copper Collar", u"icon.collar", u"Polished", u"Keeps a pet warm.");
    ItemPacketData record = PetItem(8, 302, 2);
    record.Enchanted = 3;
    record.Equipped = 1;
    KtItemInfo info;
    // A static call that needs no store, only the item table, which has to hold the class already.
    KtDataManager::PetInventoryInfo2ItemInfo(record, info);
    EXPECT_EQ(Utf8(info.Name), "Copper Collar");
    EXPECT_EQ(Utf8(info.AdditionalName), "Polished");
    EXPECT_EQ(Utf8(info.IconName), "icon.collar");
    EXPECT_EQ(Utf8(info.Description), "Keeps a pet warm.");
    EXPECT_EQ(info.ServerID, 8);
    EXPECT_EQ(info.ClassID, 302);
    EXPECT_EQ(info.ItemNum, 2);
    EXPECT_EQ(info.Enchanted, 3);
    EXPECT_EQ(info.Equipped, 1);
    // A class the table lacks leaves the record as constructed.
    KtItemInfo unknown;
    // Set to a value the conversion would not produce by itself, so that the reset can be seen:
    // the old contents are cleared even when the class is not found.
    unknown.ServerID = 99;
    KtDataManager::PetInventoryInfo2ItemInfo(PetItem(8, 999, 2), unknown);
    EXPECT_EQ(unknown.ServerID, KtItemInfo().ServerID);
    EXPECT_EQ(Utf8(unknown.Name), "");
}

// Each kind of lookup has its own answer for nothing there: -1 for ids, "Invalid" for manor names,
// null for records and 0 for counts. Callers have to test for the one that fits.
TEST_F(DataStoreTest, BuffsManorAndLookupsOutsideTheirListsAnswerTheirEmptyValues) {
    KtItem* buff = ConstructObject<KtItem>();
    buff->ClassID = 1204;
    Store->BuffAddList(buff);
    EXPECT_EQ(Store->BuffGetCount(), 1);
    EXPECT_EQ(Store->BuffGetClassID(0), 1204);
    EXPECT_EQ(Store->BuffGetClassID(1), -1);
    EXPECT_EQ(Store->BuffGetClassID(-1), -1);

    Store->AddManorInfo(1, u"Millbrook");
    Store->AddManorInfo(4, u"Saltmere");
    Store->AddManorInfo(6, u"Greyfen");
    EXPECT_EQ(Store->GetManorCount(), 3);
    // The argument is a position, not a manor id: position 1 holds the second manor added, whose
    // id is 4.
    EXPECT_EQ(Store->GetManorID(1), 4);
    EXPECT_EQ(Utf8(Store->GetManorName(2)), "Greyfen");
    EXPECT_EQ(Store->GetManorID(5), -1);
    EXPECT_EQ(Store->GetManorID(-1), -1);
    EXPECT_EQ(Utf8(Store->GetManorName(5)), "Invalid");
    // Three manors fill positions 0 to 2, so 3 is the first one outside.
    EXPECT_EQ(Utf8(Store->GetManorName(3)), "Invalid");
    EXPECT_EQ(Store->MacroGetNth(0), nullptr);
    EXPECT_EQ(Store->MacroGetCount(), 0);
}

TEST_F(DataStoreTest, TableWalksAnswerEveryKeyInStorageOrderThenMinusOne) {
    // Before any first call, and on empty tables, every walk answers -1.
    EXPECT_EQ(Store->NPCDataGetNextID(), -1);
    // The walks keep their position in the store between calls, so a First call has to open each
    // walk, and two walks over the same table cannot be interleaved.
    EXPECT_EQ(Store->NPCDataGetFirstID(), -1);
    EXPECT_EQ(Store->SkillDataGetFirstID(), -1);
    EXPECT_EQ(Store->ItemDataGetNextID(), -1);

    // The larger id is added first, so the expected 30, 12 shows that keys come in order of
    // storage and are not sorted.
    Data().Npc(30, u"Gate Warden").Npc(12, u"Ferryman");
    // A skill of two levels is two entries: its id comes once per level.
    Data().Skill(4, 1, u"Spark").Skill(9, 1, u"Ward").Skill(4, 2, u"Spark");
    Data().Item(57, u"Coin").Item(301, u"Ember Kibble");
    // Runs one walk to its end and gathers the keys. The limit of ten makes a walk that never
    // reaches -1 fail instead of hanging the test.
    const auto walk = [](auto first, auto next) {
        std::vector<INT> keys;
        for (INT key = first(); key != -1 && keys.size() < 10; key = next()) keys.push_back(key);
        keys.push_back(next());  // past the end it stays at -1
        return keys;
    };
    EXPECT_EQ(walk([&] { return Store->NPCDataGetFirstID(); }, [&] { return Store->NPCDataGetNextID(); }),
              (std::vector<INT>{30, 12, -1}));
    // The entries were added as 4 level 1, 9 level 1 and 4 level 2, so a caller who wants each
    // skill once has to drop repeats.
    EXPECT_EQ(walk([&] { return Store->SkillDataGetFirstID(); }, [&] { return Store->SkillDataGetNextID(); }),
              (std::vector<INT>{4, 9, 4, -1}));
    EXPECT_EQ(walk([&] { return Store->ItemDataGetFirstID(); }, [&] { return Store->ItemDataGetNextID(); }),
              (std::vector<INT>{57, 301, -1}));
    // A walk that starts again begins at the first entry.
    EXPECT_EQ(Store->NPCDataGetFirstID(), 30);
    // The earlier walk had run past the end; the First call puts the position back, and Next goes
    // on from there.
    EXPECT_EQ(Store->NPCDataGetNextID(), 12);
}

// Fills every kind of data first and clears once, so the two groups of checks tell what belongs to
// a session from what outlives it. Data added to the store needs a place in one of the groups.
TEST_F(DataStoreTest, ClearEmptiesWhatARestartEndsAndKeepsTheRest) {
    Data().Item(301, u"Ember Kibble");
    Store->AddPartyMember(Member(11, u"Orrin", 20));
    KtItem* buff = ConstructObject<KtItem>();
    Store->BuffAddList(buff);
    Store->PetInventoryAddItem(PetItem(7, 301, 1));
    Store->AddManorInfo(1, u"Millbrook");
    // One item and one skill, since cooldowns are held by type as well as by id and Clear has to
    // empty both.
    Store->CoolTimeAddItem(301, KtCooltimeManager::TYPE_Item, -1);
    Store->CoolTimeAddItem(4, KtCooltimeManager::TYPE_Skill, -1);
    Store->SetShowArrow(1);
    Store->SetQuestTargetPos(1.f, 2.f, 3.f);
    Store->GetEventMatchData()->SetMatchID(8);
    Store->GetEventMatchData()->SetTeamName(0, u"Larks");
    Store->GetHennaData()->AddHennaInfo(3, 1);

    Store->Clear();
    EXPECT_EQ(Store->GetPartyMemberCount(), 0);
    EXPECT_EQ(Store->BuffGetCount(), 0);
    EXPECT_EQ(Store->PetInventoryGetCount(), 0);
    // The last argument is null because only the answer matters here: 0 means that no such
    // cooldown is held.
    EXPECT_EQ(Store->CoolTimeFindItem(301, KtCooltimeManager::TYPE_Item, nullptr), 0);
    EXPECT_EQ(Store->CoolTimeFindItem(4, KtCooltimeManager::TYPE_Skill, nullptr), 0);
    // From here on the checks are for what Clear leaves alone: manors, the arrow and its target,
    // the event match and the hennas.
    EXPECT_EQ(Store->GetManorCount(), 1);
    EXPECT_EQ(Store->IsShowArrow(), 1);
    KtDataManager::FPosition arrow;
    Store->GetTargetPos(arrow);
    EXPECT_EQ(arrow.Z, 3.f);
    EXPECT_EQ(Store->GetEventMatchData()->GetMatchID(), 8);
    EXPECT_EQ(Utf8(Store->GetEventMatchData()->GetTeamName(0)), "Larks");
    EXPECT_EQ(Store->GetHennaData()->GetHennaInfoCount(), 1);
}

// The second argument counts as true or false only: 5 is stored as 1, so code that compares
// bActive with 1 works whatever number came in.
TEST_F(DataStoreTest, HennaListKeepsActiveAsAFlag) {
    KtHennaData* henna = Store->GetHennaData();
    henna->AddHennaInfo(7, 5);
    henna->AddHennaInfo(9, 0);
    ASSERT_EQ(henna->GetHennaInfoCount(), 2);
    EXPECT_EQ(henna->GetHennaInfo(0)->ID, 7);
    EXPECT_EQ(henna->GetHennaInfo(0)->bActive, 1);
    EXPECT_EQ(henna->GetHennaInfo(1)->bActive, 0);
    // Two entries fill positions 0 and 1; a position on either side of them answers null, so
    // callers have to check before they read.
    EXPECT_EQ(henna->GetHennaInfo(2), nullptr);
    EXPECT_EQ(henna->GetHennaInfo(-1), nullptr);
    henna->ClearHennaInfo();
    EXPECT_EQ(henna->GetHennaInfoCount(), 0);
}

TEST_F(DataStoreTest, HennaListHoldsAtMostWhatACharacterWears) {
    KtHennaData* henna = Store->GetHennaData();
    EXPECT_EQ(henna->AddHennaInfo(21, 1), 1);
    EXPECT_EQ(henna->AddHennaInfo(22, 0), 1);
    EXPECT_EQ(henna->AddHennaInfo(23, 1), 1);
    // Only the start of the line is given, without the henna id, so this one call covers all the
    // refusals below.
    Log->ExpectLine(u"Henna list: already holds 3 hennas; henna ");
    for (INT id = 24; id <= 1024; ++id) EXPECT_EQ(henna->AddHennaInfo(id, 1), 0) << id;
    // Ids 24 to 1024 are 1024 - 23 = 1001 refusals.
    EXPECT_EQ(Log->Count(u"Henna list: already holds 3 hennas; henna "), 1001);
    EXPECT_EQ(Log->Count(u"Henna list: already holds 3 hennas; henna 24 refused"), 1);
    EXPECT_EQ(Log->Count(u"Henna list: already holds 3 hennas; henna 1024 refused"), 1);
    ASSERT_EQ(henna->GetHennaInfoCount(), 3);
    // The last henna accepted is still in its place: a refused add neither replaces nor moves one.
    EXPECT_EQ(henna->GetHennaInfo(2)->ID, 23);
    EXPECT_EQ(henna->GetHennaInfo(3), nullptr);
    // A new list starts empty and takes three again.
    henna->ClearHennaInfo();
    EXPECT_EQ(henna->AddHennaInfo(40, 1), 1);
    EXPECT_EQ(henna->GetHennaInfoCount(), 1);
    EXPECT_EQ(henna->GetHennaInfo(0)->ID, 40);
}

// Adds short ways to the event-match data of the store that the base fixture makes, so the store's
// lifetime covers it.
class EventMatchDataTest : public DataStoreTest {
protected:
    KtEventMatchData* Match() { return Store->GetEventMatchData(); }
    // Answers a reference to a whole array, as the team update takes one of exactly this length.
    // The array is static and each call refills it, so use the result before the next call.
    // Values(10) holds 10, 11, 12 and so on.
    static const INT (&Values(INT base))[KtEventMatchData::ValueCount] {
        static INT values[KtEventMatchData::ValueCount];
        for (INT i = 0; i < KtEventMatchData::ValueCount; ++i) values[i] = base + i;
        return values;
    }
};

// A team list is a conversation: Start names the match, team and number of members, each
// UpdateTeamInfo fills one slot, and End closes it. Member updates outside an accepted Start are
// ignored.
TEST_F(EventMatchDataTest, TeamListFillsOnlyTheMembersItAnnounced) {
    Match()->SetMatchID(21);
    // A list for another match changes nothing.
    Match()->UpdateTeamInfoStart(22, 1, 3);
    // A team id of -1 means that no list is open, which is why the update that follows has nowhere
    // to go.
    EXPECT_EQ(Match()->GetUpdatingTeamID(), -1);
    Match()->UpdateTeamInfo(0, 500, u"Stray", Values(1));
    // A slot nobody fills is still there to read; its user id of -1 marks it as empty.
    EXPECT_EQ(Match()->GetUserData(1, 0)->UserID, -1);

    Match()->UpdateTeamInfoStart(21, 1, 3);
    EXPECT_EQ(Match()->GetUpdatingTeamID(), 1);
    EXPECT_EQ(Match()->GetPartyMemberCount(1), 3);
    // Each slot gets its own range of values, so a value tells which call wrote it: slot 2 starts
    // at 20, and its Value10 is 20 + 9 = 29.
    for (INT slot = 0; slot < 4; ++slot) Match()->UpdateTeamInfo(slot, 600 + slot, u"Runner", Values(10 * slot));
    EXPECT_EQ(Match()->GetUserData(1, 2)->UserID, 602);
    EXPECT_EQ(Match()->GetUserData(1, 2)->Value10, 29);
    EXPECT_EQ(Match()->GetUserData(1, 3)->UserID, -1);  // the fourth is one too many
    Match()->UpdateTeamInfoEnd();
    Match()->UpdateTeamInfo(3, 700, u"Late", Values(1));
    EXPECT_EQ(Match()->GetUserData(1, 3)->UserID, -1);

    // A single update replaces the name and the first eight values.
    INT team = 0, slot = 0;
    const INT eight[KtEventMatchData::UpdateValueCount] = {90, 91, 92, 93, 94, 95, 96, 97};
    // The user is found by id, without an open list, and the last two arguments answer where: user
    // 601 sits in slot 1 of team 1.
    Match()->UpdateUserInfo(601, u"Renamed", eight, &team, &slot);
    EXPECT_EQ(team, 1);
    EXPECT_EQ(slot, 1);
    const FEventMatchUserData* member = Match()->GetUserData(1, 1);
    EXPECT_EQ(Utf8(member->Name), "Renamed");
    EXPECT_EQ(member->Value8, 97);
    // The ninth value is not part of a single update, so it keeps what the team list gave slot 1:
    // 10 + 8 = 18.
    EXPECT_EQ(member->Value9, 18);
    // For an unknown user both places are set to -1 and not left at the numbers of the call
    // before, so a caller can test them directly.
    Match()->UpdateUserInfo(999, u"Nobody", eight, &team, &slot);
    EXPECT_EQ(team, -1);
    EXPECT_EQ(slot, -1);
}

// There are two teams, 0 and 1. Any other number reads as an empty name, a score of 0, a count of
// 0 or a null user, and writes nothing.
TEST_F(EventMatchDataTest, InvalidNumbersReadAsEmpty) {
    EXPECT_EQ(Utf8(Match()->GetTeamName(2)), "");
    EXPECT_EQ(Match()->GetScore(-1), 0);
    // The bad team comes before the good one, so the score read back is the one set for team 0.
    Match()->SetScore(2, 40);
    Match()->SetScore(0, 7);
    EXPECT_EQ(Match()->GetScore(0), 7);
    EXPECT_EQ(Match()->GetUserData(0, 9), nullptr);
    EXPECT_EQ(Match()->GetUserData(-1, 0), nullptr);
    EXPECT_EQ(Match()->GetPartyMemberCount(3), 0);
}

// Of the four numbers in each update only the second goes to BuffList1 and the fourth to
// BuffList2, at the same index: the second call, 5, 6, 7, 8, leaves 6 and 8 at index 1.
TEST_F(EventMatchDataTest, BuffListKeepsTheSecondAndFourthValuesOfItsMember) {
    Match()->SetMatchID(21);
    Match()->UpdateTeamInfoStart(21, 0, 1);
    // The announced count limits how many members are taken, not which slots they use: with a
    // count of 1, slot 4 is still filled.
    Match()->UpdateTeamInfo(4, 610, u"Runner", Values(0));
    Match()->UpdateBuffInfoStart(21, 610, 2);
    EXPECT_EQ(Match()->GetUpdatingBuffTeamID(), 0);
    // Despite its name this answers the slot of the user, 4, and not the id 610 that was passed
    // in.
    EXPECT_EQ(Match()->GetUpdatingBuffUserID(), 4);
    Match()->UpdateBuffInfo(1, 2, 3, 4);
    Match()->UpdateBuffInfo(5, 6, 7, 8);
    // The Start call announced two buffs, so a third is dropped while the list is still open.
    Match()->UpdateBuffInfo(9, 10, 11, 12);  // beyond the count
    const FEventMatchUserData* member = Match()->GetUserData(0, 4);
    ASSERT_EQ(member->BuffList1.Num(), 2);
    EXPECT_EQ(member->BuffList1(1), 6);
    EXPECT_EQ(member->BuffList2(0), 4);
    EXPECT_EQ(member->BuffList2(1), 8);
    Match()->UpdateBuffInfoEnd();
    // Closing the list clears the marker but keeps the buffs already stored.
    EXPECT_EQ(Match()->GetUpdatingBuffTeamID(), -1);

    // A buff list for a user no slot holds sets both markers to -1 and is ignored.
    Match()->UpdateBuffInfoStart(21, 4444, 3);
    EXPECT_EQ(Match()->GetUpdatingBuffTeamID(), -1);
    // The marker still needs this reset: End was checked only for the team.
    EXPECT_EQ(Match()->GetUpdatingBuffUserID(), -1);
    Match()->UpdateBuffInfo(1, 2, 3, 4);
    // A Start that finds no user must not clear anyone's buffs, so the two from the first list are
    // still held.
    EXPECT_EQ(member->BuffList1.Num(), 2);
}

}  // namespace
