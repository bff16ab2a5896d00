// The credit roll: the panel's places on the screen's grid, the page turn after the page's time,
// the tunes from the audio configuration, a picture kept by pages without one, an empty table;
// and the panel, which holds the focus while the credits roll: a click on it turns the page and
// Escape leaves the credits for the login screen.
#include "ConsoleScriptedTest.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KtConsole.h"
#include "KtCreditWnd.h"
#include "KtHtmlViewer.h"
#include "UAudioSubsystem.h"
#include "UEngine.h"
#include "UMaterial.h"
#include "AppTime.h"
#include "VirtualKeys.h"

#include <string>
#include <vector>

namespace {

class CreditWndTest : public ConsoleScriptedTest {
protected:
    void SetUp() override {
        ConsoleScriptedTest::SetUp();
        // The credit font's glyph file is not in the test's game folder; these tests have no
        // option window for the credits to hide.
        Log->ExpectLine(u"CreditFont.gly");
        Log->ExpectLine(u"mismatched window name : OptionWnd");
        ASSERT_NE(Cast<KtCreditWnd>(Console->GetConsoleWnd()->GetCreditWnd()), nullptr);
        Audio = World->Engine->Audio;
        ASSERT_NE(Audio, nullptr);
        for (const char* page : {"one", "two", "three"})
            WriteGameFile(std::string("QxText/credit_") + page + ".htm",
                          std::string("<html><body>The ") + page + " page.</body></html>");
        UTexture::Declare(u"Credits.PictureA", 1024, 768);
        UTexture::Declare(u"Credits.PictureB", 1024, 768);
    }
    void Page(INT index, const char* file, const TCHAR* texture, INT duration, INT position) {
        FQxCreditData page;
        page.HtmlFile = FString::FromUtf8(file);
        page.Texture = texture;
        page.Duration = duration;
        page.Position = position;
        GQxGameData->Credits.Set(index, page);
    }
    // A credit window made as the native root makes it (full screen, style 0x6000000), which
    // counts the table's pages at its creation.
    void Make() {
        Credits = KtProbeWnd::PlaceTestWnd(ConstructObject<KtCreditWnd>(), "Credits", 0, 0, 1024, 768, 0x6000000,
                                           Console->GetConsoleWnd());
        ASSERT_NE(Credits, nullptr);
    }
    // The login screen's button: the credits' state, the window shown, the roll started.
    // (The state shows the root's own credit window first, which mutes the audio value too: the
    // value this window saves is set just before it is shown.)
    void Roll() {
        Console->SetUIState(u"CreditState");
        Audio->Value = AudioValue;
        Credits->ShowWindow();
        Credits->StartCredit();
    }
    // Three pages in a fresh window, rolling.
    void Start() {
        Page(0, "credit_one.htm", u"Credits.PictureA", 5, 2);
        Page(1, "credit_two.htm", u"", 3, 9);
        Page(2, "credit_three.htm", u"Credits.PictureB", 4, 0);
        Make();
        Roll();
    }
    std::string State() { return Console->GetUIState().ToUtf8(); }
    std::vector<std::string> Music() {
        std::vector<std::string> out;
        for (const std::string& step : Console->Journal)
            if (step.find("Music") != std::string::npos) out.push_back(step);
        Console->Journal.clear();
        return out;
    }

    KtCreditWnd* Credits = nullptr;
    UAudioSubsystem* Audio = nullptr;
    FLOAT AudioValue = 1.f;
};

TEST_F(CreditWndTest, ThePanelStandsOnTheScreensGridByThePagesPosition) {
    GJovScreenX = 1024;
    GJovScreenY = 768;
    struct Case {
        INT Position, X, Y;
    } cases[] = {
        {1, 30, 30},   {2, 312, 30},  {3, 594, 30},  {4, 30, 109},  {5, 312, 109}, {6, 594, 109},
        {7, 30, 188},  {8, 312, 188}, {9, 594, 188}, {0, 30, 30},   {10, 30, 30},  {-4, 30, 30},
    };
    for (const Case& c : cases) {
        INT x = -1, y = -1;
        KtCreditWnd::GetPanelPosition(c.Position, x, y);
        EXPECT_EQ(x, c.X) << c.Position;
        EXPECT_EQ(y, c.Y) << c.Position;
    }
}

TEST_F(CreditWndTest, PagesTurnAfterTheirTimeAndKeepThePreviousPicture) {
    Start();
    KtHtmlViewer* viewer = Credits->GetViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(Credits->GetPageCount(), 3);
    EXPECT_EQ(Credits->GetPageIndex(), 0);
    EXPECT_EQ(Credits->GetPageDuration(), 5);
    EXPECT_EQ(FString(Credits->GetPageTexture()->GetName()), FString(u"PictureA"));
    EXPECT_EQ(viewer->GetRect().position, KtPoint(1024 / 2 - 200, 30));
    // The page's text has the focus, so that its keys reach the panel.
    EXPECT_EQ(KConsoleWnd::GetFocusedWindow(), viewer);
    // Exactly 5 seconds do not turn a page of 5 seconds; the next frame does.
    Credits->Tick(2.5f);
    Credits->Tick(2.5f);
    EXPECT_EQ(Credits->GetPageIndex(), 0);
    Credits->Tick(0.25f);
    EXPECT_EQ(Credits->GetPageIndex(), 1);
    EXPECT_EQ(Credits->GetElapsed(), 0.f);
    EXPECT_EQ(Credits->GetPageDuration(), 3);
    EXPECT_EQ(viewer->GetRect().position, KtPoint(1024 - 430, 768 - 580));
    // The second page names no picture: the first one's stays.
    EXPECT_EQ(FString(Credits->GetPageTexture()->GetName()), FString(u"PictureA"));
    Credits->Tick(3.5f);
    EXPECT_EQ(Credits->GetPageIndex(), 2);
    EXPECT_EQ(FString(Credits->GetPageTexture()->GetName()), FString(u"PictureB"));
    EXPECT_EQ(viewer->GetRect().position, KtPoint(30, 30));  // position 0 counts as 1
    // After the last page the roll ends on the login screen.
    Credits->Tick(4.5f);
    EXPECT_EQ(State(), "LOGINSTATE");
    EXPECT_EQ(Credits->GetPageIndex(), 0);
    EXPECT_EQ(Credits->GetPageDuration(), 0);
}

TEST_F(CreditWndTest, AnEmptyTableEndsAtTheFirstFrame) {
    GQxGameData->Credits.Empty();
    Make();
    Roll();
    EXPECT_EQ(Credits->GetPageCount(), 0);
    EXPECT_EQ(Credits->GetPageTexture(), nullptr);
    EXPECT_EQ(State(), "CREDITSTATE");
    Credits->Tick(0.01f);
    EXPECT_EQ(State(), "LOGINSTATE");
}

TEST_F(CreditWndTest, TunesComeFromTheAudioConfigurationAndPlayOneAtATime) {
    const FString longName = FString::FromUtf8(std::string(300, 'm').c_str());
    GConfig->SetString(u"Credit", u"CreditSound1", u"Credits.Dawn", u"ALAudio.int");
    GConfig->SetString(u"Credit", u"CreditSound2", u"Credits.Dusk", u"ALAudio.int");
    GConfig->SetString(u"Credit", u"CreditSound4", *longName, u"ALAudio.int");
    GConfig->SetString(u"Credit", u"CreditSound5", u"Credits.Night", u"ALAudio.int");
    Start();
    EXPECT_EQ(FString(Credits->GetTuneName(0)), FString(u"Credits.Dawn"));
    EXPECT_EQ(FString(Credits->GetTuneName(2)), FString(u"intro"));  // no "CreditSound3"
    EXPECT_EQ(FString(Credits->GetTuneName(3)), longName.Left(254));
    EXPECT_EQ(Credits->GetTuneName(5), nullptr);
    // While no tune plays a frame starts one drawn from the five; while one plays nothing starts.
    Audio->Log.Clear();
    Audio->TunePlaying = 0;
    TArray<INT> draws;
    draws.AddItem(2);
    appSetRandSequence(draws);
    Credits->Tick(0.1f);
    EXPECT_EQ(Audio->Log.LastLine().ToUtf8(), "PlayTune intro 1.50,0,0,1.00,0");
    const INT handle = Credits->GetTuneHandle();
    EXPECT_NE(handle, 0);
    Audio->TunePlaying = 1;
    Audio->Log.Clear();
    Credits->Tick(0.1f);
    EXPECT_EQ(Audio->Log.LastLine().ToUtf8(), "IsTunePlaying");
    EXPECT_EQ(Audio->Log.Lines.Num(), 1);
}

// The panel is made with the credit window as its host: a click on it turns the page; Escape ends
// the credits: the login screen, the roll's bookkeeping reset, the music stopped at once, the
// music restored and the audio value the credits muted given back.
TEST_F(CreditWndTest, AClickOnThePanelTurnsThePageAndEscapeLeavesTheCredits) {
    AudioValue = 0.75f;
    Start();
    EXPECT_EQ(Audio->Value, 0.f);  // muted while the credits are shown
    KtHtmlViewer* viewer = Credits->GetViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetHostWindow(), Credits);
    // The click and the key go where a running client sends them: through the window-manager root.
    const KtRect panel = viewer->GetRect();
    const INT x = appTrunc(panel.position.x) + 50, y = appTrunc(panel.position.y) + 50;
    Console->GetWndMain()->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    Console->GetWndMain()->DispatchWndMsg(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    EXPECT_EQ(Credits->GetPageIndex(), 1);
    EXPECT_EQ(State(), "CREDITSTATE");
    EXPECT_EQ(KConsoleWnd::GetFocusedWindow(), viewer);

    Music();
    Audio->Log.Clear();
    Console->GetWndMain()->DispatchWndMsg(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(State(), "LOGINSTATE");
    EXPECT_EQ(Credits->GetPageIndex(), 0);
    EXPECT_EQ(Credits->GetPageDuration(), 0);
    EXPECT_EQ(Credits->GetElapsed(), 0.f);
    EXPECT_NE(KConsoleWnd::GetFocusedWindow(), viewer);
    std::string audio;
    for (const FString& line : Audio->Log.Lines) audio += (audio.empty() ? "" : "|") + line.ToUtf8();
    EXPECT_EQ(audio, "StopAllTunes 0.00,0|SetValue 0.75");
    EXPECT_EQ(Music(), std::vector<std::string>{"RestoreLobbyMusic"});
    EXPECT_EQ(Audio->Value, 0.75f);

    // Another key on the panel changes nothing of the credits.
    Roll();
    Console->GetWndMain()->DispatchWndMsg(WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(State(), "CREDITSTATE");
    // A viewer hosted by another window keeps the click and Escape to itself.
    KtHtmlViewer* other = KtProbeWnd::PlaceTestWnd(ConstructObjectWith<KtHtmlViewer>(), "Other", 0, 0, 100, 100,
                                                   KWS_VISIBLE, Console->GetRootWnd());
    other->SetParentWndHandle(MakeWnd("Host", 0, 0, 10, 10, KWS_VISIBLE)->GetHandle());
    const INT page = Credits->GetPageIndex();
    EXPECT_EQ(other->OnLButtonDown(0, 0), 1);
    other->OnKeyDown(VK_ESCAPE, 0);
    EXPECT_EQ(Credits->GetPageIndex(), page);
    EXPECT_EQ(State(), "CREDITSTATE");
}

}  // namespace
