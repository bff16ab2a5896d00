#include "KtTaiwanIME.h"

#include "EngineGlobals.h"
#include "KImeMode.h"
#include "KReadingString.h"
#include "KtCandidateBox.h"
#include "KtIMEManager.h"
#include "Win32.h"

IMPLEMENT_CLASS(KtTaiwanIME)

namespace {
FGetReadingStringFunc GTraditionalReadingString = nullptr;
const UPTRINT GTraditionalLayouts[] = {0xE0080404, 0xE0090404};
const char* const GTraditionalFiles[] = {"TINTLGNT.IME", "CINTLGNT.IME", "MSTCIPHA.IME"};
const DWORD GTraditionalVersions[] = {0x40002, 0x40003, 0x40004, 0x50000, 0x50001, 0x50002, 0x60000};
const FReadingStringKind GTraditional = {GTraditionalLayouts, 2, GTraditionalFiles, 3, GTraditionalVersions, 7,
                                         &GTraditionalReadingString};

// Where the candidate box goes under each input-method mode: the y is negated; the drawing
// type and the page size follow.
struct FTaiwanPlacement {
    INT Mode, BoxType, PageSize;
};
const FTaiwanPlacement GTaiwanPlacements[] = {{6, 1, 9}, {4, 2, 9}, {5, 3, 10}, {7, 3, 10}};
}

INT KtTaiwanIME::OnCreate() {
    KtKeptContextIME::OnCreate();
    LoadReadingStringAPI();
    KReadingString::UpdateCodePage(m_nCodePage);
    return 1;
}

void KtTaiwanIME::LoadReadingStringAPI() { KReadingString::LoadReadingStringAPI(GTraditional); }
DWORD KtTaiwanIME::GetIMEVersion() { return KReadingString::GetIMEVersion(GTraditional); }

void KtTaiwanIME::UpdateReadingString() { SendReadingString(GTraditional); }

INT KtTaiwanIME::OnInputLangChange(WPARAM wParam, LPARAM lParam) {
    LoadReadingStringAPI();
    KReadingString::UpdateCodePage(m_nCodePage);
    return 1;
}

INT KtTaiwanIME::OnImeComposition(WPARAM wParam, LPARAM lParam) {
    guard(KtTaiwanIME::OnImeComposition);
    if (!IsValidIME()) return 1;
    ReadComposition(KtIMEManager::GetKeptContext(), lParam, 1);
    return 1;
    unguard;
}

void KtTaiwanIME::OnEmptyCandidateList() {
    if (GetIMEMode() == 7) HideCandidateBox();
}

INT KtTaiwanIME::OnImeNotify(WPARAM wParam, LPARAM lParam) {
    guard(KtTaiwanIME::OnImeNotify);
    if (!IsValidIME()) return 0;
    if (!IsActive()) return 1;
    switch (wParam) {
    case 3:
    case 5:
        try {
            OpenCandidateList();
        } catch (...) {
            appUnwindAdd("KtTaiwanIME::OnImeNotify::IMN_OPENCANDIDATE");
            throw;
        }
        return 1;
    case 4:
        if (lParam == 1) {
            ReleaseCandidateList();
            HideCandidateBox();
        }
        return KtIME::OnImeNotify(wParam, lParam);
    case IMN_PRIVATE: {
        if (!m_pCandidateBox || !m_pCandidateBox->IsShowWindow(0)) UpdateReadingString();
        const DWORD v = GetIMEVersion();
        if (v >= 0x40002 && v <= 0x40004 && (lParam == 1 || lParam == 2)) return 1;
        if (((v >= 0x50000 && v <= 0x50002) || v == 0x60000) &&
            (lParam == 16 || lParam == 17 || lParam == 26 || lParam == 27 || lParam == 28))
            return 1;
        return KtIME::OnImeNotify(wParam, lParam);
    }
    default: return KtIME::OnImeNotify(wParam, lParam);
    }
    unguard;
}

INT KtTaiwanIME::OnCandidatePos(INT x, INT y) {
    if (!m_pCandidateBox || m_pCandidateBox->IsShowWindow(0)) return 1;
    MoveCandidateBoxHome();
    const INT mode = GetIMEMode();
    for (const FTaiwanPlacement& p : GTaiwanPlacements) {
        if (p.Mode != mode) continue;
        m_pCandidateBox->MoveWindow(x, -y, 0.f);
        m_pCandidateBox->SetBoxType(p.BoxType);
        m_pCandidateBox->SetPageSize(p.PageSize);
        break;
    }
    m_pCandidateBox->ShowWindow();
    return 1;
}
