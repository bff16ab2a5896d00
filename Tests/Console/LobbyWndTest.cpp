// The lobby: its panels and buttons in their places, the selection rules of the character
// records, the status panel's texts and bars, the names and deletion countdowns over the pawns,
// the buttons' rules by character count, the requests of start, delete and restore, the rename
// question, and the flow from the character list to the game.
#include "LobbyFixture.h"

#include "KtButton.h"
#include "KtComboBox.h"
#include "KtGaraDialogBox.h"
#include "KtLobbyFunctionWnd.h"
#include "KtLobbyStartWnd.h"
#include "KWndUtil.h"
#include "AActor.h"
#include "UAudioSubsystem.h"

#include <cstdio>

namespace {

using Strings = std::vector<std::string>;

// Places are compared as text of the form "x,y WxH", relative to the window given first. The
// root's own lobby is checked once; after that the Lobby member points at a window built to a
// known size, and the remaining checks run on that one.
TEST_F(LobbyTest, ThePanelsAndButtonsStandInTheirPlaces) {
    // The root window's lobby covers it but for the bottom 52 pixels.
    const KtRect& root = Console->GetConsoleWnd()->GetRect();
    EXPECT_EQ(PlaceIn(Console->GetConsoleWnd(), Lobby), "0,0 " + std::to_string(appTrunc(root.width)) + "x" +
                                                            std::to_string(appTrunc(root.height) - 52));
    // A lobby made once the captions' texts exist.
    FGameDataBuilder(*GQxGameData).SystemString(158, u"New").SystemString(159, u"Delete").SystemString(160, u"Start").SystemString(884, u"Back");
    Lobby = KtProbeWnd::PlaceTestWnd(ConstructObject<KtLobbyWnd>(), "TestLobby", 0, 0, 1000.f, 700.f, KWS_VISIBLE,
                                     Console->GetRootWnd());
    // The expected places are worked out from the lobby's real size, which shows how the panels
    // are anchored: the dialog box in the centre, the start panel centred 10 pixels above the
    // bottom edge, the menu 34 pixels from the right edge and 10 from the bottom. At 1000x700 that
    // gives 347,286 for the box, 430,641 for start and 846,552 for the menu.
    const INT w = appTrunc(Lobby->GetRect().width), h = appTrunc(Lobby->GetRect().height);
    char centre[64], start[64], menu[64];
    snprintf(centre, sizeof centre, "%d,%d 306x128", (w - 306) / 2, (h - 128) / 2);
    snprintf(start, sizeof start, "%d,%d 140x49", w / 2 - 70, h - 10 - 49);
    snprintf(menu, sizeof menu, "%d,%d 120x138", w - 34 - 120, h - 10 - 138);
    EXPECT_EQ(PlaceIn(Lobby, Lobby->GetSelectWnd()), "24,27 256x108");
    EXPECT_EQ(PlaceIn(Lobby, Lobby->GetDialogBox()), centre);
    EXPECT_EQ(PlaceIn(Lobby, Lobby->GetStartWnd()), start);
    EXPECT_EQ(PlaceIn(Lobby, Lobby->GetFunctionWnd()), menu);
    EXPECT_FALSE(Lobby->GetDialogBox()->IsShowWindow(0));

    KtComboBox* names = Lobby->GetSelectWnd()->GetNameBox();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(PlaceIn(Lobby->GetSelectWnd(), names), "46,13 138x17");
    EXPECT_EQ(names->GetControlID(), 0x1F04);

    // Buttons: place, id, caption and the enabled state they are created with.
    KtLobbyFunctionWnd* menuPanel = Lobby->GetFunctionWnd();
    // Caption is the system string number, one of the four set before this lobby was made. Enabled
    // is the state before the first ShowWindow: start and delete begin at 0, and showing the lobby
    // is what turns them on.
    struct Case {
        const KtWnd* Panel;
        KtButton* Button;
        const char* Place;
        INT Id, Caption, Enabled;
    } cases[] = {
        {Lobby->GetStartWnd(), Lobby->GetStartWnd()->GetStartButton(), "13,10 116x31", 4105, 160, 0},
        {menuPanel, menuPanel->GetNewCharacterButton(), "13,20 96x23", 4107, 158, 1},
        {menuPanel, menuPanel->GetDeleteButton(), "13,45 96x23", 4108, 159, 0},
        {menuPanel, menuPanel->GetBackButton(), "13,95 96x23", 4106, 884, 1},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.Button, nullptr) << c.Id;
        EXPECT_EQ(PlaceIn(c.Panel, c.Button), c.Place) << c.Id;
        EXPECT_EQ(c.Button->GetControlID(), c.Id);
        EXPECT_EQ(c.Button->GetButtonNameID(), c.Caption) << c.Id;
        EXPECT_EQ(c.Button->IsEnable(), c.Enabled) << c.Id;
    }
    // Showing the lobby enables all three and clears the selection.
    Lobby->ShowWindow();
    EXPECT_EQ(menuPanel->GetDeleteButton()->IsEnable(), 1);
    EXPECT_EQ(Lobby->GetStartWnd()->GetStartButton()->IsEnable(), 1);
    EXPECT_EQ(TakeBaseCalls(), Strings{"SelectedCharacterNum(-1)"});
}

// Each row runs on the same lobby, which is shown again first so that the selection is cleared and
// the buttons are enabled. The notification then decides the stored index, what the scene is told,
// the two buttons and the restore question.
TEST_F(LobbyTest, SelectingFollowsTheDeletionCountdownAndTheBlockedFlag) {
    User pending = Character(u"Brenna"), blocked = Character(u"Corvin"), gone = Character(u"Dagny");
    pending.DeleteSeconds = 3600;
    blocked.Blocked = 1;
    // This record has both the blocked flag and a running countdown, so its row also settles which
    // one wins: the blocked flag, because no restore question appears and no index is kept.
    blocked.DeleteSeconds = 3600;
    gone.DeleteSeconds = -1;
    ReceiveList({Character(u"Aldra"), pending, blocked, gone});
    KtPawnSelectWnd* select = Lobby->GetSelectWnd();
    KtButton* del = Lobby->GetFunctionWnd()->GetDeleteButton();
    KtButton* start = Lobby->GetStartWnd()->GetStartButton();
    // Selected and Base can differ on purpose. For the pending character the panel keeps index 1,
    // which the restore answer needs later, while the scene is told -1. Repeating slot 0 after
    // that row checks that neither the question nor the disabled buttons carry over.
    struct Case {
        INT Index;
        INT Selected;
        Strings Base;
        INT Enabled;  // delete and start
        INT RestoreAsked;
    } cases[] = {
        {0, 0, {"SelectedCharacterNum(0)"}, 1, 0},
        {1, 1, {"SelectedCharacterNum(-1)"}, 0, 1},  // deletion pending: the restore question
        {0, 0, {"SelectedCharacterNum(0)"}, 1, 0},
        {2, -1, {}, 0, 0},                           // blocked: nothing stays selected
        {3, 3, {}, 1, 0},                            // a negative countdown changes nothing
        {9, -1, {}, 1, 0},                           // no such slot
    };
    for (const Case& c : cases) {
        Lobby->ShowWindow();
        // Showing the lobby reports SelectedCharacterNum(-1) itself. Taking the record here drops
        // that call, so Base holds just what the notification causes.
        TakeBaseCalls();
        // The index arrives the way the name box reports a choice, as a notification with the
        // box's ID, so the panel's message handling is covered as well as the selection rule.
        select->DispatchWndMsg(KWM_NOTIFY, KtPawnSelectWnd::NameBoxID, c.Index);
        EXPECT_EQ(select->GetSelectedIndex(), c.Selected) << c.Index;
        EXPECT_EQ(TakeBaseCalls(), c.Base) << c.Index;
        EXPECT_EQ(del->IsEnable(), c.Enabled) << c.Index;
        EXPECT_EQ(start->IsEnable(), c.Enabled) << c.Index;
        KtGaraDialogBox* box = Lobby->GetDialogBox();
        EXPECT_EQ(box->IsShowWindow(0) != 0, c.RestoreAsked != 0) << c.Index;
        if (c.RestoreAsked) {
            EXPECT_EQ(box->GetKind(), 1);
            EXPECT_EQ(box->GetMessage(), FString(u"Restore the character?"));
            // The owner decides which window gets the answer. The restore question belongs to the
            // selection panel, whereas the delete question belongs to the lobby.
            EXPECT_EQ(box->GetOwner(), select->GetHandle());
        }
    }
}

TEST_F(LobbyTest, TheRestoreAnswerSendsOnOkAndLeavesNothingSelectedEitherWay) {
    User pending = Character(u"Brenna");
    pending.DeleteSeconds = 3600;
    ReceiveList({Character(u"Aldra"), pending});
    KtPawnSelectWnd* select = Lobby->GetSelectWnd();
    // The recorder now answers 1 to this request, meaning that the network took it. SetState(1)
    // depends on that answer, as the delete test shows with a request that is not taken.
    Network->Net.Recorder.SetAnswer(u"RequestCharacterRestore", 1);
    for (INT answer : {0, 1}) {
        // Each round has to select again, because the answer of the round before left nothing
        // selected. Selecting the pending character is also what opens the question, and the two
        // takes below drop whatever that selection recorded.
        select->SelectCharacter(1);
        TakeSent();
        TakeBaseCalls();
        // The question box answers its owner with OK (1) or Cancel (0).
        KtGaraDialogBox* box = Lobby->GetDialogBox();
        if (answer) box->OnOKBtnClick();
        else box->OnCancelBtnClick();
        EXPECT_EQ(TakeSent(), answer ? Strings{"RequestCharacterRestore(1)"} : Strings{}) << answer;
        const Strings base = answer ? Strings{"SetState(1)", "SelectedCharacterNum(-1)"} : Strings{"SelectedCharacterNum(-1)"};
        EXPECT_EQ(TakeBaseCalls(), base);
        EXPECT_EQ(select->GetSelectedIndex(), -1);
        EXPECT_EQ(select->GetNameBox()->GetSelectedNum(), -1);
        // Selecting a pending character had disabled delete and start, so finding them enabled
        // here means the answer itself restored them, for Cancel as well as for OK.
        EXPECT_EQ(Lobby->GetFunctionWnd()->GetDeleteButton()->IsEnable(), 1);
        EXPECT_EQ(Lobby->GetStartWnd()->GetStartButton()->IsEnable(), 1);
        EXPECT_EQ(Lobby->GetFunctionWnd()->GetNewCharacterButton()->IsEnable(), 1);
    }
}

TEST_F(LobbyTest, AddedCharactersGoToTheSlotsTheSceneAndThePawns) {
    User last = Character(u"Brenna");
    last.LastUsed = 1;
    last.CriminalRate = 12;
    ReceiveList({Character(u"Aldra"), last});
    KtPawnSelectWnd* select = Lobby->GetSelectWnd();
    ASSERT_EQ(select->GetCount(), 2);
    EXPECT_EQ(select->GetNameBox()->GetNumOfItems(), 2);
    EXPECT_EQ(FString(select->GetNameBox()->GetString(1)), FString(u"Brenna"));
    // The last-used character is selected at once, in the name box too.
    EXPECT_EQ(select->GetSelectedIndex(), 1);
    EXPECT_EQ(select->GetNameBox()->GetSelectedNum(), 1);
    EXPECT_EQ(BaseCallsOf("InsertSelectCharacterInfo"),
              (Strings{"InsertSelectCharacterInfo(0, User{id=0 name=\"Aldra\"})", "InsertSelectCharacterInfo(1, User{id=0 name=\"Brenna\"})"}));
    // Just the last report is compared, since filling the list may tell the scene of other
    // selections before the last-used character is reached.
    EXPECT_EQ(BaseCallsOf("SelectedCharacterNum").back(), "SelectedCharacterNum(1)");
    // Each slot has its pawn, marked and dressed; the scene keeps the slot's copy.
    const User* slot = select->GetSlot(1);
    ASSERT_NE(slot->Pawn, nullptr);
    EXPECT_EQ(slot->Pawn->LobbyValue, 0x7FFF);
    EXPECT_EQ(slot->PawnResourceApplied, 1);
    // The scene holds its own record, yet it must point at the same pawn as the slot. A copy taken
    // before the pawn was set on the slot, and not updated afterwards, would fail here.
    EXPECT_EQ(Console->LobbyCharacters[1].Pawn, slot->Pawn);
    EXPECT_EQ(Console->LobbyCharacters[1].CriminalRate, 12);

    // A last-used character whose deletion is pending is not selected.
    User pending = Character(u"Corvin");
    pending.LastUsed = 1;
    pending.DeleteSeconds = 60;
    ReceiveList({Character(u"Aldra"), pending});
    EXPECT_EQ(select->GetSelectedIndex(), -1);
    // The list of a new server replaces the old: pawns destroyed, scene reset.
    APawn* old = select->GetSlot(0)->Pawn;
    EXPECT_TRUE(World->Level->Actors.FindItemIndex(old) != INDEX_NONE);
    ReceiveList({});
    EXPECT_EQ(select->GetCount(), 0);
    EXPECT_EQ(select->GetNameBox()->GetNumOfItems(), 0);
    EXPECT_EQ(World->Level->Actors.FindItemIndex(old), INDEX_NONE);
    EXPECT_EQ(Console->LobbyCharacters[0].Pawn, nullptr);
}

// Seven is the limit. With six characters the new-character request still goes out; the seventh is
// accepted and fills the lobby; the eighth is refused, with 0 as the lobby's return value.
TEST_F(LobbyTest, AnEighthCharacterIsDroppedAndTheNewCharacterButtonFollowsTheCount) {
    std::vector<User> six;
    for (const TCHAR* name : {u"Aldra", u"Brenna", u"Corvin", u"Dagny", u"Eskel", u"Fiora"}) six.push_back(Character(name));
    ReceiveList(six);
    TakeSent();
    Lobby->NewCharacter();
    EXPECT_EQ(TakeSent(), Strings{"RequestNewCharacter()"});
    EXPECT_EQ(TakeMessages(), Strings{});

    Console->AddCharacterInfo(Character(u"Galen"));
    Console->AddCharacterInfo(Character(u"Hedda"));  // the eighth
    EXPECT_EQ(Lobby->GetCharacterCount(), 7);
    EXPECT_EQ(Lobby->GetSelectWnd()->GetNameBox()->GetNumOfItems(), 7);
    EXPECT_EQ(Lobby->AddCharacterInfo(Character(u"Hedda")), 0);
    // Requests and messages were last emptied while there were six characters. The single message
    // expected below therefore comes from this button press, and dropping the eighth character,
    // through the console or the lobby, wrote nothing.
    Lobby->GetFunctionWnd()->DispatchWndMsg(KWM_NOTIFY, KtLobbyFunctionWnd::NewCharacterButtonID, 0);
    EXPECT_EQ(TakeSent(), Strings{});
    EXPECT_EQ(TakeMessages(), Strings{"No room for another character."});
}

TEST_F(LobbyTest, StartSendsTheSelectedSlotUnlessItIsBlockedPendingOrUnshowable) {
    // The hex escape ends at the "g", which is not a hex digit, so the name holds the control
    // character 1 between "Da" and "gny". A following letter from a to f would be swallowed by the
    // escape and change the name.
    User pending = Character(u"Brenna"), blocked = Character(u"Corvin"), unshown = Character(u"Da\x01gny");
    pending.DeleteSeconds = 10;
    blocked.Blocked = 1;
    User chosen = Character(u"Aldra", 42);
    chosen.Exp = 123456789012LL;
    chosen.MaxHP = 300;
    chosen.HP = 250;
    chosen.MaxMP = 120;
    chosen.MP = 90;
    chosen.ClassStep = 18;
    chosen.Value050 = 5;
    chosen.Value054 = 6;
    chosen.CarryWeight = 77;  // not kept
    ReceiveList({chosen, pending, blocked, unshown});
    KtPawnSelectWnd* select = Lobby->GetSelectWnd();
    TakeSent();
    // The request carries the slot first, then a flag for the server change and three coordinates,
    // which stay 0 in an ordinary start. A blocked or pending character and an empty selection
    // stop the start without a word; a name with a control character gives a message.
    struct Case {
        INT Slot;
        Strings Sent;
        Strings Messages;
    } cases[] = {
        {0, {"RequestGameStart(0, 0, 0, 0, 0)"}, {}},
        {1, {}, {}},
        {2, {}, {}},
        {3, {}, {"That name cannot be shown."}},
        {-1, {}, {}},
    };
    for (const Case& c : cases) {
        select->SelectCharacter(c.Slot);
        TakeMessages();
        Lobby->GetStartWnd()->DispatchWndMsg(KWM_NOTIFY, KtLobbyStartWnd::StartButtonID, 0);
        EXPECT_EQ(TakeSent(), c.Sent) << c.Slot;
        EXPECT_EQ(TakeMessages(), c.Messages) << c.Slot;
    }
    // The chosen character is kept for the scripts until the world knows the player.
    const User* kept = Console->GetLobbySelectedCharacterInfo();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Name, FString(u"Aldra"));
    EXPECT_EQ(kept->Level, 42);
    EXPECT_EQ(kept->Exp, 123456789012LL);
    EXPECT_EQ(kept->MaxHP, 300);
    EXPECT_EQ(kept->HP, 250);
    EXPECT_EQ(kept->MaxMP, 120);
    EXPECT_EQ(kept->MP, 90);
    EXPECT_EQ(kept->ClassStep, 18);
    EXPECT_EQ(kept->Value050, 5);
    EXPECT_EQ(kept->Value054, 6);
    // The source record had 77 here, so the kept one is filled from chosen fields and is not a
    // full copy. A field that scripts need before the world knows the player has to be carried
    // over explicitly.
    EXPECT_EQ(kept->CarryWeight, 0);

    // Enter starts the same way; during a game master's server change the change's place goes.
    select->SelectCharacter(0);
    EXPECT_EQ(Lobby->OnKeyDown(13, 0), 1);
    EXPECT_EQ(TakeSent(), Strings{"RequestGameStart(0, 0, 0, 0, 0)"});
    // The coordinates go into the request as whole numbers cut toward zero: 10.7 becomes 10, 20.2
    // becomes 20 and -30.9 becomes -30, not -31. The second value turns to 1 to mark that a place
    // is given.
    Console->BeginGMChangeServer(3, 10.7f, 20.2f, -30.9f);
    Lobby->GameStart();
    EXPECT_EQ(TakeSent(), Strings{"RequestGameStart(0, 1, 10, 20, -30)"});
}

TEST_F(LobbyTest, DeleteAsksWithTheNameAndSendsOnOk) {
    ReceiveList({Character(u"Aldra"), Character(u"Brenna")});
    KtPawnSelectWnd* select = Lobby->GetSelectWnd();
    Lobby->DelCharacter();  // nothing selected
    EXPECT_FALSE(Lobby->GetDialogBox()->IsShowWindow(0));
    select->SelectCharacter(1);
    TakeSent();
    TakeBaseCalls();
    Lobby->GetFunctionWnd()->DispatchWndMsg(KWM_NOTIFY, KtLobbyFunctionWnd::DeleteButtonID, 0);
    KtGaraDialogBox* box = Lobby->GetDialogBox();
    ASSERT_TRUE(box->IsShowWindow(0));
    EXPECT_EQ(box->GetKind(), 0);
    EXPECT_EQ(box->GetMessage(), FString(u"Delete Brenna?"));
    EXPECT_EQ(box->GetOwner(), Lobby->GetHandle());
    // A request the network does not take leaves the console state; a taken one waits (1).
    box->OnOKBtnClick();
    // The request is recorded even though the network does not take it. What tells the two
    // outcomes apart is the console state, which moves to 1 just for the request that is taken.
    EXPECT_EQ(TakeSent(), Strings{"RequestCharacterDelete(1)"});
    EXPECT_EQ(TakeBaseCalls(), Strings{});
    Network->Net.Recorder.SetAnswer(u"RequestCharacterDelete", 1);
    Lobby->DelCharacter();
    box->OnOKBtnClick();
    EXPECT_EQ(TakeSent(), Strings{"RequestCharacterDelete(1)"});
    EXPECT_EQ(TakeBaseCalls(), Strings{"SetState(1)"});
    // The deleted character stays selected until the server answers, and this is also why
    // DelCharacter can be called again below without a new selection.
    EXPECT_EQ(select->GetSelectedIndex(), 1);  // OK changes nothing else
    // Cancel leaves nothing selected and every button enabled.
    Lobby->DelCharacter();
    box->OnCancelBtnClick();
    EXPECT_EQ(TakeSent(), Strings{});
    EXPECT_EQ(TakeBaseCalls(), Strings{"SelectedCharacterNum(-1)"});
    EXPECT_EQ(select->GetSelectedIndex(), -1);
    EXPECT_EQ(select->GetNameBox()->GetSelectedNum(), -1);
    // The server's results in the message bar.
    Console->AcceptCharacterDelete(1);
    // Two results are reported but one line is expected, so one of these two codes adds nothing to
    // the message bar.
    Console->AcceptCharacterDelete(4);
    EXPECT_EQ(TakeMessages(), Strings{"Deleted."});
}

// Adds the label texts and a way to compare painted lines without depending on where the panel
// stands. The texts are set after the base SetUp has left a lobby ready, so the panel has to look
// its labels up later than its own making.
class LobbyStatusTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        FGameDataBuilder(*GQxGameData).SystemString(50, u"Name").SystemString(88, u"Lv").SystemString(101, u"Rate");
    }
    // The status panel's lines of one selected character, relative to the panel.
    Strings StatusOf(const User& record) {
        // A received list replaces the one before, so a test can call this repeatedly and each
        // call paints a lobby holding this single record in slot 0.
        ReceiveList({record});
        Lobby->GetSelectWnd()->SelectCharacter(0);
        return Relative(Paint(Lobby->GetSelectWnd()));
    }
    // The lines with the panel's position taken off, the background and the labels left out.
    Strings Relative(const Strings& lines) const {
        const INT px = Lobby->GetSelectWnd()->GetRect().X(), py = Lobby->GetSelectWnd()->GetRect().Y();
        Strings out;
        for (const std::string& line : lines) {
            char kind[16], rest[400];
            INT x = 0, y = 0;
            // Lines are kept when they read as a kind, "x,y" and a rest; others, such as "3D
            // (0,5,136) ...", fail at the bracket and are skipped. The background tile and the
            // labels do fit this form and stay in the result. With the panel at 24,27, "Text 39,43
            // FFA3A3A3 Name" becomes "Text 15,16 FFA3A3A3 Name". The field widths 15 and 399 leave
            // room for the closing zero in both buffers.
            if (sscanf(line.c_str(), "%15s %d,%d %399[^\n]", kind, &x, &y, rest) != 4) continue;
            char shifted[512];
            snprintf(shifted, sizeof shifted, "%s %d,%d %s", kind, x - px, y - py, rest);
            out.push_back(shifted);
        }
        return out;
    }
    // Builds the expected line of a right-aligned text: the width is measured with the device, and
    // the start is the right end less that width. A text 20 pixels wide that ends at 236 is
    // expected at 216.
    static std::string RightEnd(INT end, INT y, const char* text) {
        KtSize size;
        KtGDevice::GetTextSize(size, *FString::FromUtf8(text));
        char line[128];
        snprintf(line, sizeof line, "Text %d,%d FFB09B79 %s", end - size.width, y, text);
        return line;
    }
};

TEST_F(LobbyStatusTest, AnEmptyLobbyPaintsTheBackgroundAndTheLabels) {
    EXPECT_EQ(Relative(Paint(Lobby->GetSelectWnd())),
              (Strings{"Tile 0,0 256x108", "Text 15,16 FFA3A3A3 Name", "Text 15,39 FFA3A3A3 Lv", "Text 131,69 FFDCDCDC Rate"}));
}

TEST_F(LobbyStatusTest, TheSelectedCharactersBarsNumbersAndTexts) {
    // Level 99 a quarter of the way to 100; HP half full; MP above its maximum; the criminal rate
    // at the shown limit.
    const SQWORD start = KWndUtil::GetLevelExp(99), span = KWndUtil::GetLevelExp(100) - start;
    // The figures below hold for this table value alone, so a changed table stops the test here
    // instead of failing in the bars. The value is also far beyond 32 bits, which is why
    // experience is kept in SQWORD.
    ASSERT_EQ(start, 37193100000000LL);
    User c = Character(u"Aldra", 99);
    // The division by 4 drops any remainder, which could leave the share a little under a quarter.
    // Adding 1 puts it just above, so the text reads 25.00% and not 24.99%.
    c.Exp = start + span / 4 + 1;
    c.HP = 50;
    c.MaxHP = 100;
    c.MP = 150;
    c.MaxMP = 100;
    c.CriminalRate = 999999;
    c.Value218 = 7;
    c.ClassStep = 0;
    FGameDataBuilder(*GQxGameData).SystemString(247, u"Squire");
    const Strings lines = StatusOf(c);
    // The lines are compared whole and in painting order. MP of 150 out of 100 is drawn with a bar
    // held at 85 pixels, while the number still reads 150. Current values end at x 67 with 8
    // pixels a digit: "50" starts at 67 - 16 = 51 and "150" at 67 - 24 = 43. Maximums start at 83.
    const Strings expected = {
        "Tile 0,0 256x108",
        "Text 15,16 FFA3A3A3 Name",
        "Text 15,39 FFA3A3A3 Lv",
        "Text 131,69 FFDCDCDC Rate",
        "Tile 35,55 42x12",
        "Tile 35,69 85x10",
        "Tile 35,83 51x12",
        "Digit 114,85 25.00%",
        "Digit 73,57 /",
        "Digit 51,57 50",
        "Digit 83,57 100",
        "Digit 73,71 /",
        "Digit 43,71 150",
        "Digit 83,71 100",
        RightEnd(236, 56, "7"),
        "Text 32,39 FFB09B79 99 Squire",
        RightEnd(236, 70, "999999+"),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(LobbyStatusTest, LevelsOutsideTheExperienceTableAndEmptyMaximumsDrawNoBar) {
    // The first four rows have a level for which no progress can be worked out, so they read 0.00%
    // whatever Exp holds. In the last row level 2 begins at 68 and 59 has been gained since;
    // 20.00% then means a level of 295 points. A MaxHP of 0 leaves the HP bar out.
    struct Case {
        INT Level;
        SQWORD Exp;
        INT HP, MaxHP;
        const char* Percent;
        INT Bars;  // Tile lines besides the background
    } cases[] = {
        {100, 99999999999999LL, 10, 0, "0.00%", 0},  // no next level: no bar, 0.00%
        {0, 5, 10, 0, "0.00%", 0},
        {-3, 5, 10, 0, "0.00%", 0},
        {1000, 5, 10, 20, "0.00%", 1},               // only the HP bar
        {2, 68 + 59, 0, 0, "20.00%", 1},             // the experience bar alone
    };
    for (const Case& c : cases) {
        User record = Character(u"Aldra", c.Level);
        record.Exp = c.Exp;
        record.HP = c.HP;
        record.MaxHP = c.MaxHP;
        const Strings lines = StatusOf(record);
        // Counting starts at -1 because the panel's background is a Tile line too; with it
        // counted, the result is the number of bars alone.
        INT bars = -1;
        std::string percent;
        for (const std::string& line : lines) {
            if (line.rfind("Tile", 0) == 0) ++bars;
            // The percentage is the one Digit line with a percent sign, and its text follows the
            // last space. Without such a line the string stays empty and the comparison fails.
            if (line.rfind("Digit", 0) == 0 && line.find('%') != std::string::npos) percent = line.substr(line.rfind(' ') + 1);
        }
        EXPECT_EQ(bars, c.Bars) << c.Level;
        EXPECT_EQ(percent, c.Percent) << c.Level;
    }
    // Values far outside a bar stay within one of its ends (the full bar, or none).
    EXPECT_EQ(KtPawnSelectWnd::ExpWidth(0x7FFFFFFFFFFFFFFFLL, 2), 207);
    // The lowest 64-bit value is written as a negative number less 1, because its magnitude does
    // not fit a signed literal. Arguments this large would overflow a plain product, so the width
    // has to be limited or computed in a wider type.
    EXPECT_EQ(KtPawnSelectWnd::ExpWidth(-0x7FFFFFFFFFFFFFFFLL - 1, 2), -1);
    EXPECT_EQ(KtPawnSelectWnd::GaugeWidth(0x7FFFFFFF, 1), 86);
    EXPECT_EQ(KtPawnSelectWnd::GaugeWidth(-0x7FFFFFFF - 1, 1), -1);
    // A maximum of 0 gives width 0 and must be caught before any division.
    EXPECT_EQ(KtPawnSelectWnd::GaugeWidth(5, 0), 0);
}

TEST_F(LobbyTest, NamesOverThePawnsAreColouredByCriminalRateWithTheDeletionCountdown) {
    struct Colour {
        INT Rate;
        DWORD Colour;
    } colours[] = {{0, 0xFFFFFFFF}, {-5, 0xFFFFFFFF}, {1, 0xFFFF9B9B}, {200, 0xFFFF3737}, {300, 0xFFFF0000}, {5000, 0xFFFF0000}};
    // Red stays at FF while green and blue fall together as the rate grows: 155 at rate 1, 55 at
    // 200 and 0 at 300. Higher rates stay at full red, and zero or negative ones are white.
    for (const Colour& c : colours) EXPECT_EQ(KtLobbyWnd::NameColor(c.Rate), c.Colour) << c.Rate;

    User plain = Character(u"Aldra"), red = Character(u"Brenna"), leaving = Character(u"Corvin"), kept = Character(u"Dagny");
    red.CriminalRate = 300;
    red.MeshType = 1;
    // 90061 seconds are 86400 + 3600 + 60 + 1, so the balloon reads 1d 1h 1m and the last second
    // is not shown. Dagny has the same countdown but is blocked, and gets no balloon.
    leaving.DeleteSeconds = 90061;
    kept.DeleteSeconds = 90061;
    kept.Blocked = 1;
    ReceiveList({plain, red, leaving, kept});
    for (INT i = 0; i < 4; ++i) {
        APawn* pawn = Lobby->GetSelectWnd()->GetSlot(i)->Pawn;
        ASSERT_NE(pawn, nullptr);
        // The x steps of 10 tie every painted line to its slot. Position and height are set by
        // hand, so the expected points do not depend on what a spawned pawn starts with. Brenna,
        // with MeshType 1, has her name at 132, 4 lower than the others.
        pawn->Location = FVector(10.f * i, 5.f, 100.f);
        pawn->CollisionHeight = 50.f;
    }
    EXPECT_EQ(Paint(Lobby), (Strings{
                                "3D (0,5,136) FFFFFFFF Aldra",
                                "3D (10,5,132) FFFF0000 Brenna",
                                "3D (20,5,136) FFFFFFFF Corvin",
                                "Balloon (20,5,145) FFDCDCDC Deletion : 1d 1h 1m",
                                "3D (30,5,136) FFFFFFFF Dagny",
                            }));
}

TEST_F(LobbyTest, TheRenameQuestionAsksAgainForANameThatFailsItsCheck) {
    ReceiveList({Character(u"Aldra"), Character(u"Brenna")});
    Lobby->GetSelectWnd()->SelectCharacter(1);
    QxParamStack stack;
    stack.PushBack(0);  // the lobby's character
    stack.PushBack(0);
    stack.PushBack(u"Brenna");
    Console->OnExNeedToChangeName(stack);
    KtGaraDialogBox* box = Lobby->GetDialogBox();
    ASSERT_TRUE(box->IsShowWindow(0));
    EXPECT_EQ(box->GetKind(), 91);
    EXPECT_TRUE(box->IsEditShown());
    EXPECT_EQ(box->GetMessage(), FString(u"Brenna needs a new name."));
    EXPECT_EQ(box->GetReservedText(), FString(u"Brenna"));
    EXPECT_EQ(box->GetReserved(1), 1);
    // Unlike the delete and restore questions, this one has no owner window to notify, so its
    // answer is recognised by the box's kind and the values stored in it.
    EXPECT_EQ(box->GetOwner(), nullptr);
    TakeSent();
    // Seventeen characters fail the name check: the lobby asks again.
    box->SetEditText(u"Abcdefghijklmnopq");
    box->OnOKBtnClick();
    EXPECT_EQ(TakeSent(), Strings{});
    EXPECT_TRUE(box->IsShowWindow(0));
    EXPECT_EQ(box->GetMessage(), FString(u"Try another name."));
    box->SetEditText(u"Brynja");
    box->OnOKBtnClick();
    EXPECT_EQ(TakeSent(), Strings{"RequestChangeName((0, \"Brynja\", 1))"});
}

TEST_F(LobbyTest, AClickOnALobbyCharacterInTheSceneSelectsItAndEnterStarts) {
    ReceiveList({Character(u"Aldra"), Character(u"Brenna")});
    KtPawnSelectWnd* select = Lobby->GetSelectWnd();
    APawn* second = select->GetSlot(1)->Pawn;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->CharacterFlags & 1, 1u);
    EXPECT_EQ(second->CharacterIndex, 1);
    // A click on a pawn that is no lobby character selects nothing.
    APawn* stranger = Cast<APawn>(World->Level->SpawnActor(APawn::StaticClass(), FVector(), FRotator()));
    // Selecting slot 0 first makes the check sharper: the stranger must neither be selected nor
    // clear the selection that is there.
    select->SelectCharacter(0);
    TakeBaseCalls();
    // The pawn under the mouse is taken from TargetedActor. The clicks in this test use the same
    // coordinates, and what they do changes with this pointer alone.
    World->Controller->TargetedActor = stranger;
    EXPECT_EQ(Console->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(600, 400)), 1);
    EXPECT_EQ(select->GetSelectedIndex(), 0);
    EXPECT_EQ(TakeBaseCalls(), Strings{});
    // A lobby character: its slot is selected; clicked again while selected, it plays its action.
    World->Controller->TargetedActor = second;
    Console->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(600, 400));
    EXPECT_EQ(select->GetSelectedIndex(), 1);
    EXPECT_EQ(select->GetNameBox()->GetSelectedNum(), 1);
    // A click in the scene tells it of the selection twice, whereas a choice in the name box does
    // so once.
    EXPECT_EQ(TakeBaseCalls(), (Strings{"SelectedCharacterNum(1)", "SelectedCharacterNum(1)"}));
    // The two values are set while the pawn is already selected and turn up in the logged action,
    // so they are read at the moment of the click.
    second->LobbyActionValues[0] = 4;
    second->LobbyActionValues[1] = 9;
    Console->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(600, 400));
    EXPECT_EQ(second->Log.LastLine(), FString(u"PlayLobbyAction 0,4,9 0.30 0,1"));
    // Without a pawn under the mouse the click is still the interface's and changes nothing.
    World->Controller->TargetedActor = nullptr;
    EXPECT_EQ(Console->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(600, 400)), 1);
    EXPECT_EQ(select->GetSelectedIndex(), 1);
    // Enter starts the game with the selected character.
    TakeSent();
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, VK_RETURN, 0), 1);
    EXPECT_EQ(TakeSent(), Strings{"RequestGameStart(1, 0, 0, 0, 0)"});
}

TEST_F(LobbyTest, BackReturnsToTheLoginAndARestartLetsGoOfTheOldLobbysPawns) {
    Console->SetUIState(u"ServerListState");
    ReceiveList({Character(u"Aldra"), Character(u"Brenna")}, 0);
    TakeSent();
    TakeBaseCalls();
    World->Audio->Log.Clear();
    // The back button (4106 of the menu panel) stops the lobby sound, logs out, returns to the
    // login screen and empties the lobby.
    Lobby->GetFunctionWnd()->DispatchWndMsg(KWM_NOTIFY, 4106, 0);
    EXPECT_EQ(World->Audio->Log.Joined(), FString(u"StopVoice 1.50,0"));
    EXPECT_EQ(TakeSent(), (Strings{"RequestLogOut()", "RequestLeaveWorld()"}));
    EXPECT_EQ(BaseCallsOf("MoveCameraByState"), Strings{"MoveCameraByState(0, 2)"});
    EXPECT_EQ(Console->GetState(), 2);
    EXPECT_EQ(Console->GetUIState(), FString(u"LoginState"));
    EXPECT_EQ(Lobby->GetCharacterCount(), 0);
    EXPECT_EQ(Lobby->GetSelectWnd()->GetCount(), 0);

    // A restart travels to the lobby map again: the old map's actors are no longer the lobby's,
    // so emptying the lobby afterwards destroys none of them.
    ReceiveList({Character(u"Aldra"), Character(u"Brenna")});
    KtPawnSelectWnd* select = Lobby->GetSelectWnd();
    // Both pointers are saved before the restart, since the slots hold none afterwards, and they
    // are needed to look the pawns up in the level at the end.
    APawn* first = select->GetSlot(0)->Pawn;
    APawn* second = select->GetSlot(1)->Pawn;
    ASSERT_TRUE(first && second);
    Console->RestartBegin();
    EXPECT_EQ(Console->GetUIState(), FString(u"LoadingState"));
    Console->RestartEnd(0);
    EXPECT_EQ(select->GetSlot(0)->Pawn, nullptr);
    EXPECT_EQ(select->GetSlot(1)->Pawn, nullptr);
    EXPECT_EQ(World->Engine->Log.LastLine().ToUtf8(), "Browse Lobby?QxRestart");
    ReceiveList({Character(u"Corvin")});
    // The new list emptied the lobby, which normally destroys the pawns of the old slots. These
    // two survive because the restart had already cleared the slots' pointers; the old map's
    // actors go with their map.
    EXPECT_NE(World->Level->Actors.FindItemIndex(first), INDEX_NONE);
    EXPECT_NE(World->Level->Actors.FindItemIndex(second), INDEX_NONE);
    EXPECT_EQ(Console->GetUIState(), FString(u"CharacterSelectState"));
    EXPECT_EQ(select->GetCount(), 1);
}

TEST_F(LobbyTest, FromTheCharacterListToTheGame) {
    Console->SetUIState(u"ServerListState");
    Console->Journal.clear();
    TakeEngineLines();
    ReceiveList({Character(u"Aldra"), Character(u"Brenna"), Character(u"Corvin")}, 0);
    EXPECT_EQ(Console->GetUIState(), FString(u"CharacterSelectState"));
    EXPECT_TRUE(Lobby->IsShowWindow(0));
    // The numeric state and the named one are separate values that must move together: 4 with
    // CharacterSelectState, 1 with LoadingState and 5 with GamingState here, and 2 with LoginState
    // on the way back.
    EXPECT_EQ(Console->GetState(), 4);
    EXPECT_EQ(BaseCallsOf("MoveCameraByState"), Strings{"MoveCameraByState(0, 4)"});
    EXPECT_NE(TakeEngineLines().find("SystemMsg_k.char_start"), std::string::npos);
    EXPECT_EQ(Lobby->GetCharacterCount(), 3);

    Lobby->GetSelectWnd()->SelectCharacter(2);
    TakeSent();
    Lobby->GameStart();
    EXPECT_EQ(TakeSent(), Strings{"RequestGameStart(2, 0, 0, 0, 0)"});
    World->Audio->Log.Clear();
    TakeBaseCalls();
    // The answer to the start request leaves the lobby at once: the sound and the intro music
    // stop, and the characters are dropped before the game itself is accepted.
    Console->ReceiveCharacterSelectedPacket();
    EXPECT_EQ(Console->GetUIState(), FString(u"LoadingState"));
    EXPECT_EQ(Console->GetState(), 1);
    EXPECT_EQ(World->Audio->Log.Joined(), FString(u"StopVoice 1.50,0"));
    const Strings base = TakeBaseCalls();
    EXPECT_NE(std::find(base.begin(), base.end(), "StopIntroMusic()"), base.end());
    EXPECT_EQ(Lobby->GetCharacterCount(), 0);

    Console->AcceptGameStart();
    EXPECT_EQ(TakeSent(), Strings{"RequestManorList()"});
    EXPECT_EQ(Console->GetUIState(), FString(u"GamingState"));
    EXPECT_EQ(Console->GetState(), 5);
    // In the game a character list changes nothing, and characters are not taken.
    TakeBaseCalls();
    // A late list must not pull a running game back into the lobby, so neither the list nor the
    // character after it reaches the scene or the slots.
    Console->ReceiveCharacterInfo(0);
    Console->AddCharacterInfo(Character(u"Aldra"));
    EXPECT_EQ(TakeBaseCalls(), Strings{});
    EXPECT_EQ(Lobby->GetCharacterCount(), 0);
}

}  // namespace
