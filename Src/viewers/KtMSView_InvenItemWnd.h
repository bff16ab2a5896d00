// A skill grid of the skill effect viewer: a right click or a double click on an icon makes the
// player's pawn show the skill's visual effect on its target (the pawn itself without one), or
// cast the skill through the engine's skill process. Nothing is dragged out of it.
#pragma once

#include "KtSkillItemWnd.h"

class KWINDOW_API KtMSView_InvenItemWnd : public KtSkillItemWnd {
    DECLARE_CLASS(KtMSView_InvenItemWnd, KtSkillItemWnd, 0, KWindow)
public:
    enum : INT { Columns = 6, Rows = 7, IconSize = 32, Gap = 1 };
    // The effect package a double click loads, and the load flags of the effect look-ups.
    static const TCHAR* EffectPackage() { return u"TalvarEffect"; }
    enum : DWORD { PackageLoadFlags = 2, EffectLoadFlags = 0x2000 };

    KtMSView_InvenItemWnd();
    KtMSView_InvenItemWnd(INT columns, INT rows, INT iconSize, INT gapX, INT gapY);

    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    // Releasing the left button does nothing: no drag or use takes place on this grid.
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override { return 0; }
    INT OnRButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDblClick(WPARAM wParam, LPARAM lParam) override;
};
