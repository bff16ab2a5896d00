// The traditional-Chinese input method, read through the kept input context, with its
// candidate box placed by the active input method's mode and its reading strings.
#pragma once

#include "KtKeptContextIME.h"

class KWINDOW_API KtTaiwanIME : public KtKeptContextIME {
    DECLARE_CLASS(KtTaiwanIME, KtKeptContextIME, 0, KWindow)
public:
    using KtKeptContextIME::KtKeptContextIME;
    INT OnCreate() override;
    INT OnImeComposition(WPARAM wParam, LPARAM lParam) override;
    INT OnImeNotify(WPARAM wParam, LPARAM lParam) override;
    // The traditional IME reports no end of composition: the flag only.
    INT OnImeEndComposition(WPARAM wParam, LPARAM lParam) override { return KtIME::OnImeEndComposition(wParam, lParam); }
    INT OnInputLangChange(WPARAM wParam, LPARAM lParam) override;
    INT OnCandidatePos(INT x, INT y) override;

    static void LoadReadingStringAPI();
    static DWORD GetIMEVersion();
    void UpdateReadingString();
    INT IsValidIME() const { return 1; }

protected:
    void OnEmptyCandidateList() override;
};
