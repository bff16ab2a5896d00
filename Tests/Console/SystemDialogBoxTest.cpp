// The system dialog box: what OK and Cancel of every kind send (requests with their stacks, owner
// messages, follow-up dialogs), the typed amount's limits, the keypad, Enter, the time bar, the
// name rules and the server's confirmation.
#include "ConsoleScriptedTest.h"

#include "AppExit.h"
#include "FQxGameData.h"
#include "GameDataBuilder.h"
#include "GameDataItemRecord.h"
#include "KtButton.h"
#include "KtDialogBoxInfo.h"
#include "KtEditBox.h"
#include "KtGaraDialogBox.h"
#include "KtProgressCtrl.h"
#include "KtShortCutItem.h"
#include "KtWndDefs.h"
#include "RecordingNetwork.h"

#include <string>
#include <vector>

namespace {

// Fixture for the tests below. They share one path: a record goes in through the console, a button
// or key answers it, and the result is read back as one string built from the network recorder,
// the probe windows' journal and the exit flag. The journal and watch list are static in
// KtProbeWnd, so they outlive a fixture object and have to be emptied between tests.
class SystemDialogBoxTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        // No script listens to the events the dialogs raise (the input method's 1500 when the
        // edit field takes the focus, 580 of the system lines, the quest display's 1830); the
        // chat window's lines reach the script (ChatWindowLines).
        ConsoleScriptedTest::SetUp();
        Listen({540});
        // The game data is a global, so it is emptied before the messages are added; the tests
        // compare whole message texts, and a leftover entry could change them. Individual tests
        // later run another builder on the same data, and those additions keep these entries: the
        // amount test adds items and still finds message 1369.
        GQxGameData->Empty();
        FGameDataBuilder(*GQxGameData)
            .SystemMsg(1369, u"Up to two billion.", 4)
            .SystemMsg(1338, u"Up to a million.", 4)
            .SystemMsg(208, u"Name the picture file.")
            .SystemMsg(1251, u"Really, $s1?")
            .SystemMsg(1252, u"Expel $s1?")
            .SystemMsg(1253, u"Dismiss $s1?")
            .SystemMsg(80, u"The name is too long.")
            .SystemMsg(591, u"That pet name is not allowed.")
            .SystemMsg(204, u"That nickname is not allowed.");
        // Puts the 27 message numbers from F0000003 to F000001D, both ends included, on the watch
        // list. These are the numbers the expected "Owner msg" strings use, so a dialog kind that
        // sends a number beyond the range needs this loop widened as well.
        for (UINT m = 0xF0000003u; m <= 0xF000001Du; ++m) KtProbeWnd::Watched().push_back(m);
        Owner = MakeWnd("Owner", 10, 10, 40, 40, KWS_VISIBLE);
        // The owner answers 1, meaning it accepts, so an answered dialog can close. The refusal
        // test sets this to 0 to see the other outcome.
        Owner->WatchedAnswer = 1;
        // Index 1 is the first box, the one that takes records with their default first-box flag.
        // Index 0 is the second box, reached with FirstBox set to 0.
        Box = Console->GetSystemDialogBox(1);
        ASSERT_NE(Box, nullptr);
    }
    void TearDown() override {
        // Empties the static watch list; without this each further test would push the same 27
        // numbers on top of the old ones.
        KtProbeWnd::Watched().clear();
        ConsoleScriptedTest::TearDown();
    }
    // A record of the kind with the row's reserved values, owner and edit field; shown through
    // the console as openers do.
    void Open(INT kind, INT editShown, const TCHAR* typed, INT editType = 3) {
        KtDialogBoxInfo info;
        info.Kind = kind;
        info.SetMessage(u"Question?");
        // The three numbers differ so that an expected string shows which value landed in which
        // argument. Kind 70 answers (7, 1, 9), so it returns the first and third value with the
        // answer between them, while kind 66 answers (7, 8, 1) and uses the first two.
        info.SetReserved(7, 8, 9);
        info.SetReserved(u"Tamsin");
        // Differs from the amounts the cases type, so count=12 in kind 90's request can be told
        // from a typed amount such as the 5 of kind 4.
        info.AllAmount = 12;
        info.Location = {1, 2, 3};
        info.Owner = Owner->GetHandle();
        info.EditShown = editShown;
        info.EditType = editType;
        // The text is preset through the record instead of being typed key by key. A null leaves
        // the record's own default, which is how the cases with an empty edit field are made.
        if (typed) info.DefaultEditText = typed;
        Console->ShowDialogBox(info);
        // Drops what the opening itself caused, including the Cancel answer of a dialog this
        // record replaced. After Open, Sent() therefore starts from nothing, and an answer that
        // has to be checked must be read before the next Open.
        Clear();
    }
    // Resets the three sources that Sent() reads. A source added to one of the two methods has to
    // be added to the other, or results of an earlier step show up in a later check.
    void Clear() {
        Network->Net.Recorder.ClearCalls();
        KtProbeWnd::Journal().clear();
        appResetExitRequests();
    }
    // What the answer sent: the requests, the owner's messages (not its paints), an exit request, each
    // joined by "; ".
    std::string Sent() const {
        // Reads without consuming, so two calls in a row give the same string until Clear() runs.
        // The parts are grouped by source: requests first, then owner messages, then "exit". The
        // string keeps the order within a source but says nothing about the order between a
        // request and an owner message.
        std::string s;
        auto add = [&](const std::string& part) { s += (s.empty() ? "" : "; ") + part; };
        const TArray<FRecordedCall>& calls = Network->Net.Recorder.GetCalls();
        for (INT i = 0; i < calls.Num(); ++i)
            if (!calls(i).Name.StartsWith(u"Get")) add(calls(i).ToString().ToUtf8());  // not the look-ups
        // The journal holds other lines of the probe windows too, paints among them; the " msg "
        // part picks out the messages.
        for (const std::string& line : KtProbeWnd::Journal())
            if (line.find(" msg ") != std::string::npos) add(line);
        if (appIsRequestingExit()) add("exit");
        return s;
    }
    // Hands the notification straight to the box, without mouse input or a real button press. The
    // id names the control; the event is 0 for OK and Cancel and the key's index for the keypad.
    INT Notify(INT id, INT event) { return Box->DispatchWndMsg(KWM_NOTIFY, (WPARAM)id, (LPARAM)event); }
    std::string EditText() const {
        // The box may give a null text, which is turned into an empty string so that the
        // comparisons need no case of their own.
        const TCHAR* text = Box->GetEditText();
        return text ? FString(text).ToUtf8() : "";
    }

    KtProbeWnd* Owner = nullptr;
    KtGaraDialogBox* Box = nullptr;
};

// One row of the table. An empty Ok or Cancel means that nothing is sent, though the dialog must
// still close. For example {6, 1, u"5", ...} opens kind 6 with 5 in the edit field; OK joins the
// reserved 7 and the typed 5 into RequestCrystallizeItem(7, 5), and Cancel sends nothing. A null
// Typed with the field shown tests an empty field: kind 2 then closes without a message.
struct KindCase {
    INT Kind;
    INT EditShown;
    const TCHAR* Typed;
    const char* Ok;      // what OK sends
    const char* Cancel;  // what Cancel sends
};

// Every kind, with reserved numbers (7, 8, 9), reserved text "Tamsin", all amount 12 and
// location (1, 2, 3); the owner handles its messages.
const KindCase KindCases[] = {
    {0, 0, nullptr, "Owner msg F0000003 1 0", "Owner msg F0000003 0 0"},
    {1, 0, nullptr, "Owner msg F0000003 1 0", "Owner msg F0000003 0 0"},
    {2, 0, nullptr, "Owner msg F0000003 1 2", ""},
    {2, 1, u"250", "Owner msg F0000003 250 2", ""},
    {2, 1, nullptr, "", ""},
    {3, 1, u"40", "Owner msg F0000003 40 3", ""},
    {4, 1, u"5", "RequestDropItem(Item{serverID=7 classID=0 count=5}, 1.000000, 2.000000, 3.000000)", ""},
    {5, 1, u"5", "RequestDestroyItem(Item{serverID=7 classID=0 count=5})", ""},
    {6, 1, u"5", "RequestCrystallizeItem(7, 5)", ""},
    {7, 0, nullptr, "AnswerTradeRequest((1))", "AnswerTradeRequest((0))"},
    {8, 0, nullptr, "Owner msg F0000003 1 8", ""},
    {9, 0, nullptr, "", ""},
    {10, 0, nullptr, "RequestAnswerJoinParty((1))", "RequestAnswerJoinParty((0))"},
    {11, 1, u"Ashgrove", "RequestFromDialog11((\"Ashgrove\"))", ""},
    {12, 0, nullptr, "RequestFromDialog12()", ""},
    {13, 0, nullptr, "", ""},
    {14, 0, nullptr, "RequestAnswerJoinPledge((1))", "RequestAnswerJoinPledge((0))"},
    {15, 1, u"Nick", "", ""},  // no selected target: only closes
    {18, 1, u"Ashgrove", "RequestClanDeclareWar((\"Ashgrove\"))", ""},
    {19, 0, nullptr, "RequestAnswerClanDeclareWar((\"Tamsin\", 1))", "RequestAnswerClanDeclareWar((\"Tamsin\", 0))"},
    {20, 1, u"Ashgrove", "RequestClanWithdrawWar((\"Ashgrove\"))", ""},
    {21, 0, nullptr, "RequestAnswerClanWithdrawWar((\"Tamsin\", 1))", "RequestAnswerClanWithdrawWar((\"Tamsin\", 0))"},
    {22, 0, nullptr, "", ""},
    {23, 1, nullptr, "", ""},
    {24, 0, nullptr, "RequestClanExpelMember((\"Tamsin\"))", ""},
    {25, 1, nullptr, "", ""},
    {26, 0, nullptr, "RequestClanLeave()", ""},
    {27, 0, nullptr, "RequestRestart(())", ""},
    {28, 0, nullptr, "RequestLogOut()", ""},
    // OK after the server close: away from the lobby map the engine goes on with the close.
    {29, 0, nullptr, "RequestContinueServerClose()", ""},
    {30, 0, nullptr, "RequestDestroyQuest(7)", ""},
    {31, 0, nullptr, "", ""},
    {32, 0, nullptr, "", ""},
    {33, 0, nullptr, "RequestUseItem((7, 0))", ""},
    {34, 0, nullptr, "RequestRecipeItemDelete(7)", ""},
    {35, 0, nullptr, "Owner msg F0000003 1 35", ""},
    {36, 1, u"Fine boots", "RequestRecipeShopMessageSet(\"Fine boots\")", ""},
    {36, 1, nullptr, "", ""},
    {37, 1, u"3", "Owner msg F0000006 3 0", ""},
    {37, 0, nullptr, "Owner msg F0000006 1 0", ""},
    {38, 1, u"3", "Owner msg F0000007 3 0", ""},
    {39, 1, u"Cheap", "SetPrivateShopSellMessage(\"Cheap\")", ""},
    {40, 0, nullptr, "Owner msg F0000008 0 0", "Owner msg F0000009 0 0"},
    {41, 0, nullptr, "Owner msg F000000A 0 0", ""},  // Cancel hides the owner (below)
    {42, 1, u"3", "Owner msg F000000B 3 0", ""},
    {43, 1, u"3", "Owner msg F000000C 3 0", ""},
    {44, 1, u"Wanted", "SetPrivateShopBuyMessage(\"Wanted\")", ""},
    {45, 0, nullptr, "Owner msg F000000D 0 0", ""},
    {46, 0, nullptr, "Owner msg F000000F 0 0", ""},
    {47, 1, nullptr, "", ""},
    {48, 0, nullptr, "RequestFromDialog48()", ""},
    {49, 0, nullptr, "RequestFromDialog49()", ""},
    {50, 1, nullptr, "", ""},
    {51, 0, nullptr, "RequestFromDialog51((1))", "RequestFromDialog51((0))"},
    {52, 0, nullptr, "RequestFromDialog52((\"Tamsin\", 1))", "RequestFromDialog52((\"Tamsin\", 0))"},
    {53, 0, nullptr, "RequestFromDialog53((\"Tamsin\", 1))", "RequestFromDialog53((\"Tamsin\", 0))"},
    {54, 1, u"4", "RequestGiveItemToPet((7, 4))", ""},
    {55, 1, u"4", "RequestGetItemFromPet((7, 4, 0))", ""},
    {56, 1, u"5", "RequestDropItem(Item{serverID=7 classID=0 count=5}, 40.000000, 50.000000, 60.000000)", ""},
    {57, 1, u"Brindle", "RequestChangePetName(\"Brindle\")", ""},
    {58, 0, nullptr, "RequestActionUse((20, 0, 0))", ""},
    {59, 0, nullptr, "RequestFromDialog59((1))", "RequestFromDialog59((0))"},
    {60, 0, nullptr, "Owner msg F0000010 0 0", ""},
    {61, 0, nullptr, "Owner msg F0000011 0 0", ""},
    {62, 0, nullptr, "RequestJoinCastleSiege((7, 1, 1))", ""},
    {63, 0, nullptr, "RequestJoinCastleSiege((7, 1, 0))", ""},
    {64, 0, nullptr, "RequestJoinCastleSiege((7, 0, 1))", ""},
    {65, 0, nullptr, "RequestJoinCastleSiege((7, 0, 0))", ""},
    {66, 0, nullptr, "RequestConfirmCastleSiegeWaitingList((7, 8, 1))", ""},
    {67, 0, nullptr, "RequestConfirmCastleSiegeWaitingList((7, 8, 0))", ""},
    {68, 0, nullptr, "Owner msg F0000003 0 0", ""},
    {69, 0, nullptr, "RequestUseItem((7, 0))", ""},
    {70, 0, nullptr, "SendConfirmDlg((7, 1, 9))", "SendConfirmDlg((7, 0, 9))"},
    {71, 0, nullptr, "Owner msg F0000003 0 0", ""},
    {72, 0, nullptr, "", ""},  // no selected target: only closes
    {73, 0, nullptr, "UploadClanCrest(0, null)", ""},
    {74, 0, nullptr, "RequestBuilderCommand((\"sendhome Tamsin\"))", ""},
    {75, 0, nullptr, "RequestBuilderCommand((\"recall Tamsin\"))", ""},
    {76, 0, nullptr, "RequestFromDialog76((\"Tamsin\"))", ""},
    {77, 0, nullptr, "RequestFromDialog77((\"Tamsin\"))", ""},
    {78, 0, nullptr, "RequestFromDialog78((\"Tamsin\"))", ""},
    {79, 0, nullptr, "RequestFromDialog79((\"Tamsin\"))", ""},
    {80, 0, nullptr, "exit", ""},
    {81, 0, nullptr, "RequestMultiSellChoose((7, 8, 0))", ""},
    {82, 0, nullptr, "RequestAnswerJoinMPCC((1, 7))", "RequestAnswerJoinMPCC((0, 7))"},
    {85, 0, nullptr, "UploadClanEmblem(0, null)", ""},
    {86, 0, nullptr, "Owner msg F000001C 0 0", ""},
    {87, 0, nullptr, "Owner msg F000001D 0 0", ""},
    {88, 1, u"unstuck", "SendTextCommand(\"unstuck\")", ""},
    {88, 0, nullptr, "SendTextCommand(\"\")", ""},
    {89, 0, nullptr, "RequestAnswerJoinPartyRoom((1))", "RequestAnswerJoinPartyRoom((0))"},
    {90, 0, nullptr, "RequestDropItem(Item{serverID=7 classID=0 count=12}, 1.000000, 2.000000, 3.000000)", ""},
    {91, 1, u"Tamsin", "RequestChangeName((7, \"Tamsin\", 8))", ""},
    {91, 0, nullptr, "", ""},
};

TEST_F(SystemDialogBoxTest, OkAndCancelOfEveryKindSendWhatTheKindAnswers) {
    // The engine's drop place differs from the record's location (1, 2, 3), which separates two
    // kinds: 4 drops at the record's place, 56 at this one, 40, 50, 60.
    World->Engine->ItemDropLocation[0] = 40;
    World->Engine->ItemDropLocation[1] = 50;
    World->Engine->ItemDropLocation[2] = 60;
    // Kind 27 hides the system menu window when the definitions have one; these have none.
    Log->ExpectLine(u"mismatched window name : SystemMenuWnd");
    // The rows run in order on one box and one owner. Cancel of kind 41 hides the owner halfway,
    // and the rows after it still expect their owner messages, so delivery doesn't depend on the
    // owner being visible.
    for (const KindCase& c : KindCases) {
        // An answer empties the box, so OK and Cancel each need an opening of their own.
        for (bool ok : {true, false}) {
            SCOPED_TRACE(std::to_string(c.Kind) + (ok ? " OK" : " Cancel") + (c.EditShown ? " edit" : ""));
            // Kinds 57, 88 and 91 open with the plain field, type 0; the others keep type 3, which
            // is the number field. Rows such as kind 11 still get their word back unchanged from
            // type 3.
            Open(c.Kind, c.EditShown, c.Typed, c.Kind == 57 || c.Kind == 91 || c.Kind == 88 ? 0 : 3);
            ASSERT_EQ(Box->GetKind(), c.Kind);
            ASSERT_TRUE(Box->IsShowWindow(0));
            Notify(ok ? KtGaraDialogBox::OKButtonID : KtGaraDialogBox::CancelButtonID, 0);
            EXPECT_EQ(Sent(), ok ? c.Ok : c.Cancel);
            // The answered dialog is emptied and hidden.
            EXPECT_EQ(Box->GetKind(), -1);
            // Holds for the rows that send nothing as well: OK on an empty amount closes the
            // dialog just as a valid answer does.
            EXPECT_FALSE(Box->IsShowWindow(0));
            EXPECT_EQ(Box->IsAnswering(), 0);
        }
    }
    // Cancel of kind 41 hides its owner.
    EXPECT_FALSE(Owner->IsShowWindow(0));
}

// OK on these kinds asks a second question instead of sending a request. The name travels along:
// "Corwen" typed in kind 23 becomes the reserved text of kind 78, and the table above shows that
// kind 78 puts its reserved text into its request.
TEST_F(SystemDialogBoxTest, FollowUpKindsOpenTheirNextDialogOwnedByTheFirst) {
    struct Case {
        INT Kind;
        const TCHAR* Typed;
        INT Next;
        const char* Message;
        INT EditShown;
        const char* Reserved;
    };
    // The expected texts are messages of the fixture: 208 for the picture file and 1251 to 1253
    // for the three names. Their $s1 is filled with nothing, which leaves the space before the
    // question mark, as in "Expel ?".
    const Case cases[] = {
        {16, nullptr, 17, "Name the picture file.", 1, ""},
        {83, nullptr, 84, "Name the picture file.", 1, ""},
        // The typed name is kept as the reserved text; the message has no parameters.
        {23, u"Corwen", 78, "Expel ?", 0, "Corwen"},
        {25, u"Corwen", 79, "Dismiss ?", 0, "Corwen"},
        {50, u"Corwen", 77, "Really, ?", 0, "Corwen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        Open(c.Kind, 1, c.Typed, 0);
        Notify(KtGaraDialogBox::OKButtonID, 0);
        EXPECT_EQ(Sent(), "");
        EXPECT_EQ(Box->GetKind(), c.Next);
        EXPECT_TRUE(Box->IsShowWindow(0));
        EXPECT_EQ(Box->GetMessage().ToUtf8(), c.Message);
        EXPECT_EQ(Box->IsEditShown(), c.EditShown);
        EXPECT_EQ(Box->GetReservedText().ToUtf8(), c.Reserved);
        // The next dialog belongs to the box itself and no longer to the window that Open named,
        // so its owner messages would go to the box.
        EXPECT_EQ(Box->GetOwner(), Box->GetHandle());
        // Closes the second dialog, so that the next case starts from an empty box.
        Notify(KtGaraDialogBox::CancelButtonID, 0);
    }
}

TEST_F(SystemDialogBoxTest, TheTypedAmountIsHeldToItsLimitAndNeverWrapped) {
    FGameDataBuilder(*GQxGameData).Item(57, u"Glimmerbit").Item(58, u"Cinder ore").Item(59, u"Pebble");
    // The consume type picks the limit: 3 allows two billion, 2 allows a million, and item 59
    // keeps the builder's value, which sets no limit. The items must have been added before this,
    // as the result of Find is used at once.
    GQxGameData->ItemRecords.Find(57)->ConsumeType = 3;
    GQxGameData->ItemRecords.Find(58)->ConsumeType = 2;
    struct Case {
        INT ItemClass;
        INT LargeLimit;
        const TCHAR* Typed;
        const char* Sent;        // the owner's answer, or nothing
        const char* Refusal;     // the notice that replaces the dialog, or ""
    };
    // The rows stand on both sides of each limit. For item 58, 1000000 passes and 1000001 is
    // refused, but with LargeLimit set 1000001 passes and the two billion limit takes over. Item
    // 59 has no limit of its own, so 2147483647 passes, while 3000000000 would wrap to -1294967296
    // in 32 bits and is refused. A negative amount is sent as 0.
    const Case cases[] = {
        {57, 0, u"2000000000", "Owner msg F0000003 2000000000 2", ""},
        {57, 0, u"2000000001", "", "Up to two billion."},
        {58, 0, u"1000000", "Owner msg F0000003 1000000 2", ""},
        {58, 0, u"1000001", "", "Up to a million."},
        {58, 1, u"1000001", "Owner msg F0000003 1000001 2", ""},   // the large limit applies instead
        {58, 1, u"2000000001", "", "Up to two billion."},
        {59, 0, u"-5", "Owner msg F0000003 0 2", ""},
        {59, 0, u"2147483647", "Owner msg F0000003 2147483647 2", ""},
        // No limit type: what does not fit in 32 bits is refused, not sent negative.
        {59, 0, u"3000000000", "", "Up to two billion."},
        {59, 0, u"99999999999999999999999", "", "Up to two billion."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Typed).ToUtf8());
        KtDialogBoxInfo info;
        info.Kind = 2;
        info.SetMessage(u"How many?");
        info.EditShown = 1;
        info.EditType = 0;  // the plain field keeps the sign the player typed
        info.ItemClassID = c.ItemClass;
        info.LargeLimit = c.LargeLimit;
        info.DefaultEditText = c.Typed;
        info.Owner = Owner->GetHandle();
        Console->ShowDialogBox(info);
        Clear();
        Notify(KtGaraDialogBox::OKButtonID, 0);
        EXPECT_EQ(Sent(), c.Sent);
        // A refusal doesn't leave the box empty: the kind 2 dialog is replaced, while it is being
        // answered, by a kind 31 notice in the same box. The notice needs an OK of its own, after
        // which the check that the box is hidden holds for both outcomes.
        if (*c.Refusal) {
            // The refusal stays open as a notice in the box.
            EXPECT_TRUE(Box->IsShowWindow(0));
            EXPECT_EQ(Box->GetKind(), 31);
            EXPECT_EQ(Box->GetMessage().ToUtf8(), c.Refusal);
            EXPECT_EQ(Box->IsAnswering(), 0);
            Notify(KtGaraDialogBox::OKButtonID, 0);
        }
        EXPECT_FALSE(Box->IsShowWindow(0));
    }
}

// Key presses arrive as notifications of one button id, with the key's index as the event.
TEST_F(SystemDialogBoxTest, TheKeypadTypesIntoTheAmountField) {
    struct Case {
        std::vector<INT> Keys;  // 0-8 digits 1-9, 9 "0", 10 back, 11 all, 12 clear
        const char* Text;
    };
    // Traced through the first row: key 0 gives "1", key 1 gives "12", back leaves "1", and key 9
    // adds a zero for "10". Clear leaves "0" and not an empty field. The all key replaces the
    // typed 3 with the record's whole amount, 12.
    const Case cases[] = {
        {{0, 1, 10, 9}, "10"},
        {{4, 4, 12}, "0"},
        {{2, 11}, "12"},
        {{8, 8, 8, 8}, "9,999"},  // the number field groups its digits; the answer reads 9999
    };
    for (const Case& c : cases) {
        // Opening again replaces the dialog of the previous row, so each row starts with a fresh
        // field.
        Open(3, 1, nullptr);
        for (INT key : c.Keys) Notify(KtGaraDialogBox::KeypadButtonID, key);
        // The edit box keeps its text in two parts, and they are joined here to get the whole of
        // it.
        EXPECT_EQ(FString(Box->GetEditBox()->GetForeString() + Box->GetEditBox()->GetBackString()).ToUtf8(), c.Text);
    }
    // Answers the dialog the last row left open, so the row that types 9999 has to stay last. The
    // grouped "9,999" must be read back as 9999.
    Notify(KtGaraDialogBox::OKButtonID, 0);
    EXPECT_EQ(Sent(), "Owner msg F0000003 9999 3");
    // The keypad shows with a number field only.
    Open(3, 1, nullptr);
    EXPECT_TRUE(Box->GetKeypadButton(0)->IsShowWindow(0));
    // The box grows by the keypad's 128 pixels beside its own 306, and must shrink back when the
    // next record has a plain field.
    EXPECT_EQ(Box->GetRect().width, 306.f + 128.f);
    Open(11, 1, nullptr, 0);
    EXPECT_FALSE(Box->GetKeypadButton(0)->IsShowWindow(0));
    EXPECT_EQ(Box->GetRect().width, 306.f);
}

// Enter has no fixed meaning; the outcome depends on whether there is an edit field, one button or
// a question. A question is answered with Cancel, so a stray Enter doesn't accept a party
// invitation.
TEST_F(SystemDialogBoxTest, EnterAnswersOkOrCancelByTheDialogsShape) {
    struct Case {
        INT Kind;
        INT EditShown;
        const TCHAR* Typed;
        INT Reserved1;
        const char* Sent;
    };
    const Case cases[] = {
        {31, 0, nullptr, 0, ""},                                   // one button: OK, closes
        {10, 0, nullptr, 0, "RequestAnswerJoinParty((0))"},        // a question: Cancel
        {11, 1, u"Ashgrove", 0, "RequestFromDialog11((\"Ashgrove\"))"},  // with an edit field: OK
        {70, 0, nullptr, 1510, ""},                                // the server's 1510 waits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        KtDialogBoxInfo info;
        info.Kind = c.Kind;
        info.SetMessage(u"Question?");
        info.EditShown = c.EditShown;
        info.EditType = 0;
        if (c.Typed) info.DefaultEditText = c.Typed;
        // The third value, 4, is there to be recognised again in the confirmation's answer after
        // the loop.
        info.SetReserved(c.Reserved1, 0, 4);
        Console->ShowDialogBox(info);
        Clear();
        // The key counts as handled in every row, even for the confirmation that ignores it and
        // stays open.
        EXPECT_EQ(Box->OnKeyDown(VK_RETURN, 0), 1);
        EXPECT_EQ(Sent(), c.Sent);
        // Kind 70 is the one that stays open. The step after the loop hides that very dialog, so
        // its row must remain the last.
        EXPECT_EQ(Box->IsShowWindow(0), c.Kind == 70);
    }
    // Hiding the waiting confirmation answers the server with Cancel.
    Box->HideWindow();
    EXPECT_EQ(Sent(), "SendConfirmDlg((1510, 0, 4))");
}

// The server waits for an answer to some questions, such as a party invitation. When a new record
// takes the box, the old dialog is therefore answered with Cancel instead of just disappearing.
TEST_F(SystemDialogBoxTest, ANewRecordCancelsTheDialogItReplaces) {
    Open(10, 0, nullptr);
    Open(31, 0, nullptr);  // Open clears what the first answer sent: look again
    KtDialogBoxInfo info;
    info.Kind = 10;
    info.SetMessage(u"Join?");
    Console->ShowDialogBox(info);
    // Removes what the opening sent, so the check below sees just the answer caused by the
    // replacement.
    Clear();
    info.Kind = 31;
    info.SetMessage(u"Notice.");
    Console->ShowDialogBox(info);
    EXPECT_EQ(Sent(), "RequestAnswerJoinParty((0))");
    EXPECT_EQ(Box->GetKind(), 31);
    // A record without text opens nothing and leaves the box as it is.
    Clear();
    // The record has a kind but no message. It must be turned away before the open dialog is
    // touched, otherwise the notice would be cancelled for a dialog that never shows.
    KtDialogBoxInfo empty;
    empty.Kind = 10;
    Console->ShowDialogBox(empty);
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(Box->GetKind(), 31);
    // The second box takes records whose first-box flag is 0.
    KtDialogBoxInfo second;
    second.Kind = 59;
    // The two boxes work independently: filling the second neither cancels nor replaces the dialog
    // in the first.
    second.FirstBox = 0;
    second.SetMessage(u"Again?");
    Console->ShowDialogBox(second);
    EXPECT_EQ(Console->GetSystemDialogBox(0)->GetKind(), 59);
    EXPECT_TRUE(Console->GetSystemDialogBox(0)->IsShowWindow(0));
    EXPECT_EQ(Box->GetKind(), 31);
}

TEST_F(SystemDialogBoxTest, AKind19BarRunsFifteenMinutesThenAnswersCancel) {
    KtDialogBoxInfo info;
    info.Kind = 19;
    info.SetMessage(u"War is declared on you. Accept?");
    info.SetReserved(u"Ashgrove");
    info.ProgressShown = 1;
    // The time in the record is overruled for this kind: the bar's total is 900000 milliseconds,
    // which is 15 minutes, and not 10000.
    info.ProgressTime = 10000;  // the record asks for ten seconds
    Console->ShowDialogBox(info);
    Clear();
    ASSERT_TRUE(Box->GetTimeBar()->IsShowWindow(0));
    EXPECT_EQ(Box->GetTimeBar()->GetTotal(), 900000u);
    // Runs 899 steps of one second, one short of the total, and nothing may have been sent by
    // then. The step after the loop is the 900th and brings the Cancel answer. Each step does both
    // a tick and a render, as a frame of the game would.
    for (INT second = 1; second < 900; ++second) {
        Console->Tick(1.0f);
        Console->ConsolePostRender(World->Canvas);
    }
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(Box->GetKind(), 19);
    Console->Tick(1.0f);
    Console->ConsolePostRender(World->Canvas);
    // The answer at timeout is the one the Cancel button gives: the reserved clan name with 0.
    EXPECT_EQ(Sent(), "RequestAnswerClanDeclareWar((\"Ashgrove\", 0))");
    EXPECT_FALSE(Box->IsShowWindow(0));
}

TEST_F(SystemDialogBoxTest, OwnerAnswersKeepTheDialogWhenTheOwnerRefuses) {
    struct Case {
        INT Kind;
        INT EditShown;
        const TCHAR* Typed;
        bool NoticeOnRefusal;
    };
    // The kinds react to a refusal in two ways. For 37, 40, 38 and 46 the two billion notice, kind
    // 31, takes the place of the dialog; 42 and 45 simply stay open under their own kind, so the
    // player can change the input or cancel.
    const Case cases[] = {
        {37, 1, u"3", true},    // answer A
        {40, 0, nullptr, true}, // answer A
        {38, 0, nullptr, true}, // answer B
        {46, 0, nullptr, true}, // answer B
        {42, 1, u"3", false},   // answer C
        {45, 0, nullptr, false},
    };
    // From here on the owner refuses whatever it is sent.
    Owner->WatchedAnswer = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        Open(c.Kind, c.EditShown, c.Typed);
        Notify(KtGaraDialogBox::OKButtonID, 0);
        EXPECT_TRUE(Box->IsShowWindow(0));
        EXPECT_EQ(Box->GetKind(), c.NoticeOnRefusal ? 31 : c.Kind);
        if (c.NoticeOnRefusal) {
            EXPECT_EQ(Box->GetMessage().ToUtf8(), "Up to two billion.");
        }
        // Closes whichever dialog is left, the notice or the original, before the next row opens.
        Notify(KtGaraDialogBox::CancelButtonID, 0);
    }
    // Without an owner the messages go nowhere and the dialog closes.
    KtDialogBoxInfo info;
    // The record names no owner, so there is nobody to refuse and the dialog closes, although the
    // probe window still answers 0.
    info.Kind = 40;
    info.SetMessage(u"Question?");
    Console->ShowDialogBox(info);
    Clear();
    Notify(KtGaraDialogBox::OKButtonID, 0);
    EXPECT_EQ(Sent(), "");
    EXPECT_FALSE(Box->IsShowWindow(0));
}

// A refused name keeps the dialog open and writes a line to the chat. What happens to the typed
// text depends on the reason: a name that is too long stays, so it can be shortened, while a
// forbidden one is wiped.
TEST_F(SystemDialogBoxTest, NameRulesKeepTheDialogOpenWithTheirMessage) {
    GQxGameData->BadWords.AddItem(u"grub");
    FGameDataBuilder(*GQxGameData).Npc(1000, u"Marrow Keeper");
    struct Case {
        const TCHAR* Typed;
        const char* Sent;
        const char* Line;      // the system line shown
        const char* Left;      // what the edit field keeps
    };
    // "Grubby" is refused because it contains the bad word "grub", whatever the case of its
    // letters. "marrow keeper" matches the name of NPC 1000 in the same way. The long name has 17
    // letters, and its length is what gets it refused.
    const Case cases[] = {
        {u"Brindle", "RequestChangePetName(\"Brindle\")", "", ""},
        {u"Bramblethornwicke", "", "The name is too long.", "Bramblethornwicke"},  // 17 bytes
        {u"Grubby", "", "That pet name is not allowed.", ""},
        {u"marrow keeper", "", "That pet name is not allowed.", ""},  // an NPC's name in any case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Typed).ToUtf8());
        Open(57, 1, c.Typed, 0);
        // The chat lines pile up over the rows, so the count is taken just before the answer and
        // must grow by exactly one.
        const INT linesBefore = (INT)ChatWindowLines().size();
        Notify(KtGaraDialogBox::OKButtonID, 0);
        EXPECT_EQ(Sent(), c.Sent);
        const bool refused = *c.Line != 0;
        EXPECT_EQ(Box->IsShowWindow(0), refused);
        if (refused) {
            ASSERT_EQ((INT)ChatWindowLines().size(), linesBefore + 1);
            // Compares the beginning alone, because a recorded line carries further fields after
            // its text, separated by bars.
            EXPECT_EQ(ChatWindowLines().back().substr(0, std::string(c.Line).size()), c.Line);
            EXPECT_EQ(EditText(), c.Left);
            EXPECT_EQ(Box->GetKind(), 57);
            // The refused dialog is still open here and is cancelled before the next row.
            Notify(KtGaraDialogBox::CancelButtonID, 0);
        }
    }
}

// The reserved name is appended to the text of a command, so "Tamsin" becomes "recall Tamsin". A
// space, a semicolon or a quote in the name would change how that text splits into arguments, and
// such names are refused as a whole instead of being cut or cleaned up. An empty name is refused
// as well.
TEST_F(SystemDialogBoxTest, BuilderCommandsTakeTheReservedNameAsOneArgumentOnly) {
    struct Case {
        const TCHAR* Name;
        const char* Sent;
    };
    const Case cases[] = {
        {u"Tamsin", "RequestBuilderCommand((\"recall Tamsin\"))"},
        {u"Tamsin kick all", ""},
        {u"Tamsin;shutdown", ""},
        {u"\"Tamsin\"", ""},
        {u"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FString(c.Name).ToUtf8());
        // Each refusal writes a line to the log, and it is announced here as expected.
        if (!*c.Sent) Log->ExpectLine(u"refused the recall command");
        KtDialogBoxInfo info;
        info.Kind = 75;
        info.SetMessage(u"Recall?");
        info.SetReserved(c.Name);
        Console->ShowDialogBox(info);
        Clear();
        Notify(KtGaraDialogBox::OKButtonID, 0);
        EXPECT_EQ(Sent(), c.Sent);
    }
}

TEST_F(SystemDialogBoxTest, PictureUploadsOpenOnlyFilesOfTheGameFolder) {
    FGameDataBuilder(*GQxGameData).SystemMsg(528, u"The file cannot be opened.");
    Log->ExpectLine(u"refused the file name");
    // The names leave the game folder in different ways: by parent steps at the start, from the
    // root, by a drive letter, and by steps hidden in the middle. The last one, crest\..\..\x.bmp,
    // enters a folder, comes back, and then climbs one level too far, so looking at the start of
    // the name isn't enough.
    for (const TCHAR* name : {u"..\\..\\etc\\passwd", u"/etc/passwd", u"C:\\crest.bmp", u"crest\\..\\..\\x.bmp"}) {
        // The three kinds that take a picture's file name have to apply the same rule.
        for (INT kind : {17, 47, 84}) {
            SCOPED_TRACE(FString(name).ToUtf8() + " " + std::to_string(kind));
            Open(kind, 1, name, 0);
            // Counted after the opening, so a line written while the dialog opens isn't taken for
            // the refusal.
            const INT linesBefore = (INT)ChatWindowLines().size();
            Notify(KtGaraDialogBox::OKButtonID, 0);
            EXPECT_EQ(Sent(), "");
            ASSERT_EQ((INT)ChatWindowLines().size(), linesBefore + 1);
            EXPECT_EQ(ChatWindowLines().back(), "The file cannot be opened.|FFFFFFFF|5|0");
        }
    }
}

// The question arrives in two steps. The parameters of the message come first and are kept by the
// console; ConfirmDlg then brings the message number and builds the text from them. In the other
// order $s1 would have nothing to be filled with.
TEST_F(SystemDialogBoxTest, TheServersConfirmationShowsWithItsTimeAndAnswers) {
    FGameDataBuilder(*GQxGameData).SystemMsg(1510, u"Teleport to $s1?");
    QxParamStack param(4);
    param.PushBack(0);
    param.PushBack(u"the harbour");
    Console->AddSystemMessageParam(param);
    QxParamStack end(4);
    // The three values are the message number, the time in milliseconds and a number to hand back.
    // The first and last return in the answer around the 1 of OK, and 30000 becomes the bar's
    // total.
    end.PushBack(1510);
    end.PushBack(30000);
    end.PushBack(66);
    Console->ConfirmDlg(end);
    EXPECT_EQ(Box->GetKind(), 70);
    EXPECT_EQ(Box->GetMessage().ToUtf8(), "Teleport to the harbour?");
    EXPECT_TRUE(Box->GetTimeBar()->IsShowWindow(0));
    EXPECT_EQ(Box->GetTimeBar()->GetTotal(), 30000u);
    Notify(KtGaraDialogBox::OKButtonID, 0);
    EXPECT_EQ(Sent(), "SendConfirmDlg((1510, 1, 66))");
}

// Calls the console's check directly, without a typed amount. It returns whether the amount is
// allowed and, when it isn't, also opens the notice in the first box.
TEST_F(SystemDialogBoxTest, CheckItemLimitRefusesAboveTheLimitOfTheItemsType) {
    FGameDataBuilder(*GQxGameData).Item(57, u"Glimmerbit").Item(58, u"Cinder ore").Item(60, u"Blade");
    GQxGameData->ItemRecords.Find(57)->ConsumeType = 3;
    GQxGameData->ItemRecords.Find(58)->ConsumeType = 2;
    GQxGameData->ItemRecords.Find(60)->ConsumeType = 3;
    // Item 60 has the same consume type as item 57, but being a weapon it falls under no limit.
    // That is why 2100000000 is allowed for it, while 57 is refused at 2000000001.
    GQxGameData->ItemRecords.Find(60)->Kind = GameDataItemRecord::KIND_Weapon;  // no limit type
    struct Case {
        INT ClassID, Amount;
        UBOOL Allowed;
        const char* Notice;
    };
    const Case cases[] = {
        {58, 1000000, 1, ""},        {58, 1000001, 0, "Up to a million."},
        {57, 2000000000, 1, ""},     {57, 2000000001, 0, "Up to two billion."},
        {57, -7, 1, ""},             {60, 2100000000, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Amount);
        // Takes away the notice of the previous row; otherwise an allowed amount would still find
        // the box showing.
        Box->HideWindow();
        EXPECT_EQ(Console->CheckItemLimit(c.ClassID, c.Amount), c.Allowed);
        EXPECT_EQ(Box->IsShowWindow(0), !c.Allowed);
        if (!c.Allowed) {
            EXPECT_EQ(Box->GetMessage().ToUtf8(), c.Notice);
        }
    }
    // The item table also tells magical armour: armour type 3.
    GQxGameData->ItemRecords.Find(60)->ArmorType = 3;
    GQxGameData->ItemRecords.Find(58)->ArmorType = 2;
    // Only armour type 3 counts, so item 58 with type 2 fails, and a class missing from the table
    // gives false.
    EXPECT_TRUE(KConsoleWnd::IsMagicalArmor(60));
    EXPECT_FALSE(KConsoleWnd::IsMagicalArmor(58));
    EXPECT_FALSE(KConsoleWnd::IsMagicalArmor(61));  // not in the table
}

}  // namespace

namespace {

// A question has OK at 76 and Cancel at 156; a dialog with a single button moves OK to 115 and
// hides Cancel. These offsets and the 306 by 128 size are part of the layout, so a change there
// shows up here.
TEST_F(SystemDialogBoxTest, ShownDialogsPlaceTheirButtonsByTheirShape) {
    struct Case {
        INT Kind;
        INT OkX;       // relative to the dialog
        bool Cancel;   // the Cancel button shows
    };
    const Case cases[] = {{10, 76, true}, {31, 115, false}, {16, 115, false}, {29, 115, false}, {80, 115, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        Open(c.Kind, 0, nullptr);
        // The positions are read in the same coordinates as the box's own, so the box's corner is
        // subtracted to get offsets that hold wherever the box stands.
        const KtRect box = Box->GetRect(), ok = Box->GetOKButton()->GetRect(),
                     cancel = Box->GetCancelButton()->GetRect();
        EXPECT_EQ(ok.position.x - box.position.x, c.OkX);
        EXPECT_EQ(ok.position.y - box.position.y, 99);
        EXPECT_EQ(Box->GetCancelButton()->IsShowWindow(0), c.Cancel);
        if (c.Cancel) {
            EXPECT_EQ(cancel.position.x - box.position.x, 156);
            EXPECT_EQ(cancel.position.y - box.position.y, 99);
        }
        EXPECT_EQ(box.width, 306.f);
        EXPECT_EQ(box.height, 128.f);
    }
}

}  // namespace

namespace {

TEST_F(SystemDialogBoxTest, TheConsolesOpenersFillTheirRecords) {
    FGameDataBuilder(*GQxGameData).SystemMsg(1337, u"Log out now?").SystemMsg(125, u"Leave the game?");
    struct Case {
        const char* Opener;
        INT Kind;
        const char* Message;
    };
    // Log-out and exit share kind 28, and so the same request on OK; they differ in the message
    // alone, 1337 against 125.
    const Case cases[] = {{"log-out", 28, "Log out now?"},
                          {"exit", 28, "Leave the game?"},
                          {"exit message", 80, "The server has closed."},
                          {"script", 31, "Welcome back."},
                          {"notice", 31, "Up to a million."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Opener);
        // Hides the previous row's dialog, so the visible box below must come from this row's
        // opener. A row whose name matches none of the calls leaves the box hidden and fails.
        Box->HideWindow();
        const std::string opener = c.Opener;
        if (opener == "log-out") Console->ShowLogOutDialog();
        if (opener == "exit") Console->ShowExitDialog();
        if (opener == "exit message") Console->ShowExitMessageDialog(u"The server has closed.");
        if (opener == "script") Console->ShowScriptMessageBox(u"Welcome back.");
        if (opener == "notice") Console->ShowSystemMsgDialog(1338);
        EXPECT_TRUE(Box->IsShowWindow(0));
        EXPECT_EQ(Box->GetKind(), c.Kind);
        EXPECT_EQ(Box->GetMessage().ToUtf8(), c.Message);
        EXPECT_EQ(Box->IsEditShown(), 0);
    }
}

TEST_F(SystemDialogBoxTest, ARefusedRenameAsksAgainWithTheReason) {
    FGameDataBuilder(*GQxGameData).SystemMsg(2124, u"Choose a new name for $s1.").SystemMsg(2125, u"That name is taken.");
    // The server asks in the game (flag 1) with reason 0 and the old name.
    QxParamStack ask(4);
    // Pushed in the order flag, reason, old name. The flag ends up in reserved value 0, the reason
    // in reserved value 2, and the name in both the reserved text and the message.
    ask.PushBack(1);
    ask.PushBack(0);
    ask.PushBack(u"Tamsin");
    Console->OnExNeedToChangeName(ask);
    EXPECT_EQ(Box->GetKind(), 91);
    EXPECT_EQ(Box->GetMessage().ToUtf8(), "Choose a new name for Tamsin.");
    EXPECT_EQ(Box->IsEditShown(), 1);
    EXPECT_EQ(Box->GetEditBox()->GetEditType(), 0);
    EXPECT_EQ(Box->GetReserved(0), 1);
    EXPECT_EQ(Box->GetReserved(2), 0);
    EXPECT_EQ(Box->GetReservedText().ToUtf8(), "Tamsin");
    // A name of 17 characters fails the character-name rule: nothing is sent, the box asks again.
    Clear();
    // The text is replaced in the open dialog, which is answered a second time further down. The
    // failed name changes the reason from 0 to 1, and with it the message from 2124 to 2125.
    Box->SetEditText(u"Bramblethornwicke");
    Notify(KtGaraDialogBox::OKButtonID, 0);
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(Box->GetKind(), 91);
    EXPECT_TRUE(Box->IsShowWindow(0));
    EXPECT_EQ(Box->GetMessage().ToUtf8(), "That name is taken.");  // reason 1 now
    EXPECT_EQ(Box->GetReserved(2), 1);
    // A name that passes goes out with the dialog's values.
    Clear();
    Box->SetEditText(u"Tamsyn");
    Notify(KtGaraDialogBox::OKButtonID, 0);
    // The last 0 is reserved value 1, not the reason, which has become 1 by now. Kind 91 in the
    // table shows the same order: (7, "Tamsin", 8) holds the reserved values 0 and 1.
    EXPECT_EQ(Sent(), "RequestChangeName((1, \"Tamsyn\", 0))");
    // The lobby's form (flag 0) shows nothing here.
    Box->HideWindow();
    QxParamStack lobby(4);
    lobby.PushBack(0);
    lobby.PushBack(2);
    lobby.PushBack(u"Tamsin");
    Console->OnExNeedToChangeName(lobby);
    EXPECT_FALSE(Box->IsShowWindow(0));
}

// Checks the drawing through the calls the canvas records, without looking at pixels.
TEST_F(SystemDialogBoxTest, PaintsTheMessageTheIconAndTheAmountInWords) {
    Open(3, 1, u"1500");
    KtGDevice* device = Console->GetWndMain()->GetGDevice();
    // The device draws on whatever canvas it was given, so this must come before OnPaint, and the
    // canvas is released afterwards. Clearing the recorded calls in between keeps earlier drawing
    // out of the result.
    device->SetCanvas(World->Canvas);
    World->Canvas->ClearCalls();
    Box->OnPaint(device);
    device->ReleaseCanvas();
    const KtRect r = Box->GetRect();
    std::string texts, tiles;
    for (const FCanvasCall& call : World->Canvas->Calls) {
        if (call.Op == CANVAS_Text) texts += call.Describe().ToUtf8() + "\n";
        if (call.Op == CANVAS_Tile || call.Op == CANVAS_TileUV) tiles += call.Describe().ToUtf8() + "\n";
    }
    // Expected places are worked out from the box's position, with the message 41 to the right and
    // 9 down.
    const std::string at = std::to_string(r.position.x + 41) + "," + std::to_string(r.position.y + 9);
    EXPECT_NE(texts.find("Text " + at + " color=FFDCDCDC \"Question?\""), std::string::npos) << texts;
    // Found by its colour alone; the wording of the amount isn't checked.
    EXPECT_NE(texts.find("color=FFE4CA7F"), std::string::npos) << texts;  // the amount in words
    EXPECT_NE(tiles.find(std::to_string(r.position.x + 11) + "," + std::to_string(r.position.y + 8) + " 24x24"),
              std::string::npos)
        << tiles;
    // The keypad's 128 by 128 background begins at 306, right where the box's normal width ends.
    // It is drawn because kind 3 was opened with the number field.
    EXPECT_NE(tiles.find(std::to_string(r.position.x + 306) + "," + std::to_string(r.position.y) + " 128x128"),
              std::string::npos)
        << tiles;
}

}  // namespace

namespace {

TEST_F(SystemDialogBoxTest, KindsOfThePlayerAndTheSelectedTarget) {
    FGameDataBuilder(*GQxGameData).SystemMsg(179, u"You cannot drop that now.");
    // Creates a pawn and a user under the same id and makes them known to the network, so that a
    // target pawn can be traced to its user. The user is passed by reference and its address
    // handed on, so it must outlive its use by the network.
    auto spawn = [&](INT id, User& user, INT isNpc) {
        APawn* pawn = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
        pawn->ObjectId = id;
        user.ObjectId = id;
        user.IsNpc = isNpc;
        user.Name = FString::Printf(u"Char%d", id);
        user.Pawn = pawn;
        Network->Net.AddUser(id, *user.Name, &user);
        return pawn;
    };
    User player, member, guard;
    APawn* pawn = spawn(1, player, 0);
    // Pawn and controller are linked in both directions, which makes user 1 the player whose state
    // is looked up.
    pawn->Controller = World->Controller;
    World->Controller->Pawn = pawn;
    APawn* memberPawn = spawn(2, member, 0);
    APawn* guardPawn = spawn(3, guard, 1);

    // A target that is a player: the nickname goes out with the target's name.
    World->Controller->Target = memberPawn;
    Open(15, 1, u"Quill", 0);
    Notify(KtGaraDialogBox::OKButtonID, 0);
    EXPECT_EQ(Sent(), "RequestClanChangeNickName((\"Char2\", \"Quill\"))");
    // Kind 72 takes no text and sends an empty nickname for the same target, which removes the
    // name.
    Open(72, 0, nullptr);
    Notify(KtGaraDialogBox::OKButtonID, 0);
    EXPECT_EQ(Sent(), "RequestClanChangeNickName((\"Char2\", \"\"))");
    // An NPC target: nothing is sent.
    World->Controller->Target = guardPawn;
    Open(15, 1, u"Quill", 0);
    Notify(KtGaraDialogBox::OKButtonID, 0);
    Open(72, 0, nullptr);
    Notify(KtGaraDialogBox::OKButtonID, 0);
    EXPECT_EQ(Sent(), "");

    // The player's state forbids the drop: message 179 in the chat, nothing sent.
    player.StateFlags = 1;
    Open(4, 1, u"5");
    Notify(KtGaraDialogBox::OKButtonID, 0);
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(ChatWindowLines().back(), "You cannot drop that now.|FFDCDCDC|5|0");
    // The same drop goes through once the flag is cleared, which shows that the state alone had
    // stopped it.
    player.StateFlags = 0;
    Open(4, 1, u"5");
    Notify(KtGaraDialogBox::OKButtonID, 0);
    EXPECT_EQ(Sent(), "RequestDropItem(Item{serverID=7 classID=0 count=5}, 1.000000, 2.000000, 3.000000)");
    World->Controller->Target = nullptr;
    World->Controller->Pawn = nullptr;
    // The users are local variables whose addresses the network was given, so it has to forget
    // them before the test returns. The controller's pointers are reset for the same reason.
    Network->Net.ClearKnownObjects();
}

}  // namespace

namespace {

// Action 57 and the quick slot's items that ask first: each opens its dialog with its message, its
// edit field and the reserved server id, and OK sends the use of that item.
TEST_F(SystemDialogBoxTest, ActionsAndQuickSlotItemsAskTheirQuestionFirst) {
    FGameDataBuilder(*GQxGameData)
        .SystemMsg(1722, u"Which command?")
        .SystemMsg(798, u"Make $s1?")
        .SystemMsg(900, u"Really break the seal?");
    MakePlayer().ClassId = 56;  // an item creator
    KtShortCutItem* item = ConstructObject<KtShortCutItem>();
    item->ItemSubType = KtShortCutItem::TYPE_Item;
    item->ServerID = 501;
    // Copies at most the size of the name field; the name then appears in the "Make $s1?"
    // question.
    appStrncpy(item->Name, u"Hammer", KtItem::NameSize);
    struct Case {
        const char* Step;
        INT Recipe, ConfirmMsg, ClassID;
        INT Kind;
        const char* Message;
        INT EditShown, EditType;
        const char* Ok;
    };
    // Which question is asked depends on recipe, message number and class together. A recipe item
    // used by class 56 gives kind 33 with the item's name, even though it has message 900 too.
    // With class 10 the same item falls back to kind 69 and message 900, as does an item that is
    // no recipe. All the item rows end in the same request.
    const Case cases[] = {
        {"action 57", 0, 0, 0, 88, "Which command?", 1, 0, "SendTextCommand(\"\")"},
        {"recipe item of a creator", 1, 900, 56, 33, "Make Hammer?", 0, 3, "RequestUseItem((501, 0))"},
        {"confirmation message", 0, 900, 56, 69, "Really break the seal?", 0, 3, "RequestUseItem((501, 0))"},
        // Not an item creator: the recipe item asks with its confirmation message.
        {"recipe item of another class", 1, 900, 10, 69, "Really break the seal?", 0, 3, "RequestUseItem((501, 0))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Step);
        Box->HideWindow();
        Clear();
        Player.ClassId = c.ClassID;
        item->Recipe = c.Recipe;
        item->PopMsgNum = c.ConfirmMsg;
        // The step's name picks the way in: action 57 goes through DoAction, the other rows
        // through the quick slot.
        if (std::string(c.Step) == "action 57")
            Console->DoAction(57, 0, 0);
        else
            Console->UseShortcut(item, 0, 0);
        EXPECT_EQ(Sent(), "");  // nothing before the answer
        ASSERT_TRUE(Box->IsShowWindow(0));
        EXPECT_EQ(Box->GetKind(), c.Kind);
        EXPECT_EQ(Box->GetMessage().ToUtf8(), c.Message);
        EXPECT_EQ(Box->IsEditShown(), c.EditShown);
        EXPECT_EQ(Box->GetEditBox()->GetEditType(), c.EditType);
        // The command dialog concerns no item and has nothing to check here. For the others the
        // server id sits in the first reserved value, and -1 marks the two unused ones.
        if (c.Kind != 88) {
            EXPECT_EQ(Box->GetReserved(0), 501);
            EXPECT_EQ(Box->GetReserved(1), -1);
            EXPECT_EQ(Box->GetReserved(2), -1);
        }
        Notify(KtGaraDialogBox::OKButtonID, 0);
        EXPECT_EQ(Sent(), c.Ok);
    }
    // An item that asks nothing is used at once.
    Box->HideWindow();
    Clear();
    item->Recipe = 0;
    item->PopMsgNum = 0;
    // Init receives a blank item info, so the sub-type and server id are set again after it. With
    // neither a recipe nor a message number, the use is sent without a dialog.
    item->Init(KtItemInfo(), KtShortCutItem::OWNER_Player);
    item->ItemSubType = KtShortCutItem::TYPE_Item;
    item->ServerID = 501;
    Console->UseShortcut(item, 0, 0);
    EXPECT_FALSE(Box->IsShowWindow(0));
    EXPECT_EQ(Sent(), "RequestUseItem((501, 0))");
}

}  // namespace
