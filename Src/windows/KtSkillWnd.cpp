#include "KtSkillWnd.h"

#include "AdoptChildWindow.h"
#include "KtSkillItemWnd.h"
#include "KtTabControl.h"

IMPLEMENT_CLASS(KtSkillWnd)

INT KtSkillWnd::OnCreate() {
    guard(KtSkillWnd::OnCreate);
    KControl::OnCreate();
    m_pFirstGrid = AdoptChildWindow(this, ConstructObjectWith<KtSkillItemWnd>(6, 8, 32, 5, 3), 9, 40, 239, 280,
                                    KWS_VISIBLE | KWS_TOOLTIP);
    m_pSecondGrid = AdoptChildWindow(this, ConstructObjectWith<KtSkillItemWnd>(6, 8, 32, 5, 3), 9, 40, 239, 280,
                                     KWS_VISIBLE | KWS_TOOLTIP);
    m_pTab = AdoptChildWindow(this, ConstructObject<KtTabControl>(), 12, 8, 189, 23, KWS_VISIBLE);
    if (m_pTab) {
        m_pTab->SetControlID(TabControlID);
        m_pTab->AddTabControl(120, m_pFirstGrid, 94, 23, u"QxUI_Tz3.skillwnd.skill_tab2", u"QxUI_Tz3.skillwnd.skill_tab1", 1,
                              -1, 0, 0);
        m_pTab->AddTabControl(121, m_pSecondGrid, 94, 23, u"QxUI_Tz3.skillwnd.skill_tab2", u"QxUI_Tz3.skillwnd.skill_tab1", 0,
                              -1, 0, 0);
    }
    return 1;
    unguard;
}

INT KtSkillWnd::OnDestroy() {
    m_pFirstGrid = m_pSecondGrid = nullptr;
    m_pTab = nullptr;
    return KControl::OnDestroy();
}

void KtSkillWnd::ShowWindow() { KControl::ShowWindow(); }

void KtSkillWnd::Clear() {
    if (m_pFirstGrid) m_pFirstGrid->Clear();
    if (m_pSecondGrid) m_pSecondGrid->Clear();
}
