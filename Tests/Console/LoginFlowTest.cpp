// The console's login flow: the notice and its licence, announcement and warning screens, the
// refused log-on, the version check, and the ways out (blocked accounts, restart, log-out, the
// server close) and the GM server change frame by frame.
#include "LoginWorld.h"

#include "AppExit.h"
#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KtAnnounceWnd.h"
#include "KtAuthWnd.h"
#include "KtEulaWnd.h"
#include "KtGaraDialogBox.h"
#include "KtNoticeInfoWnd.h"
#include "KtServerSelectListCtrl.h"
#include "KtServerSelectWnd.h"
#include "KtWarningWnd.h"
#include "QxParamStack.h"
#include "ULevel.h"
#include "VirtualKeys.h"

namespace {

class LoginFlowTest : public LoginTest {
protected:
    void SetTexts(const TCHAR* eula, const TCHAR* warning) {
        GQxGameData->Texts.Empty();
        if (eula) GQxGameData->Texts.Set(u"Eula", eula);
        if (eula) GQxGameData->Texts.Set(u"EulaTest", u"Test server licence.");
        if (warning) GQxGameData->Texts.Set(u"Warning", warning);
        GQxGameData->Texts.Set(u"Eula2", u"Second licence page.");
    }
    void Notice(INT value) {
        QxParamStack stack;
        stack.PushBack(value);
        stack.PushBack(0);
        Console->ReceiveNotice(stack);
    }
};

TEST_F(LoginFlowTest, TheNoticeOpensTheLicenceTheAnnouncementOrTheServerList) {
    const struct {
        const TCHAR* Eula;
        INT LanguageType;
        INT TestServer;
        const char* State;
        const char* Sent;
        const char* Panel;
    } cases[] = {
        {u"Licence text.", 0, 0, "EULAMSGSTATE", "", "Licence text."},
        {u"Licence text.", 0, 1, "EULAMSGSTATE", "", "Test server licence."},
        {nullptr, 4, 0, "CHINAWARNMSGSTATE", "", ""},
        {nullptr, 0, 0, "SERVERLISTSTATE", "RequestServerList()", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.State);
        TearDown();
        SetUp();
        GLanguageType = c.LanguageType;
        GQxTestServer = c.TestServer;
        StartLogin();
        SetTexts(c.Eula, nullptr);
        Notice(1);
        EXPECT_EQ(State(), c.State);
        EXPECT_EQ(Sent(), c.Sent);
        EXPECT_EQ(Root->GetEulaWnd()->GetPanel()->GetText().ToUtf8(), c.Panel);
        if (c.Eula) {
            EXPECT_EQ(Root->GetEulaWnd()->GetNoticeValue(), 1);
        }
        if (c.LanguageType == 4) {
            EXPECT_EQ(Root->GetAnnounceWnd()->GetNoticeValue(), 1);
        }
    }
    GLanguageType = 0;
    GQxTestServer = 0;
}

TEST_F(LoginFlowTest, LicenceOkAsksForTheListOncePerSecondOrOpensTheWarning) {
    StartLogin();
    SetTexts(u"Licence text.", u"Take a break now and then.");
    Notice(0);
    KtEulaWnd* eula = Root->GetEulaWnd();
    Notify(eula, KtEulaWnd::OKButtonID);
    Notify(eula, KtEulaWnd::OKButtonID);
    EXPECT_EQ(Sent(), "RequestServerList()");
    eula->OnTimer(KtEulaWnd::LockTimerID);
    Notify(eula, KtEulaWnd::OKButtonID);
    EXPECT_EQ(Sent(), "RequestServerList()");
    // Bit 0 of the notice asks for the warning first; its OK and Enter ask for the list.
    eula->SetNoticeValue(3);
    eula->OnOkBtnClick();
    EXPECT_EQ(State(), "WARNMSGSTATE");
    KtWarningWnd* warning = Root->GetWarningWnd();
    EXPECT_EQ(warning->GetPanel()->GetText().ToUtf8(), "Take a break now and then.");
    Notify(warning, KtWarningWnd::OKButtonID);
    warning->OnKeyDown(VK_RETURN, 0);
    EXPECT_EQ(Sent(), "RequestServerList(); RequestServerList()");
    // Without a warning text the player stays where he is.
    SetTexts(u"Licence text.", nullptr);
    Console->SetUIState(u"EulaMsgState");
    eula->SetNoticeValue(1);
    eula->OnOkBtnClick();
    EXPECT_EQ(State(), "EULAMSGSTATE");
    // Cancel: back to the login screen.
    Notify(eula, KtEulaWnd::CancelButtonID);
    EXPECT_EQ(Sent(), "RequestLogOut()");
    EXPECT_EQ(State(), "LOGINSTATE");
    EXPECT_EQ(Console->GetState(), 2);
    EXPECT_TRUE(eula->GetPanel()->GetText().IsEmpty());
}

TEST_F(LoginFlowTest, LanguageType4ShowsTheSecondPageThenTheAnnouncement) {
    GLanguageType = 4;
    StartLogin();
    SetTexts(u"Licence text.", nullptr);
    Notice(0);
    KtEulaWnd* eula = Root->GetEulaWnd();
    eula->OnOkBtnClick();
    EXPECT_EQ(State(), "EULAMSGSTATE");
    EXPECT_EQ(eula->GetPanel()->GetText().ToUtf8(), "Second licence page.");
    eula->OnOkBtnClick();
    EXPECT_EQ(State(), "CHINAWARNMSGSTATE");
    KtAnnounceWnd* announce = Root->GetAnnounceWnd();
    announce->OnKeyDown(VK_RETURN, 0);
    EXPECT_EQ(Sent(), "RequestServerList()");
    GLanguageType = 0;
}

TEST_F(LoginFlowTest, RefusedLogOnsShowTheirReasonsAndGoBackToTheLogin) {
    StartLogin();
    const struct {
        INT Reason;
        const char* Text;
        const char* State;
    } cases[] = {
        {1, "message 448", "LOGINSTATE"},
        {2, "message 449 message 450", "LOGINSTATE"},
        {3, "message 449 message 450", "LOGINSTATE"},
        {31, "message 1243", "SERVERLISTSTATE"},
        {23, "", "LOGINSTATE"},
        {-1, "", "LOGINSTATE"},
        {43, "", "LOGINSTATE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reason);
        Console->SetUIState(u"ServerListState");
        Console->RefuseLogOn(c.Reason);
        EXPECT_EQ(State(), c.State);
        EXPECT_EQ(Message(), std::string(c.Text).empty() ? "message 94" : c.Text);
    }
    EXPECT_EQ(KConsoleWnd::MakeRefuseLogOnText(2).ToUtf8(), "message 449 message 450");
    // Outside a GM server change the step stays at 0.
    EXPECT_EQ(Console->GetGMChangeServerState(), 0);
}

TEST_F(LoginFlowTest, TheVersionCheckLogsOutOrOnlyWarnsAndKeepsTheServerNumbers) {
    StartLogin();
    QxParamStack refused;
    for (INT v : {0x100, 7, 2}) refused.PushBack(v);
    Console->ReceiveVersionCheck(refused);
    EXPECT_EQ(Sent(), "RequestLogOut()");
    EXPECT_EQ(Message(), "message 88");
    EXPECT_EQ(Console->GetServerNo(), 7);
    EXPECT_EQ(Console->GetServerType(), 2);
    GConfig->SetBool(u"URL", u"QxVersionCheck", 0);
    QxParamStack warned;
    for (INT v : {0, 8, 3}) warned.PushBack(v);
    Console->ReceiveVersionCheck(warned);
    EXPECT_EQ(Sent(), "");
    EXPECT_EQ(Message(), "message 89");
    EXPECT_EQ(Console->GetServerNo(), 8);
}

TEST_F(LoginFlowTest, BlockedAccountsShowTheFirstListedFlagsMessage) {
    StartLogin();
    EXPECT_EQ(KConsoleWnd::BlockedAccountMessage(0x21), 1808);
    EXPECT_EQ(KConsoleWnd::BlockedAccountMessage(0x10000), 437);
    EXPECT_EQ(KConsoleWnd::BlockedAccountMessage(0), -1);
    EXPECT_EQ(KConsoleWnd::BlockedAccountMergeMessage(0x300), 2126);
    EXPECT_EQ(KConsoleWnd::BlockedAccountMergeMessage(0), -1);
    Console->SetUIState(u"ServerListState");
    Console->BlockedAccount(0x21);
    EXPECT_EQ(State(), "LOGINSTATE");
    EXPECT_EQ(Message(), "message 1808");
    EXPECT_EQ(Sent(), "RequestLogOut(); RequestLeaveWorld()");
    // The server's text takes the one place of the joined messages; a place marker in it is text.
    Console->BlockedAccountWithMsg(u"until %s dawn");
    EXPECT_EQ(Message(), "message 444 blocked: until %s dawn  ");
    Console->ShowMessageWndText(u"x");
    Console->SetUIState(u"ServerListState");
    Console->BlockedAccountWithMsg(u"");
    EXPECT_EQ(Message(), "message 94");
}

TEST_F(LoginFlowTest, RestartLogOutAndServerCloseTravelAsTheEngineRecordsThem) {
    StartLogin();
    // Reason 30: no travel; the login screen on the next frame.
    World->Engine->Log.Clear();
    Console->RestartEnd(30);
    EXPECT_EQ(World->Engine->Level->LevelInfoText.ToUtf8(), "Lobby");
    EXPECT_EQ(World->Engine->Log.Count(u"Browse"), 0);
    EXPECT_TRUE(Console->IsGotoLoginNextTick());
    Console->SetUIState(u"CharacterSelectState");
    Console->Tick(0.01f);
    EXPECT_EQ(State(), "LOGINSTATE");
    EXPECT_FALSE(Console->IsGotoLoginNextTick());
    // Another reason travels to the lobby map with the restart option.
    Console->RestartEnd(0);
    EXPECT_EQ(World->Engine->Log.LastLine().ToUtf8(), "Browse Lobby?QxRestart");
    World->Engine->BrowseAnswer = 0;
    Log->ExpectLine(u"the map cannot be loaded");
    Console->RestartEnd(0);
    // Log-out saves the windows and ends the program.
    Console->AcceptLogOut();
    EXPECT_EQ(appExitRequests().Num(), 1);
    // The server close: dialog 29 before the game; its OK away from the lobby map goes on.
    Sent();
    Console->SetState(2);
    Console->ServerClose(0);
    KtGaraDialogBox* box = Root->GetDialogBox(1);
    EXPECT_TRUE(box->IsShowWindow(0));
    EXPECT_EQ(box->GetKind(), 29);
    Notify(box, KtGaraDialogBox::OKButtonID);
    EXPECT_EQ(Sent(), "RequestContinueServerClose()");
    EXPECT_NE(World->Engine->Log.Joined().ToUtf8().find("ServerCloseStep (30)"), std::string::npos);
    // On the lobby map the OK goes straight back to the login screen.
    World->Engine->Level->LevelName = u"Lobby";
    Console->SetUIState(u"CharacterSelectState");
    Console->ContinueServerClose();
    EXPECT_EQ(State(), "LOGINSTATE");
    // In the game, reason 3 shows nothing.
    Console->SetState(5);
    box->HideWindow();
    Console->ServerClose(3);
    EXPECT_FALSE(box->IsShowWindow(0));
}

TEST_F(LoginFlowTest, TheGMServerChangeRunsOneStepPerFrame) {
    GLanguageType = 1;
    StartLogin();
    Network->Net.UserAccount = u"keeper";
    Network->Net.UserPassword = u"lantern-3";
    Console->BeginGMChangeServer(12, 100.7f, 200.2f, -5.f);
    EXPECT_EQ(GQxDisableGCLobby, 1);
    Log->ExpectLine(u"script not found ,event id : 170");
    Console->Tick(0.01f);  // 1 -> 2
    EXPECT_EQ(Console->GetGMChangeServerState(), 2);
    Console->Tick(0.01f);  // the restart request
    EXPECT_EQ(Sent(), "RequestRestart(())");
    Console->SetGMChangeServerState(5);  // not the next state: nothing
    EXPECT_EQ(Console->GetGMChangeServerState(), 2);
    // The restart's travel to the lobby map answers the request.
    Console->RestartEnd(0);
    EXPECT_EQ(Console->GetGMChangeServerState(), 3);
    Console->Tick(0.01f);
    EXPECT_EQ(Sent(), "RequestLogOut(); RequestLeaveWorld(); RequestAuthLogin(\"keeper\", \"lantern-3\", 0)");
    // The notice after the re-login only moves the change on.
    QxParamStack notice;
    Console->ReceiveNotice(notice);
    EXPECT_EQ(Console->GetGMChangeServerState(), 4);
    EXPECT_EQ(State(), "LOGINSTATE");
    Console->Tick(0.01f);
    EXPECT_EQ(Sent(), "RequestServerList()");
    Console->ReceiveServerList(0);
    for (INT id : {5, 12}) {
        QxParamStack row;
        for (INT v : {id, 60 + id, 70 + id, 0, 0, 10, 100, 1, 0, 0}) row.PushBack(v);
        Console->AddServerList(row);
    }
    Console->EndServerList();
    EXPECT_EQ(Console->GetGMChangeServerState(), 5);
    Sent();
    Console->Tick(0.01f);
    EXPECT_EQ(Sent(), "RequestServerLogin((12, 72, 82))");
    // The character list moves it on; the lobby's game start of the last-used character at the
    // change's place, then "gmon" 30 frames later.
    Console->ReceiveCharacterInfo(1);
    User keeper;
    keeper.Name = u"Keeper";
    keeper.LastUsed = 1;
    keeper.PawnClassName = u"Engine.Pawn";
    Console->AddCharacterInfo(keeper);
    EXPECT_EQ(Console->GetGMChangeServerState(), 6);
    EXPECT_EQ(Console->GetUIState(), FString(u"CharacterSelectState"));
    Console->Tick(0.01f);
    EXPECT_EQ(Console->GetGMChangeServerState(), 7);
    EXPECT_EQ(Sent(), "RequestGameStart(0, 1, 100, 200, -5)");
    for (INT f = 1; f < 30; ++f) Console->Tick(0.01f);
    EXPECT_EQ(Sent(), "");
    Console->Tick(0.01f);
    EXPECT_EQ(Sent(), "RequestBuilderCommand((\"gmon\"))");
    Console->Tick(0.01f);
    EXPECT_EQ(Console->GetGMChangeServerState(), 0);
    EXPECT_EQ(Console->IsGMChangeServerBegun(), 0);
    INT x = 0, y = 0, z = 0;
    Console->GetGMChangeServerLocation(&x, &y, &z);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    EXPECT_EQ(z, -5);
    GLanguageType = 0;
}

}  // namespace
