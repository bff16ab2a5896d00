// The messenger sessions' test world: the game window hands the socket notices to the
// sessions that own the sockets, as the console does for the messenger client, and an owner
// records what the sessions report.
#pragma once

#include "KModuleState.h"
#include "KWindowTestEnv.h"
#include "KtWndDefs.h"
#include "MsnScriptedPeer.h"
#include "NetSettings.h"
#include "Process.h"
#include "ProcessOwner.h"
#include "SocketNoticePump.h"
#include "Win32State.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Every report of the sessions as a short text ("error 930").
class FRecordingProcessOwner : public ProcessOwner {
public:
    void NotifyError(const FString& code) override {
        Events.push_back("error " + code.ToUtf8());
        if (OnError) OnError(code);
    }

    std::vector<std::string> Events;
    std::function<void(const FString&)> OnError;
};

// A clean network stand-in and module with the game window recorded.
class MsnNetworkTest : public KWindowTest {
protected:
    void SetUp() override {
        KWindowTest::SetUp();
        Win32ResetState();
        Win32NetResetState();
        KModule().Reset();
        KModule().GameWindow = Win32GetGameWindow();
    }
    void TearDown() override {
        Win32NetResetState();
        KModule().Reset();
        Win32ResetState();
        KWindowTest::TearDown();
    }
};

class MsnSessionTest : public MsnNetworkTest {
protected:
    void SetUp() override {
        MsnNetworkTest::SetUp();
        SetGameWindowProc(KModule().GameWindow, [this](HWND, UINT m, WPARAM w, LPARAM l) {
            if (m != KWM_SOCKET && m != KWM_SOCKETDATA) return (LRESULT)0;
            auto it = std::find_if(Sessions.begin(), Sessions.end(),
                                   [&](Process* p) { return p->GetSocket() == (SOCKET)w; });
            if (it == Sessions.end()) return (LRESULT)0;
            Process* session = *it;
            return (LRESULT)(m == KWM_SOCKET ? session->OnConnectNotice((SOCKET)w, l)
                                             : session->OnReadNotice((SOCKET)w, l));
        });
    }
    void TearDown() override {
        Sessions.clear();
        MsnNetworkTest::TearDown();
    }

    // Pumps until the peer has taken every step of its script.
    void PumpUntilDone(FMsnScriptedPeer& peer) {
        EXPECT_TRUE(PumpSocketsUntil([&] { return peer.Done() || !peer.Failure().empty(); }, 6000));
        EXPECT_EQ(peer.Failure(), "");
    }

    FRecordingProcessOwner Owner;
    std::vector<Process*> Sessions;
};
