// The chat window: the channel of a typed line by its prefix, whispers and their name history,
// flood control, the chat edit box's codes, the shown lines (UI event 540) and the text capture,
// the chat commands by number, the builder commands and their authority, and the received
// chat lines' colours.
#include "ChatWndFixture.h"
#include "KtParam.h"

#include "AppTime.h"
#include "EngineGlobals.h"
#include "FQxGameData.h"
#include "FQxReplayManager.h"
#include "GameDataBuilder.h"
#include "KtChatListBox.h"
#include "KtChatWnd.h"
#include "KtGaraDialogBox.h"
#include "RecordingNetwork.h"
#include "ScriptCallBuilder.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "User.h"
#include "XMLUIManager.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Channels

TEST_F(ChatWndTest, TypedLinesGoToTheChannelOfTheirPrefixWithTheirTextAndTarget) {
    // One typed line with the chat mode and tab it is typed in, and the single call it should
    // cause. Text is UTF-8, so a full-width prefix that stays in the line appears as its three
    // bytes.
    struct Case {
        INT OldChat;
        INT Selector;
        const TCHAR* Line;
        INT Channel;  // -1: nothing is sent
        const char* Text;
        const char* Target;  // null: no target
    };
    // Some literals are split, as in "\xFF03" "clan news", because a hex escape runs on through
    // every following hex digit and would swallow the c. A whisper needs a name, a blank and a
    // text, so a name alone sends nothing; with a blank right after the quote there is no name,
    // and the whole line, quote included, goes to channel 2 without a target.
    const Case cases[] = {
        {0, 0, u"hello there", 0, "hello there", nullptr},
        // Every prefix in its ASCII and its full-width form.
        {0, 0, u"~hello", 0, "hello", nullptr},
        {0, 0, u"\xFF5Ehello", 0, "hello", nullptr},
        {0, 0, u"!shout", 1, "shout", nullptr},
        {0, 0, u"\xFF01shout", 1, "shout", nullptr},
        {0, 0, u"#clan news", 3, "clan news", nullptr},
        {0, 0, u"\xFF03" u"clan news", 3, "clan news", nullptr},
        {0, 0, u"@ally", 4, "ally", nullptr},
        {0, 0, u"\xFF20" u"ally", 4, "ally", nullptr},
        {0, 0, u"&room", 6, "room", nullptr},
        {0, 0, u"\xFF06room", 6, "room", nullptr},
        {0, 0, u"*petition", 7, "petition", nullptr},
        {0, 0, u"\xFF0Apetition", 7, "petition", nullptr},
        {0, 0, u"+trade", 8, "trade", nullptr},
        {0, 0, u"\xFF0Btrade", 8, "trade", nullptr},
        {0, 0, u"$hero", 9, "hero", nullptr},
        {0, 0, u"\xFF04hero", 9, "hero", nullptr},
        {0, 0, u"``channel", 15, "channel", nullptr},
        {0, 0, u"\x2018\x2018" u"channel", 15, "channel", nullptr},
        {0, 0, u"`parties", 16, "parties", nullptr},
        {0, 0, u"\x2018parties", 16, "parties", nullptr},
        {0, 0, u"%group", 17, "group", nullptr},
        {0, 0, u"\xFF05group", 17, "group", nullptr},
        // Whispers: the three prefixes, a blank or an ideographic space after the name.
        {0, 0, u"\"Tarvi see you soon", 2, "see you soon", "Tarvi"},
        {0, 0, u"\xFF02Tarvi hi", 2, "hi", "Tarvi"},
        {0, 0, u"\x201DTarvi\x3000hi", 2, "hi", "Tarvi"},
        {0, 3, u"\"Tarvi hi", 2, "hi", "Tarvi"},
        {1, 0, u"\"Tarvi hi", 2, "hi", "Tarvi"},
        {0, 0, u"\"Tarvi", -1, "", nullptr},
        {0, 0, u"\"Tarvi ", -1, "", nullptr},
        {0, 0, u"\" hello", 2, "\" hello", nullptr},
        // The tab's selector in the new chat mode: 0, 1, 2, 3, 4 give 0, 8, 3, 4, 9; any other 0.
        {0, 1, u"hello", 8, "hello", nullptr},
        {0, 2, u"hello", 3, "hello", nullptr},
        {0, 3, u"hello", 4, "hello", nullptr},
        {0, 4, u"hello", 9, "hello", nullptr},
        {0, 7, u"hello", 0, "hello", nullptr},
        {0, 1, u"~hello", 0, "hello", nullptr},
        {0, 1, u"\xFF5Ehello", 0, "hello", nullptr},
        {0, 1, u"#news", 3, "news", nullptr},
        // Old chat: no selector, and the channel-0 prefix stays in the line.
        {1, 1, u"hello", 0, "hello", nullptr},
        {1, 0, u"~hello", 0, "~hello", nullptr},
        {1, 0, u"\xFF5Ehello", 0, "\xEF\xBD\x9Ehello", nullptr},
        {1, 0, u"!shout", 1, "shout", nullptr},
        {1, 0, u"\xFF03" u"clan", 3, "clan", nullptr},
        // A prefix alone sends nothing.
        {0, 0, u"!", -1, "", nullptr}, {0, 0, u"#", -1, "", nullptr}, {0, 0, u"@", -1, "", nullptr},
        {0, 0, u"&", -1, "", nullptr}, {0, 0, u"*", -1, "", nullptr}, {0, 0, u"+", -1, "", nullptr},
        {0, 0, u"$", -1, "", nullptr}, {0, 0, u"`", -1, "", nullptr}, {0, 0, u"%", -1, "", nullptr},
        {0, 0, u"\xFF0B", -1, "", nullptr}, {0, 0, u"", -1, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Line).ToUtf8() + " old " + std::to_string(c.OldChat) + " tab " + std::to_string(c.Selector));
        GIsOldChat = c.OldChat;
        // Flood marks add up from line to line, and many cases send the same "hello"; without this
        // reset a later case could be refused as a repeated sentence.
        Chat->GetChatMark().ClearData();
        Clear();
        Chat->ProcessChatLine(c.Line, c.Selector);
        std::vector<std::string> expected;
        // Built in the recorder's own notation: a target is quoted, a missing one is the bare word
        // null, as in SendChatMessage((8, "hello", null)). Channel -1 leaves the list empty, so
        // any call at all fails the case.
        if (c.Channel >= 0)
            expected.push_back("SendChatMessage((" + std::to_string(c.Channel) + ", \"" + c.Text + "\", " +
                               (c.Target ? "\"" + std::string(c.Target) + "\"" : std::string("null")) + "))");
        EXPECT_EQ(Sent(), expected);
    }
    // These bytes are U+201D, one of the three whisper prefixes in the table. Channel 5 has no
    // prefix and gives an empty string, not a null pointer.
    EXPECT_EQ(FString(KtChatWnd::GetChannelPrefix(2, 1)).ToUtf8(), "\xE2\x80\x9D");
    EXPECT_STREQ((const char*)FString(KtChatWnd::GetChannelPrefix(5, 0)).ToUtf8().c_str(), "");
}

// The first line is the one complete whisper. The two after it, one without a text and one without
// a name, must leave the target and the history as they were.
TEST_F(ChatWndTest, AWhisperKeepsItsNameAsTargetAndInTheHistory) {
    Chat->ProcessChatLine(u"\"Tarvi see you soon", 0);
    Chat->ProcessChatLine(u"\"Tarvi", 0);
    Chat->ProcessChatLine(u"\" hello", 0);
    // The target keeps the blank that ended the name, while the history entry checked below has
    // none.
    EXPECT_EQ(FString(Chat->GetWhisperTarget()).ToUtf8(), "Tarvi ");
    ASSERT_EQ(Chat->GetWhisperInfo().Num(), 1);
    EXPECT_EQ(FString(Chat->GetWhisperInfo().Name(0)).ToUtf8(), "Tarvi");

    // A name longer than a name can be sends nothing and is not kept.
    Clear();
    // Sending and remembering have different limits: 130 characters are refused outright, whereas
    // the 24 in the next step are still sent to but not remembered.
    Chat->ProcessChatLine(*(FString(u"\"") + FString(130, u'n') + u" hi"), 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Chat->GetWhisperInfo().Num(), 1);
    // A name of 24 characters is sent to but neither kept as target nor in the history.
    Clear();
    Chat->ProcessChatLine(u"\"abcdefghijklmnopqrstuvwx hi", 0);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"SendChatMessage((2, \"hi\", \"abcdefghijklmnopqrstuvwx\"))"}));
    EXPECT_EQ(FString(Chat->GetWhisperTarget()).ToUtf8(), "Tarvi ");
    EXPECT_EQ(Chat->GetWhisperInfo().Num(), 1);
}

// A full history drops its oldest name: 65 names, Name0 to Name64, go into 64 places, so Name0
// falls out and index 0 holds Name1.
TEST_F(ChatWndTest, TheHistoryKeepsSixtyFourNamesAndMovesAKnownOneToTheEnd) {
    for (INT i = 0; i < 65; ++i) Chat->AddWhisperName(*FString::Printf(u"Name%d", i));
    // A reference, so the checks below see the names added after this line.
    const KtChatWhisperInfo& info = Chat->GetWhisperInfo();
    ASSERT_EQ(info.Num(), 64);
    EXPECT_EQ(FString(info.Name(0)).ToUtf8(), "Name1");
    EXPECT_EQ(FString(info.Name(63)).ToUtf8(), "Name64");
    // Names are matched without regard to letter case. The known entry moves to the end in its
    // stored spelling, Name5, and the count stays at 64.
    Chat->AddWhisperName(u"NAME5");
    EXPECT_EQ(info.Num(), 64);
    EXPECT_EQ(FString(info.Name(63)).ToUtf8(), "Name5");
    // The browsing position follows the newest name, the last index.
    EXPECT_EQ(info.m_nCurrent, 63);
    // Four names that must be refused: one with a leading hyphen, one too long, an empty one and a
    // null pointer. The last entry staying Name5 shows that none was appended.
    Chat->AddWhisperName(u"-hidden");
    Chat->AddWhisperName(u"abcdefghijklmnopqrstuvwx");  // 24 characters
    Chat->AddWhisperName(u"");
    Chat->AddWhisperName(nullptr);
    EXPECT_EQ(FString(info.Name(63)).ToUtf8(), "Name5");
}

// The edit box reports its keys as codes in the last argument of a notification: 3 starts
// browsing, 4 goes to an older name and 5 to a newer one. The window answers by filling the edit
// box through event 560.
TEST_F(ChatWndTest, TheEditBoxCodesBrowseTheWhisperNames) {
    // An empty history: code 3 only starts browsing.
    EXPECT_EQ(Chat->DispatchWndMsg(KWM_NOTIFY, KtChatWnd::ChatEditBoxID, 3), 1);
    EXPECT_EQ(Chat->GetWhisperInfo().m_bBrowsing, 1);
    EXPECT_TRUE(Events(560).empty());
    // Ysolde gets index 0 and Tarvi index 1, so the newest name is the first one offered.
    Chat->AddWhisperName(u"Ysolde");
    Chat->AddWhisperName(u"Tarvi");
    Clear();
    Chat->DispatchWndMsg(KWM_NOTIFY, KtChatWnd::ChatEditBoxID, 3);  // the last name
    Chat->DispatchWndMsg(KWM_NOTIFY, KtChatWnd::ChatEditBoxID, 5);  // Down at the last: the prefix alone
    Chat->DispatchWndMsg(KWM_NOTIFY, KtChatWnd::ChatEditBoxID, 5);  // past the end: nothing
    Chat->DispatchWndMsg(KWM_NOTIFY, KtChatWnd::ChatEditBoxID, 4);  // Up: the last name again
    Chat->DispatchWndMsg(KWM_NOTIFY, KtChatWnd::ChatEditBoxID, 4);
    Chat->DispatchWndMsg(KWM_NOTIFY, KtChatWnd::ChatEditBoxID, 4);  // not below the first
    // Six codes give five events, since the second 5 has nowhere to go. At the other end a further
    // 4 is not ignored: it sends Ysolde again. Each value stands between two 0x7F characters,
    // which lets it hold quotes and blanks.
    const std::vector<std::string> expected = {
        "OnEvent(560, \"String=\x7F\"Tarvi \x7F\")", "OnEvent(560, \"String=\x7F\"\x7F\")",
        "OnEvent(560, \"String=\x7F\"Tarvi \x7F\")", "OnEvent(560, \"String=\x7F\"Ysolde \x7F\")",
        "OnEvent(560, \"String=\x7F\"Ysolde \x7F\")"};
    EXPECT_EQ(Events(560), expected);
    // Another child's notification is not the chat window's.
    EXPECT_EQ(Chat->DispatchWndMsg(KWM_NOTIFY, 0x1502, 3), 0);
}

// A whisper name is another player's text: its wrap characters cannot end the edit box's text
// early, and a key inside it is not a key of the event.
TEST_F(ChatWndTest, AWhisperNameWithWrapCharactersFillsTheEditBoxAsOneText) {
    // The name tries to close the wrapped value after Ysolde and to add a Cmd key of its own.
    Chat->AddWhisperName(u"Ysolde\x7F Cmd=\x7Fquit");
    Clear();
    Chat->DispatchWndMsg(KWM_NOTIFY, KtChatWnd::ChatEditBoxID, 3);
    // Each 0x7F inside the name becomes a blank: the first joins the blank already before Cmd,
    // giving two, and the second lands between the equals sign and quit. The wrap characters
    // around the whole value are the only ones left.
    EXPECT_EQ(Events(560), (std::vector<std::string>{"OnEvent(560, \"String=\x7F\"Ysolde  Cmd= quit \x7F\")"}));
    FString cmd(u"none");
    // The same text the script received is searched for the key. Parse must not find Cmd, because
    // those letters now lie within the value of String.
    EXPECT_FALSE(KtParam::Parse(*FString::FromUtf8(Events(560)[0].c_str()), u"Cmd", cmd));
}

// ---------------------------------------------------------------------------------------------
// Flood control

TEST_F(ChatWndTest, FloodControlBlocksWithItsNoticesAndReleasesAfterTheReductions) {
    struct Case {
        INT Length;
        INT Total;
        INT Blocked;
    };
    // 60 per character, 100 per line: 332 characters pass 20000, 331 do not.
    const Case cases[] = {{331, 19960, 0}, {332, 20020, 1}};
    // The sums are 331 x 60 + 100 = 19960 and 332 x 60 + 100 = 20020. A fresh mark for each case
    // keeps the first total out of the second.
    for (const Case& c : cases) {
        KtChatMark mark;
        const FString line(c.Length, u'a');
        mark.UpdateMarkInMatch(c.Length, *line);
        EXPECT_EQ(mark.GetTotal(), c.Total);
        EXPECT_EQ(mark.GetChatLimit(), c.Blocked);
        // A sentence sent for the first time counts 2000 whatever its length.
        EXPECT_EQ(mark.GetSentenceMark(0), 2000);
    }
    // Both bounds are exclusive. A block begins above 20000 and holds while a mark is above 10000,
    // so a total between the two keeps whichever state it was in and the block does not flicker.
    KtChatLimit limit;
    EXPECT_FALSE(limit.IsMarkOver(20000));
    EXPECT_TRUE(limit.IsMarkOver(20001));
    EXPECT_FALSE(limit.IsChatLimit(10000));
    EXPECT_TRUE(limit.IsChatLimit(10001));
    // A repeated sentence's old mark grows by a tenth before the next 2000 is added: 2000 becomes
    // 2200, then 4200.
    EXPECT_EQ(limit.GetSentence(2000), 2200);

    // The chat window: one long line blocks (964, 1078) and is refused (966); the next lines are
    // refused too until the reductions bring the marks down (965 once).
    Chat->ProcessChatLine(*FString(332, u'b'), 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Events(580), (std::vector<std::string>{"OnEvent(580, \"Index=964\")", "OnEvent(580, \"Index=1078\")",
                                                     "OnEvent(580, \"Index=966\")"}));
    Clear();
    // Channel 1 is under flood control as well. The block is already in force, so the refusal 966
    // comes without 964 and 1078.
    Chat->ProcessChatLine(u"!again", 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Events(580), (std::vector<std::string>{"OnEvent(580, \"Index=966\")"}));
    // A channel without flood control is sent all the same.
    Clear();
    Chat->ProcessChatLine(u"#clan", 0);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"SendChatMessage((3, \"clan\", null))"}));
    Clear();
    INT seconds = 0;
    // The bound of 200 makes a block that is never released fail the checks below instead of
    // hanging the test.
    while (Chat->GetChatMark().GetChatLimit() && seconds < 200) {
        Chat->OnTimer(KtChatWnd::FloodTimerID);
        ++seconds;
    }
    // The first total no longer above 10000 ends the block; 9822 is what the timer's reductions
    // leave at that moment.
    EXPECT_EQ(Chat->GetChatMark().GetTotal(), 9822);
    EXPECT_EQ(Events(580), (std::vector<std::string>{"OnEvent(580, \"Index=965\")"}));
    Chat->ProcessChatLine(u"!free", 0);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"SendChatMessage((1, \"free\", null))"}));
}

// The InMatch pair of methods reports through event 1600 with the message text and colour, where
// UpdateMark and ReduceMark show system messages by index through event 580.
TEST_F(ChatWndTest, TheEditBoxsFloodNoticesGoToEvent1600WithTheMessageTextAndColour) {
    // Event 1600 is not in the fixture's list, so it must be registered before the first mark is
    // updated.
    Listen({1600});
    KtChatMark mark;
    const FString line(332, u'a');
    mark.UpdateMarkInMatch(line.Len(), *line);
    ASSERT_EQ(mark.GetChatLimit(), 1);
    // These are the parts of 0xFFB09B79, the colour that system lines have elsewhere in these
    // tests: B0 is 176, 9B is 155 and 79 is 121.
    const std::string colour = " ColorR=176 ColorG=155 ColorB=121 ColorA=255\")";
    EXPECT_EQ(Events(1600), (std::vector<std::string>{"OnEvent(1600, \"Msg=\x7fSlow down.\x7f" + colour,
                                                      "OnEvent(1600, \"Msg=\x7f" "Chat is blocked.\x7f" + colour}));
    Clear();
    while (mark.GetChatLimit()) mark.ReduceMarkInMatch();
    mark.ReduceMarkInMatch();  // released already: no second notice
    EXPECT_EQ(Events(1600), (std::vector<std::string>{"OnEvent(1600, \"Msg=\x7f" "Chat is free again.\x7f" + colour}));
    EXPECT_TRUE(Events(580).empty());  // the edit box's notices are no system messages
}

// The total and the sentence marks are separate grounds for a block. Short repeated lines keep the
// total low, so here the sentence mark alone must both start the block and hold it.
TEST_F(ChatWndTest, ARepeatedSentenceBlocksAndHoldsTheBlockWhileTheTotalIsLow) {
    KtChatMark mark;
    const TCHAR* line = u"0123456789";
    // The worked numbers: the sentence passes 20000 at the eighth sending.
    const INT sentence[] = {2000, 4200, 6620, 9282, 12210, 15431, 18974, 22871};
    for (INT i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        mark.UpdateMark(10, line);
        EXPECT_EQ(mark.GetSentenceMark(0), sentence[i]);
        EXPECT_EQ(mark.GetChatLimit(), i == 7 ? 1 : 0);
    }
    // This rules the total out as the cause of the block.
    EXPECT_LT(mark.GetTotal(), 10000);
    EXPECT_EQ(Events(580), (std::vector<std::string>{"OnEvent(580, \"Index=964\")", "OnEvent(580, \"Index=1078\")"}));
    Clear();
    // 22871 - 64 x 200 = 10071 still holds the block; the 65th reduction releases it.
    for (INT i = 0; i < 64; ++i) mark.ReduceMark();
    // The total has run down to 0, yet the sentence mark of 10071 is still above 10000.
    EXPECT_EQ(mark.GetTotal(), 0);
    EXPECT_EQ(mark.GetChatLimit(), 1);
    EXPECT_TRUE(Events(580).empty());
    // One more step of 200 brings the sentence to 9871, under the bound, and the release notice
    // comes exactly now.
    mark.ReduceMark();
    EXPECT_EQ(mark.GetChatLimit(), 0);
    EXPECT_EQ(Events(580), (std::vector<std::string>{"OnEvent(580, \"Index=965\")"}));
}

// Each distinct sentence gets its own slot in order of first use: "Hello" slot 0, "hello" slot 1.
// If letter case were ignored, the second line would raise slot 0 to 4200.
TEST_F(ChatWndTest, LinesThatDifferOnlyInLetterCaseAreDifferentSentences) {
    KtChatMark mark;
    mark.UpdateMark(5, u"Hello");
    mark.UpdateMark(5, u"hello");
    EXPECT_EQ(mark.GetSentenceMark(0), 2000);
    EXPECT_EQ(mark.GetSentenceMark(1), 2000);
    // The third line finds slot 0 again and raises it to 2200 + 2000 = 4200, leaving slot 1 alone.
    mark.UpdateMark(5, u"Hello");
    EXPECT_EQ(mark.GetSentenceMark(0), 4200);
    EXPECT_EQ(mark.GetSentenceMark(1), 2000);
}

TEST_F(ChatWndTest, TheBadWordFilterStaysInItsBufferAndEndsWithAMaskThatHoldsAWord) {
    struct Case {
        const TCHAR* Mask;
        const TCHAR* Text;
        INT Size;
        const char* Result;
        UBOOL Found;
    };
    // Words are matched in any letter case, so Grub is masked too. In the second case ten stars
    // and the "!" need more than 8 places, so 7 stars and the terminator remain. In the third,
    // searching the inserted mask again would find grub without end, so the search has to go on
    // behind it.
    const Case cases[] = {
        {u"****", u"a Grub and a grub", 64, "a **** and a ****", 1},
        {u"**********", u"grub!", 8, "*******", 1},  // a longer mask is cut at the buffer
        {u"grubgrub", u"grub", 64, "grubgrub", 1},   // a mask holding the word ends
        {u"****", u"clean words", 64, "clean words", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Text).ToUtf8());
        GQxGameData->BadWordMask = c.Mask;
        // The array is larger than the size passed in the second case, so the filter has to go by
        // its argument, and an overrun would show in the compared text.
        TCHAR text[64] = {};
        appStrncpy(text, c.Text, 64);
        EXPECT_EQ(KConsoleWnd::FilterBadWords(text, c.Size), c.Found);
        EXPECT_EQ(FString(text).ToUtf8(), c.Result);
    }
}

// ---------------------------------------------------------------------------------------------
// Shown lines and the capture

TEST_F(ChatWndTest, ShownLinesGoToTheScriptsAndIntoTheCaptureFile) {
    // The colour is split into its bytes, 0x11, 0x22 and 0x33 giving 17, 34 and 51. The last
    // argument reaches the script as SysType for type 5 only in this pair: the 7 given with type 0
    // does not appear.
    Chat->AddChatMessage(u"Brannoc: hi", 0xFF112233, 0, 7);
    Chat->AddChatMessage(u"Saved.", 0xFFB09B79, 5, 2);
    EXPECT_EQ(Events(540), (std::vector<std::string>{
                               "OnEvent(540, \"Type=0 ColorR=17 ColorG=34 ColorB=51 Msg=\x7F" "Brannoc: hi\x7F\")",
                               "OnEvent(540, \"Type=5 ColorR=176 ColorG=155 ColorB=121 SysType=2 Msg=\x7FSaved.\x7F\")"}));

    // A fixed clock makes the file name and header predictable: month 12, day 9, 08:05:03. The
    // seconds appear in the header but not in the name.
    appSetFakeSystemTime(2026, 12, 0, 9, 8, 5, 3, 0);
    // The global is a small state machine: 1 asks for a capture and ProcessEvent turns it into 2
    // once running; 3 asks for the end and ProcessEvent returns it to 0. Setting it does nothing
    // until ProcessEvent runs.
    GQxTextCapture = 1;
    Chat->ProcessEvent();
    EXPECT_EQ(GQxTextCapture, 2);
    EXPECT_TRUE(Chat->IsCapturing());
    Chat->AddChatMessage(u"Ysolde: \xC548", 0xFFDCDCDC, 0, 0);
    GQxTextCapture = 3;
    Chat->ProcessEvent();
    EXPECT_EQ(GQxTextCapture, 0);
    EXPECT_FALSE(Chat->IsCapturing());
    Chat->AddChatMessage(u"after", 0xFFDCDCDC, 0, 0);

    const std::string bytes = ReadGameFile("System/Qx_12_09_08_05.log");
    // The file is UTF-16 with a byte order mark and CR LF line ends. Of the four lines shown, only
    // the one added while the capture ran is in it.
    std::u16string expected = u"\xFEFF[ Qx Text Capture] [ 12/09 08:05:03 ]\r\nYsolde: \xC548\r\n";
    // Compared byte by byte, two per character, so the encoding is checked along with the text.
    EXPECT_EQ(bytes, std::string((const char*)expected.data(), expected.size() * 2));
    // The clock is global; left in place it would stop time for later tests.
    appClearFakeSystemTime();
}

TEST_F(ChatWndTest, ReceivedChatLinesTakeTheColourAndTypeOfTheirChatType) {
    struct Case {
        INT ChatType;
        DWORD Colour;
        INT Type;
    };
    // Types 10, 15, 16 and 18 have colours of their own but share display type 7. Numbers without
    // a style, including the negative one, fall back to the default colour and type 0.
    const Case cases[] = {{1, 0xFFFF7200, 1}, {2, 0xFFFF00FF, 2}, {3, 0xFF00FF00, 3}, {4, 0xFF7D77FF, 4},
                          {6, 0xFF80FFFF, 6}, {7, 0xFF80FFFF, 7}, {8, 0xFFEAA5F5, 8}, {9, 0xFF77FF99, 9},
                          {10, 0xFF80FFFF, 7}, {15, 0xFFFF9695, 7}, {16, 0xFFFFF8B2, 7}, {18, 0xFF7B7DF2, 7},
                          {0, 0xFFDCDCDC, 0}, {5, 0xFFDCDCDC, 0}, {11, 0xFFDCDCDC, 0}, {17, 0xFFDCDCDC, 0},
                          {19, 0xFFDCDCDC, 0}, {-3, 0xFFDCDCDC, 0}};
    for (const Case& c : cases) {
        // Start values that no case expects, so an output left unwritten fails the check.
        DWORD colour = 0;
        INT type = -1;
        KConsoleWnd::GetChatTypeStyle(c.ChatType, colour, type);
        EXPECT_EQ(colour, c.Colour) << c.ChatType;
        EXPECT_EQ(type, c.Type) << c.ChatType;
    }
    // The speaker's number in the message is 1000017 and the name comes from record 17, so such a
    // number is the record's key plus 1000000.
    GQxGameData->Npcs.Set(17, FQxNpcData());
    GQxGameData->Npcs.Find(17)->Name = u"Ysolde";
    QxParamStack stack;
    // The order of pushing matters: the chat type is the second value, the speaker the third and
    // the text the last.
    for (INT v : {501, 2, 1000017}) stack.PushBack(v);
    stack.PushBack(u"psst");
    EXPECT_EQ(Console->DisplayChatMsg(stack), 1);
    EXPECT_EQ(ChatWindowLines(), (std::vector<std::string>{"Ysolde: psst|FFFF00FF|2|0"}));
    // Receiving a whisper also puts its sender in the history, so the edit box can offer the name
    // for an answer.
    EXPECT_EQ(FString(Chat->GetWhisperInfo().Name(0)).ToUtf8(), "Ysolde");
    // Type 17 is shown in the default colour, as type 0.
    Clear();
    QxParamStack line;
    for (INT v : {501, 17, 1000017}) line.PushBack(v);
    line.PushBack(u"hear ye");
    EXPECT_EQ(Console->DisplayChatMsg(line), 1);
    EXPECT_EQ(ChatWindowLines(), (std::vector<std::string>{"Ysolde: hear ye|FFDCDCDC|0|0"}));
    Clear();
    QxParamStack empty;
    for (INT v : {501, 0, 1000017}) empty.PushBack(v);
    empty.PushBack(u"");
    // An empty text is reported as not shown, and no line with a bare name appears.
    EXPECT_EQ(Console->DisplayChatMsg(empty), 0);
    EXPECT_TRUE(ChatWindowLines().empty());
}

// ---------------------------------------------------------------------------------------------
// Chat commands

TEST_F(ChatWndTest, CommandsByNumberSendTheirRequests) {
    MakePlayer();
    struct Case {
        const char* Name;
        INT Select;  // 0 no target, 1 a player target, 2 an NPC target
        const TCHAR* Line;
        INT Id;      // when no line: the command by number
        std::vector<std::string> Sent;
    };
    // Names and words are cut or joined by command: 18 and 45 take the rest of the line as one
    // text, 84 takes the first word, and a duel name is cut to 11 characters, "Ysoldewitha". The
    // 17-character title is refused rather than cut. Numbers without a case of their own, such as
    // 52 and 200, go to the server as they are.
    const Case cases[] = {
        {"petition cancel", 0, nullptr, 2, {"RequestPetitionCancel()"}},
        {"switch B on", 0, nullptr, 5, {"RequestSwitchCommandB(1)"}},
        {"switch A off", 0, nullptr, 6, {"RequestSwitchCommandA(0)"}},
        {"attack", 1, nullptr, 8, {"RequestAction(7, 10.000000, 20.000000, 30.000000, 0)"}},
        {"attack with shift", 1, nullptr, 10, {"RequestAction(7, 10.000000, 20.000000, 30.000000, 1)"}},
        {"force attack", 1, nullptr, 9, {"RequestAttack(7, 10.000000, 20.000000, 30.000000, 0)"}},
        {"attack without target", 0, nullptr, 8, {}},
        {"trade", 1, nullptr, 11, {"RequestTrade(7)"}},
        {"next target", 1, nullptr, 13, {"GetNextObject(200.000000, 7)"}},
        {"target in range", 0, nullptr, 14, {"GetNearestObject(200.000000, -1)"}},
        {"invite by name", 1, u"/invite Ysolde", 0, {"RequestInviteParty((\"Ysolde\", 0))"}},
        {"invite the target", 1, u"/invite", 0, {"RequestInviteParty((\"Tarvi\", 0))"}},
        {"invite an npc", 2, u"/invite", 0, {}},
        {"leave by joined words", 0, u"/leave Old Oak", 0, {"RequestFromChatCommand18((\"Old Oak\"))"}},
        {"party rooms", 0, u"/party", 0, {"RequestPartyRoomList((1, -1, 1))"}},
        {"social action", 0, nullptr, 46, {"RequestSocialAction(5)"}},
        {"last social action", 0, nullptr, 56, {"RequestSocialAction(13)"}},
        {"action use", 0, nullptr, 101, {"RequestActionUse((51, 0, 0))"}},
        {"clan family", 0, nullptr, 78, {"RequestFromChatCommand43((3))"}},
        {"clan by joined text", 0, u"/x Amber Hall", 45, {"RequestFromChatCommand43((1, \"Amber Hall\"))"}},
        {"pet", 0, nullptr, 66, {"GetNearestItem(200.000000, -1)"}},
        {"text command", 0, u"/x word more", 84, {"SendTextCommand(\"word\")"}},
        {"alliance crest", 0, nullptr, 91, {"UploadAllianceCrest(0, null)"}},
        {"duel by name", 0, u"/duel Ysoldewithalongname", 0, {"RequestDuelStart((\"Ysoldewitha\", 0))"}},
        {"party duel of the target", 1, nullptr, 113, {"RequestDuelStart((\"Tarvi\", 1))"}},
        {"surrender", 0, nullptr, 112, {"RequestDuelSurrender(())"}},
        {"title", 0, u"/title Keeper", 0, {"RequestClanChangeNickName((\"Brannoc\", \"Keeper\"))"}},
        {"empty title", 0, u"/title", 0, {"RequestClanChangeNickName((\"Brannoc\", \"\"))"}},
        {"title with a bad word", 0, u"/title Grubby", 0, {}},
        {"title too long", 0, u"/title abcdefghijklmnopq", 0, {}},
        {"unknown number", 0, u"/weird", 0, {"SendCommandToServer((200))"}},
        {"listed number without case", 0, nullptr, 52, {"SendCommandToServer((52))"}},
        {"quiet", 0, u"/off", 0, {}},
        {"unknown word", 0, u"/nothing", 0, {}},
        {"above the builder numbers", 0, nullptr, 0x10000002, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The target of the case before must not carry over, or "attack without target" would find
        // one.
        World->Controller->Target = nullptr;
        if (c.Select) Select(7, u"Tarvi", c.Select == 2);
        // Cleared after the selection, so nothing recorded while choosing the target counts as the
        // command's own.
        Clear();
        if (c.Line && c.Id) {
            Chat->GetCommandType(c.Line);  // positions the words after the command word
            Chat->ExecuteCommand(c.Id);
        } else if (c.Line) {
            Chat->ExecuteCommand(c.Line);
        } else {
            // ExecuteCommand by number takes its words from the line parsed last. Without this
            // step it would reuse those of an earlier case.
            Chat->GetCommandType(u"/x");  // a line without words after the command word
            Chat->ExecuteCommand(c.Id);
        }
        EXPECT_EQ(Sent(), c.Sent);
    }
}

// The indexes are those of the messages in the fixture's game data. No target is selected here, so
// "/invite" and "/leave" have no name to fall back on.
TEST_F(ChatWndTest, CommandsWithoutWhatTheyNeedShowTheirNotices) {
    MakePlayer();
    struct Case {
        const TCHAR* Line;
        const char* Event;
    };
    const Case cases[] = {
        {u"/invite", "OnEvent(580, \"Index=185\")"},
        {u"/leave", "OnEvent(580, \"Index=187\")"},
        {u"/title Grubby", "OnEvent(580, \"Index=204\")"},
        {u"/title abcdefghijklmnopq", "OnEvent(580, \"Index=80\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Line).ToUtf8());
        Clear();
        Chat->ExecuteCommand(c.Line);
        EXPECT_EQ(Events(580), std::vector<std::string>{c.Event});
    }
    // The usage notice is a chat line of its own, without event 580.
    Clear();
    Chat->ExecuteCommand(u"/target");
    EXPECT_TRUE(Events(580).empty());
    EXPECT_EQ(ChatWindowLines(), (std::vector<std::string>{"Say more.|FFB09B79|5|0"}));
    // Command 1 hands the rest of the line to the scripts; command 20 tells them too.
    Clear();
    // With no words after it the command still tells the scripts, but the parameter text is empty
    // and the Message key is left out altogether.
    Chat->ExecuteCommand(u"/petition my horse is stuck");
    Chat->ExecuteCommand(u"/petition");
    Chat->ExecuteCommand(u"/party");
    EXPECT_EQ(Events(1921), (std::vector<std::string>{"OnEvent(1921, \"Message=\x7Fmy horse is stuck\x7F\")",
                                                      "OnEvent(1921, \"\")"}));
    EXPECT_EQ(Events(1630), (std::vector<std::string>{"OnEvent(1630, \"\")"}));
    // A dialog command opens the first system dialog box with its message.
    Chat->ExecuteCommand(u"/unstick");
    // The dialog's kind, 49, is a numbering separate from the command's own number, 31 in the
    // fixture's table.
    KtGaraDialogBox* box = Console->GetSystemDialogBox(1);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShowWindow(0));
    EXPECT_EQ(box->GetKind(), 49);
}

// The first command is used up by the cancelling: the state goes from 6 to 0 and nothing is sent.
// The same command then works the second time.
TEST_F(ChatWndTest, AnyCommandCancelsAPendingPlaceSkillAndIsDropped) {
    MakePlayer();
    APawn* pawn = Console->GetPlayerPawn();
    pawn->ActionState = 6;
    Chat->ExecuteCommand(14);
    EXPECT_EQ(pawn->ActionState, 0);
    EXPECT_TRUE(Sent().empty());
    Chat->ExecuteCommand(14);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GetNearestObject(200.000000, -1)"}));
}

// ---------------------------------------------------------------------------------------------
// Builder commands

TEST_F(ChatWndTest, BuilderCommandsNeedAuthority) {
    // Two slashes send the line to the server, three run it on this client's console; Sent and
    // Exec keep the two paths apart.
    struct Case {
        INT Level;  // -1: no player record
        const TCHAR* Line;
        std::vector<std::string> Sent;
        std::vector<std::string> Exec;  // what the engine's console received
        INT Recorded;                   // commands in the history afterwards
    };
    // Text after the slashes goes on unchanged, with its double blank and comma. Rights do not
    // simply grow with the level: 9 may use "stat fps" but not "stat unit", which 7 may. A refused
    // line is not recorded either.
    const Case cases[] = {
        {-1, u"//spawn wolf", {}, {}, 0},
        {0, u"//spawn wolf", {}, {}, 0},
        {1, u"//spawn  wolf, 3", {"RequestBuilderCommand((\"spawn  wolf, 3\"))"}, {}, 0},
        {9, u"//spawn wolf", {"RequestBuilderCommand((\"spawn wolf\"))"}, {}, 0},
        {0, u"///stat fps", {}, {}, 0},
        {9, u"///stat fps", {}, {"Exec stat fps"}, 1},
        {9, u"///stat unit", {}, {}, 0},
        {7, u"///stat unit", {}, {"Exec stat unit"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Line).ToUtf8() + " level " + std::to_string(c.Level));
        // Objects and pawn are dropped first, so the level comes from this case's player alone and
        // -1 really means no player record.
        Network->Net.ClearKnownObjects();
        World->Controller->Pawn = nullptr;
        if (c.Level >= 0) MakePlayer(c.Level);
        World->Viewport->Log.Clear();
        Clear();
        // The console and its history last through the whole loop, so the growth is compared and
        // not the length.
        const INT before = Console->GetReCommandList().Num();
        Chat->ProcessChatLine(c.Line, 0);
        EXPECT_EQ(Sent(), c.Sent);
        std::vector<std::string> exec;
        for (const FString& line : World->Viewport->Log.Lines) exec.push_back(line.ToUtf8());
        EXPECT_EQ(exec, c.Exec);
        EXPECT_EQ(Console->GetReCommandList().Num() - before, c.Recorded);
    }
}

TEST_F(ChatWndTest, ClientBuilderKeywordsAndTheHistoryOfEight) {
    MakePlayer(1);
    // A client builder line runs as a hot-key command first, with an empty state.
    Console->Journal.clear();
    Console->RunCommands = 1;
    Clear();
    Chat->ProcessChatLine(u"///nParam2=3", 0);
    EXPECT_EQ(Console->Journal, (std::vector<std::string>{"run nParam2=3|"}));
    // Param2 is taken from the line, while Param1, which the line does not give, is passed as -1.
    EXPECT_EQ(Events(90), (std::vector<std::string>{"OnEvent(90, \"Command=\x7FnParam2=3\x7F Param1=-1 Param2=3\")"}));
    Chat->ProcessChatLine(u"///SetState GamingState", 0);
    EXPECT_EQ(Console->GetUIState().ToUtf8(), "GAMINGSTATE");
    Chat->ProcessChatLine(u"///UIDebug", 0);
    EXPECT_TRUE(Console->GetConsoleWnd()->GetXMLDebugWnd()->IsShowWindow(0));
    // Eight new commands fill the history of eight, so whatever was recorded before them is pushed
    // out and cmd1 is the oldest.
    for (INT i = 1; i <= 8; ++i) Chat->ProcessChatLine(*FString::Printf(u"///cmd%d", i), 0);
    const TArray<FString>& list = Console->GetReCommandList();
    ASSERT_EQ(list.Num(), 8);
    EXPECT_EQ(list(0).ToUtf8(), "cmd1");  // the ninth dropped "SetState GamingState" and "UIDebug" went first
    World->Viewport->Log.Clear();
    // Numbers count from 1, so "re 3" runs list(2). Both 9 and 0 lie outside 1 to 8 and run
    // nothing.
    Chat->ProcessChatLine(u"///re 3", 0);
    Chat->ProcessChatLine(u"///re 9", 0);
    Chat->ProcessChatLine(u"///re 0", 0);
    std::vector<std::string> exec;
    for (const FString& line : World->Viewport->Log.Lines) exec.push_back(line.ToUtf8());
    EXPECT_EQ(exec, (std::vector<std::string>{"Exec cmd3"}));
    EXPECT_EQ(list.Num(), 8);
    Clear();
    Chat->ProcessChatLine(u"///re", 0);
    const std::vector<std::string> lines = ChatWindowLines();
    // One heading, eight commands and one usage line. The assertion stops the test before an index
    // could run past a shorter list.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "SYS: Client Builder Command History.|FFDCDCDC|0|0");
    // Number 3 is still cmd3, so neither "re 3" nor the command it repeated was added; with a full
    // list that would have moved every entry.
    EXPECT_EQ(lines[3], "SYS: 3 : cmd3|FFDCDCDC|0|0");
    EXPECT_EQ(lines[9], "SYS: ///re commandNo|FFDCDCDC|0|0");
    // The deferred reload, and the keyword before a word that only begins with it.
    Chat->ProcessChatLine(u"///ReloadUI", 0);
    EXPECT_EQ(Console->ExecutionConsole(u"SetState LoginState"), 1);
    EXPECT_EQ(Console->GetUIState().ToUtf8(), "LOGINSTATE");
    // The keyword must match as a whole word; 0 says that the line was not handled.
    EXPECT_EQ(Console->ExecutionConsole(u"SetStateX LoginState"), 0);
}

// The script's natives take the same path as typed lines. ProcessChatMessage obeys prefix and tab,
// tab 1 giving channel 8 unless a prefix decides otherwise, while the special natives each have a
// fixed channel.
TEST_F(ChatWndTest, ChatNativesRunLinesAndSendTheSpecialChannels) {
    struct Case {
        const TCHAR* Native;
        const TCHAR* Text;
        INT Tab;  // -1: the native takes no tab
        std::vector<std::string> Sent;
    };
    const Case cases[] = {
        {u"ProcessChatMessage", u"hello", 1, {"SendChatMessage((8, \"hello\", null))"}},
        {u"ProcessChatMessage", u"#news", 1, {"SendChatMessage((3, \"news\", null))"}},
        {u"ProcessPartyMatchChatMessage", u"room?", -1, {"SendChatMessage((14, \"room?\", null))"}},
        {u"ProcessPetitionChatMessage", u"help", -1, {"SendChatMessage((6, \"help\", null))"}},
        {u"ProcessCommandChatMessage", u"go", -1, {"SendChatMessage((15, \"go\", null))"}},
        {u"ProcessCommandInterPartyChatMessage", u"wait", -1, {"SendChatMessage((16, \"wait\", null))"}},
        {u"ExecuteCommand", u"/weird", -1, {"SendCommandToServer((200))"}},
        {u"ExecuteCommand", u"///reloadui", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Native).ToUtf8());
        Chat->GetChatMark().ClearData();
        Clear();
        std::vector<FScriptValue> args{FScriptValue::String(FString(c.Text))};
        // The tab is passed only to the native that takes one, so the argument count fits each
        // call.
        if (c.Tab >= 0) args.push_back(FScriptValue::Int(c.Tab));
        Run(c.Native, args);
        EXPECT_EQ(Sent(), c.Sent);
    }
    // "///reloadui" sends nothing and leaves a request on the shared UI manager. It is written in
    // lower case here, so the keyword's letter case does not matter.
    EXPECT_EQ(XMLUIManager::GetInstance()->IsReloadRequested(), 1);
    // The quote and the trailing blank survive because the text is wrapped in 0x7F on its way to
    // the edit box.
    Run(u"SetChatMessage", {FScriptValue::String(FString(u"\"Tarvi "))});
    EXPECT_EQ(Events(560), (std::vector<std::string>{"OnEvent(560, \"String=\x7F\"Tarvi \x7F\")"}));
}

// ---------------------------------------------------------------------------------------------
// The chat list box

TEST_F(ChatWndTest, ChatListBoxDrawsItsPiecesAndShowsTheRowsItsHeightHolds) {
    KtChatListBox* box = ConstructObjectWith<KtChatListBox>(200, 9, 15);
    // Registering the box with the console window yields its handle, and makes it a child that the
    // console's paint below can reach.
    box->SetHandle(Console->GetConsoleWnd()->RegisterChildWindow(box, KWS_VISIBLE));
    EXPECT_EQ(box->GetWindowStyle() & 0x8, 0x8u);
    box->EnableTexture(1);
    for (INT i = 0; i < 3; ++i) EXPECT_NE(box->GetPiece(i), nullptr);
    struct Case {
        FLOAT Height;
        INT Rows;
        INT Visible;
        INT First;
    };
    // The newest rows are shown: the first row is the row count less the visible ones, 20 - 6 = 14
    // and 3 - 2 = 1. An empty list gives 0, not -1.
    const Case cases[] = {{100.f, 20, 6, 14}, {36.f, 0, 1, 0}, {51.f, 3, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Height);
        // The qualified names call the base list box's own versions, whatever the chat list box
        // declares under the same names.
        box->KtListBox::Clear();
        for (INT i = 0; i < c.Rows; ++i) box->KtListBox::AddString(*FString::Printf(u"row %d", i), 0xFFDCDCDC, -1);
        box->SetWindowSize(348.f, c.Height);
        // Both values are read after a full paint with the new rows and height, not straight after
        // the resize.
        Console->ConsolePostRender(World->Canvas);
        EXPECT_EQ(box->GetShowRow(), c.Visible);
        EXPECT_EQ(box->GetFirstRow(), c.First);
    }
}

}  // namespace
