// The data classes of skills, NPCs, quests, hunting zones, raid monsters, game tips and static
// objects, answering from game tables loaded from the JSON texts below, through the real frame.
#include "DataNativesWorld.h"

#include "KQuestDataManager.h"
#include "ScriptStructs.h"

#include <vector>

namespace {

// Rows are keyed by id and level, so skill 10 appears twice. Its second row carries an enchant
// name and level but has IsEnchant 0, and the cases below expect "" and 0 there instead of
// "Hidden" and 102: the flag decides, not the presence of the fields. Skill 11 leaves out most
// fields.
const char* const GSkillTable = R"([
  {"SkillID": 10, "Level": 1, "Name": "Stone Skin", "IconName": "TestIcon.stone", "Description": "Hardens.",
   "OperateType": 2, "HpConsume": 5, "MpConsume": 12, "CastRange": 400, "IsEnchant": 1, "EnchantName": "Granite",
   "EnchantSkillLevel": 101},
  {"SkillID": 10, "Level": 2, "Name": "Stone Skin", "OperateType": 0, "SecondKind": 3, "IsEnchant": 0,
   "EnchantName": "Hidden", "EnchantSkillLevel": 102},
  {"SkillID": 11, "Level": 1, "Name": "Quick Step", "OperateType": 0}
])";
// The words that GetOperateType is expected to answer come from here and not from the skill rows.
// OperateType 2 must give "Passive" and 0 must give "Active", but 0 together with SecondKind 3
// must give "Aura".
const char* const GSystemStringTable =
    R"([{"ID": 311, "Text": "Active"}, {"ID": 312, "Text": "Passive"}, {"ID": 313, "Text": "Toggle"}, {"ID": 1500, "Text": "Aura"}])";
// The second row has no Properties, which makes an NPC that exists with an empty list, a different
// case from an NPC that does not exist.
const char* const GNpcTable = R"([
  {"NpcID": 7001, "Name": "Brackenwarden", "Properties": [4, 1, 9]},
  {"NpcID": 7002, "Name": "Mirefang"}
])";
// Each quest covers one shape. 301 has two steps, the second with most fields left out; 302 has a
// first step marked not valid; 303 has a second step but no first.
const char* const GQuestTable = R"([
  {"QuestID": 301, "Level": 1, "Valid": 1, "Name": "The Lost Lantern", "JournalName": "Lantern", "MinLevel": 5,
   "MaxLevel": 20, "QuestType": 2, "TargetName": "Old Mill", "TargetLoc": [100.5, -20, 8], "MinimapOnly": 1,
   "StartNpcID": 7001, "StartNpcLoc": [1, 2, 3], "Requirement": "Level 5", "Intro": "A light went out.",
   "Description": "Find the lantern.", "ClearedQuest": 300, "Zone": 4, "ShowJournal": 1, "ShowItemNum": 0,
   "ItemIDs": [57, 1060], "ItemCounts": [3, 1]},
  {"QuestID": 301, "Level": 2, "Valid": 1, "Name": "The Lost Lantern", "Description": "Bring it back."},
  {"QuestID": 302, "Level": 1, "Valid": 0, "Name": "Silent Bells"},
  {"QuestID": 303, "Level": 2, "Name": "Second Step Only"}
])";
// The row with ID 0 can be looked up like the other one, yet must be reported as not valid.
const char* const GHuntingZoneTable = R"([
  {"ID": 21, "Type": 1, "MinLevel": 10, "MaxLevel": 25, "Location": [5, 6, 7], "Description": "Bogs.",
   "Name": "Murkmire", "Zone": 3},
  {"ID": 0, "Type": 2, "Name": "Nowhere"}
])";
// The same pairing as the zones: one full row, and one with ID 0 that still answers with its
// monster.
const char* const GRaidTable = R"([
  {"ID": 31, "MonsterID": 9001, "MonsterLevel": 40, "MonsterZone": 6, "Location": [9, 8, 7], "Description": "A bog king."},
  {"ID": 0, "MonsterID": 9002, "Description": "Unnamed."}
])";
// The rows have no id and are reached by position, so their order matters: "Rest to mend." has to
// stay at index 0.
const char* const GGameTipTable = R"([
  {"Value1": 1, "Value2": 5, "Value3": 60, "Flag": 1, "Text": "Rest to mend."},
  {"Value1": 2, "Text": "Sell to the merchant."}
])";
const char* const GStaticObjectTable = R"([{"ID": 40, "Text": "Gate of Dawn"}])";

// Gives each test freshly loaded tables and no quest manager left over from the test before. Tests
// read the tables only through the natives, so changing a row above means changing the expected
// answers below.
class DataWorldNativesTest : public DataNativesTest {
protected:
    void SetUp() override {
        DataNativesTest::SetUp();
        // Dropped before the tables are loaded, so that a test cannot meet an instance that was
        // made while an earlier quest table was in place.
        TSingleton<KQuestDataManager>::DestroyInstance();
        // A table that fails to load is reported, but does not stop the loop or the test. When
        // many cases fail at once, look first for a load error here.
        LoadTables({{u"Skill", GSkillTable},
                    {u"SystemString", GSystemStringTable},
                    {u"Npc", GNpcTable},
                    {u"Quest", GQuestTable},
                    {u"HuntingZone", GHuntingZoneTable},
                    {u"Raid", GRaidTable},
                    {u"GameTip", GGameTipTable},
                    {u"StaticObject", GStaticObjectTable}});
    }
    void TearDown() override {
        // Goes before the base teardown, the reverse of SetUp, so the quest manager is gone before
        // the world is taken down.
        TSingleton<KQuestDataManager>::DestroyInstance();
        DataNativesTest::TearDown();
    }
    // The answers of GetFirstID and then GetNextID until it has answered -1 twice.
    std::vector<std::string> Walk(UObject* object) {
        // GetFirstID restarts the iteration, so a walk does not depend on where an earlier one
        // stopped.
        std::vector<std::string> ids = {Answer(object, u"GetFirstID", {}, ST_Int)};
        // The size check comes first because the last two elements are read: with one id in the
        // list, size() - 2 would wrap around. Asking once more after the first -1 proves that the
        // end is stable and does not start over. A table with ids 10, 10, 11 gives 10, 10, 11, -1,
        // -1; an empty one would give -1, -1.
        while (ids.size() < 2 || ids[ids.size() - 1] != "-1" || ids[ids.size() - 2] != "-1")
            ids.push_back(Answer(object, u"GetNextID", {}, ST_Int));
        return ids;
    }
};

TEST_F(DataWorldNativesTest, SkillNativesAnswerByIdAndLevel) {
    UObject* skill = MakeData<UUIDATA_SKILL>();
    // Each row holds the native, its arguments, the result type and the expected answer as text.
    // Misses come in two forms: skill 12 is not in the table at all, while (10, 3) has a known id
    // without that level. Both must give an empty string or 0.
    const FNativeCase cases[] = {
        {u"GetDataCount", {}, ST_Int, "3"},
        {u"GetName", {I(10), I(1)}, ST_String, "Stone Skin"},
        {u"GetName", {I(10), I(3)}, ST_String, ""},
        {u"GetIconName", {I(10), I(1)}, ST_String, "TestIcon.stone"},
        {u"GetIconName", {I(12), I(1)}, ST_String, ""},
        {u"GetDescription", {I(10), I(1)}, ST_String, "Hardens."},
        {u"GetDescription", {I(12), I(1)}, ST_String, ""},
        {u"GetOperateType", {I(10), I(1)}, ST_String, "Passive"},
        {u"GetOperateType", {I(10), I(2)}, ST_String, "Aura"},
        {u"GetOperateType", {I(11), I(1)}, ST_String, "Active"},
        {u"GetOperateType", {I(12), I(1)}, ST_String, ""},
        {u"GetHpConsume", {I(10), I(1)}, ST_Int, "5"},
        {u"GetHpConsume", {I(12), I(1)}, ST_Int, "0"},
        {u"GetMpConsume", {I(10), I(1)}, ST_Int, "12"},
        {u"GetMpConsume", {I(12), I(1)}, ST_Int, "0"},
        {u"GetCastRange", {I(10), I(1)}, ST_Int, "400"},
        {u"GetCastRange", {I(12), I(1)}, ST_Int, "0"},
        {u"GetEnchantName", {I(10), I(1)}, ST_String, "Granite"},
        {u"GetEnchantName", {I(10), I(2)}, ST_String, ""},
        {u"GetEnchantName", {I(12), I(1)}, ST_String, ""},
        {u"GetEnchantSkillLevel", {I(10), I(1)}, ST_Int, "101"},
        {u"GetEnchantSkillLevel", {I(10), I(2)}, ST_Int, "0"},
        {u"GetEnchantSkillLevel", {I(12), I(1)}, ST_Int, "0"},
    };
    RunCases(skill, cases);
    // Must run before Walk, because it checks the answer of GetNextID while no GetFirstID has
    // started an iteration on this object.
    EXPECT_EQ(Answer(skill, u"GetNextID", {}, ST_Int), "-1");
    // The skill walk goes row by row, so 10 comes twice, once for each level. The quest walk
    // differs: it gives each id once.
    EXPECT_EQ(Walk(skill), (std::vector<std::string>{"10", "10", "11", "-1", "-1"}));
}

TEST_F(DataWorldNativesTest, NpcNativesAnswerByIdAndListTheirProperties) {
    UObject* npc = MakeData<UUIDATA_NPC>();
    // 7002 has only a name and is still valid; 7003 is not in the table.
    const FNativeCase cases[] = {
        {u"GetNPCName", {I(7001)}, ST_String, "Brackenwarden"},
        {u"GetNPCName", {I(7003)}, ST_String, ""},
        {u"IsValidData", {I(7002)}, ST_Bool, "true"},
        {u"IsValidData", {I(7003)}, ST_Bool, "false"},
    };
    RunCases(npc, cases);
    EXPECT_EQ(Answer(npc, u"GetNextID", {}, ST_Int), "-1");
    EXPECT_EQ(Walk(npc), (std::vector<std::string>{"7001", "7002", "-1", "-1"}));
    // Calls GetNpcProperty and hands back both answers: the bool as the returned text and the list
    // through out.
    auto properties = [&](INT id, std::vector<INT>& out) {
        TArray<INT> list;
        // A marker that no row contains. It tells a list that the native emptied from one it never
        // touched.
        list.AddItem(-5);
        FScriptCall call;
        call.Value(I(id)).OutRef(list);
        FScriptResult result(ST_Bool);
        Invoke(npc, u"GetNpcProperty", call, &result);
        // Replaces whatever out held, so the same vector can serve for all three calls without
        // carrying over values.
        out.assign(list.begin(), list.end());
        return Shown(result);
    };
    std::vector<INT> got;
    EXPECT_EQ(properties(7001, got), "true");
    EXPECT_EQ(got, (std::vector<INT>{4, 1, 9}));
    EXPECT_EQ(properties(7002, got), "true");
    // The marker is gone although nothing was added: for a known NPC the native clears the list
    // before filling it, and success does not require any property.
    EXPECT_EQ(got, std::vector<INT>{});
    EXPECT_EQ(properties(7003, got), "false");
    // An unknown NPC answers false and leaves the caller's list as it came, marker included.
    EXPECT_EQ(got, std::vector<INT>{-5});
}

TEST_F(DataWorldNativesTest, QuestNativesAnswerTheStepOfAnIdAndLevel) {
    UObject* quest = MakeData<UUIDATA_QUEST>();
    // GetQuestName and IsValidData take only an id and go by the first step: 303, which has only
    // step 2, gives no name and is not valid, while 302 keeps its name though its Valid is 0. The
    // other natives take id and level. For a missing step the description is "" and the bools are
    // false, but the other values are "none". GetQuestItem gives the number of items as Max and
    // then numbered pairs, so step 1 of 301 gives Max=2 with 57 x 3 and 1060 x 1, and step 2,
    // without items, gives Max=0.
    const FNativeCase cases[] = {
        {u"GetQuestName", {I(301)}, ST_String, "The Lost Lantern"},
        {u"GetQuestName", {I(302)}, ST_String, "Silent Bells"},
        {u"GetQuestName", {I(303)}, ST_String, ""},
        {u"IsValidData", {I(301)}, ST_Bool, "true"},
        {u"IsValidData", {I(302)}, ST_Bool, "false"},
        {u"IsValidData", {I(303)}, ST_Bool, "false"},
        {u"GetQuestJournalName", {I(301), I(1)}, ST_String, "Lantern"},
        {u"GetQuestJournalName", {I(301), I(3)}, ST_String, "none"},
        {u"GetQuestDescription", {I(301), I(2)}, ST_String, "Bring it back."},
        {u"GetQuestDescription", {I(301), I(3)}, ST_String, ""},
        {u"IsShowableJournalQuest", {I(301), I(1)}, ST_Bool, "true"},
        {u"IsShowableJournalQuest", {I(301), I(2)}, ST_Bool, "false"},
        {u"IsShowableItemNumQuest", {I(301), I(1)}, ST_Bool, "false"},
        {u"IsMinimapOnly", {I(301), I(1)}, ST_Bool, "true"},
        {u"IsMinimapOnly", {I(301), I(3)}, ST_Bool, "false"},
        {u"GetQuestType", {I(301), I(1)}, ST_Int, "2"},
        {u"GetQuestType", {I(301), I(3)}, ST_Int, "none"},
        {u"GetMinLevel", {I(301), I(1)}, ST_Int, "5"},
        {u"GetMinLevel", {I(304), I(1)}, ST_Int, "none"},
        {u"GetMaxLevel", {I(301), I(1)}, ST_Int, "20"},
        {u"GetClearedQuest", {I(301), I(1)}, ST_Int, "300"},
        {u"GetQuestZone", {I(301), I(1)}, ST_Int, "4"},
        {u"GetQuestZone", {I(301), I(3)}, ST_Int, "none"},
        {u"GetStartNPCID", {I(301), I(1)}, ST_Int, "7001"},
        {u"GetStartNPCLoc", {I(301), I(1)}, ST_Vector, "1,2,3"},
        {u"GetStartNPCLoc", {I(301), I(3)}, ST_Vector, "none"},
        {u"GetTargetName", {I(301), I(1)}, ST_String, "Old Mill"},
        {u"GetTargetName", {I(301), I(3)}, ST_String, "none"},
        {u"GetTargetLoc", {I(301), I(1)}, ST_Vector, "100.5,-20,8"},
        {u"GetIntro", {I(301), I(1)}, ST_String, "A light went out."},
        {u"GetRequirement", {I(301), I(1)}, ST_String, "Level 5"},
        {u"GetRequirement", {I(301), I(3)}, ST_String, "none"},
        {u"GetQuestItem", {I(301), I(1)}, ST_String, "Max=2 ItemID_0=57 ItemNum_0=3 ItemID_1=1060 ItemNum_1=1"},
        {u"GetQuestItem", {I(301), I(2)}, ST_String, "Max=0"},
        {u"GetQuestItem", {I(301), I(3)}, ST_String, "none"},
    };
    RunCases(quest, cases);
}

// Each quest id comes once, however many steps it has; -1 before the start and after the end.
TEST_F(DataWorldNativesTest, TheQuestIdsComeOnceEachInTableOrder) {
    UObject* quest = MakeData<UUIDATA_QUEST>();
    EXPECT_EQ(Answer(quest, u"GetNextID", {}, ST_Int), "-1");
    // 301 has two rows but comes once. 302 and 303 are listed too, although IsValidData refuses
    // both, so a caller that wants valid quests has to check each id itself.
    EXPECT_EQ(Walk(quest), (std::vector<std::string>{"301", "302", "303", "-1", "-1"}));
}

TEST_F(DataWorldNativesTest, ZonesAndRaidsWithoutAnIdAreNotValidYetAnswer) {
    UObject* zone = MakeData<UUIDATA_HUNTINGZONE>();
    // Three ids, three outcomes: 21 is valid and answers, 0 is not valid but its row still answers
    // ("Nowhere", type 2), and 22 has no row, so its getters give "none". Validity therefore needs
    // a nonzero id as well as a row.
    const FNativeCase zones[] = {
        {u"IsValidData", {I(21)}, ST_Bool, "true"},
        {u"IsValidData", {I(0)}, ST_Bool, "false"},
        {u"IsValidData", {I(22)}, ST_Bool, "false"},
        {u"GetHuntingZoneName", {I(21)}, ST_String, "Murkmire"},
        {u"GetHuntingZoneName", {I(0)}, ST_String, "Nowhere"},
        {u"GetHuntingZoneName", {I(22)}, ST_String, "none"},
        {u"GetHuntingDescription", {I(21)}, ST_String, "Bogs."},
        {u"GetHuntingDescription", {I(22)}, ST_String, "none"},
        {u"GetHuntingZoneType", {I(0)}, ST_Int, "2"},
        {u"GetHuntingZoneType", {I(22)}, ST_Int, "none"},
        {u"GetMinLevel", {I(21)}, ST_Int, "10"},
        {u"GetMaxLevel", {I(21)}, ST_Int, "25"},
        {u"GetMaxLevel", {I(22)}, ST_Int, "none"},
        {u"GetHuntingZone", {I(21)}, ST_Int, "3"},
        {u"GetHuntingZoneLoc", {I(21)}, ST_Vector, "5,6,7"},
        {u"GetHuntingZoneLoc", {I(22)}, ST_Vector, "none"},
    };
    RunCases(zone, zones);
    UObject* raid = MakeData<UUIDATA_RAID>();
    // Raids keep the same rule as zones: 0 is not valid but still gives monster 9002, and 32,
    // without a row, gives "none".
    const FNativeCase raids[] = {
        {u"IsValidData", {I(31)}, ST_Bool, "true"},
        {u"IsValidData", {I(0)}, ST_Bool, "false"},
        {u"IsValidData", {I(32)}, ST_Bool, "false"},
        {u"GetRaidMonsterID", {I(31)}, ST_Int, "9001"},
        {u"GetRaidMonsterID", {I(0)}, ST_Int, "9002"},
        {u"GetRaidMonsterID", {I(32)}, ST_Int, "none"},
        {u"GetRaidMonsterLevel", {I(31)}, ST_Int, "40"},
        {u"GetRaidMonsterZone", {I(31)}, ST_Int, "6"},
        {u"GetRaidMonsterZone", {I(32)}, ST_Int, "none"},
        {u"GetRaidLoc", {I(31)}, ST_Vector, "9,8,7"},
        {u"GetRaidDescription", {I(31)}, ST_String, "A bog king."},
        {u"GetRaidDescription", {I(32)}, ST_String, "none"},
    };
    RunCases(raid, raids);
}

TEST_F(DataWorldNativesTest, GameTipsAreCopiedInOrderByIndex) {
    UObject* tips = MakeData<UUIDATA_GAMETIP>();
    EXPECT_EQ(Answer(tips, u"GetDataCount", {}, ST_Int), "2");
    // Passes the whole struct by reference, so a test can see both what a hit writes and what a
    // miss leaves alone.
    auto tip = [&](INT index, FGameTipData& out) {
        FScriptCall call;
        call.Value(I(index)).OutRef(out);
        FScriptResult result(ST_Bool);
        Invoke(tips, u"GetDataByIndex", call, &result);
        return Shown(result);
    };
    FGameTipData first;
    EXPECT_EQ(tip(0, first), "true");
    // Flag arrives in Value4 and Text in Value5. Value4 is cast so that all four numbers can be
    // compared as one INT list, which prints every value when it fails.
    EXPECT_EQ((std::vector<INT>{first.Value1, first.Value2, first.Value3, (INT)first.Value4}), (std::vector<INT>{1, 5, 60, 1}));
    EXPECT_EQ(first.Value5, u"Rest to mend.");
    // 2 equals the row count and is the first index past the end; -1 is the one before the start.
    // Both must be refused.
    for (INT index : {2, -1}) {
        FGameTipData kept;
        // Values set beforehand, so a refused call that cleared or partly filled the struct would
        // show.
        kept.Value1 = 9;
        kept.Value5 = u"kept";
        EXPECT_EQ(tip(index, kept), "false");
        EXPECT_EQ(kept.Value1, 9);
        EXPECT_EQ(kept.Value5, u"kept");
    }
}

TEST_F(DataWorldNativesTest, ServerObjectsAnswerThroughTheConsole) {
    UObject* objects = MakeData<UUIDATA_STATICOBJECT>();
    // Both records are registered by address further down, so they have to stay alive until
    // RunCases has finished.
    FServerObjectRecord gate, wall;
    gate.ID = 500;
    gate.Type = 0;
    // The link to the name table: the object's own id is 500, but its name is stored under 40.
    gate.NameID = 40;
    gate.HP = 800;
    gate.MaxHP = 1000;
    gate.ShowHP = 1;
    wall.ID = 501;
    wall.Type = 2;
    // Nonzero and yet expected to answer false, so GetStaticObjectShowHP is not a plain nonzero
    // test.
    wall.ShowHP = 2;
    Net().ServerObjects.Set(500, &gate);
    Net().ServerObjects.Set(501, &wall);
    // The type answered is the record's Type plus one, which keeps 0 free for an unknown object: 0
    // gives 1, 2 gives 3, and the unregistered 502 gives 0. GetStaticObjectName takes the name id
    // (40) and not the object id (500), and needs no registered object.
    const FNativeCase cases[] = {
        {u"GetServerObjectType", {I(500)}, ST_Int, "1"},
        {u"GetServerObjectType", {I(501)}, ST_Int, "3"},
        {u"GetServerObjectType", {I(502)}, ST_Int, "0"},
        {u"GetServerObjectNameID", {I(500)}, ST_Int, "40"},
        {u"GetServerObjectNameID", {I(502)}, ST_Int, "0"},
        {u"GetServerObjectHP", {I(500)}, ST_Int, "800"},
        {u"GetServerObjectHP", {I(502)}, ST_Int, "0"},
        {u"GetServerObjectMaxHP", {I(500)}, ST_Int, "1000"},
        {u"GetServerObjectMaxHP", {I(502)}, ST_Int, "0"},
        {u"GetStaticObjectShowHP", {I(500)}, ST_Bool, "true"},
        {u"GetStaticObjectShowHP", {I(501)}, ST_Bool, "false"},
        {u"GetStaticObjectShowHP", {I(502)}, ST_Bool, "false"},
        {u"GetStaticObjectName", {I(40)}, ST_String, "Gate of Dawn"},
        {u"GetStaticObjectName", {I(41)}, ST_String, ""},
    };
    RunCases(objects, cases);
}

} // namespace
