// The conversation windows' test world: a messenger client signed in as "me@home.example"
// (nickname "Me Too") with a few contacts, and a harness that plays the tab window's part for one
// conversation window: it binds the window to the session of the first join or message, routes
// the session's events to it and notes the dialogs and the closing it is asked for.
#pragma once

#include "ChatBox.h"
#include "ChatFrameCtrl.h"
#include "ChatWnd.h"
#include "ChatWndOwner.h"
#include "FriendLists.h"
#include "KtEditBox.h"
#include "Msn.h"
#include "MsnScriptedPeer.h"
#include "MsnWindowsTest.h"
#include "MsnWndEvents.h"
#include "SwitchboardSession.h"

#include <cstdio>

class FConversationHarness : public MsnWndEvents, public ChatWndOwner {
public:
    void NotifyJoin(SwitchboardSession* s, MsnFriend c) override {
        if (!Window) return;
        if (Window->GetSession() != s) {
            Window->SetSession(s);
            Window->SetRoster();
            return;
        }
        Window->AddJoinNotice(c);
        Window->SetRoster();
    }
    void NotifyLeave(SwitchboardSession* s, MsnFriend c) override {
        if (!Window || Window->GetSession() != s) return;
        Window->AddLeaveNotice(c);
        Window->SetRoster();
    }
    void NotifyMessage(SwitchboardSession* s, MsnFriend c, MsnMessage m) override {
        if (!Window) return;
        if (!Window->GetSession()) {
            Window->SetSession(s);
            Window->SetRoster();
        }
        Window->ReceiveInstantMessage(c, m);
    }
    void NotifyTyping(SwitchboardSession* s, MsnFriend c) override {
        if (Window && Window->GetSession() == s) Window->ShowTyping(c);
    }
    void NotifyInvitation(SwitchboardSession* s, MsnFriend c, MsnMessage m) override {
        if (Window && Window->GetSession() == s) Window->ReceiveInvitation(c, m);
    }
    void NotifySessionEnd(SwitchboardSession* s) override {
        if (Window && Window->GetSession() == s) Window->ForgetSession();
    }
    void ShowMessageDialog(INT systemMessage) override { Notes.push_back("dialog " + std::to_string(systemMessage)); }
    void CloseChatWnd(ChatWnd*) override { Notes.push_back("close"); }

    ChatWnd* Window = nullptr;
    std::vector<std::string> Notes;
};

class MsnChatWindowTest : public MsnWindowsTest {
protected:
    void SetUp() override {
        MsnWindowsTest::SetUp();
        Client = new Msn(&Harness);
        Log->ExpectLine(u"Messenger: the host dispatch.messenger.example could not be found");
        Client->Login(u"me@home.example", u"secret");
        Client->NotifyLogin(MsnFriend(u"me@home.example", u"Me%20Too"));
        AddContact(u"kim@mail.example", u"Kim", u"NLN");
        AddContact(u"lee@mail.example", u"Lee", u"NLN");
        AddContact(u"bo@mail.example", u"Bo", u"BSY");
        AddContact(u"off@mail.example", u"Off", u"FLN");
        AddContact(u"hid@mail.example", u"Hid", u"HDN");
    }
    void TearDown() override {
        delete Client;
        Client = nullptr;
        MsnWindowsTest::TearDown();
    }

    void AddContact(const TCHAR* account, const TCHAR* nickname, const TCHAR* status) {
        MsnFriend c(account, nickname);
        c.SetStatus(status);
        Client->GetFriendLists()->GetFL()->AddFriend(c);
    }
    // A shown conversation window for the contact, the harness's window.
    ChatWnd* OpenOn(const TCHAR* account) {
        ChatWnd* window = ConstructObjectWith<ChatWnd>(&Harness, Client, FString(account), Client->GetMyFriend());
        Place(window, 200, 150, ChatWnd::Width, ChatWnd::Height, KWS_VISIBLE | KWS_ICONABLE);
        window->ShowWindow();
        Harness.Window = window;
        return window;
    }
    // Types the text into the window's send box and presses Enter.
    static void Type(ChatWnd* window, const TCHAR* text) {
        window->GetSendBox()->AddString(text, 0);
        window->DispatchWndMsg(KWM_NOTIFY, ChatWnd::SendEditID, 1);
    }
    // The rows of a list box, each "text|colour|reserved" and "|icon" when it has one.
    static std::vector<std::string> Rows(const KtListBox* box) {
        std::vector<std::string> out;
        for (INT i = 0; i < box->GetRowNum(); ++i) {
            const KtLBData* row = box->GetRow(i);
            char colour[16];
            std::snprintf(colour, sizeof(colour), "%08X", (unsigned)row->GetColor());
            std::string line = FString(row->text.GetText() ? row->text.GetText() : u"").ToUtf8() + "|" + colour + "|" +
                               std::to_string(row->reserved);
            if (row->icon) line += "|" + row->icon->GetPathName().ToUtf8();
            out.push_back(line);
        }
        return out;
    }
    bool PumpUntilDone(FMsnScriptedPeer& peer) {
        const bool done = PumpSocketsUntil([&] { return peer.Done() || !peer.Failure().empty(); }, 6000);
        EXPECT_EQ(peer.Failure(), "");
        return done && peer.Failure().empty();
    }
    static MsnServerAddress Local(const FMsnScriptedPeer& peer) { return MsnServerAddress(u"127.0.0.1", peer.Port()); }
    static std::string Msg(const std::string& head, const std::string& payload) {
        return head + " " + std::to_string(payload.size()) + "\r\n" + payload;
    }
    // The payload of a text line as the window sends it.
    static std::string TextPayload(const std::string& body, int colour) {
        return "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nX-MMS-IM-Format: FN=Arial; EF=l; CO=" +
               std::to_string(colour) + "; CS=0; PF=22\r\n\r\n" + body;
    }

    FConversationHarness Harness;
    Msn* Client = nullptr;
};
