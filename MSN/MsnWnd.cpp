/*
 * Runs the messenger page: it owns the client, creates the pages, tree, buttons and dialogs, and
 * switches between the signed-out and the signed-in look. Button notifications are routed to
 * handlers, which read the selected account from the tree and then call the client or open a
 * dialog. The option window, the alarm and the dialogs hang under the root window and not under
 * this page, so they are hidden and unregistered separately. Signing out changes the page at once,
 * asks the client to leave, and lets a timer finish the return to the login page. While the client
 * delivers an event, that request is put off until the delivery ends.
 */
#include "MsnWnd.h"

#include "AlarmWnd.h"
#include "ChatWnd.h"
#include "EngineGlobals.h"
#include "FriendList.h"
#include "FriendLists.h"
#include "KConsoleServices.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtConsole.h"
#include "KtEditBox.h"
#include "KtRouteTable.h"
#include "KtTVItem.h"
#include "LoadingWnd.h"
#include "LoginWnd.h"
#include "Msn.h"
#include "MsnContactDialogs.h"
#include "MsnGameText.h"
#include "MsnPanelPaint.h"
#include "MsnTree.h"
#include "MsnTreeCtrl.h"
#include "MsnUtil.h"
#include "OptionWnd.h"
#include "StatusWnd.h"
#include "TaskWnd.h"
#include "VersionWnd.h"

IMPLEMENT_CLASS(MsnWnd)

namespace {
// Index into m_pDialogs. CreateMembers fills the array by position, so its table of places and its
// list of constructed dialogs must keep this order; otherwise the casts to a dialog class further
// down give null.
enum EDialog : INT {
    DLG_AddFriend,
    DLG_RemoveFriend,
    DLG_MoveGroup,
    DLG_AddedConfirm,
    DLG_OfflineConfirm,
    DLG_AddGroup,
    DLG_RenameGroup,
    DLG_RemoveGroup,
    DLG_Message,
};
// Index into m_pButtons, used by the button table in CreateButtons.
enum EButton : INT { BTN_Status, BTN_AddFriend, BTN_RemoveFriend, BTN_Block, BTN_MoveGroup, BTN_Logout };

}  // namespace

// Named after its class, so that a path through the main window finds the page.
MsnWnd::MsnWnd() { SetWindowName(u"MsnWnd"); }

MsnWnd::~MsnWnd() {
    // A client that OnDestroy did not get to goes here.
    Msn::Destroy(m_pMsn);
    m_pMsn = nullptr;
}

// False without a client as well, so code that runs only after a true answer, such as OnPaint and
// the contact buttons, uses m_pMsn without testing it again.
INT MsnWnd::IsSignedIn() const { return m_pMsn && m_pMsn->IsSignedIn(); }

// ---- Creation ----

template <class T>
T* MsnWnd::MakeMember(KtWnd* parent, INT x, INT y, INT w, INT h, DWORD style, T* window) {
    // The window belongs to this function from the call on: without a parent to adopt it, it is
    // deleted here and the member becomes null. That is why the members are tested before use
    // throughout.
    if (!window || !parent) {
        delete window;
        return nullptr;
    }
    return static_cast<T*>(parent->AdoptChild(window, KtChildPlace{0, x, y, w, h, style}));
}

INT MsnWnd::OnCreate() {
    guard(MsnWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.Msn.msn_back0", 1);
    // Must come before CreateMembers, which hands this pointer to the option window, the status
    // menu and most of the dialogs.
    m_pMsn = new Msn(this);
    CreateMembers();
    CreateButtons();
    return 1;
    unguard;
}

void MsnWnd::CreateMembers() {
    guard(MsnWnd::CreateMembers);
    const INT W = appTrunc(m_rect.width), H = appTrunc(m_rect.height);
    const INT SW = GJovScreenX, SH = GJovScreenY;
    KtWnd* root = KConsoleServices::GetRoot();
    // The login, version and loading pages each cover the whole page and are all created visible;
    // ShowWindow later leaves only the one that belongs to the current state.
    m_pLoginWnd = MakeMember(this, 0, 0, W, H, KWS_VISIBLE, ConstructObjectWith<LoginWnd>(this));
    m_pVersionWnd = MakeMember(this, 0, 0, W, H, KWS_VISIBLE, ConstructObjectWith<VersionWnd>(this));
    m_pLoadingWnd = MakeMember(this, 0, 0, W, H, KWS_VISIBLE, ConstructObjectWith<LoadingWnd>(this));
    m_pTreeCtrl = MakeMember(this, 8, 45, 240, 270, KWS_VISIBLE, ConstructObject<MsnTreeCtrl>());
    // A child of the root, placed in screen coordinates: on a 1024 x 768 screen it stands at 384,
    // 234. Hiding this page does not hide it, so HideFreeWindows has to.
    m_pOptionWnd = MakeMember(root, SW / 2 - 128, SH / 2 - 150, 256, 318, 0x4000, ConstructObjectWith<OptionWnd>(this, m_pMsn));
    if (m_pOptionWnd) m_pOptionWnd->SetWindowTitle(1001);
    // The nine dialogs, centred on the screen, in member order.
    struct FDialogRow {
        INT X, Y, W, H;
        DWORD Style;
    };
    // Each offset is half the dialog's size, so a new size needs new offsets too: the second row,
    // 312 x 145, lands at 356, 312 on a 1024 x 768 screen.
    const FDialogRow rows[DialogCount] = {
        {SW / 2 - 128, SH / 2 - 54, 256, 108, 0},    {SW / 2 - 156, SH / 2 - 72, 312, 145, 0},
        {SW / 2 - 128, SH / 2 - 54, 256, 108, 0x10}, {SW / 2 - 210, SH / 2 - 84, 420, 168, 0x20},
        {SW / 2 - 128, SH / 2 - 54, 256, 108, 0x20}, {SW / 2 - 128, SH / 2 - 54, 256, 108, 0},
        {SW / 2 - 128, SH / 2 - 54, 256, 108, 0x10}, {SW / 2 - 128, SH / 2 - 54, 256, 108, 0x10},
        {SW / 2 - 128, SH / 2 - 54, 256, 108, 0x10},
    };
    MsnContactDialog* dialogs[DialogCount] = {
        ConstructObjectWith<AddFriendDialog>(m_pMsn),        ConstructObjectWith<RemoveFriendDialog>(this, m_pMsn),
        ConstructObjectWith<MoveGroupDialog>(m_pMsn),        ConstructObjectWith<AddedConfirmDialog>(m_pMsn),
        ConstructObjectWith<OfflineConfirmDialog>(this),     ConstructObjectWith<AddGroupDialog>(m_pMsn),
        ConstructObjectWith<RenameGroupDialog>(m_pMsn),      ConstructObjectWith<RemoveGroupDialog>(this, m_pMsn),
        ConstructObject<MessageDialog>(),
    };
    for (INT i = 0; i < DialogCount; ++i)
        m_pDialogs[i] = MakeMember(root, rows[i].X, rows[i].Y, rows[i].W, rows[i].H, rows[i].Style, dialogs[i]);
    // Just below the bottom edge of the screen; the alarm slides itself up.
    m_pAlarmWnd = MakeMember(root, SW - 172, SH, 172, 106, 0, ConstructObjectWith<AlarmWnd>(this, 0));
    // Lies over the top left corner of the tree, which starts at 8, 45, so it has to be hidden
    // whenever the page changes its state.
    m_pStatusWnd = MakeMember(this, 9, 45, 150, 144, KWS_VISIBLE, ConstructObjectWith<StatusWnd>(this, m_pMsn));
    unguard;
}

// Each row names the slot of m_pButtons that keeps its button, which is how HideButtons and
// ShowButtons reach them all. The ids must match the routes in DispatchWndMsg, or a click finds no
// handler.
void MsnWnd::CreateButtons() {
    using W = MsnWnd;
#define MSN_SMALL_BUTTON u"QxUI_Tz3.Button.smallbutton1", u"QxUI_Tz3.Button.smallbutton1_down"
    static const KtChildRow buttons[] = {
        // kind            id                    x    y    w   h   textures                                                              caption keep
        {KtChild::Button, StatusButtonID,       36,  27,  11, 11, {u"QxUI_Tz3.Msn.msnbutton2", u"QxUI_Tz3.Msn.msnbutton2"},              -1,     KtKeepAt<&W::m_pButtons, BTN_Status>},
        {KtChild::Button, AddFriendButtonID,    11,  324, 49, 23, {MSN_SMALL_BUTTON},                                                    654,    KtKeepAt<&W::m_pButtons, BTN_AddFriend>},
        {KtChild::Button, RemoveFriendButtonID, 64,  324, 49, 23, {MSN_SMALL_BUTTON},                                                    425,    KtKeepAt<&W::m_pButtons, BTN_RemoveFriend>},
        {KtChild::Button, BlockButtonID,        117, 324, 49, 23, {MSN_SMALL_BUTTON},                                                    993,    KtKeepAt<&W::m_pButtons, BTN_Block>},
        {KtChild::Button, MoveGroupButtonID,    171, 324, 76, 23, {u"QxUI_Tz3.BUTTON.Btn1_normal", u"QxUI_Tz3.BUTTON.Btn1_normalOn"},    994,    KtKeepAt<&W::m_pButtons, BTN_MoveGroup>},
        {KtChild::Button, LogoutButtonID,       184, 20,  66, 21, {u"QxUI_Tz3.Button.SmallButton2", u"QxUI_Tz3.Button.SmallButton2_down"}, 998, KtKeepAt<&W::m_pButtons, BTN_Logout>},
    };
#undef MSN_SMALL_BUTTON
    KtMakeChildren(*this, buttons);
}

INT MsnWnd::OnDestroy() {
    guard(MsnWnd::OnDestroy);
    // Inside one of the client's own notices the client goes once the notice is handled.
    Msn::Destroy(m_pMsn);
    // From here on IsSignedIn answers false, so anything the teardown below sets off sees a
    // signed-out page.
    m_pMsn = nullptr;
    UnregisterChatWnds();
    m_ChatWnds.Empty();
    m_SessionWnds.Empty();
    m_IdleChatWnds.Empty();
    m_nChatWndCount = 0;
    // A timer left running would call OnTimer on a page whose windows are gone.
    if (m_nLogoutTimer) {
        KillTimer(LogoutTimerID);
        m_nLogoutTimer = 0;
    }
    // The three pages and the tree are children of this window, so only the pointers are dropped;
    // the windows under the root are unregistered one by one below.
    m_pLoginWnd = nullptr;
    m_pVersionWnd = nullptr;
    m_pLoadingWnd = nullptr;
    m_pTreeCtrl = nullptr;
    m_pTaskWnd = nullptr;
    KtWnd* root = KConsoleServices::GetRoot();
    // The root may have destroyed these already (it unregisters its children one by one when it
    // goes): only a window that is still a live object is let go here.
    auto unregister = [root](KtWnd* window) {
        // The order of the tests matters: the pointer may be stale, so it is checked against the
        // live objects before its handle is read.
        if (root && window && UObject::IsValidObject(window) && window->GetHandle()) root->UnRegisterChildWindow(window->GetHandle());
    };
    unregister(m_pOptionWnd);
    for (MsnContactDialog* dialog : m_pDialogs) unregister(dialog);
    unregister(m_pAlarmWnd);
    m_pOptionWnd = nullptr;
    m_pAlarmWnd = nullptr;
    for (MsnContactDialog*& dialog : m_pDialogs) dialog = nullptr;
    m_pStatusWnd = nullptr;
    for (KtButton*& button : m_pButtons) button = nullptr;
    // Comes last, after this class has let go of its own windows and timer.
    KtWnd::OnDestroy();
    return 1;
    unguard;
}

// ---- Visibility ----

void MsnWnd::HideButtons() {
    for (KtButton* button : m_pButtons)
        if (button) button->HideWindow();
}

void MsnWnd::ShowButtons() {
    for (KtButton* button : m_pButtons)
        if (button) button->ShowWindow();
}

// Hides what hangs under the root: these windows do not follow the page when it is hidden.
void MsnWnd::HideFreeWindows() {
    if (m_pOptionWnd) m_pOptionWnd->HideWindow();
    if (m_pAlarmWnd) m_pAlarmWnd->HideWindow();
    for (MsnContactDialog* dialog : m_pDialogs)
        if (dialog) dialog->HideWindow();
}

void MsnWnd::ShowSignedInMembers() {
    if (m_pLoginWnd) m_pLoginWnd->HideWindow();
    if (m_pVersionWnd) m_pVersionWnd->HideWindow();
    if (m_pLoadingWnd) m_pLoadingWnd->HideWindow();
    if (m_pTreeCtrl) m_pTreeCtrl->ShowWindow();
    ShowButtons();
}

void MsnWnd::ShowWindow() {
    guard(MsnWnd::ShowWindow);
    // The base call shows the page; what stays visible on it is decided afterwards from the
    // sign-in state, so the page is right again however it was left.
    KtWnd::ShowWindow();
    HideIdleChatWnds();
    if (IsSignedIn()) {
        ShowSignedInMembers();
        HideFreeWindows();
        if (m_pStatusWnd) m_pStatusWnd->HideWindow();
        ShowOpenChatWnds();
        return;
    }
    if (m_pVersionWnd) m_pVersionWnd->HideWindow();
    if (m_pLoadingWnd) m_pLoadingWnd->HideWindow();
    if (m_pTreeCtrl) m_pTreeCtrl->HideWindow();
    HideTaskWndMember();
    HideFreeWindows();
    if (m_pStatusWnd) m_pStatusWnd->HideWindow();
    HideButtons();
    if (m_pLoginWnd) m_pLoginWnd->ShowWindow();
    unguard;
}

void MsnWnd::HideWindow() {
    guard(MsnWnd::HideWindow);
    KtWnd::HideWindow();
    // Without this flag the open chats and the task window stay on screen while the page is
    // hidden; the dialogs, the option window and the alarm go in both cases.
    if (GMsnHideAll) {
        HideOpenChatWnds();
        HideTaskWndMember();
    }
    HideFreeWindows();
    unguard;
}

// Unlike the signed-out half of ShowWindow, this leaves the dialogs alone, so a message that is
// being shown stays in view.
void MsnWnd::BackToLoginWnd() {
    if (m_pVersionWnd) m_pVersionWnd->HideWindow();
    if (m_pLoadingWnd) m_pLoadingWnd->HideWindow();
    if (m_pTreeCtrl) m_pTreeCtrl->HideWindow();
    HideTaskWndMember();
    HideButtons();
    if (m_pLoginWnd) m_pLoginWnd->ShowWindow();
}

// ---- Painting ----

bool MsnWnd::GetStatusLook(const FString& status, const TCHAR*& icon, INT& label) {
    // Several codes share a look: IDL and AWY have the same icon and label, as have FLN and HDN. A
    // code not in the table answers false and leaves icon and label as they were.
    static const struct {
        const TCHAR* Status;
        const TCHAR* Icon;
        INT Label;
    } looks[] = {
        {u"NLN", u"QxUI_Tz3.Msn.msnbigicon1", 1015}, {u"BRB", u"QxUI_Tz3.Msn.msnbigicon2", 1017},
        {u"IDL", u"QxUI_Tz3.Msn.msnbigicon2", 1018}, {u"AWY", u"QxUI_Tz3.Msn.msnbigicon2", 1018},
        {u"LUN", u"QxUI_Tz3.Msn.msnbigicon2", 1020}, {u"BSY", u"QxUI_Tz3.Msn.msnbigicon3", 1016},
        {u"PHN", u"QxUI_Tz3.Msn.msnbigicon3", 1019}, {u"FLN", u"QxUI_Tz3.Msn.msnbigicon4", 1021},
        {u"HDN", u"QxUI_Tz3.Msn.msnbigicon4", 1021},
    };
    for (const auto& look : looks)
        if (status.Equals(look.Status)) {
            icon = look.Icon;
            label = look.Label;
            return true;
        }
    return false;
}

INT MsnWnd::OnPaint(KtGDevice* device) {
    guard(MsnWnd::OnPaint);
    // Clip is paired with End below, so a new early return between them would have to call End
    // too.
    MsnPanelPaint::Clip(*this, device);
    if (IsSignedIn()) {
        if (m_pBackTex) device->DrawTexture(0, 0, 256, 353, 0, 0, 256, 353, m_pBackTex, 255, 1);
        const TCHAR* icon = nullptr;
        INT label = 0;
        // A status without a look draws neither icon nor caption, but the name below is still
        // drawn.
        if (GetStatusLook(m_pMsn->GetStatus(), icon, label)) {
            device->DrawTexture(9, 10, 29, 29, 0, 0, 29, 29, LoadTexture(icon, 1), 255, 1);
            device->DrawTextW(52, 27, 0xFFB09B79u, *FString::Printf(u"(%s)", *MsnGameText::SystemString(label)));
        }
        FString name;
        // Names wider than 128 pixels are cut at 116, and the 12 pixels kept back hold the dots.
        Util::FitTextLine(*m_MyFriend.GetDecodedNickname(), name, 128, 12);
        device->DrawTextW(52, 11, MsnPanelPaint::TextColor, *name);
    }
    MsnPanelPaint::End(device);
    return 1;
    unguard;
}

// ---- Messages and timers ----

INT MsnWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(MsnWnd::DispatchWndMsg);
    // The base class goes first, and a message it reports as handled reaches neither the double
    // click handler nor the routes.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == WM_LBUTTONDBLCLK) return OnLButtonDblClick(wParam, lParam);
    using W = MsnWnd;
    static const KtRoute<W> routes[] = {
        // control id          event                 handler
        {LogoutButtonID,       KtRoute<W>::AnyEvent, &W::OnLogoutBtn},
        {StatusButtonID,       KtRoute<W>::AnyEvent, &W::ToggleStatusWnd},
        {AddFriendButtonID,    KtRoute<W>::AnyEvent, &W::OnAddFriendBtn},
        {RemoveFriendButtonID, KtRoute<W>::AnyEvent, &W::OnRemoveFriendBtn},
        {BlockButtonID,        KtRoute<W>::AnyEvent, &W::OnBlockBtn},
        {MoveGroupButtonID,    KtRoute<W>::AnyEvent, &W::OnMoveGroupBtn},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
    unguard;
}

INT MsnWnd::OnTimer(INT timerId) {
    guard(MsnWnd::OnTimer);
    if (timerId != LogoutTimerID) return 1;
    // A window timer keeps firing until it is killed, so killing it first makes this a single step
    // that ends the sign-out begun in Logout.
    KillTimer(LogoutTimerID);
    m_nLogoutTimer = 0;
    if (m_pTreeCtrl) m_pTreeCtrl->Clear();
    PutAwayChatWnds(false);
    if (m_pLoadingWnd) m_pLoadingWnd->HideWindow();
    KConsoleServices* console = KConsoleServices::Get();
    // The login page comes up only while the game is in its started state and this page is shown.
    // Otherwise it stays hidden, and the next ShowWindow brings it up if nobody is signed in by
    // then.
    if (console && console->GetState() == GameStartedState && IsShowWindow(0) && m_pLoginWnd) m_pLoginWnd->ShowWindow();
    return 1;
    unguard;
}

void MsnWnd::Clear() {
    guard(MsnWnd::Clear);
    // A sign-out still waiting for its timer is dropped, since OnTimer would later clear the tree
    // again and could bring up the login page.
    if (m_nLogoutTimer) {
        KillTimer(LogoutTimerID);
        m_nLogoutTimer = 0;
    }
    PutAwayChatWnds(true);
    // The records can go before the tree, because the tree items hold texts and no pointers to
    // records.
    if (m_pMsn && m_pMsn->GetFriendLists()) m_pMsn->GetFriendLists()->Clear();
    if (m_pTreeCtrl) m_pTreeCtrl->Clear();
    unguard;
}

// ---- Sign-in and sign-out ----

void MsnWnd::Login(FString account, FString password) {
    guard(MsnWnd::Login);
    // The argument is 1 for signing in; Logout passes 0 to the same page.
    if (m_pLoadingWnd) m_pLoadingWnd->ShowLoading(1);
    if (m_pLoginWnd) m_pLoginWnd->HideWindow();
    // A message left from an earlier attempt would otherwise stay up during the new one.
    if (MessageDialog* message = GetMessageDialog()) message->HideWindow();
    // The client keeps the texts for its sign-in; the window keeps neither.
    if (m_pMsn) m_pMsn->Login(account, password);
    unguard;
}

void MsnWnd::ShowVersionWnd() {
    if (m_pVersionWnd) m_pVersionWnd->ShowWindow();
}

void MsnWnd::ShowLoginWnd() {
    if (m_pLoginWnd) m_pLoginWnd->ShowWindow();
}

INT MsnWnd::OnLogoutBtn() {
    Logout();
    return 1;
}

void MsnWnd::Logout() {
    guard(MsnWnd::Logout);
    // A second sign-out during the delay starts the full delay again instead of leaving two
    // timers.
    if (m_nLogoutTimer) KillTimer(LogoutTimerID);
    m_nLogoutTimer = SetTimer(LogoutTimerID, LogoutDelay);
    if (m_pLoginWnd) m_pLoginWnd->HideWindow();
    if (m_pVersionWnd) m_pVersionWnd->HideWindow();
    if (m_pTreeCtrl) m_pTreeCtrl->HideWindow();
    HideTaskWndMember();
    HideFreeWindows();
    if (m_pStatusWnd) m_pStatusWnd->HideWindow();
    HideButtons();
    if (m_pLoadingWnd) m_pLoadingWnd->ShowLoading(0);
    // Closing a window may change the map, so each round starts again from its first entry and no
    // iterator is kept. The count taken at the start bounds the loop: three windows give at most
    // three rounds, even if an entry stays in the map.
    for (INT n = m_ChatWnds.Num(); n > 0 && m_ChatWnds.Num() > 0; --n) {
        ChatWnd* window = m_ChatWnds.begin()->Value;
        if (window) window->HideWindow();
        CloseChatWnd(window);
    }
    // Asked last, when the page already has its signing-out look and the chats are closed.
    RequestLogout();
    unguard;
}

void MsnWnd::RequestLogout() {
    if (!m_pMsn) return;
    // A sign-out asked for while the client delivers one of its events waits for its end.
    if (m_nDelivering) {
        // Only a flag, so several requests during one delivery lead to a single sign-out, made by
        // the FDelivery destructor.
        m_bLogoutAfterDelivery = 1;
        return;
    }
    m_pMsn->Logout();
}

// Marks a delivery for as long as the object lives. It is a counter and not a flag because one
// delivery can start inside another.
MsnWnd::FDelivery::FDelivery(MsnWnd& window) : Window(window) { ++Window.m_nDelivering; }

MsnWnd::FDelivery::~FDelivery() {
    // The window itself may have gone during the delivery.
    if (!UObject::IsValidObject(&Window)) return;
    // Only the outermost delivery carries out the waiting sign-out: with two nested, the inner end
    // goes from 2 to 1 and returns, the outer from 1 to 0 and goes on.
    if (--Window.m_nDelivering > 0 || !Window.m_bLogoutAfterDelivery) return;
    // Cleared before the call, so that a delivery started by Logout itself does not sign out a
    // second time when it ends.
    Window.m_bLogoutAfterDelivery = 0;
    if (Window.m_pMsn) Window.m_pMsn->Logout();
}

// ---- Status menu, contact buttons and dialogs ----

INT MsnWnd::ToggleStatusWnd() {
    if (!m_pStatusWnd) return 1;
    if (m_pStatusWnd->IsShowWindow(0)) {
        m_pStatusWnd->HideWindow();
    } else {
        m_pStatusWnd->ShowWindow();
        m_pStatusWnd->SetFocus();
    }
    return 1;
}

// Not a silent query: with GMsnOldVersion at 1 it opens a message dialog, which hides the other
// dialogs. Call it only in answer to a click.
bool MsnWnd::ContactButtonAllowed() const {
    if (!IsSignedIn()) return false;
    if (GMsnOldVersion == 1) {
        const_cast<MsnWnd*>(this)->ShowMessageDialog(1309);
        return false;
    }
    return true;
}

bool MsnWnd::GetSelectedAccount(FString& account) const {
    MsnTree* tree = m_pTreeCtrl ? m_pTreeCtrl->GetMsnTree() : nullptr;
    KtTVItem* item = tree ? tree->GetSelectedItem() : nullptr;
    if (!item) return false;
    // The item is not checked for being a contact, so true only means that something is selected;
    // the button handlers therefore also test the account for being empty.
    account = item->m_szText3;
    return true;
}

// Counts the items the tree shows and not the records of the lists; a group without an item counts
// as 0.
INT MsnWnd::CountGroupContacts(INT groupId) const {
    KtTVItem* group = m_pTreeCtrl ? m_pTreeCtrl->FindGroupItem(groupId) : nullptr;
    return group ? group->m_Children.Num() : 0;
}

INT MsnWnd::OnAddFriendBtn() {
    if (ContactButtonAllowed()) ShowAddFriendDialog();
    return 1;
}

INT MsnWnd::OnRemoveFriendBtn() {
    if (!ContactButtonAllowed()) return 1;
    FString account;
    // The account is read only to make sure there is one; it is not passed on to the dialog.
    if (!GetSelectedAccount(account) || account.IsEmpty())
        ShowMessageDialog(1362);
    else
        ShowRemoveFriendDialog();
    return 1;
}

INT MsnWnd::OnBlockBtn() {
    if (!ContactButtonAllowed()) return 1;
    FString account;
    if (!GetSelectedAccount(account) || account.IsEmpty()) {
        ShowMessageDialog(1318);
        return 1;
    }
    FriendLists* lists = m_pMsn->GetFriendLists();
    FriendList* blocked = lists ? lists->GetBL() : nullptr;
    // The button toggles: an account on the block list is sent with 0, any other with 1. Without
    // lists the account counts as not blocked.
    m_pMsn->SetBlock(account, blocked && blocked->FindFriend(account) ? 0 : 1);
    return 1;
}

INT MsnWnd::OnMoveGroupBtn() {
    if (!ContactButtonAllowed()) return 1;
    FString account;
    if (!GetSelectedAccount(account) || account.IsEmpty()) {
        ShowMessageDialog(1319);
        return 1;
    }
    FriendLists* lists = m_pMsn->GetFriendLists();
    FriendList* forward = lists ? lists->GetFL() : nullptr;
    // The dialog needs the contact's record, so an account that the tree shows but the forward
    // list does not hold opens nothing.
    if (MsnFriend* contact = forward ? forward->FindFriend(account) : nullptr) ShowMoveGroupDialog(*contact);
    return 1;
}

// Leaves at most one of these dialogs open. The added-confirm dialog is passed over because it
// collects pending contacts and is shown independently of the others.
void MsnWnd::HideDialogsExcept(MsnContactDialog* keep) {
    for (INT i = 0; i < DialogCount; ++i)
        if (i != DLG_AddedConfirm && m_pDialogs[i] && m_pDialogs[i] != keep) m_pDialogs[i]->HideWindow();
}

void MsnWnd::ShowDialog(MsnContactDialog* dialog, KtWnd* focus) {
    if (!dialog) return;
    // The others are hidden before this one is shown and takes the focus, so the focus ends on the
    // new dialog or on the field the caller names.
    HideDialogsExcept(dialog);
    dialog->ShowWindow();
    (focus ? focus : dialog)->SetFocus();
}

void MsnWnd::ShowAddFriendDialog() {
    if (!IsSignedIn()) return;
    AddFriendDialog* dialog = Cast<AddFriendDialog>(m_pDialogs[DLG_AddFriend]);
    // If the cast gives null, the edit field is not asked for and ShowDialog returns without
    // hiding anything.
    ShowDialog(dialog, dialog ? dialog->GetEdit() : nullptr);
}

void MsnWnd::ShowRemoveFriendDialog() {
    if (IsSignedIn()) ShowDialog(m_pDialogs[DLG_RemoveFriend], nullptr);
}

void MsnWnd::ShowMoveGroupDialog(MsnFriend contact) {
    if (!IsSignedIn()) return;
    // The contact is set before the dialog is shown, so it does not appear with the one from its
    // last use.
    if (MoveGroupDialog* dialog = Cast<MoveGroupDialog>(m_pDialogs[DLG_MoveGroup])) dialog->SetFriend(contact);
    ShowDialog(m_pDialogs[DLG_MoveGroup], nullptr);
}

void MsnWnd::ShowAddedConfirmDialog(MsnFriend contact) {
    if (!IsSignedIn()) return;
    AddedConfirmDialog* dialog = GetAddedConfirmDialog();
    if (!dialog) return;
    // Contacts are added to those already pending, so a second one arriving while the dialog is
    // open does not replace the first. ShowDialog is not used, which leaves the other dialogs
    // open.
    dialog->AddPending(contact);
    dialog->ShowWindow();
    dialog->SetFocus();
}

void MsnWnd::ShowOfflineConfirmDialog() {
    if (IsSignedIn()) ShowDialog(m_pDialogs[DLG_OfflineConfirm], nullptr);
}

void MsnWnd::ShowAddGroupDialog() {
    if (!IsSignedIn()) return;
    AddGroupDialog* dialog = Cast<AddGroupDialog>(m_pDialogs[DLG_AddGroup]);
    ShowDialog(dialog, dialog ? dialog->GetEdit() : nullptr);
}

void MsnWnd::ShowRenameGroupDialog() {
    if (IsSignedIn()) ShowDialog(m_pDialogs[DLG_RenameGroup], nullptr);
}

void MsnWnd::ShowRemoveGroupDialog() {
    if (IsSignedIn()) ShowDialog(m_pDialogs[DLG_RemoveGroup], nullptr);
}

void MsnWnd::ShowMessageDialog(const TCHAR* text) {
    MessageDialog* dialog = GetMessageDialog();
    if (!dialog) return;
    // Works signed out as well, unlike the contact dialogs. A null text shows an empty message,
    // and a new message replaces the one on display.
    dialog->SetText(text ? FString(text) : FString());
    ShowDialog(dialog, nullptr);
}

// The temporary text lives until the whole call has ended, so the pointer stays valid while the
// other overload copies it.
void MsnWnd::ShowMessageDialog(INT systemMessage) { ShowMessageDialog(*MsnGameText::SystemMessage(systemMessage)); }

// Needs no sign-in and is not part of m_pDialogs, so opening it closes no dialog, and opening a
// dialog does not close it.
void MsnWnd::ShowOptionWnd() {
    if (!m_pOptionWnd) return;
    m_pOptionWnd->ShowWindow();
    m_pOptionWnd->SetFocus();
}

// Null before the dialogs are created and after OnDestroy, so callers test the result; the same
// holds for GetMessageDialog.
AddedConfirmDialog* MsnWnd::GetAddedConfirmDialog() const { return Cast<AddedConfirmDialog>(m_pDialogs[DLG_AddedConfirm]); }

MessageDialog* MsnWnd::GetMessageDialog() const { return Cast<MessageDialog>(m_pDialogs[DLG_Message]); }
