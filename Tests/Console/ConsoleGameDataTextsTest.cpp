// The console's game-data texts: words and shown values for the ids and values the server sends,
// with the neutral answers outside each table.
#include "ConsoleWorld.h"

#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KMagicSkillDataManager.h"
#include "KQuestDataManager.h"
#include "NetworkInterface.h"
#include "RecordingNetwork.h"

#include <climits>

namespace {

// Checks the look-ups with which KConsoleWnd turns ids and values into words, icons and shown
// numbers. The fixture fills the global game data with system strings that spell their own number,
// so an expected "S43" tells which string was chosen; items, castles, quests and skills are added
// by the tests that need them. The skill and quest managers are singletons, so they are destroyed
// around a test along with the tables. Most answers outside a table are null, empty or an
// untouched output string, and the tests keep these three apart.
class ConsoleGameDataTextsTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // Destroyed so that no instance made by another test answers from the tables that were
        // loaded then.
        KMagicSkillDataManager::DestroyInstance();
        KQuestDataManager::DestroyInstance();
        GQxGameData->Empty();
        // Every system string n reads "S<n>".
        for (INT n = 0; n < 1600; ++n) FGameDataBuilder(*GQxGameData).SystemString(n, *FString::Printf(u"S%d", n));
    }
    void TearDown() override {
        KMagicSkillDataManager::DestroyInstance();
        KQuestDataManager::DestroyInstance();
        GQxGameData->Empty();
        ConsoleTest::TearDown();
    }
    // Null becomes the visible word "(null)", which keeps a missing text apart from an empty one:
    // manor 0 gives "" while zone 8 gives null.
    static std::string Utf8(const TCHAR* text) { return text ? FString(text).ToUtf8() : std::string("(null)"); }
    static std::string Utf8(const FString& text) { return text.ToUtf8(); }
};

TEST_F(ConsoleGameDataTextsTest, TextsByNumber) {
    // The numbers are not one run. Class types 0 to 87 end at 247 + 87 = 334, but 88 gives 1159,
    // which is 1071 + 88; with that offset INT_MAX - 1070 would pass the largest INT, and the
    // answer must be null. Zone 8 is a gap between 7 and 9, and from zone 13 to 14 the number
    // jumps from 1060 to 1247. Attack speeds 259 and 260 stand on the two sides of a band limit.
    struct Case {
        const char* What;
        // Kept as a callable so that the look-up runs inside the loop, under the trace that names
        // its row.
        std::function<const TCHAR*()> Call;
        const char* Text;
    } cases[] = {
        {"weapon 1", [] { return KConsoleWnd::GetWeaponTypeString(1); }, "S43"},
        {"weapon 8", [] { return KConsoleWnd::GetWeaponTypeString(8); }, "S504"},
        {"weapon 0", [] { return KConsoleWnd::GetWeaponTypeString(0); }, "(null)"},
        {"weapon 9", [] { return KConsoleWnd::GetWeaponTypeString(9); }, "(null)"},
        {"speed 259", [] { return KConsoleWnd::GetAttackSpeedString(259); }, "S310"},
        {"speed 260", [] { return KConsoleWnd::GetAttackSpeedString(260); }, "S309"},
        {"speed 309", [] { return KConsoleWnd::GetAttackSpeedString(309); }, "S308"},
        {"speed 352", [] { return KConsoleWnd::GetAttackSpeedString(352); }, "S307"},
        {"speed 406", [] { return KConsoleWnd::GetAttackSpeedString(406); }, "S306"},
        {"class type 0", [] { return KConsoleWnd::GetClassType(0); }, "S247"},
        {"class type 87", [] { return KConsoleWnd::GetClassType(87); }, "S334"},
        {"class type 88", [] { return KConsoleWnd::GetClassType(88); }, "S1159"},
        {"class type -1", [] { return KConsoleWnd::GetClassType(-1); }, "(null)"},
        {"class type past the string numbers", [] { return KConsoleWnd::GetClassType(INT_MAX - 1070); }, "(null)"},
        {"manor 1", [] { return KConsoleWnd::GetManorName(1); }, "S1049"},
        {"manor 9", [] { return KConsoleWnd::GetManorName(9); }, "S1056"},
        {"manor 0", [] { return KConsoleWnd::GetManorName(0); }, ""},
        {"manor 10", [] { return KConsoleWnd::GetManorName(10); }, ""},
        {"zone 1", [] { return KConsoleWnd::GetZoneNameWithZoneID(1); }, "S1048"},
        {"zone 7", [] { return KConsoleWnd::GetZoneNameWithZoneID(7); }, "S1054"},
        {"zone 8", [] { return KConsoleWnd::GetZoneNameWithZoneID(8); }, "(null)"},
        {"zone 9", [] { return KConsoleWnd::GetZoneNameWithZoneID(9); }, "S1056"},
        {"zone 13", [] { return KConsoleWnd::GetZoneNameWithZoneID(13); }, "S1060"},
        {"zone 14", [] { return KConsoleWnd::GetZoneNameWithZoneID(14); }, "S1247"},
        {"zone 15", [] { return KConsoleWnd::GetZoneNameWithZoneID(15); }, "S1248"},
        {"zone 100", [] { return KConsoleWnd::GetZoneNameWithZoneID(100); }, "S1443"},
        {"looting 0", [] { return KConsoleWnd::GetLootingMethodName(0); }, "S487"},
        {"looting 4", [] { return KConsoleWnd::GetLootingMethodName(4); }, "S800"},
        {"looting 5", [] { return KConsoleWnd::GetLootingMethodName(5); }, "(null)"},
        {"class str 9", [] { return KConsoleWnd::GetClassStr(9); }, "S875"},
        {"class str 0", [] { return KConsoleWnd::GetClassStr(0); }, "S175"},
        {"class str 10", [] { return KConsoleWnd::GetClassStr(10); }, "S176"},
        {"class str 96", [] { return KConsoleWnd::GetClassStr(96); }, "S880"},
        {"class str 200", [] { return KConsoleWnd::GetClassStr(200); }, "S874"},
        {"class icon 2", [] { return KConsoleWnd::GetClassIconName(2); }, "QxUI_Tz3.PartyWnd.party_styleicon1"},
        {"class icon 14", [] { return KConsoleWnd::GetClassIconName(14); }, "QxUI_Tz3.PartyWnd.party_styleicon7"},
        {"class icon 0", [] { return KConsoleWnd::GetClassIconName(0); }, "QxUI_Tz3.PartyWnd.party_styleicon1_1"},
        {"class icon 10", [] { return KConsoleWnd::GetClassIconName(10); }, "QxUI_Tz3.PartyWnd.party_styleicon1_2"},
        {"class icon 88", [] { return KConsoleWnd::GetClassIconName(88); }, "QxUI_Tz3.PartyWnd.party_styleicon1_3"},
        {"class icon 104", [] { return KConsoleWnd::GetClassIconName(104); }, "QxUI_Tz3.PartyWnd.party_styleicon7_3"},
        {"grade 0", [] { return KConsoleWnd::GetItemGradeString(0); }, "(null)"},
        {"grade 1", [] { return KConsoleWnd::GetItemGradeString(1); }, "graded"},
        {"grade 5", [] { return KConsoleWnd::GetItemGradeString(5); }, "grades"},
        {"grade 6", [] { return KConsoleWnd::GetItemGradeString(6); }, "(null)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Utf8(c.Call()), c.Text);
    }
    EXPECT_EQ(Utf8(KConsoleWnd::GetUserRankString(0)), "S1385");
    EXPECT_EQ(Utf8(KConsoleWnd::GetUserRankString(2)), "S1388");
    // An unknown rank reads as empty text, not as null.
    EXPECT_EQ(Utf8(KConsoleWnd::GetUserRankString(9)), "");
}

TEST_F(ConsoleGameDataTextsTest, TextsFromTheItemCastleActionQuestAndNpcTables) {
    // Item 58 carries the text NAME_None, which must count as having no additional name. Castle 3
    // is entered twice, the first time with a trailing 0 that marks the entry as not defined, so
    // the look-ups have to pass over it and reach Briarwatch.
    FGameDataBuilder(*GQxGameData)
        .Item(57, u"Glimmerbit", u"icon.glimmer", u"Dawn")
        .Item(58, u"Ashen Blade", u"icon.ashen", u"NAME_None")
        .Castle(3, u"Thornhold", u"Second", u"Third", 0)
        .Castle(3, u"Briarwatch", u"Two", u"Three")
        .Quest(5, 1, u"Find the well.");
    // The key joins both quest numbers, so (5, 2) stays without a record. Only the journal flag is
    // raised, which shows that the item-number flag is read separately.
    GQxGameData->Quests.Find(FQxGameData::MakeKey(5, 1))->ShowJournal = 1;
    FQxActionData action;
    action.ActionID = 12;
    action.Name = u"Wave";
    action.IconName = u"icon.wave";
    GQxGameData->Actions.Set(12, action);
    FQxNpcData npc;
    npc.NpcID = 31;
    npc.ShowHP = 1;
    GQxGameData->Npcs.Set(31, npc);

    EXPECT_EQ(Utf8(KConsoleWnd::GetItemName(57)), "Glimmerbit");
    EXPECT_EQ(Utf8(KConsoleWnd::GetIconName(57)), "icon.glimmer");
    EXPECT_EQ(Utf8(KConsoleWnd::GetItemName(-1)), "(null)");
    EXPECT_EQ(Utf8(KConsoleWnd::GetIconName(99)), "(null)");
    EXPECT_EQ(Utf8(KConsoleWnd::GetItemAdditionalName(57)), "Dawn");
    EXPECT_EQ(Utf8(KConsoleWnd::GetItemAdditionalName(58)), "(null)");
    EXPECT_TRUE(KConsoleWnd::HasItemAdditionalName(57));
    EXPECT_FALSE(KConsoleWnd::HasItemAdditionalName(58));
    // The one string goes through three calls in a row: 57 joins both names with a dash, 58 writes
    // the name alone, and the unknown id 99 writes nothing, so the text of 58 is still there.
    FString full = u"kept";
    KConsoleWnd::MakeFullItemName(57, full);
    EXPECT_EQ(Utf8(full), "Glimmerbit-Dawn");
    KConsoleWnd::MakeFullItemName(58, full);
    EXPECT_EQ(Utf8(full), "Ashen Blade");
    KConsoleWnd::MakeFullItemName(99, full);
    EXPECT_EQ(Utf8(full), "Ashen Blade");

    // The first defined castle entry with the id.
    EXPECT_EQ(Utf8(KConsoleWnd::GetCastleName(3)), "Briarwatch");
    // The second and third texts must come from the same entry as the name, not from the skipped
    // one with "Second" and "Third".
    EXPECT_EQ(Utf8(KConsoleWnd::GetCastleText2(3)), "Two");
    EXPECT_EQ(Utf8(KConsoleWnd::GetCastleText3(3)), "Three");
    EXPECT_EQ(Utf8(KConsoleWnd::GetCastleName(4)), "(null)");

    EXPECT_EQ(Utf8(KConsoleWnd::GetActionName(12)), "Wave");
    EXPECT_EQ(Utf8(KConsoleWnd::GetActionIcon(12)), "icon.wave");
    EXPECT_EQ(Utf8(KConsoleWnd::GetActionName(13)), "(null)");

    EXPECT_EQ(Utf8(KConsoleWnd::GetQuestDescrition(5, 1)), "Find the well.");
    // A missing quest record gives an empty text here, unlike the item, castle and action
    // look-ups, which give null.
    EXPECT_EQ(Utf8(KConsoleWnd::GetQuestDescrition(5, 2)), "");
    EXPECT_TRUE(KConsoleWnd::IsShowableJournalQuest(5, 1));
    EXPECT_FALSE(KConsoleWnd::IsShowableItemNumQuest(5, 1));
    EXPECT_FALSE(KConsoleWnd::IsShowableJournalQuest(5, 2));

    EXPECT_TRUE(KConsoleWnd::IsHPShowableNPC(31));
    // An NPC without a record counts as one whose HP is not shown.
    EXPECT_FALSE(KConsoleWnd::IsHPShowableNPC(32));
}

TEST_F(ConsoleGameDataTextsTest, SlotWords) {
    // Kind chooses the group of words and Mask the word in it. Kind 1 wants an exact mask, so 0x3
    // matches nothing although 0x1 does. Kind 2 tests bits in order: 0x2A contains 0x8, the bit of
    // S238, but S237 is found first, and 0x108 gives S238 with the bit 0x100 ignored. ArmorType
    // adds a second word after a slash for the masks 0x400, 0x800 and 0x8000, and an unknown type
    // such as 4 leaves that place empty.
    struct Case {
        INT Kind, Mask, ArmorType;
        const char* Text;
    } cases[] = {
        {0, 0x80, 0, "S242"},        {0, 0x100, 0, "S242"},     {0, 0x4000, 0, "S243"},   {0, 0x1, 0, "kept"},
        {1, 0x1, 0, "S229"},         {1, 0x40, 0, "S230"},      {1, 0x100, 0, "S231"},    {1, 0x200, 0, "S232"},
        {1, 0x1000, 0, "S233"},      {1, 0x2000, 0, "S234"},    {1, 0x400, 1, "S235 / S245"},
        {1, 0x800, 2, "S236 / S246"}, {1, 0x8000, 3, "S542 / S244"}, {1, 0x400, 4, "S235 / "},
        {1, 0x40000, 0, "S1024"},    {1, 0x3, 0, "kept"},       {2, 0x4, 0, "S237"},      {2, 0x2A, 0, "S237"},
        {2, 0x8, 0, "S238"},         {2, 0x10, 0, "S239"},      {2, 0x100, 0, "kept"},    {2, 0x108, 0, "S238"},
        {3, 0x0, 0, "S240"},         {4, 0x7, 0, "S241"},       {5, 0x1, 0, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Starts with a known word because a kind or mask without a match must not write to the
        // output.
        FString out = u"kept";
        KConsoleWnd::GetSlotTypeString(c.Kind, c.Mask, out, c.ArmorType);
        EXPECT_EQ(Utf8(out), c.Text);
    }
}

TEST_F(ConsoleGameDataTextsTest, ClassStepsAndGradeWords) {
    // The rows sit at the edges of the id ranges: 58 and 87 have no step though 57 and 88 are step
    // 3, and 119 lies past the last class with one.
    struct Case {
        INT ClassID, Step;
    } cases[] = {{0, 1}, {53, 1}, {1, 2}, {56, 2}, {2, 3}, {57, 3}, {58, -1}, {87, -1}, {88, 3}, {118, 3}, {119, -1}, {-1, -1}};
    for (const Case& c : cases) EXPECT_EQ(KConsoleWnd::GetClassStep(c.ClassID), c.Step) << c.ClassID;
    EXPECT_EQ(Console->GetClassStep(), -1);  // no player yet

    // A match is eight characters long: any wrapping character, "grade" with a known letter, and
    // another wrapping character. Seven or nine characters fail, and so does the letter x.
    EXPECT_TRUE(KConsoleWnd::IsGradeString(u"_gradec_"));
    EXPECT_TRUE(KConsoleWnd::IsGradeString(u"[grades]"));
    EXPECT_FALSE(KConsoleWnd::IsGradeString(u"_gradec"));
    EXPECT_FALSE(KConsoleWnd::IsGradeString(u"_gradec__"));
    EXPECT_FALSE(KConsoleWnd::IsGradeString(u"__none__"));
    EXPECT_FALSE(KConsoleWnd::IsGradeString(u"_gradex_"));
}

TEST_F(ConsoleGameDataTextsTest, ShownDamageAndDefenceAndTheirGradesOutsideTheTables) {
    // The expected values can be worked out from the enchant numbers at the end of the table.
    // Weapon enchants above 3 count double, so 5 counts as 3 + 2 * 2 = 7, and the first row is 100
    // + 4 * 7 = 128, the second 100 + 3 * 7 = 121. Armour enchants above 3 count threefold, so 10
    // counts as 3 + 3 * 7 = 24 and 50 becomes 74. A grade outside the table, negative or huge,
    // returns the base value unchanged.
    struct Case {
        const char* What;
        INT Value, Expected;
    } cases[] = {
        {"physical 1 0x4000", KConsoleWnd::GetPhysicalDamage(1, 0x4000, 2, 5, 100), 128},
        {"physical 1 0x80", KConsoleWnd::GetPhysicalDamage(1, 0x80, 2, 5, 100), 121},
        {"physical 6 grade 5", KConsoleWnd::GetPhysicalDamage(6, 0, 5, 3, 10), 40},
        {"physical 8 grade 4", KConsoleWnd::GetPhysicalDamage(8, 0, 4, 4, 10), 35},
        {"physical 9", KConsoleWnd::GetPhysicalDamage(9, 0, 5, 10, 10), 10},
        {"physical grade 6", KConsoleWnd::GetPhysicalDamage(1, 0x4000, 6, 5, 100), 100},
        {"physical grade -1", KConsoleWnd::GetPhysicalDamage(1, 0x4000, -1, 5, 100), 100},
        {"physical grade huge", KConsoleWnd::GetPhysicalDamage(6, 0, 0x7FFFFFFF, 5, 100), 100},
        {"magical", KConsoleWnd::GetMagicalDamage(6, 0, 5, 5, 100), 128},
        {"magical grade 7", KConsoleWnd::GetMagicalDamage(6, 0, 7, 5, 100), 100},
        {"armour grade 0", KConsoleWnd::GetArmorDefense(0, 10, 50), 50},
        {"armour grade 3", KConsoleWnd::GetArmorDefense(3, 10, 50), 74},
        {"armour grade 6", KConsoleWnd::GetArmorDefense(6, 10, 50), 50},
        {"armour grade -2", KConsoleWnd::GetArmorDefense(-2, 10, 50), 50},
        {"weapon enchant 3", KConsoleWnd::GetWeaponEnchantedNum(3), 3},
        {"weapon enchant 4", KConsoleWnd::GetWeaponEnchantedNum(4), 5},
        {"armour enchant 3", KConsoleWnd::GetArmorEnchantedNum(3), 3},
        {"armour enchant 4", KConsoleWnd::GetArmorEnchantedNum(4), 6},
    };
    // The calls already ran while the table was built, so this loop just compares their results.
    for (const Case& c : cases) EXPECT_EQ(c.Value, c.Expected) << c.What;
}

TEST_F(ConsoleGameDataTextsTest, SkillTextsForwardToTheSkillLookUp) {
    FGameDataBuilder(*GQxGameData).Skill(1001, 2, u"Ember Lance", u"icon.ember");
    // Reset after the skill is added, so that the count covers just the look-ups made by the calls
    // below.
    GQxGameData->MSDataLookups = 0;
    EXPECT_EQ(Utf8(KConsoleWnd::GetMSName(1001, 2)), "Ember Lance");
    EXPECT_EQ(Utf8(KConsoleWnd::GetMSName(1001, 2)), "Ember Lance");
    EXPECT_EQ(Utf8(KConsoleWnd::GetMSIcon(1001, 2)), "icon.ember");
    // Three texts of the same skill and level cost one look-up, since the repeated calls reuse the
    // entry found first.
    EXPECT_EQ(GQxGameData->MSDataLookups, 1);
    EXPECT_EQ(Utf8(KConsoleWnd::GetMSName(1001, 3)), "(null)");
    // Another level of the same skill is a different entry: it needs a look-up of its own and,
    // having no record, gives a null name.
    EXPECT_EQ(GQxGameData->MSDataLookups, 2);
}

}  // namespace
