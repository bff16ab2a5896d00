// The traditional-Chinese input method, read through the kept input context.
// Candidate and composition boxes come with their own windows; until then the IME answers the
// candidate-position question without a box.
#pragma once

#include "KtIME.h"

class KWINDOW_API KtTaiwanIME : public KtIME {
    DECLARE_CLASS(KtTaiwanIME, KtIME, 0, KWindow)
public:
    using KtIME::KtIME;
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnImeComposition(WPARAM wParam, LPARAM lParam) override;
    void CancelComposition() override;
    // The edit control's answer (0xF0000016) to the candidate-position question.
    virtual INT OnCandidatePos(INT x, INT y);
};
