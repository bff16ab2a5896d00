/*
 * Paints ten shortcut names over one background strip and turns a click into a console command.
 * OnCreate loads the texture and has ReadShortcuts copy the ini texts into fixed arrays; painting
 * and clicking then work from those arrays, so a changed ini counts only after ReadShortcuts runs
 * again. OnPaint and GetButtonAt share the same grid, a step of 37 from x 31, and have to be
 * changed together.
 */
#include "KtPawnView_ShortCutWnd.h"

#include "FConfigCache.h"
#include "KtChild.h"
#include "KtGDevice.h"
#include "KtPawnViewerWnd.h"
#include "KtViewerWorld.h"
#include "UEngine.h"
#include "UMaterial.h"
#include "UViewport.h"

IMPLEMENT_CLASS(KtPawnView_ShortCutWnd)

KtPawnView_ShortCutWnd::KtPawnView_ShortCutWnd() {}

INT KtPawnView_ShortCutWnd::OnCreate() {
    KtWnd::OnCreate();
    m_pBackTex = LoadTexture(u"QxUI.ShortcutWnd.Back1", 1);
    const KtChildRow frame[] = {
        {KtChild::FrameCtrl, FrameID, 0, 0, 12, appTrunc(m_rect.height), {}, KtChildRow::NoCaption, nullptr, {1, 1, 0}},
    };
    KtMakeChildren(*this, frame);
    ReadShortcuts();
    return 1;
}

void KtPawnView_ShortCutWnd::ReadShortcuts() {
    for (INT i = 0; i < ButtonCount; ++i) {
        m_Commands[i][0] = 0;
        m_Names[i][0] = 0;
        if (!GConfig) continue;
        // The limits are the fields' sizes in characters: a longer text is cut to fit.
        GConfig->GetString(KtPawnViewerWnd::IniSection(), *FString::Printf(u"ShortcutCommand%d", i), m_Commands[i],
                           CommandLength, KtPawnViewerWnd::IniFile());
        GConfig->GetString(KtPawnViewerWnd::IniSection(), *FString::Printf(u"ShortcutName%d", i), m_Names[i], NameLength,
                           KtPawnViewerWnd::IniFile());
        // Ends both texts here whatever GetString did at the limit: a command keeps at most 127
        // characters, a name 15.
        m_Commands[i][CommandLength - 1] = 0;
        m_Names[i][NameLength - 1] = 0;
    }
}

INT KtPawnView_ShortCutWnd::OnPaint(KtGDevice* device) {
    if (!device) return 0;
    const INT x = appTrunc(m_rect.position.x), y = appTrunc(m_rect.position.y);
    device->SetOrigin(x, y);
    device->SetClip(x, y, m_rect.width, m_rect.height);
    if (m_pBackTex) device->DrawTexture(0, 0, 417, 44, 0, 0, 417, 44, m_pBackTex, 255, 0);
    for (INT i = 0; i < ButtonCount; ++i) device->DrawTextW(31 + 37 * i, 6, 0xFFDCDCDC, m_Names[i]);
    device->EndPaint();
    device->SetOrigin(0, 0);
    return 1;
}

INT KtPawnView_ShortCutWnd::GetButtonAt(INT x, INT y) {
    if (y < 6 || y > 38 || x < 31) return -1;
    // x below 31 is refused above because the division rounds toward zero and would give button 0.
    // x = 70 gives 39 / 37 = 1, inside that button's 68 to 100; x = 65 gives 0 but lies past 63,
    // in the gap, so the answer is -1.
    const INT i = (x - 31) / 37;
    return i < ButtonCount && x <= 63 + 37 * i ? i : -1;
}

INT KtPawnView_ShortCutWnd::OnLButtonDown(WPARAM, LPARAM lParam) {
    const INT i = GetButtonAt(GET_X_LPARAM(lParam) - appTrunc(m_rect.position.x),
                              GET_Y_LPARAM(lParam) - appTrunc(m_rect.position.y));
    if (i < 0) return 1;
    if (UEngine* engine = KtViewerWorld::GameEngine()) engine->Exec(m_Commands[i], *GLog);
    if (UViewport* viewport = KtViewerWorld::FirstViewport()) viewport->Exec(m_Commands[i], *GLog);
    return 1;
}
