// The ways out of the game and the lobby: the return to the login screen, the restart, the
// restart points after death, the log-out, the server's close, blocked accounts, and the zone
// title shown on entering a zone.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "FQxReplayManager.h"
#include "FURL.h"
#include "KGameText.h"
#include "KtAuthWnd.h"
#include "KtConsole.h"
#include "KtDataManager.h"
#include "KtDialogBoxInfo.h"
#include "KtGaraDialogBox.h"
#include "KtLobbyWnd.h"
#include "KtOptionManager.h"
#include "KtParam.h"
#include "KtPawnSelectWnd.h"
#include "KtShortcutItemManager.h"
#include "NetworkInterface.h"
#include "QxParamStack.h"
#include "UEngine.h"
#include "ULevel.h"
#include "XMLUIManager.h"

namespace {
// The longest composed text of a blocked account.
const INT BlockedTextLimit = 255;

struct FFlagMessage {
    INT Flags;
    INT Message;
};
// The first row whose flags meet the account's flags gives the message.
const FFlagMessage GBlockedRows[] = {
    {0x4000000, 2042}, {0x20, 1808},  {0x100000, 1806}, {0x200000, 1807}, {0x80000, 1805}, {0x10, 1804},
    {0x400000, 1809},  {0x40000, 1796}, {0x1, 428},     {0x2, 429},       {0x4, 430},      {0x8, 431},
    {0x40, 434},       {0x80, 435},   {0x100, 436},     {0x200, 437},     {0x400, 438},    {0x800, 439},
    {0x1000, 440},     {0x2000, 441}, {0x4000, 442},    {0x8000, 443},    {0x10000 | 0x20000 | 0x800000 | 0x1000000, 437},
    {0x8000000, 2120},
};
// The order decides when several flags are set: 0x1100 gives 2054, because the row of 0x1000
// stands before that of 0x100.
const FFlagMessage GBlockedMergeRows[] = {
    {0x1, 2123},  {0x2, 2122},  {0x4, 2121},   {0x8, 2120},    {0x10, 2119},   {0x20, 2118},  {0x40, 2117},
    {0x80, 2128}, {0x400, 2116}, {0x800, 2115}, {0x1000, 2054}, {0x2000, 2054}, {0x100, 2126}, {0x200, 2127},
};

// The table's length is deduced from the argument, so one body serves both tables. Flags of 0, or
// flags that no row knows, give -1, which callers must not use as a message number.
template <size_t N>
INT FindFlagMessage(const FFlagMessage (&rows)[N], INT flags) {
    // One shared bit is enough for a match. In GBlockedRows the flags 0x21 give 1808 from the row
    // of 0x20 and not 428 from the later row of 0x1.
    for (const FFlagMessage& row : rows)
        if (flags & row.Flags) return row.Message;
    return -1;
}
}  // namespace

// The session is given up before the login screen is set up: the log-out and leave-world requests
// go first, then the camera, the login window and the two states. Without a network interface the
// screen still changes.
void KConsoleWnd::GotoLogin() {
    guard(KConsoleWnd::GotoLogin);
    if (m_pConsole) m_pConsole->ResetMessenger();
    if (NetworkInterface* network = GetNetwork()) {
        network->RequestLogOut();
        network->RequestLeaveWorld();
    }
    MoveCameraByState(0, 2);
    // A card-key mode left from an earlier login is dropped before the login screen comes up
    // again.
    if (KtAuthWnd* auth = m_pConsole ? m_pConsole->GetAuthWnd() : nullptr) auth->ClearCardKeyMode();
    SetState(2);
    SetUIState(u"LoginState");
    unguard;
}

// The shortcuts and the data manager are emptied before event 40, so its handlers don't find the
// old character's data there.
void KConsoleWnd::RestartBegin() {
    guard(KConsoleWnd::RestartBegin);
    if (m_pShortcutItemManager) m_pShortcutItemManager->Clear();
    if (m_pDataManager) m_pDataManager->Clear();
    XMLUIManager::RaiseUIEvent(40, FString());
    SetUIState(u"LoadingState");
    unguard;
}

// Reason 30 leads to the login on the next tick, without a Browse from here; other reasons load
// the lobby map. The GM's change of server goes to state 3 on both ways, even when the map fails
// to load.
void KConsoleWnd::RestartEnd(INT Reason) {
    guard(KConsoleWnd::RestartEnd);
    // The lobby map is loaded again: the lobby's character view lets go of the old map's actors.
    if (KtLobbyWnd* lobby = GetLobbyWnd())
        if (KtPawnSelectWnd* select = lobby->GetSelectWnd()) select->ResetPawnActors();
    if (Reason == 30) {
        if (m_Engine && m_Engine->Level) m_Engine->Level->LevelInfoText = u"Lobby";
        GotoLoginNextTick();
    } else if (m_Engine) {
        // The player options of the User configuration serve as the base of the lobby's URL, and
        // QxRestart is added to them.
        FURL defaults;
        defaults.LoadURLConfig(u"DefaultPlayer", u"User");
        FURL url(&defaults, u"Lobby", TRAVEL_Partial);
        url.AddOption(u"QxRestart");
        FString error;
        if (!m_Engine->Browse(url, nullptr, error) && GError)
            GError->Logf(*Localize(u"Engine", u"FailedBrowse"), *error);
    }
    SetGMChangeServerState(3);
    unguard;
}

// Five numbers are taken, in the order of the keys. The values 0, 0, 7, 0, 0 send all five keys,
// with Castle as 1 and the others as 0; if all are zero, event 50 goes out without keys.
void KConsoleWnd::ReceiveRestartPoint(QxParamStack& Stack) {
    guard(KConsoleWnd::ReceiveRestartPoint);
    static const TCHAR* const keys[] = {u"Village", u"Agit", u"Castle", u"BattleCamp", u"Original"};
    INT values[5] = {};
    UBOOL any = 0;
    // The loop doesn't stop at the first non-zero value, since each value belongs to the key at
    // the same index.
    for (INT& value : values) {
        value = Stack.TopInt();
        any = any || value != 0;
    }
    KtParam param;
    if (any)
        for (INT i = 0; i < 5; ++i) param.AddParam(keys[i], values[i] ? 1 : 0);
    XMLUIManager::RaiseUIEvent(50, param.GetString());
    // The request takes its argument from a stack, so a small one with a single 0 is built for it.
    QxParamStack cancel(10);
    cancel.PushBack(0);
    RequestTargetCancel(cancel);
    // The second system dialog box's time bar runs out.
    if (KtGaraDialogBox* box = GetSystemDialogBox(0))
        box->DispatchWndMsg(KWM_NOTIFY, (WPARAM)KtGaraDialogBox::TimeBarID, 0);
    unguard;
}

void KConsoleWnd::NotifyUIEvent1440() { XMLUIManager::RaiseUIEvent(1440, FString()); }

void KConsoleWnd::NotifyUIEvent1430() { XMLUIManager::RaiseUIEvent(1430, FString()); }

// The window settings are saved before the exit is requested, while the windows still exist.
void KConsoleWnd::AcceptLogOut() {
    SaveWndInfo();
    appRequestExit(0);
}

// Reasons 0 to 2 put system message 127 in the box; for another reason the box opens without a
// message being set here.
void KConsoleWnd::ServerClose(INT Reason) {
    guard(KConsoleWnd::ServerClose);
    if (m_pConsole) {
        m_pConsole->ResetMessenger();
        if (KtWnd* messenger = m_pConsole->GetMessengerWnd()) messenger->HideWindow();
    }
    KtDialogBoxInfo info;
    info.Kind = 29;
    info.FirstBox = 1;
    info.EditShown = 0;
    if (Reason >= 0 && Reason <= 2) info.SetSystemMessage(127);
    // In state 5 the box goes through ShowDialogBox; in other states system dialog box 1 is filled
    // and shown directly, if there is one.
    if (GetState() == 5) {
        ShowDialogBox(info);
    } else if (KtGaraDialogBox* box = GetSystemDialogBox(1)) {
        box->SetDialogBox(info);
        box->ShowWindow();
        box->SetFocus();
    }
    unguard;
}

// In the lobby this ends at the login screen, and the close step and the server request are left
// out. On other levels the engine runs its close step with the value 30 before the request goes to
// the server.
void KConsoleWnd::ContinueServerClose() {
    guard(KConsoleWnd::ContinueServerClose);
    // The flag is cleared ahead of the lobby test, so that both ways leave it cleared.
    if (m_Engine) m_Engine->ServerClosing = 0;
    if (m_Engine && m_Engine->Level && m_Engine->Level->LevelName == FString(u"Lobby")) {
        GotoLogin();
        return;
    }
    QxParamStack stack(10);
    stack.PushBack(30);
    if (m_Engine) m_Engine->ServerCloseStep(stack);
    if (NetworkInterface* network = GetNetwork()) network->RequestContinueServerClose();
    unguard;
}

// The whole text is composed into its own string before GotoLogin, so nothing after the log-out
// reads the caller's pointer. A null or empty text still leads to the login, without a message.
void KConsoleWnd::BlockedAccountWithMsg(const TCHAR* Text) {
    guard(KConsoleWnd::BlockedAccountWithMsg);
    FString shown;
    if (Text && *Text) {
        // The four messages make a format whose one place takes the server's text; a place
        // marker of the server's text itself is not read as one.
        const TCHAR* parts[4] = {KGameText::SystemMessage(444), KGameText::SystemMessage(445),
                                 KGameText::SystemMessage(446), KGameText::SystemMessage(447)};
        // The messages go in as arguments of this format, so a place marker inside them survives
        // for the search below.
        const FString format = FString::Printf(u"%s %s %s %s", parts[0] ? parts[0] : u"", parts[1] ? parts[1] : u"",
                                               parts[2] ? parts[2] : u"", parts[3] ? parts[3] : u"")
                                   .Left(BlockedTextLimit);
        const FString text = FString(Text).Left(BlockedTextLimit);
        const INT place = format.InStr(u"%s");
        // The 2 skips the marker's two characters. With the format "Why: %s!" the place is 5, so
        // the result is the first five characters, the server's text and then "!" from position 7.
        // Without a marker the server's text is left out.
        shown = place == INDEX_NONE ? format : format.Left(place) + text + format.Mid(place + 2);
        // Format and text were each cut to 255, but joined they can reach 508 characters, so the
        // result is cut once more.
        shown = shown.Left(BlockedTextLimit);
    }
    GotoLogin();
    if (!shown.IsEmpty()) ShowMessageWndText(*shown);
    unguard;
}

INT KConsoleWnd::BlockedAccountMessage(INT flags) { return FindFlagMessage(GBlockedRows, flags); }

INT KConsoleWnd::BlockedAccountMergeMessage(INT flags) { return FindFlagMessage(GBlockedMergeRows, flags); }

// The login comes first and the message after it, as in RefuseLogOn. Flags that no row knows lead
// to the login without a message.
void KConsoleWnd::BlockedAccount(INT Flags) {
    GotoLogin();
    const INT message = BlockedAccountMessage(Flags);
    if (message >= 0) ShowMessageWndText(KGameText::SystemMessage(message));
}

void KConsoleWnd::BlockedAccountMerge(INT Flags) {
    GotoLogin();
    const INT message = BlockedAccountMergeMessage(Flags);
    if (message >= 0) ShowMessageWndText(KGameText::SystemMessage(message));
}

void KConsoleWnd::ShowZoneTitle(const TCHAR* Zone, const TCHAR* SubZone1, const TCHAR* SubZone2) {
    guard(KConsoleWnd::ShowZoneTitle);
    // The title is shown by default, which holds when there is no option manager to ask.
    UBOOL show = 1;
    if (KtOptionManager* options = ModuleOptionManager()) options->GetOptionBool(u"Game", u"ShowZoneTitle", show);
    if (!show || GetUIGameStateManager().GetCurrentStateName() != FString(u"GAMINGSTATE")) return;
    KtParam param;
    // A null name leaves its key out of the event instead of sending it empty.
    if (Zone) param.AddParam(u"ZoneName", Zone);
    if (SubZone1) param.AddParam(u"SubZoneName1", SubZone1);
    if (SubZone2) param.AddParam(u"SubZoneName2", SubZone2);
    XMLUIManager::RaiseUIEvent(2420, param.GetString());
    unguard;
}
