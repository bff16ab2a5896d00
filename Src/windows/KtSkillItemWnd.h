// A skill grid of the skill window: each skill with its outline, the toggle effect of an active
// toggle skill and a dimmed look when locked; a release on the pressed icon uses the skill, a
// release over a quick slot registers it there.
#pragma once

#include "KtItemWnd.h"

class KWINDOW_API KtSkillItemWnd : public KtItemWnd {
    DECLARE_CLASS(KtSkillItemWnd, KtItemWnd, 0, KWindow)
public:
    KtSkillItemWnd();
    KtSkillItemWnd(INT columns, INT rows, INT iconSize, INT gapX, INT gapY);

    INT OnPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    using KtItemWnd::AddItem;
    INT AddItem(KtItemInfo& info) override;
    // The index under a screen point (the far edges belong to the last cell), or -1.
    INT GetIndexAt(INT x, INT y) const { return KtItemWnd::GetIndexAt(x, y, 0, 0); }
    INT IsPressedLook() const { return m_bPressedLook; }

private:
    UTexture* m_pOutline = nullptr;
    UTexture* m_pPressed = nullptr;
    UTexture* m_pToggle = nullptr;
    UTexture* m_pLock = nullptr;
    INT m_bPressedLook = 0;
};
