/*
 * Checks how scenario text becomes steps and reactions, and how a reaction meets an event. In
 * Parse a plain line ends up in Steps, an "on WINDOW EVENT:" line in Reactions, and a bad line
 * makes the call fail with source, line number and reason, leaving both lists empty. LoadFile puts
 * checks of the path and the size in front of the same reading. When an event arrives, Matches
 * tells whether a reaction applies to that FScenarioEvent, and StepFor then writes a copy of the
 * reaction's step with the {KEY} places filled from the event's text.
 */
#include "KWindowTestEnv.h"
#include "Scenario.h"

#include <filesystem>
#include "ScenarioValues.h"

namespace {

class ScenarioTest : public KWindowTest {};

TEST_F(ScenarioTest, ReadsEveryStepWithItsLineAndValues) {
    const std::string text =
        "# a comment\n"
        "\n"
        "frames 3\n"
        "frametime 0.5\n"
        "key press Enter\n"
        "key down 0x41\n"
        "char \"a\\\"b\\\\\"\n"
        "mouse move 10 -20\n"
        "mouse click right 5 6\n"
        "mouse wheel -120 7 8\n"
        "  packet AddServerList 1 \"Alpha \\\"One\\\"\" -3 0xFF 2.5\n"
        "command \"SetState GamingState\"\n"
        "state GamingState\n"
        "screenshot login-1_a\n"
        "screenshot part 10 20 30 40\n";
    FScenario s;
    std::string error;
    ASSERT_TRUE(FScenario::Parse(text, "t.scenario", s, error)) << error;
    ASSERT_EQ(s.Steps.size(), 13u);
    const auto& st = s.Steps;
    EXPECT_EQ(st[0].Kind, EScenarioStep::Frames);
    EXPECT_EQ(st[0].Line, 3);
    EXPECT_EQ(st[0].Count, 3);
    EXPECT_EQ(st[1].Kind, EScenarioStep::FrameTime);
    EXPECT_DOUBLE_EQ(st[1].Seconds, 0.5);
    EXPECT_EQ(st[2].Action, "press");
    EXPECT_EQ(st[2].Key, 0x0D);
    EXPECT_EQ(st[3].Action, "down");
    EXPECT_EQ(st[3].Key, 0x41);
    EXPECT_EQ(st[4].Kind, EScenarioStep::Char);
    // In the scenario the text reads a\"b\\, since the C++ literal above adds its own layer of
    // escapes. With the backslashes resolved it is four characters: a, a quote, b and one
    // backslash.
    EXPECT_EQ(st[4].Text, "a\"b\\");
    EXPECT_EQ(st[5].Action, "move");
    EXPECT_EQ(st[5].X, 10);
    EXPECT_EQ(st[5].Y, -20);
    EXPECT_EQ(st[6].Action, "click");
    EXPECT_EQ(st[6].Button, "right");
    EXPECT_EQ(st[6].X, 5);
    EXPECT_EQ(st[6].Y, 6);
    EXPECT_EQ(st[7].Delta, -120);
    EXPECT_EQ(st[7].X, 7);
    EXPECT_EQ(st[8].Kind, EScenarioStep::Packet);
    EXPECT_EQ(st[8].Line, 11);
    EXPECT_EQ(st[8].Name, "AddServerList");
    // The written form picks the kind: a quoted text is Text, 0xFF is the whole number 255, and
    // 2.5 with its fraction is Float.
    const std::vector<FScenarioValue> values = {Int(1), Text("Alpha \"One\""), Int(-3), Int(255), Float(2.5)};
    EXPECT_EQ(st[8].Values, values);
    EXPECT_EQ(st[9].Kind, EScenarioStep::Command);
    EXPECT_EQ(st[9].Text, "SetState GamingState");
    EXPECT_EQ(st[10].Kind, EScenarioStep::State);
    EXPECT_EQ(st[10].Name, "GamingState");
    EXPECT_EQ(st[11].Kind, EScenarioStep::Screenshot);
    EXPECT_EQ(st[11].Name, "login-1_a");
    EXPECT_EQ(st[11].Width, 0);  // the whole screen
    EXPECT_EQ(st[12].Name, "part");
    EXPECT_EQ(std::vector<int>({st[12].X, st[12].Y, st[12].Width, st[12].Height}), std::vector<int>({10, 20, 30, 40}));
}

TEST_F(ScenarioTest, WindowsLineEndsAndAByteOrderMarkAreRead) {
    FScenario s;
    std::string error;
    // The literal is split after the mark because f is a hexadecimal digit and would otherwise
    // become part of the last escape. A carriage return left on the second line would end up in
    // the name a or have it refused.
    ASSERT_TRUE(FScenario::Parse("\xEF\xBB\xBF" "frames 1\r\nscreenshot a\r\n", "t", s, error)) << error;
    ASSERT_EQ(s.Steps.size(), 2u);
    EXPECT_EQ(s.Steps[1].Name, "a");
    EXPECT_EQ(s.Steps[1].Line, 2);
}

TEST_F(ScenarioTest, ABadLineIsNamedWithItsNumberAndNothingIsKept) {
    struct Case {
        const char* Line;
        // The start of the reason; some cases give less than the full message. The check below
        // therefore calls rfind with position 0, which can match at the very start and nowhere
        // else, and so tests for a prefix.
        const char* Error;
    };
    // Some numbers lie just past their range: 100001 is one above the limit, and 4294967296 is 2
    // to the power 32 and needs 33 bits. "2x" must fail as a whole rather than be read as 2. nan
    // compares false with both bounds, so a check that looks for values below or above them would
    // let it through.
    const Case cases[] = {
        {"jump 3", "unknown step \"jump\""},
        {"frames", "expected: frames N"},
        {"frames 0", "the number of frames must be a whole number from 1 to 100000, not \"0\""},
        {"frames 2x", "the number of frames must be a whole number from 1 to 100000, not \"2x\""},
        {"frames 100001", "the number of frames must be a whole number from 1 to 100000"},
        {"frametime 0", "the frame time must be a number of seconds above 0 and at most 10"},
        {"frametime nan", "the frame time must be a number of seconds above 0 and at most 10"},
        {"key hold Enter", "a key step is down, up or press, not \"hold\""},
        {"key press Nope", "unknown key \"Nope\""},
        {"key press 300", "unknown key \"300\""},
        {"char a", "expected: char \"TEXT\""},
        {"char \"\"", "the text of a char step is empty"},
        {"char \"open", "a text is not closed with \""},
        {"char \"a\\n\"", "only \\\" and \\\\ may follow a backslash"},
        {"char \"a\"b", "a blank must follow a closing \""},
        {"mouse fly 1 2", "a mouse step is move, down, up, click, doubleclick or wheel, not \"fly\""},
        {"mouse down middle 1 2", "the mouse button is left or right, not \"middle\""},
        {"mouse move 1", "expected: mouse move X Y"},
        {"mouse move 1 70000", "y must be a whole number from -32768 to 32767"},
        {"packet", "expected: packet NAME VALUE..."},
        {"packet 9Bad", "expected: packet NAME VALUE..."},
        {"packet AddServerList abc", "value 1 \"abc\" is neither a 32-bit number nor a quoted text"},
        {"packet AddServerList 4294967296", "value 1 \"4294967296\" is neither a 32-bit number nor a quoted text"},
        {"state Gaming.State", "a UI state name is made of letters, digits and '_'"},
        {"ime type \"a\"", "expected: ime compose|result \"TEXT\" or ime cancel"},
        {"ime compose", "expected: ime compose|result \"TEXT\" or ime cancel"},
        {"ime compose \"\"", "the text of an ime step is empty"},
        {"ime cancel \"a\"", "expected: ime compose|result \"TEXT\" or ime cancel"},
        {"debug names 3", "expected: debug names|boxes 0|1|2"},
        {"debug labels 1", "expected: debug names|boxes 0|1|2"},
        {"debug names", "expected: debug names|boxes 0|1|2"},
        {"screenshot ../evil", "a screenshot name is 1 to 64 letters, digits, '-' or '_'"},
        {"screenshot a/b", "a screenshot name"},
        {"screenshot a 1 2 3", "expected: screenshot NAME [X Y WIDTH HEIGHT]"},
        {"screenshot a 1 2 3 4 5", "expected: screenshot NAME [X Y WIDTH HEIGHT]"},
        {"screenshot a -1 0 8 8", "x must be a whole number from 0 to 32767"},
        {"screenshot a 0 0 0 8", "the width must be a whole number from 1 to 32767, not \"0\""},
        {"screenshot a 0 0 8 -4", "the height must be a whole number from 1 to 32767"},
        {"screenshot a 0 \"0\" 8 8", "y must be a whole number"},
        {"\"frames\" 1", "a step starts with its name, not a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        FScenario s;
        // A leftover step from before the call, so that the empty list at the end proves that
        // Parse clears its output on failure.
        s.Steps.resize(1);
        std::string error;
        const std::string text = std::string("# header\nframes 1\n") + c.Line + "\nframes 2\n";
        EXPECT_FALSE(FScenario::Parse(text, "bad.scenario", s, error));
        // The message starts with the source, the line and the reason.
        EXPECT_EQ(error.rfind(std::string("bad.scenario:3: ") + c.Error, 0), 0u) << error;
        EXPECT_TRUE(s.Steps.empty());
    }
}

TEST_F(ScenarioTest, InputMethodSteps) {
    FScenario s;
    std::string error;
    // The three bytes are one character in UTF-8. They must come out unchanged, so the parser may
    // neither refuse bytes above 0x7F nor split them.
    ASSERT_TRUE(FScenario::Parse("ime compose \"\xED\x95\x9C\"\nime result \"ab\"\nime cancel\n", "t.scenario", s, error)) << error;
    ASSERT_EQ(s.Steps.size(), 3u);
    // cancel takes no text, so its Text stays empty; for the other two an empty or absent text is
    // an error, as the bad ime compose lines above show.
    const std::pair<const char*, const char*> wanted[] = {{"compose", "\xED\x95\x9C"}, {"result", "ab"}, {"cancel", ""}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.Steps[i].Kind, EScenarioStep::Ime);
        EXPECT_EQ(s.Steps[i].Action, wanted[i].first);
        EXPECT_EQ(s.Steps[i].Text, wanted[i].second);
    }
}

TEST_F(ScenarioTest, KeyNamesAndNumbers) {
    // Names match without regard to case, and a letter gives the code of its capital: "a" yields
    // 'A', 0x41. F1 to F12 run on from 0x70, so F12 is 0x70 + 11 = 0x7B. The number must be
    // written plainly, which is why F01 is refused beside F0 and F13. An unknown name, like the
    // empty one, gives -1.
    const std::pair<const char*, int> cases[] = {
        {"Enter", 0x0D}, {"escape", 0x1B}, {"TAB", 0x09}, {"Space", 0x20}, {"Back", 0x08}, {"Left", 0x25},
        {"Down", 0x28}, {"Shift", 0x10}, {"Control", 0x11}, {"Alt", 0x12}, {"F1", 0x70}, {"f12", 0x7B},
        {"a", 'A'}, {"Z", 'Z'}, {"7", '7'}, {"F13", -1}, {"F0", -1}, {"F01", -1}, {"Return", -1}, {"", -1},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(FScenario::KeyCode(name), code) << name;
}

TEST_F(ScenarioTest, AFileThatCannotBeReadIsNamed) {
    FScenario s;
    std::string error;
    const std::string path = GameDir() + "/none.scenario";
    EXPECT_FALSE(FScenario::LoadFile(path, s, error));
    EXPECT_EQ(error, path + ": the scenario file cannot be read");
    // System is a folder inside the game folder; a path that exists but is not a file gets its own
    // message.
    EXPECT_FALSE(FScenario::LoadFile(GameDir() + "/System", s, error));
    EXPECT_EQ(error, GameDir() + "/System: the scenario is not a file");
    WriteGameFile("ok.scenario", "frames 1\nscreenshot x\n");
    ASSERT_TRUE(FScenario::LoadFile(GameDir() + "/ok.scenario", s, error)) << error;
    EXPECT_EQ(s.Steps.size(), 2u);
}

TEST_F(ScenarioTest, AScenarioFileIsHeldToItsLimitBeforeItIsRead) {
    FScenario s;
    std::string error;
    // A sparse file of 3 GB: refused by its size, nothing of it read.
    const std::string path = GameDir() + "/huge.scenario";
    WriteGameFile("huge.scenario", "frames 1\n");
    // The suffix ull is needed: 3 * 1024 * 1024 * 1024 is 3221225472, too large for a 32-bit int.
    std::filesystem::resize_file(path, 3ull * 1024 * 1024 * 1024);
    EXPECT_FALSE(FScenario::LoadFile(path, s, error));
    EXPECT_EQ(error, path + ": the scenario file is larger than 4 MB");
    // 4 MB exactly is read.
    std::filesystem::resize_file(path, 4 * 1024 * 1024);
    // "frames 1\n" is 9 bytes, so 4194295 line ends bring the text to 4194304 bytes, exactly 4 MB.
    // Line ends serve as filling because they read as blank lines and add no step, while
    // stretching the file would add zero bytes.
    std::string padded = "frames 1\n" + std::string(4 * 1024 * 1024 - 9, '\n');
    WriteGameFile("huge.scenario", padded);
    EXPECT_TRUE(FScenario::LoadFile(path, s, error)) << error;
    EXPECT_EQ(s.Steps.size(), 1u);
}

} // namespace

TEST_F(ScenarioTest, DebugDisplayStepsNameTheirKindAndMode) {
    FScenario s;
    std::string error;
    ASSERT_TRUE(FScenario::Parse("debug names 1\ndebug boxes 2\ndebug names 0\n", "d.scenario", s, error)) << error;
    ASSERT_EQ(s.Steps.size(), 3u);
    // The mode lands in Count, the member that a frames step uses for its number. Here 0 is a
    // valid value, although "frames 0" is refused.
    const std::pair<const char*, int> expected[] = {{"names", 1}, {"boxes", 2}, {"names", 0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.Steps[i].Kind, EScenarioStep::Debug);
        EXPECT_EQ(s.Steps[i].Action, expected[i].first);
        EXPECT_EQ(s.Steps[i].Count, expected[i].second);
        EXPECT_EQ(s.Steps[i].Line, (int)i + 1);
    }
}

TEST_F(ScenarioTest, PacketRecordsAreWrittenAsStructures) {
    FScenario s;
    std::string error;
    // struct takes the next two words, a name and a quoted text, and the three together make one
    // value. The keys inside the text are not split up here: TextValue keeps them as written.
    ASSERT_TRUE(FScenario::Parse("packet UpdateInventoryItem 2 struct ItemPacketData \"ClassID=301 Count=2\"\n",
                                 "p.scenario", s, error))
        << error;
    ASSERT_EQ(s.Steps.size(), 1u);
    FScenarioValue item;
    item.Kind = FScenarioValue::Struct;
    item.StructName = "ItemPacketData";
    item.TextValue = "ClassID=301 Count=2";
    EXPECT_EQ(s.Steps[0].Values, (std::vector<FScenarioValue>{Int(2), item}));
    // The name is left out, so the quoted text stands in its place. The count in "value 1" starts
    // after the packet's own name.
    EXPECT_FALSE(FScenario::Parse("packet AddInventoryItem struct \"ClassID=1\"", "p.scenario", s, error));
    EXPECT_EQ(error, "p.scenario:1: value 1: expected struct NAME \"TEXT\"");
    // A packet still takes no bare names.
    EXPECT_FALSE(FScenario::Parse("packet AddInventoryItem Bag", "p.scenario", s, error));
    // A native step accepts the same bare word Bag as a text, as the next test shows, so the rule
    // depends on the kind of step.
    EXPECT_EQ(error, "p.scenario:1: value 1 \"Bag\" is neither a 32-bit number nor a quoted text");
}

TEST_F(ScenarioTest, NativeExpectAndReactionLinesAreRead) {
    const std::string text =
        "on LoginWnd OnLoad: native UIEventManager.RegisterEvent 150\n"
        "native UIAPI_WINDOW.MoveTo Login.Panel 10 -2.5 \"a b\" -> bool\n"
        "  expect window Login.Panel hidden  \n"
        "expect log \"Started \\\"x\\\"\"\n"
        "expect request RequestAuthLogin \"someone\" 3\n"
        "on loginok OnClickButton: expect window LoginWnd shown\n"
        "expect window Login.Panel at 12 -3\n"
        "native UIAPI_ITEMWINDOW.AddItem Bag struct ItemInfo \"ClassID=1 ItemNum=3\" 7\n";
    FScenario s;
    std::string error;
    ASSERT_TRUE(FScenario::Parse(text, "t.scenario", s, error)) << error;
    EXPECT_EQ(s.Source, "t.scenario");
    ASSERT_EQ(s.Steps.size(), 6u);
    ASSERT_EQ(s.Reactions.size(), 2u);
    FScenarioValue item;
    item.Kind = FScenarioValue::Struct;
    item.StructName = "ItemInfo";
    item.TextValue = "ClassID=1 ItemNum=3";
    EXPECT_EQ(s.Steps[5].Values, (std::vector<FScenarioValue>{Text("Bag"), item, Int(7)}));
    const FScenarioReaction& r = s.Reactions[0];
    EXPECT_EQ(r.Window, "LoginWnd");
    EXPECT_EQ(r.Event, "OnLoad");
    EXPECT_EQ(r.Step.Kind, EScenarioStep::Native);
    EXPECT_EQ(r.Step.Line, 1);
    EXPECT_EQ(r.Step.Name, "UIEventManager.RegisterEvent");
    EXPECT_EQ(r.Step.Values, std::vector<FScenarioValue>{Int(150)});
    EXPECT_EQ(r.Step.Source, "on LoginWnd OnLoad: native UIEventManager.RegisterEvent 150");
    const auto& st = s.Steps;
    EXPECT_EQ(st[0].Kind, EScenarioStep::Native);
    // The type of the answer after -> goes to Action, which other steps use for their verb, and
    // does not count among Values.
    EXPECT_EQ(st[0].Action, "bool");
    EXPECT_EQ(st[0].Values, (std::vector<FScenarioValue>{Text("Login.Panel"), Int(10), Float(-2.5), Text("a b")}));
    EXPECT_EQ(st[1].Kind, EScenarioStep::Expect);
    EXPECT_EQ(st[1].Action, "window");
    EXPECT_EQ(st[1].Name, "Login.Panel");
    EXPECT_FALSE(st[1].Shown);
    EXPECT_EQ(st[1].Line, 3);
    EXPECT_EQ(st[1].Source, "expect window Login.Panel hidden");
    EXPECT_EQ(st[2].Action, "log");
    EXPECT_EQ(st[2].Text, "Started \"x\"");
    EXPECT_EQ(st[3].Action, "request");
    EXPECT_EQ(st[3].Name, "RequestAuthLogin");
    EXPECT_EQ(st[3].Values, (std::vector<FScenarioValue>{Text("someone"), Int(3)}));
    EXPECT_EQ(st[4].Action, "window");
    EXPECT_TRUE(st[4].At);
    EXPECT_EQ(st[4].Name, "Login.Panel");
    EXPECT_EQ(st[4].X, 12);
    EXPECT_EQ(st[4].Y, -3);
    EXPECT_TRUE(s.Reactions[1].Step.Shown);

    // A list record: its cell texts, then the values after it.
    FScenario listed;
    ASSERT_TRUE(FScenario::Parse("native UIAPI_LISTCTRL.InsertRecord L.List record 2 \"North\" \"1\" 7\n", "r.scenario",
                                 listed, error))
        << error;
    ASSERT_EQ(listed.Steps.size(), 1u);
    const std::vector<FScenarioValue>& values = listed.Steps[0].Values;
    // The number after record says how many of the following texts belong to it: 2 takes "North"
    // and "1", and 7 is left as a value of its own. The six words after the native's name
    // therefore make three values.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], Text("L.List"));
    EXPECT_EQ(values[1].Kind, FScenarioValue::Record);
    EXPECT_EQ(values[1].Cells, (std::vector<std::string>{"North", "1"}));
    EXPECT_EQ(values[2], Int(7));

    // A tree node and a tree text item: their texts.
    FScenario tree;
    ASSERT_TRUE(FScenario::Parse("native UIAPI_TREECTRL.InsertNode W.Tree \"Log\" treenode \"Roots\"\n"
                                 "native UIAPI_TREECTRL.InsertNodeItem W.Tree \"Log.Roots\" treetext \"Roots of the mill\"\n"
                                 "native A.B treenode \"Stem\" indent 12 7\n",
                                 "t.scenario", tree, error))
        << error;
    ASSERT_EQ(tree.Steps.size(), 3u);
    ASSERT_EQ(tree.Steps[0].Values.size(), 3u);
    EXPECT_EQ(tree.Steps[0].Values[2].Kind, FScenarioValue::TreeNode);
    EXPECT_EQ(tree.Steps[0].Values[2].TextValue, "Roots");
    EXPECT_EQ(tree.Steps[0].Values[2].IntValue, 0);
    EXPECT_EQ(tree.Steps[1].Values[2].Kind, FScenarioValue::TreeText);
    EXPECT_EQ(tree.Steps[1].Values[2].TextValue, "Roots of the mill");
    // A node's indent is its x offset; the value after it is the step's next value.
    ASSERT_EQ(tree.Steps[2].Values.size(), 2u);
    // The node takes "Stem", indent and 12 into one value, so the five words after the native's
    // name leave two values.
    EXPECT_EQ(tree.Steps[2].Values[0].TextValue, "Stem");
    EXPECT_EQ(tree.Steps[2].Values[0].IntValue, 12);
    EXPECT_EQ(tree.Steps[2].Values[1], Int(7));

    // A window's handle and the draw items of a panel: the window's path, the text, the texture
    // and its size.
    FScenario drawn;
    ASSERT_TRUE(FScenario::Parse("native DrawPanelHandle.InsertDrawItem handle \"Notes.Panel\" drawtext \"Ready\"\n"
                                 "native DrawPanelHandle.InsertDrawItem handle \"Notes\" drawtexture \"Pack.Icon\" 24 16\n",
                                 "t.scenario", drawn, error))
        << error;
    ASSERT_EQ(drawn.Steps.size(), 2u);
    ASSERT_EQ(drawn.Steps[0].Values.size(), 2u);
    EXPECT_EQ(drawn.Steps[0].Values[0].Kind, FScenarioValue::Handle);
    EXPECT_EQ(drawn.Steps[0].Values[0].TextValue, "Notes.Panel");
    EXPECT_EQ(drawn.Steps[0].Values[1].Kind, FScenarioValue::DrawText);
    EXPECT_EQ(drawn.Steps[0].Values[1].TextValue, "Ready");
    ASSERT_EQ(drawn.Steps[1].Values.size(), 2u);
    EXPECT_EQ(drawn.Steps[1].Values[0].TextValue, "Notes");
    const FScenarioValue& icon = drawn.Steps[1].Values[1];
    EXPECT_EQ(icon.Kind, FScenarioValue::DrawTexture);
    EXPECT_EQ(icon.TextValue, "Pack.Icon");
    EXPECT_EQ(icon.Width, 24);
    EXPECT_EQ(icon.Height, 16);

    // Errors are whole messages here. Limits are tried one past their end: 17 cells against 16,
    // 4097 against 4096. "record 3" with two texts must fail for the missing cell rather than take
    // what there is. An expect request refuses the bare word name, as a packet does, although a
    // native accepts one. An unknown step inside a reaction gives the same error as on a line of
    // its own.
    struct Case {
        const char* Line;
        const char* Error;
    } cases[] = {
        {"native HideWindow", "t.scenario:1: a native is named CLASS.NAME, not \"HideWindow\""},
        {"native A.B x-y", "t.scenario:1: value 1 \"x-y\" is neither a 32-bit number nor a name nor a quoted text"},
        {"native A.B struct ItemInfo", "t.scenario:1: value 1: expected struct NAME \"TEXT\""},
        {"native A.B struct \"ClassID=1\"", "t.scenario:1: value 1: expected struct NAME \"TEXT\""},
        {"native A.B 1 -> text", "t.scenario:1: the answer of a native is int, bool, float, string or object, not \"text\""},
        {"native A.B record 3 \"a\" \"b\"", "t.scenario:1: a record is written record N followed by N quoted cell texts (N from 1 to 16)"},
        {"native A.B record 0", "t.scenario:1: a record is written record N followed by N quoted cell texts (N from 1 to 16)"},
        {"native A.B record 17 \"a\"", "t.scenario:1: a record is written record N followed by N quoted cell texts (N from 1 to 16)"},
        {"native A.B record 1 bare", "t.scenario:1: a record's cell texts are quoted, not \"bare\""},
        {"native A.B treenode", "t.scenario:1: a treenode is written treenode followed by one quoted text"},
        {"native A.B treenode \"Stem\" indent", "t.scenario:1: a tree node's indent is written indent X (X from 0 to 4096)"},
        {"native A.B treenode \"Stem\" indent 4097", "t.scenario:1: a tree node's indent is written indent X (X from 0 to 4096)"},
        {"native A.B treetext bare", "t.scenario:1: a treetext is written treetext followed by one quoted text"},
        {"native A.B handle Notes", "t.scenario:1: a handle is written handle followed by one quoted text"},
        {"native A.B handle \"Notes..Panel x\"",
         "t.scenario:1: a handle names a window: letters, digits, '_' and '.', not \"Notes..Panel x\""},
        {"native A.B drawtext", "t.scenario:1: a drawtext is written drawtext followed by one quoted text"},
        {"native A.B drawtexture \"Pack.Icon\" 24", "t.scenario:1: a drawtexture is written drawtexture \"NAME\" W H (W and H from 0 to 4096)"},
        {"native A.B drawtexture \"Pack.Icon\" 24 4097", "t.scenario:1: a drawtexture is written drawtexture \"NAME\" W H (W and H from 0 to 4096)"},
        {"native A.B drawtexture Icon 24 16", "t.scenario:1: a drawtexture is written drawtexture \"NAME\" W H (W and H from 0 to 4096)"},
        {"expect window W visible", "t.scenario:1: expected: expect window NAME shown|hidden or expect window NAME at X Y"},
        {"expect window W at 1", "t.scenario:1: expected: expect window NAME shown|hidden or expect window NAME at X Y"},
        {"expect window W at 1 y", "t.scenario:1: y must be a whole number from -32768 to 32767, not \"y\""},
        {"expect window .W shown", "t.scenario:1: a window name is made of letters, digits, '_' and '.'"},
        {"expect log text", "t.scenario:1: expected: expect log \"TEXT\""},
        {"expect log \"\"", "t.scenario:1: expected: expect log \"TEXT\""},
        {"expect request Op name", "t.scenario:1: value 1 \"name\" is neither a 32-bit number nor a quoted text"},
        {"expect nothing at all",
         "t.scenario:1: expected: expect window NAME shown|hidden, expect window NAME at X Y, expect log \"TEXT\" or "
         "expect request OPERATION VALUE..."},
        {"on W OnLoad: state GamingState", "t.scenario:1: a reaction runs a native or an expect step"},
        {"on W OnLoad native A.B", "t.scenario:1: expected: on WINDOW EVENT: STEP"},
        {"on W On-Load: native A.B", "t.scenario:1: expected: on WINDOW EVENT: STEP, with a window name and an event name"},
        {"on W OnLoad: jump", "t.scenario:1: unknown step \"jump\""},
        {"on W OnEvent 26x: native A.B", "t.scenario:1: the event number of a reaction is a 32-bit whole number, not \"26x\""},
        {"on W OnEvent 1 =2: native A.B", "t.scenario:1: a reaction's condition is written KEY=VALUE, not \"=2\""},
        {"on W OnEvent 1 key=: native A.B", "t.scenario:1: a reaction's condition is written KEY=VALUE, not \"key=\""},
        {"on W OnEvent 1 2: native A.B", "t.scenario:1: a reaction's condition is written KEY=VALUE, not \"2\""},
        {"on W OnEvent 2600:", "t.scenario:1: expected: on WINDOW EVENT: STEP"},
    };
    for (const Case& c : cases) {
        // s still holds the six steps and two reactions of the long text when the first case runs,
        // so the empty lists below show that a failure clears old content.
        EXPECT_FALSE(FScenario::Parse(c.Line, "t.scenario", s, error)) << c.Line;
        EXPECT_EQ(error, c.Error);
        EXPECT_TRUE(s.Steps.empty());
        EXPECT_TRUE(s.Reactions.empty());
    }
}

namespace {

// A reaction may name the event's number and values its parameter text must hold, and its step
// takes values of that text where its texts write {KEY}, as a script reads them from the text.
TEST_F(ScenarioTest, ReactionsToOneEventTakeValuesOfItsParameterText) {
    // The four reactions cover a number alone, a number with conditions, a condition alone and
    // neither. Parse leaves the {KEY} places standing, because their values are not known until an
    // event arrives.
    const std::string text =
        "on Bag OnEvent 2600: native UIAPI_ITEMWINDOW.AddItem Bag.Grid struct ItemInfo \"ClassID={classID} ItemNum={itemNum}\"\n"
        "on Bag OnEvent 2610 type=update equipped=0: expect log \"{name} is {itemNum}\"\n"
        "on Bag OnEvent equipped=1: native UIAPI_WINDOW.HideWindow \"{name}\"\n"
        "on Bag OnEvent: native UIAPI_WINDOW.ShowWindow Bag\n";
    FScenario s;
    std::string error;
    ASSERT_TRUE(FScenario::Parse(text, "t.scenario", s, error)) << error;
    ASSERT_EQ(s.Reactions.size(), 4u);
    EXPECT_EQ(s.Reactions[0].Event, "OnEvent");
    EXPECT_TRUE(s.Reactions[0].HasNumber);
    EXPECT_EQ(s.Reactions[0].Number, 2600);
    EXPECT_EQ(s.Reactions[1].Conditions,
              (std::vector<std::pair<std::string, std::string>>{{"type", "update"}, {"equipped", "0"}}));
    EXPECT_FALSE(s.Reactions[2].HasNumber);
    EXPECT_FALSE(s.Reactions[3].HasNumber);
    EXPECT_TRUE(s.Reactions[3].Conditions.empty());

    // The item keys of an update, texts wrapped in 0x7F as the console writes them.
    FScenarioEvent update;
    update.HasNumber = true;
    update.Number = 2610;
    // xequipped=1 stands ahead of equipped=0, where a plain text search for equipped=1 would hit
    // the tail of the longer key. The name holds a blank, and its 0x7F marks keep the two words
    // together.
    update.Text = "type=\x7Fupdate\x7F classID=1 name=\x7FWooden Sword\x7F itemNum=3 xequipped=1 equipped=0";
    FScenarioEvent added = update;
    added.Number = 2600;
    // The C is written \x43 because it is a hexadecimal digit: directly after \x7F it would be
    // read as part of that escape.
    added.Text = "classID=57 name=\x7F\x43oin\x7F itemNum=1250 equipped=1";
    FScenarioEvent none;  // an event without a number or a text
    struct Case {
        const char* what;
        // Held by reference, so the events must outlive the table; they are declared above it in
        // the same scope.
        const FScenarioEvent& event;
        // One entry for each reaction, in the order of the text. The update fails the first by its
        // number and the third because its equipped is 0; the worn item fails the second by its
        // number, 2600 against 2610. An event without values still meets the last reaction, which
        // sets no number and no condition.
        bool matches[4];
    } cases[] = {
        {"an update", update, {false, true, false, true}},
        {"an add of a worn item", added, {true, false, true, true}},
        {"no values", none, {false, false, false, true}},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s.Reactions[i].Matches(c.event), c.matches[i]) << c.what << " " << i;

    FScenarioStep step;
    // StepFor fills in values and does not report a mismatch: the event none, used further down,
    // does not match this reaction, yet the error there is about the missing key. A caller that
    // cares about the match has to ask Matches first.
    ASSERT_TRUE(s.Reactions[0].StepFor(added, step, error)) << error;
    ASSERT_EQ(step.Values.size(), 2u);
    EXPECT_EQ(step.Values[1].TextValue, "ClassID=57 ItemNum=1250");
    EXPECT_EQ(s.Reactions[0].Step.Values[1].TextValue, "ClassID={classID} ItemNum={itemNum}");  // kept for the next event
    ASSERT_TRUE(s.Reactions[1].StepFor(update, step, error)) << error;
    // The 0x7F marks are not part of the value, so the name goes in as plain Wooden Sword.
    EXPECT_EQ(step.Text, "Wooden Sword is 3");
    ASSERT_TRUE(s.Reactions[2].StepFor(added, step, error)) << error;
    EXPECT_EQ(step.Values[0], Text("Coin"));
    // A key that the text does not hold fails the step.
    EXPECT_FALSE(s.Reactions[0].StepFor(none, step, error));
    EXPECT_EQ(error, "the event's parameter text holds no key \"classID\"");
    std::string value;
    // A key has to match whole: quipped is the tail of equipped and finds nothing. Looking up
    // equipped must likewise pass over xequipped=1 and give 0.
    EXPECT_FALSE(update.Value("quipped", value));
    EXPECT_TRUE(update.Value("equipped", value));
    EXPECT_EQ(value, "0");
}

// A list-control record's cells take the event's values as well.
TEST_F(ScenarioTest, ARecordsCellsTakeValuesOfTheEventsText) {
    FScenario s;
    std::string error;
    ASSERT_TRUE(FScenario::Parse("on Store OnEvent 2130: native UIAPI_LISTCTRL.InsertRecord Store.List record 2 \"{name}\" "
                                 "\"{itemNum}\"\n",
                                 "t.scenario", s, error))
        << error;
    ASSERT_EQ(s.Reactions.size(), 1u);
    FScenarioEvent item;
    item.HasNumber = true;
    item.Number = 2130;
    // The literal is split before buy because b is a hexadecimal digit and would run into the
    // escape; the C of Coin is written as \x43 for the same reason.
    item.Text = "type=\x7F" "buy\x7F target=\x7FtopList\x7F classID=57 name=\x7F\x43oin\x7F itemNum=300";
    FScenarioStep step;
    ASSERT_TRUE(s.Reactions[0].StepFor(item, step, error)) << error;
    ASSERT_EQ(step.Values.size(), 2u);
    EXPECT_EQ(step.Values[1].Cells, (std::vector<std::string>{"Coin", "300"}));
    FScenarioEvent none;
    // Both keys are missing; the error names name, the first in the order of the cells, and not
    // itemNum.
    EXPECT_FALSE(s.Reactions[0].StepFor(none, step, error));
    EXPECT_EQ(error, "the event's parameter text holds no key \"name\"");
}

TEST_F(ScenarioTest, AReactionFillsRecordCellsAndBareNumbersFromItsEvent) {
    // A place may have other text around it, as in "Lv. {Level}", or stand bare as a whole value,
    // as {CurrentHP} does. Parse accepts the bare form although it is no number yet; the check for
    // a whole number waits until StepFor has the event.
    const std::string text =
        "on Party OnEvent 1140: native UIAPI_LISTCTRL.InsertRecord Party.List record 2 \"{Name}\" \"Lv. {Level}\"\n"
        "on Party OnEvent 190: native UIAPI_STATUSBARCTRL.SetPoint Party.HP {CurrentHP} 1200\n";
    FScenario s;
    std::string error;
    ASSERT_TRUE(FScenario::Parse(text, "t.scenario", s, error)) << error;
    ASSERT_EQ(s.Reactions.size(), 2u);
    FScenarioEvent joined;
    joined.HasNumber = true;
    joined.Number = 1140;
    joined.Text = "MasterID=1 Name=\x7FWrenna\x7F ID=20 Level=33";
    FScenarioStep step;
    ASSERT_TRUE(s.Reactions[0].StepFor(joined, step, error)) << error;
    ASSERT_EQ(step.Values.size(), 2u);
    EXPECT_EQ(step.Values[1].Cells, (std::vector<std::string>{"Wrenna", "Lv. 33"}));
    FScenarioEvent gauge;
    gauge.HasNumber = true;
    gauge.Number = 190;
    gauge.Text = "ServerID=40 CurrentHP=-780";
    ASSERT_TRUE(s.Reactions[1].StepFor(gauge, step, error)) << error;
    ASSERT_EQ(step.Values.size(), 3u);
    // A bare place yields an Int, sign included, where a place inside quotes stays a text.
    EXPECT_EQ(step.Values[1].Kind, FScenarioValue::Int);
    EXPECT_EQ(step.Values[1].IntValue, -780);
    EXPECT_EQ(step.Values[2].IntValue, 1200);
    // A value that is no whole number fails the step.
    gauge.Text = "ServerID=40 CurrentHP=\x7Flots\x7F";
    // The key is found this time, so the failure differs from that of a missing key, and the error
    // quotes the value without its 0x7F marks.
    EXPECT_FALSE(s.Reactions[1].StepFor(gauge, step, error));
    EXPECT_EQ(error, "the event's value {CurrentHP} is \"lots\", no whole number");
}

}  // namespace
