// The messenger page's conversations: windows opened on request and for incoming sessions, the
// session events routed to their window, the task bar's flashing, leaving participants, the
// pool of closed windows, going invisible and signing out with conversations open.
#include "AlarmWnd.h"
#include "ChatBox.h"
#include "ChatWnd.h"
#include "FriendList.h"
#include "FriendLists.h"
#include "MsnReceivedCommand.h"
#include "MsnPageWorld.h"
#include "SwitchboardSession.h"
#include "Task.h"
#include "TaskWnd.h"

#include <string>
#include <vector>

namespace {

class MsnChatRoutingTest : public MsnPageTest {
protected:
    void SetUp() override {
        MsnPageTest::SetUp();
        SignIn();
        for (const char* account : {"kim@mail.example", "lee@mail.example", "ann@mail.example"})
            Client->GetFriendLists()->GetFL()->AddFriend(Contact(account, account, "NLN"));
    }
    void TearDown() override {
        for (SwitchboardSession* s : Sessions) Process::Destroy(s);
        Sessions.clear();
        MsnPageTest::TearDown();
    }
    // A conversation session (not connected) with its participants.
    SwitchboardSession* Session(const char* id, std::initializer_list<const char*> participants) {
        auto* session = new SwitchboardSession(Client, MsnServerAddress(u"127.0.0.1", 1), FString::FromUtf8(id));
        for (const char* account : participants) session->AddFriend(Contact(account, account, "NLN"));
        Sessions.push_back(session);
        return session;
    }
    static MsnMessage Text(const char* body) {
        MsnMessage message;
        message.SetType(MSG_TEXT);
        message.SetBody(FString::FromUtf8(body));
        return message;
    }
    ChatWnd* WindowOf(SwitchboardSession* session) const { return Page->GetSessionWnds().FindRef(session->GetSessionId()); }
    INT Flashing(SwitchboardSession* session) const {
        Task* task = Page->GetTaskWnd() ? Page->GetTaskWnd()->FindTaskBySession(session) : nullptr;
        return task ? task->IsFlashing() : -1;
    }
    INT ChatCount(const char* account) const {
        TArray<ChatWnd*> windows;
        Page->GetChatWnds().MultiFind(FString::FromUtf8(account), windows);
        return windows.Num();
    }

    std::vector<SwitchboardSession*> Sessions;
};

TEST_F(MsnChatRoutingTest, OpeningTheSameContactTwiceGivesOneWindowBoundAtTheJoin) {
    Page->OpenChatWnd(Contact("kim@mail.example", "Kim", "NLN"));
    Page->OpenChatWnd(Contact("kim@mail.example", "Kim", "NLN"));
    ASSERT_EQ(ChatCount("kim@mail.example"), 1);
    ChatWnd* window = Page->FindChatWnd(u"kim@mail.example");
    EXPECT_TRUE(Shown(window));
    EXPECT_TRUE(window->IsInUse());
    EXPECT_TRUE(Shown(Page->GetTaskWnd()));
    const KtPoint at = window->GetRect().position;
    EXPECT_TRUE(at.x >= 200 && at.x < 400 && at.y >= 150 && at.y < 300) << at.x << "," << at.y;
    // The invited contact's join binds the session to the waiting window with a task.
    SwitchboardSession* session = Session("11", {"kim@mail.example"});
    Page->NotifyJoin(session, Contact("kim@mail.example", "Kim", "NLN"));
    EXPECT_EQ(WindowOf(session), window);
    EXPECT_EQ(window->GetSession(), session);
    EXPECT_EQ(Flashing(session), 0);
    // A join of a session nobody waits for is ignored.
    SwitchboardSession* other = Session("12", {"ann@mail.example"});
    Page->NotifyJoin(other, Contact("ann@mail.example", "Ann", "NLN"));
    EXPECT_EQ(WindowOf(other), nullptr);
}

TEST_F(MsnChatRoutingTest, AnIncomingConversationWaitsHiddenWithAFlashingTaskAndTheMessageAlarm) {
    SwitchboardSession* session = Session("21", {"lee@mail.example"});
    Page->NotifyMessage(session, Contact("lee@mail.example", "Lee", "NLN"), Text("hi"));
    ChatWnd* window = WindowOf(session);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(window));
    EXPECT_EQ(Flashing(session), 1);
    EXPECT_TRUE(Shown(Page->GetAlarmWnd()));
    EXPECT_EQ(Page->GetAlarmWnd()->GetKind(), AlarmWnd::ALARM_Message);
    EXPECT_EQ(Page->GetAlarmWnd()->GetChatWnd(), window);
    // Later lines go to the same window; while it is hidden its task flashes.
    Page->GetTaskWnd()->FindTaskBySession(session)->SetFlash(0);
    Page->NotifyMessage(session, Contact("lee@mail.example", "Lee", "NLN"), Text("are you there"));
    EXPECT_EQ(ChatCount("lee@mail.example"), 1);
    EXPECT_EQ(Flashing(session), 1);
    // Opening it from the contact brings it up and stops the flashing; no new session is asked.
    Page->OpenChatWnd(Contact("lee@mail.example", "Lee", "NLN"));
    EXPECT_TRUE(Shown(window));
    EXPECT_EQ(Flashing(session), 0);
    // A typing notice reaches it; one for a session without a window is ignored.
    Page->NotifyTyping(session, Contact("lee@mail.example", "Lee", "NLN"));
    EXPECT_EQ(window->GetTypingEntries().Num(), 1);
    Page->NotifyTyping(Session("22", {"ann@mail.example"}), Contact("ann@mail.example", "Ann", "NLN"));
    EXPECT_EQ(Page->GetSessionWnds().Num(), 1);
}

TEST_F(MsnChatRoutingTest, WithoutTheOptionNoMessageAlarm) {
    GMsnMessageAlarm = 0;
    Page->NotifyMessage(Session("23", {"lee@mail.example"}), Contact("lee@mail.example", "Lee", "NLN"), Text("hi"));
    EXPECT_FALSE(Shown(Page->GetAlarmWnd()));
}

TEST_F(MsnChatRoutingTest, AGroupConversationIsNotReusedForAOneToOneRequest) {
    SwitchboardSession* group = Session("31", {"kim@mail.example", "lee@mail.example"});
    Page->NotifyMessage(group, Contact("kim@mail.example", "Kim", "NLN"), Text("all here"));
    ChatWnd* groupWnd = WindowOf(group);
    ASSERT_NE(groupWnd, nullptr);
    ASSERT_TRUE(groupWnd->IsGroup());
    Page->OpenChatWnd(Contact("kim@mail.example", "Kim", "NLN"));
    EXPECT_EQ(ChatCount("kim@mail.example"), 2);
    EXPECT_NE(Page->FindChatWnd(u"kim@mail.example"), groupWnd);
}

TEST_F(MsnChatRoutingTest, LeavingParticipantsRefileTheWindowOrLeaveItWithoutASession) {
    SwitchboardSession* group = Session("41", {"kim@mail.example", "lee@mail.example", "ann@mail.example"});
    Page->NotifyMessage(group, Contact("kim@mail.example", "Kim", "NLN"), Text("hello all"));
    ChatWnd* window = WindowOf(group);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetAccount().ToUtf8(), "kim@mail.example");
    // The participant the window is filed under leaves: it is filed under the first one left.
    auto leave = [&](const char* account) {
        MsnReceivedCommand bye;
        ASSERT_TRUE(bye.Parse(FString::FromUtf8(("BYE " + std::string(account)).c_str())));
        group->ProcessBYE(bye);
        Page->NotifyLeave(group, Contact(account, account, "NLN"));
    };
    leave("kim@mail.example");
    EXPECT_EQ(window->GetAccount().ToUtf8(), "lee@mail.example");
    EXPECT_EQ(ChatCount("kim@mail.example"), 0);
    EXPECT_EQ(ChatCount("lee@mail.example"), 1);
    EXPECT_EQ(WindowOf(group), window);
    // The last one leaves: the window stays under its account and forgets the session.
    leave("ann@mail.example");
    leave("lee@mail.example");
    EXPECT_EQ(WindowOf(group), nullptr);
    EXPECT_EQ(window->GetSession(), nullptr);
    EXPECT_EQ(ChatCount("lee@mail.example"), 1);
}

TEST_F(MsnChatRoutingTest, AnEndedSessionIsForgotten) {
    SwitchboardSession* session = Session("51", {"kim@mail.example"});
    Page->NotifyMessage(session, Contact("kim@mail.example", "Kim", "NLN"), Text("bye soon"));
    ChatWnd* window = WindowOf(session);
    Page->NotifySessionEnd(session);
    EXPECT_EQ(WindowOf(session), nullptr);
    EXPECT_EQ(window->GetSession(), nullptr);
    EXPECT_EQ(ChatCount("kim@mail.example"), 1);
}

// Closed windows wait in the pool and keep their place; the task bar hides with its last task.
TEST_F(MsnChatRoutingTest, ClosedWindowsAreReusedAtTheirPlace) {
    std::vector<ChatWnd*> windows;
    for (const char* account : {"kim@mail.example", "lee@mail.example", "ann@mail.example"}) {
        Page->OpenChatWnd(Contact(account, account, "NLN"));
        windows.push_back(Page->FindChatWnd(FString::FromUtf8(account)));
    }
    SwitchboardSession* session = Session("61", {"kim@mail.example"});
    Page->NotifyJoin(session, Contact("kim@mail.example", "Kim", "NLN"));
    const KtPoint kimAt = windows[0]->GetRect().position;
    windows[0]->HideWindow();
    Page->CloseChatWnd(windows[0]);
    EXPECT_FALSE(windows[0]->IsInUse());
    EXPECT_EQ(WindowOf(session), nullptr);
    EXPECT_EQ(Page->GetTaskWnd()->GetTaskCount(), 0);
    EXPECT_FALSE(Shown(Page->GetTaskWnd()));
    for (ChatWnd* w : {windows[1], windows[2]}) {
        w->HideWindow();
        Page->CloseChatWnd(w);
    }
    EXPECT_EQ(Page->GetChatWnds().Num(), 0);
    EXPECT_EQ(Page->GetIdleChatWnds().Num(), 3);
    Page->OpenChatWnd(Contact("kim@mail.example", "Kim", "NLN"));
    ChatWnd* reused = Page->FindChatWnd(u"kim@mail.example");
    EXPECT_EQ(reused, windows[0]);
    EXPECT_EQ(reused->GetRect().position.x, kimAt.x);
    EXPECT_EQ(reused->GetRect().position.y, kimAt.y);
}

// Invisible: every window goes to the pool but the sessions stay; a later message opens one again.
TEST_F(MsnChatRoutingTest, GoingInvisibleLeavesTheSessionsOpen) {
    SwitchboardSession* session = Session("71", {"lee@mail.example"});
    Page->NotifyMessage(session, Contact("lee@mail.example", "Lee", "NLN"), Text("one"));
    ChatWnd* window = WindowOf(session);
    Page->SetInvisible();
    EXPECT_EQ(Page->GetChatWnds().Num(), 0);
    EXPECT_EQ(Page->GetSessionWnds().Num(), 0);
    EXPECT_FALSE(Shown(window));
    EXPECT_FALSE(Shown(Page->GetTaskWnd()));
    Page->NotifyMessage(session, Contact("lee@mail.example", "Lee", "NLN"), Text("two"));
    EXPECT_EQ(WindowOf(session), window);
}

TEST_F(MsnChatRoutingTest, SigningOutWithConversationsOpenPutsThemAllAway) {
    for (const char* account : {"kim@mail.example", "lee@mail.example", "ann@mail.example"})
        Page->OpenChatWnd(Contact(account, account, "NLN"));
    Page->Logout();
    EXPECT_EQ(Page->GetChatWnds().Num(), 0);
    EXPECT_EQ(Page->GetSessionWnds().Num(), 0);
    EXPECT_EQ(Page->GetIdleChatWnds().Num(), 3);
    for (ChatWnd* w : Page->GetIdleChatWnds()) {
        EXPECT_FALSE(Shown(w));
        EXPECT_FALSE(w->IsInUse());
    }
    // Showing the page afterwards shows no window of the pool.
    Main->ShowWindow();
    for (ChatWnd* w : Page->GetIdleChatWnds()) EXPECT_FALSE(Shown(w));
}

// Shown again after sign-in, the page shows the windows the user did not put away.
TEST_F(MsnChatRoutingTest, ShowingThePageShowsTheOpenWindowsNotPutAway) {
    Page->OpenChatWnd(Contact("kim@mail.example", "Kim", "NLN"));
    Page->OpenChatWnd(Contact("lee@mail.example", "Lee", "NLN"));
    ChatWnd* kim = Page->FindChatWnd(u"kim@mail.example");
    ChatWnd* lee = Page->FindChatWnd(u"lee@mail.example");
    lee->SetHidden(1);
    kim->HideWindow();
    lee->HideWindow();
    Page->ShowWindow();
    EXPECT_TRUE(Shown(kim));
    EXPECT_FALSE(Shown(lee));
}

// Incoming conversations from hundreds of callers: the page makes at most its cap of windows and
// refuses the rest (their session is closed) with a line, so the window table never fills; a
// window the player closes serves the next caller, whose line shows in it.
TEST_F(MsnChatRoutingTest, ConversationWindowsAreCappedAndTheRestRefused) {
    KtVirtualWndMain* table = Cast<KtVirtualWndMain>(Root->GetRoot());
    ASSERT_NE(table, nullptr);
    auto lines = [](ChatWnd* window) {
        std::string out;
        ChatBox* box = window->GetChatBox();
        for (INT i = 0; i < box->GetRowNum(); ++i)
            out += FString(box->GetRow(i)->text.GetText() ? box->GetRow(i)->text.GetText() : u"").ToUtf8() + "|";
        return out;
    };
    Log->ExpectLine(u"MsnWnd: the conversation with");
    const INT cap = MsnWnd::MaxChatWnds;
    std::vector<SwitchboardSession*> calls;
    for (INT i = 0; i < 300; ++i) {
        const std::string account = "caller" + std::to_string(i) + "@mail.example";
        SwitchboardSession* session = Session(std::to_string(1000 + i).c_str(), {account.c_str()});
        calls.push_back(session);
        Page->NotifyMessage(session, Contact(account.c_str(), account.c_str(), "NLN"), Text(("hi " + std::to_string(i)).c_str()));
    }
    EXPECT_EQ(Page->GetSessionWnds().Num(), cap);
    EXPECT_EQ(Page->GetChatWndCount(), cap);
    EXPECT_EQ(Log->Count(u"MsnWnd: the conversation with"), 300 - cap);
    EXPECT_EQ(Log->Count(u"MsnWnd: the conversation with caller299@mail.example is refused: 40 conversations are open"), 1);
    EXPECT_LT(table->GetWindowCount(), KWND_MAX_WINDOWS / 4);
    EXPECT_EQ(WindowOf(calls[cap]), nullptr);
    ChatWnd* first = WindowOf(calls[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(lines(first).find("hi 0"), std::string::npos) << lines(first);
    // The player closes one: the next caller gets that window and its line.
    Page->CloseChatWnd(first);
    SwitchboardSession* late = Session("2000", {"late@mail.example"});
    Page->NotifyMessage(late, Contact("late@mail.example", "Late", "NLN"), Text("made it"));
    EXPECT_EQ(WindowOf(late), first);
    EXPECT_NE(lines(first).find("made it"), std::string::npos) << lines(first);
    EXPECT_EQ(Page->GetChatWndCount(), cap);
}

}  // namespace
