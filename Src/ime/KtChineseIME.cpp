#include "KtChineseIME.h"

#include "EngineGlobals.h"
#include "KtIMEManager.h"
#include "Win32.h"

IMPLEMENT_CLASS(KtChineseIME)

INT KtChineseIME::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtChineseIME::DispatchWndMsg);
    if (KtIME::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == WM_IME_NOTIFY) return OnImeNotify(wParam, lParam) ? 1 : 0;
    if (message == WM_IME_COMPOSITION) return OnImeComposition(wParam, lParam) ? 1 : 0;
    if (message == WM_IME_ENDCOMPOSITION) return OnImeEndComposition(wParam, lParam) ? 1 : 0;
    if (message == KIME_CANDPOS) return OnCandidatePos((INT)wParam, (INT)lParam) ? 1 : 0;
    return 0;
    unguard;
}

INT KtChineseIME::OnDestroy() {
    KtWnd::OnDestroy();
    return 1;
}

INT KtChineseIME::OnImeComposition(WPARAM wParam, LPARAM lParam) {
    guard(KtChineseIME::OnImeComposition);
    ReadComposition(KtIMEManager::GetKeptContext(), lParam, 0);
    return 1;
    unguard;
}

INT KtChineseIME::OnImeEndComposition(WPARAM wParam, LPARAM lParam) {
    m_bEndComposition = 1;
    SendMessageToParent(KIME_ENDCOMPOSITION, 0, 0);
    return 1;
}

void KtChineseIME::CancelComposition() { CancelWithKeptContext(); }

INT KtChineseIME::OnCandidatePos(INT x, INT y) { return 1; }
