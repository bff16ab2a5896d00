// The simplified-Chinese and Japanese input methods' common part: strings are read through the
// kept input context, the end of a composition is reported to the parent, and the IME answers
// the candidate-position question.
// Candidate and composition boxes come with their own windows; until then the IME answers the
// candidate-position question without a box.
#pragma once

#include "KtIME.h"

class KWINDOW_API KtKeptContextIME : public KtIME {
    DECLARE_CLASS(KtKeptContextIME, KtIME, 0, KWindow)
public:
    using KtIME::KtIME;
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnImeEndComposition(WPARAM wParam, LPARAM lParam) override;
    void CancelComposition() override;
    // The edit control's answer (0xF0000016) to the candidate-position question.
    virtual INT OnCandidatePos(INT x, INT y);
};
