// The Japanese input method: conversions with clauses and candidate lists, read through the kept
// input context; only while a Japanese keyboard layout is active.
#pragma once

#include "KtKeptContextIME.h"

class KWINDOW_API KtJapaneseIME : public KtKeptContextIME {
    DECLARE_CLASS(KtJapaneseIME, KtKeptContextIME, 0, KWindow)
public:
    using KtKeptContextIME::KtKeptContextIME;
    INT OnImeComposition(WPARAM wParam, LPARAM lParam) override;
    INT OnImeNotify(WPARAM wParam, LPARAM lParam) override;
};
