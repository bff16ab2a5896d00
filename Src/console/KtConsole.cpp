/*
 * Builds the native child windows of the root window, ties them to UI states and carries out the
 * commands that show, hide or toggle windows. OnCreate makes the windows first and only then walks
 * the table from GetStateRows, because each row names a member that is read at that moment and
 * skipped while null. OnDestroy releases the balloon records and the timer that the running window
 * holds. The show commands reach native windows through their members, and the others by control
 * name or by raising a UI event.
 */
#include "KtConsole.h"

#include "KtShortCutItem.h"
#include "KtShortcutItemWnd.h"

#include "EngineGlobals.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtIMEManager.h"
#include "KtParam.h"
#include "KtTabControl.h"
#include "KtGaraDialogBox.h"
#include "KtWarningDialogBox.h"
#include "MessengerWnd.h"
#include "OptionWnd.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtConsole)

// The state sets that several native windows share.
#define KT_PREGAME_STATES u"LoginState", u"EulaMsgState", u"ChinaWarnMsgState", u"ServerListState", u"ReplaySelectState"
#define KT_DIALOG_STATES u"GamingState", u"LoginState", u"LoadingState", u"CharacterSelectState"

const KtConsole::FStateRow* KtConsole::GetStateRows(INT& count) {
    // Each row holds a pointer to member rather than a window, so the table can be static and
    // built before any window exists. States has six entries and the unused ones are null. The
    // message bar's row fills all six (five pre-game states plus "CharacterSelectState"), so one
    // more state in the pre-game macro would no longer fit unless the array in FStateRow grows.
    static const FStateRow rows[] = {
        {&KtConsole::m_pLogoTexture, {KT_PREGAME_STATES}},
        {&KtConsole::m_pMiniLogoTexture, {KT_PREGAME_STATES}},
        {&KtConsole::m_pLoginFunctionWnd, {u"LoginState"}},
        {&KtConsole::m_pAuthWnd, {u"LoginState"}},
        {&KtConsole::m_pWarningWnd, {u"WarnMsgState"}},
        {&KtConsole::m_pEulaWnd, {u"EulaMsgState"}},
        {&KtConsole::m_pAnnounceWnd, {u"ChinaWarnMsgState"}},
        {&KtConsole::m_pLoginServerWnd, {u"ServerListState"}},
        {&KtConsole::m_pCreditWnd, {u"CreditState"}},
        {&KtConsole::m_pLobbyWnd, {u"CharacterSelectState"}},
        {&KtConsole::m_pPawnCreateWnd, {u"CharacterCreateState"}},
        {&KtConsole::m_pBenchMarkResultWnd, {u"BenchMarkResultState"}},
        {&KtConsole::m_pMessageWnd, {KT_PREGAME_STATES, u"CharacterSelectState"}},
        {&KtConsole::m_pDialogBox, {KT_DIALOG_STATES}},
        {&KtConsole::m_pWarningDialogBox, {KT_DIALOG_STATES}},
        {&KtConsole::m_pChatWnd, {u"GamingState"}},
        {&KtConsole::m_pNPCHtmlViewer, {u"GamingState"}},
        {&KtConsole::m_pNPCHtmlViewer2, {u"GamingState"}},
        {&KtConsole::m_pGMPetitionWnd, {u"GamingState"}},
        {&KtConsole::m_pMessengerWnd, {u"GamingState"}},
        {&KtConsole::m_pInventoryWnd, {u"GamingState"}},
        {&KtConsole::m_pMagicSkillWnd, {u"GamingState"}},
        {&KtConsole::m_pDialogBox2, {u"GamingState"}},
        {&KtConsole::m_pXMasSealWnd, {u"GamingState"}},
    };
    count = (INT)(sizeof(rows) / sizeof(rows[0]));
    return rows;
}
#undef KT_PREGAME_STATES
#undef KT_DIALOG_STATES

KtConsole::KtConsole() {}

INT KtConsole::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return KtWnd::DispatchWndMsg(message, wParam, lParam) ? 1 : 0;
}

INT KtConsole::OnCreate() {
    guard(KtConsole::OnCreate);
    // In this mode no native window, timer or drag icon is made: the members keep their null and
    // zero defaults, which the toggles and OnDestroy accept.
    if (GIsOnlyXMLUI) return 1;
    KtIMEManager::InitIMEContext();

    // The native windows are made here, in their fixed order (debug console, logos, login
    // screens, message bar, lobby, character creation, credits, benchmark result, GM petition,
    // the NPC viewers, the dialog boxes, chat, messenger, seal window, XML debug window, test
    // viewer, developer viewers); a window that is not made (the test viewer without the test
    // flag, the developer viewers in the console-only and network-login modes) stays null and
    // the registrations below skip it.
    CreateDebugConsole();
    CreatePreGameWindows();
    CreateLobbyWnds();
    CreateCreditAndBenchMarkWnds();
    CreateGMPetitionWnd();
    CreateNPCHtmlViewers();
    // The two system dialog boxes: the first of the pre-game and game states, centred; the
    // second of the game state, beside the chat window at the bottom left. Both start hidden.
    struct FBoxRow {
        KtWnd* KtConsole::*Member;
        DWORD Style;
        INT OkText, CancelText, Anchor, OffsetX;
    };
    static const FBoxRow boxes[] = {{&KtConsole::m_pDialogBox, 0x800020, 140, 141, 5, 0},
                                    {&KtConsole::m_pDialogBox2, 0x20, 184, 185, 7, 347}};
    for (const FBoxRow& row : boxes) {
        KtGaraDialogBox* box = ConstructObject<KtGaraDialogBox>();
        if (!box) continue;
        box->SetWindowSize((FLOAT)KtGaraDialogBox::DialogWidth, (FLOAT)KtGaraDialogBox::DialogHeight);
        // The member is set only at the end of the loop body, so a box that could not be attached
        // leaves it null and is passed over by the state registration.
        if (!AttachChild(box, row.Style)) continue;
        box->SetButtonName(row.OkText, row.CancelText);
        box->SetSaveWnd(1, 0);
        box->SetAnchor(row.Anchor, row.OffsetX, 0);
        box->HideWindow();
        this->*row.Member = box;
    }
    CreateChatWnd();
    CreateMessengerWnd();
    CreateXMasSealWnd();
    CreateXMLDebugWnd();
    CreateTestHtmlViewer();
    CreateItemWindows();
    CreateViewers();

    // The returned id is kept because OnDestroy needs it to stop the timer; zero there means that
    // no timer is running.
    m_BalloonTimer = SetTimer(BalloonTimerID, BalloonTimerInterval);

    KConsoleWnd* console = KModule().Console;
    INT rows = 0;
    const FStateRow* table = GetStateRows(rows);
    // Without a console the loop does not run at all: the windows exist but belong to no UI state.
    for (INT i = 0; i < rows && console; ++i) {
        KtWnd* window = this->*(table[i].Member);
        if (!window) continue;
        for (const TCHAR* state : table[i].States)
            if (state) console->RegisterUIState(window, state);
    }

    m_pMoveAllItemTex = LoadTexture(MoveAllItemTextureName(), 1);
    check(m_pMoveAllItemTex);
    m_pClickedFrame = nullptr;
    return 1;
    unguard;
}

INT KtConsole::OnDestroy() {
    guard(KtConsole::OnDestroy);
    // The array holds plain pointers to records that this window owns, so each is deleted before
    // Empty drops the pointers.
    for (KtChatMsgInfo* record : m_ChatMsgInfos) delete record;
    m_ChatMsgInfos.Empty();
    if (m_BalloonTimer) {
        KillTimer(m_BalloonTimer);
        m_BalloonTimer = 0;
    }
    KtWnd::OnDestroy();
    return 1;
    unguard;
}

KtWnd* KtConsole::FindChildWnd(const FString& name, INT recursive) {
    // A window name takes precedence: the class name search runs only when no child bears the
    // name.
    if (KtWnd* found = KtWnd::FindChildWnd(name, recursive)) return found;
    return GetChildWindowWithClassName(name, recursive);
}

INT KtConsole::OnDropItem(WPARAM wParam, LPARAM lParam) {
    guard(KtConsole::OnDropItem);
    KtWnd::OnDropItem(wParam, lParam);
    // A quick-slot item dragged from its quick-slot window and dropped on the game world leaves
    // its slot, unless the quick slots are locked.
    KtItem* item = nullptr;
    KtWnd* source = nullptr;
    KConsoleWnd* console = KModule().Console;
    if (!console) return 0;
    console->GetDragDropState(&item, &source);
    // Cast yields null both for a missing item and for an item of another class, so a drop without
    // a quick-slot item ends here with 0.
    if (!Cast<KtShortCutItem>(item) || console->IsShortcutWndLocked()) return 0;
    KtShortcutItemWnd* slot = Cast<KtShortcutItemWnd>(source);
    // A quick-slot item dragged from some other kind of window has no slot to clear.
    if (!slot) return 0;
    slot->DeleteItem();
    return 1;
    unguard;
}

// The point is relative to the frame's own top-left corner, which is what GetFrameClickPoint
// relies on when it converts it.
void KtConsole::SetFrameClickPoint(KtWnd* frame, INT x, INT y) {
    m_pClickedFrame = frame;
    m_FrameClickX = x;
    m_FrameClickY = y;
}

KtPoint KtConsole::GetFrameClickPoint(KtWnd* window) const {
    KtPoint point(m_FrameClickX, m_FrameClickY);
    // The stored frame may have been destroyed since the click, so it is validated before its
    // rectangle is read. With no usable frame, no target window, or the frame itself as target,
    // the point is returned as stored.
    if (!m_pClickedFrame || m_pClickedFrame == window || !window || !UObject::IsValidObject(m_pClickedFrame)) return point;
    KtRect frame, target;
    m_pClickedFrame->GetWindowRect(frame);
    window->GetWindowRect(target);
    // Goes through screen position: a click at (10, 5) in a frame at (100, 200), asked for by a
    // window at (80, 150), gives (10 + 100 - 80, 5 + 200 - 150) = (30, 55).
    return KtPoint(point.x + frame.position.x - target.position.x, point.y + frame.position.y - target.position.y);
}

// Takes two corners but stores a corner and a size: (10, 20) and (110, 70) become a width of 100
// and a height of 50. The corners are not reordered, so a second corner left of or above the first
// gives a negative size.
void KtConsole::SetJoypadRadar(INT x1, INT y1, INT x2, INT y2) {
    m_JoypadRadarX = x1;
    m_JoypadRadarY = y1;
    m_fJoypadRadarWidth = (FLOAT)(x2 - x1);
    m_fJoypadRadarHeight = (FLOAT)(y2 - y1);
}

// ---------------------------------------------------------------------------------------------
// Show and toggle commands

void KtConsole::PlayInterfaceSound(INT sound) {
    if (KConsoleWnd* console = KModule().Console) console->PlayInterfaceSound(sound);
}

// A sound of 0 means silence. The null test lets callers pass the result of a control lookup or an
// unmade window's member directly.
void KtConsole::ToggleWindow(KtWnd* window, INT hideSound, INT showSound) {
    guard(KtConsole::ToggleWindow);
    if (!window) return;
    if (window->IsShowWindow(0)) {
        if (hideSound) PlayInterfaceSound(hideSound);
        window->HideWindow();
        return;
    }
    if (showSound) PlayInterfaceSound(showSound);
    window->ShowWindow();
    window->SetFocus();
    unguard;
}

void KtConsole::ToggleMessengerWnd() { ToggleWindow(m_pMessengerWnd, 0, 0); }

void KtConsole::CreateMessengerWnd() {
    guard(KtConsole::CreateMessengerWnd);
    // The messenger's switches as the player saved them.
    OptionWnd::LoadSavedOptions();
    MessengerWnd* messenger = ConstructObject<MessengerWnd>();
    if (!messenger) return;
    // Named, so that the windows' natives and the host's steps find it.
    messenger->SetWindowName(u"MessengerWnd");
    messenger->SetPosition(384, 180, 256, 401, 0, 0, 0);
    // Leaving here keeps m_pMessengerWnd null, so ToggleMessengerWnd does nothing and no state is
    // registered for it.
    if (!AttachChild(messenger, 0x3001)) return;
    messenger->SetWindowTitle(999);
    messenger->SetSaveWnd(1, 0);
    m_pMessengerWnd = messenger;
    unguard;
}

void KtConsole::ToggleXMasSealWnd() { ToggleWindow(m_pXMasSealWnd, 0, 0); }

void KtConsole::ShowSystemMenuWnd() {
    // The hide sound comes first in the argument list: 18 on closing, 17 on opening.
    ToggleWindow(XMLUIManager::FindControl(u"SystemMenuWnd", nullptr), 18, 17);
}

void KtConsole::ShowOptionWnd() { ToggleWindow(XMLUIManager::FindControl(u"OptionWnd", nullptr), 18, 17); }

void KtConsole::ShowMainWnd(INT tab, bool keepOpen) {
    guard(KtConsole::ShowMainWnd);
    KtWnd* main = XMLUIManager::FindControl(u"MainWnd", nullptr);
    if (!main) return;
    // A plain toggle leaves the page on top and the title as they were, and keepOpen plays no part
    // in it.
    if (tab == -1) {
        if (main->IsShowWindow(0)) {
            PlayInterfaceSound(12);
            main->HideWindow();
        } else {
            main->ShowWindow();
            main->SetFocus();
            PlayInterfaceSound(11);
        }
        return;
    }
    KtTabControl* tabs = Cast<KtTabControl>(XMLUIManager::FindControl(u"MainWnd.MainTabCtrl", nullptr));
    if (!tabs) return;
    // With page 2 on top of the shown window, a request for 2 closes it, a request for 2 with
    // keepOpen shows it again, and a request for 3 switches the page and sets title 439.
    if (main->IsShowWindow(0) && tabs->GetTopIndex() == tab && !keepOpen) {
        main->HideWindow();
        PlayInterfaceSound(12);
        return;
    }
    // The window's title names the page on top: status, skills, actions, clan, quests.
    static const INT Titles[] = {433, 119, 127, 439, 118};
    // A tab outside 0 to 4 takes the first title, which keeps the index within the array.
    const INT title = tab >= 0 && tab < (INT)(sizeof(Titles) / sizeof(Titles[0])) ? Titles[tab] : Titles[0];
    tabs->SetTopOrder(tab, true);
    main->SetWindowTitle(title);
    main->ShowWindow();
    main->SetFocus();
    PlayInterfaceSound(11);
    unguard;
}

// Raises an event only; the native window in m_pInventoryWnd is not touched here.
void KtConsole::ShowInventoryWnd() { XMLUIManager::RaiseUIEvent(2631, FString()); }

// The status travels as a named value inside the event's parameter string, so the event's handler
// must look it up under the same name, "SSQStatus".
void KtConsole::ShowMinimapWnd(INT status) {
    KtParam param;
    param.AddParam(u"SSQStatus", status);
    XMLUIManager::RaiseUIEvent(1780, param.GetString());
}

void KtConsole::ShowBoardWnd() {
    KtParam param;
    param.AddParam(u"Init", 1);
    XMLUIManager::RaiseUIEvent(1190, param.GetString());
}

void KtConsole::ShowMacroListWnd() { XMLUIManager::RaiseUIEvent(1230, FString()); }

void KtConsole::ShowGMWnd() { XMLUIManager::RaiseUIEvent(2280, FString()); }
