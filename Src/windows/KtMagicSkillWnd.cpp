/*
 * Frames the skill list with a background and one content child that holds the grids. ShowWindow
 * empties the grids and asks the console for the list; the skills then come in through AddSkill,
 * which picks a grid by item type. Clearing at both opening and closing keeps old entries out of a
 * new list.
 */
#include "KtMagicSkillWnd.h"

#include "EngineGlobals.h"
#include "KConsoleWnd.h"
#include "KModuleState.h"
#include "KtChildTable.h"
#include "KtGDevice.h"
#include "KtItemInfo.h"
#include "KtSkillItemWnd.h"
#include "KtSkillWnd.h"
#include "QxParamStack.h"
#include "UMaterial.h"

IMPLEMENT_CLASS(KtMagicSkillWnd)

INT KtMagicSkillWnd::OnCreate() {
    guard(KtMagicSkillWnd::OnCreate);
    KtWnd::OnCreate();
    m_pBackground = KtObject::LoadTexture(u"QxUI_Tz3.SkillWnd.skill_back", 1);
    using W = KtMagicSkillWnd;
    // The content fills the window.
    const KtChildRow children[] = {
        {KtChildWith<KtSkillWnd>, ContentID, 0, 0, appTrunc(m_rect.width), appTrunc(m_rect.height), {}, KtChildRow::NoCaption,
         KtKeep<&W::m_pContent>, {}, KtChildRow::NoEvent, KWS_VISIBLE | KWS_TOOLTIP},
    };
    // The table is built on each call and is not static, because its row takes the size from
    // m_rect.
    KtMakeChildren(*this, children);
    return 1;
    unguard;
}

INT KtMagicSkillWnd::OnDestroy() {
    m_pContent = nullptr;
    return KtWnd::OnDestroy();
}

void KtMagicSkillWnd::ShowWindow() {
    // A call on a window already shown must not empty the grids or send a second request.
    if (IsShowWindow(0)) return;
    Clear();
    // The console-only mode has no server to ask.
    if (KConsoleWnd* console = KModule().Console; console && !GIsOnlyQxConsole) {
        QxParamStack none;
        console->RequestSkillList(none);
    }
    KtWnd::ShowWindow();
}

void KtMagicSkillWnd::HideWindow() {
    Clear();
    KtWnd::HideWindow();
}

void KtMagicSkillWnd::AddSkill(KtItemInfo& skill) {
    // The comparison gives the grid index: type 0 yields 0, while types 1 and 5 both yield 1.
    if (KtSkillItemWnd* grid = m_pContent ? m_pContent->GetGrid(skill.ItemType != 0) : nullptr) grid->AddItem(skill);
}

void KtMagicSkillWnd::Clear() {
    if (m_pContent) m_pContent->Clear();
}

INT KtMagicSkillWnd::OnPaint(KtGDevice* device) {
    if (!device) return 0;
    device->SetOrigin(m_rect.X(), m_rect.Y());
    device->SetClip(m_rect.X(), m_rect.Y(), m_rect.width, m_rect.height);
    const INT w = appTrunc(m_rect.width), h = appTrunc(m_rect.height);
    // Source and target sizes are the same, so the background is never stretched.
    if (m_pBackground) device->DrawTexture(0, 0, w, h, 0, 0, w, h, m_pBackground, 255, 1);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
}
