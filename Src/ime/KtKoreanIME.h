// The Korean input method: Hangul syllables compose in place; each composition message is read
// through a fresh input context of the game window.
#pragma once

#include "KtIME.h"

class KWINDOW_API KtKoreanIME : public KtIME {
    DECLARE_CLASS(KtKoreanIME, KtIME, 0, KWindow)
public:
    using KtIME::KtIME;
    INT DispatchWndMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT OnImeComposition(WPARAM wParam, LPARAM lParam) override;
    void CancelComposition() override;
};
