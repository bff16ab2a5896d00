/*
 * Draws a time bar and advances its clock in the same call. OnPaint adds the frame time while the
 * state is running, ends the run once the total is reached, then draws the back texture and the
 * remaining bar over it. The script event and the parent's notification may destroy the control,
 * so members are touched again after a validity check.
 */
#include "KtProgressCtrl.h"

#include "KtGDevice.h"
#include "UMaterial.h"
#include "UUIScript.h"

IMPLEMENT_CLASS(KtProgressCtrl)

namespace {
UTexture* LoadOrDefault(const TCHAR* name, const TCHAR* fallback) {
    return KtObject::LoadTexture(name && *name ? name : fallback, 1);
}
}  // namespace

KtProgressCtrl::KtProgressCtrl()
    : m_pBarTexture(KtObject::LoadTexture(TEXT("Default.WhiteTexture"), 1)),
      m_pBackTexture(KtObject::LoadTexture(TEXT("Default.BlackTexture"), 1)) {}

KtProgressCtrl::KtProgressCtrl(const TCHAR* backTexture, const TCHAR* barTexture, INT gap)
    : m_pBarTexture(LoadOrDefault(barTexture, TEXT("Default.WhiteTexture"))),
      m_pBackTexture(LoadOrDefault(backTexture, TEXT("Default.BlackTexture"))), m_nGap(gap) {}

INT KtProgressCtrl::OnPaint(KtGDevice* device) {
    guard(KtProgressCtrl::OnPaint);
    if (!device) return 0;
    const FLOAT seconds = KtObject::GetDeltaTime();
    // Whole milliseconds, the fraction dropped; a zero or negative frame time adds nothing.
    const DWORD dt = seconds > 0.f ? (DWORD)appTrunc(seconds * 1000.0f) : 0;
    const INT inner = appTrunc(m_rect.width - (FLOAT)(2 * m_nGap));
    if (m_nState == STATE_Running) {
        m_dwElapsed += dt;
        if (m_dwElapsed >= m_dwTotal) {
            if (UUIScript* script = GetUIScript()) script->eventOnProgressTimeUp(GetWindowName());
            if (!UObject::IsValidObject(this)) return 1;
            SendEventMessage(0);
            if (!UObject::IsValidObject(this)) return 1;
            m_dwElapsed = m_dwTotal;
            m_nState = STATE_Stopped;
        }
    }
    // In 64 bits, and never past the whole: a bar whose time is up (or whose total is 0) is
    // empty, never drawn with a negative width.
    const QWORD elapsed = Min<QWORD>(m_dwElapsed, m_dwTotal);
    // The used-up part in pixels: with 250 of 1000 ms gone and an inner width of 100, fill is 25
    // and a bar of 75 is left. A total of 0 counts as fully used, which also keeps the division
    // from running.
    const INT fill = m_dwTotal == 0 ? Max(inner, 0) : (INT)(elapsed * (QWORD)Max(inner, 0) / m_dwTotal);
    const INT width = appTrunc(m_rect.width), height = appTrunc(m_rect.height);
    device->SetClip(m_rect.position.x, m_rect.position.y, m_rect.width, m_rect.height);
    device->SetOrigin(m_rect.position.x, m_rect.position.y);
    device->DrawTexture(0, 0, width, height, 0, 0, width, height, m_pBackTexture, 255, 1);
    const INT barWidth = inner - fill;
    const INT barHeight = appTrunc(m_rect.height - (FLOAT)(2 * m_nGap));
    if (barWidth > 0 && barHeight > 0)
        device->DrawTexture(m_nGap, m_nGap, barWidth, barHeight, 0, 0, width, height, m_pBarTexture, 255, 1);
    device->SetOrigin(0, 0);
    device->EndPaint();
    return 1;
    unguard;
}
