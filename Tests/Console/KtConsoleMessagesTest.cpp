// The native root window's message output: chat lines routed by chat type, speech balloons and
// their five-second clock, system lines, the HTML page commands "Link" and "Write", the
// message-box natives and the operating-system message box.
#include "ConsoleScriptedTest.h"

#include "AActor.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "KtEditBox.h"
#include "KtGaraDialogBox.h"
#include "KtHtmlViewer.h"
#include "KtParam.h"
#include "MessageBox.h"
#include "RecordingNetwork.h"
#include "ScriptCallBuilder.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"

#include <string>

namespace {

// Drives the console's root window through its message entry points and checks what comes out:
// chat window lines, script events, balloon text on a pawn, network requests and message boxes.
// SetUp registers one speaker under id 501 with a pawn to carry the balloon, and the tests then
// call Root or Console and compare text forms of the results, mostly from tables of cases. The
// script call log is shared by the helpers, and Events() empties it, so a test reads
// LastChatLine() before it calls Events(). The balloon clock moves only when a test calls
// Second().
class KtConsoleMessagesTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        Root = Console->GetConsoleWnd();
        ASSERT_NE(Root, nullptr);
        Listen({540, 580, 1600, 1920, 1930});
        Speaker.Name = u"Olwen";
        Pawn = ConstructObject<APawn>();
        Speaker.Pawn = Pawn;
        // The network gets the address of Speaker, so the object has to live as long as the
        // fixture. A test can change a field such as PrivateStoreState later and the console sees
        // it.
        Network->Net.AddUser(501, u"Olwen", &Speaker);
    }
    // This also runs when SetUp stopped at its assertion. Pawn is then still null and the delete
    // does nothing.
    void TearDown() override {
        delete Pawn;
        ConsoleScriptedTest::TearDown();
    }
    // The script events other than the chat window's lines, which ChatLines() reads; both
    // forget what they read.
    std::string Events() {
        std::string s;
        const TArray<FString> calls = UTestScript::CallTexts();
        // Texts that start with "OnEvent(540," are skipped. The others are joined with "|" in call
        // order, so the order in which events are raised is part of what a test compares.
        for (INT i = 0; i < calls.Num(); ++i)
            if (calls(i).InStr(u"OnEvent(540,") != 0) s += (s.empty() ? "" : "|") + calls(i).ToUtf8();
        // The chat lines have to be saved before the reset below, which clears the record they are
        // read from.
        Lines = ChatWindowLines();
        UTestScript::Reset();
        return s;
    }
    std::vector<std::string> ChatLines() {
        Events();
        return Lines;
    }
    // Takes nothing out of the record, so Events() can still be called afterwards. With no lines
    // it answers "", because back() on an empty vector is undefined.
    std::string LastChatLine() {
        const std::vector<std::string> lines = ChatWindowLines();
        return lines.empty() ? "" : lines.back();
    }
    std::vector<std::string> Lines;
    // One tick of the balloon clock.
    void Second() { Root->OnTimer(KtConsole::BalloonTimerID); }

    KtConsole* Root = nullptr;
    User Speaker;
    APawn* Pawn = nullptr;
};

TEST_F(KtConsoleMessagesTest, ChatLinesGoWhereTheirTypeSendsThem) {
    struct Case {
        INT Type;
        DWORD Colour;
        const char* Line;    // the chat window's line, or ""
        const char* Events;  // the script events
    };
    // The event texts carry the colour as decimal parts: 0xFF112233 gives R=17, G=34, B=51, A=255.
    // Type 7 keeps the caller's 0xFF80FFFF as 128, 255, 255, while type 6 is given the same colour
    // and still reports 220 for all three.
    const Case cases[] = {
        {0, 0xFFDCDCDC, "Olwen: hello|FFDCDCDC|0|0", ""},
        {18, 0xFF7B7DF2, "hello|FF7B7DF2|18|0", ""},  // the text without the speaker
        {15, 0xFFFF9695, "Olwen: hello|FFFF9695|15|0", ""},
        {14, 0xFF112233, "",
         "OnEvent(1600, \"ColorR=17 ColorG=34 ColorB=51 ColorA=255 Msg=\x7FOlwen: hello\x7F\")"},
        // The petition window is closed: the scripts show the line, type 6 in the notice grey.
        {6, 0xFF80FFFF, "",
         "OnEvent(1920, \"\")|OnEvent(1930, \"ColorR=220 ColorG=220 ColorB=220 ColorA=255 Message=\x7FOlwen: hello\x7F\")"},
        {7, 0xFF80FFFF, "",
         "OnEvent(1920, \"\")|OnEvent(1930, \"ColorR=128 ColorG=255 ColorB=255 ColorA=255 Message=\x7FOlwen: hello\x7F\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        // The count is compared with its value just before the call, so a line left from an
        // earlier step can't pass for this one. A case with an empty Line has to leave the count
        // unchanged.
        const INT before = (INT)ChatWindowLines().size();
        Root->AddChatMessage(501, u"Olwen", u"hello", c.Colour, c.Type);
        EXPECT_EQ((INT)ChatWindowLines().size(), before + (*c.Line ? 1 : 0));
        if (*c.Line) {
            EXPECT_EQ(LastChatLine(), c.Line);
        }
        // Comes last in the pass because it clears the record that the line checks above read.
        EXPECT_EQ(Events(), c.Events);
    }
}

TEST_F(KtConsoleMessagesTest, BalloonsShowTheFirstNineteenCharactersForFiveSeconds) {
    struct Case {
        const TCHAR* Text;
        const char* Balloon;
    };
    // The limit is on the length, not on whether anything is lost: a text of exactly 19 characters
    // keeps all of them and still gets the dots.
    const Case cases[] = {
        {u"abcdefghijklmnopqr", "abcdefghijklmnopqr"},          // 18: whole
        {u"abcdefghijklmnopqrs", "abcdefghijklmnopqrs..."},     // 19: cut and marked
        {u"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrs..."},
    };
    for (const Case& c : cases) {
        Root->AddChatMessage(501, u"Olwen", c.Text, 0xFFDCDCDC, 0);
        EXPECT_EQ(Pawn->BalloonText.ToUtf8(), c.Balloon);
    }
    // One record per speaker; the balloon appeared once (the later lines changed its text).
    ASSERT_EQ(Root->GetChatMsgInfos().Num(), 1);
    // Counts the balloon appearing or vanishing, not its text being replaced, so three lines in a
    // row leave it at 1.
    EXPECT_EQ(Pawn->BalloonChanges, 1);
    // Two seconds later the speaker talks again: the record is reused and restamped.
    Second();
    Second();
    Root->AddChatMessage(501, u"Olwen", u"again", 0xFFDCDCDC, 0);
    EXPECT_EQ(Root->GetChatMsgInfos().Num(), 1);
    // The stamp is the clock's tick count at the latest line: two ticks have passed, so it is 2
    // and no longer the 0 of the first lines.
    EXPECT_EQ(Root->GetChatMsgInfos()(0)->GetTimeStamp(), 2);
    // From stamp 2, five ticks bring the clock to 7, an age of 5, and the balloon still stands.
    // The next tick makes the age 6, which removes both text and record. Without the restamp the
    // age would already be 7 here and the balloon gone.
    for (INT tick = 0; tick < 5; ++tick) Second();
    EXPECT_EQ(Pawn->BalloonText.ToUtf8(), "again");
    Second();  // the sixth tick after the later line
    EXPECT_EQ(Pawn->BalloonText.ToUtf8(), "");
    EXPECT_EQ(Pawn->BalloonChanges, 2);
    EXPECT_EQ(Root->GetChatMsgInfos().Num(), 0);
}

TEST_F(KtConsoleMessagesTest, PetitionLinesAndPrivateStoresGetNoBalloon) {
    Root->AddChatMessage(501, u"Olwen", u"help me", 0xFF80FFFF, 6);
    EXPECT_EQ(Root->GetChatMsgInfos().Num(), 0);
    // A store state other than 0 holds back only the balloon; the chat window still gets the line.
    Speaker.PrivateStoreState = 3;
    Root->AddChatMessage(501, u"Olwen", u"fine wares", 0xFFDCDCDC, 0);
    EXPECT_EQ(LastChatLine(), "Olwen: fine wares|FFDCDCDC|0|0");
    EXPECT_EQ(Root->GetChatMsgInfos().Num(), 0);
    EXPECT_EQ(Pawn->BalloonText.ToUtf8(), "");
    // A speaker the engine does not know still gets a balloon record, drawn nowhere.
    Root->AddChatMessage(777, u"Nobody", u"hm", 0xFFDCDCDC, 0);
    // The two earlier lines left no record, so the single one counted here belongs to id 777.
    EXPECT_EQ(Root->GetChatMsgInfos().Num(), 1);
    Events();
}

TEST_F(KtConsoleMessagesTest, SystemLinesAndScreenMessages) {
    FGameDataBuilder(*GQxGameData).SystemMsg(179, u"You cannot drop that now.");
    // A message given by number has two effects: a chat window line, with 5 in its third field,
    // and event 580 carrying the number.
    Root->AddSystemMessage(179, 0xFFDCDCDC);
    EXPECT_EQ(LastChatLine(), "You cannot drop that now.|FFDCDCDC|5|0");
    EXPECT_EQ(Events(), "OnEvent(580, \"Index=179\")");
    // A record without text does nothing.
    const INT before = (INT)ChatWindowLines().size();
    // No text was set for 180, so neither the line nor event 580 may appear. The event matters
    // too: scripts must not be told of a message that was not shown.
    Root->AddSystemMessage(180, 0xFFDCDCDC);
    EXPECT_EQ((INT)ChatWindowLines().size(), before);
    EXPECT_EQ(Events(), "");
    // Display type 6 always shows in 0xFF80FFFF.
    Root->AddSystemMessage(u"The gates open.", 6, FColor(0xFF112233));
    // The caller passed 0xFF112233, which would read 17, 34, 51; the fixed colour gives 128, 255,
    // 255 instead.
    EXPECT_EQ(Events(), "OnEvent(1920, \"\")|OnEvent(1930, \"ColorR=128 ColorG=255 ColorB=255 ColorA=255 "
                        "Message=\x7FThe gates open.\x7F\")");
    // Display type 2 goes to the chat window in the caller's colour, and the display type becomes
    // the line's last field.
    Root->AddSystemMessage(u"Saved.", 2, FColor(0xFF445566));
    EXPECT_EQ(LastChatLine(), "Saved.|FF445566|5|2");
    // The system messages of the game data reach the chat window through the console.
    FGameDataBuilder(*GQxGameData).SystemMsg(70, u"Welcome.", 0, 0xFF00FF00);
    // The green of the resulting line comes from the record's 0xFF00FF00; the call itself names no
    // such colour.
    Console->AddSystemMessage(70, 0);
    EXPECT_EQ(LastChatLine(), "Welcome.|FF00FF00|5|0");
    Events();
}

// Another player's petition or type-14 line, or a screen message with a server's values, that
// holds keys of its own and the wrap character: the scripts still read the real colour, and the
// text stays one value with each wrap character a blank.
TEST_F(KtConsoleMessagesTest, AnOutsideTextCannotOverrideTheColourKeys) {
    // If the wrap character after the x were passed on, it would end the wrapped value there and
    // the keys behind it would be read as real ones.
    const TCHAR* forged = u"x\x7F ColorR=1 ColorG=2 ColorB=3 ColorA=4";
    // Two blanks follow the x: one replaces the wrap character, the other was already in the text.
    const std::string kept = "x  ColorR=1 ColorG=2 ColorB=3 ColorA=4";
    struct Case {
        INT Type;  // chat type, or -1 for a screen message of display type 6
        INT Event;
        const TCHAR* Key;
        const char* Text;
        INT R, G, B, A;
    };
    // The cases below keep pointers into this string and into kept, so both must outlive the
    // table.
    const std::string spoken = "Olwen: " + kept;
    const Case cases[] = {
        {6, 1930, u"Message", spoken.c_str(), 220, 220, 220, 255},
        {7, 1930, u"Message", spoken.c_str(), 0x11, 0x22, 0x33, 0xFF},
        {14, 1600, u"Msg", spoken.c_str(), 0x11, 0x22, 0x33, 0xFF},
        {-1, 1930, u"Message", kept.c_str(), 128, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        UTestScript::Reset();
        if (c.Type < 0)
            Root->AddSystemMessage(forged, 6, FColor(0xFF112233));
        else
            Root->AddChatMessage(501, u"Olwen", forged, 0xFF112233, c.Type);
        // The loop picks the event by its id because a petition or screen line raises 1920 before
        // 1930. If no call matches, text stays empty and the assertion ends the test before
        // anything is parsed.
        FString text;
        for (const FScriptEventRecord& call : UTestScript::Calls())
            if (call.Args.Num() >= 2 && call.Args(0).IntValue == c.Event) text = call.Args(1).StrValue;
        ASSERT_FALSE(text.IsEmpty());
        const KtParam param(text);
        // No expected part is -1, so a key that is missing can't compare as equal.
        INT r = -1, g = -1, b = -1, a = -1;
        EXPECT_TRUE(param.GetValue(u"ColorR", r) && param.GetValue(u"ColorG", g) && param.GetValue(u"ColorB", b) &&
                    param.GetValue(u"ColorA", a));
        EXPECT_EQ(r, c.R);
        EXPECT_EQ(g, c.G);
        EXPECT_EQ(b, c.B);
        EXPECT_EQ(a, c.A);
        FString message;
        EXPECT_TRUE(param.GetValue(c.Key, message));
        // Reading the whole text back, forged keys included, shows that they stayed inside the one
        // value.
        EXPECT_EQ(message.ToUtf8(), c.Text);
    }
    UTestScript::Reset();
}

TEST_F(KtConsoleMessagesTest, HtmlLinkAndWriteCommandsSendTheirRequests) {
    KtHtmlViewer* viewer = ConstructObject<KtHtmlViewer>();
    // A Write command names its fields by these variable names, and the request carries the text
    // of the matching edit box.
    for (const auto& [var, text] : {std::pair{u"title", u"Lost ring"}, std::pair{u"body", u"Near the well"},
                                    std::pair{u"extra", u"Reward: 5"}}) {
        KtEditBox* box = KtEditBox::Make(EBT_DEFAULT);
        box->SetVarName(var);
        box->AddString(text, 1);
        viewer->RegisterControl(box);
    }
    struct Case {
        const TCHAR* Command;
        INT Tutorial;
        INT Answer;
        const char* Sent;
    };
    // The first Write argument decides how the fields are laid out. With 1 they are sent in the
    // order named; with 4 the title is followed by "-" twice, whatever else is named; with 5 a "-"
    // comes after the title and the next field follows it. An unknown field or too few arguments
    // answers 0 and sends nothing, whereas a bare Link answers 1 and also sends nothing.
    const Case cases[] = {
        {u"Link board_main.htm", 0, 1, "RequestLinkHtml((\"board_main.htm\"))"},
        {u"Link tut_2.htm", 1, 1, "RequestHtmlCtrlLinkHtml((\"tut_2.htm\"))"},
        {u"Link", 0, 1, ""},
        {u"Write 1 7 0 title body extra", 0, 1,
         "RequestBBSWrite((\"1\", \"7\", \"0\", \"Lost ring\", \"Near the well\", \"Reward: 5\"))"},
        {u"Write 1 7 0 title body", 0, 1, "RequestBBSWrite((\"1\", \"7\", \"0\", \"Lost ring\", \"Near the well\"))"},
        {u"Write 4 7 0 title body extra", 0, 1, "RequestBBSWrite((\"4\", \"7\", \"0\", \"Lost ring\", \"-\", \"-\"))"},
        {u"Write 5 7 0 title extra", 0, 1, "RequestBBSWrite((\"5\", \"7\", \"0\", \"Lost ring\", \"-\", \"Reward: 5\"))"},
        {u"Write 5 7 0 title", 0, 1, "RequestBBSWrite((\"5\", \"7\", \"0\", \"Lost ring\", \"-\"))"},
        {u"Write 1 7 0 title nosuchfield", 0, 0, ""},
        {u"Write 1 7", 0, 0, ""},
        {u"Jump somewhere", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Command).ToUtf8());
        Network->Net.Recorder.ClearCalls();
        // The viewer's flag alone chooses between the two link requests; the command has the same
        // form for both.
        viewer->m_bTutorial = c.Tutorial;
        EXPECT_EQ(Console->ControllerExecution(c.Command, viewer), c.Answer);
        std::string sent;
        const TArray<FRecordedCall>& calls = Network->Net.Recorder.GetCalls();
        // All recorded calls are run together, so a second, unexpected request would also break
        // the comparison.
        for (INT i = 0; i < calls.Num(); ++i) sent += calls(i).ToString().ToUtf8();
        EXPECT_EQ(sent, c.Sent);
    }
    // Without a viewer there are no edit boxes to take the fields from, so the command is refused.
    EXPECT_EQ(Root->ExecuteHtmlCommand(u"Write 1 7 0 title body", nullptr), 0);
    delete viewer;
}

TEST_F(KtConsoleMessagesTest, MessageBoxNativesShowAPlainNotice) {
    FGameDataBuilder(*GQxGameData).SystemMsg(44, u"The shop is closed.");
    KtGaraDialogBox* box = Console->GetSystemDialogBox(1);
    struct Case {
        const TCHAR* Native;
        FScriptValue Arg;
        const char* Shown;  // "" when nothing shows
    };
    const Case cases[] = {
        {u"MessageBox", FScriptValue::String(FString(u"Your bag is full.")), "Your bag is full."},
        {u"SMessageBox", FScriptValue::Int(44), "The shop is closed."},
        {u"SMessageBox", FScriptValue::Int(45), ""},    // no text
        {u"SMessageBox", FScriptValue::Int(3000), ""},  // outside the table
        {u"SMessageBox", FScriptValue::Int(-1), ""},
        {u"MessageBox", FScriptValue::String(FString(u"")), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Native).ToUtf8());
        // Hidden before each call, so that a box left open by the previous case can't count as
        // shown. The cases that expect nothing depend on this.
        box->HideWindow();
        Run(c.Native, {c.Arg});
        EXPECT_EQ(box->IsShowWindow(0), *c.Shown != 0);
        if (*c.Shown) {
            EXPECT_EQ(box->GetKind(), 31);
            EXPECT_EQ(box->GetMessage().ToUtf8(), c.Shown);
        }
    }
    // Its OK sends nothing.
    Network->Net.Recorder.ClearCalls();
    box->OnOKBtnClick();
    EXPECT_EQ(Network->Net.Recorder.GetCalls().Num(), 0);
}

TEST_F(KtConsoleMessagesTest, TheOperatingSystemMessageBoxIsBoundedAndTakesTextsAsArguments) {
    Win32ResetMessageBoxes();
    // A missing caption or a missing format makes the call do nothing, so the count below stays 0.
    Console->ShowMessageBox(nullptr, u"%s", u"x");
    Console->ShowMessageBox(u"Caption", nullptr);
    EXPECT_EQ(Win32MessageBoxCalls().size(), 0u);
    const std::u16string longText(400, u'w');
    Console->ShowMessageBox(u"Client", u"Lost the server: %s", longText.c_str());
    Console->ShowMessageBox(u"Client", u"%s", u"100% sure %s");
    ASSERT_EQ(Win32MessageBoxCalls().size(), 2u);
    // The full text would be 17 + 400 = 417 characters. It is held to the buffer size less one,
    // which leaves room for the terminator.
    EXPECT_EQ(Win32MessageBoxCalls()[0].Text.Len(), KConsoleWnd::MESSAGE_BOX_BUFFER - 1);
    EXPECT_TRUE(Win32MessageBoxCalls()[0].Text.StartsWith(u"Lost the server: www"));
    EXPECT_EQ(Win32MessageBoxCalls()[0].Caption.ToUtf8(), "Client");
    EXPECT_EQ(Win32MessageBoxCalls()[0].Type, (UINT)MB_OK);
    // The argument is inserted as plain text and not formatted again, so its own percent signs
    // come through unchanged.
    EXPECT_EQ(Win32MessageBoxCalls()[1].Text.ToUtf8(), "100% sure %s");
    Win32ResetMessageBoxes();
}

TEST_F(KtConsoleMessagesTest, NameChecks) {
    GQxGameData->BadWords.AddItem(u"grub");
    FGameDataBuilder(*GQxGameData).Npc(1000, u"Marrow Keeper");
    struct Case {
        const TCHAR* Name;
        UBOOL Allowed;
        const char* After;  // the name as the check leaves it
    };
    // Both checks ignore case. In "BigGrubber" the four letters matching "grub" become three
    // asterisks, giving "Big***ber", while a name equal to an NPC's is refused but left as typed.
    const Case cases[] = {
        {u"Brindle", 1, "Brindle"},
        {u"", 0, ""},
        {u"BigGrubber", 0, "Big***ber"},
        {u"MARROW KEEPER", 0, "MARROW KEEPER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Name).ToUtf8());
        // The check may overwrite part of the name, so it needs a writable copy and not the
        // table's literal.
        TCHAR name[KConsoleWnd::NAME_BUFFER] = {};
        appStrncpy(name, c.Name, KConsoleWnd::NAME_BUFFER);
        EXPECT_EQ(Console->IsAllowedName(name), c.Allowed);
        EXPECT_EQ(FString(name).ToUtf8(), c.After);
    }
    EXPECT_EQ(Console->IsAllowedName(nullptr), 0);
    // An empty name counts as having an invalid character, so a caller needs no separate test for
    // emptiness.
    EXPECT_TRUE(KConsoleWnd::HasInvalidCharacter(u""));
    EXPECT_TRUE(KConsoleWnd::HasInvalidCharacter(u"tab\there"));
    EXPECT_FALSE(KConsoleWnd::IsAmpersandFree(u"R&D"));
    EXPECT_TRUE(KConsoleWnd::IsAmpersandFree(u"RnD"));
}

}  // namespace
