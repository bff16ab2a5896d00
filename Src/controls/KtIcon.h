// The 32 x 32 icon that stands for a minimised window (style 0x2000): a hidden child of the
// window, shown while the window is minimised. It can be dragged anywhere; a click without a
// drag restores the window; it blinks while its window is alarmed; while the mouse is over it,
// its title shows in a small box above or below it.
#pragma once

#include "KControl.h"
#include "KtPoint.h"

class KtGDevice;
class UTexture;

class KWINDOW_API KtIcon : public KControl {
    DECLARE_CLASS(KtIcon, KControl, 0, KWindow)
public:
    // The blink timer and its half-period.
    enum : INT { AlarmTimerID = 0xFFF001, AlarmInterval = 500 };
    // The control id of a window's icon.
    enum : INT { IconID = 15 };

    KtIcon();

    INT OnTimer(INT timerId) override;
    void HideWindow() override;
    void NotifyAlarm() override;
    INT OnPaint(KtGDevice* device) override;
    INT OnPostPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override { return 1; }

    // A texture name (null or empty: none given) loads the picture; a title id of 0 or more
    // sets the title to that system string; the flag becomes the title-above flag.
    void SetIconEnable(const TCHAR* texture, INT titleId, BYTE flag);
    // The same with a title text; a null title keeps the title.
    void SetIconEnable(const TCHAR* texture, const TCHAR* title, BYTE flag);

    UTexture* GetIconTexture() const { return m_pIconTex; }
    const FString& GetTitle() const { return m_strTitle; }
    INT IsTitleAbove() const { return m_bTitleAbove; }
    INT IsHover() const { return m_bHover; }
    INT IsMoved() const { return m_bMoved; }
    INT IsAlarmed() const { return m_bAlarm; }
    INT IsBlinkOn() const { return m_bBlink; }
    // Where the mouse was pressed, relative to the icon: the grab point of window sticking.
    KtPoint GetPressOffset() const { return m_ptPress; }

protected:
    // The move message to itself: it moves by (dx, dy).
    void MoveSelf(INT dx, INT dy);
    void LoadIconTexture(const TCHAR* texture);

    UTexture* m_pIconTex = nullptr;
    KtPoint m_ptPress;
    FString m_strTitle;
    BYTE m_bHover = 0;
    INT m_bTitleAbove = 0;
    UTexture* m_pTitleBackTex = nullptr;
    INT m_bMoved = 0;
    INT m_bAlarm = 0;
    INT m_bBlink = 0;
    INT m_nAlarmTimerID = 0;
};
