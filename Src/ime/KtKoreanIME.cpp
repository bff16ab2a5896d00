#include "KtKoreanIME.h"

#include "Win32.h"

IMPLEMENT_CLASS(KtKoreanIME)

INT KtKoreanIME::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtKoreanIME::DispatchWndMsg);
    // The base hands every input-method message to its (virtual) handler once; a notification
    // that it leaves unanswered is not offered again (which raised UI event 1500 twice).
    return KtIME::DispatchWndMsg(message, wParam, lParam);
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
