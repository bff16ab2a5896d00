/*
 * Calls console operations by name with lists of scenario values and compares the outcome as text.
 * FHostConsoleOps::Check judges a name and its values without a console, while Call also runs the
 * operation on the fixture's console and fills in an answer. After a success the test reads the
 * call back from the console's Recorder; after a refusal it compares the exact error. GoogleTest
 * builds a new fixture for each test, so calls and preset answers last for one test only.
 */
#include "HostConsoleOps.h"
#include "KWindowTestEnv.h"
#include "ScenarioValues.h"
#include "URecordingConsole.h"

namespace {

class HostConsoleOpsTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        Console = ConstructObject<URecordingConsole>();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, where
        // deleting the null pointer does nothing.
        ASSERT_NE(Console, nullptr);
    }
    void TearDown() override {
        delete Console;
        KWindowTest::TearDown();
    }
    URecordingConsole* Console = nullptr;
};

TEST_F(HostConsoleOpsTest, CallsTheNamedOperationWithTheValuesByParameterType) {
    struct Case {
        const char* Name;
        std::vector<FScenarioValue> Values;
        const char* Recorded;
    };
    // The parentheses in the recorded text tell how the values were passed. Doubled ones mean that
    // they all went into one parameter stack, so AddServerList without values still passes an
    // empty stack and gives "(())". Single ones mean one value for each parameter. In the last
    // case 0xFFFFFFFF, 4294967295, is accepted and arrives as -1, the same 32 bits read as signed.
    const Case cases[] = {
        {"AddServerList", {Int(1), Text("Alpha"), Int(-3)}, "AddServerList((1, \"Alpha\", -3))"},
        {"ReceiveServerList", {Int(7)}, "ReceiveServerList(7)"},
        {"SetUIState", {Text("GamingState")}, "SetUIState(\"GamingState\")"},
        {"CardKeyLoginStart", {Int(3), Int(4)}, "CardKeyLoginStart(3, 4)"},
        {"ShowWarningMessage", {Text("Take care"), Int(0)}, "ShowWarningMessage(\"Take care\", 0)"},
        // The two operations of one name: a text takes the first, numbers the stack of the second.
        {"AddSystemMessageParam", {Text("x")}, "AddSystemMessageParam(\"x\")"},
        {"AddSystemMessageParam", {Int(5), Int(6)}, "AddSystemMessageParam((5, 6))"},
        {"AddServerList", {}, "AddServerList(())"},
        {"SetFishStatus", {Int(1), Int(2), Int(255), Int(0), Int(7), Int(-4), Int(1)},
         "SetFishStatus(1, 2, 255, 0, 7, -4, 1)"},
        {"IsPartyMember", {Int(0xFFFFFFFFLL)}, "IsPartyMember(-1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // All cases share one console; without this the count below would be 2 from the second
        // case on.
        Console->Recorder.ClearCalls();
        std::string answer, error;
        ASSERT_TRUE(FHostConsoleOps::Call(Console, c.Name, c.Values, answer, error)) << error;
        ASSERT_EQ(Console->Recorder.GetCalls().Num(), 1);
        EXPECT_EQ(Console->Recorder.LastCall().ToString().ToUtf8(), c.Recorded);
    }
}

TEST_F(HostConsoleOpsTest, AnIntegerResultIsAnswered) {
    Console->Recorder.SetAnswer(TEXT("IsPartyMember"), 1);
    std::string answer, error;
    ASSERT_TRUE(FHostConsoleOps::Call(Console, "IsPartyMember", {Int(12)}, answer, error)) << error;
    EXPECT_EQ(answer, "1");
    // answer still holds "1" from the call above, so the empty string shows that Call resets it
    // for an operation without a result.
    ASSERT_TRUE(FHostConsoleOps::Call(Console, "ReceiveServerList", {Int(1)}, answer, error)) << error;
    EXPECT_EQ(answer, "");
}

TEST_F(HostConsoleOpsTest, ValuesThatDoNotFitAreRefusedWithoutACall) {
    struct Case {
        const char* Name;
        std::vector<FScenarioValue> Values;
        const char* Error;
    };
    // Errors number the values from 1: in the SetFishStatus rows the third value, 256 or -1, falls
    // just outside a byte at either end. RegisterUIState and ShowMessageBox are refused for the
    // kind of parameter they have, not for the values given.
    const Case cases[] = {
        {"Fly", {}, "the console has no operation \"Fly\""},
        {"ReceiveServerList", {}, "packet ReceiveServerList: value 1 is missing (a whole number)"},
        {"ReceiveServerList", {Text("7")}, "packet ReceiveServerList: value 1 must be a whole number"},
        {"ReceiveServerList", {Int(1), Int(2)}, "packet ReceiveServerList: it takes 1 value(s), not 2"},
        {"ReceiveServerList", {Float(1.5)}, "packet ReceiveServerList: value 1 must be a whole number"},
        {"SetUIState", {Int(1)}, "packet SetUIState: value 1 must be a quoted text"},
        // SetFishStatus (INT, INT, BYTE, BYTE, BYTE, INT, BYTE): a byte takes 0 to 255.
        {"SetFishStatus", {Int(1), Int(2), Int(256), Int(0), Int(0), Int(0), Int(0)},
         "packet SetFishStatus: value 3 must be from 0 to 255"},
        {"SetFishStatus", {Int(1), Int(2), Int(-1), Int(0), Int(0), Int(0), Int(0)},
         "packet SetFishStatus: value 3 must be from 0 to 255"},
        {"AddServerList", {Float(0.5)}, "packet AddServerList: value 1 is a number with a point; a parameter stack "
                                        "holds whole numbers and texts"},
        {"RegisterUIState", {Text("x")}, "packet RegisterUIState: it takes a pointer that a scenario cannot give"},
        {"ShowMessageBox", {Text("a"), Text("b")},
         "packet ShowMessageBox: it takes a variable list of values that a scenario cannot give"},
        // Reported with the first operation of the name when neither takes the values.
        {"AddSystemMessageParam", {Float(1.5)}, "packet AddSystemMessageParam: value 1 must be a quoted text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string error;
        EXPECT_FALSE(FHostConsoleOps::Check(c.Name, c.Values, error));
        EXPECT_EQ(error, c.Error);
        std::string answer;
        // Cleared so that the comparison below sees Call's own error and not the one Check left
        // behind.
        error.clear();
        EXPECT_FALSE(FHostConsoleOps::Call(Console, c.Name, c.Values, answer, error));
        EXPECT_EQ(error, c.Error);
    }
    // The Recorder is not cleared in the loop, so this one count shows that no refused case
    // reached the console.
    EXPECT_EQ(Console->Recorder.GetCalls().Num(), 0);
}

TEST_F(HostConsoleOpsTest, FloatsTakeWholeNumbersAndRecordsTakeNoValue) {
    std::string answer, error;
    // Whole numbers are widened to floats, and the recorded text has six decimals, so Int(1) reads
    // as 1.000000.
    ASSERT_TRUE(FHostConsoleOps::Call(Console, "SetTargetPos", {Int(1), Float(2.5), Int(-3)}, answer, error)) << error;
    EXPECT_EQ(Console->Recorder.LastCall().ToString().ToUtf8(), "SetTargetPos(1.000000, 2.500000, -3.000000)");
    ASSERT_TRUE(FHostConsoleOps::Call(Console, "AddInventoryItem", {}, answer, error)) << error;
    EXPECT_EQ(Console->Recorder.LastCall().Name.ToUtf8(), "AddInventoryItem");
    // A plain number cannot fill the record, so it counts as a surplus value: 0 taken, 1 given.
    EXPECT_FALSE(FHostConsoleOps::Check("AddInventoryItem", {Int(1)}, error));
    EXPECT_EQ(error, "packet AddInventoryItem: it takes 0 value(s), not 1");
    // The frame tick is the engine base's own operation, not a packet.
    EXPECT_FALSE(FHostConsoleOps::Check("Tick", {Float(0.1)}, error));
    EXPECT_EQ(error, "the console has no operation \"Tick\"");
}

// Builds the value for a record written as struct NAME "Key=value ...". The field text is stored
// unparsed, so a bad field shows up only when Check or Call reads it.
FScenarioValue Structure(const char* name, const char* text) {
    FScenarioValue s;
    s.Kind = FScenarioValue::Struct;
    s.StructName = name;
    s.TextValue = text;
    return s;
}

TEST_F(HostConsoleOpsTest, AnItemRecordMayBeWrittenAsAStructure) {
    std::string answer, error;
    // ServerID=0x10 is read as hexadecimal and recorded as 16. Equipped is accepted too, though
    // the recorded text of an item shows only three fields.
    ASSERT_TRUE(FHostConsoleOps::Call(Console, "AddInventoryItem",
                                      {Structure("ItemPacketData", "ClassID=301 ServerID=0x10 Count=-2 Equipped=1")},
                                      answer, error))
        << error;
    EXPECT_EQ(Console->Recorder.LastCall().ToString().ToUtf8(), "AddInventoryItem(Item{serverID=16 classID=301 count=-2})");
    // An empty field text is valid and leaves the recorded fields at 0. The structure fills the
    // second parameter, after the plain number.
    ASSERT_TRUE(FHostConsoleOps::Call(Console, "UpdateInventoryItem", {Int(2), Structure("ItemPacketData", "")}, answer,
                                      error))
        << error;
    EXPECT_EQ(Console->Recorder.LastCall().ToString().ToUtf8(), "UpdateInventoryItem(2, Item{serverID=0 classID=0 count=0})");

    // Each row breaks one rule of a written record. A word without "=" is reported as an unknown
    // field even when, like ClassID, it names a real one. A number must be valid to its last
    // character, so 3x fails. The range is the field's own: 40000 is above the 16-bit limit of
    // Equipped, and 2147483648 is one too many for Level. The structure's name must match the
    // record that the operation takes.
    const struct {
        const char* Name;
        std::vector<FScenarioValue> Values;
        const char* Error;
    } refused[] = {
        {"AddInventoryItem", {Structure("ItemPacketData", "Colour=3")},
         "packet AddInventoryItem: value 1: ItemPacketData has no field \"Colour\""},
        {"AddInventoryItem", {Structure("ItemPacketData", "ClassID")},
         "packet AddInventoryItem: value 1: ItemPacketData has no field \"ClassID\""},
        {"AddInventoryItem", {Structure("ItemPacketData", "Equipped=40000")},
         "packet AddInventoryItem: value 1: ItemPacketData field Equipped takes a whole number from -32768 to 32767"},
        {"AddInventoryItem", {Structure("ItemPacketData", "Count=3x")},
         "packet AddInventoryItem: value 1: ItemPacketData field Count takes a whole number from -2147483648 to 2147483647"},
        {"AddInventoryItem", {Structure("ItemInfo", "ClassID=1")},
         "packet AddInventoryItem: value 1: an item record is written struct ItemPacketData \"Key=value ...\", not "
         "struct ItemInfo"},
        {"GMViewCharacterInfo", {Structure("ItemPacketData", "ClassID=1")},
         "packet GMViewCharacterInfo: value 1: a character record is written struct User \"Key=value ...\", not "
         "struct ItemPacketData"},
        {"AddCharacterInfo", {Structure("User", "Level=2147483648")},
         "packet AddCharacterInfo: value 1: User field Level takes a whole number from -2147483648 to 2147483647"},
        {"AddCharacterInfo", {Structure("User", "Title=Sir")}, "packet AddCharacterInfo: value 1: User has no field \"Title\""},
        {"AddHennaEquipInfo", {Structure("FHennaRecord", "Fee=2147483648")},
         "packet AddHennaEquipInfo: value 1: FHennaRecord field Fee takes a whole number from -2147483648 to 2147483647"},
        {"AddHennaEquipInfo", {Structure("FHennaRecord", "Colour=1")},
         "packet AddHennaEquipInfo: value 1: FHennaRecord has no field \"Colour\""},
        {"ReceiveHennaInfo", {Structure("ItemPacketData", "ClassID=1"), Int(0)},
         "packet ReceiveHennaInfo: value 1: a henna record is written struct FHennaRecord \"Key=value ...\", not "
         "struct ItemPacketData"},
    };
    // A character record written as a structure: its texts and its 64-bit experience.
    EXPECT_TRUE(FHostConsoleOps::Check(
        "AddCharacterInfo", {Structure("User", "Name=Aldra PawnClass=Engine.Pawn Level=12 Exp=5000000000 Blocked=1")}, error))
        << error;
    // A henna record written as a structure.
    EXPECT_TRUE(FHostConsoleOps::Check("ReceiveHennaInfo",
                                       {Structure("FHennaRecord", "HennaID=7 ClassID=4445 Fee=3700 STRchange=-1"), Int(0)},
                                       error))
        << error;
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Error);
        EXPECT_FALSE(FHostConsoleOps::Check(c.Name, c.Values, error));
        EXPECT_EQ(error, c.Error);
    }
}

} // namespace
