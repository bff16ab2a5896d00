/*
 * Runs one conversation window, from the typed line to the rows in its line box. A typed line
 * leaves through the owner, which also supplies the friend's record, and incoming lines and
 * notices enter through ReceiveMessage. The child pointers are set in OnCreate and nulled in
 * OnDestroy, so methods that can run outside that span test them first. Closing does not destroy
 * the window: the owner clears it and may give it to another friend.
 */
#include "QxChatWnd.h"

#include "KConsoleServices.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtRouteTable.h"
#include "MsnChild.h"
#include "MsnGameText.h"
#include "QxChatBox.h"
#include "QxChatFrameCtrl.h"
#include "QxChatOwner.h"
#include "QxFriend.h"
#include "UMaterial.h"
#include "User.h"

IMPLEMENT_CLASS(QxChatWnd)

namespace {
struct FNotice {
    INT Kind;
    INT Message;
};
// Pairs of notice kind and system message number; a notice of kind 620, for instance, shows
// message 1357.
const FNotice GNotices[] = {{145, 1356}, {147, 1354}, {620, 1357}, {1079, 1355}};
}  // namespace

// The 0 for an unlisted kind is what makes ReceiveMessage show nothing.
INT QxChatWnd::GetNoticeMessage(INT kind) {
    for (const FNotice& n : GNotices)
        if (n.Kind == kind) return n.Message;
    return 0;
}

// The base class goes first, and a message it handles never reaches the routes below.
INT QxChatWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = QxChatWnd;
    static const KtRoute<W> routes[] = {
        {KtFrameCtrl::MinimizeBtnID, KtRoute<W>::AnyEvent, &W::OnMinimizeBtn},
        {KtFrameCtrl::CloseBtnID, KtRoute<W>::AnyEvent, &W::OnCloseBtn},
        {SendEditID, KtRoute<W>::AnyEvent, &W::OnSendMessage},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT QxChatWnd::OnCreate() {
    guard(QxChatWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.msn_back3", 1);
    using W = QxChatWnd;
    // The line box shows 14 rows, which at 18 pixels each fill its height of 252.
    static const KtChildRow children[] = {
        // kind                             id          x  y    w    h    textures caption                keep                     values
        {&MsnChild::Frame<QxChatFrameCtrl>, FrameID,    0, 0,   256, 20,  {},      KtChildRow::NoCaption, KtKeep<&W::m_pFrame>,    {1, 0, 0}},
        {&MsnChild::List<QxChatBox>,        0,          9, 96,  238, 252, {},      KtChildRow::NoCaption, KtKeep<&W::m_pChatBox>,  {200, 14}},
        {KtChild::EditBox,                  SendEditID, 8, 360, 239, 16,  {},      KtChildRow::NoCaption, KtKeep<&W::m_pSendBox>,  {0, 1, 4800, 0, 0}},
    };
    KtMakeChildren(*this, children);
    // The base class keeps its own pointer to the frame, so OnDestroy has to null both.
    m_pFrameCtrl = m_pFrame;
    m_nFrameCtrlID = FrameID;
    return 1;
    unguard;
}

INT QxChatWnd::OnDestroy() {
    m_pFrame = nullptr;
    m_pChatBox = nullptr;
    m_pSendBox = nullptr;
    m_pFrameCtrl = nullptr;
    return KtWnd::OnDestroy();
}

// Keeps the hidden flag in step with the window; OnMinimizeBtn and OnCloseBtn set it again.
void QxChatWnd::ShowWindow() {
    KtWnd::ShowWindow();
    m_bHidden = 0;
}

void QxChatWnd::SetWindowTitle(INT id) {
    if (m_pFrame) m_pFrame->InsertTitle(id);
}

// Dropping the in-use flag is what lets the owner reuse the window. The friend's name stays until
// SetFriendName replaces it.
void QxChatWnd::Clear() {
    m_bInUse = 0;
    if (m_pChatBox) m_pChatBox->Clear();
    if (m_pSendBox) m_pSendBox->Clear();
}

// The owner is not told, so the conversation stays mapped to its friend and keeps its rows.
INT QxChatWnd::OnMinimizeBtn() {
    HideWindow();
    m_bHidden = 1;
    return 1;
}

// The owner unmaps the conversation by the window's friend name and clears the window, but the
// object must outlive that call because m_bHidden is written after it.
INT QxChatWnd::OnCloseBtn() {
    HideWindow();
    if (m_pOwner) m_pOwner->OnChatWndClosed(this);
    m_bHidden = 1;
    return 1;
}

// Only event 1 submits the line; other events return 0 as not handled, while an empty line counts
// as handled and sends nothing.
INT QxChatWnd::OnSendMessage(INT event) {
    guard(QxChatWnd::OnSendMessage);
    if (event != 1 || !m_pSendBox) return 0;
    const TCHAR* typed = m_pSendBox->GetBuffer();
    if (!typed || !typed[0]) return 1;
    const FString text(typed);
    const QxFriend* record = m_pOwner ? m_pOwner->FindFriend(m_FriendName) : nullptr;
    // A record can only have come from the owner, so m_pOwner needs no second test here. An
    // unknown friend is treated like an offline one.
    if (record && record->GetStatus() != 0) {
        m_pOwner->SendMessage(m_FriendName, text);
        KConsoleServices* console = KConsoleServices::Get();
        if (const User* player = console ? console->GetPlayerInfo() : nullptr)
            if (m_pChatBox) m_pChatBox->AddMessage(player->GetName(), *text, TextColor);
    } else if (m_pChatBox) {
        m_pChatBox->AddMessage(nullptr, *MsnGameText::SystemMessage(UndeliveredMessage), NoticeColor);
        // Passed without a name, the text keeps the notice colour, and only its first wrapped row
        // carries the three blanks.
        m_pChatBox->AddMessage(nullptr, *MsnGameText::Fit(FString(u"   ") + text, MsnGameText::LineText), NoticeColor);
    }
    // The box is emptied whether or not the line was sent; an undelivered text remains readable
    // only in the line box.
    m_pSendBox->Clear();
    return 1;
    unguard;
}

void QxChatWnd::ReceiveMessage(INT kind, const FString& name, const FString& text) {
    guard(QxChatWnd::ReceiveMessage);
    if (!m_pChatBox) return;
    if (kind == 0) {
        m_pChatBox->AddMessage(*name, *text, TextColor);
        return;
    }
    if (const INT message = GetNoticeMessage(kind))
        m_pChatBox->AddMessage(nullptr, *MsnGameText::SystemMessage(message), NoticeColor);
    unguard;
}

// Drawing is relative to the window's corner. The background starts below the 20-pixel title bar
// and its 381 pixels end at 401; the origin is put back to 0, 0 at the end so that later drawing
// is not shifted.
INT QxChatWnd::OnPaint(KtGDevice* device) {
    guard(QxChatWnd::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    if (m_pBackTex) device->DrawTexture(0, 20, 256, 381, 0, 0, 256, 381, m_pBackTex, 255, 1);
    if (m_FriendName.Len() > 0) device->DrawTextW(11, 54, TextColor, *m_FriendName);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
