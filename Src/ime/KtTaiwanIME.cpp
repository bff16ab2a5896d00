#include "KtTaiwanIME.h"

#include "EngineGlobals.h"
#include "KtIMEManager.h"
#include "Win32.h"

IMPLEMENT_CLASS(KtTaiwanIME)

INT KtTaiwanIME::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtTaiwanIME::DispatchWndMsg);
    if (KtIME::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == WM_IME_NOTIFY) return OnImeNotify(wParam, lParam) ? 1 : 0;
    if (message == WM_IME_COMPOSITION) return OnImeComposition(wParam, lParam) ? 1 : 0;
    if (message == WM_INPUTLANGCHANGE) return OnInputLangChange(wParam, lParam) ? 1 : 0;
    if (message == KIME_CANDPOS) return OnCandidatePos((INT)wParam, (INT)lParam) ? 1 : 0;
    return 0;
    unguard;
}

INT KtTaiwanIME::OnImeComposition(WPARAM wParam, LPARAM lParam) {
    guard(KtTaiwanIME::OnImeComposition);
    ReadComposition(KtIMEManager::GetKeptContext(), lParam, 1);
    return 1;
    unguard;
}

void KtTaiwanIME::CancelComposition() { CancelWithKeptContext(); }

INT KtTaiwanIME::OnCandidatePos(INT x, INT y) { return 1; }
