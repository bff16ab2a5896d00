// A button that reports its event code when pressed and, while it stays held, 0 every auto-hit
// time (the arrow buttons of scroll windows, count spins and sliders). It never clicks.
#pragma once

#include "KtButton.h"

class KWINDOW_API KtPushButton : public KtButton {
    DECLARE_CLASS(KtPushButton, KtButton, 0, KWindow)
public:
    // The UI timer of the repeated notification.
    enum : INT { RepeatTimerID = (INT)0xFF000000 };

    // The two textures, and the normal name's "_over" texture as highlight when it exists.
    static KtPushButton* Make(const FString& normal, const FString& pushed);

    INT OnTimer(INT timerId) override;
    INT OnDestroy() override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;

    INT IsHeld() const { return m_bHeld; }
    // Milliseconds between the repeated notifications; the owners set it.
    void SetAutoHitTime(INT ms) { m_nAutoHitTime = ms; }
    INT GetAutoHitTime() const { return m_nAutoHitTime; }
    void SetRepeat(INT on) { m_bRepeat = on; }

private:
    INT m_bHeld = 0;
    INT m_nAutoHitTime = 100;
    INT m_bRepeat = 1;
};
