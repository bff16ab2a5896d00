// One tab of a tab control: in front or behind, docked or split off, and it reports presses,
// moves and releases to its tab control (its parent); a tab button whose parent is not a tab
// control reports nothing and has no original place.
#pragma once

#include "KtButton.h"

class KWINDOW_API KtTabButton : public KtButton {
    DECLARE_CLASS(KtTabButton, KtButton, 0, KWindow)
public:
    static KtTabButton* Make(const FString& normal, const FString& pushed, INT flags);

    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    INT OnMove(WPARAM wParam, LPARAM lParam) override;

    // In front (non-zero) or behind: a tab behind shows its pushed state.
    void SetForeGround(INT front);
    INT IsBackground() const { return m_bBackground; }
    void SetDefaultAnchorOffset(INT x, INT y) { m_nDefaultOffsetX = x; m_nDefaultOffsetY = y; }
    void SetArrayNum(INT index) { m_nArrayNum = index; }
    INT GetArrayNum() const { return m_nArrayNum; }
    void SetSplit(INT split) { m_bSplit = split; }
    INT IsSplit() const { return m_bSplit; }
    // Moves the tab back to its place on its parent; both outputs (required) get the move.
    void MoveToOrgPosition(INT* dx, INT* dy);
    // The tab's place on its tab control; 0 without an output or a tab control parent.
    INT GetOriginalRect(KtRect* out);

private:
    INT m_nDefaultOffsetX = 0;
    INT m_nDefaultOffsetY = 0;
    INT m_nArrayNum = -1;
    INT m_bSplit = 0;
    INT m_bBackground = 0;
};
