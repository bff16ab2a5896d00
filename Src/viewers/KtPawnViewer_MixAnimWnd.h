// The pawn viewer's mixed-animation page: two or three animations picked from the animation
// list are played on the player's pawn as one skill-like action with a typed hit time, aimed at
// the player controller's current target.
#pragma once

#include "KtWnd.h"

class KtButton;
class KtEditBox;

class KWINDOW_API KtPawnViewer_MixAnimWnd : public KtWnd {
    DECLARE_CLASS(KtPawnViewer_MixAnimWnd, KtWnd, 0, KWindow)
public:
    enum : INT { Pick1BtnID = 251, Pick2BtnID = 252, Pick3BtnID = 253, PlayBtnID = 254, FirstAnimEditID = 255,
                 HitTimeEditID = 296, Clear3BtnID = 0xFE0106, SlotCount = 3, MixKind = 9 };

    KtPawnViewer_MixAnimWnd();

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    INT OnPaint(KtGDevice* device) override;

    virtual INT SuggestHitTime(const TCHAR* name, INT slot);
    virtual INT OnPick1BtnClick();
    virtual INT OnPick2BtnClick();
    virtual INT OnPick3BtnClick();
    virtual INT OnPlayBtnClick();
    virtual INT OnClear3BtnClick();

    KtEditBox* GetAnimEdit(INT slot) const { return slot >= 0 && slot < SlotCount ? m_pAnimEdits[slot] : nullptr; }
    KtEditBox* GetHitTimeEdit() const { return m_pHitTimeEdit; }
    FLOAT GetSuggestedHitTime() const { return m_fSuggestedHitTime; }

private:
    INT Pick(INT slot);

    KtButton* m_pPickButtons[SlotCount] = {};
    KtButton* m_pPlayButton = nullptr;
    KtButton* m_pClear3Button = nullptr;
    KtEditBox* m_pAnimEdits[SlotCount] = {};
    KtEditBox* m_pHitTimeEdit = nullptr;
    FLOAT m_Rates[SlotCount] = {};
    INT m_FrameCounts[SlotCount] = {};
    FLOAT m_fSuggestedHitTime = 0.f;
};
