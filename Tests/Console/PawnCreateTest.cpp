// The character creation screen and its choices panel: the children in their places, the
// selectors' stepping, the order of the choices with their resets, enabled states and lobby
// scene calls, the camera events, the turn and zoom buttons, the checks of a creation and the
// record sent, the server's refusals, and the way in from the lobby and back.
#include "LobbyFixture.h"

#include "CodePage.h"
#include "EngineGlobals.h"
#include "KtButton.h"
#include "KtEditBox.h"
#include "KtExButton.h"
#include "KtPawnCreateFunctionWnd.h"
#include "KtPawnInfoWnd.h"
#include "KtPawnSetupWnd.h"
#include "KtPushButton.h"
#include "KtSelectCtrl.h"
#include "NetworkRecords.h"
#include "AActor.h"
#include "UAudioSubsystem.h"

#include <cstddef>
#include <cstdio>
#include <functional>

namespace {

using Strings = std::vector<std::string>;
using S = KtPawnSetupWnd;

// Drives the character creation screen through the messages its own buttons and arrows send, then
// reads back what the panel shows and what reached the console's logs. The Take helpers empty a
// log as they read it, while BaseCallsOf leaves it in place, so a test that needs both must call
// BaseCallsOf first.
class PawnCreateTest : public LobbyTest {
protected:
    void SetUp() override {
        // The base must run first: Create, read on the next line, comes from it.
        LobbyTest::SetUp();
        Setup = Create->GetSetupWnd();
        ASSERT_NE(Setup, nullptr);
        // Ten description texts, "About 0" to "About 9", stored as strings 6000 to 6009, so a
        // shown text tells which string was picked: race 0 with class type 0 reads "About 1", race
        // 2 with class type 1 reads "About 6".
        for (INT i = 0; i <= 9; ++i) FGameDataBuilder(*GQxGameData).SystemString(6000 + i, *FString::Printf(u"About %d", i));
    }
    // The language type and the ANSI code page are global state which the name checks change. They
    // are put back here, and not at the end of a test, so that a failed assertion can't carry them
    // into the next test. The language type returns to 0, the code page to the value read when the
    // fixture was made.
    void TearDown() override {
        GLanguageType = 0;
        appSetAnsiCodePage(OldCodePage);
        LobbyTest::TearDown();
    }
    // A choice as the selector's arrows make it: the index shown, then the panel told.
    void Choose(S::ESelector which, INT value) {
        KtSelectCtrl* selector = Setup->GetSelector(which);
        selector->SetIndex(value);
        // SetIndex by itself changes only what the selector shows; this message is what makes the
        // panel store the choice and react to it. Tests that need the shown index and the stored
        // choice to differ call SetIndex alone.
        Setup->DispatchWndMsg(KWM_NOTIFY, selector->GetControlID(), value);
    }
    std::vector<INT> Items(S::ESelector which) const {
        std::vector<INT> out;
        KtSelectCtrl* selector = Setup->GetSelector(which);
        for (INT i = 0; i < selector->GetItemCount(); ++i) out.push_back(selector->GetItem(i));
        return out;
    }
    // One character per selector in the order race, class, sex, hair style, hair colour, face:
    // "110000" means that only the race and the class can be changed.
    std::string Enabled() const {
        std::string out;
        for (INT i = 0; i < S::SelectorCount; ++i) out += Setup->GetSelector((S::ESelector)i)->IsEnable() ? '1' : '0';
        return out;
    }
    // The shown indexes in the same order as Enabled, parted by spaces; -1 stands for a selector
    // that shows nothing.
    std::string Indexes() const {
        std::string out;
        for (INT i = 0; i < S::SelectorCount; ++i)
            out += (i ? " " : "") + std::to_string(Setup->GetSelector((S::ESelector)i)->GetIndex());
        return out;
    }
    // The lobby events fired, "tag/flag" each; forgets the base calls.
    Strings TakeEvents() {
        Strings out;
        // The prefix "ExecLobbyEvent(" has 15 characters, and the length less 16 also drops the
        // closing bracket: ExecLobbyEvent("HUMAN", 0) becomes "HUMAN", 0. Calls of other kinds are
        // lost here too.
        for (const std::string& call : TakeBaseCalls())
            if (call.rfind("ExecLobbyEvent(", 0) == 0) out.push_back(call.substr(15, call.size() - 16));
        return out;
    }
    void TypeName(const TCHAR* name) {
        KtEditBox* box = Setup->GetNameBox();
        // Emptied first, so that a name left by an earlier case of a loop doesn't mix with the new
        // one.
        box->Clear();
        box->AddString(name, 1);
    }
    // True only when both turn buttons are shown; the zoom buttons are checked on their own where
    // they matter.
    bool CameraButtonsShown() const {
        return Create->GetTurnLeftButton()->IsShowWindow(0) && Create->GetTurnRightButton()->IsShowWindow(0);
    }

    KtPawnSetupWnd* Setup = nullptr;
    INT OldCodePage = appGetAnsiCodePage();
};

TEST_F(PawnCreateTest, TheChildrenStandInTheirPlaces) {
    FGameDataBuilder(*GQxGameData).SystemString(161, u"Cancel").SystemString(162, u"Create");
    // A screen of a fixed 1000 by 700 replaces the fixture's one, since the expected places below
    // are worked out from that size. Setup has to be read again, or it would still point into the
    // former screen.
    Create = KtProbeWnd::PlaceTestWnd(ConstructObject<KtPawnCreateWnd>(), "TestCreate", 0, 0, 1000.f, 700.f, KWS_VISIBLE,
                                      Console->GetRootWnd());
    Setup = Create->GetSetupWnd();
    char left[32], right[32], zoom[32], menu[32];
    // The camera buttons are 44 wide and stand in a row centred on x = 500, 66 apart: left at
    // 412,600, zoom at 478,600 and right at 544,600. The menu panel is measured from the bottom
    // right corner and lands at 846,552.
    snprintf(left, sizeof left, "%d,%d 44x44", 500 - 22 - 66, 700 - 56 - 44);
    snprintf(right, sizeof right, "%d,%d 44x44", 500 - 22 + 66, 700 - 56 - 44);
    snprintf(zoom, sizeof zoom, "%d,%d 44x44", 500 - 22, 700 - 56 - 44);
    snprintf(menu, sizeof menu, "%d,%d 120x138", 1000 - 34 - 120, 700 - 10 - 138);
    struct Place {
        const KtWnd* Parent;
        KtWnd* Child;
        std::string Where;
        // The two zoom buttons share one id as well as one place, so a click on either arrives as
        // the same message.
        INT Id;  // -1: not a control
        bool Shown;
    } places[] = {
        {Create, Setup, "24,27 256x205", -1, true},
        {Create, Create->GetInfoWnd(), "24,249 256x205", -1, true},
        {Create, Create->GetTurnLeftButton(), left, 4109, false},
        {Create, Create->GetTurnRightButton(), right, 4110, false},
        {Create, Create->GetZoomInButton(), zoom, 4112, false},
        {Create, Create->GetZoomOutButton(), zoom, 4112, false},
        {Create, Create->GetFunctionWnd(), menu, -1, true},
        {Create->GetFunctionWnd(), Create->GetFunctionWnd()->GetCreateButton(), "13,20 96x23", 4105, true},
        {Create->GetFunctionWnd(), Create->GetFunctionWnd()->GetCancelButton(), "13,45 96x23", 4106, true},
        {Setup, Setup->GetNameBox(), "66,17 128x17", 0x1503, true},
        {Setup, Setup->GetSelector(S::Race), "86,52 136x17", 0xF0A3B2, true},
        {Setup, Setup->GetSelector(S::Class), "86,76 136x17", 0xF0A4B3, true},
        {Setup, Setup->GetSelector(S::Sex), "86,100 136x17", 0xF0A5B4, true},
        {Setup, Setup->GetSelector(S::HairStyle), "86,124 136x17", 0xF0A7B6, true},
        {Setup, Setup->GetSelector(S::HairColor), "86,148 136x17", 0xF0A6B5, true},
        {Setup, Setup->GetSelector(S::Face), "86,172 136x17", 0xF0A8B7, true},
        {Setup->GetSelector(S::Race), Setup->GetSelector(S::Race)->GetPrevButton(), "103,1 15x15", 0xF0EF01, true},
        {Setup->GetSelector(S::Race), Setup->GetSelector(S::Race)->GetNextButton(), "121,1 15x15", 0xF0EF02, true},
    };
    for (const Place& p : places) {
        EXPECT_EQ(PlaceIn(p.Parent, p.Child), p.Where) << p.Id;
        // The cast gives null for plain windows, so the -1 entries have no id compared.
        if (const KControl* control = Cast<KControl>(p.Child)) {
            EXPECT_EQ(control->GetControlID(), p.Id);
        }
        EXPECT_EQ(p.Child && p.Child->IsShowWindow(0), p.Shown) << p.Id;
    }
    EXPECT_EQ(Create->GetFunctionWnd()->GetCreateButton()->GetButtonNameID(), 162);
    EXPECT_EQ(Create->GetFunctionWnd()->GetCancelButton()->GetButtonNameID(), 161);
    EXPECT_NE(Cast<KtExButton>(Create->GetTurnLeftButton()), nullptr);

    // The lists and the enabled states at start: only the race can be chosen.
    EXPECT_EQ(Items(S::Race), (std::vector<INT>{170, 171, 172, 173, 174}));
    EXPECT_EQ(Items(S::Class), (std::vector<INT>{175, 176}));
    EXPECT_EQ(Items(S::Sex), (std::vector<INT>{177, 178}));
    // With no sex chosen the hair style list is the long one of seven; choosing sex 0 later cuts
    // it to five.
    EXPECT_EQ(Items(S::HairStyle), (std::vector<INT>{179, 180, 181, 182, 186, 187, 803}));
    EXPECT_EQ(Items(S::HairColor), (std::vector<INT>{179, 180, 181, 182}));
    EXPECT_EQ(Items(S::Face), (std::vector<INT>{179, 180, 181}));
    EXPECT_EQ(Enabled(), "100000");
    EXPECT_EQ(Indexes(), "-1 -1 -1 -1 -1 -1");
    EXPECT_EQ(Create->GetInfoWnd()->GetText(), FString(u"About 0"));
}

TEST_F(PawnCreateTest, SelectorArrowsStepAndWrapAndTellTheParent) {
    KtSelectCtrl* selector = Setup->GetSelector(S::Race);
    selector->SetEnable(1);
    struct Case {
        INT From;
        bool Next;
        // The race list has five entries, 0 to 4. From -1, nothing shown, a step forward lands on
        // the first and a step back on the last, the same places that wrapping from 4 and from 0
        // gives.
        INT To;
    } cases[] = {{-1, true, 0}, {-1, false, 4}, {4, true, 0}, {0, false, 4}, {2, true, 3}, {2, false, 1}};
    for (const Case& c : cases) {
        // Sets the start without telling the panel, so the choice read from the panel below can
        // only have come from the step itself.
        selector->SetIndex(c.From);
        EXPECT_EQ(c.Next ? selector->OnNext() : selector->OnPrev(), 1);
        EXPECT_EQ(selector->GetIndex(), c.To) << c.From << c.Next;
        EXPECT_EQ(Setup->GetChoice(S::Race), c.To) << "the panel was told";
    }
    // The arrow buttons reach the same steps through the selector's routes.
    selector->SetIndex(1);
    // Sent to the selector and not to the panel: the arrow buttons are the selector's own
    // children, and it turns their ids into steps.
    selector->DispatchWndMsg(KWM_NOTIFY, KtSelectCtrl::NextButtonID, 0);
    EXPECT_EQ(selector->GetIndex(), 2);
    // A disabled selector and an empty list ignore the arrows.
    KtSelectCtrl* sex = Setup->GetSelector(S::Sex);
    // The race choices made above open the class selector but not the sex one, so it is still
    // disabled and reports 0, no step taken.
    EXPECT_EQ(sex->OnNext(), 0);
    EXPECT_EQ(sex->GetIndex(), -1);
    // Enabled now, so that the empty list alone accounts for the next 0.
    sex->SetEnable(1);
    sex->Clear();
    EXPECT_EQ(sex->OnPrev(), 0);
    // A stored choice shows when the list has it, shows nothing when negative, else stays.
    selector->SetIndex(3);
    // 7 lies past the last of the five entries, so the index stays at 3. A negative value is
    // different: -2 shows nothing and reads back as -1, not as -2.
    selector->ShowChoice(7);
    EXPECT_EQ(selector->GetIndex(), 3);
    selector->ShowChoice(-2);
    EXPECT_EQ(selector->GetIndex(), -1);
    selector->ShowChoice(4);
    EXPECT_EQ(selector->GetIndex(), 4);
    // A negative item is not taken into the list, so the count stays at five.
    selector->AddItem(-3);
    EXPECT_EQ(selector->GetItemCount(), 5);
}

TEST_F(PawnCreateTest, EachChoiceResetsTheLaterOnesAndOpensTheNext) {
    Choose(S::Race, 2);
    EXPECT_EQ(Enabled(), "110000");
    EXPECT_EQ(Items(S::Class), (std::vector<INT>{175, 176}));
    // Choosing a race spawns every character it can lead to. The index is race * 4 + class type *
    // 2 + sex, so race 2 takes 8 to 11.
    EXPECT_EQ(BaseCallsOf("SpawnDefaultCharacter"), (Strings{"SpawnDefaultCharacter(8)", "SpawnDefaultCharacter(9)",
                                                             "SpawnDefaultCharacter(10)", "SpawnDefaultCharacter(11)"}));
    // A race alone has no description; the text comes with the class type.
    EXPECT_EQ(Create->GetInfoWnd()->GetText(), FString());
    Choose(S::Class, 1);
    EXPECT_EQ(Enabled(), "111000");
    EXPECT_EQ(Setup->GetClassID(), 38);
    EXPECT_EQ(Create->GetInfoWnd()->GetText(), FString(u"About 6"));
    EXPECT_FALSE(CameraButtonsShown());
    // Drops the calls of the race and class choices, so that the calls counted below belong to the
    // sex choice alone.
    TakeBaseCalls();
    Choose(S::Sex, 1);
    EXPECT_EQ(Enabled(), "111111");
    EXPECT_EQ(Items(S::HairStyle).size(), 7u);
    // The sex choice fills the three appearance selectors with their first entry instead of
    // leaving them at -1, so a creation can be sent without touching them.
    EXPECT_EQ(Indexes(), "2 1 1 0 0 0");
    // Race 2, class type 1, sex 1: 2 * 4 + 1 * 2 + 1 = 11.
    EXPECT_EQ(Setup->GetDefaultCharacterIndex(), 11);
    EXPECT_TRUE(CameraButtonsShown());
    // One sex choice asks for the same character twice; the comparison is exact, so a change in
    // that count fails here.
    EXPECT_EQ(BaseCallsOf("ShowOnlyOneDefaultCharacter"),
              (Strings{"ShowOnlyOneDefaultCharacter(11)", "ShowOnlyOneDefaultCharacter(11)"}));
    Choose(S::Sex, 0);
    EXPECT_EQ(Items(S::HairStyle), (std::vector<INT>{179, 180, 181, 182, 186}));
    Choose(S::HairStyle, 3);
    Choose(S::Face, 2);
    EXPECT_EQ(Indexes(), "2 1 0 3 0 2");
    // A new class type takes the sex and the appearance back, and the camera buttons.
    Choose(S::Class, 0);
    // The sex selector stays open with nothing shown, ready for the next choice, while the three
    // appearance selectors close again.
    EXPECT_EQ(Indexes(), "2 0 -1 -1 -1 -1");
    EXPECT_EQ(Enabled(), "111000");
    EXPECT_FALSE(CameraButtonsShown());
    // Race 4 has one class type and its two default characters.
    TakeBaseCalls();
    Choose(S::Race, 4);
    EXPECT_EQ(Items(S::Class), (std::vector<INT>{175}));
    // 4 * 4 = 16 is the first index of race 4, and with a single class type only the two sexes
    // follow: 16 and 17.
    EXPECT_EQ(BaseCallsOf("SpawnDefaultCharacter"), (Strings{"SpawnDefaultCharacter(16)", "SpawnDefaultCharacter(17)"}));
    Choose(S::Class, 0);
    Choose(S::Sex, 1);
    EXPECT_EQ(Setup->GetClassID(), 53);
    EXPECT_EQ(Setup->GetDefaultCharacterIndex(), 17);
}

TEST_F(PawnCreateTest, TheAppearanceDressesThePreviewAndEveryChoiceResetsTheCharacters) {
    Choose(S::Race, 1);
    Choose(S::Class, 0);
    Choose(S::Sex, 1);
    // Race 1, class type 0, sex 1 gives 1 * 4 + 0 + 1 = 5, the shown character. Number 4 is the
    // same class type with the other sex, spawned but not shown.
    APawn* preview = Console->DefaultCharacters[5].Pawn;
    APawn* other = Console->DefaultCharacters[4].Pawn;
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(other, nullptr);
    // The choices above have already dressed these pawns; the logs are emptied to leave just the
    // two appearance choices that follow.
    preview->Log.Clear();
    other->Log.Clear();
    TakeBaseCalls();
    Choose(S::HairStyle, 5);
    Choose(S::HairColor, 3);
    // Each dressing notes "SetPawnResource race,sex,class hair=style,colour face=f ...".
    EXPECT_EQ(preview->Log.Joined(), FString(u"SetPawnResource 0,0,0 hair=0,0 face=0 npc=0 equip=; "
                                             u"SetPawnResource 0,0,0 hair=5,0 face=0 npc=0 equip=; "
                                             u"SetPawnResource 0,0,0 hair=0,0 face=0 npc=0 equip=; "
                                             u"SetPawnResource 0,0,0 hair=5,3 face=0 npc=0 equip="));
    // Each choice first puts all spawned characters back to hair 0,0 and then dresses only the
    // shown one with everything stored so far. So the shown pawn has two entries per choice, the
    // last with both style 5 and colour 3, and this one has just the reset.
    EXPECT_EQ(other->Log.Joined(), FString(u"SetPawnResource 0,0,0 hair=0,0 face=0 npc=0 equip=; "
                                           u"SetPawnResource 0,0,0 hair=0,0 face=0 npc=0 equip="));
    // The scene's own record keeps no appearance of its copy's; every spawned character turns back.
    EXPECT_EQ(Console->DefaultCharacters[5].HairStyle, -1);
    EXPECT_EQ(BaseCallsOf("ResetDefaultCharacterYaw").size(), 8u);  // four characters, two choices
}

TEST_F(PawnCreateTest, TheCameraEventsNameTheMoveBetweenTheShownCharacters) {
    // The steps run on one panel and each depends on the ones before it: the event names where the
    // camera comes from as well as where it goes. Moving a row or adding one between others
    // changes the events expected after it.
    struct Step {
        S::ESelector Which;
        INT Value;
        Strings Events;
    } steps[] = {
        {S::Race, 0, {"\"HUMAN\", 0"}},
        {S::Race, 1, {"\"ELF\", 0"}},
        {S::Class, 0, {"\"ELF_KNIGHT\", 0"}},
        {S::Sex, 0, {"\"ELF_KNIGHT_KMAN\", 0"}},
        {S::Sex, 1, {"\"ELF_KMAN_KWOMAN\", 0"}},
        {S::Race, 0, {"\"HUMAN\", 0"}},
        {S::Class, 1, {"\"HUMAN_WIZARD\", 0"}},
        {S::Class, 0, {"\"HUMAN_WIZARD_KNIGHT\", 0"}},
        {S::Class, 1, {"\"HUMAN_KNIGHT_WIZARD\", 0"}},
        {S::Sex, 0, {"\"HUMAN_WIZARD_WMAN\", 0"}},
        {S::Class, 0, {"\"HUMAN_KNIGHT_WMAN\", 1"}},  // back from the shown character
        {S::HairStyle, 1, {}},
        {S::Race, 4, {"\"DWARF\", 0"}},
        {S::Class, 0, {"\"DWARF_KNIGHT\", 0"}},
        {S::Class, 0, {}},  // one class type only
    };
    for (const Step& s : steps) {
        TakeBaseCalls();
        Choose(s.Which, s.Value);
        // Read before TakeEvents, which empties the log that both look at. One call is expected
        // for each event, and none when a choice moves no camera.
        const Strings calls = BaseCallsOf("SetCurrentMakingRace");
        EXPECT_EQ(TakeEvents(), s.Events) << s.Which << "=" << s.Value;
        EXPECT_EQ(calls.size(), s.Events.size());
    }
    // The last steps leave a race and a class type chosen but no sex, which is step 2; Clear
    // brings it back to 0.
    EXPECT_EQ(Setup->GetCameraStep(), 2);
}

TEST_F(PawnCreateTest, ChoicesOutOfOrderAfterAClearShowTheFirstMissingChoice) {
    // Choosing as far as the sex opens all six selectors. Clear then removes the choices but not
    // the enabled states, which is how a later selector can be used before the race is set.
    Choose(S::Race, 0);
    Choose(S::Class, 0);
    Choose(S::Sex, 0);
    Setup->Clear();
    EXPECT_EQ(Indexes(), "-1 -1 -1 -1 -1 -1");
    EXPECT_EQ(Enabled(), "111111");  // the enabled states stay
    EXPECT_EQ(Setup->GetCameraStep(), 0);
    TakeMessages();
    struct Case {
        S::ESelector Which;
        const char* Message;
        const char* Indexes;
    } cases[] = {
        {S::Class, "Choose a race.", "-1 -1 -1 -1 -1 -1"},
        {S::Sex, "Choose a race.", "-1 -1 -1 -1 -1 -1"},
        {S::Face, "Choose a race.", "-1 -1 -1 -1 -1 -1"},
    };
    for (const Case& c : cases) {
        // Whichever selector is used, the message names the earliest choice that is missing, and
        // the index just shown goes back to -1.
        Choose(c.Which, 1);
        EXPECT_EQ(TakeMessages(), Strings{c.Message}) << c.Which;
        EXPECT_EQ(Indexes(), c.Indexes) << c.Which;
    }
    // With a race and no class type the sex is refused with 82; with no sex the face with 83.
    Choose(S::Race, 3);
    // Enabled by hand to set up a sex chosen before any class type. The refusal takes back only
    // the sex: the race stays at 3.
    Setup->GetSelector(S::Sex)->SetEnable(1);
    Choose(S::Sex, 1);
    EXPECT_EQ(TakeMessages(), Strings{"Choose a class."});
    EXPECT_EQ(Indexes(), "3 -1 -1 -1 -1 -1");
    Choose(S::Class, 1);
    // The same one step further on: race 3 and class type 1 are kept, and the face goes back to
    // -1.
    Setup->GetSelector(S::Face)->SetEnable(1);
    Choose(S::Face, 1);
    EXPECT_EQ(TakeMessages(), Strings{"Choose a sex."});
    EXPECT_EQ(Indexes(), "3 1 -1 -1 -1 -1");
    EXPECT_FALSE(CameraButtonsShown());
}

TEST_F(PawnCreateTest, TurnAndZoomButtonsDriveThePreviewCharacter) {
    Choose(S::Race, 2);
    Choose(S::Class, 1);
    Choose(S::Sex, 1);
    TakeBaseCalls();
    // The last argument tells press from release: 1 starts the turn and 0 stops it. Left turns by
    // 2 and right by -2, on character 11, the one shown.
    Create->DispatchWndMsg(KWM_NOTIFY, KtPawnCreateWnd::TurnLeftButtonID, 1);
    Create->DispatchWndMsg(KWM_NOTIFY, KtPawnCreateWnd::TurnLeftButtonID, 0);
    Create->DispatchWndMsg(KWM_NOTIFY, KtPawnCreateWnd::TurnRightButtonID, 1);
    EXPECT_EQ(TakeBaseCalls(), (Strings{"DefaultCharacterTurn(11, 2.000000)", "DefaultCharacterStop(11)",
                                        "DefaultCharacterTurn(11, -2.000000)"}));
    // Two clicks on the zoom button: the tag with 0, then with 1, and the buttons swap back.
    Create->DispatchWndMsg(KWM_NOTIFY, KtPawnCreateWnd::ZoomButtonID, 0);
    EXPECT_TRUE(Create->IsZoomed());
    EXPECT_TRUE(Create->GetZoomOutButton()->IsShowWindow(0));
    EXPECT_FALSE(Create->GetZoomInButton()->IsShowWindow(0));
    Create->DispatchWndMsg(KWM_NOTIFY, KtPawnCreateWnd::ZoomButtonID, 0);
    EXPECT_FALSE(Create->IsZoomed());
    EXPECT_FALSE(Create->GetZoomOutButton()->IsShowWindow(0));
    EXPECT_TRUE(Create->GetZoomInButton()->IsShowWindow(0));
    // Both clicks use one tag, and the flag alone tells the move in (0) from the move back (1).
    // The camera events mark a return from the shown character in the same way.
    EXPECT_EQ(TakeEvents(), (Strings{"\"DARKELF_WWOMAN_CHEST\", 0", "\"DARKELF_WWOMAN_CHEST\", 1"}));
    // A new choice hides the buttons and ends the zoom without an event of its own.
    Create->ToggleZoom();
    // Drops the event of the zoom just made, so that the empty list below speaks for hiding the
    // buttons only.
    TakeBaseCalls();
    Create->ShowCameraButtons(0);
    EXPECT_FALSE(Create->IsZoomed());
    EXPECT_FALSE(Create->GetZoomOutButton()->IsShowWindow(0));
    EXPECT_EQ(TakeEvents(), Strings{});
}

// Adds a full set of choices and a press of the create button. An empty result from CreateAndSend
// means that the screen refused the creation itself, before any request went out.
class PawnCreateRequestTest : public PawnCreateTest {
protected:
    // The order matters: a choice made before the ones it depends on is refused, and a new race or
    // class type would take back the later ones.
    void ChooseAll() {
        Choose(S::Race, 2);
        Choose(S::Class, 1);
        Choose(S::Sex, 1);
        Choose(S::HairStyle, 3);
        Choose(S::HairColor, 2);
        Choose(S::Face, 1);
    }
    // The create button of the menu panel.
    Strings CreateAndSend() {
        // Forgets what was sent before, so that the result holds this press alone.
        TakeSent();
        Create->GetFunctionWnd()->DispatchWndMsg(KWM_NOTIFY, KtPawnCreateFunctionWnd::CreateButtonID, 0);
        return TakeSent();
    }
};

TEST_F(PawnCreateRequestTest, TheRecordCarriesTheChoicesAndTheRecommendedEntries) {
    // The record's fields stand at their byte offsets.
    static_assert(offsetof(CharacterCreateInfo, Race) == 48 && offsetof(CharacterCreateInfo, ClassID) == 52 &&
                  offsetof(CharacterCreateInfo, Sex) == 56 && offsetof(CharacterCreateInfo, Recommended) == 60 &&
                  offsetof(CharacterCreateInfo, HairStyle) == 84 && offsetof(CharacterCreateInfo, HairColor) == 88 &&
                  offsetof(CharacterCreateInfo, Face) == 92);
    FRecommandedData recommended;
    // Each value gives away its own position, 100 + i, so the record sent shows which entries were
    // used: 103, 106 and so on to 118 are entries 3, 6, 9, 12, 15 and 18. Those six fill the 24
    // bytes between offsets 60 and 84.
    for (INT i = 0; i < 20; ++i) recommended.Values[i] = 100 + i;
    Console->AddRecommandedData(recommended);
    ChooseAll();
    TypeName(u"Aldra");
    const INT before = Console->GetState();
    EXPECT_EQ(CreateAndSend(), Strings{"RequestCharacterCreate(Create{\"Aldra\" 2 38 1 103 106 109 112 115 118 3 2 1})"});
    EXPECT_EQ(Console->GetState(), before);  // not taken: the state stays
    // From here on the network reports the request as taken, and only then does the console move
    // on to state 1.
    Network->Net.Recorder.SetAnswer(u"RequestCharacterCreate", 1);
    CreateAndSend();
    EXPECT_EQ(Console->GetState(), 1);
}

TEST_F(PawnCreateRequestTest, NamesAndMissingChoicesAreRefusedBeforeAnythingIsSent) {
    FGameDataBuilder(*GQxGameData).Npc(7001, u"Gatekeeper");
    // The name tried below, "Arottenb", has the word in its middle, so a match anywhere in the
    // name refuses it. The character name "Gatekeeper" is likewise matched without regard to case.
    GQxGameData->BadWords.AddItem(u"rotten");
    // Lengths are counted in bytes of the ANSI code page. In 949 a Korean syllable takes two, so
    // eight fill the 16 allowed and nine, at 18, are too many, whatever code page the machine runs
    // with.
    appSetAnsiCodePage(949);
    struct Case {
        const TCHAR* Name;
        INT Language;
        const char* Message;  // null: sent
        // A name of the wrong length stays in the box to be corrected; a forbidden one is cleared.
        bool NameKept;
    } cases[] = {
        {u"", 0, "Bad name length.", true},
        {u"Abcdefghijklmnopq", 0, "Bad name length.", true},  // 17 bytes
        {u"Abcdefghijklmnop", 0, nullptr, true},              // 16 bytes
        {u"\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05\uAC06\uAC07", 0, nullptr, true},            // 8 Korean: 16 bytes
        {u"\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05\uAC06\uAC07\uAC08", 0, "Bad name length.", true},
        {u"Abcdefghijklm", 5, "Bad name length.", true},      // 13 bytes with language type 5
        {u"Abcdefghijkl", 5, nullptr, true},
        {u"Arottenb", 0, "That name cannot be used.", false},
        {u"gatekeeper", 0, "That name cannot be used.", false},
        {u"Ab\x01" u"c", 0, "That name cannot be used.", false},
    };
    // Made once for the whole loop: neither a refused name nor a sent request takes the choices
    // back.
    ChooseAll();
    for (const Case& c : cases) {
        GLanguageType = c.Language;
        TypeName(c.Name);
        TakeMessages();
        const Strings sent = CreateAndSend();
        EXPECT_EQ(sent.size(), c.Message ? 0u : 1u) << FString(c.Name).ToUtf8();
        EXPECT_EQ(TakeMessages(), c.Message ? Strings{c.Message} : Strings{}) << FString(c.Name).ToUtf8();
        const TCHAR* kept = Setup->GetNameBox()->GetBuffer();
        // The buffer may be null or empty, and both count as no name. The empty name has nothing
        // to keep, so its row expects false even though NameKept is true.
        EXPECT_EQ(kept && *kept, c.NameKept && *c.Name) << FString(c.Name).ToUtf8();
    }
    GLanguageType = 0;
    // The first missing choice names itself: the selectors' indexes, and the class id of the
    // stored race and class type.
    struct Missing {
        // Run inside the loop and not while the table is built, because each case changes the one
        // shared panel. The cases that only set an index leave the panel's stored choices as they
        // were.
        std::function<void()> Arrange;
        const char* Message;
    } missing[] = {
        {[&] { ChooseAll(); Setup->GetSelector(S::HairStyle)->SetIndex(-1); }, "Choose a hair style."},
        {[&] { ChooseAll(); Setup->GetSelector(S::Sex)->SetIndex(-1); }, "Choose a sex."},
        {[&] { Setup->Clear(); Setup->GetSelector(S::Race)->SetIndex(0); }, "Choose a class."},
        {[&] { Setup->Clear(); }, "Choose a race."},
    };
    for (const Missing& m : missing) {
        m.Arrange();
        TypeName(u"Aldra");
        TakeMessages();
        // A valid name is typed each time, so the missing choice is the only cause left for
        // nothing being sent.
        EXPECT_EQ(CreateAndSend(), Strings{}) << m.Message;
        EXPECT_EQ(TakeMessages(), Strings{m.Message});
    }
}

TEST_F(PawnCreateRequestTest, TheServersRefusalsShowTheirMessageAndResetTheirPart) {
    // The texts for reasons 2, 5 and 6 in the table below.
    FGameDataBuilder(*GQxGameData).SystemMsg(79, u"Name taken.").SystemMsg(1882, u"Too many.").SystemMsg(2037, u"Not now.");
    struct Case {
        INT Reason;
        Strings Messages;
        // Reason 1 clears the choices and the name, reasons 2 to 6 only the name, and 0 neither.
        // Values outside 0 to 6 show no message and clear nothing.
        bool ChoicesKept, NameKept;
    } cases[] = {
        {0, {"Refused."}, true, true},
        {1, {"No room for another character."}, false, false},
        {2, {"Name taken."}, true, false},
        {3, {"Bad name length."}, true, false},
        {4, {"That name cannot be used."}, true, false},
        {5, {"Too many."}, true, false},
        {6, {"Not now."}, true, false},
        {7, {}, true, true},
        {-1, {}, true, true},
    };
    for (const Case& c : cases) {
        // Chosen anew for each case, as reason 1 has emptied the panel for the one after it.
        ChooseAll();
        TypeName(u"Aldra");
        TakeMessages();
        // State 1 is where a request that was taken leaves the console. A refusal brings it back
        // to 3, the creation screen's state, even for a reason with no message.
        Console->SetState(1);
        Console->RefuseCharacterCreate(c.Reason);
        EXPECT_EQ(TakeMessages(), c.Messages) << c.Reason;
        EXPECT_EQ(Setup->GetSelector(S::Race)->GetIndex() == 2, c.ChoicesKept) << c.Reason;
        const TCHAR* name = Setup->GetNameBox()->GetBuffer();
        EXPECT_EQ(name && *name, c.NameKept) << c.Reason;
        EXPECT_EQ(Console->GetState(), 3) << c.Reason;
    }
}

TEST_F(PawnCreateTest, FromTheLobbyIntoTheCreationScreenAndBack) {
    FGameDataBuilder(*GQxGameData).SystemMsg(128, u"Refused.");
    ReceiveList({Character(u"Aldra")});
    TakeEngineLines();
    TakeBaseCalls();
    // A refusal leaves the lobby up: the interface state and console state 4 stay, and only the
    // message appears.
    Console->AcceptNewCharacter(0);
    EXPECT_EQ(Console->GetUIState(), FString(u"CharacterSelectState"));
    EXPECT_EQ(Console->GetState(), 4);
    EXPECT_EQ(TakeMessages(), Strings{"Refused."});

    Console->AcceptNewCharacter(1);
    EXPECT_EQ(Console->GetUIState(), FString(u"CharacterCreateState"));
    EXPECT_TRUE(Create->IsShowWindow(0));
    EXPECT_FALSE(Lobby->IsShowWindow(0));
    EXPECT_EQ(Console->GetState(), 3);
    // The camera is moved with the number of the state being entered: 3 for the creation screen
    // here, and 4 for the lobby on the way back.
    EXPECT_EQ(BaseCallsOf("MoveCameraByState"), Strings{"MoveCameraByState(0, 3)"});
    EXPECT_NE(TakeEngineLines().find("SystemMsg_k.char_creation"), std::string::npos);
    EXPECT_FALSE(CameraButtonsShown());
    Choose(S::Race, 0);
    Choose(S::Class, 0);
    EXPECT_EQ(Create->GetInfoWnd()->GetText(), FString(u"About 1"));
    TypeName(u"Aldra");

    // Cancel: back to the lobby; leaving the state resets the characters and clears the screen.
    World->Audio->Log.Clear();
    // Drops the calls made while entering and choosing, so that the camera move and the turns
    // counted below come from leaving.
    TakeBaseCalls();
    Create->GetFunctionWnd()->DispatchWndMsg(KWM_NOTIFY, KtPawnCreateFunctionWnd::CancelButtonID, 0);
    EXPECT_EQ(Console->GetUIState(), FString(u"CharacterSelectState"));
    EXPECT_EQ(Console->GetState(), 4);
    EXPECT_EQ(World->Audio->Log.Joined(), FString(u"StopVoice 1.50,0"));
    EXPECT_EQ(BaseCallsOf("MoveCameraByState"), Strings{"MoveCameraByState(0, 4)"});
    // One for each of the four characters that race 0 spawned.
    EXPECT_EQ(BaseCallsOf("ResetDefaultCharacterYaw").size(), 4u);
    EXPECT_EQ(Indexes(), "-1 -1 -1 -1 -1 -1");
    EXPECT_EQ(Setup->GetNameBox()->GetBuffer() && *Setup->GetNameBox()->GetBuffer(), false);
    // Entered again, the description stays empty until a class type is chosen.
    Console->AcceptNewCharacter(1);
    // Unlike a newly made screen, which shows "About 0", one entered again after a clear has no
    // description.
    EXPECT_EQ(Create->GetInfoWnd()->GetText(), FString());

    // The server's answer to a creation: a voice line, or the refusal message.
    TakeEngineLines();
    Console->AcceptCharacterCreate(1);
    EXPECT_NE(TakeEngineLines().find("SystemMsg_k.char_lobby"), std::string::npos);
    Console->AcceptCharacterCreate(0);
    EXPECT_EQ(TakeMessages(), Strings{"Refused."});
}

}  // namespace
