// The chat command parser: command types of a line, its tokens, and the predefined variables
// replaced from the console's target, player and pet.
#include "ConsoleWorld.h"

#include "GameDataBuilder.h"
#include "KConsoleCmdParser.h"
#include "RecordingNetwork.h"
#include "User.h"
#include "KtDataManager.h"
#include "KtPartyMemberInfo.h"
#include "AppString.h"

namespace {

// Runs KConsoleCmdParser against a spawned world whose console, recording network and command
// table the fixture fills for the test. A line goes to GetCommandType, which leaves the parser
// after the first token for GetNextToken and GetRemainStr, while ReplacePredefinedVar rewrites one
// token buffer in place and CompleteSentence builds a whole output line. Names come from User
// records registered with the network, from the pet filler and from the console's party store. The
// tests share the global game data, so it is emptied before and after them.
class ConsoleCmdParserTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Network = new FRecordingNetwork(World->Engine);
        Console->m_Engine = World->Engine;
        KModule().Console = Console;
        GQxGameData->Empty();
        FGameDataBuilder(*GQxGameData).Command(27, u"/slot").Command(0x10000000, u"//").Command(0x10000001, u"///");
    }
    // Undone before the base tears the world down: the console drops its engine pointer, and the
    // network forgets the known objects, among them this fixture's User members, before it is
    // deleted.
    void TearDown() override {
        GQxGameData->Empty();
        Console->m_Engine = nullptr;
        Network->Net.ClearKnownObjects();
        delete Network;
        ConsoleTest::TearDown();
    }
    // The player (creature 1) and, when asked, a selected target (creature 2) called `name`.
    void MakePlayer(const TCHAR* target) {
        APawn* pawn = Spawn(1, Player, u"Orvane");
        pawn->Controller = World->Controller;
        World->Controller->Pawn = pawn;
        // A null name leaves the controller's Target as it was, so a caller that spawned one
        // earlier must clear it first.
        if (target) World->Controller->Target = Spawn(2, Target, target);
    }
    // Ties a pawn, a User record and the network's entry together under one id, so that a look-up
    // from a pawn or a target id reaches the name.
    APawn* Spawn(INT id, User& user, const TCHAR* name) {
        APawn* pawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
        pawn->ObjectId = id;
        user.ObjectId = id;
        user.Name = name;
        user.Pawn = pawn;
        Network->Net.AddUser(id, name, &user);
        return pawn;
    }
    std::string Complete(const TCHAR* line) {
        FString out;
        Parser.CompleteSentence(out, line);
        return out.ToUtf8();
    }

    FRecordingNetwork* Network = nullptr;
    User Player, Target;
    KConsoleCmdParser Parser;
};

// Null and an unknown slash command answer -1, while text without a command prefix, including a
// line starting with "$", answers 0x20000000. The longer prefix "///" has its own entry and is not
// taken for "//".
TEST_F(ConsoleCmdParserTest, CommandTypeOfALine) {
    struct Case {
        const TCHAR* line;
        INT type;
    } cases[] = {
        {nullptr, -1},
        {u"hello there", 0x20000000},
        {u"$trade me", 0x20000000},
        {u"/slot 2 3", 27},
        {u"\xFF0Fslot 2 3", -1},  // the full-width prefix reaches the table with its own first token
        {u"/unknown", -1},
        {u"// make", 0x10000000},
        {u"/// fly", 0x10000001},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parser.GetCommandType(c.line), c.type) << (c.line ? FString(c.line).ToUtf8() : "null");
    // With the full-width spelling in the table, the line that answered -1 above now gives 31. The
    // same call has consumed that first token, so the next token is "2" and "3" remains.
    FGameDataBuilder(*GQxGameData).Command(31, u"\xFF0Fslot");
    EXPECT_EQ(Parser.GetCommandType(u"\xFF0Fslot 2 3"), 31);
    EXPECT_EQ(FString(Parser.GetNextToken()).ToUtf8(), "2");
    EXPECT_EQ(FString(Parser.GetRemainStr()).ToUtf8(), "3");
}

TEST_F(ConsoleCmdParserTest, VariablesAreReplacedFromTheTargetThePlayerAndThePet) {
    MakePlayer(u"Quillane");
    Network->Net.PetFiller = [](FPetRecord& pet) { pet.Name = u"Brindle"; };
    // An answer of 1 means a name was written. Without party members %party1 and %party8 answer 0
    // yet empty the token, while %party9 lies past the last party number and stays as typed.
    struct Case {
        const TCHAR* token;
        INT answer;
        const char* after;
    } cases[] = {
        {u"%target", 1, "Quillane"}, {u"%TARGET", 1, "Quillane"}, {u"%Self", 1, "Orvane"},
        {u"%pet", 1, "Brindle"},     {u"%party1", 0, ""},         {u"%party8", 0, ""},
        {u"%party9", 0, "%party9"},  {u"target", 0, "target"},
    };
    for (const Case& c : cases) {
        // A writable array of the full token size, because the replacement overwrites the text in
        // place and may be longer than the variable.
        TCHAR token[FParser::TOKEN_SIZE];
        appStrcpy(token, c.token);
        EXPECT_EQ(Parser.ReplacePredefinedVar(token), c.answer) << FString(c.token).ToUtf8();
        EXPECT_EQ(FString(token).ToUtf8(), c.after) << FString(c.token).ToUtf8();
    }
    EXPECT_EQ(Parser.ReplacePredefinedVar(nullptr), 0);
}

TEST_F(ConsoleCmdParserTest, MissingValuesLeaveTheVariableAsTyped) {
    // No player, no target, a pet without a name.
    for (const TCHAR* name : {u"%target", u"%self", u"%pet"}) {
        TCHAR token[FParser::TOKEN_SIZE];
        appStrcpy(token, name);
        EXPECT_EQ(Parser.ReplacePredefinedVar(token), 0);
        EXPECT_EQ(FString(token), FString(name));
    }
}

TEST_F(ConsoleCmdParserTest, ALongNameIsCutToTheTokenStorage) {
    MakePlayer(nullptr);
    // Set after the record was registered: the parser reads the name from this User, not from the
    // short name handed to AddUser, or the length below would be 6.
    Player.Name = FString(std::u16string(FParser::TOKEN_SIZE + 40, u'w').c_str());
    TCHAR token[FParser::TOKEN_SIZE];
    appStrcpy(token, u"%self");
    EXPECT_EQ(Parser.ReplacePredefinedVar(token), 1);
    // One place of the storage is kept for the terminator.
    EXPECT_EQ(appStrlen(token), FParser::TOKEN_SIZE - 1);
}

TEST_F(ConsoleCmdParserTest, CompletedLines) {
    // A replaced variable swallows the separator after it, so "%target,hurry" becomes
    // "Quillanehurry". A "$" line whose next word is plain gains a space after the "$", and a line
    // with nothing replaced keeps its commas, double spaces and tabs.
    struct Case {
        const TCHAR* target;
        const TCHAR* line;
        const char* out;
    } cases[] = {
        {u"Quillane", u"%target,hurry", "Quillanehurry"},
        {u"Quillane", u"heal %target now", "heal Quillanenow"},
        {u"Quillane", u"$%target wanted", "$Quillanewanted"},
        {u"Quillane", u"$buy %self", "$ buy Orvane"},
        {u"Quillane", u"plain,  words\tkept", "plain,  words\tkept"},
        {nullptr, u"%target,  stays", "%target,  stays"},
    };
    for (const Case& c : cases) {
        // MakePlayer(nullptr) would otherwise keep the target of the round before, and the last
        // case needs none.
        World->Controller->Target = nullptr;
        if (c.target) {
            MakePlayer(c.target);
        } else {
            MakePlayer(nullptr);
        }
        EXPECT_EQ(Complete(c.line), c.out) << FString(c.line).ToUtf8();
    }
    // A null line must leave the output string alone instead of clearing it.
    FString untouched = u"kept";
    Parser.CompleteSentence(untouched, nullptr);
    EXPECT_EQ(untouched.ToUtf8(), "kept");
}

TEST_F(ConsoleCmdParserTest, PartyVariablesNameTheMembersInListOrder) {
    Console->CreateManagers();
    KtDataManager* store = Console->GetDataManager();
    ASSERT_NE(store, nullptr);
    const TCHAR* names[] = {u"Wrenna", u"Baldric"};
    for (INT i = 0; i < 2; ++i) {
        KtPartyMemberInfo member;
        // The ids 11 and 12 differ from the list positions, so a replacement by id instead of by
        // position would fail.
        member.SetCreatureID(11 + i);
        member.SetName(names[i]);
        store->AddPartyMember(member);
    }
    struct Case {
        const TCHAR* token;
        INT answer;
        const char* after;
    } cases[] = {{u"%party1", 1, "Wrenna"}, {u"%PARTY2", 1, "Baldric"}, {u"%party3", 0, ""}, {u"%party8", 0, ""}};
    for (const Case& c : cases) {
        TCHAR token[FParser::TOKEN_SIZE];
        appStrcpy(token, c.token);
        EXPECT_EQ(Parser.ReplacePredefinedVar(token), c.answer) << FString(c.token).ToUtf8();
        EXPECT_EQ(FString(token).ToUtf8(), c.after);
    }
    // The console answers the same store's count and names.
    EXPECT_EQ(Console->GetPartyMemberCount(), 2);
    // The index here starts at 0 while the variables start at 1: index 1 is the member that
    // %party2 names, and index 2 is past the end and gives an empty string.
    EXPECT_EQ(Console->GetPartyMemberName(1), FString(u"Baldric"));
    EXPECT_EQ(Console->GetPartyMemberName(2), FString());
}

}  // namespace
