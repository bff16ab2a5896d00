#include "KtKoreanIME.h"

#include "Win32.h"

IMPLEMENT_CLASS(KtKoreanIME)

INT KtKoreanIME::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtKoreanIME::DispatchWndMsg);
    if (KtIME::DispatchWndMsg(message, wParam, lParam)) return 1;
    // Offered once more: a notification the base left unhandled runs its handler again.
    if (message == WM_IME_NOTIFY) return OnImeNotify(wParam, lParam) ? 1 : 0;
    if (message == WM_IME_COMPOSITION) return OnImeComposition(wParam, lParam) ? 1 : 0;
    return 0;
    unguard;
}

INT KtKoreanIME::OnImeComposition(WPARAM wParam, LPARAM lParam) {
    guard(KtKoreanIME::OnImeComposition);
    HIMC context = GetIMEContext();
    try {
        ReadComposition(context, lParam, 1);
    } catch (...) {
        ReleaseIMEContext(context);
        throw;
    }
    ReleaseIMEContext(context);
    return 1;
    unguard;
}

void KtKoreanIME::CancelComposition() {
    HIMC context = GetIMEContext();
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
    ReleaseIMEContext(context);
}
