// The messenger's contact dialogs, option window, status menu and alarm, and the conversation
// server asked for when a conversation opens, with the page signed in at a notification server
// on the loopback interface: each decision is checked as the line the server receives.
#include "AlarmWnd.h"
#include "ChatWnd.h"
#include "FConfigCache.h"
#include "FriendList.h"
#include "FriendLists.h"
#include "KtCheckBox.h"
#include "KtComboBox.h"
#include "KtEditBox.h"
#include "KtTVItem.h"
#include "LocalHttpsPeer.h"
#include "MsnContactDialogs.h"
#include "MsnPageWorld.h"
#include "MsnScriptedPeer.h"
#include "MsnSessionTest.h"
#include "MsnTree.h"
#include "MsnTreeCtrl.h"
#include "NotificationProcess.h"
#include "OptionWnd.h"
#include "SocketNoticePump.h"
#include "StatusWnd.h"

namespace {

class MsnDialogsTest : public MsnPageTest {
protected:
    void SetUp() override {
        MsnPageTest::SetUp();
        // The game window hands the socket notices to the console, as the engine does.
        KTestConsole* console = Console;
        SetGameWindowProc(KModule().GameWindow, [console](HWND h, UINT m, WPARAM w, LPARAM l) {
            return (LRESULT)console->DispatchSocketMsg(h, m, w, l);
        });
        ServePassportAt(Web);
        Web.Answer("HTTP/1.1 200 OK\r\nPassportURLs: DALogin=login.peer.test/login2.srf\r\nContent-Length: 0\r\n\r\n");
        Web.Answer("HTTP/1.1 200 OK\r\nAuthentication-Info: Passport1.4 da-status=success,from-PP='t=T&p=P'\r\n"
                   "Content-Length: 0\r\n\r\n");
    }
    // Signs in through the page at the peer, with one group and two contacts (the second blocked).
    void SignInAtPeer() {
        Main->ShowWindow();
        Log->ExpectLine(u"Messenger: the host dispatch.messenger.example could not be found");
        Page->Login(u"me@home.example", u"secret");
        Page->GetMessageDialog()->HideWindow();
        Peer.Accept()
            .Line("VER 1 MSNP8 CVR0\r\n")
            .Line("CVR 2 1.0.0 1.0.0 1.0.0 x y\r\n")
            .Line("USR 3 TWN S lc=1033,id=507,tw=40,ct=1,rn=Ab\r\n")
            .Line("USR 4 OK me@home.example Me 1 0\r\n")
            .Line("SYN 5 12 2 1\r\nLSG 0 Friends 0\r\nLST kim@mail.example Kim 3 0\r\nLST lee@mail.example Lee 7 0\r\n")
            .Line("CHG 6 NLN 0\r\n");
        Client->ConnectNotificationServer(MsnServerAddress(u"127.0.0.1", Peer.Port()));
        ASSERT_TRUE(PumpSocketsUntil([&] { return Peer.Done() && Page->HasFriendTreeRoot(); }, 6000));
        ASSERT_EQ(Peer.Failure(), "");
        ASSERT_TRUE(Page->IsSignedIn());
        Sent0 = Peer.Received().size();
    }
    // The lines the server received since the sign-in, once it has taken the next count steps.
    std::vector<std::string> SentSinceSignIn() {
        EXPECT_TRUE(PumpSocketsUntil([&] { return Peer.Done() || !Peer.Failure().empty(); }, 6000));
        const std::vector<std::string> all = Peer.Received();
        return std::vector<std::string>(all.begin() + (std::ptrdiff_t)std::min(Sent0, all.size()), all.end());
    }
    template <class T> T* Dialog(INT i) const { return Cast<T>(Page->GetDialog(i)); }
    void Press(KtWnd* dialog, INT id) { dialog->DispatchWndMsg(KWM_NOTIFY, id, 0); }
    static void Type(KtEditBox* box, const TCHAR* text) {
        box->Clear();
        box->AddString(text, 0);
    }
    static void Choose(KtComboBox* combo, INT index) { combo->SetSelectedNum(index); }

    FLocalHttpsPeer Web;
    FMsnScriptedPeer Peer;
    size_t Sent0 = 0;
};

// Each dialog's OK turns its controls into one request; empty inputs send nothing.
TEST_F(MsnDialogsTest, TheDialogsSendTheirRequestsAndNothingForEmptyInputs) {
    SignInAtPeer();
    Peer.Line().Line().Line().Line().Line();
    // An empty account, then one.
    Page->ShowAddFriendDialog();
    auto* add = Dialog<AddFriendDialog>(0);
    Press(add, AddFriendDialog::OKButtonID);
    EXPECT_FALSE(Shown(add));
    Page->ShowAddFriendDialog();
    Type(add->GetEdit(), u"ann@mail.example");
    Press(add, AddFriendDialog::OKButtonID);
    // A group name, and an empty one.
    Page->ShowAddGroupDialog();
    auto* group = Dialog<AddGroupDialog>(5);
    EXPECT_EQ(group->GetEdit()->GetBuffer(), nullptr);
    Type(group->GetEdit(), u"Work Mates");
    Press(group, AddGroupDialog::OKButtonID);
    Page->ShowAddGroupDialog();
    Press(group, AddGroupDialog::OKButtonID);
    // Rename: no group chosen sends nothing; a group and a name.
    Page->ShowRenameGroupDialog();
    auto* rename = Dialog<RenameGroupDialog>(6);
    Type(rename->GetEdit(), u"Pals");
    Press(rename, RenameGroupDialog::OKButtonID);
    Page->ShowRenameGroupDialog();
    ASSERT_EQ(rename->GetCombo()->GetNumOfItems(), 1);
    Choose(rename->GetCombo(), 0);
    Type(rename->GetEdit(), u"Pals");
    Press(rename, RenameGroupDialog::OKButtonID);
    // Move the kept contact to the chosen group.
    Page->ShowMoveGroupDialog(*Client->FindFriend(u"kim@mail.example"));
    auto* move = Dialog<MoveGroupDialog>(2);
    Choose(move->GetCombo(), 0);
    Press(move, MoveGroupDialog::OKButtonID);
    // Cancel sends nothing.
    Page->ShowAddFriendDialog();
    Type(add->GetEdit(), u"zed@mail.example");
    Press(add, AddFriendDialog::CancelButtonID);
    EXPECT_FALSE(Shown(add));
    EXPECT_EQ(SentSinceSignIn(), (std::vector<std::string>{
                                     "ADD 7 FL ann@mail.example ann@mail.example\r\n",
                                     "ADD 8 AL ann@mail.example ann@mail.example\r\n",
                                     "ADG 9 Work%20Mates 0\r\n",
                                     "REG 10 0 Pals 0\r\n",
                                     "ADD 11 FL kim@mail.example Kim 0\r\n",
                                 }));
}

TEST_F(MsnDialogsTest, RemovingTheSelectedContactBlocksItWhenTheBoxIsChecked) {
    SignInAtPeer();
    Peer.Line().Line().Line();
    Page->ShowRemoveFriendDialog();
    auto* remove = Dialog<RemoveFriendDialog>(1);
    EXPECT_FALSE(remove->GetBlockBox()->IsChecked());
    // Nothing selected: the dialog only closes.
    Press(remove, RemoveFriendDialog::OKButtonID);
    EXPECT_FALSE(Shown(remove));
    // A group item: message 1351 in place of the dialog.
    MsnTree* tree = Page->GetTreeCtrl()->GetMsnTree();
    PaintAll();
    KtTVItem* group = tree->GetRoot()->m_Children(0);
    const KtRect& r = tree->GetRect();
    tree->OnLButtonDown(0, MAKELPARAM(r.position.x + group->m_rcLabel.position.x + 2, r.position.y + group->m_rcLabel.position.y + 2));
    Page->ShowRemoveFriendDialog();
    Press(remove, RemoveFriendDialog::OKButtonID);
    EXPECT_TRUE(Shown(Page->GetMessageDialog()));
    EXPECT_EQ(Page->GetMessageDialog()->GetText().ToUtf8(), "M1351");
    // The contact, with the block box checked.
    PaintAll();
    KtTVItem* kim = group->m_Children(0);
    tree->OnLButtonDown(0, MAKELPARAM(r.position.x + kim->m_rcLabel.position.x + 2, r.position.y + kim->m_rcLabel.position.y + 2));
    ASSERT_EQ(tree->GetSelectedItem(), kim);
    Page->ShowRemoveFriendDialog();
    remove->GetBlockBox()->SetChecked(1);
    Press(remove, RemoveFriendDialog::OKButtonID);
    // Opened again, the box starts unchecked.
    Page->ShowRemoveFriendDialog();
    EXPECT_FALSE(remove->GetBlockBox()->IsChecked());
    EXPECT_EQ(SentSinceSignIn(), (std::vector<std::string>{"REM 7 FL kim@mail.example\r\n", "REM 8 AL kim@mail.example\r\n",
                                                           "ADD 9 BL kim@mail.example Kim\r\n"}));
}

TEST_F(MsnDialogsTest, AGroupThatStillShowsContactsIsNotRemoved) {
    SignInAtPeer();
    Peer.Line();
    Page->ShowRemoveGroupDialog();
    auto* remove = Dialog<RemoveGroupDialog>(7);
    Press(remove, RemoveGroupDialog::OKButtonID);  // nothing chosen
    EXPECT_FALSE(Shown(remove));
    Page->ShowRemoveGroupDialog();
    Choose(remove->GetCombo(), 0);
    Press(remove, RemoveGroupDialog::OKButtonID);
    EXPECT_FALSE(Shown(remove));
    EXPECT_TRUE(Shown(Page->GetMessageDialog()));
    EXPECT_EQ(Page->GetMessageDialog()->GetText().ToUtf8(), "M1366");
    // Once the tree shows none of its contacts, the group goes.
    Page->GetTreeCtrl()->RemoveFriend(u"kim@mail.example");
    Page->GetTreeCtrl()->RemoveFriend(u"lee@mail.example");
    Page->ShowRemoveGroupDialog();
    Choose(remove->GetCombo(), 0);
    Press(remove, RemoveGroupDialog::OKButtonID);
    EXPECT_EQ(SentSinceSignIn(), std::vector<std::string>{"RMG 7 0\r\n"});
}

// Users who add the player are answered one after the other; the same user waits once.
TEST_F(MsnDialogsTest, TheAddedConfirmDialogAnswersItsQueueInTurn) {
    SignInAtPeer();
    Peer.Line().Line().Line().Line();
    SetMessage(1352, u"$s1 ($s2) added you.");
    Page->NotifyAddedByUser(Contact("ann@mail.example", "Ann", "NLN"));
    Page->NotifyAddedByUser(Contact("ann@mail.example", "Ann", "NLN"));
    Page->NotifyAddedByUser(Contact("bo@mail.example", "Bo", "NLN"));
    auto* dialog = Page->GetAddedConfirmDialog();
    ASSERT_EQ(dialog->GetPendingCount(), 2);
    EXPECT_NE(PaintOf(dialog).find("Ann (ann@mail.example) added you."), std::string::npos);
    // Allow and block behave as one radio group; the list box follows allow.
    Press(dialog, AddedConfirmDialog::BlockBoxID);
    EXPECT_EQ(std::vector<INT>({dialog->GetBox(0)->IsChecked(), dialog->GetBox(1)->IsChecked(), dialog->GetBox(2)->IsChecked()}),
              std::vector<INT>({0, 1, 0}));
    Press(dialog, AddedConfirmDialog::OKButtonID);
    EXPECT_TRUE(Shown(dialog));
    EXPECT_NE(PaintOf(dialog).find("Bo (bo@mail.example) added you."), std::string::npos);
    Press(dialog, AddedConfirmDialog::AllowBoxID);
    Press(dialog, AddedConfirmDialog::OKButtonID);
    EXPECT_FALSE(Shown(dialog));
    // Blocked: on the block and reverse lists; allowed: on the forward and allow lists.
    EXPECT_EQ(SentSinceSignIn(), (std::vector<std::string>{"ADD 7 BL ann@mail.example ann@mail.example\r\n",
                                                           "ADD 8 RL ann@mail.example ann@mail.example\r\n",
                                                           "ADD 9 FL bo@mail.example bo@mail.example\r\n",
                                                           "ADD 10 AL bo@mail.example bo@mail.example\r\n"}));
    // Hiding it any other way drops the rest.
    Page->NotifyAddedByUser(Contact("cy@mail.example", "Cy", "NLN"));
    dialog->HideWindow();
    EXPECT_EQ(dialog->GetPendingCount(), 0);
}

TEST_F(MsnDialogsTest, TheStatusMenuSetsTheStatusAndOpensTheOfflineAndOptionWindows) {
    SignInAtPeer();
    Peer.Line("CHG 7 BSY 0\r\n");
    StatusWnd* menu = Page->GetStatusWnd();
    EXPECT_EQ(menu->GetRowCount(), 8);
    const KtRect& r = menu->GetRect();
    auto point = [&](INT row) { return MAKELPARAM(r.position.x + 30, r.position.y + 2 + 17 * row + 5); };
    // Row 1 is busy; a release on another row than the highlighted one only closes the menu.
    Page->ToggleStatusWnd();
    menu->OnMouseMove(0, point(1));
    EXPECT_EQ(menu->GetHighlight(), 1);
    menu->OnLButtonUp(0, point(2));
    EXPECT_FALSE(Shown(menu));
    Page->ToggleStatusWnd();
    menu->OnMouseMove(0, point(1));
    menu->OnLButtonUp(0, point(1));
    EXPECT_FALSE(Shown(menu));
    EXPECT_EQ(SentSinceSignIn(), std::vector<std::string>{"CHG 7 BSY\r\n"});
    // Appear offline asks first; the option row opens the option window, or with an old
    // program shows message 1309.
    Page->ToggleStatusWnd();
    menu->OnMouseMove(0, point(6));
    menu->OnLButtonUp(0, point(6));
    EXPECT_TRUE(Shown(Page->GetDialog(4)));
    for (INT old : {0, 1}) {
        GMsnOldVersion = old;
        Page->ToggleStatusWnd();
        // Inside the window below the last row: the last row is highlighted.
        menu->OnMouseMove(0, MAKELPARAM(r.position.x + 30, r.position.y + 142));
        EXPECT_EQ(menu->GetHighlight(), 7);
        menu->OnLButtonUp(0, point(7));
        EXPECT_EQ(Shown(Page->GetOptionWnd()), old == 0);
        EXPECT_EQ(Shown(Page->GetMessageDialog()), old == 1);
        Page->GetOptionWnd()->HideWindow();
        Page->GetMessageDialog()->HideWindow();
    }
    GMsnOldVersion = 0;
    // A point left of the window is outside.
    EXPECT_EQ(menu->GetRowAt(r.position.x - 1, r.position.y + 10), -1);
    // Losing the focus closes the menu and clears the highlight.
    Page->ToggleStatusWnd();
    menu->OnMouseMove(0, point(3));
    menu->ReleaseFocus();
    EXPECT_FALSE(Shown(menu));
    EXPECT_EQ(menu->GetHighlight(), -1);
}

TEST_F(MsnDialogsTest, AppearingOfflineAfterTheConfirmation) {
    SignInAtPeer();
    Peer.Line("CHG 7 HDN 0\r\n");
    Page->ShowOfflineConfirmDialog();
    Press(Page->GetDialog(4), OfflineConfirmDialog::OKButtonID);
    EXPECT_FALSE(Shown(Page->GetDialog(4)));
    EXPECT_EQ(SentSinceSignIn(), std::vector<std::string>{"CHG 7 HDN\r\n"});
}

// OK sends the nickname (changed or not) and saves the switches; cancel forgets what changed.
TEST_F(MsnDialogsTest, TheOptionWindowSavesItsSwitchesAndTheNickname) {
    SignInAtPeer();
    Peer.Line("REA 7 13 me@home.example Me\r\n");
    OptionWnd* options = Page->GetOptionWnd();
    EXPECT_EQ(ChildRows(options), (std::vector<std::string>{
                                      "KtFrameCtrl 2643 0,0 256x20",      "KtEditBox 2586 18,52 220x16",
                                      "KtButton 2587 16,103 76x23 984",    "KtButton 2588 91,103 76x23 985",
                                      "KtButton 2589 166,103 76x23 986",   "KtCheckBox 0 20,156 250x20",
                                      "KtCheckBox 0 20,175 250x20",        "KtCheckBox 0 20,194 250x20",
                                      "KtCheckBox 0 20,213 250x20",        "KtCheckBox 0 20,232 250x20",
                                      "KtCheckBox 0 20,251 250x30",        "KtButton 2583 50,289 76x23 140",
                                      "KtButton 2584 130,289 76x23 141",
                                  }));
    Page->ShowOptionWnd();
    EXPECT_EQ(FString(options->GetNicknameEdit()->GetBuffer()).ToUtf8(), "Me");
    for (INT i = 0; i < OptionWnd::OptionCount; ++i) EXPECT_EQ(options->GetCheckBox(i)->IsChecked(), i < 4 ? 1 : 0) << i;
    // Cancel after toggling: nothing saved, the next opening shows the saved values.
    options->GetCheckBox(3)->SetChecked(0);
    Press(options, OptionWnd::CancelButtonID);
    EXPECT_EQ(GMsnSoundAlarm, 1);
    Page->ShowOptionWnd();
    EXPECT_EQ(options->GetCheckBox(3)->IsChecked(), 1);
    // OK: the unchanged nickname is still sent, the switches go into the globals and the file.
    options->GetCheckBox(3)->SetChecked(0);
    options->GetCheckBox(5)->SetChecked(1);
    Press(options, OptionWnd::OKButtonID);
    EXPECT_FALSE(Shown(options));
    EXPECT_EQ(GMsnSoundAlarm, 0);
    EXPECT_EQ(GMsnHideAll, 1);
    const TCHAR* keys[] = {u"LoginAlarm", u"MessageAlarm", u"NewEMailAlarm", u"SoundAlarm", u"DontDisturb", u"HideAll"};
    const INT saved[] = {1, 1, 1, 0, 0, 1};
    for (INT i = 0; i < 6; ++i) {
        INT value = -1;
        EXPECT_TRUE(GConfig->GetInt(u"Msn", keys[i], value, u"Option.ini")) << i;
        EXPECT_EQ(value, saved[i]) << i;
    }
    // An emptied box sends no nickname.
    Page->ShowOptionWnd();
    options->GetNicknameEdit()->Clear();
    Press(options, OptionWnd::OKButtonID);
    EXPECT_EQ(SentSinceSignIn(), std::vector<std::string>{"REA 7 me@home.example Me\r\n"});
    // The switches come back from the file at the next start.
    GMsnSoundAlarm = 1;
    OptionWnd::LoadSavedOptions();
    EXPECT_EQ(GMsnSoundAlarm, 0);
}

// The notice slides up 3 pixels a frame until it rests 44 pixels above the bottom, stays 8
// seconds and goes back below the screen.
TEST_F(MsnDialogsTest, TheAlarmSlidesUpRestsAndHides) {
    SignInAtPeer();
    AlarmWnd* alarm = Page->GetAlarmWnd();
    alarm->SetLoginAlarm(Contact("kim@mail.example", "Kim", "NLN"));
    alarm->ShowWindow();
    Frames(49, 0.02f);
    EXPECT_EQ(alarm->GetRect().position.y, GJovScreenY - 147);
    Frames(2, 0.02f);
    EXPECT_EQ(alarm->GetRect().position.y, GJovScreenY - 150);
    EXPECT_EQ(alarm->GetSlideTimer(), 0);
    EXPECT_NE(alarm->GetHideTimer(), 0);
    Frames(79, 0.1f);
    EXPECT_TRUE(Shown(alarm));
    Frames(3, 0.1f);
    EXPECT_FALSE(Shown(alarm));
    EXPECT_EQ(alarm->GetRect().position.y, GJovScreenY);
    // A click on a sign-in notice opens the conversation with that contact.
    alarm->SetLoginAlarm(*Client->FindFriend(u"kim@mail.example"));
    alarm->ShowWindow();
    Peer.Line("XFR 7 SB 127.0.0.1:1 CKI 1.2.3\r\n");
    alarm->OnLButtonDown(0, 0);
    EXPECT_EQ(Page->GetChatWnds().Num(), 1);
    EXPECT_EQ(SentSinceSignIn(), std::vector<std::string>{"XFR 7 SB\r\n"});
    Log->ExpectLine(u"cannot be reached");
}

TEST_F(MsnDialogsTest, TheAlarmNoticesOfEachKind) {
    SetMessage(1359, u"$s1 is online.");
    SetMessage(1326, u"$s1 says:");
    SetMessage(1360, u"Mail from $s1.");
    SetMessage(1361, u"The service goes down.");
    AlarmWnd* alarm = Page->GetAlarmWnd();
    alarm->SetLoginAlarm(Contact("kim@mail.example", "Kim%20Lee", "NLN"));
    EXPECT_EQ(alarm->MakeNoticeText().ToUtf8(), "Kim Lee is online.");
    MsnMessage message;
    message.SetBody(u"hello there");
    alarm->SetMessageAlarm(Contact("kim@mail.example", "Kim", "NLN"), message, nullptr);
    EXPECT_EQ(alarm->MakeNoticeText().ToUtf8(), "Kim says: hello there");
    SetMessage(1326, u" wrote:");
    EXPECT_EQ(alarm->MakeNoticeText().ToUtf8(), "Kim wrote: hello there");
    alarm->SetNewEMailAlarm(u"ann@mail.example");
    EXPECT_EQ(alarm->MakeNoticeText().ToUtf8(), "Mail from ann@mail.example.");
    alarm->SetKind(AlarmWnd::ALARM_ServerDown);
    EXPECT_EQ(alarm->MakeNoticeText().ToUtf8(), "The service goes down.");
    // A click on an e-mail notice does nothing.
    alarm->SetNewEMailAlarm(u"ann@mail.example");
    alarm->OnLButtonDown(0, 0);
    EXPECT_EQ(Page->GetChatWnds().Num(), 0);
}

// The page asks for a conversation server when it opens a window; the lines typed before the
// contact joins wait for that session and ask for no second one.
TEST_F(MsnDialogsTest, LinesTypedBeforeTheJoinWaitForTheSessionTheOpeningAskedFor) {
    SignInAtPeer();
    Peer.Line();
    Client->FindFriend(u"kim@mail.example")->SetStatus(u"NLN");
    Page->OpenChatWnd(*Client->FindFriend(u"kim@mail.example"));
    ChatWnd* window = Page->FindChatWnd(u"kim@mail.example");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsSessionRequested());
    for (const TCHAR* line : {u"hello", u"are you there"}) {
        window->GetSendBox()->AddString(line, 0);
        window->DispatchWndMsg(KWM_NOTIFY, ChatWnd::SendEditID, 1);
    }
    EXPECT_EQ(SentSinceSignIn(), std::vector<std::string>{"XFR 7 SB\r\n"});
    // Nothing more comes (the peer keeps every byte that arrives while it waits for a line).
    Peer.Line();
    PumpSocketsFor(200);
    EXPECT_EQ(Peer.ReceivedBytes().substr(Peer.ReceivedBytes().find("XFR 7 SB")), "XFR 7 SB\r\n");
}

}  // namespace
