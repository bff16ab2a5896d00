#include "ConsoleWorld.h"

#include "KtAuthWnd.h"
#include "KtServerSelectWnd.h"
#include "LoopbackListener.h"
#include "QxWordWrapperWnd.h"
#include "FConfigCache.h"
#include "KtEditBox.h"
#include "KtDebugConsole.h"
#include "KtGMPetitionWnd.h"
#include "KtPawnViewerWnd.h"
#include "KtPawnView_CharacterSelectWnd.h"
#include "MsnContactDialogs.h"
#include "MsnWnd.h"
#include "OptionWnd.h"
#include "KtGaraDialogBox.h"
#include "KtLobbyWnd.h"
#include "KtPawnCreateWnd.h"
#include "KtPawnSetupWnd.h"
#include "KtMSViewerWnd.h"
#include "KtNpcViewerWnd.h"
#include "KtNpcView_CharacterSelectWnd.h"

#include "EngineGlobals.h"
#include "UCanvas.h"
#include "XMLUIManager.h"

namespace {
class ConsoleLifeTest : public ConsoleTest {};

TEST_F(ConsoleLifeTest, InitWithoutEngineAnswersZeroAndBuildsNothing) {
    UClass* cls = UObject::StaticLoadClass(UQxConsoleWnd::StaticClass(), nullptr, u"KWindow.ConsoleWnd");
    ASSERT_EQ(cls, KConsoleWnd::StaticClass());
    EXPECT_EQ(Console->Init(nullptr), 0);
    EXPECT_EQ(Console->m_Engine, nullptr);
    EXPECT_EQ(Console->GetWndMain(), nullptr);
    EXPECT_EQ(Console->GetConsoleWnd(), nullptr);
    EXPECT_EQ(KModule().Console, nullptr);
    EXPECT_FALSE(TSingleton<XMLUIManager>::HasInstance());
    EXPECT_EQ(Console->IsInitialized(), 0);
    EXPECT_EQ(Console->IsFinalRelease(), 1);
}

TEST_F(ConsoleLifeTest, InitBuildsTheInterfaceInStartUpOrder) {
    InstallInterface();
    World->Viewport->DefaultPositionAnswer = 1;
    Start();

    // Globals of the module.
    EXPECT_EQ(KModule().Console, Console);
    EXPECT_EQ(KModule().GameWindow, World->Viewport->Window);
    EXPECT_EQ(KModule().Canvas, World->Canvas);
    EXPECT_EQ(Console->GetCanvasPointer(), World->Canvas);

    // The native root window: top-level, at the origin with the screen's size, style 10, drawn.
    KtConsole* root = Console->GetConsoleWnd();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Console->GetRootWnd(), root);
    ASSERT_EQ(Console->GetWndMain()->GetTopWindows().Num(), 1);
    EXPECT_EQ(Console->GetWndMain()->GetTopWindows()(0), root->GetHandle());
    EXPECT_TRUE(root->GetRect() == KtRect(0, 0, (FLOAT)GJovScreenX, (FLOAT)GJovScreenY));
    EXPECT_EQ(root->GetWindowStyle(), 10u);
    EXPECT_TRUE(root->IsCurrentState());
    // Its create message made the debug console (the caret timer of its line), the login window
    // (its unlock timer, then the caret timers of its three boxes), the server select window (its
    // lock timer), the lobby and the creation screen (the caret timers of the lobby's question box
    // and of the name box), the GM petition window, the dialog boxes (the caret timers of their edit
    // fields), the chat window (its flood-control timer), the messenger (the caret timers of
    // its six edit boxes), the pawn viewer (the caret timers of its twenty edit boxes: four of
    // its own, the speed box of its character select window, six of the hair page, four of the
    // mixed-animation page and five of the crowd page) and the NPC and skill viewers (the caret
    // timers of their edit boxes: the NPC viewer's search box and its character window's thirteen
    // boxes, the skill viewer's two), then started the one-second timer, and loaded the drag icon.
    KtAuthWnd* auth = root->GetAuthWnd();
    KtDebugConsole* debug = Cast<KtDebugConsole>(root->GetDebugConsole());
    KtGMPetitionWnd* petition = Cast<KtGMPetitionWnd>(root->GetGMPetitionWnd());
    KtLobbyWnd* lobby = Console->GetLobbyWnd();
    KtPawnCreateWnd* creation = Console->GetPawnCreateWnd();
    ASSERT_TRUE(auth && debug && petition && lobby && creation);
    const struct {
        INT ID;
        KtObject* Owner;
    } timers[] = {
        {0xFA0D05, debug->GetEditBox()},
        {(INT)0xaff12013, auth},
        {0xFA0D05, auth->GetAccountEdit()},
        {0xFA0D05, auth->GetPasswordEdit()},
        {0xFA0D05, auth->GetOneTimePasswordEdit()},
        {0xf019, root->GetServerSelectWnd()},
        {0xFA0D05, lobby->GetDialogBox()->GetEditBox()},
        {0xFA0D05, creation->GetSetupWnd()->GetNameBox()},
        {0xFA0D05, petition->GetInput()},
        {0xFA0D05, root->GetDialogBox(1)->GetEditBox()},
        {0xFA0D05, root->GetDialogBox(0)->GetEditBox()},
        {0xF017, root->GetChatWnd()},
    };
    const INT listed = (INT)(sizeof(timers) / sizeof(timers[0]));
    const INT messengerEdits = 6, viewerEdits = 20, npcAndSkillViewerEdits = 16;
    ASSERT_EQ(Console->GetUITimers().Num(), listed + messengerEdits + viewerEdits + npcAndSkillViewerEdits + 1);
    for (INT i = 0; i < listed; ++i) {
        EXPECT_EQ(Console->GetUITimers()(i).ID, timers[i].ID) << i;
        EXPECT_EQ(Console->GetUITimers()(i).Owner, timers[i].Owner) << i;
    }
    for (INT i = listed; i < listed + messengerEdits; ++i) {
        KtWnd* owner = Cast<KtWnd>(Console->GetUITimers()(i).Owner);
        ASSERT_NE(Cast<KtEditBox>(owner), nullptr) << i;
        bool inMessenger = false;
        for (KtWnd* w = owner; w; w = w->GetParentWnd()) inMessenger |= Cast<MsnWnd>(w) || Cast<MsnContactDialog>(w) || Cast<OptionWnd>(w);
        EXPECT_TRUE(inMessenger) << i;
    }
    for (INT i = listed + messengerEdits; i < listed + messengerEdits + viewerEdits; ++i) {
        KtWnd* owner = Cast<KtWnd>(Console->GetUITimers()(i).Owner);
        ASSERT_NE(Cast<KtEditBox>(owner), nullptr) << i;
        bool inViewer = false;
        for (KtWnd* w = owner; w; w = w->GetParentWnd())
            inViewer |= Cast<KtPawnViewerWnd>(w) || Cast<KtPawnView_CharacterSelectWnd>(w);
        EXPECT_TRUE(inViewer) << i;
    }
    for (INT i = listed + messengerEdits + viewerEdits; i < listed + messengerEdits + viewerEdits + npcAndSkillViewerEdits; ++i) {
        KtWnd* owner = Cast<KtWnd>(Console->GetUITimers()(i).Owner);
        ASSERT_NE(Cast<KtEditBox>(owner), nullptr) << i;
        KtWnd* parent = owner->GetParentWnd();
        EXPECT_TRUE(Cast<KtNpcViewerWnd>(parent) || Cast<KtNpcView_CharacterSelectWnd>(parent) || Cast<KtMSViewerWnd>(parent))
            << i;
    }
    const KConsoleWnd::FUITimer& balloon = Console->GetUITimers().Last();
    EXPECT_EQ(balloon.ID, 0xFA0D05);
    EXPECT_EQ(balloon.Interval, 1000);
    EXPECT_EQ(balloon.Owner, root);
    EXPECT_NE(root->GetMoveAllItemTexture(), nullptr);

    // The definitions were imported and their windows made under the root window.
    EXPECT_EQ(Log->Count(u"XMLUI - Finished importing MetaData from interface.xdat with no error"), 1);
    EXPECT_EQ(Log->Count(u"ERROR - Initializing XMLUI failed!!"), 0);
    TArray<KtWnd*> children;
    root->GetChildren(children);
    EXPECT_GT(children.Num(), 0);

    // The order of the later steps, with what already stood when each ran.
    const std::vector<std::string> expected = {
        "DefaultPosition root=1 xml=1 init=0",
        "SetUIState LoginState root=1 xml=1 init=0",
        "UpdateJoypadStatus root=1 xml=1 init=0",
    };
    EXPECT_EQ(Console->Journal, expected);
    // The camera move and the login console state; entering the login UI state sets the
    // console state once more.
    ASSERT_EQ(Console->BaseCalls.GetCalls().Num(), 3);
    EXPECT_EQ(Console->BaseCalls.GetCalls()(0).ToString(), u"MoveCameraByState(0, 2)");
    EXPECT_EQ(Console->BaseCalls.GetCalls()(1).ToString(), u"SetState(2)");
    EXPECT_EQ(Console->BaseCalls.GetCalls()(2).ToString(), u"SetState(2)");
    EXPECT_EQ(Console->GetState(), 2);
    EXPECT_EQ(Console->GetUIState(), u"LOGINSTATE");
    EXPECT_EQ(Console->IsInitialized(), 1);
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - script not found ,event id : 660"), 1);

    // A second start changes nothing.
    Console->Journal.clear();
    EXPECT_EQ(Console->Initialize(nullptr), 1);
    EXPECT_EQ(Console->GetConsoleWnd(), root);
    EXPECT_TRUE(Console->Journal.empty());
    EXPECT_EQ(KModule().GameWindow, World->Viewport->Window);
}

TEST_F(ConsoleLifeTest, DefaultPositionsOnlyWhenTheViewportAsksAndDoesNotKeepThem) {
    struct Case {
        UBOOL Wants, Keeps, Expected;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        Console->Journal.clear();
        World->Viewport->DefaultPositionAnswer = c.Wants;
        World->Viewport->KeepPositionAnswer = c.Keeps;
        StartWithoutInterface();
        const UBOOL ran = !Console->Journal.empty() && Console->Journal[0].rfind("DefaultPosition", 0) == 0;
        EXPECT_EQ(ran, c.Expected) << c.Wants << c.Keeps;
        Console->Finalize();
    }
}

TEST_F(ConsoleLifeTest, FailedDefinitionLoadIsLoggedAndStartUpGoesOn) {
    StartWithoutInterface();
    EXPECT_EQ(Log->Count(u"ERROR - Initializing XMLUI failed!!"), 1);
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - KConsoleWnd:Failed to load XML"), 1);
    EXPECT_EQ(Console->IsInitialized(), 1);
    EXPECT_EQ(Console->GetUIState(), u"LOGINSTATE");
}

TEST_F(ConsoleLifeTest, ModesOfStartUp) {
    // Console-only: no saved positions, the debug state last.
    GIsOnlyQxConsole = 1;
    World->Viewport->DefaultPositionAnswer = 1;
    StartWithoutInterface();
    EXPECT_EQ(Console->GetUIState(), u"DEBUGSTATE");
    for (const std::string& line : Console->Journal) EXPECT_EQ(line.rfind("DefaultPosition", 0), std::string::npos);
    Console->Finalize();
    GIsOnlyQxConsole = 0;

    // Thai HTML mode: the word-wrap state comes first; the line-breaking tool is a visible
    // top-level window of 300 x 300 in the screen's middle (no server answers on its port here),
    // released with the interface.
    Console->Journal.clear();
    GQxThaiHtmlMode = 1;
    GConfig->SetInt(u"ThaiWordWrap", u"Port", FLoopbackListener::UnusedPort());
    StartWithoutInterface();
    ASSERT_FALSE(Console->Journal.empty());
    EXPECT_EQ(Console->Journal[0], "SetUIState ThaiHtmlWordWrapState root=1 xml=0 init=0");
    KtWnd* tool = Console->GetWordWrapperWnd();
    ASSERT_NE(Cast<QxWordWrapperWnd>(tool), nullptr);
    EXPECT_EQ(tool->GetRect(), KtRect(GJovScreenX / 2 - 150, GJovScreenY / 2 - 150, 300.f, 300.f));
    EXPECT_TRUE(tool->IsShowWindow(0));
    EXPECT_FALSE(Cast<QxWordWrapperWnd>(tool)->IsConnected());
    Console->Finalize();
    EXPECT_EQ(Console->GetWordWrapperWnd(), nullptr);
    GQxThaiHtmlMode = 0;

    // Without the Thai mode there is no such switch.
    Console->Journal.clear();
    StartWithoutInterface();
    for (const std::string& line : Console->Journal) EXPECT_EQ(line.find("ThaiHtmlWordWrapState"), std::string::npos);
    Console->Finalize();

    // XML-only: the native root window makes nothing, not even its timer.
    GIsOnlyXMLUI = 1;
    StartWithoutInterface();
    EXPECT_NE(Console->GetConsoleWnd(), nullptr);
    EXPECT_EQ(Console->GetUITimers().Num(), 0);
    EXPECT_EQ(Console->GetConsoleWnd()->GetMoveAllItemTexture(), nullptr);
    Console->Finalize();
    GIsOnlyXMLUI = 0;
}

TEST_F(ConsoleLifeTest, FinalizeReleasesOnceAndPaintingStops) {
    InstallInterface();
    Start();
    KtProbeWnd* probe = MakeWnd("Probe", 10, 10, 20, 20, KWS_VISIBLE);
    ASSERT_NE(probe->GetHandle(), nullptr);
    // Painting goes through the root while initialised; the root's answer comes back.
    EXPECT_EQ(Console->ConsolePostRender(World->Canvas), 0);
    EXPECT_NE(JournalText().find("Probe paint"), std::string::npos);

    Console->Finalize();
    EXPECT_EQ(Console->IsInitialized(), 0);
    EXPECT_EQ(Console->GetWndMain(), nullptr);
    EXPECT_EQ(Console->GetConsoleWnd(), nullptr);
    EXPECT_EQ(Console->GetRootWnd(), nullptr);
    EXPECT_EQ(Console->GetUITimers().Num(), 0);
    EXPECT_EQ(KModule().GameWindow, nullptr);
    EXPECT_FALSE(TSingleton<XMLUIManager>::HasInstance());
    EXPECT_FALSE(UObject::IsValidObject(probe));

    // A second Finalize does nothing; frames after it paint nothing and answer the canvas.
    Console->Finalize();
    KtProbeWnd::Journal().clear();
    Console->Tick(0.1f);
    EXPECT_EQ(Console->ConsolePostRender(World->Canvas), (PTRINT)World->Canvas);
    EXPECT_EQ(JournalText(), "");

    // A new Initialize builds the interface again.
    Console->Journal.clear();
    EXPECT_EQ(Console->Initialize(World->Viewport->Window), 1);
    EXPECT_NE(Console->GetConsoleWnd(), nullptr);
    EXPECT_EQ(Console->IsInitialized(), 1);
}

TEST_F(ConsoleLifeTest, TheDestroyMessagesShutDownAndLeaveTheMessageToTheEngine) {
    for (UINT message : {0x0002u, 0x0010u, 0x0012u}) {
        StartWithoutInterface();
        EXPECT_EQ(Console->DispatchWndMsg(message, 0, 0), 0) << message;
        EXPECT_EQ(Console->IsInitialized(), 0) << message;
        EXPECT_EQ(Console->GetConsoleWnd(), nullptr) << message;
    }
}

TEST_F(ConsoleLifeTest, DeferredReloadRunsAtTheEndOfTheNextFrame) {
    InstallInterface();
    Start();
    KtProbeWnd* saved = MakeWnd("Saved", 40, 50, 20, 20, KWS_VISIBLE);
    saved->SetSaveWnd(1, 0);
    Console->ReloadXMLUINextTick();
    EXPECT_EQ(Log->Count(u"XMLUI - Reloading XMLUI..."), 0);
    Console->Tick(0.1f);
    EXPECT_EQ(Log->Count(u"XMLUI - Reloading XMLUI..."), 1);
    EXPECT_EQ(Log->Count(u"XMLUI - Finished reloading XMLUI."), 1);
    // The reload saved the positions first.
    EXPECT_NE(ReadGameFile("System/WindowsInfo.ini").find("[Saved]"), std::string::npos);
    // The state was left and entered again.
    EXPECT_EQ(Console->GetUIState(), u"LOGINSTATE");
    Console->Tick(0.1f);
    EXPECT_EQ(Log->Count(u"XMLUI - Reloading XMLUI..."), 1);
}

TEST_F(ConsoleLifeTest, XMLConvertWritesTheDefinitionFileWithoutWindows) {
    InstallInterface();
    EXPECT_GT(ReadGameFile("System/Interface.xdat").size(), 12u);
    EXPECT_EQ(Console->GetConsoleWnd(), nullptr);
    EXPECT_EQ(Console->IsInitialized(), 0);
}

TEST_F(ConsoleLifeTest, XMLConvertWithoutDocumentsFails) {
    Console->InitForXMLConvert();
    EXPECT_EQ(KModule().Console, Console);
    Log->ExpectLine(u"KConsoleWnd:Failed to load XML");
    Log->ExpectLine(u"failed to load schema");
    Log->ExpectLine(u"failed to load document");
    EXPECT_EQ(Console->XMLConvert(), 0);
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - KConsoleWnd:Failed to load XML"), 1);
    Console->DestroyForXMLConvert();
    EXPECT_FALSE(TSingleton<XMLUIManager>::HasInstance());
}
}  // namespace

namespace {
class ConsoleReloadTest : public ConsoleTest {};

TEST_F(ConsoleReloadTest, AFailedReloadSaysSoAndLeavesTheStateAlone) {
    StartWithoutInterface();
    Console->SetUIState(u"CharacterSelectState");
    Console->Journal.clear();
    Log->ExpectLine(u"Failed to reload XMLUI!!");
    EXPECT_EQ(Console->ReloadXMLUI(), 0);
    EXPECT_EQ(Log->Count(u"XMLUI ERROR - Failed to reload XMLUI!!"), 1);
    EXPECT_EQ(Log->Count(u"XMLUI - Finished reloading XMLUI."), 0);
    EXPECT_TRUE(Console->Journal.empty());  // no switch through "None"
    EXPECT_EQ(Console->GetUIState(), u"CHARACTERSELECTSTATE");
}

TEST_F(ConsoleReloadTest, TheEnginesDestroyFinalizesFirst) {
    StartWithoutInterface();
    ASSERT_EQ(Console->IsInitialized(), 1);
    Console->ConditionalDestroy();
    EXPECT_EQ(Console->IsInitialized(), 0);
    EXPECT_EQ(Console->GetWndMain(), nullptr);
    EXPECT_FALSE(Console->IsRooted());
}
}  // namespace

namespace {
class ConsoleFrameTest : public ConsoleTest {};

TEST_F(ConsoleFrameTest, TheFrameTimeReachesTheViewportOnlyWithTheFullScreenEffect) {
    StartWithoutInterface();
    Console->Tick(0.25f);
    EXPECT_FLOAT_EQ(World->Viewport->LastFrameTime, 0.f);
    GQxFFEffectUse = 1;
    Console->Tick(0.125f);
    EXPECT_FLOAT_EQ(World->Viewport->LastFrameTime, 0.125f);
    EXPECT_FLOAT_EQ(Console->GetDeltaTime(), 0.125f);
    GQxFFEffectUse = 0;
}
}  // namespace
