/*
 * Builds two skill grids in the same rectangle and gives each to a tab, so the tab control decides
 * which one is seen. The child pointers are valid from OnCreate to OnDestroy, and the other
 * methods test them before use.
 */
#include "KtSkillWnd.h"

#include "KtChildTable.h"
#include "KtSkillItemWnd.h"
#include "KtTabControl.h"

IMPLEMENT_CLASS(KtSkillWnd)

INT KtSkillWnd::OnCreate() {
    guard(KtSkillWnd::OnCreate);
    KControl::OnCreate();
    using W = KtSkillWnd;
    // The five values go to the grid's constructor: 6 columns, 8 rows, icons of 32, gaps 5 and 3.
    // That takes 6*32 + 5*5 = 217 of the 239 width and 8*32 + 7*3 = 277 of the 280 height.
    static const KtChildRow children[] = {
        // kind                             id            x   y   w    h    textures  caption                keep                       values
        {KtChildWith<KtSkillItemWnd, 5>,    0,            9,  40, 239, 280, {},       KtChildRow::NoCaption, KtKeep<&W::m_pFirstGrid>,  {6, 8, 32, 5, 3}, KtChildRow::NoEvent, KWS_VISIBLE | KWS_TOOLTIP},
        {KtChildWith<KtSkillItemWnd, 5>,    0,            9,  40, 239, 280, {},       KtChildRow::NoCaption, KtKeep<&W::m_pSecondGrid>, {6, 8, 32, 5, 3}, KtChildRow::NoEvent, KWS_VISIBLE | KWS_TOOLTIP},
        {KtChildWith<KtTabControl>,         TabControlID, 12, 8,  189, 23,  {},       KtChildRow::NoCaption, KtKeep<&W::m_pTab>},
    };
    // Fills the three kept pointers, so it has to run before the grids are handed to the tabs.
    KtMakeChildren(*this, children);
    if (m_pTab) {
        m_pTab->AddTabControl(120, m_pFirstGrid, 94, 23, u"QxUI_Tz3.skillwnd.skill_tab2", u"QxUI_Tz3.skillwnd.skill_tab1", 1,
                              -1, 0, 0);
        m_pTab->AddTabControl(121, m_pSecondGrid, 94, 23, u"QxUI_Tz3.skillwnd.skill_tab2", u"QxUI_Tz3.skillwnd.skill_tab1", 0,
                              -1, 0, 0);
    }
    return 1;
    unguard;
}

INT KtSkillWnd::OnDestroy() {
    // Only the pointers are dropped here, so a later Clear or ShowWindow skips the children.
    m_pFirstGrid = m_pSecondGrid = nullptr;
    m_pTab = nullptr;
    return KControl::OnDestroy();
}

void KtSkillWnd::ShowWindow() {
    KControl::ShowWindow();
    // Only the selected tab's grid shows.
    if (m_pTab) m_pTab->RefreshTabWindows();
}

void KtSkillWnd::Clear() {
    if (m_pFirstGrid) m_pFirstGrid->Clear();
    if (m_pSecondGrid) m_pSecondGrid->Clear();
}
