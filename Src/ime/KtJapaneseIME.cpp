#include "KtJapaneseIME.h"

#include "EngineGlobals.h"
#include "KtIMEManager.h"

IMPLEMENT_CLASS(KtJapaneseIME)

INT KtJapaneseIME::OnImeComposition(WPARAM wParam, LPARAM lParam) {
    guard(KtJapaneseIME::OnImeComposition);
    // Only a Japanese keyboard layout composes here.
    if ((GLanguageType == 2 || GLanguageType == 3 || GLanguageType == 4) && !IsJapaneseLayout()) return 1;
    ReadComposition(KtIMEManager::GetKeptContext(), lParam, 1);
    return 1;
    unguard;
}
