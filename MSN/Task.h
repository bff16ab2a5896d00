// One button of a conversation task bar: the conversation's session (messenger conversations
// only; null for none), its window, whether the button flashes (a line arrived while the
// window was hidden) and the blink phase that its one-second timer toggles.
#pragma once

#include "KtWnd.h"

class SwitchboardSession;

class KWINDOW_API Task : public KtWnd {
    DECLARE_CLASS(Task, KtWnd, 0, KWindow)
public:
    enum : INT { BlinkTimerID = 0xA15, BlinkInterval = 1000 };

    Task() = default;
    Task(SwitchboardSession* session, KtWnd* window, INT flash) : m_pSession(session), m_pWindow(window), m_bFlash(flash) {}

    INT OnTimer(INT timerId) override;
    INT OnCreate() override;
    INT OnDestroy() override;

    SwitchboardSession* GetSession() const { return m_pSession; }
    void SetSession(SwitchboardSession* session) { m_pSession = session; }
    KtWnd* GetWindow() const { return m_pWindow; }
    INT IsFlashing() const { return m_bFlash; }
    void SetFlash(INT flash) { m_bFlash = flash; }
    INT GetBlinkPhase() const { return m_nBlink; }
    INT GetBlinkTimer() const { return m_nBlinkTimerID; }

protected:
    // The id of the task's blink timer.
    virtual INT GetBlinkTimerID() const { return BlinkTimerID; }

private:
    SwitchboardSession* m_pSession = nullptr;
    KtWnd* m_pWindow = nullptr;
    INT m_bFlash = 0;
    INT m_nBlink = 0;
    INT m_nBlinkTimerID = 0;
};
