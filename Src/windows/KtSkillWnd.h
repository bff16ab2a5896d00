// The skill window's content: two skill grids under a two-tab tab control.
#pragma once

#include "KControl.h"

class KtSkillItemWnd;
class KtTabControl;

class KWINDOW_API KtSkillWnd : public KControl {
    DECLARE_CLASS(KtSkillWnd, KControl, 0, KWindow)
public:
    enum : INT { TabControlID = 0x0AF11000 };

    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void Clear() override;
    // The window paints nothing itself; what is seen comes from its children.
    INT OnPaint(KtGDevice* device) override { return 1; }

    // Any nonzero argument gives the second grid. The result is null before OnCreate and after
    // OnDestroy, so callers must test it.
    KtSkillItemWnd* GetGrid(INT second) const { return second ? m_pSecondGrid : m_pFirstGrid; }
    KtTabControl* GetTab() const { return m_pTab; }

private:
    KtSkillItemWnd* m_pFirstGrid = nullptr;
    KtSkillItemWnd* m_pSecondGrid = nullptr;
    KtTabControl* m_pTab = nullptr;
};
