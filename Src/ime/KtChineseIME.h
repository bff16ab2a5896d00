// The simplified-Chinese input method, read through the kept input context.
#pragma once

#include "KtKeptContextIME.h"

class KWINDOW_API KtChineseIME : public KtKeptContextIME {
    DECLARE_CLASS(KtChineseIME, KtKeptContextIME, 0, KWindow)
public:
    using KtKeptContextIME::KtKeptContextIME;
    INT OnImeComposition(WPARAM wParam, LPARAM lParam) override;
};
