// The engine's game data tables: loading from the JSON files of the game folder, refusing bad
// files clearly, and the look-ups the interface relies on.
#include "GameDataBuilder.h"
#include "KWindowTestEnv.h"

#include <filesystem>

// Fills the game data tables from JSON files, from JSON text or through the builder, then checks
// what the look-ups answer. A load goes table by table: a bad table is refused as a whole with one
// logged message, while the others still arrive. Every test works on the one global GQxGameData,
// so the fixture empties it before and after each of them. Look-ups answer unknown keys with null,
// -1, 0 or an empty text depending on their return type, and callers have to check for that.
class GameDataTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        // The tables are global, so records left by an earlier test would otherwise be found by
        // this one.
        GQxGameData->Empty();
    }
    void TearDown() override {
        GQxGameData->Empty();
        KWindowTest::TearDown();
    }
    std::string Folder() const { return GameDir() + "/System/GameData"; }
    // Bound when the fixture is constructed, before SetUp runs. The global must exist by then, and
    // the object must not be replaced during a test.
    FQxGameData& Data = *GQxGameData;
};

TEST_F(GameDataTest, LoadsTheFilesOfTheGameFolderAndKeepsStorageOrder) {
    WriteGameFile("System/GameData/Item.json",
                  R"([{"ClassID": 30, "Name": "Short Sword", "IconName": "icon.sword", "Kind": 0, "PhysicalDamage": 8,
                       "IconNameEx": ["a", "b"]},
                      {"ClassID": 10, "Name": "Apple", "Description": "Red."},
                      {"ClassID": 20, "Name": "Potion", "Crystallizable": true}])");
    WriteGameFile("System/GameData/SystemMsg.json",
                  R"([{"ID": 80, "Text": "Too long.", "DisplayType": 4, "Color": 4289764217, "Sound": "beep"}])");
    // A flag may be written as 1, as here, or as true, as for the Potion above.
    WriteGameFile("System/GameData/Skill.json",
                  R"([{"SkillID": 3, "Level": 2, "Name": "Strike", "Value2": 1.5, "IsDebuff": 1}])");
    WriteGameFile("System/GameData/Quest.json",
                  R"([{"QuestID": 5, "Level": 1, "Name": "First", "TargetLoc": [1, 2.5, -3],
                       "ItemIDs": [57, 58], "ItemCounts": [1, 2]}])");
    WriteGameFile("System/GameData/Text.json", R"({"Eula": "Read this.", "NoDrop": "You cannot drop it now."})");
    WriteGameFile("System/GameData/BadWord.json", R"(["darn", "heck"])");
    ASSERT_TRUE(Data.LoadFromFolder(Folder()));

    INT order[3], n = 0;
    // Iteration must give 30, 10, 20 as in the file. Sorting by key would give 10, 20, 30 and
    // fail.
    for (const auto& pair : Data.Items) order[n++] = pair.Key;
    EXPECT_EQ(n, 3);
    EXPECT_EQ(order[0], 30);
    EXPECT_EQ(order[1], 10);
    EXPECT_EQ(order[2], 20);
    EXPECT_TRUE(FString(Data.GetItemName(30)).Equals(TEXT("Short Sword")));
    EXPECT_TRUE(FString(Data.GetItemDescription(10)).Equals(TEXT("Red.")));
    const GameDataItemRecord* sword = Data.GetItemRecord(30);
    ASSERT_NE(sword, nullptr);
    // Kind 0 in the file is a real value, the weapon kind, and not a sign that the field is unset.
    EXPECT_EQ(sword->Kind, GameDataItemRecord::KIND_Weapon);
    EXPECT_EQ(sword->PhysicalDamage, 8);
    EXPECT_TRUE(sword->IconNameEx[1].Equals(TEXT("b")));
    EXPECT_EQ(Data.GetItemRecord(20)->Crystallizable, 1u);

    const FQxSystemMsgData* msg = Data.GetSystemMsgData(80);
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->DisplayType, 4);
    // The file gives 4289764217, which is 0xFFB09B79. That is above the signed 32-bit maximum, so
    // colours have to be read as unsigned.
    EXPECT_EQ(msg->Color.DWColor(), 0xFFB09B79u);
    const FQxMagicSkillData* skill = Data.GetMSData(3, 2);
    ASSERT_NE(skill, nullptr);
    EXPECT_FLOAT_EQ(skill->Value2, 1.5f);
    // Skills are keyed by number and level together; a missing level does not fall back to another
    // one.
    EXPECT_EQ(Data.GetMSData(3, 1), nullptr);
    const FQxQuestData* quest = Data.GetQuestData(5, 1);
    ASSERT_NE(quest, nullptr);
    EXPECT_FLOAT_EQ(quest->TargetLoc.Y, 2.5f);
    // Ids and counts are matched by position, so item 58 has count 2.
    EXPECT_EQ(quest->ItemCounts(1), 2);
    EXPECT_TRUE(FString(Data.GetText(TEXT("NoDrop"))).Equals(TEXT("You cannot drop it now.")));
    ASSERT_EQ(Data.BadWords.Num(), 2);
    EXPECT_TRUE(Data.BadWords(1).Equals(TEXT("heck")));
}

// One refused input. Error is only searched for within the message, so a row may leave out the
// "entry 0:" part.
struct FBadTableCase {
    const char* Table;
    const char* Json;
    const TCHAR* Error;
};

TEST_F(GameDataTest, BadInputFailsClearlyAndKeepsTheTableAsItWas) {
    // Entries are counted from 0. Several rows put a valid record before the bad one, as in
    // [{"ClassID": 1}, 7], and that record must not reach the table either. 4294967296 is 2 to the
    // power of 32, the first value that no longer fits in 32 bits.
    const FBadTableCase cases[] = {
        {"Item", R"([{"ClassID": 1, "Name": "A")", TEXT("not valid JSON")},
        {"Item", R"({"ClassID": 1})", TEXT("must hold a list of records")},
        {"Item", R"([{"ClassID": 1}, 7])", TEXT("entry 1 must be an object")},
        {"Item", R"([{"Name": "nameless"}])", TEXT("entry 0: \"ClassID\" is missing")},
        {"Item", R"([{"ClassID": "1"}])", TEXT("entry 0: \"ClassID\" must be a 32-bit whole number")},
        {"Item", R"([{"ClassID": 1.5}])", TEXT("\"ClassID\" must be a 32-bit whole number")},
        {"Item", R"([{"ClassID": 4294967296}])", TEXT("\"ClassID\" must be a 32-bit whole number")},
        {"Item", R"([{"ClassID": 1, "Name": 5}])", TEXT("\"Name\" must be a text")},
        {"Item", R"([{"ClassID": 1}, {"ClassID": 1}])", TEXT("entry 1: its key is given twice")},
        {"Item", R"([{"ClassID": 1, "IconNameEx": ["a", "b", "c", "d", "e"]}])", TEXT("\"IconNameEx\" must be a list of at most 4 texts")},
        {"Item", R"([{"ClassID": 1, "Crystallizable": 2}])", TEXT("\"Crystallizable\" must be true or false")},
        {"SystemMsg", R"([{"ID": 3000, "Text": "x"}])", TEXT("\"ID\" must be 0 to 2999")},
        {"SystemMsg", R"([{"ID": 1, "Color": "red"}])", TEXT("\"Color\" must be a colour number")},
        {"Quest", R"([{"QuestID": 1, "Level": 1, "TargetLoc": [1, 2]}])", TEXT("\"TargetLoc\" must be a list of three numbers")},
        {"Quest", R"([{"QuestID": 1, "Level": 1, "ItemIDs": [1, 2], "ItemCounts": [1]}])", TEXT("quest items: every id needs one count")},
        {"Recipe", R"([{"ClassID": 1, "MaterialIDs": [5], "MaterialCounts": []}])", TEXT("materials: every id needs one count")},
        {"Skill", R"([{"SkillID": 1, "Level": 1, "Value2": "fast"}])", TEXT("\"Value2\" must be a number")},
        {"Npc", R"([{"NpcID": 1, "Properties": [1, "x"]}])", TEXT("\"Properties\" must be a list of 32-bit whole numbers")},
        {"Text", R"({"Eula": 3})", TEXT("\"Eula\" must be a text")},
        {"BadWord", R"(["ok", 3])", TEXT("a list of texts")},
        {"Spell", R"([])", TEXT("no game data table is called \"Spell\"")},
    };
    for (const FBadTableCase& c : cases) {
        // Names the row in every failure message, since all of them share the same checks.
        SCOPED_TRACE(std::string(c.Table) + " " + c.Json);
        GQxGameData->Empty();
        // Gives the tables one known record each, so the counts of 1 below show both that nothing
        // was lost and that nothing from the bad input was added.
        FGameDataBuilder(Data).Item(99, TEXT("Kept")).SystemMsg(7, TEXT("Kept")).Npc(4, TEXT("Kept"));
        Data.Texts.Set(TEXT("Eula"), TEXT("Kept"));
        Data.BadWords.AddItem(TEXT("kept"));
        Log->ExpectLine(TEXT("GameData: test.json: "));
        FString error;
        // The text is passed in directly; test.json is only the label used in messages, and no
        // such file is read.
        EXPECT_FALSE(Data.LoadTable(FString::FromUtf8(c.Table), c.Json, TEXT("test.json"), &error));
        EXPECT_NE(error.InStr(c.Error), INDEX_NONE) << error.ToUtf8();
        // The caller's error text and the logged line must agree, the log adding only the prefix,
        // and the line must appear exactly once.
        EXPECT_EQ(Log->Count(FString(TEXT("GameData: test.json: ")) + error), 1);
        EXPECT_NE(Data.GetItemName(99), nullptr);
        EXPECT_EQ(Data.Items.Num(), 1);
        EXPECT_NE(Data.GetSystemMsgData(7), nullptr);
        EXPECT_NE(Data.GetNpcName(4), nullptr);
        EXPECT_TRUE(FString(Data.GetText(TEXT("Eula"))).Equals(TEXT("Kept")));
        EXPECT_EQ(Data.BadWords.Num(), 1);
        // Without this the lines of earlier rows would stay in the log and could be counted again.
        Log->Clear();
    }
}

TEST_F(GameDataTest, OneBadFileFailsTheLoadButTheOtherTablesArrive) {
    WriteGameFile("System/GameData/Npc.json", R"([{"NpcID": 1000, "Name": "Guard"}])");
    WriteGameFile("System/GameData/Zone.json", R"([{"ZoneID": 3, "Name": "Field", "Min": [0, 0, 0], "Max": ["x", 1, 1]}])");
    Log->ExpectLine(TEXT("Zone.json: entry 0: \"Max\" must be a list of three numbers"));
    // False means that at least one table failed, not that nothing was loaded: the NPC table is
    // filled and only the zones stay empty.
    EXPECT_FALSE(Data.LoadFromFolder(Folder()));
    EXPECT_TRUE(FString(Data.GetNpcName(1000)).Equals(TEXT("Guard")));
    EXPECT_EQ(Data.Zones.Num(), 0);
}

TEST_F(GameDataTest, ZoneRecordsCarryTheirTownMap) {
    WriteGameFile("System/GameData/Zone.json",
                  R"([{"ZoneID": 3, "Name": "Field", "Min": [0, 0, 0], "Max": [1, 1, 1]},
                      {"ZoneID": 4, "Name": "Port", "Min": [0, 0, 0], "Max": [1, 1, 1], "MapButtonX": 700,
                       "MapButtonY": 500, "TownMapOriginX": -100, "TownMapOriginY": 200, "TownMapWidth": 800,
                       "TownMapHeight": 600, "TownMapScale": 0.25, "TownMapName": "port_map"}])");
    // Only Zone.json is written here and the load still has to succeed: a table need not have a
    // file.
    ASSERT_TRUE(Data.LoadFromFolder(Folder()));
    const FQxZoneData* field = Data.GetZoneData(3);
    ASSERT_NE(field, nullptr);
    // Map fields left out of a record keep their defaults, -1 for the button and an empty map
    // name, so a zone without a map can be told from one at position 0.
    EXPECT_EQ(field->MapButtonX, -1);
    EXPECT_EQ(field->TownMapName.Len(), 0);
    const FQxZoneData* port = Data.GetZoneData(4);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->MapButtonX, 700);
    EXPECT_EQ(port->MapButtonY, 500);
    EXPECT_EQ(port->TownMapOriginX, -100);
    EXPECT_EQ(port->TownMapOriginY, 200);
    EXPECT_EQ(port->TownMapWidth, 800);
    EXPECT_EQ(port->TownMapHeight, 600);
    EXPECT_FLOAT_EQ(port->TownMapScale, 0.25f);
    EXPECT_TRUE(port->TownMapName.Equals(TEXT("port_map")));
    EXPECT_EQ(Data.GetZoneData(5), nullptr);
}

TEST_F(GameDataTest, ATableFileIsHeldToItsLimitBeforeItIsRead) {
    WriteGameFile("System/GameData/Npc.json", "[");
    // A sparse file of 3 GB: refused by its size, nothing of it read; the other tables arrive.
    std::filesystem::resize_file(Folder() + "/Npc.json", 3ull * 1024 * 1024 * 1024);
    WriteGameFile("System/GameData/Zone.json", R"([{"ZoneID": 3, "Name": "Field", "Min": [0, 0, 0], "Max": [1, 1, 1]}])");
    Log->ExpectLine(TEXT("more than the 67108864 a table may have"));
    EXPECT_FALSE(Data.LoadFromFolder(Folder()));
    // The limit is 64 x 1024 x 1024 = 67108864 bytes. The message carries the full path, not just
    // the file name.
    EXPECT_EQ(Log->Count(FString(TEXT("GameData: ")) + FString::FromUtf8((Folder() + "/Npc.json").c_str()) +
                         TEXT(": the file is 3221225472 bytes, more than the 67108864 a table may have")),
              1);
    EXPECT_EQ(Data.Zones.Num(), 1);
    EXPECT_EQ(Data.GetNpcName(0), nullptr);
}

TEST_F(GameDataTest, LookUpsAnswerNullOrNeutralValuesForUnknownKeys) {
    // The two message numbers are the ends of the allowed range. The command has type 30, the
    // typed word "invite", the action name "Invite" and the action id 7.
    FGameDataBuilder(Data)
        .SystemMsg(0, TEXT("first"))
        .SystemMsg(2999, TEXT("last"))
        .Command(30, TEXT("invite"), TEXT("Invite"), 7)
        .SystemString(100, TEXT("Glimmerbit"));
    FQxSystemMsgData undefined;
    // A record whose Defined is 0 is stored but must be treated as missing.
    undefined.Defined = 0;
    Data.SystemMessages.Set(5, undefined);
    Data.SystemMessages.Set(3000, FQxSystemMsgData());  // set from code past the table's end
    FQxCastleData hidden, shown;
    hidden.Defined = 0;
    hidden.CastleID = 2;
    hidden.Text1 = TEXT("Hidden");
    shown.CastleID = 2;
    shown.Text1 = TEXT("Keep");
    // Both castles have id 2 and the undefined one comes first, so the name look-up must pass over
    // it and go on to find "Keep" instead of stopping at the first match.
    Data.Castles.AddItem(hidden);
    Data.Castles.AddItem(shown);
    FQxZoneData zone;
    zone.ZoneID = 12;
    zone.Name = TEXT("Harbor");
    zone.Min = FVector();
    // Together with Min this makes a box from 0 to 100 on each axis: (50, 50, 50) lies inside,
    // while x = 150 falls outside and answers -1.
    zone.Max.X = zone.Max.Y = zone.Max.Z = 100.f;
    Data.Zones.AddItem(zone);
    FQxItemSetData set;
    set.SetID = 1;
    set.ListIDs.AddItem(TEXT("10,11"));
    Data.ItemSets.Set(1, set);

    EXPECT_NE(Data.GetSystemMsgData(0), nullptr);
    EXPECT_NE(Data.GetSystemMsgData(2999), nullptr);
    // Record 3000 is in the table, yet the look-up refuses it: the range 0 to 2999 holds when
    // reading as well as when loading.
    EXPECT_EQ(Data.GetSystemMsgData(3000), nullptr);
    EXPECT_EQ(Data.GetSystemMsgData(-1), nullptr);
    EXPECT_EQ(Data.GetSystemMsgData(5), nullptr);  // a number without a message
    EXPECT_EQ(Data.GetSystemString(101), nullptr);
    EXPECT_EQ(Data.GetItemName(1), nullptr);
    EXPECT_EQ(Data.GetNpcName(1), nullptr);
    EXPECT_EQ(Data.GetStaticObjectName(1), nullptr);
    EXPECT_EQ(Data.GetRecipeDataByIndex(0), nullptr);
    EXPECT_EQ(Data.GetGameTipData(0), nullptr);
    EXPECT_EQ(Data.GetMSCommandData(nullptr), nullptr);

    // Words are compared without regard to case, and -1 stands for both an unknown word and a null
    // one.
    EXPECT_EQ(Data.GetCommandType(TEXT("INVITE")), 30);
    EXPECT_EQ(Data.GetCommandType(TEXT("kick")), -1);
    EXPECT_EQ(Data.GetCommandType(nullptr), -1);
    // A typed word keeps its slash; two and three slashes are the builder commands.
    EXPECT_EQ(Data.GetCommandType(TEXT("/invite")), 30);
    // \xFF0F is the full-width slash, treated like the plain one. The escape ends before the i
    // because that is not a hex digit; a word starting with a to f would be swallowed into it.
    EXPECT_EQ(Data.GetCommandType(TEXT("\xFF0Finvite")), 30);
    // The number of slashes alone decides here: "invite" is a known command, yet two slashes do
    // not give its type 30, and "stat" needs no record.
    EXPECT_EQ(Data.GetCommandType(TEXT("//invite")), 0x10000000);
    EXPECT_EQ(Data.GetCommandType(TEXT("///stat")), 0x10000001);
    EXPECT_EQ(Data.GetCommandType(TEXT("/kick")), -1);
    EXPECT_EQ(Data.GetCommandTypeFromAction(TEXT("Invite")), 30);
    EXPECT_TRUE(FString(Data.GetCmdStringByActionID(7)).Equals(TEXT("invite")));
    EXPECT_EQ(Data.GetCmdStringByActionID(-1), nullptr);

    EXPECT_TRUE(FString(Data.GetCastleName(2)).Equals(TEXT("Keep")));
    EXPECT_EQ(Data.GetCastleName(3), nullptr);
    EXPECT_EQ(Data.GetZoneID(50.f, 50.f, 50.f), 12);
    EXPECT_EQ(Data.GetZoneID(150.f, 50.f, 50.f), -1);
    // The current zone starts out matching no record, so the name is null until CurrentZoneID is
    // set to a known zone.
    EXPECT_EQ(Data.GetCurrentZoneName(), nullptr);
    Data.CurrentZoneID = 12;
    EXPECT_TRUE(FString(Data.GetCurrentZoneName()).Equals(TEXT("Harbor")));

    EXPECT_TRUE(Data.GetItemSetListID(1, 0).Equals(TEXT("10,11")));
    // These look-ups return a string by value, so an index past the end, a negative index and an
    // unknown set all give an empty text and not null.
    EXPECT_TRUE(Data.GetItemSetListID(1, 1).IsEmpty());
    EXPECT_TRUE(Data.GetItemSetListID(1, -1).IsEmpty());
    EXPECT_TRUE(Data.GetItemSetEffect(2, 0).IsEmpty());
    EXPECT_EQ(Data.GetItemSetEnchantCount(2), 0);
}

TEST_F(GameDataTest, TheSampleGameFolderLoadsWithoutComplaint) {
    // Three steps up from this source file: Engine, Tests, then the project root. It needs
    // __FILE__ to hold an absolute path, since a relative one starting at Tests would leave root
    // empty.
    const std::string root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string();
    ASSERT_TRUE(Data.LoadFromFolder(root + "/Data/Sample/System/GameData"));
    EXPECT_TRUE(FString(Data.GetItemName(57)).Equals(TEXT("Coin")));
    EXPECT_NE(Data.GetSystemMsgData(204), nullptr);
    // The type comes from the sample files, which is why it is 16 here and 30 in the test that
    // builds its own command.
    EXPECT_EQ(Data.GetCommandType(TEXT("invite")), 16);
    EXPECT_NE(Data.GetText(TEXT("Eula")), nullptr);
}

TEST_F(GameDataTest, LoadReadsTheGameDataFolderBesideTheWorkingFolder) {
    WriteGameFile("System/GameData/Npc.json", R"([{"NpcID": 7, "Name": "Smith"}])");
    // This record is in a table for which the test writes no file, so finding it gone shows that
    // loading empties tables even when nothing replaces their contents.
    FGameDataBuilder(Data).Item(1, TEXT("stale"));
    ASSERT_TRUE(Data.Load(0));
    EXPECT_TRUE(FString(Data.GetNpcName(7)).Equals(TEXT("Smith")));
    EXPECT_EQ(Data.GetItemName(1), nullptr);  // every table starts empty again
}
