// The conversation window without a server: the line box's rows (headers, indents, wrapping,
// the row limit), the participant box's icons and the title bar, a line to an offline contact,
// lines kept while no session exists and shown as not sent when none comes, typing notices on
// timers of their own, and a window cleared and given again.
#include "ChatFrameCtrl.h"
#include "FriendBox.h"
#include "InviteWnd.h"
#include "MsnChatWindowTest.h"

namespace {

class ChatWndTest : public MsnChatWindowTest {
protected:
    // The live UI timers of an owner, by id.
    std::vector<INT> TimersOf(KtObject* owner) const {
        std::vector<INT> ids;
        for (const KConsoleWnd::FUITimer& t : Console->GetUITimers())
            if (t.Owner == owner && !t.Killed) ids.push_back(t.ID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(ChatWndTest, TheLineBoxHeadsLinesWithTheSenderIndentsWrapsAndKeepsTheNewestRows) {
    ChatWnd* window = OpenOn(u"kim@mail.example");
    ChatBox* box = window->GetChatBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetRect().width, 238.f);
    const MsnFriend kim(u"kim@mail.example", u"Kim%20K");
    box->AddMessage(u"hello", &kim, 0xFF123456);
    box->AddMessage(u"a notice", nullptr, ChatWnd::NoticeColor);
    // 238 - 22 = 216 pixels hold 36 characters of 6; indented, 238 - 37 = 201 hold 33.
    const std::string forty(40, 'w');
    box->Add(FString::FromUtf8(forty.c_str()).operator*(), ChatBox::TextColor, 0);
    box->Add(FString::FromUtf8(forty.c_str()).operator*(), ChatBox::TextColor, 1);
    EXPECT_EQ(Rows(box), (std::vector<std::string>{
                             "Kim K says:|FF929292|0", "hello|FFDCDCDC|1", "a notice|FFE37171|0",
                             std::string(36, 'w') + "|FFDCDCDC|0", "wwww|FFDCDCDC|0",
                             std::string(33, 'w') + "|FFDCDCDC|1", "wwwwwww|FFDCDCDC|1"}));
    // A header text without "$s1" follows the name directly.
    FGameDataBuilder(*GQxGameData).SystemMsg(ChatBox::HeaderMessage, u": ");
    box->Clear();
    box->AddMessage(u"hi", &kim, 0);
    EXPECT_EQ(Rows(box)[0], "Kim K: |FF929292|0");

    // Unindented rows stand at the margin, indented ones 15 further, a row with an icon 17 further.
    box->AddIconLine(KtObject::LoadTexture(u"QxUI_Tz3.Msn.msnicon1"), u"joined", ChatWnd::JoinColor);
    const std::vector<std::string> texts = Paint(CANVAS_Text);
    const INT left = 200 + 9 + 4, top = 150 + 96 + 4;
    for (const std::string& expected :
         {"Text " + std::to_string(left) + "," + std::to_string(top) + " color=FF929292 \"Kim K: \"",
          "Text " + std::to_string(left + 15) + "," + std::to_string(top + 18) + " color=FFDCDCDC \"hi\"",
          "Text " + std::to_string(left + 17) + "," + std::to_string(top + 36 + 2) + " color=FF8CB48C \"joined\""})
        EXPECT_TRUE(Holds(texts, expected)) << expected << "\n" << ::testing::PrintToString(texts);

    // At 200 rows the oldest goes and the newest 14 stay in view.
    box->Clear();
    for (int i = 0; i < 205; ++i) box->AddMessage(FString::Printf(u"line %d", i).operator*(), nullptr, ChatBox::TextColor);
    EXPECT_EQ(box->GetRowNum(), 200);
    EXPECT_EQ(FString(box->GetRow(0)->text.GetText()).ToUtf8(), "line 5");
    EXPECT_EQ(box->GetFirstRow(), 186);
}

TEST_F(ChatWndTest, TheParticipantBoxAndTitleShowStatusIconsAndCutTheTitle) {
    ChatWnd* window = OpenOn(u"kim@mail.example");
    FriendBox* friends = window->GetFriendBox();
    struct {
        const TCHAR* Status;
        const char* Icon;
    } const cases[] = {{u"NLN", "msnicon1"}, {u"lun", "msnicon2"}, {u"bsy", "msnicon3"}, {u"fln", "msnicon4"}, {u"HDN", ""}};
    for (const auto& c : cases) {
        MsnFriend contact(u"x@mail.example", u"Name");
        contact.SetStatus(c.Status);
        friends->Clear();
        friends->AddFriend(contact, ChatWnd::TextColor);
        const KtLBData* row = friends->GetRow(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->icon ? row->icon->GetPathName().ToUtf8() : std::string(),
                  *c.Icon ? std::string("QxUI_Tz3.Msn.") + c.Icon : std::string())
            << FString(c.Status).ToUtf8();
    }
    window->SetWindowTitle(u"Kim,Lee,Bo,Somebody With A Long Name");
    EXPECT_EQ(window->GetFrame()->GetTitle().ToUtf8(), "Kim,Lee,Bo,Somebody With A Long Name");
    // 256 - 56 = 200 pixels, 12 kept for "...": 31 characters.
    EXPECT_TRUE(Holds(Paint(CANVAS_Text), "\"Kim,Lee,Bo,Somebody With A Long...\""));
    window->SetWindowTitle(u"Kim");
    EXPECT_TRUE(Holds(Paint(CANVAS_Text), "\"Kim - Messenger\""));
}

TEST_F(ChatWndTest, ALineToAnOfflineContactShowsAsUndeliveredAndGoesNowhere) {
    for (const TCHAR* account : {u"off@mail.example", u"stranger@mail.example"}) {
        ChatWnd* window = OpenOn(account);
        Type(window, u"see you");
        EXPECT_EQ(Rows(window->GetChatBox()),
                  (std::vector<std::string>{"The line could not be delivered.|FFE37171|-1|QxUI_Tz3.Msn.msnicon7",
                                            "   see you|FFE37171|0"}));
        EXPECT_EQ(window->GetPendingCount(), 0);
        EXPECT_EQ(window->GetSendBox()->GetBuffer(), nullptr);
        EXPECT_EQ(TakeServerLines(), std::vector<std::string>{});
    }
}

TEST_F(ChatWndTest, LinesKeptWithoutASessionThatNoSessionTakesShowAsNotSent) {
    ChatWnd* window = OpenOn(u"kim@mail.example");
    Type(window, u"one");
    Type(window, u"two");
    // Nothing is echoed as sent: the warning and both lines wait.
    EXPECT_EQ(Rows(window->GetChatBox()), std::vector<std::string>{});
    EXPECT_EQ(window->GetPendingCount(), 3);
    EXPECT_TRUE(window->IsWarningSent());
    // Every 8 seconds the oldest goes: the warning silently (it is due again), then each line as not sent.
    Advance(8.2f);
    EXPECT_EQ(window->GetPendingCount(), 2);
    EXPECT_FALSE(window->IsWarningSent());
    EXPECT_EQ(Rows(window->GetChatBox()), std::vector<std::string>{});
    Advance(8.2f);
    Advance(8.2f);
    EXPECT_EQ(window->GetPendingCount(), 0);
    EXPECT_EQ(Rows(window->GetChatBox()),
              (std::vector<std::string>{"The line could not be delivered.|FFE37171|-1|QxUI_Tz3.Msn.msnicon7",
                                        "   one|FFE37171|0",
                                        "The line could not be delivered.|FFE37171|-1|QxUI_Tz3.Msn.msnicon7",
                                        "   two|FFE37171|0"}));
    EXPECT_EQ(TakeServerLines(), std::vector<std::string>{});
    Type(window, u"three");
    EXPECT_EQ(window->GetPendingCount(), 2);
}

TEST_F(ChatWndTest, TypingNoticesHaveTimersOfTheirOwnAndAClearedWindowGivenAgainRestartsItsTimers) {
    ChatWnd* window = OpenOn(u"kim@mail.example");
    EXPECT_EQ(TimersOf(window), (std::vector<INT>{ChatWnd::TypingTimerID, ChatWnd::QueueTimerID}));
    MsnFriend kim(u"kim@mail.example", u"Kim"), lee(u"lee@mail.example", u"Lee");
    window->ShowTyping(kim);
    window->ShowTyping(lee);
    EXPECT_EQ(TimersOf(window), (std::vector<INT>{0xA12, 0xA14, 0xA15, 0xA16}));
    EXPECT_EQ(window->GetTypingText().ToUtf8(), "Typing:Kim,Lee");
    window->ShowTyping(MsnFriend(u"KIM@mail.example", u"Kim"));
    EXPECT_EQ(TimersOf(window), (std::vector<INT>{0xA12, 0xA14, 0xA16, 0xA17}));
    EXPECT_EQ(window->GetTypingText().ToUtf8(), "Typing:Lee,Kim");
    Advance(5.2f);
    EXPECT_EQ(window->GetTypingText().ToUtf8(), "");
    // The queue timer still runs after the typing notices ended.
    EXPECT_EQ(TimersOf(window), (std::vector<INT>{ChatWnd::TypingTimerID, ChatWnd::QueueTimerID}));

    window->ShowTyping(kim);
    EXPECT_EQ(window->GetTypingText().ToUtf8(), "Kim is typing.");
    EXPECT_TRUE(Holds(Paint(CANVAS_Text), "Text 209,531 color=FFDCDCDC \"Kim is typing.\""));
    MsnMessage line;
    line.SetBody(u"done typing");
    line.SetColor(0x00FF00);
    window->ReceiveInstantMessage(kim, line);
    EXPECT_EQ(window->GetTypingText().ToUtf8(), "");
    // Received lines look the same whatever colour their sender chose.
    EXPECT_EQ(Rows(window->GetChatBox()), (std::vector<std::string>{"Kim says:|FF929292|0", "done typing|FFDCDCDC|1"}));
    EXPECT_EQ(TakeServerLines(), std::vector<std::string>{"SendMsnChatToServer(\"kim@mail.example\", \"done typing\", 1)"});

    window->ShowTyping(lee);
    window->Clear();
    EXPECT_EQ(TimersOf(window), std::vector<INT>{});
    EXPECT_EQ(window->GetTypingEntries().Num(), 0);
    EXPECT_FALSE(window->IsInUse());
    EXPECT_EQ(Rows(window->GetChatBox()), std::vector<std::string>{});
    window->SetInUse(1);
    EXPECT_EQ(TimersOf(window), (std::vector<INT>{ChatWnd::TypingTimerID, ChatWnd::QueueTimerID}));
    window->ShowTyping(lee);
    EXPECT_EQ(TimersOf(window), (std::vector<INT>{0xA12, 0xA14, 0xA15}));
}

TEST_F(ChatWndTest, TheInviteButtonOfAnOldMessengerShowsTheDialogAndMinimiseAndCloseHideTheWindow) {
    ChatWnd* window = OpenOn(u"kim@mail.example");
    GMsnOldVersion = 1;
    window->DispatchWndMsg(KWM_NOTIFY, ChatWnd::InviteBtnID, 0);
    GMsnOldVersion = 0;
    EXPECT_EQ(Harness.Notes, std::vector<std::string>{"dialog 1309"});
    EXPECT_FALSE(window->IsHidden());
    window->DispatchWndMsg(KWM_NOTIFY, KtFrameCtrl::MinimizeBtnID, 0);
    EXPECT_TRUE(window->IsHidden());
    EXPECT_FALSE(window->IsShowWindow(0));
    window->ShowWindow();
    EXPECT_FALSE(window->IsHidden());
    // The frame's close button reaches the window, which asks its owner to close the conversation.
    window->GetFrame()->OnCloseBtnClick();
    EXPECT_TRUE(window->IsHidden());
    EXPECT_EQ(Harness.Notes, (std::vector<std::string>{"dialog 1309", "close"}));
}

TEST_F(ChatWndTest, TheParticipantsFollowTheForwardListAfterARefreshAndThePaintCountsThem) {
    ChatWnd* window = OpenOn(u"kim@mail.example");
    SwitchboardSession* session = new SwitchboardSession(Client, MsnServerAddress(u"127.0.0.1", 1), u"6");
    session->AddFriend(MsnFriend(u"kim@mail.example", u"Kim"));
    window->SetSession(session);
    window->SetRoster();
    EXPECT_EQ(window->GetFrame()->GetTitle().ToUtf8(), "Kim");
    EXPECT_EQ(Rows(window->GetFriendBox()), std::vector<std::string>{"Kim|FFDCDCDC|-1|QxUI_Tz3.Msn.msnicon1"});
    const std::vector<std::string> texts = Paint(CANVAS_Text);
    // "Talking:" is 8 characters of 6 pixels: the count follows 10 pixels after it.
    EXPECT_TRUE(Holds(texts, "Text 208,184 color=FFDCDCDC \"Talking:\"")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(Holds(texts, "Text 258,184 color=FFDCDCDC \"1 people\""));

    MsnFriend renamed(u"kim@mail.example", u"Kimmy%20K");
    renamed.SetStatus(u"BSY");
    Client->GetFriendLists()->GetFL()->AddFriend(renamed);
    window->RefreshFriends();
    EXPECT_EQ(window->GetFrame()->GetTitle().ToUtf8(), "Kimmy K");
    EXPECT_EQ(Rows(window->GetFriendBox()), std::vector<std::string>{"Kimmy K|FFDCDCDC|-1|QxUI_Tz3.Msn.msnicon3"});
    // A participant the list no longer has keeps its copy.
    Client->GetFriendLists()->GetFL()->RemoveFriend(u"kim@mail.example");
    window->RefreshFriends();
    EXPECT_EQ(window->GetFrame()->GetTitle().ToUtf8(), "Kimmy K");
    window->ForgetSession();
    EXPECT_EQ(window->GetSession(), nullptr);
    EXPECT_EQ(window->GetInviteWnd()->GetSession(), nullptr);
    Process::Destroy(session);
}

}  // namespace
