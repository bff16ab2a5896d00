// A skill grid of the skill window: each skill with its outline, the toggle effect of an active
// toggle skill and a dimmed look when locked; a release on the pressed icon uses the skill, a
// release over a quick slot registers it there.
#pragma once

#include "KtItemWnd.h"

class KtCoolTimeIcon;
class KtWndPaintKey;

class KWINDOW_API KtSkillItemWnd : public KtItemWnd {
    DECLARE_CLASS(KtSkillItemWnd, KtItemWnd, 0, KWindow)
public:
    KtSkillItemWnd();
    KtSkillItemWnd(INT columns, INT rows, INT iconSize, INT gapX, INT gapY);

    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;
    // The hovered skill's tooltip.
    INT OnPostPaint(KtGDevice* device) override;
    INT OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    INT OnLButtonUp(WPARAM wParam, LPARAM lParam) override;
    using KtItemWnd::AddItem;
    INT AddItem(KtItemInfo& info) override;
    // The grid keeps one cool-time icon per skill beside the skills: each change of the skills'
    // order or set changes the icons alike, so that no skill shows another's cool time.
    INT DeleteItem(INT index) override;
    INT SetItem(INT index, FItemInfo& info) override;
    INT SwapItems(INT a, INT b) override;
    // The index under a screen point (the far edges belong to the last cell), or -1.
    INT GetIndexAt(INT x, INT y) const { return KtItemWnd::GetIndexAt(x, y, 0, 0); }
    INT IsPressedLook() const { return m_bPressedLook; }
    // The cool-time icon of the skill at that index (the grid owns one per skill), or null.
    KtCoolTimeIcon* GetCoolTimeIcon(INT index) const { return index >= 0 && index < m_CoolTimes.Num() ? m_CoolTimes(index) : nullptr; }
    // What the paint reads, for the paint cache: the grid and its shown skills; then the toggle
    // and cool-time states of the console, taken again every frame. 0 while a skill's cool time
    // turns or ends, or when the paint would take a new one over from the console.
    UBOOL AddPaintKey(KtWndPaintKey& key);

private:
    UTexture* m_pOutline = nullptr;
    UTexture* m_pPressed = nullptr;
    UTexture* m_pToggle = nullptr;
    UTexture* m_pLock = nullptr;
    INT m_bPressedLook = 0;
    // Parallel to the items: each skill's cool-time icon, and the start of the shared cool time it
    // last took over from the console's cool times (so one cool time is shown once).
    TArray<KtCoolTimeIcon*> m_CoolTimes;
    TArray<DOUBLE> m_TakenStarts;
    // Takes a newly started cool time of the skill over from the console's cool times, then
    // draws the icon's end effect (with its sound, once) or its rotation over the cell.
    void DrawSkillCoolTime(KtGDevice* device, INT index, const KtItem& item, INT x, INT y);
    void DeleteCoolTimes();
};
