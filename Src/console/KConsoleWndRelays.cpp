// KConsoleWnd: relays to the scripts and the engine settings that the options change.
#include "KConsoleWnd.h"

#include "EngineGlobals.h"
#include "FConfigCache.h"
#include "KtConsole.h"
#include "KtParam.h"
#include "KtVirtualWndMain.h"
#include "KtWndDefs.h"
#include "XMLUIManager.h"

namespace {
// The fog keys of "env.int" section "FOG" for one band of the terrain clipping range.
struct FFogBand {
    const TCHAR* StartKey;
    FLOAT StartDefault;
    const TCHAR* EndKey;
    FLOAT EndDefault;
};
const FFogBand GFogBands[] = {
    {u"StartRange1", 0.5f, u"EndRange1", 3.5f}, {u"StartRange2", 1.0f, u"EndRange2", 4.5f},
    {u"StartRange3", 1.5f, u"EndRange3", 5.5f}, {u"StartRange4", 2.0f, u"EndRange4", 6.5f},
    {u"StartRange5", 2.5f, u"EndRange5", 7.5f},
};
}  // namespace

void KConsoleWnd::UpdateFog() {
    guard(KConsoleWnd::UpdateFog);
    const FLOAT range = GQxOriginTerrainCR;
    INT band = 4;
    if (GQxKeepMinFrameRate || range < 5.0f) band = 0;
    else if (range < 6.0f) band = 1;
    else if (range < 7.0f) band = 2;
    else if (range < 8.0f) band = 3;
    const FFogBand& fog = GFogBands[band];
    FLOAT start = fog.StartDefault, end = fog.EndDefault;
    if (!GConfig->GetFloat(u"FOG", fog.StartKey, start, u"env.int")) start = fog.StartDefault;
    if (!GConfig->GetFloat(u"FOG", fog.EndKey, end, u"env.int")) end = fog.EndDefault;
    GQxFogStart = start;
    GQxFogEnd = end;
    unguard;
}

void KConsoleWnd::ResetConsoleLanguage() {
    guard(KConsoleWnd::ResetConsoleLanguage);
    XMLUIManager::RaiseUIEvent(1900, FString());
    if (m_pVirtualWndMain) m_pVirtualWndMain->DispatchWndMsg(KWM_LANGCHANGED, 0, 0);
    // The quick-slot and tooltip managers reload their item texts here once they are part of
    // the module.
    unguard;
}

void KConsoleWnd::NotifyResolutionChanged(INT Width, INT Height) {
    guard(KConsoleWnd::NotifyResolutionChanged);
    KtParam param;
    param.AddParam(u"NewWidth", Width);
    param.AddParam(u"NewHeight", Height);
    XMLUIManager::RaiseUIEvent(2900, param.GetString());
    unguard;
}

void KConsoleWnd::AddSystemMessageString(const TCHAR* text, DWORD colour) {
    guard(KConsoleWnd::AddSystemMessageString);
    if (m_pConsole) m_pConsole->AddSystemMessage(text, 5, FColor(colour));
    unguard;
}
