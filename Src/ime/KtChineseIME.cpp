#include "KtChineseIME.h"

#include "KtIMEManager.h"

IMPLEMENT_CLASS(KtChineseIME)

INT KtChineseIME::OnImeComposition(WPARAM wParam, LPARAM lParam) {
    guard(KtChineseIME::OnImeComposition);
    ReadComposition(KtIMEManager::GetKeptContext(), lParam, 0);
    return 1;
    unguard;
}
