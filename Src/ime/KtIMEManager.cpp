/*
 * Chooses the input method for the engine's language, passes its reports on to the parent control
 * and switches input on the game window. OnCreate looks the language type up in a table and
 * attaches the matching IME as a child; the string and state getters then forward to it. Reports
 * climb from that child through DispatchWndMsg and Relay to the manager's parent. The input
 * context is module state rather than part of a manager, so InitIMEContext must run before
 * DisableIME or EnableIME.
 */
#include "KtIMEManager.h"

#include "EngineGlobals.h"
#include "KModuleState.h"
#include "KtChineseIME.h"
#include "KtJapaneseIME.h"
#include "KtKoreanIME.h"
#include "KtTaiwanIME.h"
#include "KtThaiIME.h"
#include "Win32.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS(KtIMEManager)

namespace {
// Shared by all managers and by the IMEs that read through the kept context; null before
// InitIMEContext and after ResetIMEContext.
HIMC GKeptContext = nullptr;

// The language IME of each engine language type; other types have none.
struct FIMEByLanguage {
    INT LanguageType;
    UClass* (*Class)();
};
// Holds the addresses of the StaticClass functions, so a class is looked up only when OnCreate
// calls the matching entry.
const FIMEByLanguage GIMEByLanguage[] = {
    {0, &KtKoreanIME::StaticClass},   {1, &KtKoreanIME::StaticClass}, {6, &KtKoreanIME::StaticClass},
    {2, &KtJapaneseIME::StaticClass}, {3, &KtTaiwanIME::StaticClass}, {4, &KtChineseIME::StaticClass},
    {5, &KtThaiIME::StaticClass},
};
}

// Only stores the settings; the IME itself is made in OnCreate, which hands the English-only flag
// on, so both must be set before then.
KtIMEManager* KtIMEManager::Make(INT editType, INT englishOnly) {
    KtIMEManager* manager = ConstructObject<KtIMEManager>();
    if (manager) {
        manager->m_nEditType = editType;
        manager->m_bEnglishOnly = englishOnly;
    }
    return manager;
}

// A language type without a table entry, or a failed construction, leaves m_pIME null and still
// answers 1. HasIME tells the cases apart; GetIME would fail its check.
INT KtIMEManager::OnCreate() {
    guard(KtIMEManager::OnCreate);
    for (const FIMEByLanguage& entry : GIMEByLanguage) {
        if (entry.LanguageType != GLanguageType) continue;
        KtIME* ime = ConstructObject<KtIME>(entry.Class());
        if (!ime) break;
        ime->SetEnglishOnly(m_bEnglishOnly);
        AttachChild(ime, KWS_VISIBLE);
        m_pIME = ime;
        break;
    }
    return 1;
    unguard;
}

INT KtIMEManager::DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    guard(KtIMEManager::DispatchWndMsg);
    if (KControl::DispatchWndMsg(message, wParam, lParam)) return 1;
    // The relays answer 1 whatever the parent made of the report. KIME_CANDPOS travels downward
    // and is not in the dispatch, so it gives 0 here.
    return DispatchKIMEReport(*this, message, wParam, lParam);
    unguard;
}

// Each of these goes through GetIME, which checks that the IME exists.
KtIME* KtIMEManager::GetIME() {
    check(m_pIME);
    return m_pIME;
}

void KtIMEManager::ActivateIME() { GetIME()->Activate(); }
void KtIMEManager::DeactivateIME() { GetIME()->Deactivate(); }
const TCHAR* KtIMEManager::GetCompStr() { return GetIME()->GetCompStr(); }
const TCHAR* KtIMEManager::GetResultStr() { return GetIME()->GetResultStr(); }
const TCHAR* KtIMEManager::GetReadingStr() { return GetIME()->GetReadingStr(); }
INT KtIMEManager::IsEndComposition() { return GetIME()->IsEndComposition(); }

// The box getters skip the check and answer null when no IME was made.
KtCompositeBox* KtIMEManager::GetCompositeBox() { return m_pIME ? m_pIME->GetCompositeBox() : nullptr; }
KtCandidateBox* KtIMEManager::GetCandidateBox() { return m_pIME ? m_pIME->GetCandidateBox() : nullptr; }

// ---------------------------------------------------------------------------------------------
// The game window's input context

void KtIMEManager::InitIMEContext() {
    guard(KtIMEManager::InitIMEContext);
    const HWND game = KModule().GameWindow;
    GKeptContext = ImmGetContext(game);
    // Releasing balances ImmGetContext; the handle value stays in GKeptContext for later reads and
    // for EnableIME.
    ImmReleaseContext(game, GKeptContext);
    // The system's own composition and candidate windows never show.
    if (HWND imeWindow = ImmGetDefaultIMEWnd(game)) ::ShowWindow(imeWindow, SW_HIDE);
    unguard;
}

// A null context detaches input from the window. The old context is not taken from the return
// value, since EnableIME puts GKeptContext back.
void KtIMEManager::DisableIME() { ImmAssociateContext(KModule().GameWindow, nullptr); }

void KtIMEManager::EnableIME() {
    ImmAssociateContext(KModule().GameWindow, GKeptContext);
    RaiseIMEChanged();
}

void KtIMEManager::RaiseIMEChanged() {
    XMLUIManager::RaiseUIEvent(KIME_UIEVENT_IMECHANGED);
}

HIMC KtIMEManager::GetKeptContext() { return GKeptContext; }
void KtIMEManager::ResetIMEContext() { GKeptContext = nullptr; }
