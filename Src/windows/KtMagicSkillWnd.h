// The skill window: its background and the skill content. Opening it clears the grids and asks
// the server for the skill list; hiding clears them again.
#pragma once

#include "KtWnd.h"

class KtSkillWnd;
struct KtItemInfo;
class UTexture;

class KWINDOW_API KtMagicSkillWnd : public KtWnd {
    DECLARE_CLASS(KtMagicSkillWnd, KtWnd, 0, KWindow)
public:
    enum : INT { ContentID = 0x1F01 };

    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    void HideWindow() override;
    void Clear() override;
    INT OnPaint(KtGDevice* device) override;

    // A skill of the server's list: an active skill (item type 0) to the first grid, any other
    // to the second.
    void AddSkill(KtItemInfo& skill);

    KtSkillWnd* GetContent() const { return m_pContent; }

private:
    UTexture* m_pBackground = nullptr;
    KtSkillWnd* m_pContent = nullptr;
};
