// The chat window wired to the rest of the console: the chat commands that run actions, use
// quick slots and skills, the predefined variables of typed lines and of command words, the
// bounds of joined texts and remembered sentences, the exact flood-control thresholds, the keys
// of event 540 against a text from another player, the deferred reload and the command lines of
// HTML pages.
#include "ChatWndFixture.h"

#include "FQxReplayManager.h"
#include "GameDataItemRecord.h"
#include "ScriptEvents.h"
#include "ScriptFrame.h"
#include "KtItemInfo.h"
#include "KtPartyMemberInfo.h"
#include "KtDataManager.h"
#include "KtShortcutItemManager.h"
#include "UEngine.h"

namespace {

class ChatWndWiringTest : public ChatWndTest {
protected:
    void SetUp() override {
        ChatWndTest::SetUp();
        FGameDataBuilder(*GQxGameData)
            .Command(27, u"useslot")
            .Command(28, u"forceslot")
            .Command(29, u"shiftslot")
            .Command(80, u"equip")
            .Command(24, u"cast")
            .Command(25, u"forcecast")
            .Command(26, u"shiftcast")
            .Command(15, u"assist")
            .Command(57, u"sit")
            .Skill(101, 1, u"Ember Lance")
            .Skill(102, 1, u"Rain of Ash")
            .Item(60, u"Blade");
        GQxGameData->Skills.Find(FQxGameData::MakeKey(102, 1))->TargetType = 12;
        GQxGameData->ItemRecords.Find(60)->Kind = GameDataItemRecord::KIND_Weapon;
        for (const auto& skill : {std::pair<INT, const TCHAR*>{101, u"Ember Lance"}, {102, u"Rain of Ash"}}) {
            FQxMSCommandData command;
            command.SkillID = skill.first;
            command.Command = skill.second;
            GQxGameData->SkillCommands.AddItem(command);
        }
        ASSERT_NE(Console->GetShortcutItemManager(), nullptr);
    }
    void TearDown() override {
        if (World->Engine->ReplayManager == &Replay) World->Engine->ReplayManager = nullptr;
        ChatWndTest::TearDown();
    }
    // A quick slot holding an action, or a player's item of that class and server id.
    void PutInSlot(INT slot, INT kind, INT classID, INT serverID = 0) {
        KtItemInfo info;
        info.ItemSubType = kind;
        info.ClassID = classID;
        info.ServerID = serverID;
        info.Reserved = slot;
        info.Level = 1;
        info.ItemType = 0;
        Console->GetShortcutItemManager()->AddShortcutItem(info, kind == 1 ? 1 : -1);
    }

    FQxReplayManager Replay;
};

// ---------------------------------------------------------------------------------------------
// Actions, quick slots and skills

TEST_F(ChatWndWiringTest, CommandsRunActionsQuickSlotsAndSkills) {
    MakePlayer();
    PutInSlot(119, 3, 41);     // page 10, slot 12: action 41
    PutInSlot(0, 1, 60, 5);    // page 1, slot 1: a blade
    PutInSlot(1, 3, 41);       // page 1, slot 2: not something to equip
    struct Case {
        const char* Name;
        INT Select;  // 0 no target, 1 a player target, 2 a player target named "10"
        const TCHAR* Line;
        INT Id;      // when no line: the command by number
        std::vector<std::string> Sent;
    };
    const Case cases[] = {
        {"last quick slot", 0, u"/useslot 10 12", 0, {"RequestActionUse((41, 0, 0))"}},
        {"forced", 0, u"/forceslot 10 12", 0, {"RequestActionUse((41, 1, 0))"}},
        {"with shift", 0, u"/shiftslot 10 12", 0, {"RequestActionUse((41, 0, 1))"}},
        {"page read from a variable", 2, u"/useslot %target 12", 0, {"RequestActionUse((41, 0, 0))"}},
        {"page 11", 0, u"/useslot 11 12", 0, {}},
        {"page 0", 0, u"/useslot 0 12", 0, {}},
        {"slot 13", 0, u"/useslot 10 13", 0, {}},
        {"slot 0", 0, u"/useslot 10 0", 0, {}},
        {"no slot word", 0, u"/useslot 10", 0, {}},
        {"an empty slot", 0, u"/useslot 5 5", 0, {}},
        {"equip a blade", 0, u"/equip 1 1", 0, {"RequestUseItem((5, 0))"}},
        {"equip an action", 0, u"/equip 1 2", 0, {}},
        {"equip outside the bar", 0, u"/equip 1 14", 0, {}},
        {"skill by name", 0, u"/cast Ember Lance", 0, {"RequestUseSkill((101, 0, 0))"}},
        {"skill by name, forced", 0, u"/forcecast Ember  Lance", 0, {"RequestUseSkill((101, 1, 0))"}},
        {"skill by name, shift", 0, u"/shiftcast ember lance", 0, {"RequestUseSkill((101, 0, 1))"}},
        {"place skill, forced: no place choice", 0, u"/forcecast Rain of Ash", 0, {"RequestUseSkill((102, 1, 0))"}},
        {"unknown skill", 0, u"/cast Cold Tea", 0, {}},
        {"assist", 1, u"/assist", 0, {"RequestAction(1, 10.000000, 20.000000, 30.000000, 0)"}},
        {"sit or stand", 0, u"/sit", 0, {"RequestActionUse((0, 0, 0))"}},
        {"action 1", 0, nullptr, 58, {"RequestActionUse((1, 0, 0))"}},
        {"action 38", 0, nullptr, 60, {"RequestActionUse((38, 0, 0))"}},
        {"action 15", 0, nullptr, 63, {"RequestActionUse((15, 0, 0))"}},
        {"action 16", 0, nullptr, 64, {"RequestActionUse((16, 0, 0))"}},
        {"action 17", 0, nullptr, 65, {"RequestActionUse((17, 0, 0))"}},
        {"action 19", 0, nullptr, 67, {"RequestActionUse((19, 0, 0))"}},
        {"action 21", 0, nullptr, 69, {"RequestActionUse((21, 0, 0))"}},
        {"action 22", 0, nullptr, 70, {"RequestActionUse((22, 0, 0))"}},
        {"action 23", 0, nullptr, 71, {"RequestActionUse((23, 0, 0))"}},
        {"action 40 on a player", 1, nullptr, 75, {"RequestActionOnCreature(7)"}},
        {"action 54", 0, nullptr, 106, {"RequestActionUse((54, 0, 0))"}},
        {"action 53", 0, nullptr, 107, {"RequestActionUse((53, 0, 0))"}},
        {"action 52", 0, nullptr, 108, {"RequestActionUse((52, 0, 0))"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        World->Controller->Target = nullptr;
        if (c.Select) Select(7, c.Select == 2 ? u"10" : u"Tarvi", 0);
        // The assisted player's own target is the player.
        if (c.Select == 1) {
            AController* other = Cast<AController>(World->Level->SpawnActor(AController::StaticClass(), FVector(), FRotator()));
            other->Target = Player.Pawn;
            Target.Pawn->Controller = other;
        }
        Clear();
        if (c.Line) {
            Chat->ExecuteCommand(c.Line);
        } else {
            Chat->GetCommandType(u"/x");
            Chat->ExecuteCommand(c.Id);
        }
        EXPECT_EQ(Sent(), c.Sent);
    }
    // Action 55 (command 105) starts or stops the replay recording.
    World->Engine->ReplayManager = &Replay;
    Chat->ExecuteCommand(105);
    EXPECT_EQ(Replay.Log.Lines.Num(), 1);
    if (Replay.Log.Lines.Num()) {
        EXPECT_EQ(Replay.Log.Lines(0).ToUtf8(), "OnSaveStartStop");
    }
}

TEST_F(ChatWndWiringTest, ACommandRunByItsActionNameReadsNoWordsOfAnEarlierLine) {
    MakePlayer();
    FGameDataBuilder(*GQxGameData).Command(18, u"part", u"LeaveParty");
    // Command 40 does nothing and leaves its words unread.
    Chat->ExecuteCommand(u"/off Old Oak");
    Clear();
    Console->ExecuteCommandFromAction(u"LeaveParty");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Events(580), (std::vector<std::string>{"OnEvent(580, \"Index=187\")"}));
}

TEST_F(ChatWndWiringTest, APlaceSkillWaitsForItsPlaceUntilTheNextCommand) {
    MakePlayer();
    APawn* pawn = Console->GetPlayerPawn();
    Chat->ExecuteCommand(u"/cast Rain of Ash");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(pawn->ActionState, 6);
    EXPECT_EQ(pawn->PendingSkillId, 102);
    // Any chat command only clears the wait.
    Chat->ExecuteCommand(u"/cast Ember Lance");
    EXPECT_EQ(pawn->ActionState, 0);
    EXPECT_TRUE(Sent().empty());
    // The engine's state 5 forbids the choice: the skill goes to the server.
    pawn->ActionState = 5;
    Chat->ExecuteCommand(u"/cast Rain of Ash");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"RequestUseSkill((102, 0, 0))"}));
    EXPECT_EQ(pawn->ActionState, 5);
    // Without words the usage notice is shown.
    Clear();
    Chat->ExecuteCommand(u"/cast");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(ChatWindowLines(), (std::vector<std::string>{"Say more.|FFB09B79|5|0"}));
}

// ---------------------------------------------------------------------------------------------
// Predefined variables and joined texts

TEST_F(ChatWndWiringTest, TypedLinesAndCommandWordsReplaceTheirVariables) {
    MakePlayer();
    Console->CreateManagers();
    KtDataManager* store = Console->GetDataManager();
    ASSERT_NE(store, nullptr);
    KtPartyMemberInfo member;
    member.SetCreatureID(11);
    member.SetName(u"Wrenna");
    store->AddPartyMember(member);
    struct Case {
        UBOOL Target;
        const TCHAR* Line;
        std::vector<std::string> Sent;
    };
    const Case cases[] = {
        // A replaced variable is joined to the next word; the comma, a separator, goes.
        {1, u"%target, come here", {"SendChatMessage((0, \"Tarvicome here\", null))"}},
        {1, u"hi %TARGET", {"SendChatMessage((0, \"hi Tarvi\", null))"}},
        {1, u"%self and %party1 wait", {"SendChatMessage((0, \"Brannocand Wrennawait\", null))"}},
        // Nothing replaced: the line stays exactly as typed (and a leading "%" is the prefix of
        // channel 17).
        {0, u"hi %target,  come  here", {"SendChatMessage((0, \"hi %target,  come  here\", null))"}},
        {0, u"%target, come", {"SendChatMessage((17, \"target, come\", null))"}},
        {1, u"plain,  words", {"SendChatMessage((0, \"plain,  words\", null))"}},
        {1, u"hi %party2 there", {"SendChatMessage((0, \"hi %party2 there\", null))"}},
        // A missing party member becomes empty once another variable is replaced.
        {1, u"hi %self %party2 there", {"SendChatMessage((0, \"hi Brannoc there\", null))"}},
        // The joined text of a command replaces each word.
        {1, u"/leave %target and co", {"RequestFromChatCommand18((\"Tarvi and co\"))"}},
        {1, u"/leave %party1", {"RequestFromChatCommand18((\"Wrenna\"))"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Line).ToUtf8());
        World->Controller->Target = nullptr;
        if (c.Target) Select(7, u"Tarvi", 0);
        Chat->GetChatMark().ClearData();
        Clear();
        Chat->ProcessChatLine(c.Line, 0);
        EXPECT_EQ(Sent(), c.Sent);
    }
}

TEST_F(ChatWndWiringTest, JoinedTextsAndCompletedLinesStayInTheirBuffers) {
    MakePlayer();
    // Sixty words of four letters: the joined text keeps 99 characters.
    FString words;
    for (INT i = 0; i < 60; ++i) words += u" abcd";
    Chat->ExecuteCommand(*(FString(u"/leave") + words));
    FString expected = words.Mid(1).Left(KtChatWnd::JoinedTextSize - 1);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], "RequestFromChatCommand18((\"" + expected.ToUtf8() + "\"))");
    // A target whose name overfills the parser's token storage: the completed line is cut to
    // 1023 characters (on the clan channel of selector 2, which has no flood control).
    Select(7, *FString(1500, u'n'), 0);
    Clear();
    Chat->ProcessChatLine(u"%target %target", 2);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], "SendChatMessage((3, \"" + FString(KtChatWnd::LineBuffer - 1, u'n').ToUtf8() + "\", null))");
    Clear();
    Chat->ExecuteCommand(u"/leave %target");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"RequestFromChatCommand18((\"" +
                                                 FString(KtChatWnd::JoinedTextSize - 1, u'n').ToUtf8() + "\"))"}));
}

// ---------------------------------------------------------------------------------------------
// Flood control

TEST_F(ChatWndWiringTest, FloodControlWorkedNumbersBlockAtTheEighthSending) {
    const INT totals[] = {700, 1470, 2317};
    const INT sentences[] = {2000, 4200, 6620, 9282, 12210, 15431, 18974, 22871};
    for (INT n = 0; n < 8; ++n) {
        SCOPED_TRACE(n + 1);
        Clear();
        Chat->ProcessChatLine(u"0123456789", 0);
        const KtChatMark& mark = Chat->GetChatMark();
        if (n < 3) {
            EXPECT_EQ(mark.GetTotal(), totals[n]);
        }
        EXPECT_EQ(mark.GetSentenceMark(0), sentences[n]);
        EXPECT_EQ(mark.GetChatLimit(), n == 7 ? 1 : 0);
        if (n < 7) {
            EXPECT_EQ(Sent(), (std::vector<std::string>{"SendChatMessage((0, \"0123456789\", null))"}));
        } else {
            EXPECT_TRUE(Sent().empty());
            EXPECT_EQ(Events(580), (std::vector<std::string>{"OnEvent(580, \"Index=964\")", "OnEvent(580, \"Index=1078\")",
                                                             "OnEvent(580, \"Index=966\")"}));
        }
    }
}

TEST_F(ChatWndWiringTest, FloodControlBlocksAboveTwentyThousandAndReleasesAtTenThousand) {
    struct Case {
        std::vector<INT> Lengths;  // distinct lines of these lengths
        INT Total;
        INT Blocked;
        INT Reductions;  // to the release: one fewer leaves the block
    };
    const Case cases[] = {
        {{2, 4, 321}, 20000, 0, 0},
        {{4, 10, 312}, 20001, 1, 51},  // 10001 after 50 reductions still blocks
        {{335}, 20200, 1, 51},         // 10000 after 51 releases
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Total);
        KtChatMark mark;
        TCHAR letter = u'a';
        for (INT length : c.Lengths) {
            const FString line(length, letter++);
            mark.UpdateMark(length, *line);
        }
        EXPECT_EQ(mark.GetTotal(), c.Total);
        EXPECT_EQ(mark.GetChatLimit(), c.Blocked);
        if (!c.Blocked) continue;
        Clear();
        for (INT i = 0; i < c.Reductions - 1; ++i) mark.ReduceMark();
        EXPECT_EQ(mark.GetChatLimit(), 1);
        EXPECT_EQ(mark.GetTotal(), c.Total - 200 * (c.Reductions - 1));
        EXPECT_TRUE(Events(580).empty());
        mark.ReduceMark();
        EXPECT_EQ(mark.GetChatLimit(), 0);
        EXPECT_EQ(Events(580), (std::vector<std::string>{"OnEvent(580, \"Index=965\")"}));
    }
}

TEST_F(ChatWndWiringTest, MarksOfLinesSentFasterThanTheReductionSaturateAndKeepTheBlock) {
    // Each line adds a tenth of the total: without reductions the total would pass the largest
    // INT after a few hundred lines, and a wrapped total would lift the block.
    KtChatMark mark;
    for (INT i = 0; i < 400; ++i) {
        mark.UpdateMark(10, u"0123456789");
        ASSERT_GT(mark.GetTotal(), 0) << i;
        ASSERT_GT(mark.GetSentenceMark(0), 0) << i;
    }
    EXPECT_EQ(mark.GetTotal(), 0x7FFFFFFF);
    EXPECT_EQ(mark.GetSentenceMark(0), 0x7FFFFFFF);
    EXPECT_EQ(mark.GetChatLimit(), 1);
    mark.ReduceMark();
    EXPECT_EQ(mark.GetChatLimit(), 1);
    EXPECT_EQ(mark.GetTotal(), 0x7FFFFFFF - 200);
    EXPECT_EQ(KtChatMark::GetSpeedMark(100000000, 0), 0x7FFFFFFF);
    EXPECT_EQ(KtChatMark::GetSpeedMark(10, 700), 770);
}

TEST_F(ChatWndWiringTest, RememberedSentencesDoNotGrowWithoutBound) {
    KtChatMark mark;
    // Ever new lines: the oldest is dropped beyond the bound.
    for (INT i = 0; i < KtChatMark::MaxSentences + 100; ++i) mark.UpdateMark(4, *FString::Printf(u"l%d", i));
    EXPECT_EQ(mark.GetSentenceCount(), (INT)KtChatMark::MaxSentences);
    mark.ClearData();
    // A sentence whose mark is back at 0 is forgotten; sending it again counts as before.
    mark.UpdateMark(5, u"hello");
    mark.UpdateMark(5, u"hello");
    EXPECT_EQ(mark.GetSentenceMark(0), 4200);
    for (INT i = 0; i < 20; ++i) mark.ReduceMark();
    EXPECT_EQ(mark.GetSentenceMark(0), 200);
    EXPECT_EQ(mark.GetSentenceCount(), 1);
    mark.ReduceMark();
    EXPECT_EQ(mark.GetSentenceCount(), 0);
    mark.UpdateMark(5, u"hello");
    EXPECT_EQ(mark.GetSentenceMark(0), 2000);
}

// ---------------------------------------------------------------------------------------------
// Event 540 and a text from another player

TEST_F(ChatWndWiringTest, AReceivedTextCannotOverrideTheKeysOfTheShownLine) {
    GQxGameData->Npcs.Set(17, FQxNpcData());
    GQxGameData->Npcs.Find(17)->Name = u"Ysolde";
    const TCHAR* texts[] = {
        u"x\x7F ColorR=1 ColorG=2 ColorB=3 Type=9",
        u"Type=9 ColorR=1 Msg=forged",
        u"\x7F\x7F",
    };
    const char* shown[] = {
        "Ysolde: x  ColorR=1 ColorG=2 ColorB=3 Type=9|FFFF00FF|2|0",
        "Ysolde: Type=9 ColorR=1 Msg=forged|FFFF00FF|2|0",
        "Ysolde:   |FFFF00FF|2|0",
    };
    for (INT i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Clear();
        QxParamStack stack;
        for (INT v : {501, 2, 1000017}) stack.PushBack(v);
        stack.PushBack(texts[i]);
        Console->DisplayChatMsg(stack);
        EXPECT_EQ(ChatWindowLines(), std::vector<std::string>{shown[i]});
    }
    // A system line keeps its system type whatever its text says.
    Clear();
    Chat->AddChatMessage(u"SysType=9 Type=1\x7F", 0xFFB09B79, 5, 2);
    EXPECT_EQ(ChatWindowLines(), std::vector<std::string>{"SysType=9 Type=1 |FFB09B79|5|2"});
}

// The colour of a scenario's or a tool's text, for the natives that take one (a chat line's).
TEST_F(ChatWndWiringTest, AColourIsReadFromItsText) {
    FScriptStructReader reader = appFindScriptStructReader(u"Color");
    ASSERT_NE(reader, nullptr);
    struct Case {
        const TCHAR* Text;
        FColor Colour;
    };
    const Case cases[] = {
        {u"R=255 G=114 B=0", FColor(255, 114, 0, 255)},
        {u"R=1 G=2 B=3 A=4", FColor(1, 2, 3, 4)},
        {u"G=300 B=-5", FColor(0, 255, 0, 255)},
        {u"", FColor(0, 0, 0, 255)},
    };
    for (const Case& c : cases) {
        const FScriptValue value = reader(FString(c.Text));
        EXPECT_EQ(value.Type, ST_Color) << FString(c.Text).ToUtf8();
        EXPECT_EQ(value.ColorValue, c.Colour) << FString(c.Text).ToUtf8();
    }
}

// ---------------------------------------------------------------------------------------------
// The deferred reload and the lines of HTML pages

TEST_F(ChatWndWiringTest, TheReloadLineSchedulesOneReload) {
    MakePlayer(1);
    // The test world has no definitions to reload: the one reload fails.
    Log->ExpectLine(u"Failed to reload XMLUI!!");
    Chat->ProcessChatLine(u"///reloadui", 0);
    // One path schedules it: the console's deferred reload, not also the XML UI manager's.
    EXPECT_EQ(XMLUIManager::GetInstance()->IsReloadRequested(), 0);
    EXPECT_EQ(Log->Count(u"Reloading XMLUI..."), 0);
    Console->Tick(0.01f);
    Console->Tick(0.01f);
    EXPECT_EQ(Log->Count(u"Reloading XMLUI..."), 1);
}

TEST_F(ChatWndWiringTest, ALineOfAnHtmlPageNeverRunsABuilderCommand) {
    struct Case {
        INT Level;
        const TCHAR* Line;
        std::vector<std::string> Sent;
    };
    const Case cases[] = {
        {1, u"//spawn wolf", {}},
        {9, u"//spawn wolf", {}},
        {1, u"///stat fps", {}},
        {9, u"///stat fps", {}},
        {1, u"\xFF0F/spawn wolf", {}},
        {1, u"/weird", {"SendCommandToServer((200))"}},
        {1, u"!hello all", {"SendChatMessage((1, \"hello all\", null))"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Line).ToUtf8() + " level " + std::to_string(c.Level));
        Network->Net.ClearKnownObjects();
        MakePlayer(c.Level);
        World->Viewport->Log.Clear();
        Console->Journal.clear();
        Clear();
        const INT before = Console->GetReCommandList().Num();
        Chat->ExecuteCommandFromPage(c.Line);
        EXPECT_EQ(Sent(), c.Sent);
        EXPECT_EQ(World->Viewport->Log.Lines.Num(), 0);
        EXPECT_TRUE(Console->Journal.empty());
        EXPECT_EQ(Console->GetReCommandList().Num(), before);
    }
}

}  // namespace
