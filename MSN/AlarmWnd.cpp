/*
 * Drives a notice through one cycle of two timers. A caller picks a kind, then calls ShowWindow,
 * which starts the slide timer; its ticks raise the window, and once it is up they start the rest
 * timer, whose tick calls HideWindow. The slide offset records how far the window has risen, so
 * that hiding can put it back exactly. The kind decides the sound, the text and what a click does.
 */
#include "AlarmWnd.h"

#include "ChatWnd.h"
#include "Msn.h"
#include "MsnGameText.h"
#include "MsnPanelPaint.h"
#include "MsnUtil.h"
#include "MsnWnd.h"

IMPLEMENT_CLASS(AlarmWnd)

INT AlarmWnd::OnCreate() {
    guard(AlarmWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI_Tz3.Msn.msn_alarm", 1);
    return 1;
    unguard;
}

INT AlarmWnd::OnDestroy() {
    StopTimers();
    return KtWnd::OnDestroy();
}

void AlarmWnd::StopTimers() {
    if (m_nSlideTimer) KillTimer(SlideTimerID);
    if (m_nHideTimer) KillTimer(HideTimerID);
    m_nSlideTimer = m_nHideTimer = 0;
}

void AlarmWnd::HideIfShown() {
    if (IsShowWindow(0)) HideWindow();
}

void AlarmWnd::SetLoginAlarm(MsnFriend contact) {
    HideIfShown();
    m_nKind = ALARM_Login;
    m_Contact = contact;
}

void AlarmWnd::SetMessageAlarm(MsnFriend contact, MsnMessage message, ChatWnd* window) {
    HideIfShown();
    m_nKind = ALARM_Message;
    m_Contact = contact;
    m_Message = message;
    m_pChatWnd = window;
}

void AlarmWnd::SetNewEMailAlarm(FString sender) {
    HideIfShown();
    m_nKind = ALARM_NewEMail;
    m_strSender = sender;
}

void AlarmWnd::ShowWindow() {
    guard(AlarmWnd::ShowWindow);
    KtWnd::ShowWindow();
    // The offset counts from the window's place below the screen, so a notice that is still raised
    // has to be hidden before this call. The Set...Alarm methods do that; SetKind does not.
    m_nSlideOffset = 0;
    // Every frame, until the notice stands where it rests.
    m_nSlideTimer = SetTimer(SlideTimerID, 1);
    Msn* client = m_pOwner ? m_pOwner->GetMsn() : nullptr;
    // A message notice is silent here, since ChatWnd plays sound 1 when the message arrives.
    if (client && m_nKind == ALARM_Login) client->PlayAlarmSound(0);
    if (client && m_nKind == ALARM_NewEMail) client->PlayAlarmSound(2);
    unguard;
}

void AlarmWnd::HideWindow() {
    KtWnd::HideWindow();
    StopTimers();
    // Undoes the slide by moving down as far as the ticks moved up. The offset is cleared only
    // after the move, so a second call moves by 0.
    MoveWindow(0, m_nSlideOffset, 0.f);
    m_nSlideOffset = 0;
}

INT AlarmWnd::OnTimer(INT timerId) {
    guard(AlarmWnd::OnTimer);
    if (timerId == SlideTimerID) {
        // The rise ends at the first multiple of 3 that reaches the height plus 44. With a height
        // of 100 the limit is 144, met after 48 steps; with 101 it is 145 and the window stops at
        // 147.
        if (m_nSlideOffset < appTrunc(m_rect.height) + RestAbove) {
            MoveWindow(0, -SlideStep, 0.f);
            m_nSlideOffset += SlideStep;
        } else {
            KillTimer(SlideTimerID);
            m_nSlideTimer = 0;
            if (!m_nHideTimer) m_nHideTimer = SetTimer(HideTimerID, RestTime);
        }
    } else if (timerId == HideTimerID) {
        KillTimer(HideTimerID);
        m_nHideTimer = 0;
        HideWindow();
    }
    return 1;
    unguard;
}

FString AlarmWnd::MakeNoticeText() {
    FString text;
    switch (m_nKind) {
    case ALARM_Login:
        text = MsnGameText::SystemMessage(1359);
        MsnGameText::Substitute(text, u"$s1", m_Contact.GetDecodedNickname());
        break;
    case ALARM_Message: {
        const FString nickname = m_Contact.GetDecodedNickname();
        text = MsnGameText::SystemMessage(1326);
        // A message text without the parameter follows the nickname.
        if (!MsnGameText::Substitute(text, u"$s1", nickname)) text = nickname + text;
        text = text + u" " + m_Message.GetBody();
        break;
    }
    case ALARM_NewEMail:
        text = MsnGameText::SystemMessage(1360);
        MsnGameText::Substitute(text, u"$s1", m_strSender);
        break;
    case ALARM_SignedInElsewhere: text = MsnGameText::SystemMessage(1325); break;
    case ALARM_ServerDown: text = MsnGameText::SystemMessage(1361); break;
    default: break;
    }
    return MsnGameText::Fit(text, MsnGameText::LineText);
}

INT AlarmWnd::OnPaint(KtGDevice* device) {
    guard(AlarmWnd::OnPaint);
    MsnPanelPaint::BeginFull(*this, device, m_pBackTex);
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    FString fitted;
    // Leaves 11 pixels free at each side and 16 above and below, matching the drawing position
    // (11, 16).
    Util::WrapText(*MakeNoticeText(), fitted, w - 22, h - 32);
    device->DrawTextW(11, 16, MsnPanelPaint::TextColor, *fitted, w - 22);
    MsnPanelPaint::End(device);
    return 1;
    unguard;
}

INT AlarmWnd::OnLButtonDown(WPARAM, LPARAM) {
    guard(AlarmWnd::OnLButtonDown);
    if (m_nKind == ALARM_Login && m_pOwner) {
        m_pOwner->OpenChatWndWithFriend(m_Contact);
    } else if (m_nKind == ALARM_Message && m_pChatWnd && UObject::IsValidObject(m_pChatWnd)) {
        m_pChatWnd->ShowWindow();
        m_pChatWnd->SetFocus();
    }
    return 1;
    unguard;
}
