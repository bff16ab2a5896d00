// The messenger page's reactions to what the client reports: errors with their messages, the
// service's sign-out with its alarms, the own nickname, the tree's changes, presence alarms,
// e-mail notices and users who add the player.
#include "AlarmWnd.h"
#include "FriendList.h"
#include "FriendLists.h"
#include "KtTVItem.h"
#include "KtIcon.h"
#include "LoadingWnd.h"
#include "LoginWnd.h"
#include "MsnContactDialogs.h"
#include "MsnPageWorld.h"
#include "MsnTree.h"
#include "MsnTreeCtrl.h"
#include "VersionWnd.h"

namespace {

class MsnReactionsTest : public MsnPageTest {
protected:
    void SetUp() override {
        MsnPageTest::SetUp();
        SignIn();
        FriendLists* lists = Client->GetFriendLists();
        lists->GetGroups()->AddGroup(MsnGroup(u"Friends", 0));
        lists->GetFL()->AddFriend(Contact("kim@mail.example", "Kim", "FLN", 0));
        // The group and the contact were put into the lists directly, so this report is what makes
        // the page build their tree items.
        Client->NotifyRefresh();
    }
    AlarmWnd* Alarm() const { return Page->GetAlarmWnd(); }
    KtTVItem* Group() const { return Page->GetTreeCtrl()->FindGroupItem(0); }
    std::string GroupContacts() const {
        std::string out;
        for (KtTVItem* item : Group()->m_Children)
            out += (out.empty() ? "" : ",") + FString(item->m_szText3).ToUtf8() + "/" + FString(item->m_szText4).ToUtf8();
        return out;
    }
};

TEST_F(MsnReactionsTest, ErrorsShowTheirMessageAndSomeLeadBackToTheSignInPanel) {
    // Three outcomes are covered: a message with the page left as it is (201, 205, 207), a message
    // and the way back to the sign-in panel (911, 930), and no reaction at all (500).
    struct FCase {
        const TCHAR* Code;
        const char* Message;  // empty: no message
        bool BackToSignIn;
    } cases[] = {
        {u"201", "M1341", false}, {u"205", "M1341", false}, {u"207", "M1342", false},
        {u"911", "M1343", true},  {u"930", "M1344", true},  {u"500", "", false},
    };
    for (const FCase& c : cases) {
        // Each round starts with the dialog and the sign-in panel hidden and the rest shown.
        // Without this, code 500 would still find the sign-in panel that 930 brought up.
        Page->GetMessageDialog()->HideWindow();
        Page->GetLoginWnd()->HideWindow();
        Page->GetLoadingWnd()->ShowLoading(1);
        Page->GetTreeCtrl()->ShowWindow();
        for (INT i = 0; i < MsnWnd::ButtonCount; ++i) Page->GetButton(i)->ShowWindow();
        Client->NotifyError(c.Code);
        const std::string code = FString(c.Code).ToUtf8();
        EXPECT_EQ(Shown(Page->GetMessageDialog()), *c.Message != 0) << code;
        if (*c.Message) {
            EXPECT_EQ(Page->GetMessageDialog()->GetText().ToUtf8(), c.Message) << code;
        }
        EXPECT_EQ(Shown(Page->GetLoginWnd()), c.BackToSignIn) << code;
        // The loading panel, the tree and the page's buttons go together: they vanish when the
        // sign-in panel returns and otherwise stay as the round set them.
        EXPECT_EQ(Shown(Page->GetLoadingWnd()), !c.BackToSignIn) << code;
        EXPECT_EQ(Shown(Page->GetTreeCtrl()), !c.BackToSignIn) << code;
        for (INT i = 0; i < MsnWnd::ButtonCount; ++i) EXPECT_EQ(Shown(Page->GetButton(i)), !c.BackToSignIn) << code;
    }
}

// The server's OUT: the page is emptied and back at the sign-in panel, and the reason picks the
// alarm.
TEST_F(MsnReactionsTest, TheServiceSigningThePlayerOutEmptiesThePageAndRaisesTheAlarmOfItsReason) {
    struct FCase {
        const TCHAR* Reason;
        INT Kind;  // -1: no alarm
    } cases[] = {{u"OTH", AlarmWnd::ALARM_SignedInElsewhere}, {u"SSD", AlarmWnd::ALARM_ServerDown}, {u"", -1}};
    for (const FCase& c : cases) {
        Alarm()->HideWindow();
        // Plants a kind that neither reason leads to, so that the check below sees the kind being
        // set and not a value left from the round before.
        Alarm()->SetKind(AlarmWnd::ALARM_Login);
        Client->Logout();
        Page->NotifyLogout(c.Reason);
        // In the first round this shows that the contact added by SetUp is gone. The later rounds
        // repeat the sign-out on lists that are already empty.
        EXPECT_EQ(Client->GetFriendLists()->GetFL()->Num(), 0);
        EXPECT_EQ(Page->GetTreeCtrl()->GetMsnTree()->GetRoot(), nullptr);
        EXPECT_TRUE(Shown(Page->GetLoginWnd()));
        EXPECT_FALSE(Shown(Page->GetTreeCtrl()));
        EXPECT_EQ(Shown(Alarm()), c.Kind >= 0);
        // The case without a reason has -1 in place of a kind, so there is nothing to compare the
        // alarm with.
        if (c.Kind >= 0) {
            EXPECT_EQ(Alarm()->GetKind(), c.Kind);
        }
    }
    SetMessage(1325, u"Signed in elsewhere.");
    Alarm()->SetKind(AlarmWnd::ALARM_SignedInElsewhere);
    EXPECT_EQ(Alarm()->MakeNoticeText().ToUtf8(), "Signed in elsewhere.");
}

// With the main window minimised only its icon changes; the page is arranged at its next show.
TEST_F(MsnReactionsTest, ASignOutWhileMinimisedOnlyChangesTheIcon) {
    Main->MinimizeWindow();
    KtIcon* icon = Cast<KtIcon>(Main->GetIcon());
    ASSERT_NE(icon, nullptr);
    // Switches the icon on by hand, so that finding it off after the sign-out is a real change.
    icon->SetIconEnable(u"QxUI_Tz3.Msn.msnminimumicon1", u"S999", 1);
    EXPECT_TRUE(Main->IsMiniIconEnabled());
    // As the client does: signed out, then the report.
    Client->Logout();
    Page->NotifyLogout(u"");
    EXPECT_FALSE(Main->IsMiniIconEnabled());
    // The player is signed out by now, yet the panel stays hidden until ShowWindow arranges the
    // page.
    EXPECT_FALSE(Shown(Page->GetLoginWnd()));
    Main->ShowWindow();
    EXPECT_TRUE(Shown(Page->GetLoginWnd()));
}

TEST_F(MsnReactionsTest, TheOwnNicknameIsDrawnFromTheNextPaint) {
    // The nickname arrives with its space encoded as %20 and has to be decoded before it is drawn.
    Client->NotifyChangeNickname(MsnFriend(u"me@home.example", u"New%20Name"));
    EXPECT_NE(PaintOf(Page).find("New Name"), std::string::npos);
}

// The presence change raises the online alarm only for a contact coming from offline or new to
// the tree, and only with the option on.
TEST_F(MsnReactionsTest, APresenceChangeRebuildsTheGroupAndAlarmsOnlyAComingOnline) {
    // NLN is online, FLN offline and BSY busy. Kim coming from BSY was already online, so no alarm
    // is raised; the last case also comes from BSY but raises one, because that account is not in
    // the tree.
    struct FCase {
        const char* Account;
        const char* From;
        INT Option;
        bool Alarm;
    } cases[] = {
        {"kim@mail.example", "FLN", 1, true},
        {"kim@mail.example", "BSY", 1, false},
        {"kim@mail.example", "FLN", 0, false},
        {"new@mail.example", "BSY", 1, true},
    };
    for (const FCase& c : cases) {
        Alarm()->HideWindow();
        GMsnLoginAlarm = c.Option;
        MsnFriend contact = Contact(c.Account, "Kim", c.From, 0);
        // The contact is made with its old status and then set to NLN, so that what is reported is
        // the change from one to the other.
        contact.SetStatus(u"NLN");
        if (MsnFriend* known = Client->GetFriendLists()->GetFL()->FindFriend(contact.GetAccount())) known->SetStatus(u"NLN");
        Page->NotifyOnline(contact);
        EXPECT_EQ(Shown(Alarm()), c.Alarm) << c.Account << " " << c.From << " " << c.Option;
        if (c.Alarm) {
            EXPECT_EQ(Alarm()->GetKind(), AlarmWnd::ALARM_Login);
        }
    }
    EXPECT_EQ(GroupContacts(), "kim@mail.example/NLN");
    // Offline: the group is rebuilt, no alarm.
    Alarm()->HideWindow();
    Client->GetFriendLists()->GetFL()->FindFriend(u"kim@mail.example")->SetStatus(u"FLN");
    Page->NotifyOffline(Contact("kim@mail.example", "Kim", "FLN", 0));
    EXPECT_EQ(GroupContacts(), "kim@mail.example/FLN");
    EXPECT_FALSE(Shown(Alarm()));
}

TEST_F(MsnReactionsTest, ContactsAndGroupsReachTheTree) {
    Client->GetFriendLists()->GetFL()->AddFriend(Contact("lee@mail.example", "Lee", "NLN", 0));
    Page->NotifyAddFriend(Contact("lee@mail.example", "Lee", "NLN", 0));
    // Kim was added first and also comes first by name, yet Lee leads: the online contact stands
    // ahead of the offline one.
    EXPECT_EQ(GroupContacts(), "lee@mail.example/NLN,kim@mail.example/FLN");
    // The account is written in other letter case than when it was added and must still match.
    Page->NotifyRemoveFriend(u"LEE@mail.example");
    EXPECT_EQ(GroupContacts(), "kim@mail.example/FLN");
    Page->NotifyAddGroup(MsnGroup(u"Work", 4));
    ASSERT_NE(Page->GetTreeCtrl()->FindGroupItem(4), nullptr);
    EXPECT_EQ(FString(Page->GetTreeCtrl()->FindGroupItem(4)->m_szLabel).ToUtf8(), "Work");
    // A contact of a group without an item stays out of the tree.
    Page->NotifyInitialStatus(Contact("far@mail.example", "Far", "NLN", 9));
    // The report must not create the missing group 9 on demand.
    EXPECT_EQ(Page->GetTreeCtrl()->FindGroupItem(9), nullptr);
}

TEST_F(MsnReactionsTest, AnEMailNoticeRaisesTheAlarmWithItsSenderWhileTheOptionIsOn) {
    // $s1 is the placeholder that the notice text replaces with the sender's address.
    SetMessage(1360, u"Mail from $s1");
    Page->NotifyNewMail(u"ann@mail.example");
    EXPECT_TRUE(Shown(Alarm()));
    EXPECT_EQ(Alarm()->MakeNoticeText().ToUtf8(), "Mail from ann@mail.example");
    // A second notice replaces the first: hidden and shown again from below the screen.
    Frames(10, 0.02f);
    // Ten frames of 0.02 seconds make 0.2 seconds, in which the alarm slides 30 pixels. The offset
    // has to be above zero here, or its return to 0 after the second notice would prove nothing.
    EXPECT_EQ(Alarm()->GetSlideOffset(), 30);
    Page->NotifyNewMail(u"bo@mail.example");
    EXPECT_EQ(Alarm()->GetSlideOffset(), 0);
    EXPECT_EQ(Alarm()->GetRect().position.y, GJovScreenY);
    EXPECT_EQ(Alarm()->MakeNoticeText().ToUtf8(), "Mail from bo@mail.example");
    Alarm()->HideWindow();
    // The alarm was hidden just before, so with the option off it can be visible only if the
    // notice wrongly raised it.
    GMsnNewEMailAlarm = 0;
    Page->NotifyNewMail(u"cy@mail.example");
    EXPECT_FALSE(Shown(Alarm()));
}

TEST_F(MsnReactionsTest, AUserAddingThePlayerIsAskedAboutUnlessDoNotDisturbIsOn) {
    AddedConfirmDialog* dialog = Page->GetAddedConfirmDialog();
    GMsnDontDisturb = 1;
    Page->NotifyAddedByUser(Contact("ann@mail.example", "Ann", "NLN"));
    EXPECT_FALSE(Shown(dialog));
    GMsnDontDisturb = 0;
    Page->NotifyAddedByUser(Contact("ann@mail.example", "Ann", "NLN"));
    Page->NotifyAddedByUser(Contact("ANN@mail.example", "Ann", "NLN"));
    EXPECT_TRUE(Shown(dialog));
    // The two reports made with the option off differ only in the letter case of the account, so
    // they count as one user and leave one pending question.
    EXPECT_EQ(dialog->GetPendingCount(), 1);
}

}  // namespace
