/*
 * Collects the login entries, sends them through the console services and draws the matching
 * labels or prompt. m_nLoginStep picks the request: 0 sends account, password and one-time
 * password, 1 sends the password box's text as the card-key answer. A login click and a completed
 * password box both end in OnLoginBtnClick, where m_bRequestLock holds back a second request until
 * the unlock timer clears it. OnPaint and AddPaintKey branch on the same step, so what one draws
 * the other has to put in the key. OnCreate makes the children; the code elsewhere checks their
 * pointers before use.
 */
#include "KtAuthWnd.h"

#include "KConsoleServices.h"
#include "KGameText.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtWindowPaint.h"
#include "KtWndPaintCache.h"
#include "KtParam.h"
#include "KtRouteTable.h"
#include "KtSize.h"
#include "AppExit.h"
#include "UMaterial.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtAuthWnd)

namespace {
UBOOL UseOTP() { return KConsoleServices::IsUseOTP(); }

// The account step's labels (system strings) and their rows; they end at x = 78, left of their
// boxes.
struct FLabel {
    INT String, Y;
};
// The order matters: LabelCount takes the first two rows or all three, so the one-time-password
// label has to stay last.
const FLabel Labels[] = {{150, 23}, {151, 45}, {1473, 67}};

const TRegisterPaintKey<KtAuthWnd> GPaintKey;
}  // namespace

INT KtAuthWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // A message the base class handles does not reach the routes below.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = KtAuthWnd;
    static const KtRoute<W> routes[] = {
        // control id          event                 handler
        {HelpButtonID,          KtRoute<W>::AnyEvent, &W::OnOneTimePasswordHelpBtnClick},
        {LoginButtonID,         KtRoute<W>::AnyEvent, &W::OnLoginBtnClick},
        {QuitButtonID,          KtRoute<W>::AnyEvent, &W::OnQuitBtnClick},
        {PasswordEditID,        KtRoute<W>::AnyEvent, &W::OnPasswordDone},
        {OneTimePasswordEditID, KtRoute<W>::AnyEvent, &W::OnOneTimePasswordDone},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT KtAuthWnd::OnCreate() {
    guard(KtAuthWnd::OnCreate);
    KtWnd::OnCreate();
    // Read once here so that the picture, the button row and the tab order agree with each other.
    const UBOOL otp = UseOTP();
    m_pBackTex = LoadTexture(otp ? u"QxUI_Tz3.LoginWnd.otplogon_back" : u"QxUI_Tz3.LoginWnd.logon_back", 1);
    // The timer starts with the window, not with a login click, so the wait between a click and
    // the release of its lock is not a fixed span.
    m_nUnlockTimer = SetTimer(UnlockTimerID, UnlockInterval);
    // The buttons stand lower under the one-time-password box.
    const INT buttonY = otp ? 92 : 72;
    using W = KtAuthWnd;
    // The one-time-password box and the help button are made in either case;
    // HideOneTimePasswordForm hides them below when they are not used.
    const KtChildRow children[] = {
        // kind             id                     x    y        w    h   textures                                                                          caption  keep                               values {edit type, candidate above, extra width, English only, chat mark}
        {KtChild::EditBox, AccountEditID,          84,  20,      128, 17, {},                                                                               -1,      KtKeep<&W::m_pAccountEdit>,         {EBT_ID, 1, 128, 1, 0}},
        {KtChild::EditBox, PasswordEditID,         84,  42,      128, 17, {},                                                                               -1,      KtKeep<&W::m_pPasswordEdit>,        {EBT_PASSWORD, 1, 128, 1, 0}},
        {KtChild::EditBox, OneTimePasswordEditID,  84,  64,      128, 17, {},                                                                               -1,      KtKeep<&W::m_pOneTimePasswordEdit>, {EBT_PASSWORD, 1, 128, 1, 0}},
        {KtChild::Button,  HelpButtonID,           0,   0,       16,  16, {u"QxUI_Tz3.LoginWnd.aboutotpicon", u"QxUI_Tz3.LoginWnd.aboutotpicon_down"},       -1,      KtKeep<&W::m_pHelpButton>},
        {KtChild::Button,  LoginButtonID,          31,  buttonY, 96,  23, {u"QxUI_Tz3.BUTTON.bigbutton", u"QxUI_Tz3.BUTTON.bigbutton_down"},                 152,     KtKeep<&W::m_pLoginButton>},
        {KtChild::Button,  QuitButtonID,           131, buttonY, 96,  23, {u"QxUI_Tz3.BUTTON.bigbutton", u"QxUI_Tz3.BUTTON.bigbutton_down"},                 153,     KtKeep<&W::m_pQuitButton>},
    };
    KtMakeChildren(*this, children);
    if (m_pOneTimePasswordEdit)
        if (const TCHAR* hint = KGameText::SystemMessage(1912)) m_pOneTimePasswordEdit->SetDefaultString(hint);
    if (m_pHelpButton) {
        // The help icon sits to the right of the one-time-password box.
        m_pHelpButton->SetAnchor(1, 3, m_pOneTimePasswordEdit, 5, 1);
        if (const TCHAR* tip = KGameText::SystemMessage(1903)) m_pHelpButton->SetToolTip(FString(tip), 1, 0);
    }
    HideOneTimePasswordForm();
    // Tab order: account -> password (-> one-time password) -> account, each box's previous the
    // one before it.
    KtEditBox* boxes[3] = {m_pAccountEdit, m_pPasswordEdit, otp ? m_pOneTimePasswordEdit : nullptr};
    // Adding count - 1 instead of subtracting 1 keeps the previous index from going negative. With
    // two boxes, box 0 has box 1 as both next and previous; with three, box 0 has next 1 and
    // previous (0 + 2) % 3 = 2.
    const INT count = otp ? 3 : 2;
    for (INT i = 0; i < count; ++i) {
        KtEditBox* next = boxes[(i + 1) % count];
        KtEditBox* previous = boxes[(i + count - 1) % count];
        // A link is set only when the box and both its neighbours were made, because their handles
        // are read here.
        if (boxes[i] && next && previous) boxes[i]->SetTabOrder(next->GetHandle(), previous->GetHandle());
    }
    if (m_pAccountEdit) SetTabOrder(m_pAccountEdit->GetHandle(), nullptr);
    return 1;
    unguard;
}

INT KtAuthWnd::OnDestroy() {
    // The pointers are dropped before the base class takes the window down, so the null checks in
    // the other methods hold from here on.
    m_pAccountEdit = m_pPasswordEdit = m_pOneTimePasswordEdit = nullptr;
    m_pHelpButton = m_pLoginButton = m_pQuitButton = nullptr;
    return KtWnd::OnDestroy();
}

void KtAuthWnd::HideOneTimePasswordForm() {
    // This only ever hides. With the one-time password in use the two controls are left as they
    // are.
    if (UseOTP()) return;
    if (m_pOneTimePasswordEdit) m_pOneTimePasswordEdit->HideWindow();
    if (m_pHelpButton) m_pHelpButton->HideWindow();
}

void KtAuthWnd::ShowWindow() {
    guard(KtAuthWnd::ShowWindow);
    KtWnd::ShowWindow();
    // In the card-key step the account box is hidden again after the base class has shown the
    // window, and the password box starts empty for the answer.
    if (m_nLoginStep == 1) {
        if (m_pAccountEdit) m_pAccountEdit->HideWindow();
        if (m_pPasswordEdit) {
            m_pPasswordEdit->Clear();
            m_pPasswordEdit->SetFocus();
        }
    } else if (m_pAccountEdit) {
        m_pAccountEdit->SetFocus();
    }
    HideOneTimePasswordForm();
    unguard;
}

void KtAuthWnd::Clear() {
    if (m_pPasswordEdit) m_pPasswordEdit->Clear();
    if (m_pOneTimePasswordEdit) m_pOneTimePasswordEdit->Clear();
}

void KtAuthWnd::SetCardKeyMode(INT cardKeyID, INT cardKeyNumber) {
    m_nCardKeyID = cardKeyID;
    m_nCardKeyNumber = cardKeyNumber;
    m_nLoginStep = 1;
    // The count rises even when the same card-key number is asked for again. That changes the
    // paint key and lets OnPaint ask once more for a prompt the table lacks.
    ++m_nCardKeySteps;
    if (m_pAccountEdit) m_pAccountEdit->HideWindow();
    if (m_pPasswordEdit) {
        m_pPasswordEdit->Clear();
        m_pPasswordEdit->SetFocus();
    }
    NotePaintChange();
}

void KtAuthWnd::ClearCardKeyMode() {
    // m_nCardKeySteps is deliberately not reset here: going on counting keeps the next step
    // different from the one stored in m_nPromptAskedIn.
    m_nLoginStep = 0;
    m_nCardKeyID = 0;
    m_nCardKeyNumber = 0;
    NotePaintChange();
}

INT KtAuthWnd::CardKeyAnswer(const TCHAR* text) {
    if (!text) return -1;
    INT length = 0;
    // The scan stops at the first character that is not a digit, so appAtoi is given four plain
    // digits or is not called. "0042" gives 42, while "123", "12345", "12a4" and an empty text
    // give -1.
    for (const TCHAR* c = text; *c; ++c, ++length)
        if (*c < u'0' || *c > u'9') return -1;
    return length == 4 ? appAtoi(text) : -1;
}

void KtAuthWnd::ShowMessage(INT number) {
    // Without a console there is no message bar to write to, and the message is dropped.
    if (KConsoleServices* console = KConsoleServices::Get()) console->ShowMessageWndText(KGameText::SystemMessage(number));
}

INT KtAuthWnd::OnLoginBtnClick() {
    guard(KtAuthWnd::OnLoginBtnClick);
    KConsoleServices* console = KConsoleServices::Get();
    // The buffer is read before the step is looked at, because the same box holds the password in
    // one step and the card-key answer in the other.
    const TCHAR* password = m_pPasswordEdit ? m_pPasswordEdit->GetBuffer() : nullptr;
    if (m_nLoginStep == 1) {
        if (!password) {
            ShowMessage(1236);
        } else if (!m_bRequestLock) {
            // A text that is not four digits is still sent, as the answer -1. Message 90 stands
            // for a request that could not be made.
            if (!console || !console->RequestAuthCardKeyLogin(m_nCardKeyID, CardKeyAnswer(password))) ShowMessage(90);
            // The lock is set whether or not the request was accepted, so further clicks send
            // nothing until OnTimer clears it.
            m_bRequestLock = 1;
        }
    } else {
        const TCHAR* account = m_pAccountEdit ? m_pAccountEdit->GetBuffer() : nullptr;
        // Missing entries are reported before the lock is looked at, so these messages appear even
        // while a request is locked.
        if (!account) {
            ShowMessage(86);
        } else if (!password) {
            ShowMessage(87);
        } else if (!m_bRequestLock) {
            const TCHAR* otpText = m_pOneTimePasswordEdit ? m_pOneTimePasswordEdit->GetBuffer() : nullptr;
            // With no text in the box the request carries 0 as its one-time password.
            const INT otp = otpText ? appAtoi(otpText) : 0;
            if (!console || !console->RequestAuthLogin(account, password, otp)) ShowMessage(90);
            m_bRequestLock = 1;
        }
    }
    // The sound follows every click that gets here, including one that the lock held back.
    if (console) console->PlayInterfaceSound(0);
    return 1;
    unguard;
}

INT KtAuthWnd::OnPasswordDone(INT event) {
    // Other events of the box are answered with 1 as well but start nothing.
    if (event == KtEditBox::EV_COMPLETE) OnLoginBtnClick();
    return 1;
}

INT KtAuthWnd::OnOneTimePasswordDone(INT event) {
    if (event == KtEditBox::EV_COMPLETE) OnLoginBtnClick();
    return 1;
}

INT KtAuthWnd::OnQuitBtnClick() {
    appRequestExit(0);
    return 1;
}

INT KtAuthWnd::OnOneTimePasswordHelpBtnClick() {
    KtParam param;
    // The page's path travels as a named parameter in the event's string.
    param.AddParam(u"FilePath", HelpPagePath());
    XMLUIManager::RaiseUIEvent(1210, param.GetString());
    return 1;
}

INT KtAuthWnd::OnTimer(INT timerId) {
    if (timerId == UnlockTimerID) m_bRequestLock = 0;
    return 1;
}

INT KtAuthWnd::LabelCount() { return UseOTP() ? 3 : 2; }

INT KtAuthWnd::OnPaint(KtGDevice* device) {
    guard(KtAuthWnd::OnPaint);
    KtWindowPaint paint(*this, device);
    paint.Background(m_pBackTex);
    // The step decides between the labels and the prompt; AddPaintKey has to follow the same
    // split.
    if (m_nLoginStep == 0) {
        for (INT i = 0; i < LabelCount(); ++i) {
            const TCHAR* text = KGameText::SystemString(Labels[i].String);
            if (!text) continue;
            KtSize size;
            KtGDevice::GetTextSize(size, text);
            // Each label is measured first so that it ends at x = 78: a text 40 wide starts at 38.
            device->DrawTextW(78 - size.width, Labels[i].Y, TextColor, text);
        }
    } else if (KConsoleServices* console = KConsoleServices::Get()) {
        // A prompt the table lacks is drawn empty; the system messages report it once a step.
        TCHAR prompt[1024] = {};
        // A prompt the table has is fetched at each paint. For a missing one the counters decide:
        // in the first step they are 1 and 0, so it is asked for, and the next paint finds 1 and 1
        // and draws the empty text.
        if (CardKeyPrompt() || m_nPromptAskedIn != m_nCardKeySteps) {
            m_nPromptAskedIn = m_nCardKeySteps;
            console->GetSystemMsgWithParamNumber(CardKeyPromptMessage, m_nCardKeyNumber, prompt);
        }
        device->DrawTextW(30, 23, TextColor, prompt);
    }
    return 1;
    unguard;
}

const FQxSystemMsgData* KtAuthWnd::CardKeyPrompt() {
    const FQxSystemMsgData* record = GQxGameData ? GQxGameData->GetSystemMsgData(CardKeyPromptMessage) : nullptr;
    // A record that exists but is not marked as defined counts as missing.
    return record && record->Defined ? record : nullptr;
}

UBOOL KtAuthWnd::AddPaintKey(KtWndPaintKey& key) {
    // This part holds the window's own members, which are left out when the key is asked for
    // outside values only.
    if (!key.IsOutsideOnly()) {
        key.AddPointer(m_pBackTex);
        key.Add((QWORD)m_nLoginStep);
        // The card-key step's prompt: its number, and the step (a new step asks for a missing
        // prompt again).
        if (m_nLoginStep != 0) key.Add((QWORD)(UINT)m_nCardKeyNumber << 32 | (UINT)m_nCardKeySteps);
    }
    if (m_nLoginStep != 0) {
        // The prompt's text, from the game's system messages, read each time.
        key.ReadsOutside();
        const FQxSystemMsgData* prompt = CardKeyPrompt();
        key.AddText(prompt ? *prompt->Text : nullptr);
        return 1;
    }
    // The labels, and whether the third shows, are read from the game's strings and the options
    // each time.
    key.ReadsOutside();
    const INT count = LabelCount();
    // The count goes in beside the texts, so that going from two labels to three changes the key
    // by itself.
    key.Add((QWORD)count);
    for (INT i = 0; i < count; ++i) key.AddText(KGameText::SystemString(Labels[i].String));
    return 1;
}
