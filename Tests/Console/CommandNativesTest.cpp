// The script natives of actions, skills, the game's exits, private store messages, system
// messages, sounds and native windows, on a started console with its native root window: what
// each hands to the server, the engine and the windows, and what the getters answer.
#include "ConsoleScriptedTest.h"

#include "AppExit.h"
#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KSystemMessageManager.h"
#include "KWndUtil.h"
#include "KtListBox.h"
#include "KtParam.h"
#include "KtXMLDebugWnd.h"
#include "RecordingNetwork.h"
#include "ScriptCallBuilder.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "User.h"
#include "Win32.h"
#include "XMLUIManager.h"

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Each test calls a native by its script name and compares the recorders of server, engine, replay
// manager and console with whole expected lists, so an empty list also proves that nothing extra
// happened. Globals and singletons outlive a test, so both SetUp and TearDown bring the mode flags
// back to 0.
class CommandNativesTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        Listen({10, 540, 580});
        // The manager is a singleton. A parameter left over from an earlier test would become $s1
        // of the next composed message and spoil the exact count of 1 checked below.
        KSystemMessageManager::GetInstance()->ClearParams();
        // Tests add just the records they need. The skill test, for example, depends on skill 300
        // having no level 1 record.
        GQxGameData->Empty();
        // With either flag set, ExecQuit ends the application instead of asking the server, so the
        // forwarding table needs both at 0.
        GIsOnlyQxConsole = 0;
        GQxReplayMode = 0;
        // Runs last, so that whatever the base SetUp recorded while starting the console does not
        // count in a test's first comparison.
        Clear();
    }
    void TearDown() override {
        // 0x41 and 0x14 are the keys the getter test sets. Releasing them here also covers a test
        // that returned early from a failed ASSERT.
        Win32SetKeyDown(0x41, 0);
        Win32SetKeyToggled(0x14, 0);
        appResetExitRequests();
        GIsOnlyQxConsole = 0;
        GQxReplayMode = 0;
        ConsoleScriptedTest::TearDown();
    }
    // Empties every log that Observed() reads, and the recorded script calls. It leaves alone the
    // pawn's own log, the exit requests and the collected system message parameters; tests that
    // depend on those reset or use them up themselves.
    void Clear() {
        Network->Net.Recorder.ClearCalls();
        World->Engine->Log.Clear();
        World->ReplayManager.Log.Clear();
        Console->Journal.clear();
        UTestScript::Reset();
    }
    // What reached the server (look-ups of known characters left out), the engine (sounds), the
    // replay manager and the console's own noted steps, in that order.
    Lines Observed() const {
        // Lines are grouped by source, not by time: "RequestRestart" standing before "replay
        // OnSaveStop" says nothing about which of the two happened first.
        Lines out = Sent();
        for (const FString& line : World->Engine->Log.Lines) out.push_back(line.ToUtf8());
        for (const FString& line : World->ReplayManager.Log.Lines) out.push_back("replay " + line.ToUtf8());
        // Keeps a step's name and drops its details from the first space on. Without a space, find
        // gives npos and substr keeps the whole step.
        for (const std::string& step : Console->Journal) out.push_back(step.substr(0, step.find(' ')));
        return out;
    }
    // The text of a parameter of a system message, as the scripts write it.
    static FString ParamText(INT type, const FString& param1, const TCHAR* param2 = nullptr) {
        KtParam p;
        p.AddParam(u"Type", type);
        // Types 0, 6 and 7 travel as text, the others as numbers. Type 6 must stay text because
        // its value is a pair such as "28/-1097262461", which a conversion to one INT would lose.
        if (type == 0 || type == 7 || type == 6)
            p.Add(u"param1", param1, 1);
        else
            p.AddParam(u"param1", appAtoi(*param1));
        if (param2) p.AddParam(u"param2", appAtoi(param2));
        return p.GetString();
    }
};

FScriptValue Int(INT v) { return FScriptValue::Int(v); }
FScriptValue Str(const TCHAR* v) { return FScriptValue::String(FString(v)); }
FScriptValue Bool(bool v) { return FScriptValue::Bool(v ? 1 : 0); }

TEST_F(CommandNativesTest, ForwardingNativesRunTheirConsoleOperationWithTheirArguments) {
    struct Case {
        const TCHAR* Native;
        std::vector<FScriptValue> Args;
        Lines Expected;
    };
    // The rows also fix the edges: "SELL" and "buy" show that the kind is matched whatever its
    // case, an unknown kind does nothing, and PlayConsoleSound answers for 18 but not for 19 or
    // -1.
    const Case cases[] = {
        {u"DoAction", {Int(5000)}, {"RequestActionUse((5000, 0, 0))"}},
        {u"SetDefaultPosition", {}, {"DefaultPosition"}},
        {u"ExecRestart", {}, {"RequestRestart(())", "replay OnSaveStop"}},
        {u"ExecQuit", {}, {"RequestQuitGame()", "replay OnSaveStop"}},
        {u"SetPrivateShopMessage", {Str(u"SELL"), Str(u"Lanterns cheap")},
         {"SetPrivateShopSellMessage(\"Lanterns cheap\")"}},
        {u"SetPrivateShopMessage", {Str(u"buy"), Str(u"Need rope")}, {"SetPrivateShopBuyMessage(\"Need rope\")"}},
        {u"SetPrivateShopMessage", {Str(u"trade"), Str(u"anything")}, {}},
        {u"PlaySound", {Str(u"ChimeSound.Bell_02")}, {"PlaySound ChimeSound.Bell_02"}},
        {u"PlaySound", {Str(u"None")}, {}},
        {u"PlaySound", {Str(u"")}, {}},
        {u"StopSound", {Str(u"ChimeSound.Bell_02")}, {"StopSound ChimeSound.Bell_02"}},
        {u"PlayConsoleSound", {Int(0)}, {"PlaySound InterfaceSound.click_01"}},
        {u"PlayConsoleSound", {Int(18)}, {"PlaySound InterfaceSound.system_close_01"}},
        {u"PlayConsoleSound", {Int(19)}, {}},
        {u"PlayConsoleSound", {Int(-1)}, {}},
        // Without a fishing view, and with the messenger not among the native windows, nothing
        // happens.
        {u"InitFishViewportWnd", {Int(1)}, {}},
        {u"FishFinalAction", {}, {}},
        {u"ToggleMsnWindow", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Native).ToUtf8());
        Clear();
        Run(c.Native, c.Args);
        EXPECT_EQ(Observed(), c.Expected);
    }
    // Checked once after the whole table, since Clear() does not reset exit requests: ExecQuit in
    // its normal mode asks the server and leaves the application running.
    EXPECT_FALSE(appIsRequestingExit());
}

TEST_F(CommandNativesTest, QuitWithoutAServerEndsTheApplication) {
    // Going through pointers sets one flag at a time, which proves that each is enough by itself.
    for (INT* mode : {&GIsOnlyQxConsole, &GQxReplayMode}) {
        Clear();
        // Forgets the request of the previous pass; otherwise the second pass would count 2
        // instead of 1.
        appResetExitRequests();
        *mode = 1;
        Run(u"ExecQuit", {});
        *mode = 0;
        // Neither the quit request nor the replay manager's OnSaveStop appears on this path.
        EXPECT_EQ(Observed(), Lines{});
        ASSERT_EQ(appExitRequests().Num(), 1);
        EXPECT_EQ(appExitRequests()(0), 0);
    }
}

TEST_F(CommandNativesTest, UseSkillTakesTheLevelOneRecord) {
    APawn* pawn = MakePlayer().Pawn;
    FGameDataBuilder(*GQxGameData)
        .Skill(300, 2, u"Second only")
        .Skill(301, 1, u"Ground burst")
        .Skill(302, 1, u"Spark");
    // Target type 12 turns 301 into a skill aimed at a place. Find returns a pointer into the
    // table, so the builder must have added the record first.
    GQxGameData->Skills.Find(FQxGameData::MakeKey(301, 1))->TargetType = 12;
    struct Case {
        INT Skill;
        INT PK;
        bool Shift;
        INT StateBefore;
        Lines Sent;
        INT StateAfter;
        INT Pending;
        bool Stopped;
    };
    const Case cases[] = {
        // No level-1 record: nothing, though level 2 exists.
        {300, 0, false, 0, {}, 0, 0, false},
        // A skill aimed at a location: the pawn waits for the place; no request.
        {301, 1, true, 0, {}, 6, 301, true},
        // ... unless its action state forbids the choice.
        {301, 0, false, 5, {}, 5, 0, false},
        // Any other skill: the request with the PK state and Shift.
        {302, 1, true, 0, {"RequestUseSkill((302, 1, 1))"}, 0, 0, false},
        {302, 0, false, 0, {"RequestUseSkill((302, 0, 0))"}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Skill);
        Clear();
        // Clear() does not cover the pawn's log, and a KActionStop from the row before would make
        // this row look stopped.
        pawn->Log.Clear();
        // State and pending skill are set anew for each row because the row with skill 301 leaves
        // them at 6 and 301.
        pawn->ActionState = c.StateBefore;
        pawn->PendingSkillId = 0;
        Console->PKModeAnswer = c.PK;
        // 0x10 is the Shift key. For skill 302, a PK answer of 1 with Shift down gives "(302, 1,
        // 1)", while 0 with Shift up gives "(302, 0, 0)".
        World->Input->SetKeyDown(0x10, c.Shift ? 1 : 0);
        Run(u"UseSkill", {Int(c.Skill)});
        EXPECT_EQ(Observed(), c.Sent);
        EXPECT_EQ(pawn->ActionState, c.StateAfter);
        EXPECT_EQ(pawn->PendingSkillId, c.Pending);
        // The count is tested first, so an empty log yields false instead of reading entry 0. Only
        // the first line is compared: the stop has to come before anything else the pawn logs.
        EXPECT_EQ(pawn->Log.Lines.Num() > 0 && pawn->Log.Lines(0) == FString(u"KActionStop"), c.Stopped);
    }
    World->Input->SetKeyDown(0x10, 0);
    Console->PKModeAnswer = -1;
}

TEST_F(CommandNativesTest, GettersAnswerFromTheConsoleTheKeyboardAndTheEngine) {
    FScriptResult flag(ST_Bool);
    // Returns "none" when the native wrote no result, which keeps a missing answer apart from a
    // real false.
    const auto Flag = [&](const TCHAR* native, std::initializer_list<FScriptValue> args) {
        // The result object is shared by all calls; without the reset, an earlier answer could
        // pass for this one.
        flag.Reset();
        Run(native, args, &flag);
        return flag.WroteResult() ? (flag.As<UBOOL>() ? "true" : "false") : "none";
    };
    Console->PKModeAnswer = 1;
    EXPECT_STREQ(Flag(u"IsPKMode", {}), "true");
    Console->PKModeAnswer = 0;
    EXPECT_STREQ(Flag(u"IsPKMode", {}), "false");
    Console->PKModeAnswer = -1;

    // Down is the key state's high byte; a key only toggled on is not down.
    Win32SetKeyDown(0x41, 1);
    Win32SetKeyToggled(0x14, 1);
    EXPECT_STREQ(Flag(u"IsKeyDown", {Int(0x41)}), "true");
    EXPECT_STREQ(Flag(u"IsKeyDown", {Int(0x14)}), "false");
    EXPECT_STREQ(Flag(u"IsKeyDown", {Int(0x42)}), "false");
    // 300 is beyond the 256 virtual key codes. The native still has to answer false, not leave the
    // result unwritten.
    EXPECT_STREQ(Flag(u"IsKeyDown", {Int(300)}), "false");

    World->Engine->ClickLocation = FVector(12.5f, -40.f, 3.f);
    FScriptResult where(ST_Vector);
    Run(u"GetClickLocation", {}, &where);
    ASSERT_TRUE(where.WroteResult());
    EXPECT_EQ(where.As<FVector>().X, 12.5f);
    EXPECT_EQ(where.As<FVector>().Y, -40.f);
    EXPECT_EQ(where.As<FVector>().Z, 3.f);
}

TEST_F(CommandNativesTest, PrivateShopMessagesComeFromThePlayersPawn) {
    EXPECT_EQ(RunText(u"GetPrivateShopMessage", {Str(u"sell")}), "");  // no player yet
    APawn* pawn = MakePlayer().Pawn;
    pawn->PrivateShopSellMessage = u"Lanterns cheap";
    pawn->PrivateShopBuyMessage = u"Need rope";
    EXPECT_EQ(RunText(u"GetPrivateShopMessage", {Str(u"Sell")}), "Lanterns cheap");
    EXPECT_EQ(RunText(u"GetPrivateShopMessage", {Str(u"BUY")}), "Need rope");
    EXPECT_EQ(RunText(u"GetPrivateShopMessage", {Str(u"trade")}), "");
    // A known player without a pawn is a different case from no player at all, and it also has to
    // give an empty text.
    Player.Pawn = nullptr;
    EXPECT_EQ(RunText(u"GetPrivateShopMessage", {Str(u"sell")}), "");
}

TEST_F(CommandNativesTest, EndSystemMessageParamComposesWithTheParametersAddedAndUsesThemUp) {
    FGameDataBuilder(*GQxGameData).SystemMsg(70, u"$s1 hands you $s2.", 0, 0xFF00FF00);
    Run(u"AddSystemMessageParam", {FScriptValue::String(ParamText(0, u"Olms"))});
    Run(u"AddSystemMessageParam", {FScriptValue::String(ParamText(7, u"a lantern"))});
    // The parameters fill $s1 and $s2 in the order they were added. With true the text is only
    // returned, so neither a chat line nor event 580 may follow.
    EXPECT_EQ(RunText(u"EndSystemMessageParam", {Int(70), Bool(true)}), "Olms hands you a lantern.");
    EXPECT_EQ(ChatWindowLines(), Lines{});
    EXPECT_EQ(Events(580), Lines{});
    // The parameters are gone: the same message again has none.
    EXPECT_EQ(RunText(u"EndSystemMessageParam", {Int(70), Bool(true)}), " hands you .");

    // Shown: a system line in the message's colour and UI event 580; the answer is empty.
    Run(u"AddSystemMessageParam", {FScriptValue::String(ParamText(0, u"Olms"))});
    EXPECT_EQ(RunText(u"EndSystemMessageParam", {Int(70), Bool(false)}), "");
    EXPECT_EQ(ChatWindowLines(), (Lines{"Olms hands you .|FF00FF00|5|0"}));
    EXPECT_EQ(Events(580), (Lines{"OnEvent(580, \"Index=70 Param1=\x7FOlms\x7F\")"}));

    // An index the table lacks: the chat window says so and the answer is empty.
    Clear();
    Run(u"AddSystemMessageParam", {FScriptValue::String(ParamText(0, u"Olms"))});
    EXPECT_EQ(RunText(u"EndSystemMessageParam", {Int(2999), Bool(true)}), "");
    EXPECT_EQ(ChatWindowLines(), (Lines{"\xEC\x95\x8C \xEC\x88\x98 \xEC\x97\x86\xEB\x8A\x94 System Message format : "
                                        "2999|FFB09B79|5|0"}));
    // The failed look-up must use up its parameter too, or "Olms" would turn up in the next
    // message.
    EXPECT_EQ(KSystemMessageManager::GetInstance()->GetParamCount(), 0);
}

TEST_F(CommandNativesTest, AddSystemMessageShowsTheScriptsTextInItsColour) {
    Run(u"AddSystemMessage", {Str(u"The gate opens."), FScriptValue::Color(FColor(0x20, 0x40, 0x60, 0x80))});
    // The colour reads as alpha, red, green, blue. The script's alpha of 0x80 does not come
    // through: the line is shown with FF.
    EXPECT_EQ(ChatWindowLines(), (Lines{"The gate opens.|FF204060|5|5"}));
}

TEST_F(CommandNativesTest, SystemMessageParametersOfEveryType) {
    FGameDataBuilder(*GQxGameData)
        .SystemMsg(90, u"[$s1]")
        .Npc(123, u"Gatekeeper Ardo")
        .Item(57, u"Glimmerbit")
        .Skill(301, 3, u"Ground burst")
        .Castle(4, u"Fort Velm");
    struct Case {
        INT Type;
        const TCHAR* Param1;
        const TCHAR* Param2;
        const char* Composed;
    };
    // Type 2 carries the NPC's number plus 1000000, so 1000123 finds NPC 123. Type 6 is high/low
    // halves, the low one unsigned: 28 * 4294967296 + 3197704835 = 123456789123. An unknown type
    // such as 9 still counts as a parameter but composes to nothing.
    const Case cases[] = {
        {0, u"plain words", nullptr, "[plain words]"},
        {1, u"-42", nullptr, "[-42]"},
        {2, u"1000123", nullptr, "[Gatekeeper Ardo]"},
        {3, u"57", nullptr, "[Glimmerbit]"},
        {4, u"301", u"3", "[Ground burst]"},
        {5, u"4", nullptr, "[Fort Velm]"},
        {6, u"28/-1097262461", nullptr, "[123456789123]"},
        {7, u"more words", nullptr, "[more words]"},
        {9, u"ignored", nullptr, "[]"},
        {2, u"1000999", nullptr, "[]"},  // an NPC the tables lack
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        Run(u"AddSystemMessageParam", {FScriptValue::String(ParamText(c.Type, c.Param1, c.Param2))});
        // Exactly 1 in every pass, because the EndSystemMessageParam of the pass before emptied
        // the list.
        EXPECT_EQ(KSystemMessageManager::GetInstance()->GetParamCount(), 1);
        EXPECT_EQ(RunText(u"EndSystemMessageParam", {Int(90), Bool(true)}), c.Composed);
    }
}

TEST_F(CommandNativesTest, RequestTestAnswersTheFixedSixtyFourBitValue) {
    // The literal is split after \x7F because a hex escape takes every hex digit that follows and
    // would swallow the 5. The 5/6 sent here does not influence the answer.
    Run(u"RequestTest", {Str(u"INT64=\x7F" u"5/6\x7F")});
    const Lines events = Events(10);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "OnEvent(10, \"INT64=\x7F" "28/-1097262461\x7F\")");
    FINT64 value;
    // Reads the value back from the event's own parameter text, which shows that the high/low form
    // survives the round trip: 28 is 0x1C and -1097262461 has the bits 0xBE991A83.
    ASSERT_TRUE(KtParam(UTestScript::Calls()(0).Args(1).StrValue).GetValue(u"INT64", value));
    EXPECT_EQ(KWndUtil::StructToInt64(value), 123456789123LL);  // 0x1C_BE991A83
}

TEST_F(CommandNativesTest, DebugTextGoesToTheXMLDebugWindowOnly) {
    KtXMLDebugWnd* debug = Cast<KtXMLDebugWnd>(Console->GetConsoleWnd()->GetXMLDebugWnd());
    ASSERT_NE(debug, nullptr);
    KtListBox* list = debug->GetListBox();
    // Counting from the present number of rows lets the test work whatever the list already holds.
    const INT before = list->GetRowNum();
    Run(u"Debug", {Str(u"step three reached")});
    ASSERT_EQ(list->GetRowNum(), before + 1);
    const std::string last = FString(list->GetRow(list->GetRowNum() - 1)->text.GetText()).ToUtf8();
    // Searches within the row instead of comparing all of it, so text added around the message
    // does not matter.
    EXPECT_NE(last.find("step three reached"), std::string::npos);
}

TEST_F(CommandNativesTest, WithoutAConsoleTheNativesDoNothing) {
    // Only the module's pointer is cleared. The fixture keeps its own, which is what the recorders
    // are read through and what restores the module's pointer below.
    KModule().Console = nullptr;
    for (const TCHAR* native : {u"DoAction", u"UseSkill", u"PlayConsoleSound", u"InitFishViewportWnd"})
        Run(native, {Int(1)});
    for (const TCHAR* native : {u"SetDefaultPosition", u"ExecRestart", u"ExecQuit", u"ToggleMsnWindow",
                                u"FishFinalAction"})
        Run(native, {});
    Run(u"AddSystemMessageParam", {FScriptValue::String(ParamText(1, u"5"))});
    Run(u"SetPrivateShopMessage", {Str(u"sell"), Str(u"x")});
    Run(u"AddSystemMessage", {Str(u"x"), FScriptValue::Color(FColor(1, 2, 3, 4))});
    Run(u"PlaySound", {Str(u"ChimeSound.Bell_02")});
    Run(u"StopSound", {Str(u"ChimeSound.Bell_02")});
    FScriptResult flag(ST_Bool);
    Run(u"IsPKMode", {}, &flag);
    // No result is written at all, unlike the false that IsPKMode gives when a console exists.
    EXPECT_FALSE(flag.WroteResult());
    FScriptResult where(ST_Vector);
    Run(u"GetClickLocation", {}, &where);
    EXPECT_FALSE(where.WroteResult());
    EXPECT_EQ(RunText(u"GetPrivateShopMessage", {Str(u"sell")}), "");
    EXPECT_EQ(RunText(u"EndSystemMessageParam", {Int(70), Bool(true)}), "");
    // Put back before the checks and the tear-down. Nothing was cleared in between, so the
    // comparisons below cover all the calls above together.
    KModule().Console = Console;
    EXPECT_EQ(Observed(), Lines{});
    EXPECT_EQ(ChatWindowLines(), Lines{});
    EXPECT_FALSE(appIsRequestingExit());
}

}  // namespace
