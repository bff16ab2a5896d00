// The auto-login window: the settings of "AutoLog.txt" and their limits, the progress lines it
// paints, the login it sends at its first paint (one-time password 0), and the tries again after
// a refusal, each after a delay that doubles, up to the limit.
#include "ConsoleScriptedTest.h"

#include "AppTime.h"
#include "FCanvasCall.h"
#include "FConfigCache.h"
#include "KtAutoLogWnd.h"
#include "KtGDevice.h"
#include "KtVirtualWndMain.h"

#include <string>
#include <vector>

namespace {

class AutoLogWndTest : public ConsoleScriptedTest {
protected:
    void TearDown() override {
        appClearFakeSeconds();
        ConsoleScriptedTest::TearDown();
    }
    // The file's text; the configuration cache reads it afresh.
    void File(const std::string& lines) {
        WriteGameFile("System/AutoLog.txt", "[AutoLogOn]\r\n" + lines);
        GConfig->Reset();
    }
    // A full-screen window made through its class, as the engine makes it.
    KtAutoLogWnd* Make() {
        return KtProbeWnd::PlaceTestWnd(ConstructObject<KtAutoLogWnd>(), "AutoLog", 0, 0, 1000, 800, KWS_VISIBLE,
                                        Console->GetRootWnd());
    }
    // One paint: the texts drawn, "x,y text" each.
    std::vector<std::string> Paint(KtAutoLogWnd* wnd) {
        KtGDevice* device = Console->GetWndMain()->GetGDevice();
        device->SetCanvas(World->Canvas);
        World->Canvas->ClearCalls();
        wnd->OnPaint(device);
        device->ReleaseCanvas();
        std::vector<std::string> texts;
        for (const FCanvasCall& call : World->Canvas->Calls)
            if (call.Op == CANVAS_Text)
                texts.push_back(std::to_string(call.X) + "," + std::to_string(call.Y) + " " + call.Text.ToUtf8());
        return texts;
    }
    std::vector<std::string> Logins() {
        std::vector<std::string> out;
        for (const std::string& call : TakeSent())
            if (call.rfind("RequestAuthLogin", 0) == 0) out.push_back(call);
        return out;
    }
};

TEST_F(AutoLogWndTest, TheFirstPaintSendsTheFilesAccountOnceWithTheFirstProgressLine) {
    File("QxID=tamsin\r\nQxPasswd=lantern42\r\nQxSlot=2\r\n");
    Network->Net.Recorder.SetAnswer(u"RequestAuthLogin", 1);
    KtAutoLogWnd* wnd = Make();
    EXPECT_EQ(KtAutoLogWnd::GetAccount(), FString(u"tamsin"));
    EXPECT_EQ(KtAutoLogWnd::HasPassword(), 1);
    EXPECT_EQ(KtAutoLogWnd::GetSlot(), 2);
    // The lines start at 4/10 of the width and a quarter of the height.
    EXPECT_EQ(wnd->GetTextX(), 400);
    EXPECT_EQ(wnd->GetTextY(), 200);
    EXPECT_EQ(wnd->IsRequested(), 0);
    EXPECT_EQ(Paint(wnd), std::vector<std::string>{"400,200 1.Authorizing...."});
    EXPECT_EQ(Logins(), std::vector<std::string>{"RequestAuthLogin(\"tamsin\", \"lantern42\", 0)"});
    EXPECT_EQ(wnd->IsRequested(), 1);
    Paint(wnd);
    EXPECT_TRUE(Logins().empty());
}

TEST_F(AutoLogWndTest, TheFilesKeysAndTheirLimits) {
    const std::string longName(80, 'a');
    struct Case {
        std::string Lines;
        std::string Account;
        INT Password, Slot;
    } cases[] = {
        {"QxID=tamsin\r\nQxPasswd=lantern42\r\n", "tamsin", 1, 0},  // no slot: 0
        {"QxID=" + longName + "\r\nQxPasswd=" + longName + "\r\nQxSlot=5\r\n", std::string(64, 'a'), 1, 5},
        {"QxID=tamsin\r\n", "tamsin", 0, 0},  // without a password there is no auto-login
        {"", "", 0, 0},
    };
    Log->ExpectLine(u"AutoLogOn: AutoLog.txt names no account and password; no automatic login");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lines);
        File(c.Lines);
        KtAutoLogWnd* wnd = Make();
        EXPECT_EQ(KtAutoLogWnd::GetAccount().ToUtf8(), c.Account);
        EXPECT_EQ(KtAutoLogWnd::HasPassword(), c.Password);
        EXPECT_EQ(KtAutoLogWnd::GetSlot(), c.Slot);
        Paint(wnd);
        EXPECT_EQ(Logins().size(), c.Password ? 1u : 0u);
    }
}

TEST_F(AutoLogWndTest, ARefusedLoginIsTriedAgainAfterADoublingDelayUpToTheLimit) {
    File("QxID=tamsin\r\nQxPasswd=lantern42\r\nRetryDelay=2\r\nRetryLimit=3\r\n");
    Log->ExpectLine(u"AutoLogOn: the login was refused 3 times; no further try");
    appSetFakeSeconds(100.0);
    KtAutoLogWnd* wnd = Make();
    EXPECT_EQ(wnd->RetryDelayAfter(1), 2.f);
    EXPECT_EQ(wnd->RetryDelayAfter(2), 4.f);
    struct Case {
        DOUBLE Now;
        size_t Sent;
        INT Tries;
    } cases[] = {
        {100.0, 1, 1},  // refused: the next try 2 seconds on
        {101.5, 0, 1},
        {102.0, 1, 2},  // refused again: 4 seconds on
        {105.0, 0, 2},
        {106.0, 1, 3},  // the third refusal uses up the tries
        {200.0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Now);
        appSetFakeSeconds(c.Now);
        Paint(wnd);
        EXPECT_EQ(Logins().size(), c.Sent);
        EXPECT_EQ(wnd->GetTries(), c.Tries);
    }
    EXPECT_EQ(wnd->IsRequested(), 0);
    EXPECT_EQ(wnd->GetStep(), 3);
    EXPECT_EQ(Paint(wnd), std::vector<std::string>{"400,200 Can not connect to server"});
}

}  // namespace
