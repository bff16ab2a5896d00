/*
 * Runs one conversation: it sends typed lines, shows received ones and keeps the list of
 * participants. With a session, a line goes out at once; without one it waits in m_Pending while a
 * session is requested, and SetSession later sends the queue. If no session comes, the queue timer
 * drops waiting lines one by one and shows them as undelivered. Lines sent through a session are
 * also reported to the game server, once per participant. A window can be emptied with Clear and
 * taken up again with SetInUse instead of being created anew.
 */
#include "ChatWnd.h"

#include "ChatBox.h"
#include "ChatFrameCtrl.h"
#include "ChatWndOwner.h"
#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "FriendBox.h"
#include "InviteWnd.h"
#include "KConsoleServices.h"
#include "KtButton.h"
#include "KtChild.h"
#include "KtEditBox.h"
#include "KtGDevice.h"
#include "KtRouteTable.h"
#include "KtSize.h"
#include "Msn.h"
#include "MsnChild.h"
#include "MsnGameText.h"
#include "MsnUtil.h"
#include "SwitchboardSession.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(ChatWnd)

namespace {
const TCHAR* const GJoinIcon = u"QxUI_Tz3.Msn.msnicon1";
const TCHAR* const GNoticeIcon = u"QxUI_Tz3.Msn.msnicon7";
}  // namespace

ChatWnd::ChatWnd() { m_pMsn = nullptr; }

// Opens a conversation from this side: there is no session yet, so the first line typed asks for
// one by the account.
ChatWnd::ChatWnd(ChatWndOwner* owner, Msn* facade, const FString& account, const MsnFriend& own)
    : m_pOwner(owner), m_pMsn(facade), m_Account(account), m_MyFriend(own) {
    ReadHideWarning();
}

// Opens a conversation on an existing session, so lines can be sent immediately. The peer is taken
// from the session only if someone is in it.
ChatWnd::ChatWnd(ChatWndOwner* owner, Msn* facade, SwitchboardSession* session, const MsnFriend& own)
    : m_pOwner(owner), m_pMsn(facade), m_pSession(session), m_MyFriend(own) {
    if (session && session->GetParticipantCount() > 0) m_PeerFriend = session->GetLastFriend();
    ReadHideWarning();
}

// A missing configuration or key counts as 0, which leaves the warning on. The result goes into a
// global, so each window constructed refreshes the setting for the others too.
void ChatWnd::ReadHideWarning() {
    INT value = 0;
    if (!GConfig || !GConfig->GetInt(u"URL", u"MSNHideWarnMsg", value)) value = 0;
    GMsnHideWarnMsg = value;
}

// True until this conversation has sent or queued its warning, unless the setting hides it.
bool ChatWnd::WantsWarning() const { return !m_bWarningSent && GMsnHideWarnMsg == 0; }

MsnMessage ChatWnd::MakeMessage(const FString& body, INT color) {
    MsnMessage message;
    message.SetBody(body);
    message.SetFontName(u"Arial");
    message.SetEffect(u"l");
    message.SetColor(color);
    return message;
}

INT ChatWnd::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class goes first, and a message it handles does not reach the routes below.
    if (KtWnd::DispatchWndMsg(message, wParam, lParam)) return 1;
    using W = ChatWnd;
    static const KtRoute<W> routes[] = {
        {InviteBtnID, KtRoute<W>::AnyEvent, &W::OnInviteBtn},
        {KtFrameCtrl::MinimizeBtnID, KtRoute<W>::AnyEvent, &W::OnMinimizeBtn},
        {KtFrameCtrl::CloseBtnID, KtRoute<W>::AnyEvent, &W::OnCloseBtn},
        {SendEditID, KtRoute<W>::AnyEvent, &W::OnSendMessage},
    };
    return KtRouteNotification(*this, routes, message, wParam, lParam);
}

INT ChatWnd::OnCreate() {
    guard(ChatWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.msn_back3", 1);
    using W = ChatWnd;
    static const KtChildRow children[] = {
        // kind                         id           x    y    w    h    textures                                                                    caption       keep                      values
        {&MsnChild::Frame<ChatFrameCtrl>, FrameID,    0,   0,   256, 20,  {},                                                                         KtChildRow::NoCaption, KtKeep<&W::m_pFrame>,      {1, 0, 0}},
        {&MsnChild::List<FriendBox>,     0,          9,   52,  238, 30,  {},                                                                         KtChildRow::NoCaption, KtKeep<&W::m_pFriendBox>,  {300, 2}},
        {&MsnChild::List<ChatBox>,       0,          9,   96,  238, 252, {},                                                                         KtChildRow::NoCaption, KtKeep<&W::m_pChatBox>,    {200, 14}},
        {KtChild::Button,                InviteBtnID, 184, 28,  66,  21,  {u"QxUI_Tz3.Button.SmallButton2", u"QxUI_Tz3.Button.SmallButton2_down"}, InviteString,          KtKeep<&W::m_pInviteBtn>},
    };
    KtMakeChildren(*this, children);
    // The base class works with its own frame pointer and id, so the frame made above is handed to
    // it as well.
    m_pFrameCtrl = m_pFrame;
    m_nFrameCtrlID = FrameID;
    // The session may still be null here; SetSession and ForgetSession keep the invite window's
    // copy in step afterwards.
    m_pInviteWnd = MakeChild<InviteWnd>(KtChildPlace{0, -27, 50, 340, 261, KWS_VISIBLE | KWS_NOEXITBUTTON}, m_pMsn, m_pSession);
    if (m_pInviteWnd) m_pInviteWnd->SetWindowTitle(InviteString);
    static const KtChildRow send[] = {
        {KtChild::EditBox, SendEditID, 8, 360, 239, 16, {}, KtChildRow::NoCaption, KtKeep<&W::m_pSendBox>, {0, 1, 4800, 0, 0}},
    };
    KtMakeChildren(*this, send);
    StartTimers();
    return 1;
    unguard;
}

void ChatWnd::StartTimers() {
    m_nTypingTimerID = SetTimer(TypingTimerID, TypingInterval);
    m_nQueueTimerID = SetTimer(QueueTimerID, QueueInterval);
}

void ChatWnd::StopTimers() {
    if (m_nTypingTimerID) KillTimer(m_nTypingTimerID);
    if (m_nQueueTimerID) KillTimer(m_nQueueTimerID);
    // Zero means not running. SetInUse relies on it to tell whether the timers have to be started
    // again.
    m_nTypingTimerID = m_nQueueTimerID = 0;
}

void ChatWnd::SetInUse(INT inUse) {
    m_bInUse = inUse;
    // A window cleared for reuse is not created again: its timers start here.
    if (inUse && GetHandle() && !m_nTypingTimerID && !m_nQueueTimerID) StartTimers();
}

INT ChatWnd::OnDestroy() {
    m_Pending.Empty();
    m_Participants.Empty();
    // Timers are killed while the window still exists, before the base class destroys it.
    EndAllTyping();
    StopTimers();
    m_nTypingCounter = 0;
    m_pSession = nullptr;
    // The child pointers are cleared so that later calls, which test them for null, skip the
    // controls.
    m_pFrame = nullptr;
    m_pChatBox = nullptr;
    m_pFriendBox = nullptr;
    m_pInviteBtn = nullptr;
    m_pInviteWnd = nullptr;
    m_pSendBox = nullptr;
    m_pFrameCtrl = nullptr;
    return KtWnd::OnDestroy();
}

void ChatWnd::ShowWindow() {
    KtWnd::ShowWindow();
    // The invite window is created visible, so each showing of the conversation closes it again;
    // OnInviteBtn opens it.
    if (m_pInviteWnd) m_pInviteWnd->HideWindow();
    m_bHidden = 0;
}

void ChatWnd::SetWindowTitle(const TCHAR* text) {
    if (text && m_pFrame) m_pFrame->InsertTitle(text);
}

// Empties the window for another conversation without destroying it. The child controls stay and
// are only cleared, and the timers stay off until SetInUse turns them on.
void ChatWnd::Clear() {
    guard(ChatWnd::Clear);
    m_bGroup = m_bInUse = m_bWarningSent = 0;
    m_Pending.Empty();
    m_Participants.Empty();
    EndAllTyping();
    StopTimers();
    m_nTypingCounter = TypingCounterStart;
    m_pSession = nullptr;
    m_bSessionRequested = 0;
    m_LastNotified = FString();
    if (m_pChatBox) m_pChatBox->Clear();
    if (m_pFriendBox) m_pFriendBox->Clear();
    if (m_pInviteWnd) {
        // Detached before it is cleared, so the invite window does not hold on to the session of
        // the finished conversation.
        m_pInviteWnd->SetSession(nullptr);
        m_pInviteWnd->Clear();
    }
    if (m_pSendBox) m_pSendBox->Clear();
    unguard;
}

// Typing notices.

void ChatWnd::EndTyping(INT id) {
    // The timer is killed first, as the entry that holds its id is gone after Remove. An unknown
    // id changes nothing.
    if (const ChatTypingEntry* entry = m_Typing.Find(id)) KillTimer(entry->TimerId);
    m_Typing.Remove(id);
}

// Searches by account because the map is keyed by timer number. Removal goes through the iterator,
// so the walk can continue after it.
void ChatWnd::EndTypingOf(const FString& account) {
    for (TMap<INT, ChatTypingEntry>::TIterator it(m_Typing); it; ++it)
        if (it.Value().Contact.GetAccount() == account) {
            KillTimer(it.Value().TimerId);
            it.RemoveCurrent();
        }
}

void ChatWnd::EndAllTyping() {
    for (TMap<INT, ChatTypingEntry>::TIterator it(m_Typing); it; ++it) KillTimer(it.Value().TimerId);
    m_Typing.Empty();
}

void ChatWnd::ShowTyping(MsnFriend contact) {
    // Ending the contact's earlier notice keeps one entry per contact and restarts the display
    // time with each new notice.
    EndTypingOf(contact.GetAccount());
    ++m_nTypingCounter;
    ChatTypingEntry entry;
    entry.Id = m_nTypingCounter;
    // The counter value serves both as map key and as timer id, which is how OnTimer finds the
    // entry that has run out.
    entry.TimerId = SetTimer(m_nTypingCounter, TypingShownTime);
    entry.Contact = contact;
    m_Typing.Set(entry.Id, entry);
}

FString ChatWnd::GetTypingText() {
    FString text;
    // Several typists are joined with commas and the last comma is cut: Ann and Bob give the
    // label, a colon and "Ann,Bob". A single typist gives the nickname followed by the system
    // message. With nobody typing the text stays empty and OnPaint draws nothing.
    if (m_Typing.Num() > 1) {
        text = MsnGameText::SystemString(TypingGroupString) + u":";
        for (TMap<INT, ChatTypingEntry>::TIterator it(m_Typing); it; ++it)
            text += it.Value().Contact.GetDecodedNickname() + u",";
        text = text.LeftChop(1);
    } else if (m_Typing.Num() == 1) {
        TMap<INT, ChatTypingEntry>::TIterator it(m_Typing);
        text = it.Value().Contact.GetDecodedNickname() + u" " + MsnGameText::SystemMessage(TypingMessage);
    }
    return MsnGameText::Fit(text, MsnGameText::NoticeText);
}

void ChatWnd::OnTypingCheck() {
    const TCHAR* typed = m_pSendBox ? m_pSendBox->GetBuffer() : nullptr;
    if (!typed || !typed[0] || !m_pSession || !m_pMsn) return;
    const FString text = MsnGameText::Fit(typed, LastNotifiedSize);
    // Text unchanged since the last notice sends nothing, so a player who stops typing stops
    // notifying.
    if (text.Equals(m_LastNotified)) return;
    MsnMessage notice;
    // The body of a typing notice is the player's own account, not the text being typed.
    notice.SetBody(m_pMsn->GetMyFriend().GetAccount());
    m_pSession->SendTyping(notice);
    m_LastNotified = text;
}

INT ChatWnd::OnTimer(INT timerId) {
    guard(ChatWnd::OnTimer);
    if (timerId == TypingTimerID) OnTypingCheck();
    // A timer id found in the map belongs to a typing notice whose display time is over.
    if (m_Typing.Find(timerId)) EndTyping(timerId);
    // One line is dropped per tick, so three waiting lines need three ticks without a session.
    if (timerId == QueueTimerID && !m_pSession && m_Pending.Num() > 0) DropOldestPending();
    return 1;
    unguard;
}

// Lines.

void ChatWnd::RelayToServer(const TArray<MsnFriend>& to, const FString& text, INT received) {
    KConsoleServices* console = KConsoleServices::Get();
    if (!console) return;
    for (const MsnFriend& contact : to) console->SendMsnChatToServer(*contact.GetAccount(), *text, received);
}

void ChatWnd::ShowUndelivered(const FString& text) {
    if (!m_pChatBox) return;
    m_pChatBox->AddIconLine(LoadTexture(GNoticeIcon, 1), *MsnGameText::SystemMessage(UndeliveredMessage), NoticeColor);
    // No sender is passed, so the text gets no header row and keeps the notice colour.
    m_pChatBox->AddMessage(*MsnGameText::Fit(FString(u"   ") + text, MsnGameText::LineText), nullptr, NoticeColor);
}

// A line that no session took in time: the player sees it was not sent. A warning message
// that goes this way is due again with the next line.
void ChatWnd::DropOldestPending() {
    // Needs a queue that is not empty. The entry is copied, since Remove takes it out of the array
    // before it is used. For a queue of warning and "hi", the first tick drops the warning and
    // makes it due again, and the second shows "hi" as undelivered.
    const FPending dropped = m_Pending(0);
    m_Pending.Remove(0);
    if (dropped.Warning)
        m_bWarningSent = 0;
    else
        ShowUndelivered(dropped.Message.GetBody());
    // With the queue empty, the next line may request a session again.
    if (m_Pending.Num() == 0) m_bSessionRequested = 0;
}

INT ChatWnd::OnSendMessage(INT event) {
    guard(ChatWnd::OnSendMessage);
    if (event != 1 || !m_pSendBox || !m_pMsn) return 0;
    const TCHAR* typed = m_pSendBox->GetBuffer();
    if (!typed || !typed[0]) return 1;
    // HDN is the status of a player who appears offline. Nothing is sent, and the text stays in
    // the box.
    if (m_pMsn->GetStatus() == u"HDN") return 1;
    const FString text(typed);
    const MsnMessage message = MakeMessage(text, 0);
    if (m_pSession) {
        // The warning goes before the first line, so the peer reads it first.
        if (WantsWarning()) SendWarningMessage();
        m_pSession->SendText(message);
        if (m_pChatBox) m_pChatBox->AddMessage(*text, &m_pMsn->GetMyFriend(), TextColor);
        RelayToServer(m_Participants, text, 0);
    } else {
        const MsnFriend* contact = m_pMsn->FindFriend(m_Account);
        // Only a known contact who is not offline (FLN) is worth a session request. For others the
        // line is shown as undelivered at once and is not queued.
        if (contact && !(contact->GetStatus() == u"FLN")) {
            if (WantsWarning()) {
                // Queued as an empty message with the warning flag, because its text names the
                // peer and is built in SetSession. Setting m_bWarningSent now keeps the next typed
                // line from queuing a second warning.
                m_Pending.AddItem(FPending{MsnMessage(), 1});
                m_bWarningSent = 1;
            }
            m_Pending.AddItem(FPending{message, 0});
            // One conversation server per window, however many lines wait for it.
            if (!m_bSessionRequested) {
                m_bSessionRequested = 1;
                m_pMsn->RequestSwitchboard(m_Account);
            }
        } else {
            ShowUndelivered(text);
        }
    }
    m_pSendBox->Clear();
    return 1;
    unguard;
}

FString ChatWnd::GetWarningMsg() {
    FString text = MsnGameText::SystemMessage(WarningMessage);
    // $s1 is the peer and $s2 the player. If the message has no $s1, the player's nickname is put
    // in front.
    if (!MsnGameText::Substitute(text, u"$s1", m_PeerFriend.GetDecodedNickname()))
        text = m_MyFriend.GetDecodedNickname() + text;
    MsnGameText::Substitute(text, u"$s2", m_MyFriend.GetDecodedNickname());
    return MsnGameText::Fit(text, MsnGameText::LineText);
}

void ChatWnd::SendWarningMessage() {
    guard(ChatWnd::SendWarningMessage);
    // Returning here leaves m_bWarningSent unset, so without a session the warning stays due.
    if (!m_pSession || !m_pMsn) return;
    const FString warning = GetWarningMsg();
    m_pSession->SendText(MakeMessage(warning, WarningColor));
    if (m_pChatBox) m_pChatBox->AddMessage(*warning, &m_pMsn->GetMyFriend(), TextColor);
    m_bWarningSent = 1;
    RelayToServer(m_Participants, warning, 0);
    unguard;
}

void ChatWnd::ReceiveInstantMessage(MsnFriend sender, MsnMessage message) {
    guard(ChatWnd::ReceiveInstantMessage);
    if (m_pMsn) m_pMsn->PlayAlarmSound(1);
    // The message has arrived, so the sender is no longer shown as typing.
    EndTypingOf(sender.GetAccount());
    if (m_pChatBox) m_pChatBox->AddMessage(*message.GetBody(), &sender, TextColor);
    // An incoming message can also trigger the warning: if the peer writes first, it goes out as a
    // reply.
    if (WantsWarning()) SendWarningMessage();
    if (KConsoleServices* console = KConsoleServices::Get())
        console->SendMsnChatToServer(*sender.GetAccount(), *message.GetBody(), 1);
    unguard;
}

// Answers an invitation with a fixed system message, whatever its sender and content. Unlike typed
// lines, the answer is not reported to the game server.
void ChatWnd::ReceiveInvitation(MsnFriend, MsnMessage) {
    if (!m_pSession || !m_pMsn) return;
    const FString text = MsnGameText::SystemMessage(InvitationMessage);
    m_pSession->SendText(MakeMessage(text, WarningColor));
    if (m_pChatBox) m_pChatBox->AddMessage(*text, &m_pMsn->GetMyFriend(), TextColor);
}

void ChatWnd::AddJoinNotice(MsnFriend contact) {
    FString text = MsnGameText::SystemMessage(JoinMessage);
    MsnGameText::Substitute(text, u"$s1", contact.GetDecodedNickname());
    if (m_pChatBox) m_pChatBox->AddIconLine(LoadTexture(GJoinIcon, 1), *MsnGameText::Fit(text, MsnGameText::NoticeText), JoinColor);
}

void ChatWnd::AddLeaveNotice(MsnFriend contact) {
    FString text = MsnGameText::SystemMessage(LeaveMessage);
    MsnGameText::Substitute(text, u"$s1", contact.GetDecodedNickname());
    if (m_pChatBox)
        m_pChatBox->AddIconLine(LoadTexture(GNoticeIcon, 1), *MsnGameText::Fit(text, MsnGameText::NoticeText), NoticeColor);
}

// The session.

void ChatWnd::SetSession(SwitchboardSession* session) {
    guard(ChatWnd::SetSession);
    // Null is ignored here; ForgetSession is the way to drop a session.
    if (!session) return;
    m_pSession = session;
    m_bSessionRequested = 0;
    // Has to precede the loop below, since GetWarningMsg reads the peer's nickname.
    if (session->GetParticipantCount() > 0) m_PeerFriend = session->GetLastFriend();
    // The kept lines go out oldest first; the game server hears each for every participant
    // the session has now (the window's own list follows with SetRoster).
    const TArray<MsnFriend> participants = session->GetParticipants();
    // The queue is copied and emptied before sending, so it holds none of these lines while they
    // go out.
    const TArray<FPending> pending = m_Pending;
    m_Pending.Empty();
    for (const FPending& line : pending) {
        // The warning names the peer, known only now.
        const MsnMessage message = line.Warning ? MakeMessage(GetWarningMsg(), WarningColor) : line.Message;
        session->SendText(message);
        if (m_pChatBox && m_pMsn) m_pChatBox->AddMessage(*message.GetBody(), &m_pMsn->GetMyFriend(), TextColor);
        RelayToServer(participants, message.GetBody(), 0);
    }
    if (m_pInviteWnd) m_pInviteWnd->SetSession(session);
    unguard;
}

// Lines typed after this go through the queue again and request a new session. The participants
// and the lines already shown are kept.
void ChatWnd::ForgetSession() {
    m_pSession = nullptr;
    m_bSessionRequested = 0;
    if (m_pInviteWnd) m_pInviteWnd->SetSession(nullptr);
}

void ChatWnd::FillFriendBox(const FString& title) {
    if (m_pFriendBox) {
        m_pFriendBox->Clear();
        for (const MsnFriend& contact : m_Participants) m_pFriendBox->AddFriend(contact, TextColor);
    }
    SetWindowTitle(*title);
    // Two or more others make the conversation a group.
    m_bGroup = m_Participants.Num() > 1 ? 1 : 0;
}

// Takes participants and title from the session, replacing the window's own list; without a
// session the old list stays.
void ChatWnd::SetRoster() {
    if (!m_pSession) return;
    m_Participants = m_pSession->GetParticipants();
    FillFriendBox(m_pSession->GetSessionTitle());
}

// Needs no session: it updates the list the window already has and builds the title from it. Ann
// and Bob give "Ann,Bob", with the last comma cut off.
void ChatWnd::RefreshFriends() {
    FString title;
    for (MsnFriend& contact : m_Participants) {
        // The forward list's record as it is now (a new nickname or status), else the copy.
        if (const MsnFriend* current = m_pMsn ? m_pMsn->FindFriend(contact.GetAccount()) : nullptr) contact = *current;
        title += contact.GetDecodedNickname() + u",";
    }
    FillFriendBox(title.LeftChop(1));
}

INT ChatWnd::HasFriend(const FString& account) const {
    for (const MsnFriend& contact : m_Participants)
        if (contact.GetAccount() == account) return 1;
    return 0;
}

// Buttons.

INT ChatWnd::OnInviteBtn() {
    if (GMsnOldVersion == 1) {
        if (m_pOwner) m_pOwner->ShowMessageDialog(OldVersionMessage);
        return 1;
    }
    // The friends are filled in before the window is shown, so each opening starts from a current
    // list.
    if (!m_pInviteWnd) return 1;
    m_pInviteWnd->FillFriends();
    m_pInviteWnd->ShowWindow();
    m_pInviteWnd->SetFocus();
    return 1;
}

INT ChatWnd::OnMinimizeBtn() {
    HideWindow();
    // Set after hiding and cleared by ShowWindow, so the flag marks a window put away by one of
    // its buttons.
    m_bHidden = 1;
    return 1;
}

INT ChatWnd::OnCloseBtn() {
    HideWindow();
    // The window is still used after this call, so the owner has to leave the object alive while
    // handling it.
    if (m_pOwner) m_pOwner->CloseChatWnd(this);
    m_bHidden = 1;
    return 1;
}

INT ChatWnd::OnPaint(KtGDevice* device) {
    guard(ChatWnd::OnPaint);
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    // Starts at 20, right below the frame control, and ends at 401.
    if (m_pBackTex) device->DrawTexture(0, 20, 256, 381, 0, 0, 256, 381, m_pBackTex, 255, 1);
    if (m_pSession) {
        const FString label = MsnGameText::Fit(MsnGameText::SystemString(SessionString), MsnGameText::NoticeText);
        device->DrawTextW(8, 34, TextColor, *label);
        KtSize size;
        KtGDevice::GetTextSize(size, *label);
        const FString count = FString::Printf(u"%d%s", m_Participants.Num(), *MsnGameText::SystemString(ParticipantsString));
        // The count follows the label with a gap of 2 pixels: a label 60 wide starting at 8 ends
        // at 68, and the count starts at 70.
        device->DrawTextW(size.width + 10, 34, TextColor, *MsnGameText::Fit(count, MsnGameText::NoticeText));
    }
    const FString typing = GetTypingText();
    if (typing.Len() > 0) {
        FString shown;
        Util::FitTextLine(*typing, shown, 238, 12);
        device->DrawTextW(9, 381, TextColor, *shown);
    }
    device->EndPaint();
    // Puts the origin back to the screen's corner, so this window's offset does not carry over to
    // later drawing.
    device->SetOrigin(0, 0);
    return 1;
    unguard;
}
