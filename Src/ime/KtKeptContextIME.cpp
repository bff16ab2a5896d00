#include "KtKeptContextIME.h"

#include "Win32.h"

IMPLEMENT_CLASS(KtKeptContextIME)

INT KtKeptContextIME::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtKeptContextIME::DispatchWndMsg);
    if (KtIME::DispatchWndMsg(message, wParam, lParam)) return 1;
    // Offered once more: a message the base left unhandled runs its handler again.
    if (message == WM_IME_NOTIFY) return OnImeNotify(wParam, lParam) ? 1 : 0;
    if (message == WM_IME_COMPOSITION) return OnImeComposition(wParam, lParam) ? 1 : 0;
    if (message == WM_IME_ENDCOMPOSITION) return OnImeEndComposition(wParam, lParam) ? 1 : 0;
    if (message == KIME_CANDPOS) return OnCandidatePos((INT)wParam, (INT)lParam) ? 1 : 0;
    return 0;
    unguard;
}

INT KtKeptContextIME::OnImeEndComposition(WPARAM wParam, LPARAM lParam) {
    m_bEndComposition = 1;
    SendMessageToParent(KIME_ENDCOMPOSITION, 0, 0);
    return 1;
}

void KtKeptContextIME::CancelComposition() { CancelWithKeptContext(); }

INT KtKeptContextIME::OnCandidatePos(INT x, INT y) { return 1; }
