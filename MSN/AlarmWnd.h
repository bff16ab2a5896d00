// The messenger's pop-up notice: it slides up from below the lower right corner of the screen
// when a contact signs in, a message opens a conversation, an e-mail notice arrives or the service
// signs the player out, rests 8 seconds and hides again, back below the screen.
#pragma once

#include "KtWnd.h"
#include "MsnFriend.h"
#include "MsnMessage.h"

class ChatWnd;
class MsnWnd;
class UTexture;

class KWINDOW_API AlarmWnd : public KtWnd {
    DECLARE_CLASS(AlarmWnd, KtWnd, 0, KWindow)
public:
    enum : INT { SlideTimerID = 2640, HideTimerID = 2641, SlideStep = 3, RestTime = 8000, RestAbove = 44 };
    enum EKind : INT {
        ALARM_Login = 0,
        ALARM_Message = 1,
        ALARM_NewEMail = 2,
        ALARM_SignedInElsewhere = 3,
        ALARM_ServerDown = 4,
    };

    AlarmWnd() = default;
    AlarmWnd(MsnWnd* owner, INT value) : m_pOwner(owner), m_nValue(value) {}

    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void HideWindow() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;

    // Each setter first hides a notice that is still shown, so that the next one slides in from
    // below the screen.
    void SetLoginAlarm(MsnFriend contact);
    void SetMessageAlarm(MsnFriend contact, MsnMessage message, ChatWnd* window);
    void SetNewEMailAlarm(FString sender);
    // Kinds 3 and 4 are set directly by the owner.
    void SetKind(INT kind) { m_nKind = kind; }
    INT GetKind() const { return m_nKind; }

    // The notice of the kind, before it is fitted into the window.
    FString MakeNoticeText();
    INT GetSlideOffset() const { return m_nSlideOffset; }
    INT GetSlideTimer() const { return m_nSlideTimer; }
    INT GetHideTimer() const { return m_nHideTimer; }
    const MsnFriend& GetContact() const { return m_Contact; }
    ChatWnd* GetChatWnd() const { return m_pChatWnd; }

private:
    void HideIfShown();
    void StopTimers();

    MsnWnd* m_pOwner = nullptr;
    [[maybe_unused]] INT m_nValue = 0;
    INT m_nKind = ALARM_Login;
    MsnFriend m_Contact;
    FString m_strSender;
    MsnMessage m_Message;
    ChatWnd* m_pChatWnd = nullptr;
    INT m_nSlideTimer = 0;
    INT m_nHideTimer = 0;
    INT m_nSlideOffset = 0;
    UTexture* m_pBackTex = nullptr;
};
