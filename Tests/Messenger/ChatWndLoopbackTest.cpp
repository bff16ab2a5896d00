// Conversation windows against loopback servers: a conversation the player opens on a contact
// asks for one conversation server however many lines wait, and sends the warning and the
// lines in typing order once the contact joins; a conversation a contact started shows its
// lines, typing notices and joins and leaves, answers invitations, and sends the player's own
// typing notices; the invite picker calls a listed contact into the session.
#include "InviteBox.h"
#include "InviteWnd.h"
#include "MsnChatWindowTest.h"

namespace {

const std::string Warning = "Me Too asks Kim to talk.";

class ChatWndLoopbackTest : public MsnChatWindowTest {
protected:
    // The window's rows that carry the text.
    static std::vector<std::string> RowsWith(const KtListBox* box, const std::string& text) {
        std::vector<std::string> out;
        for (const std::string& row : Rows(box))
            if (row.find(text) != std::string::npos) out.push_back(row);
        return out;
    }
};

TEST_F(ChatWndLoopbackTest, AnOpenedConversationAsksOnceAndSendsTheWarningAndTheLinesWhenTheContactJoins) {
    FMsnScriptedPeer notification, board;
    notification.Accept().Line();  // the notification session's first line
    Client->ConnectNotificationServer(Local(notification));
    ASSERT_TRUE(PumpUntilDone(notification));

    ChatWnd* window = OpenOn(u"kim@mail.example");
    notification.Line("XFR 2 SB " + board.Address() + " CKI ck-1\r\n");
    Type(window, u"hello");
    Type(window, u"and again");
    EXPECT_EQ(window->GetPendingCount(), 3);
    EXPECT_EQ(Rows(window->GetChatBox()), std::vector<std::string>{});
    ASSERT_TRUE(PumpUntilDone(notification));

    const std::string first = TextPayload(Warning, 8000), second = TextPayload("hello", 0),
                      third = TextPayload("and again", 0);
    board.Accept()
        .Line("USR 1 OK me@home.example Me%20Too\r\n")
        .Line("CAL 2 RINGING 991\r\nJOI kim@mail.example Kim\r\n")
        .Line()
        .Bytes((int)first.size())
        .Line()
        .Bytes((int)second.size())
        .Line()
        .Bytes((int)third.size());
    ASSERT_TRUE(PumpUntilDone(board));

    // One conversation server for the window.
    EXPECT_EQ(notification.ReceivedBytes().substr(notification.Received()[0].size()), "XFR 2 SB\r\n");
    EXPECT_EQ(board.Received(), (std::vector<std::string>{"USR 1 me@home.example ck-1\r\n", "CAL 2 kim@mail.example\r\n",
                                                          "MSG 3 N " + std::to_string(first.size()) + "\r\n", first,
                                                          "MSG 4 N " + std::to_string(second.size()) + "\r\n", second,
                                                          "MSG 5 N " + std::to_string(third.size()) + "\r\n", third}));
    EXPECT_EQ(window->GetPendingCount(), 0);
    EXPECT_EQ(Rows(window->GetChatBox()),
              (std::vector<std::string>{"Me Too says:|FF929292|0", Warning + "|FFDCDCDC|1", "Me Too says:|FF929292|0",
                                        "hello|FFDCDCDC|1", "Me Too says:|FF929292|0", "and again|FFDCDCDC|1"}));
    EXPECT_EQ(TakeServerLines(), (std::vector<std::string>{
                                     "SendMsnChatToServer(\"kim@mail.example\", \"" + Warning + "\", 0)",
                                     "SendMsnChatToServer(\"kim@mail.example\", \"hello\", 0)",
                                     "SendMsnChatToServer(\"kim@mail.example\", \"and again\", 0)"}));
    EXPECT_EQ(window->GetFrame()->GetTitle().ToUtf8(), "Kim");
    EXPECT_FALSE(window->IsGroup());
    EXPECT_TRUE(window->HasFriend(u"KIM@mail.example"));

    // With the session, a line goes out at once; the warning is not sent again.
    const std::string fourth = TextPayload("now direct", 0);
    board.Line().Bytes((int)fourth.size());
    Type(window, u"now direct");
    ASSERT_TRUE(PumpUntilDone(board));
    EXPECT_EQ(board.Received().back(), fourth);
    EXPECT_EQ(TakeServerLines(), std::vector<std::string>{"SendMsnChatToServer(\"kim@mail.example\", \"now direct\", 0)"});

    // The session ends: the next line waits for a new one and asks again.
    board.Close();
    ASSERT_TRUE(PumpSocketsUntil([&] { return window->GetSession() == nullptr; }));
    notification.Line();
    Type(window, u"are you there");
    ASSERT_TRUE(PumpUntilDone(notification));
    EXPECT_EQ(notification.Received().back(), "XFR 3 SB\r\n");
    EXPECT_EQ(window->GetPendingCount(), 1);
}

TEST_F(ChatWndLoopbackTest, AContactsConversationShowsItsLinesTypingJoinsAndLeavesAndAnswersInvitations) {
    const std::string typing =
        "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgscontrol\r\nTypingUser: kim@mail.example\r\n\r\n";
    const std::string text =
        "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nX-MMS-IM-Format: FN=Serif; EF=B; CO=ff; "
        "CS=0; PF=22\r\n\r\nhi there";
    const std::string invite =
        "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsinvite; charset=UTF-8\r\n\r\nApplication-Name: Files\r\n"
        "Invitation-Command: INVITE\r\nInvitation-Cookie: 31\r\n\r\n";
    const std::string cancel =
        "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgsinvite; charset=UTF-8\r\n\r\nInvitation-Command: CANCEL\r\n"
        "Invitation-Cookie: 31\r\nCancel-Code: REJECT\r\n\r\n";
    const std::string warning = TextPayload(Warning, 8000), refusal = TextPayload("Invitations are not taken here.", 8000);
    const std::string ownTyping =
        "MIME-Version: 1.0\r\nContent-Type: text/x-msmsgscontrol\r\nTypingUser: me@home.example\r\n\r\n";

    ChatWnd* window = OpenOn(u"kim@mail.example");
    FMsnScriptedPeer board;
    board.Accept()
        .Line("IRO 1 1 1 kim@mail.example Kim\r\nANS 1 OK\r\n")
        .Write(Msg("MSG kim@mail.example Kim", typing))
        .Write(Msg("MSG kim@mail.example Kim", text));
    SwitchboardSession* session = Client->CreateSwitchboardSession(Local(board), u"77");
    session->SetAuthCookie(u"ck-2");
    session->SetInvited(1);
    Client->RegisterSwitchboardSession(session);
    // The first line binds the window (the typing notice before it finds no session there); the
    // window then sends its warning.
    board.Line().Bytes((int)warning.size());
    ASSERT_TRUE(PumpUntilDone(board));
    EXPECT_EQ(board.Received()[0], "ANS 1 me@home.example ck-2 77\r\n");
    EXPECT_EQ(board.Received()[2], warning);
    EXPECT_EQ(RowsWith(window->GetChatBox(), "hi there"), std::vector<std::string>{"hi there|FFDCDCDC|1"});
    EXPECT_EQ(TakeServerLines(), (std::vector<std::string>{
                                     "SendMsnChatToServer(\"kim@mail.example\", \"" + Warning + "\", 0)",
                                     "SendMsnChatToServer(\"kim@mail.example\", \"hi there\", 1)"}));

    // A typing notice shows for five seconds.
    board.Write(Msg("MSG kim@mail.example Kim", typing));
    ASSERT_TRUE(PumpUntilDone(board));
    ASSERT_TRUE(PumpSocketsUntil([&] { return window->GetTypingEntries().Num() == 1; }));
    EXPECT_EQ(window->GetTypingText().ToUtf8(), "Kim is typing.");
    Advance(5.2f);
    EXPECT_EQ(window->GetTypingText().ToUtf8(), "");

    // An invitation is declined by the session and refused in words by the window.
    board.Write(Msg("MSG kim@mail.example Kim", invite)).Line().Bytes((int)cancel.size()).Line().Bytes((int)refusal.size());
    ASSERT_TRUE(PumpUntilDone(board));
    const std::vector<std::string> received = board.Received();
    EXPECT_EQ(received[received.size() - 3], cancel);
    EXPECT_EQ(received.back(), refusal);
    EXPECT_EQ(TakeServerLines(), std::vector<std::string>{});

    // The player's own typing: one notice for a changed text every 3 seconds, none for the same text.
    board.Line().Bytes((int)ownTyping.size());
    window->GetSendBox()->AddString(u"draft", 0);
    Advance(3.2f);
    ASSERT_TRUE(PumpUntilDone(board));
    EXPECT_EQ(board.Received().back(), ownTyping);
    Advance(3.2f);
    window->GetSendBox()->Clear();

    // Another contact joins and leaves.
    board.Write("JOI lee@mail.example Lee\r\n");
    ASSERT_TRUE(PumpUntilDone(board));
    ASSERT_TRUE(PumpSocketsUntil([&] { return window->IsGroup() != 0; }));
    EXPECT_EQ(window->GetFrame()->GetTitle().ToUtf8(), "Kim,Lee");
    board.Write("BYE lee@mail.example\r\n");
    ASSERT_TRUE(PumpUntilDone(board));
    ASSERT_TRUE(PumpSocketsUntil([&] { return window->IsGroup() == 0; }));
    EXPECT_EQ(RowsWith(window->GetChatBox(), "Lee"),
              (std::vector<std::string>{"Lee joined.|FF8CB48C|-1|QxUI_Tz3.Msn.msnicon1",
                                        "Lee left.|FFE37171|-1|QxUI_Tz3.Msn.msnicon7"}));
    // Nothing but the one typing notice went out after the refusal.
    EXPECT_EQ(board.Received().back(), ownTyping);
}

TEST_F(ChatWndLoopbackTest, TheInvitePickerListsOnlineContactsOutsideTheConversationAndCallsTheChosenOne) {
    ChatWnd* window = OpenOn(u"kim@mail.example");
    InviteWnd* picker = window->GetInviteWnd();
    ASSERT_NE(picker, nullptr);
    // Without a session the list stays empty and the invite button only hides the picker.
    window->DispatchWndMsg(KWM_NOTIFY, ChatWnd::InviteBtnID, 0);
    EXPECT_TRUE(picker->IsShowWindow(0));
    EXPECT_EQ(picker->GetList()->GetRowNum(), 0);
    picker->DispatchWndMsg(KWM_NOTIFY, InviteWnd::InviteBtnID, 0);
    EXPECT_FALSE(picker->IsShowWindow(0));

    FMsnScriptedPeer board;
    board.Accept().Line("IRO 1 1 1 kim@mail.example Kim\r\nANS 1 OK\r\n");
    SwitchboardSession* session = Client->CreateSwitchboardSession(Local(board), u"78");
    session->SetInvited(1);
    Client->RegisterSwitchboardSession(session);
    ASSERT_TRUE(PumpUntilDone(board));
    ASSERT_TRUE(PumpSocketsUntil([&] { return session->GetParticipantCount() == 1; }));
    window->SetSession(session);
    window->SetRoster();

    window->DispatchWndMsg(KWM_NOTIFY, ChatWnd::InviteBtnID, 0);
    EXPECT_TRUE(picker->IsShowWindow(0));
    // Kim takes part already; Off is offline and Hid hidden.
    EXPECT_EQ(Rows(picker->GetList()), (std::vector<std::string>{"Bo|FFDCDCDC|-1|QxUI_Tz3.Msn.msnicon3",
                                                                  "Lee|FFDCDCDC|-1|QxUI_Tz3.Msn.msnicon1"}));
    // A press selects Lee's row, the double click invites and hides.
    InviteBox* list = picker->GetList();
    const INT x = list->GetRect().X() + 20, y = list->GetRect().Y() + 4 + 17 + 5;
    list->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    EXPECT_EQ(list->GetSelectedRow(), 1);
    board.Line();
    list->DispatchWndMsg(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
    EXPECT_FALSE(picker->IsShowWindow(0));
    ASSERT_TRUE(PumpUntilDone(board));
    EXPECT_EQ(board.Received().back(), "CAL 2 lee@mail.example\r\n");
}

TEST_F(ChatWndLoopbackTest, WhileTheUserAppearsOfflineEnterSendsNothingAndKeepsTheText) {
    FMsnScriptedPeer notification;
    notification.Accept().Line();
    Client->ConnectNotificationServer(Local(notification));
    ASSERT_TRUE(PumpUntilDone(notification));
    notification.Line();
    Client->ChangeStatus(u"HDN");
    ASSERT_TRUE(PumpUntilDone(notification));
    EXPECT_EQ(notification.Received().back(), "CHG 2 HDN\r\n");
    EXPECT_EQ(Client->GetStatus().ToUtf8(), "HDN");
    ChatWnd* window = OpenOn(u"kim@mail.example");
    Type(window, u"secret");
    EXPECT_EQ(FString(window->GetSendBox()->GetBuffer()).ToUtf8(), "secret");
    EXPECT_EQ(window->GetPendingCount(), 0);
    EXPECT_EQ(Rows(window->GetChatBox()), std::vector<std::string>{});
    EXPECT_EQ(TakeServerLines(), std::vector<std::string>{});
}

}  // namespace
