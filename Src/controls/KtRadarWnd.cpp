#include "KtRadarWnd.h"

#include <cstdint>

#include "KtGDevice.h"
#include "KtWndPaintCache.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtRadarWnd)

namespace {
struct FRadarKey {
    FRadarKey() {
        KtWndPaintCache::RegisterClassKey(&KtRadarWnd::StaticClass, [](KtWnd* window, KtWndPaintKey& key) {
            return static_cast<KtRadarWnd*>(window)->AddPaintKey(key);
        });
    }
} GRadarKey;
}  // namespace

INT KtRadarWnd::OnCreate() {
    KtWnd::OnCreate();
    NotePaintChange();
    return 1;
}

INT KtRadarWnd::OnDestroy() {
    m_Targets.Empty();
    NotePaintChange();
    KtWnd::OnDestroy();
    return 1;
}

void KtRadarWnd::Clear() {
    m_Targets.Empty();
    NotePaintChange();
}

void KtRadarWnd::AddTargetLoc(INT x, INT y, INT z) {
    m_Targets.AddItem(RadarTargetLoc{x, y, z});
    NotePaintChange();
}

void KtRadarWnd::DeleteTargetLoc(INT x, INT y, INT z) {
    if (m_Targets.RemoveItem(RadarTargetLoc{x, y, z}) > 0) NotePaintChange();
}

DWORD KtRadarWnd::GetDrawnColour() const {
    return ((DWORD)(BYTE)appTrunc(m_Current[0]) << 16) | ((DWORD)(BYTE)appTrunc(m_Current[1]) << 8) |
           (DWORD)(BYTE)appTrunc(m_Current[2]);
}

UBOOL KtRadarWnd::AddPaintKey(KtWndPaintKey& key) const {
    key.Add(GetDrawnColour());
    key.Add((QWORD)m_Targets.Num());
    for (const RadarTargetLoc& target : m_Targets) key.Add((QWORD)(DWORD)target.x << 32 | (DWORD)target.y);
    // The engine's own marks are drawn by the engine when the operation is carried out.
    return 1;
}

void KtRadarWnd::SetRadarColor(DWORD rgb, FLOAT seconds) {
    guard(KtRadarWnd::SetRadarColor);
    if (m_nFadeTimer) KillTimer(m_nFadeTimer);
    SetTimer(FadeTimerID, FadeStepMs);
    m_nFadeTimer = FadeTimerID;
    m_nFadeTimeLeft = appTrunc(seconds * 1000.0f);
    m_Target[0] = (FLOAT)((rgb >> 16) & 0xFF);
    m_Target[1] = (FLOAT)((rgb >> 8) & 0xFF);
    m_Target[2] = (FLOAT)(rgb & 0xFF);
    // Below one step no step is computed: the first tick sets the target colour.
    const INT steps = m_nFadeTimeLeft / FadeStepMs;
    if (steps != 0)
        for (INT i = 0; i < 3; ++i) m_Step[i] = (m_Target[i] - m_Current[i]) / (FLOAT)steps;
    unguard;
}

INT KtRadarWnd::OnTimer(INT timerId) {
    guard(KtRadarWnd::OnTimer);
    if (timerId != FadeTimerID) return 1;
    const DWORD drawn = GetDrawnColour();
    // A script's fade of a negative time starts at the bottom of the range: the step is taken in
    // 64 bits and held to it, and the fade then ends at this tick.
    m_nFadeTimeLeft = (INT)Max<SQWORD>((SQWORD)m_nFadeTimeLeft - FadeStepMs, INT32_MIN);
    if (m_nFadeTimeLeft < 1) {
        for (INT i = 0; i < 3; ++i) {
            m_Current[i] = m_Target[i];
            m_Target[i] = 0.f;
        }
        m_nFadeTimeLeft = 0;
        KillTimer(m_nFadeTimer);
        m_nFadeTimer = 0;
        XMLUIManager::RaiseUIEvent(EVENT_FadeEnd);
    } else {
        for (INT i = 0; i < 3; ++i) m_Current[i] += m_Step[i];
    }
    // A step that leaves the drawn bytes as they were changes nothing that is painted.
    if (GetDrawnColour() != drawn) NotePaintChange();
    return 1;
    unguard;
}

INT KtRadarWnd::OnPaint(KtGDevice* device) {
    guard(KtRadarWnd::OnPaint);
    if (!device) return 0;
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    device->DrawRadarBack(GetDrawnColour());
    for (INT i = 0; i < m_Targets.Num(); ++i) device->DrawRadarTarget(m_Targets(i).x, m_Targets(i).y);
    device->DrawRadarEtc();
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}
