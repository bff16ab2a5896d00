/*
 * Reads Japanese compositions through the kept context and turns candidate notifications into
 * opening, refreshing or dropping the inherited candidate list.
 */
#include "KtJapaneseIME.h"

#include "EngineGlobals.h"
#include "KtIMEManager.h"
#include "Win32.h"

IMPLEMENT_CLASS(KtJapaneseIME)

INT KtJapaneseIME::OnImeComposition(WPARAM wParam, LPARAM lParam) {
    guard(KtJapaneseIME::OnImeComposition);
    // Only a Japanese keyboard layout composes here.
    if ((GLanguageType == 2 || GLanguageType == 3 || GLanguageType == 4) && !IsJapaneseLayout()) return 1;
    ReadComposition(KtIMEManager::GetKeptContext(), lParam, 1);
    return 1;
    unguard;
}

INT KtJapaneseIME::OnImeNotify(WPARAM wParam, LPARAM lParam) {
    guard(KtJapaneseIME::OnImeNotify);
    if (!IsActive()) return 0;
    switch (wParam) {
    // These are IMN_CHANGECANDIDATE and IMN_OPENCANDIDATE; both reread the whole list.
    case 3:
    case 5: OpenCandidateList(); return 1;
    case 4:
        // On IMN_CLOSECANDIDATE lParam is a bit mask of lists; 1 means list 0, the one
        // OpenCandidateList reads.
        if (lParam == 1) {
            ReleaseCandidateList();
            HideCandidateBox();
        }
        return 1;
    default: return KtIME::OnImeNotify(wParam, lParam);
    }
    unguard;
}
