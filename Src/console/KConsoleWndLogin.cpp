// The way into the game: the account and card-key login, the refused log-on, the notice that
// opens the licence, announcement or server list, the server list itself, the version check
// and the message bar of the pre-game screens.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KGameText.h"
#include "KtAnnounceWnd.h"
#include "KtAuthWnd.h"
#include "KtConsole.h"
#include "KtEulaWnd.h"
#include "KtLoginServerWnd.h"
#include "KtMessageWnd.h"
#include "KtParam.h"
#include "KtServerSelectWnd.h"
#include "KtWarningWnd.h"
#include "NetworkInterface.h"
#include "QxParamStack.h"
#include "XMLUIManager.h"

namespace {
// The longest composed text of the message bar's refusals.
const INT MessageTextLimit = 255;

// The system messages of a refused log-on's reason, in the order they are joined.
struct FRefuseRow {
    // Both ends are inclusive: the row {8, 11} takes the reasons 8, 9, 10 and 11.
    INT First, Last;
    // A row with fewer than three messages leaves the rest at 0, and that 0 ends the joining.
    INT Messages[3];
};
// No two ranges overlap, so the order of the rows doesn't matter, and a new row must keep it so.
// Reasons without a row, such as 0, 23 to 29 and 34, compose an empty text.
const FRefuseRow GRefuseRows[] = {
    {1, 1, {448}},          {2, 3, {449, 450}},  {4, 4, {461, 462, 463}}, {6, 6, {461, 462, 463}},
    {8, 11, {461, 462, 463}}, {13, 14, {461, 462, 463}}, {5, 5, {453, 454}}, {7, 7, {455}},
    {12, 12, {456}},        {15, 15, {1650}},    {16, 16, {457}},         {17, 17, {396}},
    {18, 18, {458, 459, 460}}, {19, 19, {398}}, {20, 20, {399}},          {21, 21, {461}},
    {22, 22, {621}},        {30, 30, {756}},     {31, 31, {1243}},        {32, 32, {1242}},
    {33, 33, {1340}},       {35, 35, {1407}},    {36, 36, {1920}},        {37, 37, {2051}},
    {38, 38, {2052}},       {39, 39, {2053}},    {40, 40, {2056}},        {41, 41, {2091}},
    {42, 42, {2153}},
};

// The login window, the server select window and the licence window of the root window.
KtAuthWnd* AuthWnd(KtConsole* root) { return root ? root->GetAuthWnd() : nullptr; }
KtServerSelectWnd* ServerSelectWnd(KtConsole* root) { return root ? root->GetServerSelectWnd() : nullptr; }

// The 16 bytes of the server marks from the notice: only a pointer slot of the engine carries
// them; any other value (a number, a text) marks nothing and is not read as memory.
const BYTE* TakeMarkBits(QxParamStack& stack) {
    // The position is noted before the value is taken, so that it names the slot the value came
    // from.
    const INT at = stack.GetReadPos();
    const PTRINT value = stack.Top();
    // With the stack used up there is no slot to look at, so this test must come before GetSlot.
    if (at >= stack.Num()) return nullptr;
    const QxParamStack::FSlot& slot = stack.GetSlot(at);
    if (slot.Kind == QxParamStack::SLOT_Pointer && value) return reinterpret_cast<const BYTE*>(value);
    // A zero value is the plain case of no marks and stays out of the log; a non-zero value of
    // another kind is reported.
    if (value && GLog) GLog->Logf(u"ReceiveNotice: the server marks are no byte block; no server is marked");
    return nullptr;
}
}  // namespace

UBOOL KConsoleWnd::IsUseOTP() { return GLanguageType == 0; }

INT KConsoleWnd::IsLimitContentForYoungUsers() { return m_nServerAgeLimit == 0; }

// The member is set before event 170 is raised, so a handler that asks IsLimitContentForYoungUsers
// gets the answer for the new limit.
void KConsoleWnd::SetServerAgeLimit(INT limit) {
    m_nServerAgeLimit = limit;
    KtParam param;
    param.AddParam(u"ServerAgeLimit", limit);
    XMLUIManager::RaiseUIEvent(170, param.GetString());
}

// System string 462 gives limit 0 and 461 gives 1. Other texts give 2, and so does a text whose
// system string can't be found.
void KConsoleWnd::SetServerAgeLimit(const FString& AgeText) {
    const TCHAR* young = KGameText::SystemString(462);
    const TCHAR* teen = KGameText::SystemString(461);
    if (young && AgeText == FString(young))
        SetServerAgeLimit(0);
    else if (teen && AgeText == FString(teen))
        SetServerAgeLimit(1);
    else
        SetServerAgeLimit(2);
}

// The answer is null while there is no network interface, so callers must test it before use.
const TCHAR* KConsoleWnd::GetUserAccount() const {
    NetworkInterface* network = GetNetwork();
    return network ? network->GetUserAccount() : nullptr;
}

const TCHAR* KConsoleWnd::GetUserPassword() const {
    NetworkInterface* network = GetNetwork();
    return network ? network->GetUserPassword() : nullptr;
}

INT KConsoleWnd::GetUserOneTimePassword() const {
    NetworkInterface* network = GetNetwork();
    return network ? network->GetUserOneTimePassword() : 0;
}

// The engine's console asks for the server list through this slot too; it forwards as the
// plain forwarders do.
INT KConsoleWnd::RequestServerList() {
    NetworkInterface* network = GetNetwork();
    return network ? network->RequestServerList() : 0;
}

INT KConsoleWnd::SendLogOut() {
    NetworkInterface* network = GetNetwork();
    return network ? network->RequestLogOut() : 0;
}

void KConsoleWnd::CardKeyLoginStart(INT CardKeyID, INT CardKeyNumber) {
    if (KtAuthWnd* auth = AuthWnd(m_pConsole)) auth->SetCardKeyMode(CardKeyID, CardKeyNumber);
}

// Reason 3 falls in the row {2, 3} and gives messages 449 and 450 with a space between them. A
// missing message counts as empty text; if it is the first, the next one starts the text without a
// leading space.
FString KConsoleWnd::MakeRefuseLogOnText(INT reason) {
    FString text;
    for (const FRefuseRow& row : GRefuseRows) {
        if (reason < row.First || reason > row.Last) continue;
        for (INT number : row.Messages) {
            if (!number) break;
            const TCHAR* part = KGameText::SystemMessage(number);
            text = text.IsEmpty() ? FString(part ? part : u"") : text + u" " + (part ? part : u"");
        }
        // The ranges are disjoint, so no later row can match.
        break;
    }
    return text.Left(MessageTextLimit);
}

// Reason 31 leaves the player on the present screen; other reasons go back to the login first, and
// the message is put up after that change of state. A reason without a row still opens the bar,
// with no text in it.
void KConsoleWnd::RefuseLogOn(INT Reason) {
    guard(KConsoleWnd::RefuseLogOn);
    const FString text = MakeRefuseLogOnText(Reason);
    if (Reason != 31) GotoLogin();
    ShowMessageWndText(*text);
    SetGMChangeServerID(0);
    DecreaseGMChangeServerState();
    DecreaseGMChangeServerState();
    unguard;
}

// The stack holds the notice value first and the server marks second, and each path that opens a
// screen takes them in that order. A normal licence text opens the licence, language type 4
// without one opens the announcement, and otherwise the server list is requested at once.
void KConsoleWnd::ReceiveNotice(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveNotice);
    // During a GM's change of server no screen is opened and the stack is left unread; the change
    // just moves on to state 4.
    if (m_bGMChangeServer) {
        SetGMChangeServerState(4);
        return;
    }
    KtConsole* root = m_pConsole;
    const TCHAR* licence = KGameText::Named(GQxTestServer ? u"EulaTest" : u"Eula");
    // The normal licence decides whether the licence screen opens, on a test server too; there the
    // test text is merely what gets shown.
    const TCHAR* normalLicence = KGameText::Named(u"Eula");
    auto resetLogin = [&] {
        if (KtAuthWnd* auth = AuthWnd(root)) auth->ClearCardKeyMode();
    };
    // This takes the next value of the stack, so it must run after the notice value has been
    // taken. The marks are taken even when there is no select window.
    auto takeMarks = [&] {
        const BYTE* marks = TakeMarkBits(Stack);
        if (KtServerSelectWnd* select = ServerSelectWnd(root)) select->SetServerMarkBits(marks);
    };
    if (!KGameText::IsEmpty(normalLicence)) {
        SetUIState(u"EulaMsgState");
        resetLogin();
        KtEulaWnd* eula = root ? root->GetEulaWnd() : nullptr;
        // The value is taken outside the window test, so that the marks are next on the stack even
        // without a licence window.
        const INT notice = Stack.TopInt();
        if (eula) {
            eula->AddEula(licence);
            eula->SetNoticeValue(notice);
            eula->SetFocus();
        }
        takeMarks();
        SetState(2);
    } else if (GLanguageType == 4) {
        SetUIState(u"ChinaWarnMsgState");
        resetLogin();
        const INT notice = Stack.TopInt();
        if (KtAnnounceWnd* announce = root ? root->GetAnnounceWnd() : nullptr) announce->SetNoticeValue(notice);
        takeMarks();
        SetState(2);
    } else {
        SetUIState(u"ServerListState");
        resetLogin();
        // This path has no use for the notice value, but it must be taken to reach the marks
        // behind it.
        Stack.TopInt();
        takeMarks();
        // The marks are handed over before the request, so the select window has them when the
        // list comes in.
        RequestServerList();
    }
    unguard;
}

// Without a warning text the present UI state stays as it is.
void KConsoleWnd::GotoWarnMsgState() {
    const TCHAR* warning = KGameText::Named(u"Warning");
    if (KGameText::IsEmpty(warning)) return;
    SetUIState(u"WarnMsgState");
    if (KtWarningWnd* window = m_pConsole ? m_pConsole->GetWarningWnd() : nullptr) window->AddWarning(warning);
}

void KConsoleWnd::ReceiveServerList(INT LastServerID) {
    guard(KConsoleWnd::ReceiveServerList);
    SetUIState(u"ServerListState");
    if (KtLoginServerWnd* screen = m_pConsole ? m_pConsole->GetLoginServerWnd() : nullptr) screen->Clear();
    if (KtServerSelectWnd* select = ServerSelectWnd(m_pConsole)) {
        select->SetLastServerID(LastServerID);
        select->SetFocus();
    }
    unguard;
}

void KConsoleWnd::AddServerList(QxParamStack& Stack) {
    if (KtServerSelectWnd* select = ServerSelectWnd(m_pConsole)) select->AddServerList(Stack);
}

// The GM's change of server reaches state 5 here even when there is no select window.
void KConsoleWnd::EndServerList() {
    if (KtServerSelectWnd* select = ServerSelectWnd(m_pConsole)) select->EndServerList();
    SetGMChangeServerState(5);
}

void KConsoleWnd::SetServerTime(INT ValueA, INT Time) {
    if (KtServerSelectWnd* select = ServerSelectWnd(m_pConsole)) select->SetServerTime(ValueA, Time);
}

// A result whose low byte is 0 is a failed check. What follows depends on the QxVersionCheck
// setting: logging out with message 88, or message 89 with the connection kept.
void KConsoleWnd::ReceiveVersionCheck(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveVersionCheck);
    // Just the low byte counts: 0x100 becomes 0 and is a failure, 0x101 becomes 1 and passes.
    const INT result = Stack.TopInt() & 0xFF;
    const INT serverNo = Stack.TopInt();
    const INT serverType = Stack.TopInt();
    // The check counts as switched on when there is no configuration to ask.
    UBOOL checking = 1;
    if (GConfig) GConfig->GetBool(u"URL", u"QxVersionCheck", checking);
    if (result == 0) {
        if (checking) {
            SendLogOut();
            ShowMessageWndText(KGameText::SystemMessage(88));
        } else {
            ShowMessageWndText(KGameText::SystemMessage(89));
        }
    }
    // The server's number and type are stored after a failed check as well.
    m_nServerNo = serverNo;
    m_nServerType = serverType;
    unguard;
}

// The old text is cleared first, so a null or empty text leaves an empty bar, which is still
// shown.
void KConsoleWnd::ShowMessageWndText(const TCHAR* Text) {
    guard(KConsoleWnd::ShowMessageWndText);
    KtMessageWnd* message = m_pConsole ? m_pConsole->GetMessageWnd() : nullptr;
    if (!message) return;
    message->Clear();
    if (Text && *Text) message->SetMessageText(Text);
    // A bar that is already visible gets the new text without taking the focus again.
    if (!message->IsShowWindow(0)) {
        message->ShowWindow();
        message->SetFocus();
    }
    unguard;
}
