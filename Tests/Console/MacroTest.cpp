// Macros: the server's 1020-byte record taken apart into its steps, and a macro's run frame by
// frame (chat waits, wait steps, quick-slot steps that would run another macro).
#include "ConsoleScriptedTest.h"

#include "AActor.h"
#include "ConsoleSlotRecords.h"
#include "GameDataBuilder.h"
#include "KtDataManager.h"
#include "KtGaraDialogBox.h"
#include "KtMacro.h"
#include "KtShortcutItemManager.h"
#include "MacroRecordBytes.h"
#include "RecordingNetwork.h"
#include "TestScript.h"
#include "User.h"
#include "KtParam.h"
#include "UFeatureAPIClasses.h"

#include <algorithm>
#include <string>

namespace {

// Feeds macro records built byte by byte to KtMacro, to the data manager's store and to the script
// natives, and checks the parsed steps, the run and the requests sent. A run starts with
// SetUsed(1) and moves on with Tick, whose argument is the time passed in seconds; executing a
// step sets its Wait, and a targeting or pick-up line may get it from a later notice to the store.
// SetUp replaces the game data with a few named entries, so a test adds the commands it needs
// before using them. The natives' fixture builds on this one and listens to the chat, list and
// delete events.
class MacroTest : public ConsoleScriptedTest {
protected:
    // Started, so that the macro's message 1339 has the system dialog box to show in; no script
    // listens to the command lines (572), the slots (630) or the list (1240).
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        GQxGameData->Empty();
        FGameDataBuilder(*GQxGameData).Command(28, u"/slotuse").SystemMsg(1339, u"A macro may not start another macro.");
    }
    // The slot counts from 0 through pages of twelve, so page 0, position 5 is 5 and the second
    // slot of the second page is 13.
    void PutMacroInSlot(INT slot, INT macroID) {
        QxParamStack stack;
        for (INT v : {4, slot, macroID, 1}) stack.PushBack(v);
        Console->AddShortCutItem(stack);
    }
    // Whether the system dialog box shows message 1339, which it then hides for the next check.
    bool ShowedMacroInMacro() {
        KtGaraDialogBox* box = Console->GetSystemDialogBox(1);
        // Kind and text are both compared, so that another message in the same box does not count.
        const bool shown = box && box->IsShowWindow(0) && box->GetKind() == 31 &&
                           box->GetMessage().ToUtf8() == "A macro may not start another macro.";
        // The box is hidden whatever the answer, so a second call gives false until the message is
        // shown anew.
        if (box) box->HideWindow();
        return shown;
    }
};

TEST_F(MacroTest, TheRecordParsesToItsSteps) {
    FMacroBytes bytes(1001, u"Opener");
    bytes.Count(5)
        .Step(0, 1, 1, 101, 3)              // skill 101 level 3
        .Step(1, 2, 2, 12)                  // action 12
        .Step(2, 3, 3, 0, 0, u"hello all")  // command line
        .Step(3, 4, 4, 2, 7)                // quick slot: page 2, position 7
        .Step(4, 5, 6, 3);                  // wait 3 s
    KtMacro macro;
    macro.SetMacro(bytes.Record);
    EXPECT_EQ(macro.GetMacroID(), 1001);
    EXPECT_EQ(FString(macro.GetMacroName()).ToUtf8(), "Opener");
    EXPECT_EQ(FString(macro.GetIconName()).ToUtf8(), "Go");
    EXPECT_EQ(macro.GetMacroDescription(), nullptr);
    EXPECT_EQ(macro.GetIconNum(), 2);
    EXPECT_EQ(macro.GetStepCount(), 5);
    // The record's two numbers land in different fields by kind. A skill's level goes to Value3
    // and a wait's seconds to Value2, while a quick slot's page 2 and position 7 become Value2 = 2
    // and Value1 = 7.
    struct Expect {
        INT kind, v1, v2, v3;
        const char* text;
    } expect[] = {{1, 101, 0, 3, ""}, {2, 12, 0, 0, ""}, {3, 0, 0, 0, "hello all"}, {4, 7, 2, 0, ""}, {6, 0, 3, 0, ""}};
    for (INT i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const KtMacroItem* step = macro.GetStep(i);
        EXPECT_EQ(step->Kind, expect[i].kind);
        EXPECT_EQ(step->Value1, expect[i].v1);
        EXPECT_EQ(step->Value2, expect[i].v2);
        EXPECT_EQ(step->Value3, expect[i].v3);
        EXPECT_EQ(step->Command.ToUtf8(), expect[i].text);
    }
}

TEST_F(MacroTest, StepNumbersAndCountsStayInsideTheTwelveSteps) {
    // Step numbers in the record count from 1. Number 12 fills index 11, numbers below 1 fill
    // index 0 and numbers above 12 are dropped. The count is held between 0 and 12 and is not
    // lowered for a dropped step.
    struct Case {
        const char* what;
        INT count;
        INT number;
        INT expectCount;
        INT filledStep;  // -1: none
    } cases[] = {
        {"number 0 fills step 0", 1, 0, 1, 0},
        {"a negative number fills step 0", 1, -5, 1, 0},
        {"number 12 fills the last step", 1, 12, 1, 11},
        {"number 13 is dropped", 1, 13, 1, -1},
        {"number 127 is dropped", 1, 127, 1, -1},
        // Steps 2 to 12 of the record are empty (number 0, kind 0) and overwrite step 0.
        {"a count of 100 reads twelve steps", 100, 1, 12, -1},
        {"a count of 100 with the step last", 100, 12, 12, 11},
        {"a negative count reads none", -3, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FMacroBytes bytes(7, u"Edge");
        bytes.Count(c.count).Step(0, c.number, 6, 9);
        KtMacro macro;
        macro.SetMacro(bytes.Record);
        EXPECT_EQ(macro.GetStepCount(), c.expectCount);
        // Looks at all twelve steps, so a step written to the wrong place fails as well as one
        // that is missing. With a count of 100, number 12 survives because the empty steps read
        // after it write to index 0.
        for (INT i = 0; i < KtMacro::StepCount; ++i) EXPECT_EQ(macro.GetStep(i)->Kind, i == c.filledStep ? 6 : 0) << i;
    }
    // Two record steps with one number leave the later.
    FMacroBytes twice(8, u"Twice");
    twice.Count(2).Step(0, 1, 6, 4).Step(1, 1, 2, 12);
    KtMacro macro;
    macro.SetMacro(twice.Record);
    EXPECT_EQ(macro.GetStep(0)->Kind, 2);
}

TEST_F(MacroTest, ChatLinesWaitByTheirLengthWhenChatFollows) {
    FMacroBytes bytes(2, u"Talk");
    bytes.Count(3).Step(0, 1, 3, 0, 0, u"hello").Step(1, 2, 3, 0, 0, u"how are you").Step(2, 3, 3, 0, 0, u"bye");
    KtMacro macro;
    macro.SetMacro(bytes.Record);
    // Executing a step sets its wait, so all three are executed before the waits are read.
    for (INT i = 0; i < 3; ++i) EXPECT_EQ(macro.ExecuteMacro(i), 1);
    // The wait is 0.2 s a character: 5 characters of "hello" give 1.0 and 11 of "how are you" give
    // 2.2. The last line has no chat after it and gets 0.
    EXPECT_FLOAT_EQ(macro.GetStep(0)->Wait, 1.0f);
    EXPECT_FLOAT_EQ(macro.GetStep(1)->Wait, 2.2f);
    EXPECT_FLOAT_EQ(macro.GetStep(2)->Wait, 0.0f);
    // An index past the last step gives -1, which tells that the macro has ended.
    EXPECT_EQ(macro.ExecuteMacro(3), -1);
}

TEST_F(MacroTest, AWaitStepMovesOnOnceMoreThanItsSecondsHavePassed) {
    FMacroBytes bytes(3, u"Pause");
    bytes.Count(2).Step(0, 1, 6, 3).Step(1, 2, 1, 101, 1);
    KtMacro macro;
    macro.SetMacro(bytes.Record);
    macro.SetUsed(1);
    macro.Tick(1.0f);  // starts step 0 with its clock at 1.0
    // The clock goes from 1.0 to 4.0, so exactly 3 s have passed. The step needs more than its
    // seconds, and so it holds.
    for (INT i = 0; i < 3; ++i) macro.Tick(1.0f);
    EXPECT_EQ(macro.GetCurrentStep(), 0);  // exactly 3 s
    EXPECT_TRUE(Sent(true).empty());
    // This tick takes the elapsed time to 3.25 s. It leaves the wait and also runs the skill step,
    // whose request is there without a further tick.
    macro.Tick(0.25f);
    EXPECT_EQ(macro.GetCurrentStep(), 1);
    EXPECT_EQ(Sent(true), std::vector<std::string>{"RequestUseSkill((101, 0, 0))"});
    // Stopping also goes back to step 0, so the next run begins at the start.
    macro.StopMacroExecution();
    EXPECT_EQ(macro.GetCurrentStep(), 0);
    EXPECT_FALSE(macro.IsUsed());
}

TEST_F(MacroTest, AQuickSlotStepThatHoldsAMacroStopsTheMacro) {
    PutMacroInSlot(5, 77);  // page 0, position 5
    FMacroBytes bytes(4, u"Chain");
    // A wait of 1 s, then the quick slot at page 0, position 5, then a skill that would send a
    // request if the macro went on.
    bytes.Count(3).Step(0, 1, 6, 1).Step(1, 2, 4, 0, 5).Step(2, 3, 1, 101, 1);
    KtMacro macro;
    macro.SetMacro(bytes.Record);
    macro.SetUsed(1);
    // Shows that the message is not up before the run, so that finding it afterwards is the run's
    // doing.
    ASSERT_FALSE(ShowedMacroInMacro());
    // The first tick starts the wait; after two more, 1.2 s have passed and the quick slot's turn
    // has come. The limit of four keeps the loop from hanging if the macro does not stop.
    for (INT i = 0; i < 4 && macro.IsUsed(); ++i) macro.Tick(0.6f);
    EXPECT_FALSE(macro.IsUsed());
    EXPECT_EQ(macro.GetCurrentStep(), 0);
    EXPECT_TRUE(ShowedMacroInMacro());
    // Step 3 (the skill) never ran.
    EXPECT_TRUE(Sent(true).empty());

    // A command line naming that slot stops it too; command 27 would not.
    FMacroBytes line(5, u"Line");
    // The line counts page and slot from 1, so "1 6" is page 0, position 5, the slot filled above.
    line.Count(2).Step(0, 1, 3, 0, 0, u"/slotuse 1 6").Step(1, 2, 1, 101, 1);
    KtMacro byLine;
    byLine.SetMacro(line.Record);
    byLine.SetUsed(1);
    for (INT i = 0; i < 3 && byLine.IsUsed(); ++i) byLine.Tick(0.1f);
    EXPECT_FALSE(byLine.IsUsed());
    EXPECT_TRUE(ShowedMacroInMacro());
    EXPECT_TRUE(Sent(true).empty());

    // Quick-slot steps whose page and position name no slot (page 20; page -1 at position 5) are
    // left at once, without the message.
    FMacroBytes far(6, u"Far");
    far.Count(3).Step(0, 1, 4, 20, 0).Step(1, 2, 4, -1, 5).Step(2, 3, 6, 5);
    KtMacro beyond;
    beyond.SetMacro(far.Record);
    beyond.SetUsed(1);
    // Three ticks of 0.1 s bring the macro past both slot steps to the last one, where the wait of
    // 5 s holds it. That shows a bad slot is skipped and does not stop the macro.
    for (INT i = 0; i < 3; ++i) beyond.Tick(0.1f);
    EXPECT_TRUE(beyond.IsUsed());
    EXPECT_EQ(beyond.GetCurrentStep(), 2);
    EXPECT_FALSE(ShowedMacroInMacro());
}

// A targeting line (12 by name, 13 the next creature in range) is left at once, after a wait of
// 0.001 s, only when the creature it names is the one selected already; else it waits for the
// store's notice.
TEST_F(MacroTest, TargetingLinesMoveOnOnceTheirCreatureIsSelected) {
    FGameDataBuilder(*GQxGameData).Command(12, u"/target").Command(13, u"/nexttarget");
    User player, selected, other;
    // Makes a pawn and a user with one id and name, tied to each other, and registers the user
    // with the network so that it can be found by name.
    auto spawn = [this](INT id, User& user, const TCHAR* name) {
        APawn* pawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
        pawn->ObjectId = user.ObjectId = id;
        user.Name = name;
        user.Pawn = pawn;
        Network->Net.AddUser(id, name, &user);
        return pawn;
    };
    APawn* me = spawn(1, player, u"Orvane");
    me->Controller = World->Controller;
    // The controller and its pawn have to point at each other for this pawn to be the player's.
    // Quillane is then selected, while Brask is known but not selected.
    World->Controller->Pawn = me;
    World->Controller->Target = spawn(2, selected, u"Quillane");
    spawn(3, other, u"Brask");
    struct Case {
        const TCHAR* line;
        User* next;  // what the range query answers
        bool leaves;
    } cases[] = {
        {u"/target Quillane", nullptr, true}, {u"/target Brask", nullptr, false},
        {u"/nexttarget", &selected, true},    {u"/nexttarget", &other, false},
        {u"/nexttarget", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.line).ToUtf8() + (c.next ? " next " + c.next->Name.ToUtf8() : ""));
        // Sets the creature the range query will answer with; null stands for nobody in range.
        Network->Net.NextObject = c.next;
        Network->Net.Recorder.ClearCalls();
        FMacroBytes bytes(9, u"Aim");
        bytes.Count(2).Step(0, 1, 3, 0, 0, c.line).Step(1, 2, 6, 5);
        KtMacro macro;
        macro.SetMacro(bytes.Record);
        macro.SetUsed(1);
        macro.Tick(0.1f);
        // The first tick runs the line. The second can leave it, as 0.1 s is more than the wait of
        // 0.001 s set when the creature was already selected.
        macro.Tick(0.1f);
        EXPECT_EQ(macro.GetCurrentStep(), c.leaves ? 1 : 0);
        if (!c.leaves) {
            // A wait of 0 here means that none has been set, and the step stays until a notice
            // sets one.
            EXPECT_FLOAT_EQ(macro.GetStep(0)->Wait, 0.0f);
        }
        const std::vector<std::string> sent = Sent(true);
        // The next-target line asks the network for a creature in range; the line with a name must
        // not.
        const bool asked = std::find(sent.begin(), sent.end(), "GetNextObject(200.000000, 2)") != sent.end();
        EXPECT_EQ(asked, FString(c.line) == FString(u"/nexttarget"));
    }
}

TEST_F(MacroTest, ANewListEmptiesTheStoreAndEachPacketAddsItsMacro) {
    KtDataManager* store = Console->GetDataManager();
    ASSERT_NE(store, nullptr);
    // Each packet carries one macro and the size of the whole list. The store counts packets to
    // know when a list is complete, so the order of the calls below matters.
    auto packet = [this](INT count, INT id, INT second = 0) {
        FMacroBytes bytes(id, u"M");
        Console->ReceiveMacroList((SBYTE)count, (SBYTE)second, bytes.Record, 1, id);
    };
    packet(2, 1);
    EXPECT_EQ(store->MacroGetCount(), 1);
    packet(2, 2);
    ASSERT_EQ(store->MacroGetCount(), 2);
    // A surplus packet starts a new list: the stored macros go, its own macro is stored.
    packet(2, 3);
    EXPECT_EQ(store->MacroGetCount(), 1);
    EXPECT_NE(store->MacroGetByMacroID(3), nullptr);
    EXPECT_EQ(store->MacroGetByMacroID(1), nullptr);
    // Second packet of the list that macro 3 began, so it is added to it and the store is not
    // emptied.
    packet(2, 4);
    EXPECT_EQ(store->MacroGetCount(), 2);
    EXPECT_NE(store->MacroGetByMacroID(4), nullptr);
    // A count of 0 with a second value stores the packet's one macro and completes the list.
    packet(0, 5, 1);
    EXPECT_EQ(store->MacroGetCount(), 1);
    EXPECT_NE(store->MacroGetByMacroID(5), nullptr);
    // The list before was complete with one macro, so this packet begins another and macro 5 gives
    // way to macro 6.
    packet(0, 6, 1);
    EXPECT_EQ(store->MacroGetCount(), 1);
    EXPECT_NE(store->MacroGetByMacroID(6), nullptr);
    // An empty list empties the store at once.
    FMacroBytes none(0, u"");
    Console->ReceiveMacroList(0, 0, none.Record, 0, 0);
    EXPECT_EQ(store->MacroGetCount(), 0);
}

}  // namespace

TEST_F(MacroTest, TheStoreSetsTheRunningMacrosStepWaitFromTheEnginesNotices) {
    FGameDataBuilder(*GQxGameData).Command(14, u"/pickup").Command(13, u"/assist");
    KtDataManager* store = Console->GetDataManager();
    ASSERT_NE(store, nullptr);
    enum ERelay { HitTime, PickUp, Target };
    struct Case {
        const char* what;
        INT kind, value;
        const TCHAR* line;
        ERelay relay;
        INT skillID, hitTime;
        FLOAT wait;  // the step's wait afterwards; 0 is unchanged
    } cases[] = {
        {"skill step, any skill", 1, 101, u"", HitTime, 0, 2500, 3.f},
        {"skill step, no hit time", 1, 101, u"", HitTime, 0, 0, 1.f},
        {"skill step, its own skill", 1, 101, u"", HitTime, 101, 1999, 2.f},
        {"skill step, another skill", 1, 101, u"", HitTime, 55, 2500, 0.f},
        {"pick-up line, picked up", 3, 0, u"/pickup", PickUp, 0, 0, 1.f},
        {"pick-up line, target chosen", 3, 0, u"/pickup", Target, 0, 0, 0.f},
        {"assist line, target chosen", 3, 0, u"/assist", Target, 0, 0, 0.001f},
        {"assist line, picked up", 3, 0, u"/assist", PickUp, 0, 0, 0.f},
        {"chat line, hit time", 3, 0, u"hello", HitTime, 0, 2500, 3.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the store so that the running macro of the case before cannot take this case's
        // notice.
        store->MacroClear();
        FMacroBytes idle(7, u"Idle");
        idle.Count(1).Step(0, 1, 1, 101);
        FMacroBytes bytes(8, u"Runner");
        bytes.Count(1).Step(0, 1, c.kind, c.value, 0, c.line);
        // The first macro is not running: the notices go to the first one that is.
        KtMacro* first = store->MacroAdd(idle.Record);
        KtMacro* running = store->MacroAdd(bytes.Record);
        running->SetUsed(1);
        if (c.relay == HitTime) store->MacroSetUpHitTime(c.skillID, c.hitTime);
        else if (c.relay == PickUp) store->MacroNotifyToPickUp();
        else store->MacroSetUpTarget();
        EXPECT_FLOAT_EQ(running->GetStep(0)->Wait, c.wait);
        // The idle macro stands first in the store and has a skill step too, so a notice given by
        // place alone would change it.
        EXPECT_FLOAT_EQ(first->GetStep(0)->Wait, 0.f);
    }
    // No macro running: nothing changes.
    store->MacroClear();
    FMacroBytes bytes(9, u"Still");
    bytes.Count(1).Step(0, 1, 1, 101);
    KtMacro* still = store->MacroAdd(bytes.Record);
    store->MacroSetUpHitTime(0, 2500);
    EXPECT_FLOAT_EQ(still->GetStep(0)->Wait, 0.f);
    store->MacroClear();
}

// The macro natives through the script call frame: the make request with its checks, the
// list, the delete and the start of a held macro.
class MacroNativesTest : public MacroTest {
protected:
    void SetUp() override {
        MacroTest::SetUp();
        FGameDataBuilder(*GQxGameData)
            .Command(24, u"/useskill")
            .Command(76, u"/wait")
            .Command(27, u"/slot")
            .Command(5, u"/sit")
            .Command(114, u"/forbidden")
            .SystemMsg(810, u"That macro cannot be saved.")
            .SystemMsg(838, u"Name the macro.")
            .SystemMsg(839, u"A macro of that name exists.");
        // Ties the name "Ground Burst" to skill 301, by which the line "/useskill Ground Burst"
        // finds its id.
        FQxMSCommandData skill;
        skill.SkillID = 301;
        skill.Command = u"Ground Burst";
        GQxGameData->SkillCommands.AddItem(skill);
        Listen({540, 1250, 1270});
        Macros = UObject::StaticConstructObject(UMacroAPI::StaticClass());
        // Cleared last, so that requests and events from the setup are not counted in a test.
        Network->Net.Recorder.ClearCalls();
        UTestScript::Reset();
    }
    void TearDown() override {
        // The test made this object itself and deletes it before the base fixture takes the world
        // down.
        delete Macros;
        MacroTest::TearDown();
    }
    // RequestMakeMacro(id, name, "D", 2, description, lines): its answer.
    INT Make(INT id, const TCHAR* name, const std::vector<FString>& lines, const TCHAR* description = u"") {
        TArray<FString> array;
        for (const FString& line : lines) array.AddItem(line);
        FScriptCall call;
        call.Value(FScriptValue::Int(id)).Value(FScriptValue::String(name)).Value(FScriptValue::String(u"D"));
        call.Value(FScriptValue::Int(2)).Value(FScriptValue::String(description)).Value(FScriptValue::StringArray(array));
        FScriptResult result(ST_Bool);
        CallNative(Macros, u"RequestMakeMacro", call, result.Address());
        // Without this check, a native that wrote no answer could pass for one that refused.
        EXPECT_TRUE(result.WroteResult());
        return result.As<UBOOL>();
    }
    // The chat window's lines since the last look, their texts only.
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        // The text of a chat line ends at its first '|'; the fields after it are dropped.
        for (const std::string& line : ChatWindowLines()) out.push_back(line.substr(0, line.find('|')));
        UTestScript::Reset();
        return out;
    }
    // The stack text of a make request: the five header values, the count and the steps given,
    // then kind-3 steps with empty texts up to step 12.
    static std::string MakeRequest(const std::string& header, INT count, const std::string& steps, INT firstEmpty) {
        std::string s = "RequestMakeMacro((" + header + ", " + std::to_string(count) + steps;
        for (INT n = firstEmpty; n <= 12; ++n) s += ", " + std::to_string(n) + ", 3, 0, 0, \"\"";
        return s + "))";
    }
    // The requests sent since the last look, look-ups of known characters left out.
    std::vector<std::string> Requests() {
        std::vector<std::string> out = Sent();
        Network->Net.Recorder.ClearCalls();
        return out;
    }
    UObject* Macros = nullptr;
};

TEST_F(MacroNativesTest, AMakeRequestCarriesTheCountAndTwelveSteps) {
    EXPECT_EQ(Make(0, u"Drill", {u"/useskill Ground Burst", u"/wait 3", u"/slot 2 5"}), 1);
    // The skill line becomes kind 1 with id 301, the wait kind 6 with 3 seconds. "/slot 2 5"
    // becomes kind 4 with 1 and 4, as the line counts from 1 and the request from 0.
    EXPECT_EQ(Requests(), std::vector<std::string>{MakeRequest("0, \"Drill\", null, \"D\", 2", 3,
                                                               ", 1, 1, 301, 1, null, 2, 6, 3, 0, null, 3, 4, 1, 4, null", 4)});
    // Ordinary lines are sent as their text; an unknown skill still makes a skill step.
    EXPECT_EQ(Make(7, u"Rest", {u"/sit", u"/useskill Moon Dance", u"hello all"}, u"Sit down"), 1);
    // Moon Dance is not in the skill commands, so its step keeps kind 1 with id 0. The other two
    // lines go out as kind 3 with their text.
    EXPECT_EQ(Requests(), std::vector<std::string>{MakeRequest("7, \"Rest\", \"Sit down\", \"D\", 2", 3,
                                                               ", 1, 3, 0, 0, \"/sit\", 2, 1, 0, 0, null, 3, 3, 0, 0, \"hello all\"", 4)});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(MacroNativesTest, LinesThatMayNotBeSavedAreRefusedWithMessage810) {
    // Macro 5 lies in slot 13, which a line calls "/slot 2 2": (2 - 1) * 12 + (2 - 1) = 13.
    PutMacroInSlot(13, 5); // page 2, slot 2
    // "/sit " has 5 characters, and with 3067 more the line is 3072 long and refused. Cut to 3071
    // it is the longest line the cases let through.
    const FString longLine = FString(u"/sit ") + FString(std::u16string(3067, u'x').c_str());
    // Sent is both the native's answer and the number of requests expected. A refusal has to give
    // 0, send nothing and show message 810 once.
    struct Case {
        const char* Why;
        std::vector<FString> Lines;
        INT Sent;
    } cases[] = {
        {"a line after an empty one", {u"/sit", u"", u"/sit"}, 0},
        {"the first line empty", {u"", u"/sit"}, 0},
        {"every line empty", {}, 0},
        {"a pause of 0", {u"/wait 0"}, 0},
        {"a negative pause", {u"/wait -2"}, 0},
        {"a pause without seconds", {u"/wait"}, 0},
        {"page 11", {u"/slot 11 1"}, 0},
        {"slot 13", {u"/slot 1 13"}, 0},
        {"a slot holding a macro", {u"/slot 2 2"}, 0},
        {"an empty slot", {u"/slot 2 3"}, 1},
        {"a command of 114 last", {u"/sit", u"/forbidden"}, 0},
        {"a builder line without authority", {u"//summon"}, 0},
        {"a line longer than the work buffer", {longLine}, 0},
        {"a line just inside it", {longLine.Left(3071)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Make(0, u"Drill", c.Lines), c.Sent);
        EXPECT_EQ((INT)Requests().size(), c.Sent);
        EXPECT_EQ(Messages(), c.Sent ? std::vector<std::string>{} : std::vector<std::string>{"That macro cannot be saved."});
    }
}

TEST_F(MacroNativesTest, BuilderLinesNeedAuthority) {
    // Gives the player the authority that the same line lacks in the refusal cases above. The line
    // is then sent as plain text, both slashes included.
    MakePlayer(1);
    EXPECT_EQ(Make(0, u"Drill", {u"//summon"}), 1);
    EXPECT_EQ(Requests(), std::vector<std::string>{MakeRequest("0, \"Drill\", null, \"D\", 2", 1, ", 1, 3, 0, 0, \"//summon\"", 2)});
}

TEST_F(MacroNativesTest, NamesMustBeGivenAndFree) {
    Console->GetDataManager()->MacroAdd(FMacroBytes(5, u"Hunt").Record);
    // A name is taken when a macro with another id has it. Macro 5 may therefore be saved again as
    // "Hunt", while id 6 and a new macro with id 0 may not. Whole names are compared, so "Hunt2"
    // is free.
    struct Case {
        INT ID;
        const TCHAR* Name;
        const char* Message;
    } cases[] = {
        {0, u"", "Name the macro."},
        {0, u"Hunt", "A macro of that name exists."},
        {6, u"Hunt", "A macro of that name exists."},
        {5, u"Hunt", nullptr},
        {0, u"Hunt2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Name).ToUtf8() + " " + std::to_string(c.ID));
        EXPECT_EQ(Make(c.ID, c.Name, {u"/sit"}), c.Message ? 0 : 1);
        EXPECT_EQ(Requests().size(), c.Message ? 0u : 1u);
        EXPECT_EQ(Messages(), c.Message ? std::vector<std::string>{c.Message} : std::vector<std::string>{});
    }
}

TEST_F(MacroNativesTest, TheListDeleteAndUse) {
    KtDataManager* store = Console->GetDataManager();
    store->MacroAdd(FMacroBytes(5, u"Hunt").Record);
    store->MacroAdd(FMacroBytes(7, u"Rest").Record);
    CallNative(Macros, u"RequestMacroList", std::vector<FScriptValue>{});
    // The expected text is built with KtParam in the order the list event uses: the number of
    // macros first, then each macro's fields under its index. The texture name is added just for a
    // macro that has one.
    KtParam list;
    list.AddParam(u"Max", 2);
    for (INT i = 0; i < 2; ++i) {
        const KtMacro* macro = store->MacroGetNth(i);
        list.AddParam(FString::Printf(u"ID_%d", i), macro->GetMacroID());
        list.AddParam(FString::Printf(u"IconName_%d", i), FString(u"Go"));
        list.AddParam(FString::Printf(u"MacroName_%d", i), FString(macro->GetMacroName()));
        if (macro->GetIconTextureName()) list.AddParam(FString::Printf(u"TextureName_%d", i), FString(macro->GetIconTextureName()));
    }
    EXPECT_EQ(Events(1250), std::vector<std::string>{"OnEvent(1250, \"" + list.GetString().ToUtf8() + "\")"});
    // The list comes from the store, so asking for it sends nothing to the server.
    EXPECT_EQ(Requests(), std::vector<std::string>{});

    CallNative(Macros, u"RequestDeleteMacro", std::vector<FScriptValue>{FScriptValue::Int(7)});
    EXPECT_EQ(Requests(), std::vector<std::string>{"RequestDeleteMacro((7))"});
    // The event goes out together with the request, without an answer from the server. The store
    // still holds macro 7 afterwards, as the look-up of it below shows.
    EXPECT_EQ(Events(1270), std::vector<std::string>{"OnEvent(1270, \"MacroID=7\")"});

    CallNative(Macros, u"RequestUseMacro", std::vector<FScriptValue>{FScriptValue::Int(5)});
    EXPECT_EQ(store->MacroGetByMacroID(5)->IsUsed(), 1);
    EXPECT_EQ(store->MacroGetByMacroID(7)->IsUsed(), 0);
    // No macro has id 99, so the call starts nothing and sends no request.
    CallNative(Macros, u"RequestUseMacro", std::vector<FScriptValue>{FScriptValue::Int(99)});
    EXPECT_EQ(Requests(), std::vector<std::string>{});
}
