// KConsoleWnd: the engine's fishing operations, forwarded to the one fishing view.
#include "KConsoleWnd.h"

#include "KtFishViewportWnd.h"

// Forwards the engine's fishing calls to the view in m_pFishViewportWnd. The forwarders get it
// from GetFishViewportWnd, which tests the pointer with UObject::IsValidObject at each call and
// gives null for an invalid view.
KtFishViewportWnd* KConsoleWnd::GetFishViewportWnd() const {
    return UObject::IsValidObject(m_pFishViewportWnd) ? m_pFishViewportWnd : nullptr;
}

void KConsoleWnd::InitFishViewportWnd(INT Start) {
    if (KtFishViewportWnd* fishing = GetFishViewportWnd()) fishing->Init(Start);
}

void KConsoleWnd::InitFishStatus(INT HP, INT Time, BYTE Value) {
    if (KtFishViewportWnd* fishing = GetFishViewportWnd()) fishing->InitFishStatus(HP, Time, Value);
}

// Without a view the values are dropped, not kept for one made later.
void KConsoleWnd::SetFishStatus(INT HP, INT Time, BYTE Effect, BYTE HintKind, BYTE Action, INT Penalty,
                                BYTE BarWarning) {
    if (KtFishViewportWnd* fishing = GetFishViewportWnd())
        fishing->SetFishStatus(HP, Time, Effect, HintKind, Action, Penalty, BarWarning);
}

void KConsoleWnd::SetFishViewportWindowFinalAction() {
    if (KtFishViewportWnd* fishing = GetFishViewportWnd()) fishing->SetFinalAction();
}
