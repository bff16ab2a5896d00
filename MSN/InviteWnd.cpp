/*
 * Shows the contacts who can be brought into a conversation and asks its session to invite the
 * selected one. FillFriends builds the rows from the forward list, and InviteSelected reads back
 * only the account of the selected row. Without a session the list stays empty and nothing is
 * invited.
 */
#include "InviteWnd.h"

#include "FriendList.h"
#include "InviteBox.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtFrameCtrl.h"
#include "KtGDevice.h"
#include "KtRouteTable.h"
#include "Msn.h"
#include "MsnChild.h"
#include "MsnGameText.h"
#include "MsnStatusIcon.h"
#include "SwitchboardSession.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(InviteWnd)


INT InviteWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base window goes first; only a message it leaves unhandled is looked up in the routes.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = InviteWnd;
    static const KtRoute<W> routes[] = {
        {InviteBtnID, KtRoute<W>::AnyEvent, &W::InviteSelected},
        {CancelBtnID, KtRoute<W>::AnyEvent, &W::OnCancelBtn},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT InviteWnd::OnCreate() {
    guard(InviteWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.Msn.msn_optionback", 1);
    using W = InviteWnd;
    static const KtChildRow children[] = {
        // kind                          id           x   y    w    h    textures                                                             caption  keep                    values
        {&MsnChild::Frame<KtFrameCtrl>,  FrameID,     0,  0,   340, 20,  {},                                                                  KtChildRow::NoCaption, KtKeep<&W::m_pFrame>,     {1, 0, 0}},
        {&MsnChild::List<InviteBox>,     0,           9,  47,  322, 177, {},                                                                  KtChildRow::NoCaption, KtKeep<&W::m_pList>,      {300, 10}},
        {KtChild::Button,                InviteBtnID, 93, 232, 76,  23,  {u"QxUI_Tz3.Button.Btn1_Normal", u"QxUI_Tz3.Button.Btn1_NormalOn"}, 140,     KtKeep<&W::m_pInviteBtn>},
        {KtChild::Button,                CancelBtnID, 173, 232, 76, 23,  {u"QxUI_Tz3.Button.Btn1_Normal", u"QxUI_Tz3.Button.Btn1_NormalOn"}, 141,     KtKeep<&W::m_pCancelBtn>},
    };
    KtMakeChildren(*this, children);
    // The base window gets the same frame pointer, so OnDestroy has to clear both.
    m_pFrameCtrl = m_pFrame;
    m_nFrameCtrlID = FrameID;
    if (m_pList) m_pList->SetLineGap(5);
    return 1;
    unguard;
}

INT InviteWnd::OnDestroy() {
    // The child pointers are dropped before the base tears the window down; the methods that use
    // the list test it for null, so a later call does nothing.
    m_pList = nullptr;
    m_pInviteBtn = m_pCancelBtn = nullptr;
    m_pFrame = nullptr;
    m_pFrameCtrl = nullptr;
    return KtWnd::OnDestroy();
}

void InviteWnd::Clear() {
    if (m_pList) m_pList->Clear();
}

void InviteWnd::FillFriends() {
    guard(InviteWnd::FillFriends);
    // Emptied before the checks, so rows of an earlier conversation do not remain when the session
    // or the forward list is missing.
    Clear();
    if (!m_pMsn || !m_pSession || !m_pList) return;
    const FriendList* forward = m_pMsn->GetFriendLists() ? m_pMsn->GetFriendLists()->GetFL() : nullptr;
    if (!forward) return;
    for (INT i = 0; i < forward->Num(); ++i) {
        MsnFriend contact = *forward->GetFriend(i);
        // Whoever already takes part in the conversation is left out.
        if (m_pSession->HasParticipant(contact.GetAccount())) continue;
        // Only contacts who can answer are listed: offline and hidden ones are not.
        if (contact.GetStatus() == u"FLN") continue;
        // A status without an icon, such as a hidden or unknown one, drops the contact here.
        if (UTexture* icon = MsnStatusIcon::Find(contact.GetStatus(), true))
            m_pList->AddFriend(icon, *contact.GetDecodedNickname(), contact.GetAccount(), 0xFFDCDCDCu);
    }
    unguard;
}

INT InviteWnd::InviteSelected() {
    guard(InviteWnd::InviteSelected);
    if (m_pList && m_pSession) {
        // With no valid row selected the account is empty and no invitation goes out.
        const FString account = m_pList->GetAccountAt(m_pList->GetSelectedRow());
        if (account.Len() > 0) m_pSession->Invite(account);
    }
    // The picker closes in every case, also when nothing was invited.
    HideWindow();
    return 1;
    unguard;
}

INT InviteWnd::OnCancelBtn() {
    HideWindow();
    return 1;
}

// The list passes its double clicks on to this window, so double-clicking a row does the same as
// the invite button.
INT InviteWnd::OnLButtonDblClick(WPARAM, LPARAM) { return InviteSelected(); }

INT InviteWnd::OnPaint(KtGDevice* device) {
    guard(InviteWnd::OnPaint);
    // From here on coordinates count from the window's corner: with the window at (100, 50) the
    // instruction text, drawn at (11, 28), appears at (111, 78).
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    if (m_pBackTex) device->DrawTexture(0, 20, 340, 240, 0, 0, 340, 240, m_pBackTex, 255, 1);
    device->DrawTextW(11, 28, 0xFFDCDCDCu, *MsnGameText::Fit(MsnGameText::SystemMessage(InstructionMessage), MsnGameText::NoticeText));
    device->EndPaint();
    // Put back so that this window's offset does not shift what is painted next.
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
