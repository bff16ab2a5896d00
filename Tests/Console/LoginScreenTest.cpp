// The login screen: the login window's two forms, its children, Tab order, requests, refusals
// and card-key step; the login function window's buttons; the message bar.
#include "LoginWorld.h"

#include "EngineGlobals.h"
#include "KtAuthWnd.h"
#include "KtButton.h"
#include "KtEditBox.h"
#include "KtLoginFunctionWnd.h"
#include "KtParam.h"
#include "TestScript.h"
#include "UUIScript.h"
#include "XMLUIManager.h"
#include "UMaterial.h"

namespace {

// Drives the login, card-key, function and message windows of a started console, and checks them
// by the requests that reach the recording network, the text of the message bar and the operations
// of a paint pass. A test calls StartLogin before it uses Auth(), because that call sets the Root
// which Auth() reads. Sent() forgets what it returns, so each check covers the time since the last
// one. A sent request locks the login window until the unlock timer ticks, so tests that send
// again call OnTimer by hand first.
class LoginScreenTest : public LoginTest {
protected:
    KtAuthWnd* Auth() { return Root->GetAuthWnd(); }
    // The box is cleared first because AddString adds to what is there. A null text therefore
    // leaves the box empty, which is how the tests stand for a field not filled in.
    static void Type(KtEditBox* box, const TCHAR* text) {
        box->Clear();
        if (text) box->AddString(text, 1);
    }
    // Leaving out the one-time password empties its box too, so nothing typed for an earlier
    // request reaches the next one.
    void Fill(const TCHAR* account, const TCHAR* password, const TCHAR* otp = nullptr) {
        Type(Auth()->GetAccountEdit(), account);
        Type(Auth()->GetPasswordEdit(), password);
        Type(Auth()->GetOneTimePasswordEdit(), otp);
    }
};

// X and Y count from the window's top left corner. Class is the address of a StaticClass function,
// called when the row is checked.
struct ChildRow {
    INT Id;
    UClass* (*Class)();
    INT X, Y, W, H;
    INT Caption;  // the button's system string, -1 for none
};

// Looks up each row by control id and compares class, rectangle and, for buttons, caption. A
// child's rectangle is in screen coordinates, so the window's position is added: the account box
// at 84, 20 in a window at 384, 320 is expected at 468, 340. Children that no row names are not
// reported.
void ExpectChildren(KtWnd* window, const std::vector<ChildRow>& rows) {
    TArray<KtWnd*> children;
    window->GetChildren(children);
    for (const ChildRow& row : rows) {
        KControl* found = nullptr;
        for (KtWnd* c : children)
            if (KControl* control = Cast<KControl>(c))
                if (control->GetControlID() == row.Id) found = control;
        // A missing child ends this function but not the test that called it, so the rows after it
        // stay unchecked.
        ASSERT_NE(found, nullptr) << std::hex << row.Id;
        EXPECT_EQ(found->GetClass(), row.Class()) << std::hex << row.Id;
        const KtRect& r = found->GetRect();
        EXPECT_EQ(r, KtRect(window->GetRect().position.x + row.X, window->GetRect().position.y + row.Y, (FLOAT)row.W,
                            (FLOAT)row.H))
            << std::hex << row.Id;
        // The caption of an edit box's row is not read; its -1 just fills the column.
        if (KtButton* button = Cast<KtButton>(found)) {
            EXPECT_EQ(button->GetButtonNameID(), row.Caption) << std::hex << row.Id;
        }
    }
}

TEST_F(LoginScreenTest, TheOneTimePasswordFormAndThePlainFormAreLaidOutAsTheirTables) {
    struct Form {
        INT LanguageType;
        INT Height, ButtonY;
        bool OtpShown;
        const char* Back;
    };
    for (const Form& form : {Form{0, 128, 92, true, "otplogon_back"}, Form{1, 108, 72, false, "logon_back"}}) {
        SCOPED_TRACE(form.LanguageType);
        // The framework has already set the fixture up, so it is taken down and built again to
        // give each form a fresh console. The last round leaves one standing for the framework's
        // own TearDown.
        TearDown();
        SetUp();
        // Has to be set before StartLogin, which makes the windows.
        GLanguageType = form.LanguageType;
        StartLogin();
        KtAuthWnd* auth = Auth();
        ASSERT_NE(auth, nullptr);
        // The window is centred on a 1024 by 768 screen: x is 384, and y is 384 - 64 = 320 for the
        // form 128 high or 384 - 54 = 330 for the one 108 high.
        EXPECT_EQ(auth->GetRect(), KtRect(1024 / 2 - 128, 768 / 2 - form.Height / 2, 256.f, (FLOAT)form.Height));
        // All the bits of the mask have to be set; the style's other bits are free to differ.
        EXPECT_EQ(auth->GetWindowStyle() & 0x6004000u, 0x6004000u);
        EXPECT_TRUE(auth->IsShowWindow(0));
        ExpectChildren(auth, {
                                 {0x1502, &KtEditBox::StaticClass, 84, 20, 128, 17, -1},
                                 {0x1503, &KtEditBox::StaticClass, 84, 42, 128, 17, -1},
                                 {0x112211f1, &KtEditBox::StaticClass, 84, 64, 128, 17, -1},
                                 {0x112211f0, &KtButton::StaticClass, 84 + 128 + 5, 64 + 1, 16, 16, -1},
                                 {0x1006, &KtButton::StaticClass, 31, form.ButtonY, 96, 23, 152},
                                 {0x1007, &KtButton::StaticClass, 131, form.ButtonY, 96, 23, 153},
                             });
        EXPECT_EQ(auth->GetAccountEdit()->GetEditType(), EBT_ID);
        EXPECT_EQ(auth->GetPasswordEdit()->GetEditType(), EBT_PASSWORD);
        EXPECT_EQ(auth->GetOneTimePasswordEdit()->GetEditType(), EBT_PASSWORD);
        EXPECT_TRUE(auth->GetAccountEdit()->IsEnglishOnly());
        EXPECT_EQ((bool)auth->GetOneTimePasswordEdit()->IsShowWindow(0), form.OtpShown);
        // Tab order: account -> password (-> one-time password) -> account.
        KtEditBox* account = auth->GetAccountEdit();
        KtEditBox* password = auth->GetPasswordEdit();
        KtEditBox* otp = auth->GetOneTimePasswordEdit();
        // The window's own next control is where Tab enters the ring. The hidden one-time password
        // box must not be in the plain form's ring, or the focus would land on a box that is not
        // shown; GetPreOrder checks the same ring backwards.
        EXPECT_EQ(auth->GetNextOrder(), account->GetHandle());
        EXPECT_EQ(account->GetNextOrder(), password->GetHandle());
        if (form.OtpShown) {
            EXPECT_EQ(password->GetNextOrder(), otp->GetHandle());
            EXPECT_EQ(otp->GetNextOrder(), account->GetHandle());
            EXPECT_EQ(account->GetPreOrder(), otp->GetHandle());
        } else {
            EXPECT_EQ(password->GetNextOrder(), account->GetHandle());
            EXPECT_EQ(account->GetPreOrder(), password->GetHandle());
        }
        // The plain form's hidden box stays empty: it sends 0 as the one-time password.
        Fill(u"wren", u"hedge-7", form.OtpShown ? u"4412" : nullptr);
        Auth()->OnLoginBtnClick();
        EXPECT_EQ(Sent(), form.OtpShown ? "RequestAuthLogin(\"wren\", \"hedge-7\", 4412)"
                                        : "RequestAuthLogin(\"wren\", \"hedge-7\", 0)");
    }
    // The language type is a global that outlives the fixture, so it is put back for the tests
    // that run after this one.
    GLanguageType = 0;
}

TEST_F(LoginScreenTest, LoginChecksTheFieldsAndSendsOneRequestPerTimerPeriod) {
    StartLogin();
    KtAuthWnd* auth = Auth();
    // The account is checked before the password: without it message 86 shows, and with just the
    // password missing message 87 does.
    Fill(nullptr, u"hedge-7");
    EXPECT_EQ(Notify(auth, KtAuthWnd::LoginButtonID), 1);
    EXPECT_EQ(Message(), "message 86");
    Fill(u"wren", nullptr);
    auth->OnLoginBtnClick();
    EXPECT_EQ(Message(), "message 87");
    EXPECT_EQ(Sent(), "");
    // A refusal for an empty field does not take the lock, so the user can correct the field and
    // press again without waiting for the timer.
    EXPECT_FALSE(auth->IsRequestLocked());

    Fill(u"wren", u"hedge-7");
    auth->OnLoginBtnClick();
    // The second click finds the window locked and is dropped, so one request is recorded.
    auth->OnLoginBtnClick();
    EXPECT_EQ(Sent(), "RequestAuthLogin(\"wren\", \"hedge-7\", 0)");
    // The unlock timer's tick allows the next request.
    EXPECT_EQ(auth->OnTimer(KtAuthWnd::UnlockTimerID), 1);
    // The network now answers 0 to the request. The request is still recorded, but the bar shows
    // message 90, and the lock stays on until the next tick.
    Network->Net.Recorder.SetAnswer(u"RequestAuthLogin", 0);
    Notify(auth, KtAuthWnd::PasswordEditID, KtEditBox::EV_COMPLETE);
    EXPECT_EQ(Sent(), "RequestAuthLogin(\"wren\", \"hedge-7\", 0)");
    EXPECT_EQ(Message(), "message 90");
    EXPECT_TRUE(auth->IsRequestLocked());
    // Enter in the account box and Escape in the password box send nothing.
    auth->OnTimer(KtAuthWnd::UnlockTimerID);
    // The tick before this matters: under the lock nothing would be sent anyway, and the empty
    // result would prove nothing.
    EXPECT_EQ(Notify(auth, KtAuthWnd::AccountEditID, KtEditBox::EV_COMPLETE), 0);
    Notify(auth, KtAuthWnd::PasswordEditID, KtEditBox::EV_ESCAPE);
    EXPECT_EQ(Sent(), "");
    // Clear keeps the account.
    auth->Clear();
    EXPECT_EQ(FString(auth->GetAccountEdit()->GetBuffer()).ToUtf8(), "wren");
    // An emptied box gives a null buffer, not an empty string.
    EXPECT_EQ(auth->GetPasswordEdit()->GetBuffer(), nullptr);
}

TEST_F(LoginScreenTest, TheCardKeyStepSendsFourDigitsOrMinusOne) {
    StartLogin();
    KtAuthWnd* auth = Auth();
    // 77 is the id that goes back with the request, 12 the number shown in the prompt. The step
    // hides the account box and takes the digits in the password box.
    Console->CardKeyLoginStart(77, 12);
    EXPECT_EQ(auth->GetLoginStep(), 1);
    EXPECT_FALSE(auth->GetAccountEdit()->IsShowWindow(0));
    EXPECT_TRUE(auth->GetPasswordEdit()->IsFocused());
    // Four digits are sent as a number, so "0123" becomes 123. Another length or a letter still
    // sends a request, with -1 for the digits. An empty box sends nothing and shows message 1236.
    const struct {
        const TCHAR* Typed;
        const char* Sent;
    } cases[] = {
        {u"0123", "RequestAuthCardKeyLogin(77, 123)"},
        {u"123", "RequestAuthCardKeyLogin(77, -1)"},
        {u"12345", "RequestAuthCardKeyLogin(77, -1)"},
        {u"12a4", "RequestAuthCardKeyLogin(77, -1)"},
        {nullptr, ""},
    };
    for (const auto& c : cases) {
        // The request of the case before has locked the window; without this tick the click would
        // be dropped.
        auth->OnTimer(KtAuthWnd::UnlockTimerID);
        Type(auth->GetPasswordEdit(), c.Typed);
        auth->OnLoginBtnClick();
        EXPECT_EQ(Sent(), c.Sent);
    }
    EXPECT_EQ(Message(), "message 1236");
    // The prompt with the card-key number replaces the labels.
    EXPECT_NE(Drawn().find("Card key 12 please"), std::string::npos);
    // The notice and the return to the login screen clear the step.
    QxParamStack notice;
    Console->ReceiveNotice(notice);
    EXPECT_EQ(auth->GetLoginStep(), 0);
    EXPECT_EQ(auth->GetCardKeyID(), 0);
    EXPECT_EQ(auth->GetCardKeyNumber(), 0);
}

// The card-key prompt is drawn every frame, with the number of the step under way. Without its
// message in the system-message table the system messages say so in the chat once each time the
// step begins, not once a frame, and the prompt is empty.
TEST_F(LoginScreenTest, TheCardKeyPromptShowsItsNumberAndAMissingPromptIsReportedOncePerStep) {
    using Lines = std::vector<std::string>;
    StartLogin();
    // The chat's lines reach a script that listens to them.
    UClass* cls = UTestScript::RegisterScriptClass(u"LoginChatScript", UUIScript::StaticClass());
    UUIScript* script = Cast<UUIScript>(UObject::StaticConstructObject(cls));
    // Rooting keeps the script from being garbage collected while the test runs; it is
    // unregistered and unrooted at the end.
    script->AddToRoot();
    XMLUIManager::GetInstance()->RegisterUIEvent(540, script);
    UTestScript::Reset();
    // The prompt stands 30, 23 into the window.
    const KtRect& r = Auth()->GetRect();
    const std::string prompt = "Text " + std::to_string(r.position.x + 30) + "," + std::to_string(r.position.y + 23) +
                               " color=FFDCDCDC";
    // When the prompt is not found the whole paint pass is returned, so that a failed comparison
    // prints what was drawn instead.
    const auto promptDrawn = [&](const std::string& drawn) {
        const size_t at = drawn.find(prompt);
        // The operation up to its text's end (its layout values left out).
        return at == std::string::npos ? drawn : drawn.substr(at, drawn.find(" lead=", at) - at);
    };
    Console->CardKeyLoginStart(77, 12);
    for (INT frame = 0; frame < 3; ++frame)
        EXPECT_EQ(promptDrawn(Drawn()), prompt + " \"Card key 12 please\"") << frame;
    Console->CardKeyLoginStart(78, 13);
    for (INT frame = 0; frame < 2; ++frame)
        EXPECT_EQ(promptDrawn(Drawn()), prompt + " \"Card key 13 please\"") << frame;
    EXPECT_EQ(ChatWindowLines(), Lines{});

    // From here the prompt's text cannot be found, so the prompt is drawn empty and the chat gets
    // the report.
    GQxGameData->SystemMessages.Remove(1237);
    const Lines once = {"\xEC\x95\x8C \xEC\x88\x98 \xEC\x97\x86\xEB\x8A\x94 System Message format : 1237|FFB09B79|5|0"};
    Console->CardKeyLoginStart(79, 14);
    for (INT frame = 0; frame < 4; ++frame) EXPECT_EQ(promptDrawn(Drawn()), prompt + " \"\"") << frame;
    EXPECT_EQ(ChatWindowLines(), once);
    // The step begun again reports it again, once.
    Console->CardKeyLoginStart(79, 15);
    for (INT frame = 0; frame < 3; ++frame) Drawn();
    // The chat lines are not reset between the steps, so the second report is expected after the
    // first.
    Lines twice = once;
    twice.push_back(once[0]);
    EXPECT_EQ(ChatWindowLines(), twice);
    // Back in the account step nothing more is reported.
    QxParamStack notice;
    Console->ReceiveNotice(notice);
    Drawn();
    EXPECT_EQ(ChatWindowLines(), twice);
    XMLUIManager::GetInstance()->UnregisterUIEvent(script);
    script->RemoveFromRoot();
}

TEST_F(LoginScreenTest, QuitEndsTheProgramAndHelpRaisesThePage) {
    StartLogin();
    // No script listens to event 1210, so raising the help page logs this line. It has to be
    // announced before the button is pressed.
    Log->ExpectLine(u"script not found ,event id : 1210");
    Notify(Auth(), KtAuthWnd::HelpButtonID);
    Notify(Auth(), KtAuthWnd::QuitButtonID);
    // Quitting is recorded as an exit request, so the test goes on and can check it.
    EXPECT_EQ(appExitRequests().Num(), 1);
    EXPECT_EQ(Sent(), "");
}

TEST_F(LoginScreenTest, TheLoginFunctionButtonsStandInAColumn) {
    StartLogin();
    KtLoginFunctionWnd* functions = Root->GetLoginFunctionWnd();
    ASSERT_NE(functions, nullptr);
    EXPECT_EQ(functions->GetRect(), KtRect(1024 - 154, 768 - 200, 120.f, 138.f));
    // The buttons stand 25 apart, from 8 to 83, and the last one 24 below that, at 107. The ids
    // are cast because they do not fit a signed INT as written.
    ExpectChildren(functions, {
                                  {(INT)0xaff12012, &KtButton::StaticClass, 13, 8, 96, 23, 154},
                                  {(INT)0xaff12015, &KtButton::StaticClass, 13, 33, 96, 23, 155},
                                  {(INT)0xaff12011, &KtButton::StaticClass, 13, 58, 96, 23, 156},
                                  {(INT)0xaff12014, &KtButton::StaticClass, 13, 83, 96, 23, 805},
                                  {(INT)0xaff12016, &KtButton::StaticClass, 13, 107, 96, 23, 1251},
                              });
    Notify(functions, KtLoginFunctionWnd::NewAccountButtonID);
    EXPECT_EQ(Message(), "message 1186");
    Notify(functions, KtLoginFunctionWnd::MessageButtonID);
    EXPECT_EQ(Message(), "message 1187");
    Notify(functions, KtLoginFunctionWnd::ReplayButtonID);
    EXPECT_EQ(State(), "REPLAYSELECTSTATE");
}

TEST_F(LoginScreenTest, TheMessageBarShowsALiteralTextOrASystemMessage) {
    StartLogin();
    KtMessageWnd* bar = Root->GetMessageWnd();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetRect(), KtRect(0, 768 - 52, 1024.f, 52.f));
    EXPECT_EQ(Message(), "message 94");
    Console->ShowMessageWndText(u"The gate is closed.");
    EXPECT_EQ(Message(), "The gate is closed.");
    // A literal text replaces the message number with -1.
    EXPECT_EQ(bar->GetMessageNumber(), -1);
    bar->SetMessage(94);
    // An empty text given to the console leaves the bar as it was, so message 94 stays. The null
    // given to the bar itself below does take the number away.
    Console->ShowMessageWndText(u"");
    EXPECT_EQ(Message(), "message 94");
    bar->SetMessageText(nullptr);
    EXPECT_EQ(bar->GetMessageNumber(), -1);
    // A short text stands in the middle; one as wide as the bar is wrapped from (50, 8).
    bar->SetMessageText(u"The gate is closed.");
    const std::string drawn = Drawn();
    EXPECT_NE(drawn.find("The gate is closed."), std::string::npos) << drawn;
}

}  // namespace
