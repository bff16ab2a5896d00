// The simplified-Chinese input method, read through the kept input context. Besides the
// candidate box it owns the composition box, which shows the typed keys for the input methods
// that compose out of line, and for one group of input methods (mode 12) it takes the
// candidates itself from the digit keys.
#pragma once

#include "KtKeptContextIME.h"

class KtIMEManager;

class KWINDOW_API KtChineseIME : public KtKeptContextIME {
    DECLARE_CLASS(KtChineseIME, KtKeptContextIME, 0, KWindow)
public:
    using KtKeptContextIME::KtKeptContextIME;
    INT OnCreate() override;
    INT OnDestroy() override;
    void ShowWindow() override;
    INT OnImeComposition(WPARAM wParam, LPARAM lParam) override;
    INT OnImeNotify(WPARAM wParam, LPARAM lParam) override;
    INT OnImeEndComposition(WPARAM wParam, LPARAM lParam) override;
    void CancelComposition() override;
    INT OnCandidatePos(INT x, INT y) override;
    KtCompositeBox* GetCompositeBox() override { return m_pCompositeBox; }

    static void LoadReadingStringAPI();
    static DWORD GetIMEVersion();
    void UpdateReadingString();
    INT IsValidIME() const { return 1; }
    const FString& GetPrevCompStr() const { return m_strPrevComp; }
    // The edit controls' composition in the composition box (modes 9 and 10): its text, and its
    // cursor one step towards where the composition grew or shrank since the previous one.
    void FollowComposition(const FString& composition);
    // The same for the edit control's IME manager, when its IME is this one and the mode is 9
    // or 10.
    static void FollowCompositionOf(KtIMEManager* manager, const FString& composition);
    INT GetSelectionToggle() const { return m_bSelectToggle; }

protected:
    INT CandidatePageLength() const override;
    INT CandidateBoxHeight() const override;
    INT AcceptsSelectionPastCount() const override { return 0; }
    void SetCandidatePageStart(INT s) override;

private:
    // IMN_CHANGECANDIDATE under mode 12: every other change takes the page's second candidate.
    void ToggleSelection();
    // IMN_PRIVATE under mode 12: the letter keys feed the composition box, the digit keys pick.
    void ApplyModeKeys();
    // A result ready: 0xF0000013, then 0xF0000018 (1, 1) when both is set.
    void SetResult(const FString& text, INT both);

    KtCompositeBox* m_pCompositeBox = nullptr;
    FString m_strPrevComp;
    INT m_bSelectToggle = 0;
};
