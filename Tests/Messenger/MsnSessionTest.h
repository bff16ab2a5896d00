// The messenger sessions' test world: the game window hands the socket notices to the
// sessions that own the sockets, as the console does for the messenger client, and an owner
// records what the sessions report.
#pragma once

#include "FConfigCache.h"
#include "KModuleState.h"
#include "LocalHttpsPeer.h"
#include "KWindowTestEnv.h"
#include "FriendLists.h"
#include "KtWndDefs.h"
#include "MsnFriend.h"
#include "MsnScriptedPeer.h"
#include "NetSettings.h"
#include "NotificationProcess.h"
#include "MsnProcess.h"
#include "ProcessOwner.h"
#include "SocketNoticePump.h"
#include "Win32State.h"
#include "XMLUIManager.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Plays the client's part for the sessions: keeps the account, makes the notification
// session of an XFR NS, frees ended sessions, and records every report as a short text
// ("error 930", "login bo@x.test Bo").
class FRecordingProcessOwner : public ProcessOwner {
public:
    void NotifyError(const FString& code) override {
        Events.push_back("error " + code.ToUtf8());
        if (OnError) OnError(code);
    }
    // The sessions' notices go to the test world's game window, and their UI events to the
    // interface's scripts, as the client facade sends them.
    HWND GetNoticeWindow() const override { return NoNoticeWindow ? nullptr : KModule().GameWindow; }
    void RaiseUIEvent(INT eventId, const FString& param) override { XMLUIManager::RaiseUIEvent(eventId, param); }
    FString GetAccount() const override { return Account; }
    bool NoNoticeWindow = false;
    FString GetPassword() const override { return Password; }
    FString GetInitialStatus() const override { return InitialStatus; }
    FriendLists* GetFriendLists() override { return &Lists; }
    void ConnectNotificationServer(const MsnServerAddress& address) override {
        Events.push_back("connect " + address.Host.ToUtf8() + ":" + std::to_string(address.Port));
        Notification = new NotificationProcess(this, address, 1);
        Sessions->push_back(Notification);
        if (!Notification->ConnectToServer()) NotifyError(u"930");
    }
    void NotifyLogin(const MsnFriend& own) override {
        Events.push_back("login " + own.GetAccount().ToUtf8() + " " + own.GetNickname().ToUtf8());
    }
    void NotifyStatusChanged() override { Events.push_back("status changed"); }
    void NotifyDispatchProcessEnd() override {
        Events.push_back("dispatch end");
        Forget(Dispatch);
    }
    void NotifyNotificationProcessEnd(const FString& reason) override {
        Events.push_back("notification end " + reason.ToUtf8());
        Forget(Notification);
    }

    void Forget(Process*& session) {
        if (!session) return;
        Sessions->erase(std::remove(Sessions->begin(), Sessions->end(), session), Sessions->end());
        Process::Destroy(session);
        session = nullptr;
    }
    void DestroyAll() {
        Forget(Dispatch);
        Forget(Notification);
    }

    FString Account = u"bo@mail.peer.test";
    FString Password = u"pass word%";
    FString InitialStatus = u"NLN";
    FriendLists Lists;
    std::vector<Process*>* Sessions = nullptr;
    Process* Dispatch = nullptr;
    Process* Notification = nullptr;
    std::vector<std::string> Events;
    std::function<void(const FString&)> OnError;
};

// The passport login's nexus and login servers ("nexus.peer.test", "login.peer.test") served by
// the local web server.
inline void ServePassportAt(FLocalHttpsPeer& web)
{
    ASSERT_NE(GConfig, nullptr);
    GConfig->SetString(u"Messenger", u"PassportNexus", u"nexus.peer.test");
    GConfig->SetString(u"Messenger", u"PassportHosts", u"peer.test");
    Win32NetSetCaFile(FLocalHttpsPeer::CaFile().c_str());
    for (const char* host : {"nexus.peer.test", "login.peer.test"}) {
        Win32NetSetHostAddress(host, "127.0.0.1");
        Win32NetSetWebPort(host, 443, web.Port());
    }
}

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
        Owner.Sessions = &Sessions;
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
        Owner.DestroyAll();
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
