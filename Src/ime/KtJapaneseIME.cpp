#include "KtJapaneseIME.h"

#include "EngineGlobals.h"
#include "KtIMEManager.h"
#include "Win32.h"

IMPLEMENT_CLASS(KtJapaneseIME)

INT KtJapaneseIME::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtJapaneseIME::DispatchWndMsg);
    if (KtIME::DispatchWndMsg(message, wParam, lParam)) return 1;
    if (message == WM_IME_NOTIFY) return OnImeNotify(wParam, lParam) ? 1 : 0;
    if (message == WM_IME_COMPOSITION) return OnImeComposition(wParam, lParam) ? 1 : 0;
    if (message == WM_IME_ENDCOMPOSITION) return OnImeEndComposition(wParam, lParam) ? 1 : 0;
    if (message == KIME_CANDPOS) return OnCandidatePos((INT)wParam, (INT)lParam) ? 1 : 0;
    return 0;
    unguard;
}

INT KtJapaneseIME::OnDestroy() {
    KtWnd::OnDestroy();
    return 1;
}

INT KtJapaneseIME::OnImeComposition(WPARAM wParam, LPARAM lParam) {
    guard(KtJapaneseIME::OnImeComposition);
    // Only a Japanese keyboard layout composes here.
    if ((GLanguageType == 2 || GLanguageType == 3 || GLanguageType == 4) && !IsJapaneseLayout()) return 1;
    ReadComposition(KtIMEManager::GetKeptContext(), lParam, 1);
    return 1;
    unguard;
}

INT KtJapaneseIME::OnImeEndComposition(WPARAM wParam, LPARAM lParam) {
    m_bEndComposition = 1;
    SendMessageToParent(KIME_ENDCOMPOSITION, 0, 0);
    return 1;
}

void KtJapaneseIME::CancelComposition() { CancelWithKeptContext(); }

INT KtJapaneseIME::OnCandidatePos(INT x, INT y) { return 1; }
