// The messenger page's sign-in, version and loading panels, and the main window's version check
// of the installed messenger program.
#include "KtEditBox.h"
#include "LoadingWnd.h"
#include "MsnContactDialogs.h"
#include "LoginWnd.h"
#include "MsnPageWorld.h"
#include "VersionWnd.h"
#include "FileVersion.h"
#include "Registry.h"

namespace {

// Works the panels the way a player would: texts go into the edit boxes, button presses arrive as
// KWM_NOTIFY messages with the control id, and the results are read from the client, the boxes and
// the visibility of the windows. The page fixture builds a fresh world for each test, so the tests
// share no state. Tests that press buttons show the main window first, and those that reach the
// network announce the expected log line before the press. The last two tests leave the panels and
// cover how the installed program's version is compared and found.
class MsnPanelsTest : public MsnPageTest {
protected:
    LoginWnd* Login() const { return Page->GetLoginWnd(); }
    // Clearing first makes the text replace what the box held, so a loop can call this again for
    // its next case without leftovers.
    static void Type(KtEditBox* box, const TCHAR* text) {
        box->Clear();
        box->AddString(text, 0);
    }
    // The messenger client's first step of a sign-in: the dispatch server, which the test world
    // cannot reach.
    void ExpectDispatchAttempt() { Log->ExpectLine(u"Messenger: the host dispatch.messenger.example could not be found"); }
};

TEST_F(MsnPanelsTest, TheSignInPanelHasItsControlsInPlaceAndATabCycle) {
    // Places are relative to the panel, so the rows hold wherever the page stands. The order
    // counts too: it is the order in which the children were made. Edit boxes end at their size,
    // buttons add their caption id.
    const std::vector<std::string> expected = {
        "KtEditBox 0 92,131 151x17",          "KtEditBox 2646 92,151 151x17",
        "KtButton 2569 72,176 66x21 140",     "KtButton 2570 142,176 66x21 141",
        "KtButton 2571 72,204 134x23 995",
    };
    EXPECT_EQ(ChildRows(Login()), expected);
    EXPECT_EQ(Login()->GetAccountEdit()->GetEditType(), 6);
    EXPECT_EQ(Login()->GetPasswordEdit()->GetEditType(), 2);
    EXPECT_EQ(Login()->GetAccountEdit()->GetLimitedCharNum(), 100);
    EXPECT_EQ(Login()->GetPasswordEdit()->GetLimitedCharNum(), 16);
    // The window, the account box, the password box, the sign-in and clear buttons, and back.
    KtWnd* ring[] = {Login(), Login()->GetAccountEdit(), Login()->GetPasswordEdit(),
                     ChildById(Login(), LoginWnd::LoginButtonID), ChildById(Login(), LoginWnd::ClearButtonID)};
    // The modulo closes the ring. For i = 0 the predecessor is ring[4], the clear button; for i =
    // 4 the successor is ring[0], the window itself.
    for (INT i = 0; i < 5; ++i) {
        EXPECT_EQ(ring[i]->GetNextOrder(), ring[(i + 1) % 5]->GetHandle()) << i;
        EXPECT_EQ(ring[i]->GetPreOrder(), ring[(i + 4) % 5]->GetHandle()) << i;
    }
    // The version button stands outside.
    EXPECT_EQ(ChildById(Login(), LoginWnd::VersionButtonID)->GetNextOrder(), nullptr);
}

// Both texts go to the client and the boxes are emptied; the window keeps no copy and nothing
// logs the password. The dispatch server cannot be reached here: the client's error 930 brings
// the sign-in panel back with its message.
TEST_F(MsnPanelsTest, SigningInHandsOverBothTextsAndKeepsNoPassword) {
    Main->ShowWindow();
    // The attempt runs and fails inside the button message below, with no frame in between, so its
    // log line has to be announced beforehand.
    ExpectDispatchAttempt();
    Type(Login()->GetAccountEdit(), u"me@home.example");
    Type(Login()->GetPasswordEdit(), u"hunter22x");
    Login()->DispatchWndMsg(KWM_NOTIFY, LoginWnd::LoginButtonID, 0);
    EXPECT_EQ(Client->GetAccount().ToUtf8(), "me@home.example");
    EXPECT_EQ(Client->GetPassword().ToUtf8(), "hunter22x");
    // An emptied box reports a null buffer, not a pointer to an empty text, so these checks
    // compare with nullptr.
    EXPECT_EQ(Login()->GetAccountEdit()->GetBuffer(), nullptr);
    EXPECT_EQ(Login()->GetPasswordEdit()->GetBuffer(), nullptr);
    // Mode 1 is the signing-in notice. The panel is already hidden when the button message
    // returns, because the client's error has been handled by then.
    EXPECT_EQ(Page->GetLoadingWnd()->GetMode(), 1);
    EXPECT_FALSE(Shown(Page->GetLoadingWnd()));
    EXPECT_TRUE(Shown(Login()));
    EXPECT_TRUE(Shown(Page->GetMessageDialog()));
    EXPECT_EQ(Page->GetMessageDialog()->GetText().ToUtf8(), "M1344");
    for (const auto& line : Log->Lines()) EXPECT_EQ(line.Text.ToUtf8().find("hunter22x"), std::string::npos) << line.Text.ToUtf8();
}

TEST_F(MsnPanelsTest, AnEmptyBoxSendsNothingAndBothBoxesAreEmptied) {
    Main->ShowWindow();
    // Either text missing is enough to stop the sign-in, and the text that was filled in is
    // dropped as well. The client's account can be checked in each round because none of the cases
    // may set it.
    struct FCase {
        const TCHAR* Account;
        const TCHAR* Password;
    } cases[] = {{u"me@home.example", u""}, {u"", u"secret"}, {u"", u""}};
    for (const FCase& c : cases) {
        Type(Login()->GetAccountEdit(), c.Account);
        Type(Login()->GetPasswordEdit(), c.Password);
        Login()->DispatchWndMsg(KWM_NOTIFY, LoginWnd::LoginButtonID, 0);
        EXPECT_TRUE(Client->GetAccount().IsEmpty());
        EXPECT_EQ(Login()->GetAccountEdit()->GetBuffer(), nullptr);
        EXPECT_EQ(Login()->GetPasswordEdit()->GetBuffer(), nullptr);
        EXPECT_TRUE(Shown(Login()));
    }
}

TEST_F(MsnPanelsTest, EnterInThePasswordBoxSignsInAndInTheAccountBoxDoesNot) {
    Main->ShowWindow();
    Type(Login()->GetAccountEdit(), u"me@home.example");
    Type(Login()->GetPasswordEdit(), u"secret");
    Login()->GetAccountEdit()->DispatchWndMsg(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(Client->GetAccount().IsEmpty());
    // The refused Return must leave the texts alone: the second Return, in the password box, signs
    // in with these same ones.
    EXPECT_NE(Login()->GetPasswordEdit()->GetBuffer(), nullptr);
    ExpectDispatchAttempt();
    Login()->GetPasswordEdit()->DispatchWndMsg(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(Client->GetAccount().ToUtf8(), "me@home.example");
    EXPECT_EQ(Login()->GetPasswordEdit()->GetBuffer(), nullptr);
}

TEST_F(MsnPanelsTest, TheClearButtonEmptiesTheBoxesAndTheVersionButtonLeadsToTheVersionPanelAndBack) {
    Main->ShowWindow();
    Type(Login()->GetAccountEdit(), u"me@home.example");
    Type(Login()->GetPasswordEdit(), u"secret");
    Login()->DispatchWndMsg(KWM_NOTIFY, LoginWnd::ClearButtonID, 0);
    EXPECT_EQ(Login()->GetAccountEdit()->GetBuffer(), nullptr);
    EXPECT_EQ(Login()->GetPasswordEdit()->GetBuffer(), nullptr);
    Login()->DispatchWndMsg(KWM_NOTIFY, LoginWnd::VersionButtonID, 0);
    EXPECT_FALSE(Shown(Login()));
    EXPECT_TRUE(Shown(Page->GetVersionWnd()));
    // The return button is the panel's single child, so it is the way back to the sign-in panel
    // that the next step takes.
    EXPECT_EQ(ChildRows(Page->GetVersionWnd()), (std::vector<std::string>{"KtButton 2644 79,274 96x23 1008"}));
    Page->GetVersionWnd()->DispatchWndMsg(KWM_NOTIFY, VersionWnd::ReturnButtonID, 0);
    EXPECT_FALSE(Shown(Page->GetVersionWnd()));
    EXPECT_TRUE(Shown(Login()));
}

TEST_F(MsnPanelsTest, TheVersionNoticeKeepsItsBlankLinesAlsoForEmptyMessages) {
    for (INT id : {1310, 1311, 1312}) SetMessage(id, u"");
    // Six line breaks remain when the three messages are empty. With 1310 and 1312 filled and 1311
    // still empty, the same six stand between the two texts, with none before the first or after
    // the last.
    EXPECT_EQ(VersionWnd::MakeNoticeText().ToUtf8(), "\r\n\r\n\r\n\r\n\r\n\r\n");
    SetMessage(1310, u"Old program.");
    SetMessage(1312, u"Install the new one.");
    EXPECT_EQ(VersionWnd::MakeNoticeText().ToUtf8(), "Old program.\r\n\r\n\r\n\r\n\r\n\r\nInstall the new one.");
}

TEST_F(MsnPanelsTest, TheLoadingPanelShowsTheNoticeOfItsMode) {
    SetMessage(1324, u"Signing in");
    SetMessage(1358, u"Signing out");
    LoadingWnd* loading = Page->GetLoadingWnd();
    // Mode 0 picks message 1358 and mode 1 message 1324. Neither test text contains the other, so
    // a search for one cannot hit the other.
    loading->ShowLoading(0);
    EXPECT_TRUE(Shown(loading));
    EXPECT_NE(PaintOf(loading).find("Signing out"), std::string::npos);
    loading->ShowLoading(1);
    const std::string paint = PaintOf(loading);
    EXPECT_NE(paint.find("Signing in"), std::string::npos);
    // PaintOf clears the recorded canvas calls before it paints, so a leftover of the first notice
    // here would come from the panel itself and not from the earlier pass.
    EXPECT_EQ(paint.find("Signing out"), std::string::npos);
}

// Versions compare field by field as numbers: as text "6.10.0.1" would sort before "6.2.0.205".
TEST_F(MsnPanelsTest, VersionsCompareFieldByFieldAsNumbers) {
    struct FCase {
        const TCHAR* Installed;
        bool Old;
    } cases[] = {
        {u"6.2.0.205", false}, {u"6.10.0.1", false}, {u"7.0.0.1", false}, {u"6.2.0.1000", false},
        {u"6.2.0.204", true},  {u"6.1.99.999", true}, {u"0.0.0.0", true}, {u"6.2", true},
        {u"", true},           {u"6.2.0.205.1", false},
    };
    for (const FCase& c : cases)
        EXPECT_EQ(MessengerWnd::IsOlderVersion(c.Installed, MessengerWnd::RequiredVersion()), c.Old)
            << FString(c.Installed).ToUtf8();
}

// Every showing of the main window sets the flag from the program registered on the machine.
TEST_F(MsnPanelsTest, ShowingTheMainWindowChecksTheInstalledProgram) {
    Main->ShowWindow();
    EXPECT_EQ(GMsnOldVersion, 1);  // none installed: "0.0.0.0"
    // Hidden first, so that the next ShowWindow is a new showing and checks the program again.
    Main->HideWindow();
    // The version is looked up through the registered program path, so this path and the one given
    // a file version below must be the same.
    Win32SetRegistryString(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Classes\\CLSID\\{F81CD990-910B-4bbf-9CB3-6A77F3D697B3}\\LocalServer32",
                           u"", u"C:\\Programs\\Chat\\chat.exe");
    // Each number packs two 16-bit fields, the higher one first: 6 and 10, then 0 and 1, which
    // gives 6.10.0.1. That passes the check in its second field, 10 against 2.
    Win32SetFileVersion(u"C:\\Programs\\Chat\\chat.exe", (6u << 16) | 10u, (0u << 16) | 1u);
    Main->ShowWindow();
    EXPECT_EQ(GMsnOldVersion, 0);
}

}  // namespace
