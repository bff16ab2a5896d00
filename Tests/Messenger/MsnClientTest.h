// The messenger client's test world: the game window hands the socket notices to the client,
// as the console does, and a window records every event the client raises as a short text
// ("message 77 kim@mail.example hello").
#pragma once

#include "Msn.h"
#include "MsnSessionTest.h"
#include "MsnWndEvents.h"
#include "SwitchboardSession.h"

#include <functional>
#include <string>
#include <vector>

// Turns the client's callbacks into lines of text and runs a real client against them. The fixture
// creates the client with the recording window as its listener and installs a game window
// procedure that passes socket notices on to it. A test pumps sockets until a scripted peer is
// done or an expected line turns up. The lines stay in order of arrival, so a test can compare the
// whole sequence or wait for one entry.
class FRecordingMsnWindow : public MsnWndEvents {
public:
    // A question rather than an event: it answers from the field a test sets and leaves no line in
    // the list.
    bool HasFriendTreeRoot() const override { return TreeHasRoot; }
    void NotifyLogin(MsnFriend own) override { Add("login " + own.GetAccount().ToUtf8()); }
    void NotifyLogout(FString reason) override { Add("logout " + reason.ToUtf8()); }
    void NotifyChangeNickname(MsnFriend own) override { Add("nickname " + own.GetNickname().ToUtf8()); }
    void NotifyError(FString code) override { Add("error " + code.ToUtf8()); }
    void NotifyAddFriend(MsnFriend c) override { Add("add " + c.GetAccount().ToUtf8()); }
    void NotifyRemoveFriend(FString account) override { Add("remove " + account.ToUtf8()); }
    void NotifyAddGroup(MsnGroup g) override { Add("group " + std::to_string(g.GetId()) + " " + g.GetName().ToUtf8()); }
    void RefreshFriendTree() override { Add("refresh"); }
    void NotifyInitialStatus(MsnFriend c) override { Add(Presence("initial", c)); }
    void NotifyOnline(MsnFriend c) override { Add(Presence("online", c)); }
    void NotifyOffline(MsnFriend c) override { Add(Presence("offline", c)); }
    void NotifyAddedByUser(MsnFriend c) override { Add("added-by " + c.GetAccount().ToUtf8()); }
    void NotifyNewMail(FString sender) override { Add("mail " + sender.ToUtf8()); }
    void NotifySessionReady(SwitchboardSession* s) override { Add("ready " + Id(s)); }
    void NotifyJoin(SwitchboardSession* s, MsnFriend c) override { Add("join " + Id(s) + " " + c.GetAccount().ToUtf8()); }
    void NotifyLeave(SwitchboardSession* s, MsnFriend c) override {
        Add("leave " + Id(s) + " " + c.GetAccount().ToUtf8());
    }
    void NotifyMessage(SwitchboardSession* s, MsnFriend sender, MsnMessage m) override {
        Add("message " + Id(s) + " " + sender.GetAccount().ToUtf8() + " " + m.GetBody().ToUtf8());
    }
    void NotifyTyping(SwitchboardSession* s, MsnFriend sender) override {
        Add("typing " + Id(s) + " " + sender.GetAccount().ToUtf8());
    }
    void NotifyInvitation(SwitchboardSession* s, MsnFriend sender, MsnMessage m) override {
        Add("invitation " + Id(s) + " " + sender.GetAccount().ToUtf8() + " " + m.GetInvitationCookie().ToUtf8());
    }
    void NotifySessionEnd(SwitchboardSession* s) override { Add("end " + Id(s)); }

    std::vector<std::string> Events;
    bool TreeHasRoot = false;
    // Runs after each event is noted (a window that reacts).
    std::function<void(const std::string&)> React;

private:
    // Reads the session at the moment of the notice, so the pointer must be valid then; only the
    // text is kept.
    static std::string Id(SwitchboardSession* s) { return s->GetSessionId().ToUtf8(); }
    static std::string Presence(const char* what, const MsnFriend& c) {
        return std::string(what) + " " + c.GetAccount().ToUtf8() + " " + c.GetStatus().ToUtf8();
    }
    // The line is stored before the reaction runs, so a reaction that looks at the list finds its
    // own event last.
    void Add(const std::string& e) {
        Events.push_back(e);
        if (React) React(e);
    }
};

class MsnClientTest : public MsnNetworkTest {
protected:
    void SetUp() override {
        MsnNetworkTest::SetUp();
        Client = new Msn(&Window);
        // The notices reach the client registered in the module state, as the console hands them.
        SetGameWindowProc(KModule().GameWindow, [](HWND, UINT m, WPARAM w, LPARAM l) {
            // Looked up anew for each notice: a test may have destroyed the client by then, and a
            // late notice is then answered with 0.
            MsnSocketNoticeTarget* client = KModule().Messenger;
            if (!client) return (LRESULT)0;
            if (m == KWM_SOCKET) return (LRESULT)client->OnSocketConnect((SOCKET)w, l);
            if (m == KWM_SOCKETDATA) return (LRESULT)client->OnSocketEvent((SOCKET)w, l);
            return (LRESULT)0;
        });
    }
    void TearDown() override {
        // A test that destroys the client itself must set the pointer to null, which makes this
        // delete do nothing; otherwise the client would be deleted twice.
        delete Client;
        Client = nullptr;
        EXPECT_EQ(KModule().Messenger, nullptr);
        MsnNetworkTest::TearDown();
    }

    // Pumps until the peer has taken every step of its script.
    void PumpUntilDone(FMsnScriptedPeer& peer) {
        // A failed script also ends the wait, so the next check reports its text without waiting
        // out the limit.
        EXPECT_TRUE(PumpSocketsUntil([&] { return peer.Done() || !peer.Failure().empty(); }, 6000));
        EXPECT_EQ(peer.Failure(), "");
    }
    // The whole line must match, and one recorded before the call counts too.
    bool PumpUntilEvent(const std::string& e) {
        return PumpSocketsUntil([&] {
            for (const std::string& seen : Window.Events)
                if (seen == e) return true;
            return false;
        });
    }
    static MsnServerAddress Local(const FMsnScriptedPeer& peer) { return MsnServerAddress(u"127.0.0.1", peer.Port()); }

    // The client holds this window's address, so TearDown deletes the client while the window
    // still exists.
    FRecordingMsnWindow Window;
    Msn* Client = nullptr;
};
