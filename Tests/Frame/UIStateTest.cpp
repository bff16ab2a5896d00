/*
 * Checks which windows are shown, hidden or cleared when the console's UI state manager switches
 * between named states, and which script calls this causes, in what order. A window is registered
 * with a state first; SetState then runs the leaving side of the old state before the entering
 * side of the new one. The scripts record their calls in one shared list, which the tests compare
 * as joined text. Tests that look at a single switch empty that list just before it, because
 * earlier switches record calls too. The second fixture adds a game window with an input context,
 * to check the conversion mode set on entering the game.
 */
#include "FrameWorld.h"

#include "AActor.h"
#include "Imm.h"
#include "Win32Window.h"
#include "EngineGlobals.h"
#include "FQxReplayManager.h"
#include "UCanvas.h"
#include "UIGameState.h"
#include "UIGameStateManager.h"
#include "XMLUIManager.h"

namespace {
// Every test gets a listener for the UI events, so that OnEvent calls stand in the recorded list
// between the calls of the windows and their order can be checked.
class UIStateTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Listener = ListenToUIEvents();
    }
    UUIScript* Listener = nullptr;
    UIGameStateManager& States() { return Console->GetUIGameStateManager(); }
    // A script object that receives the UI events of the gaming state.
    UUIScript* ListenToUIEvents() {
        UUIScript* listener = Cast<UUIScript>(UObject::StaticConstructObject(ScriptClass("EventListener")));
        for (INT id : {150, 160, 1500}) XMLUIManager::GetInstance()->RegisterUIEvent(id, listener);
        return listener;
    }
    // A loaded definition frame window with its own recording script, registered with a state.
    KtFrameTestFrameWnd* StateFrame(const char* name, const char* state) {
        // The name is used twice, for the window and for its script, so each window made here
        // records under a script of its own.
        KtFrameTestFrameWnd* w = MakeFrame(name, 0, 0, 100, 100, name);
        w->DispatchWndMsg(KWM_XMLLOADED, 0, 0);
        States().RegisterUIState(w, FString::FromUtf8(state));
        return w;
    }
    // Engine names compare without case (the first spelling of a name is kept), so do the texts.
    static void ExpectCalls(UObject* script, const char* expected) {
        // A null script takes the calls of all objects in the order they were made; any other
        // value keeps only the calls of that one script.
        const std::string actual = Join(CallsOf(script));
        EXPECT_TRUE(FString::FromUtf8(actual.c_str()) == FString::FromUtf8(expected)) << actual << "\n" << expected;
    }
};

TEST_F(UIStateTest, ProperNames) {
    // A proper name is in capitals and ends in STATE, which is added only where it is not there
    // yet: "gaming" becomes GAMINGSTATE, while "State" becomes STATE and not STATESTATE. An empty
    // name stays empty instead of turning into a bare suffix.
    const struct {
        const TCHAR* given;
        const TCHAR* proper;
    } cases[] = {{u"GamingState", u"GAMINGSTATE"}, {u"Gaming", u"GAMINGSTATE"}, {u"gaming", u"GAMINGSTATE"}, {u"", u""},
                 {u"loginstate", u"LOGINSTATE"},   {u"State", u"STATE"}};
    for (const auto& c : cases)
        EXPECT_TRUE(UIGameStateManager::MakeProperStateName(c.given).Equals(c.proper)) << FString(c.given).ToUtf8();
    // The predefined states exist from the start, in their order.
    const TCHAR* predefined[] = {u"LOGINSTATE", u"REPLAYSTATE", u"GAMINGSTATE", u"CHARACTERSELECTSTATE",
                                 u"EVENTMATCHOBSERVERSTATE", u"OLYMPIADOBSERVERSTATE", u"PAWNVIEWERSTATE",
                                 u"NPCVIEWERSTATE", u"MSVIEWERSTATE"};
    ASSERT_EQ(States().GetStates().Num(), 9);
    for (INT i = 0; i < 9; ++i) EXPECT_TRUE(States().GetStates()(i)->GetStateName().Equals(predefined[i])) << i;
    // IsState takes the short form as well, in any case of letters.
    EXPECT_TRUE(States().GetStates()(2)->IsState(u"gaming"));
}

TEST_F(UIStateTest, LoginToGamingHidesShowsAndRaisesTheEventsInOrder) {
    KtFrameTestFrameWnd* login = StateFrame("LoginWnd", "LoginState");
    KtFrameTestFrameWnd* game = StateFrame("GameWnd", "GamingState");
    EXPECT_FALSE(login->IsShowWindow(0));  // registered while no state is current
    EXPECT_FALSE(game->IsShowWindow(0));
    States().SetState(u"LoginState");
    EXPECT_TRUE(login->IsShowWindow(0));
    EXPECT_FALSE(game->IsShowWindow(0));
    EXPECT_EQ(login->Cleared, 1);  // the first switch leaves every state
    EXPECT_EQ(game->Cleared, 1);
    EXPECT_EQ(Console->GetState(), 2);
    UTestScript::Reset();

    States().SetState(u"GamingState");
    EXPECT_FALSE(login->IsShowWindow(0));
    EXPECT_TRUE(game->IsShowWindow(0));
    // The old window hides and hears the exit before the new one shows and hears the entry; the
    // events come last. OnExitState carries the state being entered, OnEnterState the state being
    // left.
    ExpectCalls(nullptr, "OnHide(); OnExitState(GamingState); OnShow(); OnEnterState(LOGINSTATE); OnEvent(150, \"\"); "
              "OnEvent(1500, \"\")");
    // The joined text does not tell who was called, so these indexes tie call 0 to the login
    // window, call 2 to the game window and call 4 to the listener.
    EXPECT_EQ(UTestScript::Calls()(0).Object, login->GetUIScript());
    EXPECT_EQ(UTestScript::Calls()(2).Object, game->GetUIScript());
    EXPECT_EQ(UTestScript::Calls()(4).Object, Listener);
    EXPECT_TRUE(States().GetCurrentStateName().Equals(u"GAMINGSTATE"));
    EXPECT_TRUE(States().GetPreviousStateName().Equals(u"LOGINSTATE"));
    // The next state has a name only while a switch is under way; afterwards it reads None again.
    EXPECT_TRUE(States().GetNextStateName().Equals(u"None"));
    EXPECT_TRUE(States().IsWindowInCurrentState(game));
    EXPECT_FALSE(States().IsWindowInCurrentState(login));
    UTestScript::Reset();

    // Leaving the game for the login screen clears the games windows and raises event 160.
    States().SetState(u"LoginState");
    // One clearing from the very first switch and one from leaving the game now; entering the game
    // in between added none.
    EXPECT_EQ(game->Cleared, 2);
    // Event 160 belongs to the leaving side, so it comes between OnHide and OnExitState, unlike
    // event 150, which follows the complete entry.
    ExpectCalls(nullptr, "OnHide(); OnEvent(160, \"\"); OnExitState(LoginState); OnShow(); OnEnterState(GAMINGSTATE)");
}

TEST_F(UIStateTest, LeavingTheGameForAnObserverStateHidesWithoutClearing) {
    KtFrameTestFrameWnd* game = StateFrame("GameWnd", "GamingState");
    KtProbeWnd* plain = MakeWnd("Plain", 0, 0, 10, 10);
    States().RegisterUIState(plain, u"GamingState");
    States().SetState(u"Gaming");
    plain->ShowWindow();  // a non-definition window is left as it is by the show rule
    // Taken after the first switch, which has already cleared the window, so that only a clearing
    // caused by the observer state would show as a difference.
    const INT cleared = game->Cleared;
    UTestScript::Reset();
    States().SetState(u"OlympiadObserverState");
    EXPECT_EQ(game->Cleared, cleared);
    EXPECT_EQ(plain->Cleared, 1);  // 1 from the first switch only
    EXPECT_EQ(plain->PacketsSent, 1);
    EXPECT_FALSE(game->IsShowWindow(0));
    EXPECT_FALSE(plain->IsShowWindow(0));
    // The script can send its packet before its window hides. No OnEnterState follows, as no
    // window is registered with the observer state, and event 160 is not raised on this way out of
    // the game.
    ExpectCalls(nullptr, "OnSendPacketWhenHiding(); OnHide(); OnExitState(OlympiadObserverState)");
    EXPECT_EQ(World->Controller->ObserverMode, 1);
    States().SetState(u"LoginState");
    // Observer mode is switched on by entering the state and off again by leaving it, so each
    // switch has to run both sides.
    EXPECT_EQ(World->Controller->ObserverMode, 0);
}

TEST_F(UIStateTest, SameStateDoesNothingButTheShortNameReenters) {
    KtFrameTestFrameWnd* game = StateFrame("GameWnd", "GamingState");
    States().SetState(u"GamingState");
    UTestScript::Reset();
    States().SetState(u"gamingstate");
    EXPECT_TRUE(UTestScript::Calls().Num() == 0);
    // The check for "already there" compares the name as given, without regard to case. "Gaming"
    // differs from GAMINGSTATE and passes it, then resolves to that same state, which is left and
    // entered again.
    States().SetState(u"Gaming");
    // OnExitState shows the raw argument "Gaming", while OnEnterState gets the stored proper name.
    // Only the window's own script is asked, so calls to the listener cannot appear here.
    ExpectCalls(game->GetUIScript(), "OnHide(); OnExitState(Gaming); OnShow(); OnEnterState(GAMINGSTATE)");
    EXPECT_TRUE(game->IsShowWindow(0));
}

TEST_F(UIStateTest, EnteringReachesEveryFrameWindowLeavingOnlyDefinitionOnes) {
    KtFrameTestFrameWnd* native = MakeFrame("Native", 0, 0, 10, 10, "NativeWnd");
    // Takes away the mark of a definition window, which is what the exit call depends on.
    native->SetXMLWnd(0);
    States().RegisterUIState(native, u"LoginState");
    States().SetState(u"LoginState");
    States().SetState(u"GamingState");
    // The list was not emptied, so it covers both switches. Its one entry is from the first, with
    // None because no state came before; leaving LOGINSTATE adds no OnExitState for this window.
    ExpectCalls(native->GetUIScript(), "OnEnterState(None)");
}

TEST_F(UIStateTest, ShowRuleOfRegistration) {
    States().SetState(u"CharacterSelectState");
    // KWS_SHOWINSTATE decides first and shows the window whatever the xml flag says. Without it, a
    // definition window is hidden, even one that starts shown (third row, 1 to 0), and any other
    // window keeps what it had.
    struct {
        DWORD style;
        INT xml;
        INT startShown;
        INT shown;
    } cases[] = {
        {KWS_SHOWINSTATE, 1, 0, 1},  // shown by definition
        {KWS_SHOWINSTATE, 0, 0, 1},
        {0, 1, 1, 0},                // a hidden definition window stays hidden
        {0, 0, 1, 1},                // any other window is left as it is
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        KtProbeWnd* w = MakeWnd("W", 0, 0, 10, 10, c.style | (c.startShown ? (DWORD)KWS_VISIBLE : 0u));
        w->SetXMLWnd(c.xml);
        States().RegisterUIState(w, u"CharacterSelectState");
        EXPECT_EQ(w->IsShowWindow(0), c.shown) << std::hex << c.style << " xml " << c.xml;
        // The same registration under a name that is not the current one hides it.
        w->ShowWindow();
        // The short name leads to the same state, as FindState confirms, but it is compared with
        // the current name as given. A caller who wants the window shown at once must pass the
        // full name.
        States().RegisterUIState(w, u"CharacterSelect");
        EXPECT_FALSE(w->IsShowWindow(0));
        EXPECT_TRUE(States().FindState(u"CharacterSelect")->IsWindowInState(w));
    }
    // Empty names and null windows register nothing; no state is made for them.
    const INT states = States().GetStates().Num();
    // The cast picks the overload that takes a window; another one takes the window's name.
    States().RegisterUIState(static_cast<KtWnd*>(nullptr), u"NewState");
    States().RegisterUIState(MakeWnd("X", 0, 0, 1, 1), u"");
    EXPECT_EQ(States().GetStates().Num(), states);
}

TEST_F(UIStateTest, RegistrationByNameAndUnregistration) {
    KtProbeWnd* w = MakeWnd("Named", 0, 0, 10, 10);
    // This overload finds the window by its name. SERVERLISTSTATE is not among the nine predefined
    // states, so the registration also creates it.
    States().RegisterUIState(FString(u"Named"), FString(u"ServerListState"));
    UIGameState* state = States().FindState(u"ServerListState");
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->IsWindowInState(w));
    States().RegisterUIState(w, u"LoginState");
    // No state is named here: the window is taken out of every state it was registered with, in
    // this case two.
    States().UnregisterUIState(w);
    EXPECT_FALSE(state->IsWindowInState(w));
    EXPECT_FALSE(States().FindState(u"LoginState")->IsWindowInState(w));
}

TEST_F(UIStateTest, NoCurrentStateIsReported) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 10, 10);
    Log->ExpectLine(u"XMLUI ERROR - IsWindowInCurrentState failed because current state is not defined!!");
    EXPECT_FALSE(States().IsWindowInCurrentState(w));
    // Count looks for the text inside a line, so it finds the message without its prefix.
    EXPECT_EQ(Log->Count(u"IsWindowInCurrentState failed because current state is not defined!!"), 1);
}

TEST_F(UIStateTest, UnknownStateIsMadePlainAndEmptyNameIsRefused) {
    KtFrameTestFrameWnd* login = StateFrame("LoginWnd", "LoginState");
    States().SetState(u"LoginState");
    States().SetState(u"SomewhereElse");
    // A state nobody has declared still runs the leaving side of the old one.
    EXPECT_FALSE(login->IsShowWindow(0));
    EXPECT_TRUE(States().GetCurrentStateName().Equals(u"SOMEWHEREELSESTATE"));
    // The nine predefined states and the one just made.
    EXPECT_EQ(States().GetStates().Num(), 10);
    Log->ExpectLine(u"UI state change refused: empty state name");
    States().SetState(u"");
    // The refusal comes before anything is left, so the current state stays in force.
    EXPECT_TRUE(States().GetCurrentStateName().Equals(u"SOMEWHEREELSESTATE"));
}

TEST_F(UIStateTest, ReplayChatAndEventMatchCanvas) {
    // Created hidden and registered with no state, so only the replay state's own handling can
    // show it.
    KtProbeWnd* chat = MakeWnd("ChatWnd", 0, 0, 10, 10, 0);
    // The chat window is shown for a replay that has chat data and is not in public mode; the
    // second half of the test changes just the mode.
    World->ReplayManager.ChatData = 1;
    States().SetState(u"ReplayState");
    EXPECT_TRUE(chat->IsShowWindow(0));
    States().SetState(u"LoginState");
    EXPECT_FALSE(chat->IsShowWindow(0));
    EXPECT_EQ(chat->Cleared, 2);  // the first switch left the replay state too
    // A public replay leaves the chat alone.
    World->ReplayManager.PublicMode = 1;
    States().SetState(u"ReplayState");
    EXPECT_FALSE(chat->IsShowWindow(0));

    World->Canvas->ClearCalls();
    States().SetState(u"EventMatchObserverState");
    States().SetState(u"LoginState");
    // One call for entering the state and one for leaving it; the login state adds none of its
    // own.
    ASSERT_EQ(World->Canvas->Calls.Num(), 2);
    EXPECT_EQ(World->Canvas->Calls(0).Op, CANVAS_EventMatchBegin);
    EXPECT_EQ(World->Canvas->Calls(1).Op, CANVAS_EventMatchEnd);
}

TEST_F(UIStateTest, DestroyedWindowLeavesItsStates) {
    KtProbeWnd* w = MakeWnd("W", 0, 0, 10, 10);
    States().RegisterUIState(w, u"LoginState");
    RootWnd->UnRegisterChildWindow(w->GetHandle());
    delete w;
    EXPECT_EQ(States().FindState(u"LoginState")->GetWindows().Num(), 0);
    // The switch walks the windows of the state, so an entry left behind by the deleted window
    // would be used here after its memory was freed.
    States().SetState(u"LoginState");
}
}  // namespace

namespace {
class UIStateImeTest : public UIStateTest {
protected:
    void SetUp() override {
        UIStateTest::SetUp();
        // The input context is taken from the game window, so the window has to exist before the
        // context is fetched.
        KModule().GameWindow = Win32CreateWindow(u"Game");
        Context = ImmGetContext(KModule().GameWindow);
        // Starts in alphanumeric mode so that a change to native can be seen, and with a sentence
        // mode that the switch must carry over untouched.
        ImmSetConversionStatus(Context, IME_CMODE_ALPHANUMERIC, IME_SMODE_PHRASEPREDICT);
    }
    void TearDown() override {
        ImmReleaseContext(KModule().GameWindow, Context);
        // The language is a global and would otherwise reach the tests that run after this one.
        GLanguageType = 0;
        UIStateTest::TearDown();
    }
    DWORD Conversion() {
        DWORD conversion = 0, sentence = 0;
        ImmGetConversionStatus(Context, &conversion, &sentence);
        // Setting the conversion mode writes the sentence mode in the same call, so each reading
        // also checks that the latter survived.
        EXPECT_EQ(sentence, (DWORD)IME_SMODE_PHRASEPREDICT);
        return conversion;
    }
    HIMC Context = nullptr;
};

TEST_F(UIStateImeTest, KoreanGameStartsInNativeConversion) {
    States().SetState(u"LoginState");
    UTestScript::Reset();
    States().SetState(u"GamingState");
    // GLanguageType is 0 here, the value for which entering the game sets native conversion and
    // raises event 1500 after event 150.
    EXPECT_EQ(Conversion(), (DWORD)IME_CMODE_NATIVE);
    EXPECT_EQ(Join(CallsOf(Listener)), "OnEvent(150, \"\"); OnEvent(1500, \"\")");
}

TEST_F(UIStateImeTest, OtherLanguagesKeepTheConversionMode) {
    GLanguageType = 2;
    States().SetState(u"LoginState");
    UTestScript::Reset();
    States().SetState(u"GamingState");
    EXPECT_EQ(Conversion(), (DWORD)IME_CMODE_ALPHANUMERIC);
    // With another language both extras are absent: the mode stays as it was and event 1500 is not
    // raised.
    EXPECT_EQ(Join(CallsOf(Listener)), "OnEvent(150, \"\")");
}
}  // namespace
